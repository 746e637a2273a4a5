/*
 * Drives the sign-in screens as a player would, by filling in fields and clicking buttons found by
 * name, and checks the texts, controls and loading screen that follow. The wording of failures is
 * tested first, without a screen. In the fixture's tests Settle lets requests finish, while RunFor
 * alone lets time pass on an unanswered one; SilentServer provides that silence by taking over the
 * API's addresses.
 */
#include "backend/login/login_manager.h"
#include "backend/save/save_system.h"
#include "core/save/vyx_prefs.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "hub/sign_in/account_widgets.h"
#include "hub/sign_in/api_environment_selector.h"
#include "hub/sign_in/login_panel.h"
#include "hub/sign_in/password_panels.h"
#include "hub/sign_in/register_panel.h"
#include "hub/sign_in/sign_in_screen.h"
#include "support/backend_test.h"
#include "ui/loading/loading_screen_manager.h"

#include <netinet/in.h>
#include <unistd.h>

using namespace Hub;

namespace {

/// Accepts connections, and says nothing until it is destroyed.
class SilentServer {
public:
    SilentServer() {
        // The port is left at 0, so the system picks a free one at bind, and getsockname below
        // reads it back for the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(m_Socket, generic, size), 0);
        // Nothing ever calls accept. The system itself completes connections to a listening
        // socket, up to the backlog, so a client connects, sends its request and then waits.
        listen(m_Socket, 4);
        getsockname(m_Socket, generic, &size);
        const std::string url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        // The addresses are not put back on destruction, so later requests in the same test go to
        // a closed port.
        R2UServerManager::UpdateAPIURLs(url, url, url, url, url);
    }
    // Ends the connections still waiting, so a request left hanging fails now instead of staying
    // open.
    ~SilentServer() { close(m_Socket); }

private:
    int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
};

class SignInScreens : public BackendTest {
protected:
    SignInScreens() {
        // The game starts its save system once a run, as a process of these tests does where no
        // test before has started the game: a second start would make the player's save again.
        if (!vyxSaveParser::GetSave(SaveSystem::m_saveName))
            vyxSaveParser::InitialiseOnApplicationStart();
    }

    static Ref<vyxEventUI_ScreenObject> Open(std::string_view address) {
        const auto screen = Assets::Load<vyxEventUI_ScreenObject>(address);
        screen->Open();
        RunFor(0.5);
        return screen;
    }

    static void Settle() {
        // Finishing a request can lead the game to send another, as a login does for the account's
        // data, so the two steps take turns. The ten rounds add one second of game time, well
        // below the ten-second limit on a login.
        for (int i = 0; i < 10; ++i) {
            FinishRequests();
            RunFor(0.1);
        }
    }

    template <class T>
    static Ref<T> Find(std::string_view name) {
        // FindObject passes over inactive objects, and the result is not checked, so the named
        // object must be active.
        return FindObject(name)->GetComponent<T>();
    }

    // Returns right after the click, before there is a reply; the caller decides how the time
    // until then passes.
    static void LogIn(const std::string& name, const std::string& password) {
        Find<InputField>("Username")->SetText(name);
        Find<InputField>("Password")->SetText(password);
        Find<Button>("Log In")->Click();
    }

    static bool IsLoadingShown() {
        return bool(LoadingScreenManager::Instance()->GetActiveProgressContainer());
    }
};

HttpServerResponse Failure(int64_t code, std::string error, std::string body = {}) {
    HttpServerResponse response;
    response.ErrorCode = code;
    response.Error = std::move(error);
    response.Body = std::move(body);
    return response;
}

}

