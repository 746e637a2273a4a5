#pragma once

#include "backend/requests/server_callback.h"
#include "core/singletons/component_singleton.h"

namespace Backend {
struct UserAlertResponseModel;
}

namespace World {

/// Fetches the moderators' messages for the player and shows them one at a time, with the game
/// paused. They stay in the player's save until they have been acknowledged.
class UserAlertController : public ComponentSingletonPersistent<UserAlertController> {
public:
    static constexpr const char* VYX_PREFS_USER_ALERTS_KEY = "user-alerts";

    UserAlertController();
    ~UserAlertController() override;

    static void InitialiseSceneObjectLoading() { Instance(); }
    void ManuallyCheckAlerts();

private:
    void OnStart() override;
    void OnActiveSceneChanged(Ref<Scene> previous, Ref<Scene> next);
    void OnTransitionStarted();
    void OnLogout();

    void Request_GetAllUnreadAlerts();
    void Response_GetAllUnreadAlerts(const ServerResponse& response);
    void CheckSaveForUserAlerts();
    void SaveUserAlerts() const;

    void TryShowAlertDialog();
    void AcceptAlert();
    Routine DisableGame_Routine();
    void EnableGame();

    /// The first is the one that shows.
    std::vector<UserAlertResponseModel> m_UserAlerts;
    bool m_ShowingDialog = false;
    /// Tells a reply to an earlier account from one to this.
    int m_LogoutCount = 0;

    LUM_TYPE(UserAlertController)
};

}
