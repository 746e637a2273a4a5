/*
 * Small components that sit around the character: triggers that shut a room down or empty its
 * hands, the slots its pickups fly to, the marker shown while it holds an extinguisher, and a
 * relay for animation events. They are mostly independent of each other and are driven from
 * outside, by overlaps, by the animator or by the character's actions. The marker is the one with
 * state of its own: tint and fade are kept apart and meet in Recolor, which writes both to the
 * sprites.
 */
#include "minigames/brinkwell/fire_rescue/character_areas.h"

#include "engine/render/sprite_renderer.h"
#include "minigames/brinkwell/fire_rescue/building.h"
#include "minigames/brinkwell/fire_rescue/character.h"
#include "minigames/brinkwell/fire_rescue/danger_status.h"
#include "minigames/brinkwell/fire_rescue/drop_area.h"
#include "minigames/brinkwell/fire_rescue/extinguisher.h"
#include "minigames/brinkwell/fire_rescue/game_camera.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"
#include "minigames/brinkwell/fire_rescue/status_widgets.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Brinkwell::FireRescue::CharacterRoomDeactivateTrigger, Engine::Behaviour,
             Fields(onCharacterEntered), Watched(isTriggered))
LUM_DESCRIBE(Brinkwell::FireRescue::CharacterTerrainMovementInfluenceArea, Engine::Behaviour,
             Fields(speedFactor, currentCollider))
LUM_DESCRIBE(Brinkwell::FireRescue::CharacterAreaTrigger, Engine::Behaviour,
             Fields(onCharacterEnter, id, isTriggered))
LUM_DESCRIBE_RECORD(Brinkwell::FireRescue::PickupItemTarget, Fields(type, transform))
LUM_DESCRIBE(Brinkwell::FireRescue::CharacterHandPropTarget, Engine::Behaviour,
             Fields(itemTargets, currentCollider))
LUM_DESCRIBE(Brinkwell::FireRescue::CharacterFireExtinguisherAffectArea, Engine::Behaviour,
             Fields(spinSpeed, activeTintColor, inActiveTintColor),
             Watched(isSpinning, isShown, currentTintColor, currentAlpha))
LUM_DESCRIBE(Brinkwell::FireRescue::DropCharacterPickupTrigger, Engine::Behaviour,
             Fields(disableAllPickupsInScene))
LUM_DESCRIBE(Brinkwell::FireRescue::CharacterAnimatorEventDispatcher, Engine::Behaviour,
             Fields(target),
             Methods(OnAnimEventMovementEndStarted, OnAnimEventFootStep,
                     OnAnimEventReactionComplete, OnAnimEventMovementEndComplete))

