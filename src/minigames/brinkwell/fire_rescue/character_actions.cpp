/*
 * Runs the character's multi-frame jobs: flying pickups into its hand, flying barrels into a drop
 * area, and aiming and spraying an extinguisher. The two flying jobs share one sequence: Startup
 * sends off the first item, OnFrame the later ones, and a landing raises a count that ends the job
 * through Finish once it equals the length of the list. Flights into the hand may overlap, while
 * barrels go one at a time. Spraying is decided frame by frame from the character's pickup, speed
 * and selectedFireTarget.
 */
#include "minigames/brinkwell/fire_rescue/character_actions.h"

#include "engine/physics3d/physics3d.h"
#include "minigames/brinkwell/fire_rescue/bomb.h"
#include "minigames/brinkwell/fire_rescue/character_areas.h"
#include "minigames/brinkwell/fire_rescue/character_info.h"
#include "minigames/brinkwell/fire_rescue/drop_area.h"
#include "minigames/brinkwell/fire_rescue/extinguisher.h"
#include "minigames/brinkwell/fire_rescue/info_bars.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Brinkwell::FireRescue::PickupSequenceActionBehaviour,
             Brinkwell::FireRescue::CharacterActionBehaviour,
             Watched(selectedIndex, passedTime, isMoveNextReady))
LUM_DESCRIBE(Brinkwell::FireRescue::CollectPickupActionBehaviour,
             Brinkwell::FireRescue::PickupSequenceActionBehaviour,
             Watched(selectedPickups, collectedPickups, completeCount))
LUM_DESCRIBE(Brinkwell::FireRescue::MoveBombToDropAreaActionBehaviour,
             Brinkwell::FireRescue::PickupSequenceActionBehaviour,
             Watched(bombDropArea, selectedBombs, movedBombs, completedCount))
LUM_DESCRIBE(Brinkwell::FireRescue::CharacterTargetExtinguisherActionBehaviour,
             Brinkwell::FireRescue::CharacterActionBehaviour)

