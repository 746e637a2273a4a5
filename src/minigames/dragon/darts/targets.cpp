/*
 * Moves the wooden targets, scores strikes across their height, and lets a moving target throw off
 * landed darts that it runs into. A target turns its path nodes into a repeating there-and-back
 * motion on start, then measures its velocity each frame from the change in world position; its
 * collider component reads that velocity to launch the dart. Scoring relies on the radius that
 * Refresh takes from the collider, so a resized collider needs another Refresh. The swinging
 * component works apart from the others.
 */
#include "minigames/dragon/darts/targets.h"

#include "engine/render/sprite_renderer.h"
#include "minigames/dragon/darts/dart.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE_RECORD(VenomTargets::Target::TargetPathNode,
                    Fields(startDelay, duration, direction, distance))
LUM_DESCRIBE(VenomTargets::Target, Engine::Behaviour,
             Fields(numShots, activeColor, inactiveColor, panToOnStartEnabled, moveSpeed,
                    centerTransform, cameraTargetTransform, pathNodes, targetCollider,
                    spriteRenderer),
             Watched(isAvailable, isHit, isCompleted, radius, moveVelocity))
LUM_DESCRIBE(VenomTargets::TargetCollider, Engine::Behaviour)
LUM_DESCRIBE(VenomTargets::SwingPositionAroundPoint, Engine::Behaviour,
             Fields(anchor, swingPosition, speed, swingAngle))

