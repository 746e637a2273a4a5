#pragma once

#include "backend/save/save_system.h"
#include "ui/screens/event_ui_screen.h"

namespace Engine {
class Button;
}

namespace Hub {

/// Shown when the player's data could not be loaded: try again, or start over after a second
/// question. Either answer closes it.
class LoadDataErrorPanel : public Behaviour, public ILoadDataErrorPanel {
public:
    void ReturnResult(Result result);

    void OnTryAgainButton_Clicked() { ReturnResult(Result::TryAgain); }
    void OnResetDataButton_Clicked() { m_ConfirmDialog->SetActive(true); }
    void OnConfirm_WipeDataButton_Clicked() { ReturnResult(Result::WipeData); }
    void OnConfirm_CancelButton_Clicked() { m_ConfirmDialog->SetActive(false); }

private:
    void OnCreate() override;
    void OnOpen();
    void OnClose();

    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    Ref<vyxEventUI_ScreenObject> m_ScreenObject;
    Ref<SceneObject> m_ConfirmDialog;
    Ref<Button> m_TryAgainButton;
    Ref<Button> m_ResetDataButton;
    Ref<Button> m_WipeDataButton;
    Ref<Button> m_CancelButton;

    LUM_TYPE(LoadDataErrorPanel)
};

}