TEST(SignInTexts, NameTheCauseOfAFailure) {
    // Each row holds a response, the login text and the registration text. Code 0 means no
    // internet to the login, while registration shows the error as it came. For 422 registration
    // searches the body without regard to case and tries the e-mail address first: a body that
    // names both faults gets the e-mail text.
    const std::tuple<HttpServerResponse, const char*, const char*> cases[] = {
        {Failure(500, ""), LoginPanel::SomethingWentWrongText, LoginPanel::SomethingWentWrongText},
        {Failure(0, "Forbidden", "Failed to authenticate"), LoginPanel::NoInternetText,
         "Forbidden"},
        {Failure(403, "Forbidden", "Go away"), "Forbidden", "Forbidden"},
        {Failure(422, "No", "Invalid password; Invalid Email Address Format"), "No",
         "That e-mail address doesn't look right. Please ask a grown-up to check it!"},
        {Failure(422, "No", "INVALID PASSWORD"), "No",
         "Your password needs at least 6 characters. Please try again!"},
        {Failure(422, "No", "Taken"), "No",
         "Something in the form isn't right. Please check it and try again!"},
    };
    for (const auto& [response, login, registration] : cases) {
        EXPECT_EQ(LoginPanel::DescribeFailure(&response), login);
        EXPECT_EQ(RegisterPanel::DescribeFailure(&response), registration);
    }
    EXPECT_EQ(LoginPanel::DescribeFailure(nullptr), LoginPanel::SomethingWentWrongText);
    EXPECT_EQ(RegisterPanel::DescribeFailure(nullptr), LoginPanel::SomethingWentWrongText);
    // Letters are lowered, and the space, hyphen, digit and accented letter are dropped.
    EXPECT_EQ(RegisterPanel::SanitiseScreenName("Ice Cream-2é"), "icecream");
}

TEST_F(SignInScreens, TenSecondsOfSilenceGiveTheControlsBack) {
    Open("hub/sign_in/login");
    {
        const SilentServer silence;
        LogIn("bluefox1", Password);
        RunFor(9.5);
        EXPECT_TRUE(IsLoadingShown());
        EXPECT_FALSE(Find<Button>("Log In")->IsInteractable());
        RunFor(1);
        EXPECT_FALSE(IsLoadingShown());
        EXPECT_TRUE(Find<Button>("Log In")->IsInteractable());
        EXPECT_EQ(Find<Text>("Error")->GetText(), "Login has timed out...");
    }
    // The timeout gave the controls back but left the request open. The server's end now fails it,
    // and that late result replaces the timeout text.
    Settle();
    EXPECT_EQ(Find<Text>("Error")->GetText(), LoginPanel::NoInternetText);
}

TEST_F(SignInScreens, AGuestsLoginWaitsForItsReplyAndForTheAccountsData) {
    SignUp("bluefox1");
    R2UServerManager::LogOut();
    LoginManager::CreateGuestAccount();
    const auto screen = Open("hub/sign_in/login");

    LogIn("bluefox1", "not-the-one");
    Settle();
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_TRUE(LoginManager::IsGuestAccount());

    LogIn("bluefox1", Password);
    // Subscribing after the click is early enough, because the reply is not delivered until
    // Settle. The flag records that at the moment of success the loading screen is still up and
    // the preferences are locked, as the account's data has yet to come.
    bool wasWaitingForData = false;
    LoginManager::SubscribeToOnlineLoginSuccess(
        {Forever, [&] { wasWaitingForData = IsLoadingShown() && vyxPrefs::IsLocked(); }});
    Settle();
    EXPECT_TRUE(wasWaitingForData);
    EXPECT_FALSE(IsLoadingShown());
    EXPECT_FALSE(screen->IsOpen());
}

