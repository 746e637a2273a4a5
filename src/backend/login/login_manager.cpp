/*
 * Signs players in, up and out, and tells the rest of the game through events. Typed logins and
 * stored tokens both end in HandleSignInReply, and a registration joins them in
 * ProcessSuccessfulUserLogin; a guest gets a local user without any server reply. The refresh
 * token, the guest status and the migration target are kept in SecurePlayerPrefs, so a move from
 * guest to account can go on after a restart. Initialise has to come before the requests, since it
 * gives the server manager its URLs.
 */
#include "backend/login/login_manager.h"

#include "backend/login/tokens.h"
#include "backend/save/save_system.h"
#include "backend/server/ombrin_server_settings.h"
#include "backend/server/r2u_server_manager.h"
#include "core/addressable_asset_api.h"
#include "core/save/vyx_prefs.h"
#include "core/settings/secure_player_prefs.h"
#include "engine/base/crypto.h"
#include "engine/base/format.h"
#include "engine/content/content_folder.h"
#include "engine/content/yaml.h"
#include "ui/widgets/player_banned_screen_manager.h"

namespace Backend {
namespace {

using GUEST_STATUS = LoginManager::GUEST_STATUS;

// Renaming this key would orphan the token that a device already holds, and the next auto login
// would find none.
constexpr const char* RefreshTokenKey = "rftoken";
/// The server that issued the stored refresh token; it goes to no other.
constexpr const char* TokenServerKey = "rftokenServer";
constexpr const char* GuestStatusKey = "guestAccount3";
/// The account that the guest's data is moving to; no other may receive it.
constexpr const char* MigrationTargetKey = "guestMigrationTarget";
constexpr std::string_view MainMenuScene = "MainMenu";

// The status is stored as the enum's number, so renumbering GUEST_STATUS would change the meaning
// of what devices have saved.
GUEST_STATUS GetGuestStatus() {
    return GUEST_STATUS(SecurePlayerPrefs::GetInt(GuestStatusKey));
}

void SetGuestStatus(GUEST_STATUS status) {
    SecurePlayerPrefs::SetInt(GuestStatusKey, int(status));
    SecurePlayerPrefs::Save();
}

// The server is part of the identity, because the same user name on two servers means two
// accounts: "first|mira" does not match "second|mira".
std::string AccountIdentity(const User& user) {
    return R2UServerManager::ServerIdentity() + "|" + user.UserName();
}

// The token and its server are written together, since the token is only read back when the server
// matches.
void StoreRefreshToken(const std::string& token) {
    SecurePlayerPrefs::SetString(RefreshTokenKey, token);
    SecurePlayerPrefs::SetString(TokenServerKey, R2UServerManager::ServerIdentity());
    SecurePlayerPrefs::Save();
}

// A token of another server reads as empty but is not deleted here, so it can serve again if the
// game returns to that server before the token is replaced or removed.
std::string GetRefreshTokenForThisServer() {
    const bool isOurs =
        SecurePlayerPrefs::GetString(TokenServerKey) == R2UServerManager::ServerIdentity();
    return isOurs ? SecurePlayerPrefs::GetString(RefreshTokenKey) : "";
}

void SetPageFlag(bool& flag, std::string_view name, bool value) {
    Log::Info("[Login Manager] - {} [ {} ]", name, Format::Bool(value));
    flag = value;
}

/// A callback that passes the reply on to one of two events.
template <class Response>
HttpServerCallback Announcing(const Event<const Response&>& onSuccess,
                              const LoginManager::ServerErrorResponse& onError) {
    // Both events are captured by reference, so they must outlive the request; a temporary would
    // be gone when the reply arrives.
    return {Forever, [&onSuccess, &onError](const ServerRequest&, const ServerResponse& response) {
                if (const Response* success = response->As<Response>())
                    onSuccess.RaiseGuarded(*success);
                else
                    onError.RaiseGuarded(response.get());
            }};
}

}

void LoginManager::Initialise(Ref<OmbrinServerSettings> settings) {
    R2UServerManager::Initialise(settings->GetURL(), settings->GetAuthURL(), settings->GetPAISURL(),
                                 settings->GetAWSURL(), settings->GetNewsfeedMediaURL());
    // The folder name is joined on without a separator, so the AWS URL has to end in its own
    // slash.
    AddressableAssetAPI::SetRemoteDownloadURL(R2UServerManager::AWSURL() + "AssetBundles");
}

bool LoginManager::IsLoggedIn() {
    return R2UServerManager::IsLoggedIn();
}

bool LoginManager::IsOnline() {
    // The order matters: the user is looked at only once IsLoggedIn has confirmed that there is
    // one. An offline user passes the first test and fails the second.
    return IsLoggedIn() && !R2UServerManager::GetUser()->IsOfflineUser();
}

bool LoginManager::IsGuestMigrating() {
    return GetGuestStatus() == GUEST_STATUS::IS_MIGRATING;
}

// The status alone does not say who the receiver is. If the guest's data is moving to "mira" and
// "tom" signs in, IsGuestMigrating stays true, but this is false.
bool LoginManager::IsMigratingToCurrentUser() {
    return IsOnline() && IsGuestMigrating() &&
           SecurePlayerPrefs::GetString(MigrationTargetKey) ==
               AccountIdentity(*R2UServerManager::GetUser());
}

void LoginManager::SubscribeOnLoginSuccess(const Action<>& action) {
    // Added first, so that an action that unsubscribes itself stays unsubscribed.
    m_Event_LoginSuccessNoParameter.Add(action);
    // A subscriber who comes after the login is called at once, and stays subscribed for later
    // logins.
    if (IsLoggedIn())
        action();
}

void LoginManager::SubscribeOnLoginFailure(const Action<>& action) {
    Event_LoginFailureNoParameter.Add(action);
    if (m_LoginFailureFired)
        action();
}

// An action that can run at once is not added to the event, so it runs for the present login only
// and does not hear of later ones.
void LoginManager::SubscribeToOnlineLoginSuccess(const Action<>& action) {
    if (IsOnline())
        action();
    else
        m_Event_OnlineLoginSuccess.Add(action);
}

// The response is null when no sign-in reply stands behind the call, as for a guest or a player
// who was logged in already, so listeners of Event_LoginSuccess must allow for null.
void LoginManager::FireLoginSuccessEvents(const HttpServerResponse_User* response) {
    Event_LoginSuccess.RaiseGuarded(response);
    m_Event_LoginSuccessNoParameter.RaiseGuarded();
}

void LoginManager::FireLoginFailureEvents(const HttpServerResponse* response) {
    Event_LoginError.RaiseGuarded(response);
    m_LoginFailureFired |= Event_LoginFailureNoParameter.HasListeners();
    Event_LoginFailureNoParameter.RaiseGuarded();
}

void LoginManager::TryAutoLogin() {
    if (IsLoggedIn())
        return FireLoginSuccessEvents(nullptr);

    // A stored token goes before the guest flag, so a player who has both is signed in to the
    // account. A status of IS_MIGRATING without a token ends in the last branch, since only
    // IS_GUEST brings the guest back.
    if (const std::string token = GetRefreshTokenForThisServer(); !token.empty()) {
        Log::Info("[Login Manager] - Starting auto login");
        R2UServerManager::RefreshAccessToken(token, &HandleRefreshTokenResponse);
    } else if (GetGuestStatus() == GUEST_STATUS::IS_GUEST) {
        Log::Info("[Login Manager] Found Guest Account Details!");
        R2UServerManager::SetUser(User::CreateGuest());
        FireLoginSuccessEvents(nullptr);
    } else {
        Log::Info("[Login Manager] Didn't find local user login or guest account flag!");
        FireLoginFailureEvents(nullptr);
    }
}

void LoginManager::Login(const std::string& userName, const std::string& password) {
    R2UServerManager::Login(userName, password, &HandleLoginResponse);
}

void LoginManager::HandleLoginResponse(const ServerRequest&, const ServerResponse& response) {
    // The earlier player is signed out only after the new login has worked, and before the new
    // user is set, so the logout listeners are done before the login events begin.
    if (!response->hasError())
        MakeWayForAnotherPlayer();
    HandleSignInReply(*response, "Login failed");
}

void LoginManager::HandleRefreshTokenResponse(const ServerRequest&,
                                              const ServerResponse& response) {
    // Somebody has signed in by hand meanwhile; their token is not the one that failed.
    if (response->hasError() && IsLoggedIn())
        return;
    HandleSignInReply(*response, "Refresh Access Token failed");
}

void LoginManager::HandleSignInReply(const HttpServerResponse& response, std::string_view failure) {
    if (const auto* success = response.As<HttpServerResponse_User>())
        return ProcessSuccessfulUserLogin(*success);
    Log::Warning("[Login Manager] {}: {}", failure, response.Error);
    // The stored token goes before the events are raised; a listener that calls TryAutoLogin from
    // its handler would otherwise send the same token again.
    DeleteUserDetailsLocal();
    FireLoginFailureEvents(&response);
}

void LoginManager::ProcessSuccessfulUserLogin(const HttpServerResponse_User& userResponse) {
    Log::Info("[Login Manager] Successful login \n{0}", userResponse.Body);
    // The token is stored and the user set before any event is raised, because listeners may ask
    // IsLoggedIn or IsOnline. The online event follows the general one, and the status check comes
    // last, so it does not hold up the login.
    StoreRefreshToken(userResponse.user->RefreshToken());
    R2UServerManager::SetUser(userResponse.user);
    FireLoginSuccessEvents(&userResponse);
    m_Event_OnlineLoginSuccess.RaiseGuarded();
    DoCheckForUserStatus();
}

// Unlike Logout, this leaves the guest's save, the guest status and the stored token alone: it
// clears the session for the next player and nothing more.
void LoginManager::MakeWayForAnotherPlayer() {
    if (!IsLoggedIn())
        return;
    // Raised while the old user is still set, so listeners can still ask who is leaving.
    m_Event_PreLogoutNoParameter.RaiseGuarded();
    R2UServerManager::LogOut();
    m_Event_LogoutNoParameter.RaiseGuarded();
}

void LoginManager::CreateGuestAccount() {
    if (IsOnline())
        MakeWayForAnotherPlayer();
    // A guest whose save is still on the device is that guest still, tokens and all: one who signed
    // in to an account meanwhile, or whose move to an account was cut short.
    const bool isNew = GetGuestStatus() == GUEST_STATUS::NONE;
    // Must follow the reading of isNew. Once the status says IS_GUEST, no guest would look new,
    // and the Tokens call below would never be made.
    SetGuestStatus(GUEST_STATUS::IS_GUEST);
    R2UServerManager::SetUser(User::CreateGuest());
    if (isNew)
        Tokens::OnGuestAccountCreate();
    FireLoginSuccessEvents(nullptr);
    Event_CreateGuest.RaiseGuarded();
}

void LoginManager::Logout() {
    m_Event_PreLogoutNoParameter.RaiseGuarded();
    // Until the move is confirmed, the device holds the only sure copy.
    if (!IsMigratingToCurrentUser())
        DeleteGuestAccount();
    // Must follow the migration check, which needs the current user. After LogOut that check would
    // be false, and the guest's data would be deleted in the middle of its move.
    R2UServerManager::LogOut();
    DeleteUserDetailsLocal();
    m_Event_LogoutNoParameter.RaiseGuarded();
}

void LoginManager::DeleteGuestAccount() {
    SecurePlayerPrefs::DeleteKey(MigrationTargetKey);
    // This ends in a Save, which also covers the key deleted just before.
    SetGuestStatus(GUEST_STATUS::NONE);
    SaveSystem::DeleteSaveFile();
    // This also clears the store's viewed marks, so items that belong to this build can show as
    // new again.
    vyxPrefs::DeleteAll();
    Event_DeleteGuestAccount.RaiseGuarded();
}

// Only the token and its server go. The guest status and the migration target stay, so a failed
// login does not cost a guest the save on the device.
void LoginManager::DeleteUserDetailsLocal() {
    SecurePlayerPrefs::DeleteKey(RefreshTokenKey);
    SecurePlayerPrefs::DeleteKey(TokenServerKey);
    SecurePlayerPrefs::Save();
}

// The login events have gone out before this is asked, so the banned screen comes up over whatever
// the game shows by then. A reply without a status lets play go on, and only a set m_status brings
// up the screen.
void LoginManager::DoCheckForUserStatus() {
    R2UServerManager::Misc_UserStatus([](const ServerRequest&, const ServerResponse& response) {
        const auto* status = response->As<HttpServerResponse_Misc_UserStatus>();
        if (!status)
            return Log::Warning("Error getting user status - proceeding anyway.");
        if (!status->m_status)
            return Log::Info("User status received successfully.");
        Log::Warning("User has been flagged as banned. Preventing access to game.");
        if (const auto screen = PlayerBannedScreenManager::Instance())
            screen->ShowPlayerBannedUI();
    });
}

void LoginManager::GetRegistrationCategories() {
    R2UServerManager::Registration_GetCategories(
        Announcing(Event_GetCategoriesSuccess, Event_GetCategoriesError));
}

void LoginManager::GetRegistrationCategoryEntries(const std::string& category) {
    R2UServerManager::Registration_GetCategoryEntries(
        category, Announcing(Event_GetCategoryEntriesSuccess, Event_GetCategoryEntriesError));
}

void LoginManager::CheckScreenName(const std::string& word1, const std::string& word2) {
    m_usernamePart1 = word1;
    m_usernamePart2 = word2;
    // The request is remembered so that only the latest check counts. If "Red", "Fox" is followed
    // by "Blue", "Fox", the reply to the first no longer matches and is dropped.
    m_CheckScreenName_ScreenNameRequest =
        R2UServerManager::Registration_RegisterScreenName(word1, word2, &HandleCheckNameResponse);
}

void LoginManager::HandleCheckNameResponse(const ServerRequest& request,
                                           const ServerResponse& response) {
    if (request != m_CheckScreenName_ScreenNameRequest)
        return;
    if (const auto* name = response->As<HttpServerResponse_Registration_RegisterScreenName>()) {
        // The third part of the name comes from the server's reply; it is kept for the log of a
        // failed registration.
        m_userNamePart3 = name->word3;
        return Event_CheckNameSuccess.RaiseGuarded(*name);
    }
    Log::Error("Name check error: {}", response->Error);
    Log::Error("Name check error: \nPart1: {} Part2: {} Error: {}", m_usernamePart1,
               m_usernamePart2, response->Error);
    Event_CheckNameError.RaiseGuarded(response.get());
}

void LoginManager::RegisterNewUser(const std::string& userName, const std::string& password,
                                   const std::string& passwordConfirm, const std::string& email,
                                   const std::string& firstName, const std::string& lastName) {
    Log::Warning("Sending Register New User Request");
    m_registerRequest = R2UServerManager::Registration_RegisterNewUser(
        userName, password, passwordConfirm, email, firstName, lastName, &HandleRegisterResponse);
}

void LoginManager::HandleRegisterResponse(const ServerRequest& request,
                                          const ServerResponse& response) {
    if (request != m_registerRequest)
        return;
    // Cleared before any event is raised, so a listener that starts another registration from its
    // handler does not have its new request wiped.
    m_registerRequest = nullptr;
    const auto* account = response->As<HttpServerResponse_User>();
    if (!account) {
        Log::Error("Registration Error: \nUsername: {}{}{}\nError: {}", m_usernamePart1,
                   m_usernamePart2, m_userNamePart3, response->Error);
        return Event_RegistrationError.RaiseGuarded(response.get());
    }
    // Only an online player is signed out here. A guest stays in place until the new user is set,
    // without logout events, since the guest's data is what is to move.
    if (IsOnline())
        MakeWayForAnotherPlayer();
    // The target is stored before the status changes, so a move under way has a known receiver;
    // the Save in SetGuestStatus writes both. Both come before the login, so its listeners already
    // find IsMigratingToCurrentUser true.
    SecurePlayerPrefs::SetString(MigrationTargetKey, AccountIdentity(*account->user));
    SetGuestAccountToMigratingStatus();
    ProcessSuccessfulUserLogin(*account);
    Log::Info("[Login Manager] Registration Successful");
    Event_RegistrationSuccess.RaiseGuarded(*account);
}

void LoginManager::SetGuestAccountToMigratingStatus() {
    SetGuestStatus(GUEST_STATUS::IS_MIGRATING);
}

void LoginManager::InitiateGuestMigrationProcess() {
    if (!IsGuestAccount() || Scenes::GetActive()->GetName() == MainMenuScene)
        return;
    // The migration screen is asked for only once the menu has loaded. When LeaveIslandRoom is
    // set, it receives this step to run as its continuation; otherwise the step runs at once.
    const Action<> goToMenu = [] {
        Scenes::Load(MainMenuScene).WhenDone(&RequestMainMenuGuestMigration);
    };
    if (LeaveIslandRoom)
        LeaveIslandRoom(goToMenu);
    else
        goToMenu();
}

void LoginManager::RequestMainMenuGuestMigration() {
    // The provider is taken out before it is called, so it serves one request and may register
    // again from within. If there is none, the flag stays set, and the next one to register is
    // called at once.
    const Action<> provider = std::exchange(Event_MainMenu_RequestGuestAccountMigrationScreen, {});
    m_RequestGuestAccountMigrationScreen = !provider;
    provider();
}

// The request and the provider may come in either order. A new provider replaces the one before
// it, so only the latest is called.
void LoginManager::RegisterToProvideMainMenuGuestMigration(const Action<>& action) {
    Event_MainMenu_RequestGuestAccountMigrationScreen = action;
    if (m_RequestGuestAccountMigrationScreen)
        RequestMainMenuGuestMigration();
}

// Drops both the provider and a waiting request, so a provider that registers afterwards is not
// called for an old request.
void LoginManager::ClearRequestGuestAccountMigrationScreenCache() {
    Event_MainMenu_RequestGuestAccountMigrationScreen = nullptr;
    m_RequestGuestAccountMigrationScreen = false;
}

void LoginManager::SetOpenNewsfeedOnPlay(bool value) {
    SetPageFlag(m_openNewsfeedOnPlay, "SetOpenNewsfeedOnAwake", value);
}

void LoginManager::SetTabbetClubNewsfeed(bool value) {
    SetPageFlag(m_tabbetclubNewsfeed, "SetTabbetClubNewsfeed", value);
}

void LoginManager::SetVornashBuild(bool value) {
    SetPageFlag(m_VornashBuild, "SetVornashBuild", value);
}

void LoginManager::SetGorvaneBuild(bool value) {
    SetPageFlag(m_GorvaneBuild, "SetGorvaneBuild", value);
}

void LoginManager::ContinueAutoLoginFromWebGL(const std::string& refreshToken) {
    // An empty token leaves the stored one in place, and the auto login then goes on as usual.
    if (!refreshToken.empty())
        StoreRefreshToken(refreshToken);
    TryAutoLogin();
}

// The key and the vector are Base64 text in the settings file and are decoded to bytes first. The
// result is Base64 as well, so it can be carried as text. The file is read anew on each call.
std::string LoginManager::Encrypt(std::string_view text) {
    const Node settings = Yaml::ParseFile(ContentFolder::Root() / "backend/aes_settings.yaml");
    const auto bytesOf = [&](std::string_view key) {
        return Base64::Decode(settings.Require(key).AsText());
    };
    return Base64::Encode(Crypto::AesEncrypt(bytesOf("key"), bytesOf("vector"), text));
}

}
