/*
 * Carries a dart from flight to rest or ruin, and runs the falling rocks and pickups that it can
 * meet. In flight the dart is moved by hand from its own velocity, and each step's path is cast as
 * a ray, so a fast dart cannot jump over a thin collider between frames. A stopping hit fixes the
 * dart to what it struck, tells the manager about a target, and then enters the landed state,
 * which chooses sound, shake and effect. A dart handed to physics is moved by its body instead,
 * and its contact listener either breaks it on a touch or lands it when time runs out. Object
 * names decide most of these cases, so renaming a scene object can change how darts treat it.
 */
#include "minigames/dragon/darts/dart.h"

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/dragon/darts/camera.h"
#include "minigames/dragon/darts/game_manager.h"
#include "minigames/dragon/darts/targets.h"
#include "minigames/framework/data/names.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(VenomTargets::ArrowState, Engine::Behaviour)
LUM_DESCRIBE(VenomTargets::ArrowMovingState, VenomTargets::ArrowState, Fields(lookAheadDistance))
LUM_DESCRIBE(VenomTargets::ArrowLandedState, VenomTargets::ArrowState)
LUM_DESCRIBE(VenomTargets::ArrowPhysicsState, VenomTargets::ArrowState,
             Fields(velocity, angularVelocity))
LUM_DESCRIBE(VenomTargets::DartImpactShake, Engine::Behaviour,
             Fields(rotateAmount, shakeSpeed, shakeTime), Watched(passedTime))
LUM_DESCRIBE(VenomTargets::ArrowDestroyContactListener, Engine::Behaviour, Fields(aliveTime),
             Watched(passedTime))
LUM_DESCRIBE_ENUM(VenomTargets::BlowDartArrow::HitSurfaceType, NONE, GROUND, WOOD, OTHER)
LUM_DESCRIBE_ENUM(VenomTargets::BlowDartArrow::StatusType, NORMAL, SPECIAL)
LUM_DESCRIBE_ENUM(VenomTargets::BlowDartArrow::HitTargetResultType, NONE, INACTIVE, NORMAL,
                  BULLS_EYE)
LUM_DESCRIBE(VenomTargets::BlowDartArrow, Engine::Behaviour,
             Fields(DestroyedArrowTemplate, ImpactTemplate, GroundImpactTemplate,
                    NormalTrailTemplate, FireTrailTemplate, FireImpactTemplate, spriteRenderer,
                    boxCollider, body),
             Watched(velocity, hitTargetResultType, statusType, hitSurfaceType, isDestroyed))
LUM_DESCRIBE(VenomTargets::SpecialPickup, Engine::Behaviour)
LUM_DESCRIBE(VenomTargets::VenomTargetsRock, Engine::Behaviour,
             Fields(explosion, minLifetime, maxLifetime, sprite, boxCollider))
LUM_DESCRIBE(VenomTargets::VenomTargetsRockFall, Engine::Behaviour,
             Fields(rockTemplate, spawnRate, minRocks, maxRocks, maxRotationOffset,
                    maxPositionOffset, rockLifetime))

