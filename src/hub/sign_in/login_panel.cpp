#include "hub/sign_in/login_panel.h"

#include "backend/login/login_manager.h"
#include "backend/save/save_system.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "hub/main_menu/main_menu_screen.h"
#include "hub/newsfeed/newsfeed_flags.h"
#include "world/tutorial/tutorial_flags.h"

LUM_DESCRIBE(Hub::LoginPanel, Ui::vyxEventUI_EnforceCanvasHierarchy,
             Fields(m_MainMenu, m_LoadWrenfieldComicClubEvent, m_ForgotPasswordPanel,
                    m_ResetPasswordPanel, m_LoginButton, m_SignInBackButton, m_ForgotPasswordLink,
                    m_UsernameField, m_PasswordField, m_ErrorText),
             Methods(OnLoginButtonPressed))

namespace Hub {

std::string LoginPanel::DescribeFailure(const HttpServerResponse* response) {
    if (!response || !response->hasError())
        return SomethingWentWrongText;
    if (response->ErrorCode == 0)
        return NoInternetText;
    if (response->Error == "Forbidden" &&
        response->Body.find("Failed to authenticate") != std::string::npos)
        return "Incorrect username or password. Please try again!";
    return response->Error;
}

void LoginPanel::OnCreate() {
    BaseAwake();
    // A closed screen stays enabled. It must neither keep the password for whoever comes next nor
    // answer a login that was made elsewhere.
    const auto canvas = GetComponentInParent<vyxEventUI_ScreenCanvas>();
    canvas->OnOpenScreenEvent.Add(this, &LoginPanel::ResetForm);
    canvas->OnCloseScreenEvent.Add(this, &LoginPanel::Unsubscribe);
}

void LoginPanel::OnStart() {
    m_LoginButton->OnClick.Add(this, &LoginPanel::OnLoginButtonPressed);
    m_ForgotPasswordLink->OnClick.Add(this, &LoginPanel::OnForgotPasswordButton);
    m_SignInBackButton->OnClick.Add(this, [this] { m_screenOwnerReference->CloseScreen(); });
}

void LoginPanel::ResetForm() {
    const std::shared_ptr<User>& user = R2UServerManager::GetUser();
    m_UsernameField->SetText(user ? user->UserName() : "");
    m_PasswordField->SetText("");
    m_ErrorText->SetText("");
    EnableInput(true);
}

void LoginPanel::EnableInput(bool enable) {
    m_UsernameField->SetInteractable(enable);
    m_PasswordField->SetInteractable(enable);
    m_LoginButton->SetInteractable(enable);
    m_SignInBackButton->SetInteractable(enable);
}

void LoginPanel::OnForgotPasswordButton() {
    m_ForgotPasswordPanel->Open(m_screenOwnerReference);
}

void LoginPanel::OnLoginButtonPressed() {
    if (m_UsernameField->GetText().empty() || m_PasswordField->GetText().empty())
        return m_ErrorText->SetText("Username and password both need to be filled out");

    CancelTimeoutRoutine();
    m_TimeOutRoutine = StartRoutine(TimeOut());
    m_WaitingScreen.Start("Logging in");
    EnableInput(false);
    m_ErrorText->SetText("");

    // A guest counts as logged in already, so only an online login is this one's answer.
    Unsubscribe();
    LoginManager::Event_LoginError.Add(this, &LoginPanel::OnLoginFailure);
    LoginManager::Login(m_UsernameField->GetText(), m_PasswordField->GetText());
    LoginManager::SubscribeToOnlineLoginSuccess({this, &LoginPanel::OnLoginSuccess});
}

void LoginPanel::Unsubscribe() {
    LoginManager::Event_LoginError.Remove(this, &LoginPanel::OnLoginFailure);
    LoginManager::UnsubscribeToOnlineLoginSuccess({this, &LoginPanel::OnLoginSuccess});
    SaveSystem::UnsubscribeFromFireOnInitialised({this, &LoginPanel::OnSaveSystemInitialised});
}

Routine LoginPanel::TimeOut() {
    co_await RealSeconds(TIMEOUT_LENGTH);
    StopWaiting("Login has timed out...");
}

void LoginPanel::OnLoginFailure(const HttpServerResponse* response) {
    CancelTimeoutRoutine();
    StopWaiting(DescribeFailure(response));
}

void LoginPanel::OnLoginSuccess() {
    CancelTimeoutRoutine();
    // Asked only now: until this account's load began, the last player's counted as complete.
    SaveSystem::FireOnInitialised({this, &LoginPanel::OnSaveSystemInitialised});
}

void LoginPanel::OnSaveSystemInitialised() {
    Unsubscribe();
    StopWaiting("");
    FinishLogin();
}

void LoginPanel::StopWaiting(const std::string& errorText) {
    m_WaitingScreen.End();
    EnableInput(true);
    m_ErrorText->SetText(errorText);
}

void LoginPanel::FinishLogin() {
    const bool isComicClub = NewsfeedFlags::m_WrenfieldComicClubEnabled;
    const auto menu = m_MainMenu->GetAttachedScript<MainMenuScreen>();
    // On an island there is no menu to go back to.
    if (!menu)
        m_screenOwnerReference->CloseScreen();
    else
        m_MainMenu->Open(m_screenOwnerReference);

    if (isComicClub)
        m_LoadWrenfieldComicClubEvent->FireEvent(this);
    else if (menu && World::TutorialFlags::JoinedFromEventPopup)
        menu->JoinEventFromMenu();
}

}
