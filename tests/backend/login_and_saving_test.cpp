/*
 * Plays through sign-in, saving and the token balance against a test server, and checks what ends
 * up on the server, in the guest's file and in memory. The tests move time on in small steps and
 * answer requests at chosen moments, so they decide what is still open when a value changes or a
 * player leaves. The server's URLs can be pointed at a dead port and back, wholly or for all but
 * signing in, to make saves, loads and moves fail and then recover. A player must exist before
 * anything is stored.
 */
#include "backend/login/login_manager.h"
#include "backend/login/tokens.h"
#include "backend/login/web_gl_login_helper.h"
#include "backend/requests/player/storage_requests.h"
#include "backend/requests/player/store_requests.h"
#include "backend/save/save_system.h"
#include "core/save/vyx_prefs.h"
#include "core/settings/secure_player_prefs.h"
#include "engine/base/files.h"
#include "engine/ui/pointer/pointers.h"
#include "engine/ui/text/text.h"
#include "services/operator.h"
#include "support/backend_test.h"
#include "ui/widgets/player_banned_screen_manager.h"

using testing::ElementsAre;

namespace {

// A loopback port where no server is expected to listen, so requests sent there fail.
constexpr const char* Nowhere = "http://127.0.0.1:1/";

// Stands in for the panel on screen: a test gives the player's answer by raising
// m_OnResult_Returned itself.
class ErrorPanel : public Tracked, public ILoadDataErrorPanel {};

class LoginAndSaving : public BackendTest {
protected:
    LoginAndSaving() {
        // Has to come before the first sign-in, because Tokens learns of players through the login
        // events.
        Tokens::SubscribeToLoginEvents();
        vyxSaveParser::InitialiseOnApplicationStart();
    }

    /// Plays on, with every request answered in the frame after it was sent.
    static void Play(double seconds = 0.2) {
        // One step is a tenth of a second, so Play(5.3) runs 53 steps and the default of 0.2 runs
        // two.
        for (int i = 0; i < seconds * 10; ++i) {
            FinishRequests();
            FrameLoop::Step(0.1);
        }
        // Answers what the last step sent, which the loop would leave open.
        FinishRequests();
    }

    static void Register(const std::string& name) {
        LoginManager::RegisterNewUser(name, Password, Password, "parent@example.com", "", "");
        Play(0.5);
    }

    static void PlayAsGuestWith(int level, int tokens) {
        // The account comes first, since a value set while nobody is signed in is not kept.
        LoginManager::CreateGuestAccount();
        vyxPrefs::Set("level", level);
        Tokens::AddOrRemoveTokens(tokens);
        Play();
    }

    void SetServerUp(bool up) {
        const std::string base = up ? m_Services.GetBaseUrl() : Nowhere;
        R2UServerManager::UpdateAPIURLs(base, base, base, base, base);
    }

    void LoseAllButSigningIn() {
        // The second URL serves signing in and registering. Those still work, while storage and
        // token requests go to the dead port.
        R2UServerManager::UpdateAPIURLs(Nowhere, m_Services.GetBaseUrl(), Nowhere, Nowhere,
                                        Nowhere);
    }

    // Asks the server itself, past the local copy in vyxPrefs, so it shows what a save has really
    // delivered.
    static std::string OnServer(const std::string& key) {
        return Success<HttpServerResponse_Storage_GetAttribute>(
                   Ask<HttpServerRequest_Storage_GetAttribute>(key, "LMTR"))
            .Value;
    }

    static int TokensOnServer() {
        return Success<HttpServerResponse_Tokens_GetTokens>(
                   Ask<HttpServerRequest_Tokens_GetTokens>())
            .tokens;
    }

    static Value InGuestFile(const std::string& key) {
        // Reads the file rather than vyxPrefs, so it shows what was written out. Without a file
        // the result is a default Value, so callers need no case of their own for that.
        const std::optional<Bytes> file =
            Files::ReadBytes(Application::GetDataFolder() / "Saves/profileData.vyxsf");
        return file ? vyxSaveFile::Deserialize(*file).Get(key) : Value();
    }
};

TEST_F(LoginAndSaving, AGuestsChangesKeepReachingTheFile) {
    vyxPrefs::Set("level", 1);
    // Nobody has signed in yet, so the value was dropped.
    EXPECT_FALSE(vyxPrefs::HasKey("level"));
    PlayAsGuestWith(2, 30);
    EXPECT_EQ(InGuestFile("level"), 2);
    vyxPrefs::Set("level", 3);
    // Slightly more than the five seconds for which a changed key may wait before it is saved.
    Play(5.3);
    EXPECT_EQ(InGuestFile("level"), 3);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("localTokens"), 30);
}

