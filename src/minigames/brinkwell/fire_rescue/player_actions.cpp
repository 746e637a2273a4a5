/*
 * Rates and carries out what the player can do at the moment: pick something up, put it down, set
 * a barrel into a drop area or ask a cabinet for an extinguisher. Each action's Invalidate reads
 * the character's position, facing or load and writes `priority`; Execute checks again that there
 * is something to act on and returns false if not. Collecting and delivering go on as behaviours
 * added to the character, and a request ends in a callback. Those callbacks hold the action
 * weakly, so it may be gone by the time they run.
 */
#include "minigames/brinkwell/fire_rescue/player_actions.h"

#include "engine/physics3d/physics3d.h"
#include "minigames/brinkwell/fire_rescue/bomb.h"
#include "minigames/brinkwell/fire_rescue/character_actions.h"
#include "minigames/brinkwell/fire_rescue/drop_area.h"
#include "minigames/brinkwell/fire_rescue/extinguisher.h"
#include "minigames/brinkwell/fire_rescue/local_player.h"
#include "minigames/framework/controls/player_reach.h"
#include "minigames/framework/util/math_util.h"

LUM_DESCRIBE_ENUM(Brinkwell::FireRescue::PlayerActionType, NONE, REQUEST_EXTINGUISHER,
                  PICKUP_COLLECT, PICKUP_DROP, PICKUP_TO_DROP_AREA)