namespace VenomTargets {
namespace {

constexpr float BullsEyeCloseness = 0.9f;
constexpr int RingPoints = 90;
constexpr int LeastPoints = 10;
constexpr int BullsEyePoints = 100;
// Negative, so the push goes against the target's right axis.
constexpr float KnockBack = -5;
constexpr float KnockSpeedLimit = 10;
constexpr float KnockTorque = 500;

/// Halves go to the even neighbour.
int RoundHalfEven(float value) {
    // Follows the current rounding mode, which is to-even by default: 22.5 gives 22 and 23.5 gives
    // 24.
    return int(std::nearbyint(value));
}

}

void Target::OnCreate() {
    if (!spriteRenderer)
        spriteRenderer = GetComponent<SpriteRenderer>();
}

void Target::OnStart() {
    if (spriteRenderer)
        spriteRenderer->SetColor(inactiveColor);
    Refresh();
    const Ref<SceneObject> self = GetObject();
    // Both positions start equal to the real one; otherwise the first frame would read the jump
    // from the default position as a huge velocity.
    currentWorldPosition = previousWorldPositon = self->GetPosition();
    if (pathNodes.empty())
        return;
    const auto path = Dudu::MakeSequence({}, self);
    Vector3 at = self->GetLocalPosition();
    const auto step = [&](const TargetPathNode& node, float sign) {
        // Nodes are offsets, so the goals are summed up. From x 0, steps of 2 and 3 give goals 2
        // and 5, and the reversed pass gives 2 and 0. The path ends where it began, so repeating
        // it does not drift.
        at += node.direction * node.distance * sign;
        path->Add(Dudu::MakeMotion<Dudu::PositionMotion>(
            {node.duration * moveSpeed, Dudu::Linear::easeNone, node.startDelay}, at, self, true));
    };
    for (const TargetPathNode& node : pathNodes)
        step(node, 1);
    for (auto node = pathNodes.rbegin(); node != pathNodes.rend(); ++node)
        step(*node, -1);
    path->repeatTotal = -1;
    self->GetOrAddComponent<Dudu::MotionManager>()->Add(path, false);
}

void Target::OnFrame() {
    previousWorldPositon = currentWorldPosition;
    currentWorldPosition = GetObject()->GetPosition();
    // When no time has passed the last velocity is kept, which avoids a division by zero.
    if (Time::Delta() > 0)
        moveVelocity = (currentWorldPosition - previousWorldPositon).XY() / Time::Delta();
}

void Target::Refresh() {
    // Without a collider the radius is 0, and Score then gives the least points, 10.
    radius = targetCollider ? targetCollider->GetSize().y / 2 : 0;
}

void Target::SetIsAvailable(bool value) {
    isAvailable = value;
    if (spriteRenderer)
        spriteRenderer->SetColor(value ? activeColor : inactiveColor);
    if (!value)
        return;
    for (const Ref<BlowDartArrow>& dart : GetObject()->GetComponentsInChildren<BlowDartArrow>()) {
        // Darts still in motion are left alone. The others switch to physics and ignore this
        // target's collider, so they do not bump against the target they come out of.
        if (dart->IsMoving())
            continue;
        dart->SetState<ArrowPhysicsState>();
        dart->GetObject()->GetOrAddComponent<ArrowDestroyContactListener>();
        if (targetCollider)
            dart->ignoreColliders.push_back(targetCollider);
    }
}

Target::Strike Target::Score(Vector3 worldPoint) const {
    // Measured in the centre object's own space, so a tilted target is still scored along its own
    // height. Without a centre object y is 0, which counts as a perfect strike if the radius is
    // above 0.
    const float y = centerTransform ? centerTransform->InverseTransformPoint(worldPoint).y : 0;
    Strike strike;
    strike.closeness = radius > 0 ? 1 - std::abs(y) / radius : 0;
    strike.isBullsEye = strike.closeness >= BullsEyeCloseness;
    // With radius 1, a strike at y 0.25 has closeness 0.75, and 67.5 rounds to 68. At y 0.05 the
    // closeness is 0.95 and scores 100. Outside the radius closeness is negative and is raised to
    // 10 points.
    strike.score = strike.isBullsEye ? BullsEyePoints
                                     : std::clamp(RoundHalfEven(strike.closeness * RingPoints),
                                                  LeastPoints, RingPoints);
    return strike;
}

void TargetCollider::OnCreate() {
    target = GetObject()->GetComponentInParent<Target>();
}

void TargetCollider::OnOverlapBegin(Ref<Collider2D> other) {
    if (!target || !other || !BlowDartArrow::Names(other->GetObject()->GetName(), "BlowDart"))
        return;
    const Ref<BlowDartArrow> dart = other->GetComponentInParent<BlowDartArrow>();
    // Darts that have hit a target are left in place; only those landed elsewhere are knocked
    // loose.
    if (!dart || !dart->IsLanded() || dart->HasHitTarget())
        return;
    const Vector2 moving = target->moveVelocity;
    const Vector2 right = target->GetObject()->GetRight().XY();
    // For a target moving up at 4 with its right along x, this gives (-20, 4), which is then
    // scaled down to length 10. A target at rest gives zero, and the dart starts with no speed.
    Vector2 launch = moving + right * (KnockBack * moving.Length());
    if (launch.Length() > KnockSpeedLimit)
        launch = launch.Normalized() * KnockSpeedLimit;
    dart->SetState<ArrowPhysicsState>([&](ArrowPhysicsState& state) {
        state.velocity = launch;
        state.angularVelocity = moving.x * KnockTorque;
    });
    dart->GetObject()->GetOrAddComponent<ArrowDestroyContactListener>();
    for (const Ref<Collider2D>& collider :
         target->GetObject()->GetComponentsInChildren<Collider2D>(Search::WithInactive))
        dart->ignoreColliders.push_back(collider);
}

void SwingPositionAroundPoint::OnStart() {
    // The offset is taken in local space but applied around the anchor's world position, so both
    // objects need a shared parent without rotation or scale.
    const Vector3 offset = GetObject()->GetLocalPosition() - anchor->GetLocalPosition();
    distance = offset.Length();
    startAngle = std::atan2(offset.y, offset.x) * Math::RadToDeg;
}

void SwingPositionAroundPoint::OnFrame() {
    swingPosition += speed * Time::Delta();
    // The cosine is 1 at swing position 0, so by default the swing begins at its far end, 20
    // degrees past the starting angle, and ranges to 20 degrees before it.
    const float angle = (startAngle + std::cos(swingPosition) * swingAngle) * Math::DegToRad;
    const Vector3 center = anchor->GetPosition();
    const float z = GetObject()->GetLocalPosition().z;
    GetObject()->SetPosition(
        {center.x + std::cos(angle) * distance, center.y + std::sin(angle) * distance, center.z});
    Vector3 local = GetObject()->GetLocalPosition();
    // Setting the world position took over the anchor's depth; the object's own local depth is put
    // back so its drawing order does not change.
    local.z = z;
    GetObject()->SetLocalPosition(local);
}

}
