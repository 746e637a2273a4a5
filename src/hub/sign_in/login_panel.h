#pragma once

#include "backend/requests/http_server_response.h"
#include "hub/sign_in/waiting_screen.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_screen.h"

namespace Engine {
class Button;
class InputField;
class Text;
}

namespace Hub {

/// Asks for a user name and a password, and hands over to the main menu once the player's data has
/// been loaded.
class LoginPanel : public vyxEventUI_EnforceCanvasHierarchy {
public:
    /// In real seconds. A reply that comes later is still handled.
    static constexpr float TIMEOUT_LENGTH = 10;
    static constexpr const char* SomethingWentWrongText = "Something went wrong. Please try again!";
    static constexpr const char* NoInternetText =
        "You don't have internet connection right now. Please try again or play as Guest in "
        "offline mode.";

    /// What the player is told of a failed login, which may come without a response.
    static std::string DescribeFailure(const HttpServerResponse* response);

    void OnLoginButtonPressed();
    void OnForgotPasswordButton();
    void EnableInput(bool enable);
    void CancelTimeoutRoutine() { m_TimeOutRoutine.Stop(); }
    bool RequiresPasswordReset() const { return false; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { ResetForm(); }
    void OnDisable() override { Unsubscribe(); }

    void ResetForm();
    void Unsubscribe();
    Routine TimeOut();
    void OnLoginSuccess();
    void OnLoginFailure(const HttpServerResponse* response);
    void OnSaveSystemInitialised();
    void StopWaiting(const std::string& errorText);
    void FinishLogin();

    Ref<vyxEventUI_ScreenObject> m_MainMenu;
    Ref<vyxEvent> m_LoadWrenfieldComicClubEvent;
    Ref<vyxEventUI_ScreenObject> m_ForgotPasswordPanel;
    Ref<vyxEventUI_ScreenObject> m_ResetPasswordPanel;
    Ref<Button> m_LoginButton;
    Ref<Button> m_SignInBackButton;
    Ref<Button> m_ForgotPasswordLink;
    Ref<InputField> m_UsernameField;
    Ref<InputField> m_PasswordField;
    Ref<Text> m_ErrorText;

    WaitingScreen m_WaitingScreen;
    RoutineHandle m_TimeOutRoutine;

    LUM_TYPE(LoginPanel)
};

}