TEST_F(LoginAndSaving, ASettledKeyIsSentAfterFiveSecondsAndABusyOneEveryTwenty) {
    Register("bluefox1");
    vyxPrefs::Set("score", 0);
    Play();
    EXPECT_EQ(OnServer("score"), "0");
    for (int second = 1; second <= 21; ++second) {
        // The check precedes the change. By second 21 the key has changed every second and never
        // settled, yet the server must have received some newer value than 0.
        EXPECT_EQ(OnServer("score") == "0", second <= 20) << second;
        vyxPrefs::Set("score", second);
        Play(1);
    }
    // The last change was made one second before the loop ended, so it has now been settled for
    // 5.5 seconds.
    Play(4.5);
    EXPECT_EQ(OnServer("score"), "21");
}

TEST_F(LoginAndSaving, AChangeDuringASaveAndAFailedSaveAreBothSentLater) {
    Register("bluefox1");
    vyxPrefs::Set("score", 1);
    // Play would answer the request here. The save of 1 has to be still open when 2 is set.
    RunFrames();
    vyxPrefs::Set("score", 2);
    Play(6);
    EXPECT_EQ(OnServer("score"), "2");

    SetServerUp(false);
    vyxPrefs::Set("score", 3);
    // Long enough for the save of 3 to be tried and to fail. The key must then still count as
    // unsaved, or the six seconds after the server's return would bring nothing.
    Play(12);
    SetServerUp(true);
    Play(6);
    EXPECT_EQ(OnServer("score"), "3");
}

TEST_F(LoginAndSaving, SavesThatOverlappedAreSettledByOneMore) {
    Register("bluefox1");
    // Drops what registering logged, so that the count below starts from nothing.
    m_Log.TakeInfos();
    for (int score : {1, 2}) {
        vyxPrefs::Set("score", score);
        // Pausing saves at once. No request is answered between the two rounds, so the saves of 1
        // and 2 are both open together.
        Application::SetPaused(true);
        Application::SetPaused(false);
    }
    FinishRequests();
    // Two answers belong to the overlapping saves, which might reach the server in either order.
    // The third belongs to the save sent afterwards, which makes the newest value win.
    EXPECT_EQ(
        std::ranges::count(m_Log.TakeInfos(), "[Save System] Received save response for [score]"),
        3);
    EXPECT_EQ(OnServer("score"), "2");
}

TEST_F(LoginAndSaving, SigningOutSendsTheLastChangesAndLeavesNothingForTheNextPlayer) {
    Register("bluefox1");
    vyxPrefs::Set("hat", "top", StorageVisiblity::Public);
    // Asks for the first player's balance, so that there is one which could wrongly carry over to
    // the guest.
    Tokens::GetCurrentTokens();
    // No time has passed since the hat was set, so signing out has to send it.
    LoginManager::Logout();
    PlayAsGuestWith(1, 5);
    EXPECT_FALSE(vyxPrefs::HasKey("hat"));
    EXPECT_EQ(Tokens::GetCurrentTokens(), 5);
    EXPECT_FALSE(SecurePlayerPrefs::HasKey("rftoken"));

    LoginManager::Login("bluefox1", Password);
    Play();
    EXPECT_EQ(vyxPrefs::GetValue<std::string>("hat"), "top");
}

TEST_F(LoginAndSaving, AGuestWhoSignsInGetsTheAccountsDataAndKeepsTheirFile) {
    Register("bluefox1");
    vyxPrefs::Set("level", 9);
    Tokens::AddOrRemoveTokens(70);
    Play();
    LoginManager::Logout();
    PlayAsGuestWith(1, 5);
    // Not yet due for saving when the guest tries to sign in. It must reach the guest's file, not
    // the account.
    vyxPrefs::Set("level", 2);

    LoginManager::Login("bluefox1", "wrong");
    Play();
    EXPECT_TRUE(LoginManager::IsGuestAccount());
    LoginManager::Login("bluefox1", Password);
    // Longer than either saving delay, so a guest's value left among the account's changes would
    // have reached the server by now.
    Play(30);
    EXPECT_EQ(vyxPrefs::GetValue<int>("level"), 9);
    EXPECT_EQ(OnServer("level"), "9");
    EXPECT_EQ(Tokens::GetCurrentTokens(), 70);
    EXPECT_EQ(InGuestFile("level"), 2);
}

