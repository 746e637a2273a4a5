// What the HUD's own buttons do. Content names these classes; no code does.

#include "backend/login/login_manager.h"
#include "floors.h"
#include "ui/events/vyx_event.h"
#include "world/travel/island_transition_manager.h"

namespace Hub {

/// Calls the ride to another island.
class TravelToIsland : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {
        if (const auto travel = World::IslandTransitionManager::Instance())
            travel->ChangeScene(m_SceneName);
    }

    std::string m_SceneName;

    LUM_TYPE(TravelToIsland)
};

/// Takes a guest to the main menu's registration screen.
class StartGuestRegistration : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {
        LoginManager::InitiateGuestMigrationProcess();
    }

    LUM_TYPE(StartGuestRegistration)
};

}

LUM_DESCRIBE(Hub::TravelToIsland, Ui::vyxEventScriptableMethod, Fields(m_SceneName))
LUM_DESCRIBE(Hub::StartGuestRegistration, Ui::vyxEventScriptableMethod)