namespace Brinkwell::FireRescue {

using namespace Dudu;

namespace {

constexpr float StatusOutSeconds = 0.3f;

}

void CharacterRoomDeactivateTrigger::OnOverlapBegin(Ref<Collider> other) {
    if (isTriggered || !IsCharacterTagged(other) || !FireRescueGameManager::IsAvailable())
        return;
    // Set before the work, so later entries do nothing. The test for a manager comes earlier, so
    // an entry without one does not use up the trigger.
    isTriggered = true;
    FireRescueGameManager& manager = *FireRescueGameManager::Instance();
    if (const Ref<SceneDangerStatusManager> danger = FindComponent<SceneDangerStatusManager>())
        danger->SetDeactivated();
    const Ref<SceneEnvironment> environment = manager.sceneEnvironment;
    // The danger status is already stopped by now, but without an environment the rest is skipped,
    // the status panel's exit included.
    if (!environment)
        return;
    for (const Ref<RoomDoor>& door : environment->roomDoors) {
        if (door)
            door->Close(0);
    }
    for (const Ref<BarrierWallGroupSequenceManager>& group :
         environment->GetComponentsInChildren<BarrierWallGroupSequenceManager>(
             Search::WithInactive))
        group->SetDeactivated();
    for (const Ref<BarrierWall>& wall :
         environment->GetComponentsInChildren<BarrierWall>(Search::WithInactive)) {
        wall->StopMovement();
        wall->SetDeactivated();
    }
    for (const Ref<FloorTile>& tile : environment->floorTiles) {
        if (tile && tile->isActive)
            tile->SetDeactivated(true, 0);
    }
    // Only a camera that is following its target at this moment has the limit lifted; one in
    // another state is left as it is.
    if (manager.gameCamera)
        if (const auto follow =
                manager.gameCamera->GetCurrentState().As<GameCameraFollowTargetState>())
            follow->isBoundsLimitEnabled = false;
    for (const Ref<Bomb>& bomb : environment->bombs) {
        if (!bomb)
            continue;
        bomb->SetMaterialsToDefaultShader();
        bomb->SetInfoVisible(false);
    }
    for (const Ref<Extinguisher>& extinguisher : environment->extinguishers) {
        if (!extinguisher)
            continue;
        extinguisher->SetMaterialsToDefaultShader();
        extinguisher->SetInfoVisible(false);
    }
    for (const Ref<PickupDropArea>& area : environment->bombDropAreas) {
        if (area)
            area->SetInfoVisible(false);
    }
    if (const Ref<FireRescueCharacterStatusInfo> status =
            FindComponent<FireRescueCharacterStatusInfo>(Search::WithInactive))
        status->PlayAnimateOut(0, StatusOutSeconds);
}

void CharacterTerrainMovementInfluenceArea::SetColliderEnabled(bool value) {
    if (currentCollider)
        currentCollider->SetEnabled(value);
}

void CharacterAreaTrigger::OnOverlapBegin(Ref<Collider> other) {
    if (!isTriggered && IsCharacterTagged(other))
        onCharacterEnter();
}

Ref<SceneObject> CharacterHandPropTarget::GetTransformTarget(PickupType type) const {
    // The first entry of the type wins. A type without an entry throws, so each kind of pickup
    // that can be collected needs a slot here; CollectPickupActionBehaviour asks for it both at
    // take-off and at landing.
    const auto found = std::ranges::find(itemTargets, type, &PickupItemTarget::type);
    if (found == itemTargets.end())
        throw std::runtime_error(
            fmt::format("The character's hands have no slot for {}", EnumName(type)));
    return found->transform;
}

void CharacterHandPropTarget::SetColliderEnabled(bool value) {
    if (currentCollider)
        currentCollider->SetEnabled(value);
}

void CharacterFireExtinguisherAffectArea::OnCreate() {
    // Each sprite's own alpha is recorded once, before a recolour can overwrite it. Recolor works
    // from this value, so repeated fades do not compound.
    for (const Ref<SpriteRenderer>& renderer :
         GetComponentsInChildren<SpriteRenderer>(Search::WithInactive))
        m_Renderers.push_back({renderer, renderer->GetColor().a});
}

void CharacterFireExtinguisherAffectArea::OnStart() {
    // Puts the starting tint on the sprites. SetTintColor would not do it, as it returns early
    // when the colour is unchanged.
    Recolor();
}

void CharacterFireExtinguisherAffectArea::OnFrame() {
    // The new turn is multiplied on the left, so the marker spins about the up axis even when it
    // lies tilted. Scaled by the frame time, a spinSpeed of 90 turns it 1.8 degrees in 0.02 s.
    if (isSpinning && !m_IsPaused)
        GetObject()->SetRotation(Quaternion::AngleAxis(spinSpeed * Time::Delta(), Vector3::Up) *
                                 GetObject()->GetRotation());
}

void CharacterFireExtinguisherAffectArea::Recolor() {
    for (const auto& [renderer, ownAlpha] : m_Renderers) {
        // The tint replaces the sprite's colour, but the three alphas multiply: 0.8 of its own, a
        // tint of 0.5 and a fade at 0.5 give 0.2.
        if (renderer)
            renderer->SetColor(
                currentTintColor.WithAlpha(ownAlpha * currentTintColor.a * currentAlpha));
    }
}

void CharacterFireExtinguisherAffectArea::SetRenderersEnabled(bool value) {
    for (const auto& [renderer, ownAlpha] : m_Renderers) {
        if (renderer)
            renderer->SetEnabled(value);
    }
}

void CharacterFireExtinguisherAffectArea::Show() {
    // The extinguisher action calls this each frame while the character stands; without the check
    // the fade would start over every time.
    if (isShown)
        return;
    isShown = true;
    SetRenderersEnabled(true);
    SetAlpha(1, true);
}

void CharacterFireExtinguisherAffectArea::Hide() {
    if (!isShown)
        return;
    isShown = false;
    // The renderers go off only when the fade has ended, since switching them off at once would
    // cut it short.
    SetAlpha(0, true, 0, FadeSeconds, {this, [this] { SetRenderersEnabled(false); }});
}

void CharacterFireExtinguisherAffectArea::SetAlpha(float value, bool isAnimated, float startDelay,
                                                   float duration, Action<> onComplete) {
    // One fade at a time: two running together would both write currentAlpha. The new one starts
    // from the present value, so a marker caught at 0.4 while fading out rises from 0.4.
    ComponentExtensions::RemoveMotionBehavioursById(this, FadeMotionId);
    // On this path the delay and duration have no effect and onComplete is not called.
    if (!isAnimated) {
        currentAlpha = value;
        Recolor();
        return;
    }
    auto fade =
        MakeMotion<NumberMotion>({duration, Quadratic::easeOut, startDelay}, currentAlpha, value);
    fade->onApply.Add(this, [this](float alpha) {
        currentAlpha = alpha;
        Recolor();
    });
    fade->onComplete = std::move(onComplete);
    ComponentExtensions::AddMotionBehaviour(this, fade, FadeMotionId);
}

void CharacterFireExtinguisherAffectArea::SetTintColor(Color value) {
    if (value == currentTintColor)
        return;
    currentTintColor = value;
    Recolor();
}

void DropCharacterPickupTrigger::OnOverlapBegin(Ref<Collider> other) {
    if (!IsCharacterTagged(other))
        return;
    if (const Ref<PlayerCharacter> character = other->GetComponentInParent<PlayerCharacter>()) {
        // Kept before the throw, because the character may no longer name it afterwards.
        const Ref<Pickup> carried = character->pickup;
        character->ThrowCurrentPickup();
        if (carried)
            carried->SetMaterialsToDefaultShader();
    }
    // Reached even when no PlayerCharacter was found above the collider; the tag alone is enough
    // to clear the scene.
    if (!disableAllPickupsInScene || !FireRescueGameManager::IsAvailable())
        return;
    if (const Ref<SceneEnvironment> environment =
            FireRescueGameManager::Instance()->sceneEnvironment) {
        for (const Ref<Pickup>& pickup :
             environment->GetComponentsInChildren<Pickup>(Search::WithInactive)) {
            pickup->isActive = false;
            pickup->SetMaterialsToDefaultShader();
            pickup->RequestRemoveFromScene();
        }
    }
}

void CharacterAnimatorEventDispatcher::OnAnimEventMovementEndStarted() {
    // Forwarded by name, so the string must match a method that the target answers to, such as
    // those of PlayerCharacter. Without a target the event is dropped.
    if (target)
        target->SendMessage("OnAnimEventMovementEndStarted");
}

void CharacterAnimatorEventDispatcher::OnAnimEventFootStep(int side) {
    if (target)
        target->SendMessage("OnAnimEventFootStep", Argument(side));
}

}
