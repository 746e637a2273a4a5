#include "hub/sign_in/load_data_error_panel.h"

#include "engine/ui/widgets/button.h"

LUM_DESCRIBE(Hub::LoadDataErrorPanel, Engine::Behaviour,
             Fields(m_ScreenCanvas, m_ScreenObject, m_ConfirmDialog, m_TryAgainButton,
                    m_ResetDataButton, m_WipeDataButton, m_CancelButton))

namespace Hub {

void LoadDataErrorPanel::OnCreate() {
    m_ScreenCanvas->OnOpenScreenEvent.Add(this, &LoadDataErrorPanel::OnOpen);
    m_ScreenCanvas->OnCloseScreenEvent.Add(this, &LoadDataErrorPanel::OnClose);
}

void LoadDataErrorPanel::OnOpen() {
    m_ConfirmDialog->SetActive(false);
    m_TryAgainButton->OnClick.Add(this, &LoadDataErrorPanel::OnTryAgainButton_Clicked);
    m_ResetDataButton->OnClick.Add(this, &LoadDataErrorPanel::OnResetDataButton_Clicked);
    m_WipeDataButton->OnClick.Add(this, &LoadDataErrorPanel::OnConfirm_WipeDataButton_Clicked);
    m_CancelButton->OnClick.Add(this, &LoadDataErrorPanel::OnConfirm_CancelButton_Clicked);
}

void LoadDataErrorPanel::OnClose() {
    for (const Ref<Button>& button :
         {m_TryAgainButton, m_ResetDataButton, m_WipeDataButton, m_CancelButton})
        button->OnClick.RemoveAll();
}

void LoadDataErrorPanel::ReturnResult(Result result) {
    // One answer for each question, however often a button is tapped while the panel fades.
    const Action<Result> answer = std::exchange(m_OnResult_Returned, {});
    m_ScreenObject->Close();
    answer(result);
}

}
