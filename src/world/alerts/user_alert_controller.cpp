/*
 * Keeps a queue of alerts and shows the front one until the player accepts it. The queue is filled
 * from the save and from the server, which is asked when the main island becomes active outside a
 * transition and whenever a transition ends. New alerts are saved before they are shown, and
 * accepting one saves the shortened queue. `m_ShowingDialog` bars a second dialog and tells the
 * routine that takes control from the player whether it is still wanted.
 */
#include "world/alerts/user_alert_controller.h"

#include "backend/login/login_manager.h"
#include "backend/requests/player/store_requests.h"
#include "backend/save/save_system.h"
#include "core/helpers/helper_functions.h"
#include "core/save/vyx_prefs.h"
#include "engine/object/record_json.h"
#include "ui/dialogs/vyx_dialog.h"
#include "ui/screens/event_ui_screen.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"
#include "world/travel/island_transition.h"
#include "world/travel/island_transition_manager.h"

LUM_DESCRIBE(World::UserAlertController, Engine::Behaviour, Watched(m_ShowingDialog))
LUM_AT_EVERY_START(BeforeFirstScene, &World::UserAlertController::InitialiseSceneObjectLoading)

namespace World {

// Defined here because the header only declares `UserAlertResponseModel`, and destroying a vector
// of them needs the full type.
UserAlertController::UserAlertController() = default;
UserAlertController::~UserAlertController() = default;

void UserAlertController::OnStart() {
    IslandTransitionManager::OnTransitionStarted.Add(this, &Self::OnTransitionStarted);
    Scenes::OnActiveChanged.Add(this, &Self::OnActiveSceneChanged);
    LoginManager::SubscribeOnLogout({this, &Self::OnLogout});
    SaveSystem::FireOnInitialised({this, &Self::CheckSaveForUserAlerts});
}

void UserAlertController::OnActiveSceneChanged(Ref<Scene>, Ref<Scene> next) {
    // During a transition the check is left to its end, which `OnTransitionStarted` hooks.
    if (next->GetName() == "MAIN_island" && IslandTransitionManager::Instance() &&
        !IslandTransitionManager::IsTransitioning())
        ManuallyCheckAlerts();
}

void UserAlertController::OnTransitionStarted() {
    IslandTransitionManager::GetCurrentTransition()->OnTransitionFinished.Add(this, [this] {
        TryShowAlertDialog();
        Request_GetAllUnreadAlerts();
    });
}

void UserAlertController::OnLogout() {
    // Only the memory is cleared; the saved list stays. With the flag down, a late `AcceptAlert`
    // returns before it can erase from the empty queue.
    m_UserAlerts.clear();
    m_ShowingDialog = false;
    ++m_LogoutCount;
}

void UserAlertController::ManuallyCheckAlerts() {
    TryShowAlertDialog();
    Request_GetAllUnreadAlerts();
}

void UserAlertController::Request_GetAllUnreadAlerts() {
    // The count is captured when asking: a request sent at 0 and answered after a logout finds 1,
    // and its alerts are dropped.
    SendRequest<HttpServerRequest_UserAlerts_GetAllUnreadAlerts>(
        {this,
         [this, askedAt = m_LogoutCount](const ServerRequest&, const ServerResponse& response) {
             if (askedAt == m_LogoutCount)
                 Response_GetAllUnreadAlerts(response);
         }});
}

void UserAlertController::Response_GetAllUnreadAlerts(const ServerResponse& response) {
    const auto* unread = response->As<HttpServerResponse_UserAlerts_GetAllUnreadAlerts>();
    if (!unread)
        return Log::Warning("[UserAlertController] GetAllUnreadAlerts response  had error: {}",
                            response->Error);
    if (unread->Models.empty())
        return;
    std::ranges::copy(unread->Models, std::back_inserter(m_UserAlerts));
    SaveUserAlerts();
    TryShowAlertDialog();
}

void UserAlertController::CheckSaveForUserAlerts() {
    const std::string json = vyxPrefs::GetValueOr(VYX_PREFS_USER_ALERTS_KEY, std::string());
    if (json.empty())
        return;
    // These are only queued; a later `TryShowAlertDialog` brings them up.
    if (const auto saved = TryFromJson<UserAlertResponseModelList>(json))
        std::ranges::copy(saved->_UserAlerts, std::back_inserter(m_UserAlerts));
    else
        Log::Warning("[UserAlertController] The saved alerts cannot be read");
}

void UserAlertController::SaveUserAlerts() const {
    vyxPrefs::Set(VYX_PREFS_USER_ALERTS_KEY, ToJson(UserAlertResponseModelList{m_UserAlerts}));
}

void UserAlertController::TryShowAlertDialog() {
    if (m_UserAlerts.empty() || m_ShowingDialog)
        return;
    vyxDialog::DisplayDialog("Alert! ", m_UserAlerts.front().m_Text, "I Understand",
                             {this, &Self::AcceptAlert});
    // Must be set before the routine starts, which ends as soon as it finds the flag down.
    m_ShowingDialog = true;
    StartRoutine(DisableGame_Routine());
}

void UserAlertController::AcceptAlert() {
    if (!std::exchange(m_ShowingDialog, false))
        return;
    // New alerts join at the back, so the front is still the one that was shown.
    m_UserAlerts.erase(m_UserAlerts.begin());
    SaveUserAlerts();
    // With two queued, the first acceptance leaves one and schedules its dialog; only the second
    // gives control back.
    if (m_UserAlerts.empty())
        EnableGame();
    else
        HelperFunctions::CallFunctionDelayedFrames(1, {this, &Self::TryShowAlertDialog});
}

Routine UserAlertController::DisableGame_Routine() {
    // An alert can come up before there is a local player. The wait also ends when the alert is
    // accepted or the player logs out, hence the second test of the flag.
    while (m_ShowingDialog && !IslandManager::LocalPlayer())
        co_await NextFrame();
    if (!m_ShowingDialog)
        co_return;
    IslandManager::LocalPlayer()->MakePlayerUncontrollable(this);
    if (const auto hud = IslandManager::Players()->GetMainPlayerUI())
        hud->Close();
}

void UserAlertController::EnableGame() {
    const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
    if (!player)
        return;
    player->MakePlayerControllable(this);
    if (const auto hud = IslandManager::Players()->GetMainPlayerUI())
        hud->Open();
}

}
