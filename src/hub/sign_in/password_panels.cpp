#include "hub/sign_in/password_panels.h"

#include "backend/server/r2u_server_manager.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "hub/sign_in/login_panel.h"

LUM_DESCRIBE(Hub::ForgotPasswordPanel, Ui::vyxEventUI_EnforceCanvasHierarchy,
             Fields(m_LoginPanel, m_EmailResetPanel, m_EmailField, m_ResetPasswordButton,
                    m_BackButton, m_ErrorLabel))
LUM_DESCRIBE(Hub::EmailResetPanel, Engine::Behaviour, Fields(m_CloseButton))
LUM_DESCRIBE(Hub::ResetPasswordPanel, Engine::Behaviour,
             Fields(m_NewPasswordField, m_ConfirmPasswordField, m_ChangePasswordButton,
                    m_ErrorLabel))

namespace Hub {

namespace {

/// An empty text hides the label.
void ShowError(Text& label, const std::string& text) {
    label.SetText(text);
    label.GetObject()->SetActive(!text.empty());
}

}

void ForgotPasswordPanel::OnStart() {
    m_ResetPasswordButton->OnClick.Add(this, &ForgotPasswordPanel::OnResetPasswordClicked);
    m_BackButton->OnClick.Add(this, &ForgotPasswordPanel::OnBackButtonClicked);
    DisplayErrorMessage("");
}

void ForgotPasswordPanel::OnResetPasswordClicked() {
    if (m_EmailField->GetText().empty())
        return DisplayErrorMessage("Please enter your e-mail address.");
    DisplayErrorMessage("");
    m_ResetPasswordButton->SetInteractable(false);
    R2UServerManager::AccountRecovery_ForgotPassword(m_EmailField->GetText(),
                                                     {this, &ForgotPasswordPanel::OnResetAnswered});
}

void ForgotPasswordPanel::OnResetAnswered(const ServerRequest&, const ServerResponse& response) {
    m_ResetPasswordButton->SetInteractable(true);
    if (response->hasError() && response->ErrorCode == 0)
        return DisplayErrorMessage(LoginPanel::NoInternetText);
    // A refusal is confirmed too, so that nobody can find out which addresses have an account.
    if (m_screenOwnerReference->IsOpen())
        OnBackButtonClicked();
    Instantiate(m_EmailResetPanel);
}

void ForgotPasswordPanel::OnBackButtonClicked() {
    m_EmailField->SetText("");
    DisplayErrorMessage("");
    m_LoginPanel->Open(m_screenOwnerReference);
}

void ForgotPasswordPanel::DisplayErrorMessage(const std::string& text) {
    ShowError(*m_ErrorLabel, text);
}

void EmailResetPanel::OnStart() {
    m_CloseButton->OnClick.Add(this, [this] { Destroy(GetObject()); });
}

void ResetPasswordPanel::OnStart() {
    m_ChangePasswordButton->OnClick.Add(this, &ResetPasswordPanel::OnChangePasswordClicked);
    DisplayErrorMessage("");
}

void ResetPasswordPanel::OnChangePasswordClicked() {
    if (m_NewPasswordField->GetText().empty())
        return DisplayErrorMessage("Please enter a new password.");
    if (m_NewPasswordField->GetText() != m_ConfirmPasswordField->GetText())
        return DisplayErrorMessage("Passwords must match!");
    OnPasswordReset();
    OnPasswordReset.RemoveAll();
}

void ResetPasswordPanel::DisplayErrorMessage(const std::string& text) {
    ShowError(*m_ErrorLabel, text);
}

}
