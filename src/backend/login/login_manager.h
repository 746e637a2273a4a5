#pragma once

#include "backend/requests/player/account_requests.h"

namespace Backend {

class OmbrinServerSettings;

/// The game's one account service: signing in, guests, registering and signing out. Every result
/// comes as an event. A listener's exception is logged and does not stop the others.
///
/// When one player signs in over another (a guest, say), the logout events are raised in between,
/// but the guest's data stays on the device.
class LoginManager {
public:
    enum class GUEST_STATUS { NONE, IS_GUEST, IS_MIGRATING };

    /// The response is null when an automatic login found nothing stored.
    using ServerErrorResponse = Event<const HttpServerResponse*>;

    [[clang::no_destroy]] static inline constinit ServerErrorResponse Event_GetCategoriesError;
    [[clang::no_destroy]] static inline constinit ServerErrorResponse Event_GetCategoryEntriesError;
    [[clang::no_destroy]] static inline constinit Event<
        const HttpServerResponse_GetRegistrationCategories&> Event_GetCategoriesSuccess;
    [[clang::no_destroy]] static inline constinit Event<
        const HttpServerResponse_GetRegistrationCategoryEntries&> Event_GetCategoryEntriesSuccess;
    [[clang::no_destroy]] static inline constinit ServerErrorResponse Event_CheckNameError;
    [[clang::no_destroy]] static inline constinit Event<
        const HttpServerResponse_Registration_RegisterScreenName&> Event_CheckNameSuccess;
    [[clang::no_destroy]] static inline constinit ServerErrorResponse Event_RegistrationError;
    /// The new account is signed in already.
    [[clang::no_destroy]] static inline constinit Event<const HttpServerResponse_User&>
        Event_RegistrationSuccess;
    [[clang::no_destroy]] static inline constinit ServerErrorResponse Event_LoginError;
    /// Null for a guest, and for a player who was signed in already.
    [[clang::no_destroy]] static inline constinit Event<const HttpServerResponse_User*>
        Event_LoginSuccess;
    [[clang::no_destroy]] static inline constinit Event<> Event_CreateGuest;
    [[clang::no_destroy]] static inline constinit Event<> Event_DeleteGuestAccount;

    /// Set by the islands: leaves the room, then runs its argument.
    static inline Action<Action<>> LeaveIslandRoom;

    static void Initialise(Ref<OmbrinServerSettings> settings);

    /// A guest counts.
    static bool IsLoggedIn();
    /// Also while nobody is signed in.
    static bool IsGuestAccount() { return !IsOnline(); }
    /// A registered player is signed in.
    static bool IsOnline();
    /// From a registration until the guest's data has reached the account, across restarts.
    static bool IsGuestMigrating();
    /// The same, and that account is the one that is signed in.
    static bool IsMigratingToCurrentUser();

    /// Runs now when signed in, and at every later login.
    static void SubscribeOnLoginSuccess(const Action<>& action);
    static void UnsubscribeOnLoginSuccess(const Action<>& action) {
        m_Event_LoginSuccessNoParameter.Remove(action);
    }
    /// Runs now when a login has ever failed, and at every later failure.
    static void SubscribeOnLoginFailure(const Action<>& action);
    static void UnsubscribeOnLoginFailure(const Action<>& action) {
        Event_LoginFailureNoParameter.Remove(action);
    }
    /// Runs now, and then never again, when online; else at every registered login.
    static void SubscribeToOnlineLoginSuccess(const Action<>& action);
    static void UnsubscribeToOnlineLoginSuccess(const Action<>& action) {
        m_Event_OnlineLoginSuccess.Remove(action);
    }
    /// First in a logout, while the player is still signed in.
    static void SubscribeOnPreLogout(const Action<>& action) {
        m_Event_PreLogoutNoParameter.Add(action);
    }
    static void UnsubscribeOnPreLogout(const Action<>& action) {
        m_Event_PreLogoutNoParameter.Remove(action);
    }
    /// Last in a logout.
    static void SubscribeOnLogout(const Action<>& action) { m_Event_LogoutNoParameter.Add(action); }
    static void UnsubscribeOnLogout(const Action<>& action) {
        m_Event_LogoutNoParameter.Remove(action);
    }