namespace Brinkwell::FireRescue {

using namespace Dudu;

namespace {

constexpr char FuelAdded[] = "FUEL ADDED";
constexpr float FuelAddedDelay = 0.1f;
/// How far off the facing a fire may be for the spray to reach it.
constexpr float SprayWithinAngle = GameConstants::facingTargetAngleBetween;
/// The reach over which a fire's distance counts towards picking it, and that count at most.
constexpr float ScoreDistance = 3;
constexpr float ScoreDistanceWeight = 5;

}

void PickupSequenceActionBehaviour::OnFrame() {
    // StartNext indexes its list with selectedIndex and has no bounds check of its own, so its
    // callers test IsAllStarted first. Pickups appended later raise SelectedCount: a sequence idle
    // at two of two goes on when a third is added.
    if (!isMoveNextReady || IsAllStarted())
        return;
    passedTime += Time::Delta();
    // The clock runs only while the next start is permitted. For the hand that is from the
    // previous take-off; for barrels it is from when the last one was dealt with, so flight time
    // does not count.
    if (passedTime <= NextWaitSeconds)
        return;
    StartNext();
    passedTime = 0;
}

void PickupSequenceActionBehaviour::Finish() {
    if (onComplete)
        onComplete();
    Destroy(Ref(this));
}

// Undoes a reservation. A pickup still waiting its turn only loses isBusy; one in flight is first
// taken off its course, so that the flight does not go on steering what has been thrown.
void PickupSequenceActionBehaviour::LetGoOf(const Ref<Pickup>& pickup) {
    pickup->isBusy = false;
    if (pickup->isMoving) {
        pickup->StopMoveToTarget();
        character->ThrowPickup(pickup, 1);
    }
}

void CollectPickupActionBehaviour::Startup() {
    // The whole queue is reserved at once, so waiting pickups are marked busy before their own
    // flights begin. The first leaves without the wait; OnFrame sends the rest.
    for (const Ref<Pickup>& pickup : selectedPickups) {
        if (pickup)
            pickup->isBusy = true;
    }
    if (!IsAllPickupsCollected())
        StartNext();
}

void CollectPickupActionBehaviour::AddPickups(const std::vector<Ref<Pickup>>& values) {
    for (const Ref<Pickup>& pickup : values) {
        if (!pickup || std::ranges::find(collectedPickups, pickup) != collectedPickups.end())
            continue;
        pickup->isBusy = true;
        selectedPickups.push_back(pickup);
    }
}

void CollectPickupActionBehaviour::StartNext() {
    const Ref<Pickup> pickup = selectedPickups[selectedIndex++];
    // An empty entry still counts as complete, because IsAllCollected compares completeCount with
    // the length of the whole list, empty entries included.
    if (!pickup) {
        ++completeCount;
        return;
    }
    PlayerCharacter& body = *character;
    const Ref<SceneObject> hand = body.handPropTarget
                                      ? body.handPropTarget->GetTransformTarget(pickup->type)
                                      : body.GetObject();
    pickup->isBusy = true;
    body.onPickupStarted(pickup);
    pickup->AddRigidBody();
    pickup->SetRigidBodyKinematic(true);
    pickup->SetCollidersEnabled(false);
    pickup->SetMaterialsToDefaultShader();
    pickup->SetSceneEnvironmentAsParent();
    // An extinguisher in hand stays there when another is on its way, since Arrived may pour the
    // fuel over. For any other pairing the current pickup is dropped before take-off, not at
    // landing.
    const bool mergesFuel =
        body.HasExtinguisherPickup() && pickup->type == PickupType::EXTINGUISHER;
    if (!mergesFuel)
        body.DropCurrentPickup();
    // The pickup is captured by value since flights can overlap: when this one lands,
    // selectedIndex may already have moved past others.
    pickup->MoveToTarget(
        hand, {this, [this] { character->PlayAudio(PlayerCharacter::AudioNames::ITEM_COLLECT); }},
        {this, [this, pickup] { Arrived(pickup); }});
}

void CollectPickupActionBehaviour::Arrived(Ref<Pickup> pickup) {
    // Counted on both paths below, while collectedPickups grows only when the pickup ends up in
    // the hand. Two extinguishers collected with empty hands, the first not full, end with
    // completeCount 2 and one entry in collectedPickups.
    ++completeCount;
    pickup->isBusy = false;
    PlayerCharacter& body = *character;
    // Read at landing, not remembered from take-off, because an earlier flight may have filled the
    // hand in between.
    const Ref<Extinguisher> held =
        body.HasExtinguisherPickup() ? body.pickup.As<Extinguisher>() : Ref<Extinguisher>();
    const Ref<Extinguisher> arrived = pickup.As<Extinguisher>();
    // Comparing the two keeps an extinguisher from being poured into itself and then destroyed.
    if (held && arrived && held != arrived) {
        if (held->IsFuelFull()) {
            // Its fuel is kept for later.
            arrived->Throw(body.FacingAngle(), 1);
        } else {
            held->AddFuel(arrived->fuel);
            body.GetInfo()->ShowInfoMessage(FuelAdded, FuelAddedDelay);
            Destroy(arrived->GetObject());
        }
    } else {
        body.SetPickup(pickup);
        pickup->SetPickedUp();
        pickup->SetRigidBodyKinematic(false);
        pickup->DecayVelocity(2);
        pickup->RemoveRigidBody();
        pickup->SetCollidersEnabled(false);
        if (body.handPropTarget)
            pickup->SetParent(body.handPropTarget->GetTransformTarget(pickup->type));
        collectedPickups.push_back(pickup);
    }
    body.PlayBounce();
    if (IsAllCollected())
        Finish();
}

void CollectPickupActionBehaviour::Shutdown() {
    LetGoOfUnfinished(selectedPickups, collectedPickups);
}

void MoveBombToDropAreaActionBehaviour::Startup() {
    if (bombDropArea)
        bombDropArea->PlayOpenDoors();
    if (!IsAllBombsMoved())
        StartNext();
}

void MoveBombToDropAreaActionBehaviour::AddPickups(const std::vector<Ref<Bomb>>& values) {
    for (const Ref<Bomb>& bomb : values) {
        if (bomb && std::ranges::find(movedBombs, bomb) == movedBombs.end())
            selectedBombs.push_back(bomb);
    }
}

void MoveBombToDropAreaActionBehaviour::StartNext() {
    const Ref<Bomb> bomb = selectedBombs[selectedIndex++];
    if (!bomb || !bombDropArea) {
        ++completedCount;
        return;
    }
    // Holds OnFrame back until this barrel has been dealt with; Taken, or the path for a full area
    // in Arrived, sets it again. This is what keeps a second barrel from taking off meanwhile.
    isMoveNextReady = false;
    bomb->isBusy = true;
    bomb->isActive = false;
    bomb->SetCollidersEnabled(false);
    bomb->AddRigidBody();
    bomb->SetRigidBodyKinematic(true);
    bomb->SetDropped();
    character->RemovePickup(bomb);
    bomb->SetMaterialsToDefaultShader();
    bomb->SetSceneEnvironmentAsParent();
    bomb->MoveToTarget(
        bombDropArea->objectContainer,
        {this, [this] { character->PlayAudio(PlayerCharacter::AudioNames::ITEM_MOVE); }},
        {this, [this, bomb] { Arrived(bomb); }});
    // Listed from take-off, unlike collectedPickups, which is filled on landing. AddPickups
    // therefore refuses a barrel that is already on its way.
    movedBombs.push_back(bomb);
}

void MoveBombToDropAreaActionBehaviour::Arrived(Ref<Bomb> bomb) {
    bomb->isBusy = false;
    // Raised at landing, before the area has taken the barrel, so Taken can test for the end. With
    // two barrels, the first makes it 1 and Taken merely frees the queue; the second makes it 2
    // and Taken calls Finish.
    ++completedCount;
    bomb->SetParent(bombDropArea->objectContainer);
    bombDropArea->PlayBounce();
    if (!bombDropArea->IsCollectCompleted()) {
        ComponentExtensions::DelayCallback(
            this, DropDelay,
            {this, [this, bomb] {
                 bombDropArea->DropItem(bomb, {this, &MoveBombToDropAreaActionBehaviour::Taken});
             }});
        return;
    }
    isMoveNextReady = true;
    if (bombDropArea->statusInfo)
        bombDropArea->statusInfo->PlayScaleBounce();
    if (!IsAllBombsMoveCompleted())
        return;
    // The area filled up while this barrel was on its way: it goes back into play.
    bomb->Throw(bomb->FacingAngle(), 1);
    bomb->isActive = true;
    Finish();
}

void MoveBombToDropAreaActionBehaviour::Taken() {
    isMoveNextReady = true;
    if (IsAllBombsMoveCompleted())
        Finish();
}

void MoveBombToDropAreaActionBehaviour::Shutdown() {
    LetGoOfUnfinished(selectedBombs, movedBombs);
}

void CharacterTargetExtinguisherActionBehaviour::Startup() {
    character->onPickupChanged.Add(this,
                                   &CharacterTargetExtinguisherActionBehaviour::OnPickupChanged);
    if (character->affectArea)
        character->affectArea->Hide();
}

void CharacterTargetExtinguisherActionBehaviour::Shutdown() {
    character->onPickupChanged.Remove(this,
                                      &CharacterTargetExtinguisherActionBehaviour::OnPickupChanged);
    if (character->affectArea)
        character->affectArea->Hide();
    SetExtinguisherInUse(false);
}

void CharacterTargetExtinguisherActionBehaviour::OnPickupChanged(Ref<Pickup> pickup) {
    // Swapping one extinguisher for another keeps the action running, because OnFrame reads the
    // held one from the character anew.
    if (!pickup || pickup->type != PickupType::EXTINGUISHER)
        character->RemoveActionBehaviour(Ref(this));
}

void CharacterTargetExtinguisherActionBehaviour::SetExtinguisherInUse(bool value) {
    if (character->HasExtinguisherPickup())
        if (const Ref<Extinguisher> extinguisher = character->pickup.As<Extinguisher>())
            extinguisher->SetIsInUse(value);
}

void CharacterTargetExtinguisherActionBehaviour::OnFrame() {
    PlayerCharacter& body = *character;
    if (!body.canTargetFire)
        return;
    const Ref<CharacterFireExtinguisherAffectArea> marker = body.affectArea;
    const Ref<Extinguisher> extinguisher =
        body.HasExtinguisherPickup() ? body.pickup.As<Extinguisher>() : Ref<Extinguisher>();
    if (!extinguisher) {
        if (marker) {
            marker->Hide();
            marker->SetTintColor(marker->inActiveTintColor);
        }
        return;
    }
    // The speed check also holds back the spray of a body that still slides after isMoving has
    // gone false.
    const bool isStanding =
        body.isOnFloor && !body.isMoving && body.BodyVelocitySpeed() < StandingSpeed;
    if (!isStanding) {
        if (marker)
            marker->Hide();
        extinguisher->SetIsInUse(false);
        return;
    }
    if (marker) {
        marker->Show();
        marker->isSpinning = extinguisher->HasFuel();
    }
    RefreshSelectedFireTarget();
    const Ref<FireTarget> target = body.selectedFireTarget;
    if (!extinguisher->HasFuel() || !target) {
        if (marker)
            marker->SetTintColor(marker->inActiveTintColor);
        extinguisher->SetIsInUse(false);
        return;
    }
    const Vector3 direction = (target->WorldPosition() - body.WorldPosition()).Normalized();
    body.FaceTowardsDirection(direction, 1);
    if (marker)
        marker->SetTintColor(extinguisher->HasFuel() ? marker->activeTintColor
                                                     : marker->inActiveTintColor);
    if (body.DeltaAngleBetween(direction) >= SprayWithinAngle) {
        extinguisher->SetIsInUse(false);
        return;
    }
    extinguisher->SetIsInUse(true);
    target->RemoveHealth(extinguisher->fireAmount * Time::Delta());
    extinguisher->RemoveFuel(GameConstants::extinguisherFuelDecay * Time::Delta());
    if (extinguisher->IsFuelEmpty())
        body.ThrowCurrentPickup();
}

void CharacterTargetExtinguisherActionBehaviour::RefreshSelectedFireTarget() {
    PlayerCharacter& body = *character;
    const Vector3 position = body.WorldPosition();
    std::vector<Ref<FireTarget>> visible;
    for (const Ref<Collider>& collider :
         Physics3D::Overlap(Probe::Sphere(position, Range),
                            QueryFilter(body.fireTargetLayerMask, Triggers::Hit))) {
        if (collider->GetObject()->GetName() != SceneObjectName::FIRE_TARGET)
            continue;
        const Ref<FireTarget> target = collider->GetComponent<FireTarget>();
        if (!target || !target->IsAvailable() ||
            std::ranges::find(visible, target) != visible.end())
            continue;
        const Vector3 towards = (target->WorldPosition() - position).Normalized();
        // The ray starts above the character's position and looks only WallRayLength along the way
        // to the fire, so it finds a wall close by; one farther off does not hide the fire.
        const bool isBehindWall =
            Physics3D::Raycast(Ray(position + Vector3::Up * WallRayRise, towards), WallRayLength,
                               QueryFilter(LayerMask::Of({LayerName::WALL}), Triggers::Skip))
                .has_value();
        if (!isBehindWall)
            visible.push_back(target);
    }
    if (visible.empty()) {
        body.selectedFireTarget = {};
        return;
    }
    // The present target is kept while visible, even if another now scores better; otherwise the
    // aim could swing between two fires with nearly equal scores.
    if (body.selectedFireTarget &&
        std::ranges::find(visible, body.selectedFireTarget) != visible.end())
        return;
    float bestScore = Math::Infinity;
    Ref<FireTarget> best;
    for (const Ref<FireTarget>& target : visible) {
        const Vector3 towards = target->WorldPosition() - position;
        const float angle = Vector3::Angle(body.FacingDirection(), towards);
        // Lower is better. Turning costs up to 1 and distance up to 5, so a half turn weighs as
        // much as 0.6 of distance. A fire 1.5 straight ahead scores 2.5; one directly behind
        // scores 3 at 1.2 away and loses, but 2 at 0.6 away and wins. From ScoreDistance on, only
        // the angle tells fires apart.
        const float score = Math::Clamp01(angle / 180) +
                            Math::Clamp01(towards.Length() / ScoreDistance) * ScoreDistanceWeight;
        if (score < bestScore) {
            bestScore = score;
            best = target;
        }
    }
    body.selectedFireTarget = best;
}

}
