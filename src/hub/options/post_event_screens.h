#pragma once

#include "engine/ui/widgets/button.h"
#include "ui/screens/event_ui_screen.h"
#include "ui/screens/screen_canvas.h"

namespace Hub {

/// Shown once, on the first island after the tutorial. It can lead straight to choosing a nickname.
class Play_PostTutorial_UIScreen : public Behaviour {
public:
    void OkayButton();
    void ChangeNicknameButton();

private:
    void OnStart() override;

    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    Ref<Button> m_OkayButton;
    Ref<vyxEventUI_ScreenObject> m_PlayerProfileUIScreenObject;
    Ref<vyxEventUI_ScreenObject> m_PlayMainUIScreenParent;

    LUM_TYPE(Play_PostTutorial_UIScreen)
};

/// The summer reading programme's farewell. It closes as soon as it starts: the programme is over.
class Play_PostVLMP_UIScreen : public Behaviour {
public:
    static constexpr const char* POST_VLMP_SCREEN_KEY = "PostVLMP_ScreenShown";

    static bool HasShownPostVLMPScreen();
    void OkayButton(bool SetHasShown);

private:
    void OnStart() override;

    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    Ref<Button> m_OkayButton;

    LUM_TYPE(Play_PostVLMP_UIScreen)
};

}