TEST_F(LoginAndSaving, AGuestKeepsTheirTokensAsLongAsTheirSave) {
    Register("bluefox1");
    LoginManager::Logout();
    PlayAsGuestWith(2, 30);
    LoginManager::Login("bluefox1", Password);
    Play();
    // Signing in to an account has only set the guest aside, so this brings back the same save and
    // tokens.
    LoginManager::CreateGuestAccount();
    EXPECT_EQ(vyxPrefs::GetValue<int>("level"), 2);
    EXPECT_EQ(Tokens::GetCurrentTokens(), 30);

    // Signing out of the guest account itself gives it up, and the next guest starts empty.
    LoginManager::Logout();
    LoginManager::CreateGuestAccount();
    EXPECT_FALSE(vyxPrefs::HasKey("level"));
    EXPECT_EQ(Tokens::GetCurrentTokens(), 0);
}

TEST_F(LoginAndSaving, ABalanceThatArrivesAfterItsPlayerLeftIsIgnored) {
    Register("bluefox1");
    Tokens::AddOrRemoveTokens(70);
    Play();
    // Without a known balance the next line has to ask the server. The player then leaves before
    // the answer, which must not become the guest's balance.
    Tokens::ForgetBalance();
    Tokens::GetCurrentTokens();
    LoginManager::Logout();
    FinishRequests();
    PlayAsGuestWith(1, 5);
    EXPECT_EQ(Tokens::GetCurrentTokens(), 5);
}

TEST_F(LoginAndSaving, RegisteringMovesAGuestsKeysAndTokens) {
    PlayAsGuestWith(4, 30);
    Register("bluefox1");
    EXPECT_TRUE(SaveSystem::IsInitialLoadComplete());
    EXPECT_EQ(vyxPrefs::GetValue<int>("level"), 4);
    EXPECT_EQ(OnServer("level"), "4");
    EXPECT_EQ(Tokens::GetCurrentTokens(), 30);
    // Once the server has the keys, they are taken out of the guest's file.
    EXPECT_TRUE(InGuestFile("level").IsNull());
    EXPECT_FALSE(LoginManager::IsGuestMigrating());
}

TEST_F(LoginAndSaving, AMoveThatTheServerMissesLosesNothing) {
    PlayAsGuestWith(4, 30);
    LoseAllButSigningIn();
    Register("bluefox1");
    Play(11);
    ASSERT_TRUE(LoginManager::IsOnline());
    EXPECT_TRUE(SaveSystem::IsInitialLoadComplete());
    vyxPrefs::Set("level", 5);
    Play(6);
    // As long as the move has not succeeded, changes go on reaching the guest's file, so they are
    // not held in memory alone.
    EXPECT_EQ(InGuestFile("level"), 5);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("localTokens"), 30);

    SetServerUp(true);
    Play(6);
    // The move is tried again and takes the value as it is now, 5, not the 4 it began with.
    EXPECT_EQ(OnServer("level"), "5");
    EXPECT_EQ(vyxPrefs::GetValue<int>("level"), 5);
    EXPECT_EQ(TokensOnServer(), 30);
    EXPECT_EQ(Tokens::GetCurrentTokens(), 30);
    EXPECT_TRUE(InGuestFile("level").IsNull());
    m_Log.TakeErrors();
}

TEST_F(LoginAndSaving, AMoveThatWasCutShortIsTakenUpAtTheNextSignIn) {
    PlayAsGuestWith(4, 30);
    LoseAllButSigningIn();
    Register("bluefox1");
    // Leaves while the move is still failing, so what remains of it has to be found again at the
    // next sign-in.
    LoginManager::Logout();
    m_Log.TakeErrors();

    SetServerUp(true);
    LoginManager::Login("bluefox1", Password);
    Play(1);
    EXPECT_EQ(OnServer("level"), "4");
    EXPECT_EQ(TokensOnServer(), 30);
    EXPECT_FALSE(LoginManager::IsGuestMigrating());
}

TEST_F(LoginAndSaving, FiveFailedLoadsOpenThePanelAndARetryWorks) {
    Register("bluefox1");
    vyxPrefs::Set("level", 9);
    LoginManager::Logout();
    Play();
    LoseAllButSigningIn();
    m_Log.TakeWarnings();
    LoginManager::Login("bluefox1", Password);
    Play(30);
    // The warning announces another try, so five failed loads log it four times.
    EXPECT_EQ(std::ranges::count(m_Log.TakeWarnings(),
                                 "[Save System] Save Data - Trying again to retrieve..."),
              4);

    ErrorPanel panel;
    // The panel is offered after the loads have failed, so the need for one must still stand.
    SaveSystem::SubscribeToProvideLoginErrorPanelRequest(
        {&panel, [&](Ref<ILoadDataErrorPanel>& opened) { opened = &panel; }});
    EXPECT_TRUE(vyxPrefs::IsLocked());
    SetServerUp(true);
    panel.m_OnResult_Returned(ILoadDataErrorPanel::Result::TryAgain);
    Play();
    EXPECT_EQ(vyxPrefs::GetValue<int>("level"), 9);
}

