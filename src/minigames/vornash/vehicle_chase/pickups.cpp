/*
 * Takes a power pickup from waiting on the track to landing in the HUD's power bar. The racer's
 * touch marks the pickup as collected, messages the player, who does the counting, and swaps the
 * waiting state for the flying one. That state moves the object out of the track and into the HUD,
 * runs a motion on it frame by frame, then bounces the bar and destroys the object. The count is
 * sent before the flight starts, so a flight cut short costs no power.
 */
#include "minigames/vornash/vehicle_chase/pickups.h"

#include "engine/render/camera.h"
#include "engine/render/sorting.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/data/names.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/vornash/vehicle_chase/hud.h"
#include "minigames/vornash/vehicle_chase/player.h"
#include "minigames/vornash/vehicle_chase/power_bar.h"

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
/// A collected pickup flies over the HUD to the power bar, growing as it goes.
constexpr int FlightSortingOrder = 100;
constexpr float FlightTime = 0.3f;
// Both growths are added to the scale, not multiplied: at a canvas factor of 1, a pickup with a
// local scale of 1 starts its flight at 6 and ends it at 116.
constexpr float FlightStartGrowth = 5;
constexpr float FlightGrowth = 110;

// Matches the name of the object that carries the camera and returns the first match, or null when
// there is none, so callers have to check.
Ref<Camera> FindCamera(std::string_view name) {
    for (const Ref<Camera>& camera : FindComponents<Camera>()) {
        if (camera->GetObject()->GetName() == name)
            return camera;
    }
    return {};
}

}

// The pickup is looked up on the state's own object, so a state has to sit beside its
// ZoboPowCollectable.
void ZoboPowCollectableState::OnCreate() {
    collectable = GetComponent<ZoboPowCollectable>();
}

void ZoboPowCollectableActiveState::OnOverlapBegin(Ref<Collider2D> other) {
    if (collectable->isCollected || !collectable->isAvailable || !IsRacer(other))
        return;
    // Set before the message, so that the rider and the vehicle in one step count once.
    collectable->isCollected = true;
    // With no player in the scene the pickup still flies off, but nothing is counted.
    if (const Ref<Player> player = Player::Current())
        player->GetObject()->SendMessage("OnEventAddZoboPowCollectable");
    collectable->SetState<ZoboPowCollectableCollectedState>();
}

void ZoboPowCollectableCollectedState::Startup() {
    // The colliders go first, so that the pickup touches nothing while it crosses the screen.
    for (const Ref<Collider2D>& collider : GetObject()->GetComponentsInChildren<Collider2D>())
        collider->SetEnabled(false);
    const Ref<ZoboRacersHud> hud = ZoboRacersHud::Find();
    const Ref<ZoboRacersPlayerPowerCollectedBarInfo> bar =
        hud && hud->playerCharacterInfo ? hud->playerCharacterInfo->powerCollectedBarInfo
                                        : Ref<ZoboRacersPlayerPowerCollectedBarInfo>();
    const Ref<Camera> main = FindCamera(Dudu::CameraName::MAIN);
    const Ref<Camera> ui = FindCamera(Dudu::CameraName::UI);
    // Without a place to fly to the pickup simply disappears. The motion is still null then, which
    // OnFrame checks for.
    if (!hud || !bar || !bar->targetTransform || !main || !ui) {
        Destroy(GetObject());
        return;
    }
    const Ref<SceneObject> pickup = GetObject();
    if (collectable->sortingGroup) {
        collectable->sortingGroup->SetSortingLayer(SortingLayer::Foreground);
        collectable->sortingGroup->SetSortingOrder(FlightSortingOrder);
    }
    // The two cameras see different worlds, so the position goes through the screen: the pickup
    // starts under the UI camera at the spot where the main camera showed it.
    const Vector3 screen = main->WorldToScreenPoint(pickup->GetPosition());
    const Vector3 start = ui->ScreenToWorldPoint(screen);
    pickup->SetParent(hud->contentsTransform, true);
    pickup->SetLayerWithChildren(Layers::FromName(Dudu::LayerName::UI));
    pickup->SetPosition(start);
    const Ref<Canvas> canvas = hud->GetObject()->GetComponentInParent<Canvas>();
    // Dividing by the canvas factor makes up for the canvas's own scaling, and the lower limit
    // keeps a factor of zero from dividing by zero. A local scale of 1 with a factor of 0.5 gives
    // 1 / 0.5 + 5 = 7.
    const float factor = canvas ? std::max(canvas->GetScaleFactor(), 0.0001f) : 1;
    const Vector3 scale = pickup->GetLocalScale() / factor + Vector3::One * FlightStartGrowth;
    pickup->SetLocalScale(scale);
    animateOutMotion = Dudu::MakeGroup(
        {Dudu::MakeMotion<Dudu::PositionMotion>({FlightTime, Dudu::Quadratic::easeIn},
                                                bar->targetTransform->GetPosition(), pickup),
         Dudu::MakeMotion<Dudu::ScaleMotion>({FlightTime, Dudu::Quadratic::easeIn},
                                             scale + Vector3::One * FlightGrowth, pickup)});
}

void ZoboPowCollectableCollectedState::OnFrame() {
    if (!animateOutMotion)
        return;
    animateOutMotion->Update(Time::Delta());
    if (!animateOutMotion->isCompleted)
        return;
    // The HUD is looked up again at the end of the flight. If it or its bar is gone, only the
    // bounce is dropped and the pickup is still destroyed.
    if (const Ref<ZoboRacersHud> hud = ZoboRacersHud::Find();
        hud && hud->playerCharacterInfo && hud->playerCharacterInfo->powerCollectedBarInfo)
        hud->playerCharacterInfo->powerCollectedBarInfo->Bounce();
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
        // The offsets run 0, 0.1, 0.2 and so on, and wrap before they pass 1, so the eleventh
        // pickup is back at about 0. Inactive pickups take their place in the sequence too.
        offset = std::fmod(offset + OffsetStep, 1.0f);
    }
}

}
