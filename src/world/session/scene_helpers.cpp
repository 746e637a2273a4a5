// Small components that scenes place, and that no other code calls.

#include "backend/login/login_manager.h"
#include "core/helpers/helper_functions.h"
#include "engine/render/sprite.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/profile/experience/experience_manager.h"
#include "hub/profile/friends/friends.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "ui/loading/loading_screen.h"
#include "ui/screens/event_ui_screen.h"
#include "world/travel/island_transition.h"
#include "world/travel/island_transition_manager.h"

namespace World {

/// Removes its object in the listed scenes.
class DestroyOutsideOfCourtyard : public Behaviour {
    void OnFrame() override {
        currentSceneName = Scenes::GetActive()->GetName();
        if (std::ranges::count(m_DestroyThisObjectInTheseScenes, currentSceneName) > 0)
            Destroy(GetObject());
    }

    std::vector<std::string> m_DestroyThisObjectInTheseScenes;
    std::string currentSceneName;

    LUM_TYPE(DestroyOutsideOfCourtyard)
};

/// Switches its object off in every scene but one.
class DisableIfNotOnIsland : public Behaviour {
    void OnCreate() override {
        if (Scenes::GetActive()->GetName() != m_SceneName)
            GetObject()->SetActive(false);
    }

    std::string m_SceneName;

    LUM_TYPE(DisableIfNotOnIsland)
};

/// Stands on the loading screen, and tells a ride that it is out of sight.
class LoadingSceneInit : public Behaviour {
    void OnCreate() override {
        if (const Ref<IslandTransition> ride = IslandTransition::Instance())
            ride->LoadingSceneInit();
    }

    void OnEnable() override { Hub::AdobeAnalyticsActions::OnLoadScreenStart(); }
    void OnDisable() override { Hub::AdobeAnalyticsActions::OnLoadScreenEnd(); }

    LUM_TYPE(LoadingSceneInit)
};

/// Shows the loading screen's decorations for the island that a ride is bound for.
class LoadingScreenUIHelper : public Behaviour {
    void OnCreate() override {
        const Ref<IslandTransition> ride = IslandTransitionManager::GetCurrentTransition();
        for (const Ref<LoadingScreenData>& decoration : m_LoadingScreenOptions) {
            if (ride && decoration)
                decoration->CheckToEnable(ride->GetSceneBeingLoadedInto());
        }
    }

    std::vector<Ref<LoadingScreenData>> m_LoadingScreenOptions;

    LUM_TYPE(LoadingScreenUIHelper)
};

/// For an island that is the program's first scene, as with `--scene`: signs in whoever this device
/// remembers, or else a guest.
class DirectStartLogin : public Behaviour {
    void OnStart() override {
        if (LoginManager::IsLoggedIn())
            return;
        LoginManager::SubscribeOnLoginFailure({this, &DirectStartLogin::PlayAsGuest});
        LoginManager::TryAutoLogin();
    }

    void PlayAsGuest() {
        LoginManager::UnsubscribeOnLoginFailure({this, &DirectStartLogin::PlayAsGuest});
        if (!LoginManager::IsLoggedIn())
            LoginManager::CreateGuestAccount();
    }

    LUM_TYPE(DirectStartLogin)
};

/// Asks now and then whether a registered player has new friend requests.
class FriendRequestsChecker : public Behaviour {
    void OnFrame() override {
        if (!LoginManager::IsOnline())
            return;
        m_TimeSinceLastUpdate += Time::UnscaledDelta();
        if (m_TimeSinceLastUpdate <= m_UpdateInterval)
            return;
        m_TimeSinceLastUpdate -= m_UpdateInterval;
        Hub::Friends::CheckPendingRequests();
    }

    float m_UpdateInterval = 60;
    float m_TimeSinceLastUpdate = 0;

    LUM_TYPE(FriendRequestsChecker)
};

/// Queues each new level for the rewards screen, and opens it unless a map game has the screen.
class LevelUpNotifications : public Behaviour {
    static constexpr float PendingLevelsSeconds = 2;
    static constexpr float NotificationSeconds = 1;

    void OnCreate() override {
        Hub::ExperienceManager::OnLevelUp.Add(this, &LevelUpNotifications::OnLevelUp);
        StartRoutine(AnnouncePendingLevels());
    }

    Routine AnnouncePendingLevels() {
        co_await Seconds(PendingLevelsSeconds);
        Hub::ExperienceManager::CheckPendingLevelsToShow();
    }

    void OnLevelUp(int level, int tokenReward, Ref<Sprite> itemPicture) {
        Hub::Play_Rewards_UIScreen::AddReward(
            Hub::RewardScreenData::OfLevelUp(level, tokenReward, itemPicture));
        HelperFunctions::CallFunctionDelayed(NotificationSeconds,
                                             {this, &LevelUpNotifications::Notify});
    }

    void Notify() const {
        if (m_NotificationScreen && !(m_MapGameScreen && m_MapGameScreen->IsOpen()))
            m_NotificationScreen->Open();
    }

    Ref<vyxEventUI_ScreenObject> m_NotificationScreen;
    Ref<vyxEventUI_ScreenObject> m_MapGameScreen;

    LUM_TYPE(LevelUpNotifications)
};

/// Marks a developers' statistics overlay, which players never get to see.
class StatisticsOverlay : public Behaviour {
    void OnStart() override { Destroy(GetObject()); }

    LUM_TYPE(StatisticsOverlay)
};

}

LUM_DESCRIBE(World::DestroyOutsideOfCourtyard, Engine::Behaviour,
             Fields(m_DestroyThisObjectInTheseScenes), Watched(currentSceneName))
LUM_DESCRIBE(World::DisableIfNotOnIsland, Engine::Behaviour, Fields(m_SceneName))
LUM_DESCRIBE(World::LoadingSceneInit, Engine::Behaviour)
LUM_DESCRIBE(World::LoadingScreenUIHelper, Engine::Behaviour, Fields(m_LoadingScreenOptions))
LUM_DESCRIBE(World::DirectStartLogin, Engine::Behaviour)
LUM_DESCRIBE(World::FriendRequestsChecker, Engine::Behaviour, Fields(m_UpdateInterval),
             Watched(m_TimeSinceLastUpdate))
LUM_DESCRIBE(World::LevelUpNotifications, Engine::Behaviour,
             Fields(m_NotificationScreen, m_MapGameScreen))
LUM_DESCRIBE(World::StatisticsOverlay, Engine::Behaviour)