TEST_F(SignInScreens, ARegistrationWithoutAnAnswerLetsTheLoadingScreenGo) {
    Open("hub/sign_in/register");
    FindComponent<RegisterPanel>()->UpdateSelectedUsername("Color", "Animal", "blue", "fox");
    // Lets requests that follow from the choice of name finish while the backend still answers.
    Settle();
    Find<InputField>("Password")->SetText(Password);
    Find<InputField>("Confirm Password")->SetText(Password);

    {
        const SilentServer silence;
        Find<Button>("Create")->Click();
        RunFor(9.5);
        EXPECT_TRUE(IsLoadingShown());
        RunFor(1);
        EXPECT_FALSE(IsLoadingShown());
        // Unlike the login's button, Create stays locked after the timeout, since the registration
        // is still under way and a second click would start another.
        EXPECT_FALSE(Find<Button>("Create")->IsInteractable());
    }
    // The server that goes ends the registration, which leaves nothing under way for the next
    // test in the process.
    Settle();
    EXPECT_THAT(m_Log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Registration Error")));
}

TEST_F(SignInScreens, TheComicClubModeSwapsTheWays) {
    const auto signIn = Open("hub/sign_in/choice")->GetAttachedScript<SignIn_UIScreen>();
    signIn->SetGuestWCCZone(true);
    EXPECT_FALSE(FindObject("Guest") || FindObject("Register") || FindObject("Close"));
    EXPECT_TRUE(FindObject("To Main Menu") && FindObject("Leave Club"));
    signIn->SetGuestWCCZone(false);
    EXPECT_TRUE(FindObject("Guest") && FindObject("Close"));
    EXPECT_FALSE(FindObject("To Main Menu"));
}

TEST_F(SignInScreens, ANewPasswordIsReportedOnceAndOnlyWhenBothMatch) {
    const auto panel = Open("hub/sign_in/reset_password")->GetAttachedScript<ResetPasswordPanel>();
    int resets = 0;
    panel->OnPasswordReset.Add(Forever, [&] { ++resets; });
    panel->OnChangePasswordClicked();
    EXPECT_EQ(Find<Text>("Error")->GetText(), "Please enter a new password.");
    Find<InputField>("New")->SetText(Password);
    panel->OnChangePasswordClicked();
    EXPECT_EQ(Find<Text>("Error")->GetText(), "Passwords must match!");
    Find<InputField>("Again")->SetText(Password);
    panel->OnChangePasswordClicked();
    // The panel has done its work, so a further click must not raise the event again; the count of
    // 1 also covers the two refused clicks above.
    panel->OnChangePasswordClicked();
    EXPECT_EQ(resets, 1);
}

TEST_F(SignInScreens, GuestControlsFlipAfterALogin) {
    const auto switcher = Spawn(R"(
components:
  Hub.DisableIfGuestAccount: {m_DisableIfGuest: $Chat, m_SetActiveIfGuest: $Hint}
children:
  - {name: Chat, from: ui/button}
  - {name: Hint, active: false})");
    EXPECT_FALSE(Find<Button>("Chat")->IsInteractable());
    EXPECT_TRUE(FindObject("Hint"));
    SignUp("bluefox1");
    // The component looks at the account again when it is activated, so it is switched off and on
    // after the sign-up.
    switcher->SetActive(false);
    switcher->SetActive(true);
    EXPECT_TRUE(Find<Button>("Chat")->IsInteractable());
    EXPECT_FALSE(FindObject("Hint"));
}

TEST_F(SignInScreens, AnEnvironmentsButtonInstallsItEvenWhenItWasSavedBefore) {
    const auto selector = Instantiate<APIEnvironmentSelector>(
        Assets::Load<Template>("hub/sign_in/environment_selector"));
    EXPECT_FALSE(FindObject("Environment Selector"));
    SetSavedAPIEnvironment(APIEnvironment::QA);
    // The saved choice is QA while Dev is in use. The button must therefore install QA even though
    // the saved value already matches, or the URL would stay that of Dev.
    InstallAPIEnvironment(APIEnvironment::Dev);
    selector->SetEnvironmentToQA();
    EXPECT_EQ(R2UServerManager::url(),
              OmbrinServerSettings::Instance()->GetURL(APIEnvironment::QA));
    selector->GetObject()->SetActive(true);
    EXPECT_EQ(Find<Text>("Current")->GetText(), "Environment:\nQA");
}
