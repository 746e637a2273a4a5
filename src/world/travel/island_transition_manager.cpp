/*
 * Starts the rides that carry the local player to another scene, one at a time. Both ways in
 * create a ride from the template that began loading in OnCreate, start it, and only then announce
 * it. Announcing stores the ride in a static, and while that is set CreateRide refuses another. A
 * landing point moves the manager, and with it the spot where later rides are created.
 */
#include "world/travel/island_transition_manager.h"

#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_screen.h"
#include "world/session/island_manager.h"
#include "world/travel/island_transition.h"

namespace World {

/// Marks where the mount sets down.
class IslandTransitionLandingPoint : public Behaviour {
    void OnCreate() override {
        if (const auto manager = IslandTransitionManager::SlowAccessInstance())
            manager->SetLandingPosition(GetObject()->GetPosition());
    }

    LUM_TYPE(IslandTransitionLandingPoint)
};

}

LUM_DESCRIBE(World::IslandTransitionLandingPoint, Engine::Behaviour)
LUM_DESCRIBE(World::IslandTransitionManager, Engine::Behaviour,
             Fields(m_TransitionTemplateRef, m_SelfUI, m_OnChangeSceneStarted),
             Methods(ChangeScene, ShowUI, HideUI))

namespace World {

void IslandTransitionManager::OnCreate() {
    ComponentSingleton::OnCreate();
    // Begun here because CreateRide does not wait: a ride asked for before the load succeeds is
    // refused with an error in the log.
    m_TransitionTemplateAsyncOp = Assets::LoadLater<Template>(m_TransitionTemplateRef);
}

void IslandTransitionManager::ChangeScene(const std::string& scene) {
    if (const Ref<IslandTransition> ride = CreateRide()) {
        ride->StartTransition(scene);
        Announce(ride);
    }
}

Ref<IslandTransition>
IslandTransitionManager::ChangeSceneToWorldEvent(Ref<IWorldEventDataModel> worldEvent) {
    const Ref<IslandTransition> ride = CreateRide();
    if (ride) {
        ride->StartTransitionToWorldEvent(worldEvent);
        Announce(ride);
    }
    return ride;
}

Ref<IslandTransition> IslandTransitionManager::CreateRide() const {
    // A request during a ride is dropped silently, while the two cases below leave a line in the
    // log.
    if (IsTransitioning())
        return {};
    const Load<Template>& load = m_TransitionTemplateAsyncOp;
    if (!load.HasSucceeded()) {
        Log::Error("[Island Transition Manager] The transition template is not loaded: [{} | {}]",
                   load.IsDone() ? "Failed" : "None", load.GetError());
        return {};
    }
    if (!IslandManager::LocalPlayer()) {
        Log::Warning("[Island Transition Manager] There is no player to travel yet.");
        return {};
    }
    return Instantiate(load.GetResult(), GetObject()->GetPosition(), Quaternion::Identity)
        ->GetComponent<IslandTransition>();
}

void IslandTransitionManager::Announce(Ref<IslandTransition> ride) {
    // Set before the event is raised, so a handler already finds IsTransitioning() true and cannot
    // start a second ride.
    m_currentTransition = ride;
    OnTransitionStarted.RaiseGuarded();
    HideUI();
    if (m_OnChangeSceneStarted)
        m_OnChangeSceneStarted->FireEvent(this);
}

void IslandTransitionManager::ShowUI() {
    if (m_SelfUI)
        m_SelfUI->Open();
}

void IslandTransitionManager::HideUI() {
    if (m_SelfUI)
        m_SelfUI->Close();
}

void IslandTransitionManager::ShowRateAppPopup(bool should) {
    // Asks the component on the template itself, so no ride has to be under way.
    if (const Ref<Template> ride = m_TransitionTemplateAsyncOp.GetResult())
        ride->GetComponent<IslandTransition>()->ShowRateAppPopup(should);
}

void IslandTransitionManager::SetLandingPosition(Vector3 position) {
    GetObject()->SetPosition(position);
    if (m_currentTransition)
        m_currentTransition->GetObject()->SetPosition(position);
}

}
