#pragma once

#include "backend/requests/server_callback.h"
#include "ui/screens/event_ui_screen.h"

namespace Engine {
class Button;
class InputField;
class Text;
}

namespace Hub {

/// Asks the server to send the e-mail that resets a password.
class ForgotPasswordPanel : public vyxEventUI_EnforceCanvasHierarchy {
public:
    void OnResetPasswordClicked();
    void OnBackButtonClicked();
    void DisplayErrorMessage(const std::string& text);

private:
    void OnStart() override;
    void OnResetAnswered(const ServerRequest& request, const ServerResponse& response);

    Ref<vyxEventUI_ScreenObject> m_LoginPanel;
    Ref<Template> m_EmailResetPanel;
    Ref<InputField> m_EmailField;
    Ref<Button> m_ResetPasswordButton;
    Ref<Button> m_BackButton;
    Ref<Text> m_ErrorLabel;

    LUM_TYPE(ForgotPasswordPanel)
};

/// The popup that says the e-mail is on its way.
class EmailResetPanel : public Behaviour {
    void OnStart() override;

    Ref<Button> m_CloseButton;

    LUM_TYPE(EmailResetPanel)
};

/// Takes a new password twice.
class ResetPasswordPanel : public Behaviour {
public:
    /// Its listeners are dropped once it has been raised.
    Event<> OnPasswordReset;

    void OnChangePasswordClicked();
    void DisplayErrorMessage(const std::string& text);

private:
    void OnStart() override;

    Ref<InputField> m_NewPasswordField;
    Ref<InputField> m_ConfirmPasswordField;
    Ref<Button> m_ChangePasswordButton;
    Ref<Text> m_ErrorLabel;

    LUM_TYPE(ResetPasswordPanel)
};

}
