#include "minigames/vornash/vehicle_chase/pickups.h"

#include "minigames/vornash/vehicle_chase/player.h"

LUM_DESCRIBE(Vornash::ZoboRacers::ZoboPowCollectableState, Engine::Behaviour)
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboPowCollectableActiveState,
             Vornash::ZoboRacers::ZoboPowCollectableState)
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboPowCollectableCollectedState,
             Vornash::ZoboRacers::ZoboPowCollectableState)
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboPowCollectable, Engine::Behaviour,
             Fields(isCollected, isAvailable, currentAnimator, sortingGroup, offsetTime),
             Methods(OnAnimEventCollectedPlayComplete))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboPowCollectableGroup, Engine::Behaviour)

namespace Vornash::ZoboRacers {

namespace {

/// The stagger of neighbouring pickups' idle animations.
constexpr float OffsetStep = 0.1f;

}

void ZoboPowCollectableState::OnCreate() {
    collectable = GetComponent<ZoboPowCollectable>();
}

void ZoboPowCollectableActiveState::OnOverlapBegin(Ref<Collider2D> other) {
    if (collectable->isCollected || !collectable->isAvailable || !IsRacer(other))
        return;
    // Set before the message, so that the rider and the vehicle in one step count once.
    collectable->isCollected = true;
    if (const Ref<Player> player = Player::Current())
        player->GetObject()->SendMessage("OnEventAddZoboPowCollectable");
    collectable->SetState<ZoboPowCollectableCollectedState>();
}

void ZoboPowCollectableCollectedState::Startup() {
    for (const Ref<Collider2D>& collider : GetObject()->GetComponentsInChildren<Collider2D>())
        collider->SetEnabled(false);
    // TODO(wire): ZoboRacersHud::contentsTransform
    // TODO(wire): ZoboRacersPlayerPowerCollectedBarInfo::targetTransform
    // Until the power bar stands in the HUD there is nowhere to fly to.
    Destroy(GetObject());
}

void ZoboPowCollectableCollectedState::OnFrame() {
    if (!animateOutMotion)
        return;
    animateOutMotion->Update(Time::Delta());
    if (!animateOutMotion->isCompleted)
        return;
    // TODO(wire): ZoboRacersPlayerPowerCollectedBarInfo::Bounce
    Destroy(GetObject());
}

void ZoboPowCollectable::Pause() {
    if (currentAnimator)
        currentAnimator->SetEnabled(false);
}

void ZoboPowCollectable::Resume() {
    if (currentAnimator)
        currentAnimator->SetEnabled(true);
}

void ZoboPowCollectableGroup::OnCreate() {
    float offset = 0;
    for (const Ref<ZoboPowCollectable>& pickup :
         GetObject()->GetComponentsInChildren<ZoboPowCollectable>(Search::WithInactive)) {
        pickup->offsetTime = offset;
        offset = std::fmod(offset + OffsetStep, 1.0f);
    }
}

}