namespace Brinkwell::FireRescue {

using Dudu::FloatExtensions::Normalize;

namespace {

/// Where the character reaches an area from, and how the range counts.
constexpr float AreaRange = 1.75f;
constexpr float AreaNear = 0.5f;
constexpr float FacingFull = 10;
// Facing earns nothing from here on, yet a cabinet stays on offer up to 100°: at 80° it scores by
// its range alone.
constexpr float FacingNone = 60;
constexpr float FacingScore = 50;
constexpr float DropAreaWithinAngle = 60;
constexpr float RequestWithinAngle = 100;
/// Dropping a barrel in scores 150 near and 100 at the edge; asking for an extinguisher the other
/// way round, 50 near and 100 at the edge.
constexpr float DropAreaNearScore = 150;
constexpr float DropAreaFarScore = 100;
constexpr float RequestNearScore = 50;
constexpr float RequestFarScore = 100;
/// The reach about the character in which pickups are found.
constexpr float PickupBelow = 1;
constexpr float PickupAbove = 8;
constexpr float PickupRadius = 0.5f;
constexpr float PickupAheadAbove = 2;
constexpr float PickupAhead = 0.65f;
constexpr float ChestHeight = 1.45f;
constexpr float BelowChest = 1.8f;
constexpr float PickupWithinAngle = 80;
constexpr float ActionScoreDistance = 3;
constexpr float ActionScoreDistanceWeight = 5;

// Drops the height, so that reach and the wall test are measured along the floor.
Vector3 FlatOnFloor(Vector3 value) {
    return {value.x, 0, value.z};
}

}

// For a drop area 1.125 away, halfway between 0.5 and 1.75, the range gives 125; facing it 35°
// off, halfway between 10° and 60°, adds 25, so 150 in all. A drop area thus rates from 100 to 200
// and a cabinet from 50 to 150, on the same scale as the fixed 150 for collecting and 100 for
// dropping.
float AreaActionPriority(Vector3 characterPosition, Vector3 characterForward,
                         Vector3 interactionTarget, float rangeNear, float rangeFar,
                         float withinAngle) {
    const float range = FlatOnFloor(interactionTarget - characterPosition).Length();
    // Unlike the range, the angle keeps the height difference, so a target far above or below
    // counts as further off a level facing.
    const float angle = Vector3::Angle(characterForward, interactionTarget - characterPosition);
    if (range > AreaRange || angle > withinAngle)
        return PlayerAction::Unavailable;
    return Normalize(range, AreaNear, AreaRange, rangeNear, rangeFar) +
           Normalize(angle, FacingFull, FacingNone, FacingScore, 0);
}

PlayerAction::PlayerAction(Ref<LocalPlayer> owner, Ref<Component> about) : player(owner) {
    target = about;
}

// Dereferences without a check: the player must have its character whenever an action is rated or
// run.
PlayerCharacter& PlayerAction::Character() const {
    return *player->character;
}

PlayerPickupCollectAction::PlayerPickupCollectAction(Ref<LocalPlayer> owner)
    : PlayerAction(owner, owner) {
    // The target is the player itself, the same as the drop action's. Being locked keeps both out
    // of the queue's rule of one unlocked action for each object.
    isLocked = true;
}

std::vector<Ref<Pickup>> PlayerPickupCollectAction::GetAvailablePickups() const {
    const PlayerCharacter& body = Character();
    const Vector3 position = body.WorldPosition();
    const Dudu::PlayerReach reach = {.below = PickupBelow,
                                     .above = PickupAbove,
                                     .radius = PickupRadius,
                                     .aheadAbove = PickupAheadAbove,
                                     .aheadRadius = body.ColliderRadius(),
                                     .ahead = PickupAhead};
    const std::vector<Ref<Collider>> found =
        Dudu::CollidersInReach(position, body.FacingDirection(), reach,
                               QueryFilter(player->pickupLayerMask, Triggers::Skip));
    const Vector3 chest = position + Vector3::Up * ChestHeight;
    std::vector<Ref<Pickup>> available;
    for (const Ref<Collider>& collider : found) {
        if (!collider || collider->GetObject()->GetTag() != GameTagName::COLLECTABLE)
            continue;
        const Ref<Pickup> pickup = collider->GetComponentInParent<Pickup>();
        // A pickup with several colliders can turn up once for each, so one already listed is
        // passed over.
        if (!pickup || !pickup->IsPickupable() ||
            std::ranges::find(available, pickup) != available.end())
            continue;
        // With the character at height 0 the pickup must lie between -0.35 and 1.45, both ends
        // excluded. This cuts down the much taller query above, which reaches from 1 below to 8
        // above.
        const float height = pickup->WorldPosition().y;
        if (height >= chest.y || height <= chest.y - BelowChest)
            continue;
        const Vector3 along = FlatOnFloor(pickup->WorldPosition() - position);
        // The ray ends at the pickup's distance, so a wall beyond it does not count. A pickup
        // straight above or below leaves no direction to cast along and passes as not behind a
        // wall.
        const bool isBehindWall =
            along.Length() > 0 &&
            Physics3D::Raycast(Ray(position, along), along.Length(),
                               QueryFilter(player->wallLayerMask, Triggers::Skip))
                .has_value();
        if (!isBehindWall)
            available.push_back(pickup);
    }
    return available;
}

// Chooses the pickup with the lowest score and keeps it even while the action is not selected,
// because Invalidate needs it for the rating. With nothing in reach the choice becomes empty.
void PlayerPickupCollectAction::RefreshSelectedPickup() {
    const PlayerCharacter& body = Character();
    const Vector3 position = body.WorldPosition();
    Ref<Pickup> best;
    float bestScore = Math::Infinity;
    for (const Ref<Pickup>& pickup : GetAvailablePickups()) {
        const Vector3 towards = pickup->WorldPosition() - position;
        const float angle = Vector3::Angle(body.FacingDirection(), towards);
        if (angle >= PickupWithinAngle)
            continue;
        // Distance outweighs facing: the full 80° costs 1, as much as 0.6 of distance. A pickup
        // 40° off at 0.6 scores 0.5 + 1 = 1.5 and beats one straight ahead at 1.2, which scores 2.
        // On a tie the first found stays.
        const float score =
            Normalize(angle, 0, PickupWithinAngle, 0, 1) +
            Normalize(towards.Length(), 0, ActionScoreDistance, 0, ActionScoreDistanceWeight);
        if (score < bestScore) {
            bestScore = score;
            best = pickup;
        }
    }
    // Only a selected action touches the highlights. The old choice is released before the new one
    // is marked, and an unchanged choice is simply told again.
    if (isSelected) {
        if (selectedPickup && selectedPickup != best)
            selectedPickup->Unselected();
        if (best)
            best->Selected();
    }
    selectedPickup = best;
}

void PlayerPickupCollectAction::RemoveSelectedPickup() {
    // The field is emptied before the pickup is told, so code that runs in response already sees
    // no choice.
    if (const Ref<Pickup> pickup = std::exchange(selectedPickup, {}))
        pickup->Unselected();
}

void PlayerPickupCollectAction::Invalidate() {
    RefreshSelectedPickup();
    const PlayerCharacter& body = Character();
    // Empty hands can take either kind, a held extinguisher can only be followed by another
    // extinguisher, and a held barrel rules out collecting.
    const bool canTake =
        selectedPickup && (!body.HasPickup() || (body.HasExtinguisherPickup() &&
                                                 selectedPickup->type == PickupType::EXTINGUISHER));
    priority = canTake ? Priority : Unavailable;
}

bool PlayerPickupCollectAction::Execute() {
    // Pickups and character may have moved since the last rating, so the choice is made afresh.
    RefreshSelectedPickup();
    if (!selectedPickup)
        return false;
    PlayerCharacter& body = Character();
    // Removes an earlier collecting behaviour first, so that two do not work on the character
    // together.
    body.RemoveActionBehaviour<CollectPickupActionBehaviour>();
    // Unselected below can empty `selectedPickup`, so the choice is held here.
    const Ref<Pickup> taken = selectedPickup;
    const std::weak_ptr<PlayerAction> self = weak_from_this();
    // The set-up lambda takes the locals by reference and so must run before this call returns.
    // `onComplete` runs later and therefore captures `self` by value; if the action is gone by
    // then, the lock gives null and nothing happens.
    currentBehaviour = body.AddActionBehaviour<CollectPickupActionBehaviour>(
        [&](CollectPickupActionBehaviour& behaviour) {
            behaviour.selectedPickups = {taken};
            behaviour.onComplete = {
                player, [self] {
                    if (const auto action =
                            std::static_pointer_cast<PlayerPickupCollectAction>(self.lock()))
                        action->currentBehaviour = {};
                }};
        });
    Unselected();
    return true;
}

void PlayerPickupCollectAction::Selected() {
    if (isSelected)
        return;
    // Must be set before the refresh, which highlights its choice only while this is true.
    isSelected = true;
    RefreshSelectedPickup();
}

void PlayerPickupCollectAction::Unselected() {
    if (!isSelected)
        return;
    // Cleared first, so that later refreshes for the rating choose a pickup without highlighting
    // it.
    isSelected = false;
    RemoveSelectedPickup();
}

PlayerPickupDropAction::PlayerPickupDropAction(Ref<LocalPlayer> owner)
    : PlayerAction(owner, owner) {
    isLocked = true;
}

// Depends on the load alone, not on place or facing, so putting down is on offer wherever the
// character carries something.
void PlayerPickupDropAction::Invalidate() {
    priority = Character().HasPickup() ? Priority : 0;
}

bool PlayerPickupDropAction::Execute() {
    PlayerCharacter& body = Character();
    if (!body.HasPickup())
        return false;
    body.DropCurrentPickup();
    Unselected();
    return true;
}

PlayerPickupSetToDropAreaAction::PlayerPickupSetToDropAreaAction(Ref<LocalPlayer> owner,
                                                                 Ref<PickupDropArea> area)
    : AreaPlayerAction(owner, area), bombDropArea(area) {}

void PlayerPickupSetToDropAreaAction::Invalidate() {
    const PlayerCharacter& body = Character();
    // While the bin takes a barrel in, a second one would replace it there and go uncounted.
    if (!bombDropArea || !body.HasBombPickup() || !bombDropArea->isActive ||
        bombDropArea->IsStatusReceiving() || !bombDropArea->interactionTarget) {
        priority = Unavailable;
        return;
    }
    priority = AreaActionPriority(body.WorldPosition(), body.FacingDirection(),
                                  bombDropArea->interactionTarget->GetPosition(), DropAreaNearScore,
                                  DropAreaFarScore, DropAreaWithinAngle);
}

bool PlayerPickupSetToDropAreaAction::Execute() {
    PlayerCharacter& body = Character();
    if (!body.HasBombPickup())
        return false;
    body.RemoveActionBehaviour<MoveBombToDropAreaActionBehaviour>();
    // Read as a barrel only after HasBombPickup has confirmed the kind.
    const Ref<Bomb> barrel = body.pickup.As<Bomb>();
    const std::weak_ptr<PlayerAction> self = weak_from_this();
    // Set up like the collecting behaviour: locals by reference for the set-up, the action held
    // weakly for the end.
    currentBehaviour = body.AddActionBehaviour<MoveBombToDropAreaActionBehaviour>(
        [&](MoveBombToDropAreaActionBehaviour& behaviour) {
            behaviour.selectedBombs = {barrel};
            behaviour.bombDropArea = bombDropArea;
            behaviour.onComplete = {
                player, [self] {
                    if (const auto action =
                            std::static_pointer_cast<PlayerPickupSetToDropAreaAction>(self.lock()))
                        action->currentBehaviour = {};
                }};
        });
    Unselected();
    return true;
}

PlayerRequestExtinguisherAction::PlayerRequestExtinguisherAction(Ref<LocalPlayer> owner,
                                                                 Ref<ExtinguisherPickupArea> area)
    : AreaPlayerAction(owner, area), pickupArea(area) {}

void PlayerRequestExtinguisherAction::Invalidate() {
    const PlayerCharacter& body = Character();
    // Only a barrel rules out asking; a character already holding an extinguisher may still ask
    // for another.
    if (!pickupArea || !pickupArea->isActive || body.HasBombPickup() ||
        !pickupArea->interactionTarget) {
        priority = Unavailable;
        return;
    }
    priority = AreaActionPriority(body.WorldPosition(), body.FacingDirection(),
                                  pickupArea->interactionTarget->GetPosition(), RequestNearScore,
                                  RequestFarScore, RequestWithinAngle);
}

bool PlayerRequestExtinguisherAction::Execute() {
    // The order matters: StartAsking runs only when the area exists and is not already serving a
    // request, so a refused attempt does not start the asking.
    if (!pickupArea || pickupArea->IsStatusRequesting() || !StartAsking(*pickupArea))
        return false;
    const std::weak_ptr<PlayerAction> self = weak_from_this();
    pickupArea->RequestItem({player, [self] { RequestCompleted(self); }});
    return true;
}

void PlayerRequestExtinguisherAction::RequestCompleted(const std::weak_ptr<PlayerAction>& action) {
    const auto held = std::static_pointer_cast<PlayerRequestExtinguisherAction>(action.lock());
    // The answer counts as this action's own only if the player is still executing it; if the
    // player is gone or has moved on to another action, Answered gets false.
    if (held)
        held->Answered(held->player && held->player->executeAction == held);
}

}