TEST_F(LoginAndSaving, EarlyTokenChangesAreAppliedAsOneAndAnOverdraftIsRefused) {
    // Static because the handler added below is not removed when the test ends, so what it writes
    // to has to outlive the test.
    static std::vector<int> gains;
    static std::vector<bool> results;
    Tokens::OnTokensGained.Add([](int amount) { gains.push_back(amount); });
    Register("bluefox1");
    Tokens::AddOrRemoveTokens(50);
    // The balance is not known yet, so both changes wait and go out as one: 50 - 20 = 30, reported
    // as a single gain of 30.
    Tokens::AddOrRemoveTokens(-20, [](bool wasMade) { results.push_back(wasMade); });
    Play();
    // One more than the balance of 30. The change is refused, its callback gets false and the
    // balance stays.
    Tokens::AddOrRemoveTokens(-31, [](bool wasMade) { results.push_back(wasMade); });
    Play();
    EXPECT_EQ(Tokens::GetCurrentTokens(), 30);
    EXPECT_THAT(gains, ElementsAre(30));
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_EQ(m_Log.TakeErrors().size(), 1u);
}

TEST_F(LoginAndSaving, AStoredTokenGoesOnlyToTheServerThatIssuedIt) {
    Register("bluefox1");
    // Ends the session but keeps the stored token, unlike LoginManager::Logout.
    R2UServerManager::LogOut();
    SetServerUp(false);
    LoginManager::TryAutoLogin();
    Play();
    EXPECT_FALSE(LoginManager::IsLoggedIn());
    SetServerUp(true);
    // The attempt against the other URL must not have used up or deleted the token, or this one
    // would have nothing to sign in with.
    LoginManager::TryAutoLogin();
    Play();
    EXPECT_TRUE(LoginManager::IsOnline());
}

TEST_F(LoginAndSaving, APagesLastValueSignsThePlayerIn) {
    const std::string token = SignUp("bluefox1")->RefreshToken();
    R2UServerManager::LogOut();
    SetServerUp(false);
    const Ref<SceneObject> page = Spawn<WebGLLoginHelper>()->GetObject();
    // The token arrives before any URL, so signing in has to wait until the page has sent the
    // rest.
    page->SendMessage("SetRefreshToken", token);
    for (const char* setter :
         {"SetAuthURL", "SetDataURL", "SetPAISURL", "SetDownloadURL", "SetNewsfeedMediaURL"})
        page->SendMessage(setter, m_Services.GetBaseUrl());
    for (const char* setter :
         {"SetOpenNewsfeedOnPlay", "SetTabbetClubNewsfeed", "SetVornashBuild", "SetGorvaneBuild"})
        page->SendMessage(setter, " TRUE ");
    // The flags above were sent in capitals with spaces around them, and must still be read as
    // true.
    Play();
    EXPECT_TRUE(LoginManager::IsOnline());
    EXPECT_TRUE(LoginManager::IsGorvaneBuild());
    EXPECT_EQ(m_Log.TakeErrors().size(), 1u);
}

// The menu is built again when the game goes back to it, as after a lost connection, and the
// check runs again at the next sign-in.
TEST_F(LoginAndSaving, ABanFoundOnEachVisitOfTheMainMenuShowsTheBannedScreen) {
    SignUp("bluefox1");
    m_Services.GetOperator().SetBanned("bluefox1", true);
    for (int visit = 0; visit < 2; ++visit) {
        const Ref<SceneObject> menu = Spawn("children: [{from: ui/dialogs/banned}]");
        // The previous visit left pointers disabled, so they are turned on again for the check
        // below to mean something.
        Pointers::SetEnabled(true);
        LoginManager::DoCheckForUserStatus();
        Play();
        const Ref<SceneObject> screen = FindObject("Banned Screen");
        ASSERT_TRUE(screen) << "visit " << visit;
        bool toldWhy = false;
        for (const Ref<Text>& text : screen->GetComponentsInChildren<Text>())
            toldWhy |= text->GetText().starts_with("This account has been banned");
        EXPECT_TRUE(toldWhy);
        // The screen that the menu already holds must be used, with no manager created beside it.
        EXPECT_FALSE(FindObject("PlayerBannedScreenManager_AutoCreated"));
        EXPECT_FALSE(Pointers::IsEnabled());
        // Otherwise the second visit could find the first one's screen.
        DestroyNow(menu);
    }
}

}
