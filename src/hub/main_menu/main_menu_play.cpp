// Where the main menu's ways into the world lead.

#include "avatar/appearance/avatar_assets_manager.h"
#include "backend/login/login_manager.h"
#include "core/save/vyx_prefs.h"
#include "hub/actions/account_actions.h"
#include "hub/actions/scene_actions.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/main_menu/main_menu_screen.h"
#include "hub/main_menu/menu_popups.h"
#include "hub/newsfeed/newsfeed_flags.h"
#include "hub/profile/summer_reading_manager.h"
#include "hub/progress/world_events/world_events_manager.h"
#include "hub/sign_in/sign_in_screen.h"
#include "network/manager/network_manager.h"
#include "world/session/island_manager.h"
#include "world/session/island_model.h"
#include "world/session/island_player_manager.h"
#include "world/tutorial/tutorial_flags.h"

namespace Hub {

namespace {

using Tutorial = World::TutorialFlags;

constexpr const char* AvatarCreatorScene = "AvatarCreator";

/// A player who never began the tutorial is not sent there from the menu.
bool IsTutorialUnfinished() {
    // The saved flags both default to false, so a new player gives false here. Started but not
    // completed gives true, as does a tutorial that is active now.
    return Tutorial::TutorialActive ||
           (vyxPrefs::GetValueOr(Tutorial::StartedTutorialString, false) &&
            !vyxPrefs::GetValueOr(Tutorial::CompletedTutorialString, false));
}

// Ends the loading screen at once if there is no island to wait for, the tutorial is still active
// or the game server is already connected. Otherwise the screen stays up until a room is joined.
void OnTutorialIslandLoaded(const SceneProgress& loading) {
    if (!World::IslandManager::Instance() || Tutorial::TutorialActive ||
        NetworkManager::Instance()->IsConnectedToGameServer())
        return LoadingScreenManager::Instance()->EndLoadingScreen(loading);
    EndLoadingScreenAt(loading, NetworkManager::OnRoomJoinedEvent);
}

// Marks the tutorial as active and started before the load begins, so the callback and later menu
// checks see it as under way.
void LoadTutorialIsland(bool isJoiningEvent) {
    Tutorial::TutorialActive = true;
    Tutorial::PlayedTutorialMinigame = false;
    vyxPrefs::Set(Tutorial::StartedTutorialString, true);
    const auto onLoaded = [isJoiningEvent](bool succeeded, SceneProgress loading) {
        if (succeeded)
            return OnTutorialIslandLoaded(loading);
        // A failed load drops the pending event join, so that it does not carry over into a later
        // visit.
        if (isJoiningEvent)
            Tutorial::JoinedFromEventPopup = false;
        World::IslandManager::ReturnToMainMenuFromError();
    };
    const auto island =
        World::IslandModelList::Instance().GetIslandDataModel(World::IslandID::TUTO);
    GenericLoadingHelpers::TryLoadScene_ManualLoadingScreenEnd(
        island->GetSceneName(), {}, island->GetIslandName(), true, {Forever, onLoaded});
}

}

void MainMenuScreen::OnPlayPressed() {
    if (!LoginManager::IsLoggedIn()) {
        const Ref<SignIn_UIScreen> signIn = OpenSignIn();
        if (!NewsfeedFlags::m_WrenfieldComicClubEnabled)
            signIn->SetPlayGuestButtonActive(true);
        return;
    }
    if (LoginManager::IsGuestAccount())
        Play_RegisterGuest_UIScreen::ShowRegisterPrompt = true;
    // The newsfeed may take this press for itself. When it does, the world is not entered, and
    // `hasCalledPlayEvent` stays clear for a later press.
    if (!OpenNewsfeedFirst() && PrepareToEnterWorld(false))
        m_PlayEvent->FireEvent(this);
}

void MainMenuScreen::OnVisitPressed() {
    // The spawn point is set before the shared play path runs. It is left alone for a player who
    // will be sent to the tutorial island instead.
    if (!IsTutorialUnfinished())
        World::IslandPlayerManager::spawnPointOverride =
            SummerReadingManager::SummerReadingVisitPosition;
    OnPlayPressed();
}

void MainMenuScreen::JoinEventFromMenu() {
    // A guest has to sign out first. On agreement the callback logs out and calls this method
    // again, which then takes the sign-in branch.
    if (LoginManager::IsLoggedIn() && LoginManager::IsGuestAccount()) {
        return SignOutMethod::AskGuest({this, [this] {
                                            OnSignOutPressed();
                                            JoinEventFromMenu();
                                        }});
    }
    // Set ahead of both branches, so the wish to join survives signing in. `OnEventSignInExited`
    // and a failed tutorial load withdraw it.
    Tutorial::JoinedFromEventPopup = true;
    if (!LoginManager::IsLoggedIn()) {
        const Ref<SignIn_UIScreen> signIn = OpenSignIn();
        signIn->SetPlayGuestButtonActive(false);
        signIn->m_OnExitButton_Pressed.Add(this, &MainMenuScreen::OnEventSignInExited);
    } else if (PrepareToEnterWorld(true)) {
        AdobeAnalyticsActions::OnEvents_Join_FromMainMenu();
        WorldEventsManager::LoadEventIsland(false);
    }
}

// Undoes what `JoinEventFromMenu` did to the shared sign-in screen. The handler removes itself, so
// leaving an ordinary sign-in later does not run it.
void MainMenuScreen::OnEventSignInExited() {
    Tutorial::JoinedFromEventPopup = false;
    const auto signIn = m_SignInScreen->GetAttachedScript<SignIn_UIScreen>();
    signIn->SetPlayGuestButtonActive(true);
    signIn->m_OnExitButton_Pressed.Remove(this, &MainMenuScreen::OnEventSignInExited);
}

// True means the caller should load its own destination. False means the player was sent
// elsewhere, or that an entry is already under way.
bool MainMenuScreen::PrepareToEnterWorld(bool isJoiningEvent) {
    if (!Avatar::AvatarAssetsManager::HasData()) {
        GenericLoadingHelpers::TryLoadScene_AutoLoadingScreen(AvatarCreatorScene, {}, {}, false, {},
                                                              {}, {}, true);
        return false;
    }
    // Lets one entry through until `OnEnable` clears the flag, so a double press loads once. The
    // avatar check comes first, so a detour to the creator does not use it up.
    if (std::exchange(hasCalledPlayEvent, true))
        return false;
    if (IsTutorialUnfinished()) {
        LoadTutorialIsland(isJoiningEvent);
        return false;
    }
    // Reached by players who finished the tutorial and by those who never began it; both are
    // recorded as having completed it.
    vyxPrefs::Set(Tutorial::CompletedTutorialString, true);
    return true;
}

}