    /// From the stored refresh token, or else the stored guest flag.
    static void TryAutoLogin();
    static void Login(const std::string& userName, const std::string& password);
    static void CreateGuestAccount();
    /// Also deletes the local save, whoever signs out.
    static void Logout();
    static void DeleteGuestAccount();
    /// Forgets the stored refresh token.
    static void DeleteUserDetailsLocal();
    static void ProcessSuccessfulUserLogin(const HttpServerResponse_User& userResponse);
    static void DoCheckForUserStatus();

    static void GetRegistrationCategories();
    static void GetRegistrationCategoryEntries(const std::string& category);
    /// Only the latest check, and the latest registration, is answered.
    static void CheckScreenName(const std::string& word1, const std::string& word2);
    static void RegisterNewUser(const std::string& userName, const std::string& password,
                                const std::string& passwordConfirm, const std::string& email,
                                const std::string& firstName, const std::string& lastName);
    static void SetGuestAccountToMigratingStatus();

    /// Takes a guest from an island to the main menu's registration screen.
    static void InitiateGuestMigrationProcess();
    static void RequestMainMenuGuestMigration();
    /// The provider runs at most once: at the next request, or now if one is waiting.
    static void RegisterToProvideMainMenuGuestMigration(const Action<>& action);
    static void ClearRequestGuestAccountMigrationScreenCache();

    // What the page of a browser build hands over

    static bool IsOpenNewsfeedOnPlay() { return m_openNewsfeedOnPlay || m_tabbetclubNewsfeed; }
    static bool IsTabbetClubNewsfeed() { return m_tabbetclubNewsfeed; }
    static bool IsVornashBuild() { return m_VornashBuild; }
    static bool IsGorvaneBuild() { return m_GorvaneBuild; }
    static void SetOpenNewsfeedOnPlay(bool value);
    static void SetTabbetClubNewsfeed(bool value);
    static void SetVornashBuild(bool value);
    static void SetGorvaneBuild(bool value);
    static void ContinueAutoLoginFromWebGL(const std::string& refreshToken);

    /// AES, as Base64, under the key of content/backend/aes_settings.yaml.
    static std::string Encrypt(std::string_view text);

private:
    static void HandleLoginResponse(const ServerRequest& request, const ServerResponse& response);
    static void HandleRefreshTokenResponse(const ServerRequest& request,
                                           const ServerResponse& response);
    static void HandleSignInReply(const HttpServerResponse& response, std::string_view failure);
    static void HandleCheckNameResponse(const ServerRequest& request,
                                        const ServerResponse& response);
    static void HandleRegisterResponse(const ServerRequest& request,
                                       const ServerResponse& response);
    static void MakeWayForAnotherPlayer();
    static void FireLoginSuccessEvents(const HttpServerResponse_User* response);
    static void FireLoginFailureEvents(const HttpServerResponse* response);

    [[clang::no_destroy]] static inline constinit Event<> m_Event_LoginSuccessNoParameter;
    [[clang::no_destroy]] static inline constinit Event<> Event_LoginFailureNoParameter;
    [[clang::no_destroy]] static inline constinit Event<> m_Event_OnlineLoginSuccess;
    [[clang::no_destroy]] static inline constinit Event<> m_Event_PreLogoutNoParameter;
    [[clang::no_destroy]] static inline constinit Event<> m_Event_LogoutNoParameter;
    static inline bool m_LoginFailureFired = false;

    static inline Action<> Event_MainMenu_RequestGuestAccountMigrationScreen;
    static inline bool m_RequestGuestAccountMigrationScreen = false;

    static inline ServerRequest m_registerRequest;
    static inline ServerRequest m_CheckScreenName_ScreenNameRequest;
    static inline std::string m_usernamePart1;
    static inline std::string m_usernamePart2;
    static inline std::string m_userNamePart3;

    static inline bool m_openNewsfeedOnPlay = false;
    static inline bool m_tabbetclubNewsfeed = false;
    static inline bool m_VornashBuild = false;
    static inline bool m_GorvaneBuild = false;
};

}