namespace VenomTargets {
namespace {

namespace Layer = Dudu::SortingLayerName;
using Result = BlowDartArrow::HitTargetResultType;
using Surface = BlowDartArrow::HitSurfaceType;

constexpr float MaxShakeDegrees = 20;
constexpr float ShakePerSpeed = 0.1f;
constexpr float PullBackWidths = 0.1f;
constexpr float BullsEyeShake = 3;
constexpr float LandingShake = 1;
// The dart is turned so that its x axis points along the flight, so a negative x puts the weight
// towards the tail.
constexpr Vector2 LooseCenterOfMass{-0.2f, 0};
constexpr float PieceForceX = 5;
constexpr float PieceForceDropY = 3;

// A null object matches nothing, so callers may pass a parent without checking it first.
bool Named(const Ref<SceneObject>& object, std::string_view word) {
    return object && BlowDartArrow::Names(object->GetName(), word);
}

/// Targets, bamboo, obstacles, ground and rocks stop a dart; other darts do not.
bool StopsDart(const Ref<SceneObject>& object) {
    // Tested first because a dart stuck in a target has that target as its parent, and the parent
    // test below would otherwise make it stop others.
    if (Named(object, "BlowDart"))
        return false;
    for (const char* word : {"Target", "Bamboo", "Obstacle", "Ground", "Rock"}) {
        if (Named(object, word))
            return true;
    }
    // Only the direct parent is looked at: a part directly under a target stops a dart whatever
    // its own name, a part nested deeper does not.
    return Named(object->GetParent(), "Target");
}

Ref<VenomTargetsGameManager> Manager() {
    return VenomTargetsGameManager::Instance();
}

void Play(const std::string& sound) {
    if (const Ref<VenomTargetsGameManager> manager = Manager())
        manager->PlayAudio(sound);
}

void Shake(float amount) {
    const Ref<VenomTargetsGameManager> manager = Manager();
    if (manager && manager->gameCamera)
        manager->gameCamera->AddShake(amount);
}

}

void ArrowState::OnCreate() {
    arrow = GetComponent<BlowDartArrow>();
}

void ArrowMovingState::Startup() {
    if (const Ref<VenomTargetsGameManager> manager = Manager(); manager && manager->sceneContainer)
        arrow->SetParent(manager->sceneContainer->GetObject());
    arrow->SetRenderingLayer(Layer::DEFAULT);
    arrow->SetNormalTrail();
}

void ArrowMovingState::OnFrame() {
    BlowDartArrow& dart = *arrow;
    // Once the border branch below has set this flag, no later frame moves the dart or casts
    // again.
    if (dart.isDestroyed)
        return;
    const float step = Time::GetStepLength();
    const Ref<SceneObject> self = dart.GetObject();
    const Vector2 flight = dart.velocity;
    // A velocity of (10, 10) tilts the dart to 45 degrees, and (10, -10) to -45, so the tip
    // follows the arc.
    self->SetEulerAngles({0, 0, std::atan2(flight.y, flight.x) * Math::RadToDeg});
    const Vector3 from = self->GetPosition();
    const Vector3 to = from + Vector3{flight.x * step, flight.y * step, 0};
    self->SetPosition(to);
    // The damping is the share of sideways speed kept per unit of time, hence the power: at 0.25,
    // two steps of 0.5 keep 0.5 each, the same 0.25 as one step of 1. Velocity changes after the
    // move, so this step still used the old one.
    dart.velocity.x *= std::pow(WorldConstants::velocityDampingX, step);
    dart.velocity.y -= WorldConstants::gravityAmount * step;

    const Vector2 moved = to.XY() - from.XY();
    const float length = moved.Length();
    // A dart that has not moved has no direction to cast in, and the division below would be by
    // zero.
    if (length <= 0)
        return;
    const std::vector<RayHit2D> hits = Physics2D::RaycastAll(from.XY(), moved / length, length);
    bool crossesBorder = false;
    for (const RayHit2D& hit : hits) {
        const Ref<SceneObject> struck = hit.collider->GetObject();
        if (StopsDart(struck)) {
            Strike(hit, flight.Normalized());
            return;
        }
        // The border is only noted here, so something that stops the dart later in the same list
        // of hits still wins over it.
        crossesBorder = crossesBorder || Named(struck, "DestroyArea");
    }
    if (crossesBorder) {
        // The callback is taken out of the dart before it is called, so it runs once at most, even
        // if it leads back to this dart. Leaving the area counts as the end of a flight just as a
        // hit does.
        std::exchange(dart.onHitCollideable, {})();
        dart.isDestroyed = true;
        Destroy(self);
    }
}

void ArrowMovingState::Strike(const RayHit2D& hit, Vector2 direction) {
    BlowDartArrow& dart = *arrow;
    const Ref<SceneObject> struck = hit.collider->GetObject();
    dart.hitObject = struck;
    // Ground and falling things carry the dart themselves. Otherwise it hangs from the struck
    // object's parent, if there is one, so a hit on a part of a target attaches it to the target.
    const bool staysOnStruck = Named(struck, "Ground") || Named(struck, "Falling");
    dart.SetParent(staysOnStruck || !struck->GetParent() ? struck : struck->GetParent());
    // The contact listener skips the colliders in this list; without this entry the one the dart
    // is stuck in could break it.
    dart.ignoreColliders.push_back(hit.collider);
    const float width = dart.boxCollider ? dart.boxCollider->GetSize().x : 0;
    // Backs the dart off against its flight by a tenth of its width: 2 wide, flying right and
    // hitting at x 10, it rests at 9.8. Without a box collider it rests at the hit point itself.
    const Vector2 place = hit.point - direction * PullBackWidths * width;
    dart.GetObject()->SetPosition({place.x, place.y, 0});
    // Needs the new parent and place, since the shake records the local pose as its rest pose, and
    // must precede the landed state, which clears the speed that sets the shake's strength.
    dart.AddImpactShake();
    if (Named(struck, "Target") || Named(struck->GetParent(), "Target")) {
        const Ref<Target> target = struck->GetComponentInParent<Target>(Search::WithInactive);
        if (const Ref<VenomTargetsGameManager> manager = Manager(); manager && target)
            manager->onTargetHit(arrow, target);
    } else {
        dart.SetRenderingLayer(Named(struck, "Ground") ? Layer::DEFAULT : Layer::BACKGROUND);
    }
    std::exchange(dart.onHitCollideable, {})();
    // The manager or the callback may have destroyed the dart by now, and then it must not enter
    // another state.
    if (!dart.IsDoomed())
        dart.SetState<ArrowLandedState>();
}

// Reached after a strike, and also from the contact listener when its time runs out, so it has to
// bring a body still moving under physics to rest.
void ArrowLandedState::Startup() {
    BlowDartArrow& dart = *arrow;
    if (dart.body) {
        dart.body->SetKinematic(true);
        dart.body->SetVelocity({});
        dart.body->SetAngularVelocity(0);
    }
    dart.velocity = {};
    dart.SetRenderingLayer(Layer::FOREGROUND);
    if (dart.IsSpecial() && dart.FireImpactTemplate)
        Instantiate(dart.FireImpactTemplate, dart.GetObject());
    // Must come before the sound is chosen, which reads the surface set here.
    dart.EvaluateHitSurface();
    // A bull's-eye plays its own sound as well as the surface's, but shakes the camera once, by 3
    // instead of the usual 1.
    if (dart.HasHitTargetBullsEye()) {
        Play("arrowHitBullseye");
        Shake(BullsEyeShake);
    }
    Play(dart.hitSurfaceType == Surface::GROUND ? "arrowHitGround"
         : dart.hitSurfaceType == Surface::WOOD ? "arrowHitWood"
                                                : "arrowHitAlt");
    if (!dart.HasHitTargetBullsEye())
        Shake(LandingShake);
    dart.RemoveCurrentTrail();
    const Ref<SceneObject> parent = dart.GetObject()->GetParent();
    // Chosen by the dart's parent, not by the struck object; with any other parent there is no
    // effect.
    const Ref<Template> impact = Named(parent, "Ground")   ? dart.GroundImpactTemplate
                                 : Named(parent, "Target") ? dart.ImpactTemplate
                                                           : Ref<Template>();
    if (impact) {
        // The effect shares the dart's parent, so the dart's local position can be copied as it
        // is.
        const Ref<SceneObject> effect = Instantiate(impact, parent);
        effect->SetLocalPosition(dart.GetObject()->GetLocalPosition());
    }
}

void ArrowLandedState::OnOverlapBegin(Ref<Collider2D> other) {
    // Another dart brushing past stills the wobble: its strength comes from a landed dart's
    // speed, which is none.
    if (other && other->GetComponentInParent<BlowDartArrow>())
        arrow->AddImpactShake();
}

// Reads `velocity` and `angularVelocity` once, so both must be set before startup. The second is
// applied as an impulse, not assigned, so the spin it gives depends on the body's inertia.
void ArrowPhysicsState::Startup() {
    BlowDartArrow& dart = *arrow;
    if (dart.body) {
        dart.body->SetSimulated(true);
        dart.body->SetKinematic(false);
        dart.body->SetVelocity(velocity);
        dart.body->SetCenterOfMass(LooseCenterOfMass);
        dart.body->AddTorque(angularVelocity, ForceMode::Impulse);
    }
    // A running shake writes the local position back every frame and would hold the dart in place
    // against its body.
    dart.RemoveImpactShake();
    Play("arrowHitAlt");
}

// Disabling the state stops only its own callbacks; the body is moved by the physics engine and
// has to be halted separately.
void ArrowPhysicsState::Pause() {
    ArrowState::Pause();
    if (arrow->body)
        arrow->body->SetSimulated(false);
}

void ArrowPhysicsState::Resume() {
    ArrowState::Resume();
    if (arrow->body)
        arrow->body->SetSimulated(true);
}

void DartImpactShake::OnCreate() {
    startAngles = GetObject()->GetLocalEulerAngles();
    startPosition = GetObject()->GetLocalPosition();
}

void DartImpactShake::OnFrame() {
    const Ref<SceneObject> self = GetObject();
    passedTime += Time::Delta();
    // Leaving here also keeps a `shakeTime` of zero from reaching the division below.
    if (passedTime >= shakeTime) {
        self->SetLocalEulerAngles(startAngles);
        Destroy(Ref<DartImpactShake>(this));
        return;
    }
    shakePosition += shakeSpeed * Time::Delta();
    // Fades evenly to nothing: a shake of 12 degrees swings at most 6 at half time.
    const float amplitude = rotateAmount * (1 - passedTime / shakeTime);
    // Only the angle swings, but the position is restored too, so any other local move of the dart
    // is undone while the shake lasts.
    self->SetLocalPosition(startPosition);
    self->SetLocalEulerAngles(startAngles + Vector3{0, 0, amplitude * std::sin(shakePosition)});
}

void ArrowDestroyContactListener::OnCreate() {
    arrow = GetComponent<BlowDartArrow>();
}

void ArrowDestroyContactListener::OnFrame() {
    passedTime += Time::Delta();
    // A dart that has touched nothing new for this long is left whole and comes to rest.
    if (passedTime > aliveTime) {
        Destroy(Ref<ArrowDestroyContactListener>(this));
        if (arrow)
            arrow->SetState<ArrowLandedState>();
    }
}

void ArrowDestroyContactListener::OnOverlapBegin(Ref<Collider2D> other) {
    if (!arrow || IsDoomed() || !other)
        return;
    if (std::ranges::find(arrow->ignoreColliders, other) != arrow->ignoreColliders.end())
        return;
    Break();
}

void ArrowDestroyContactListener::Break() {
    BlowDartArrow& dart = *arrow;
    Play("arrowBreak");
    const Ref<VenomTargetsGameManager> manager = Manager();
    const Ref<SceneObject> container = manager && manager->sceneContainer
                                           ? manager->sceneContainer->GetObject()
                                           : dart.GetObject()->GetParent();
    if (dart.DestroyedArrowTemplate) {
        const Ref<SceneObject> broken = Instantiate(dart.DestroyedArrowTemplate, container);
        broken->SetPosition(dart.GetObject()->GetPosition());
        broken->SetRotation(dart.GetObject()->GetRotation());
        // The pieces pass through all that the dart ignored and through the pickup rings, inactive
        // ones included.
        std::vector<Ref<Collider2D>> avoided = dart.ignoreColliders;
        for (const Ref<SpecialPickup>& ring : FindComponents<SpecialPickup>(Search::WithInactive)) {
            for (const Ref<Collider2D>& collider :
                 ring->GetComponentsInChildren<Collider2D>(Search::WithInactive))
                avoided.push_back(collider);
        }
        for (const Ref<Collider2D>& piece : broken->GetComponentsInChildren<Collider2D>()) {
            for (const Ref<Collider2D>& other : avoided) {
                if (other)
                    piece->Ignore(other);
            }
        }
        // In the physics state the body alone knows the speed, as the dart's own velocity is not
        // updated there.
        const Vector2 speed = dart.body ? dart.body->GetVelocity() : dart.velocity;
        for (const Ref<Body2D>& body : broken->GetComponentsInChildren<Body2D>()) {
            const Vector3 local = body->GetObject()->GetLocalPosition();
            body->SetVelocity(speed);
            // Drives the pieces apart sideways and down: one at local (0.4, 0.1) gets a force of
            // (2, -2.9).
            body->AddForce({PieceForceX * local.x, local.y - PieceForceDropY});
        }
    }
    Destroy(dart.GetObject());
}

void BlowDartArrow::SetRenderingLayer(std::string_view name) {
    if (spriteRenderer)
        spriteRenderer->SetSortingLayer(name);
}

void BlowDartArrow::SetParent(Ref<SceneObject> parent) {
    GetObject()->SetParent(parent, true);
}

void BlowDartArrow::AddImpactShake() {
    RemoveImpactShake();
    const auto shake = GetObject()->AddComponent<DartImpactShake>();
    // A speed of 120 gives 12 degrees, and from 200 upwards it stays at 20. A dart at rest gives
    // none.
    shake->rotateAmount = std::min(velocity.Length() * ShakePerSpeed, MaxShakeDegrees);
}

void BlowDartArrow::RemoveImpactShake() {
    for (const Ref<DartImpactShake>& shake : GetObject()->GetComponents<DartImpactShake>())
        DestroyNow(shake);
}

void BlowDartArrow::SetTrail(Ref<Template> trail) {
    RemoveCurrentTrail();
    if (trail)
        currentTrail = Instantiate(trail, GetObject());
}

void BlowDartArrow::SetNormalTrail() {
    SetTrail(NormalTrailTemplate);
}
void BlowDartArrow::SetSpecialTrail() {
    SetTrail(FireTrailTemplate);
}

void BlowDartArrow::RemoveCurrentTrail() {
    if (currentTrail)
        Destroy(currentTrail);
    currentTrail = {};
}

void BlowDartArrow::SetStatusSpecial() {
    // A second pickup neither restarts the fire trail nor repeats the sound.
    if (IsSpecial())
        return;
    statusType = StatusType::SPECIAL;
    SetSpecialTrail();
    Play("arrowHitSpecial");
}

// The object's own name is tried before its parent's, and a dart that has struck nothing counts as
// OTHER.
void BlowDartArrow::EvaluateHitSurface() {
    if (Named(hitObject, "Ground"))
        hitSurfaceType = HitSurfaceType::GROUND;
    else if (Named(hitObject, "Target") || Named(hitObject, "Bamboo"))
        hitSurfaceType = HitSurfaceType::WOOD;
    else
        hitSurfaceType = hitObject && Named(hitObject->GetParent(), "Target")
                             ? HitSurfaceType::WOOD
                             : HitSurfaceType::OTHER;
}

void SpecialPickup::OnOverlapBegin(Ref<Collider2D> other) {
    // The collider's own object must bear the dart's name, while the dart component may sit on a
    // parent.
    if (!other || !Named(other->GetObject(), "BlowDart"))
        return;
    if (const Ref<BlowDartArrow> dart = other->GetComponentInParent<BlowDartArrow>())
        dart->SetStatusSpecial();
    if (const Ref<VenomTargetsGameManager> manager = Manager())
        manager->onSpecialHit();
}

void VenomTargetsRock::OnStart() {
    // Drawn at start, not at creation, so that the rock fall can set the range on a new rock
    // first.
    lifeTime = Random::Range(minLifetime, maxLifetime);
}

void VenomTargetsRock::OnFrame() {
    elapsedtime += Time::Delta();
    if (elapsedtime >= lifeTime)
        Destroy(GetObject());
}

// The rock is hidden and taken out of physics but not destroyed, which leaves the explosion time
// to play; `OnFrame` removes the object when its lifetime ends. A dart stuck in it goes at once,
// or it would hang there visibly.
void VenomTargetsRock::OnContactBegin(const Contact2D& contact) {
    if (!contact.other || !Named(contact.other->GetObject(), "Ground"))
        return;
    if (const Ref<BlowDartArrow> dart = GetObject()->GetComponentInChildren<BlowDartArrow>())
        Destroy(dart->GetObject());
    if (sprite)
        sprite->SetEnabled(false);
    GetObject()->SetRotation(Quaternion::Identity);
    if (const Ref<Body2D> body = GetComponent<Body2D>())
        body->SetSimulated(false);
    if (boxCollider)
        boxCollider->SetEnabled(false);
    if (explosion)
        explosion->Play();
}

int VenomTargetsRockFall::BurstSize(float u) const {
    // With 2 to 5 rocks, 0.5 gives 2 + round(1.5) = 4. Rounding leaves the two end counts half the
    // share of those between.
    return minRocks + Math::RoundToInt(float(maxRocks - minRocks) * u);
}

void VenomTargetsRockFall::OnFrame() {
    spawnCooldown -= Time::Delta();
    if (spawnCooldown > 0)
        return;
    // `spawnRate` is the time between bursts, not a number per second. It is set afresh, not
    // added, so one long frame brings one burst and not several.
    spawnCooldown = spawnRate;
    const int count = BurstSize(Random::Value());
    const Vector3 origin = GetObject()->GetPosition();
    for (int i = 0; i < count; ++i) {
        const auto rock = Instantiate<VenomTargetsRock>(rockTemplate, GetObject());
        // Both axes are drawn separately, so an offset of 1.5 scatters the rocks over a square 3
        // wide around the spawner.
        rock->GetObject()->SetPosition(
            origin + Vector3{Random::Range(-maxPositionOffset, maxPositionOffset),
                             Random::Range(-maxPositionOffset, maxPositionOffset), 0});
        rock->GetObject()->SetEulerAngles(
            {0, 0, Random::Range(-maxRotationOffset, maxRotationOffset)});
        rock->minLifetime = rockLifetime.x;
        rock->maxLifetime = rockLifetime.y;
    }
}

}
