/*
 * Carries the things of the room that a player can select, pick up, throw or use, and the areas
 * they interact with. A pickup moves between two states: held, with colliders off, or loose in the
 * scene environment with a rigid body. MoveToTarget adds a flight component that carries the
 * pickup along a curve to a target that may itself move; isMoving on the pickup is shared by both
 * and tells whether a flight is on. Touching fires are kept in a list whose first entry starts the
 * damage state and whose last exit ends it. Pickups and areas work on their own copies of
 * materials, which they must destroy themselves.
 */
#include "minigames/brinkwell/fire_rescue/pickups.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics3d/body3d.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/fire_rescue/highlights.h"
#include "minigames/brinkwell/fire_rescue/local_player.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/paths/bezier_spline.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE_ENUM(Brinkwell::FireRescue::PickupType, EXTINGUISHER, BOMB)
LUM_DESCRIBE(Brinkwell::FireRescue::InteractionArea, Engine::Behaviour,
             Fields(onSelected, interactionTarget, currentAnimator, selectionHighlight,
                    audioPlayer),
             Watched(isSelected, hasPlayer), Methods(Selected, Unselected, Pause, Resume))
LUM_DESCRIBE(Brinkwell::FireRescue::PickupMoveToTarget, Dudu::FlaggedWhilePaused,
             Watched(startDelay, passedTime, distance, totalDistance, moveSpeed, speedFactor,
                     isStarted, isCompleted))
LUM_DESCRIBE(Brinkwell::FireRescue::Pickup, Engine::Behaviour,
             Fields(onCollected, onDropped, onSelected, onHealthChanged, onHealthEmpty, type,
                    currentColliders, selectionHighlight, fireDamageHighlight, audioPlayer, drag,
                    angularDrag, mass, characterMoveSpeedFactor, health, healthDamageFactor,
                    isInfoEnabled, isActive, isDamageable, isBusy, occludedMaterialShader,
                    defaultMaterialShader),
             Watched(currentRigidBody, isRecievingDamage, isSelected, isMoving, isCollected,
                     contactedFireObjects),
             Methods(Selected, Unselected))

namespace Brinkwell::FireRescue {

using namespace Dudu;
using Dudu::Paths::BezierSpline;

namespace {

/// Seconds that a burning thing's pulse waits before it shows.
constexpr float PickupDamagePulseDelay = 0.5f;
/// Below this a thing counts as still.
constexpr float StillSpeed = 0.5f;
constexpr char FadeOutMotionId[] = "fadeOut";
constexpr float FadeOutSeconds = 0.5f;
constexpr char StillCheckId[] = "still";

// Keeps the share that is left: a fraction of 0.1 leaves 0.9 of the value. The clamp makes a
// fraction above 1 stop the motion instead of turning it round.
Vector3 MoveTowardsZero(Vector3 value, float fraction) {
    return value * (1 - Math::Clamp01(fraction));
}

}

// Gives each renderer below the owner, inactive ones too, copies in the same slot order, so that
// colour, shader and alpha can change without touching other objects that share the material. The
// caller owns the returned copies. A material used by two renderers is copied twice.
std::vector<Ref<Material>> MakeOwnMaterials(Component& owner) {
    std::vector<Ref<Material>> made;
    for (const Ref<MeshRenderer>& renderer :
         owner.GetComponentsInChildren<MeshRenderer>(Search::WithInactive)) {
        std::vector<Ref<Material>> copies;
        for (const Ref<Material>& material : renderer->GetSharedMaterials())
            copies.push_back(material->Copy(Ref(&owner)));
        renderer->SetMaterials(copies);
        made.insert(made.end(), copies.begin(), copies.end());
    }
    return made;
}

void InteractionArea::OnCreate() {
    meshMaterials = FireRescue::MakeOwnMaterials(*this);
    // The highlight has to pulse the copies; the shared originals are no longer on the renderers.
    if (selectionHighlight)
        selectionHighlight->updateMaterials = meshMaterials;
}

// The copies were made for this area alone, so they go with it.
void InteractionArea::OnDestroy() {
    for (const Ref<Material>& material : meshMaterials)
        Destroy(material);
}

// Repeated calls do nothing, so the pulse is not restarted and listeners hear only real changes.
void InteractionArea::Selected() {
    if (isSelected)
        return;
    isSelected = true;
    if (selectionHighlight)
        selectionHighlight->StartPulse(0);
    onSelected();
}

void InteractionArea::Unselected() {
    if (!isSelected)
        return;
    isSelected = false;
    if (selectionHighlight)
        selectionHighlight->StopPulse(0);
    // The same action reports both changes. isSelected is already set by then, so a listener can
    // read it to tell which one happened.
    onSelected();
}

void InteractionArea::SetRenderersEnabled(bool value) {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
}

void InteractionArea::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void InteractionArea::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

void InteractionArea::SetTrigger(const std::string& name) {
    if (currentAnimator)
        currentAnimator->SetTrigger(name);
}

void InteractionArea::PlayAudio(std::string_view name, float volume) {
    if (audioPlayer)
        audioPlayer->PlayAudio(name, volume);
}

// The method is found by name on the player's object and gets this area as its argument. Without a
// local player in the scene the call does nothing.
void InteractionArea::TellPlayer(std::string_view method) {
    if (const Ref<LocalPlayer> player = FindComponent<LocalPlayer>())
        player->GetObject()->SendMessage(method, Argument(Ref(this)));
}

void InteractionArea::OnOverlapBegin(Ref<Collider> other) {
    if (!IsPlayerCharacter(other))
        return;
    // Set before the message goes out, so that a PlayerEnter handler on this object already finds
    // the player present. Leaving follows the same order.
    hasPlayer = true;
    GetObject()->SendMessage("PlayerEnter");
}

void InteractionArea::OnOverlapEnd(Ref<Collider> other) {
    if (!IsPlayerCharacter(other))
        return;
    hasPlayer = false;
    GetObject()->SendMessage("PlayerLeave");
}

// Must run after the flight's fields are filled in, which is why MoveToTarget calls it by hand. It
// fixes the start pose and makes the path a child of the environment, so that the start point is
// held in the path's space and follows the environment if that moves.
void PickupMoveToTarget::Startup() {
    pickup->isMoving = true;
    Ref<SceneEnvironment> environment = pickup->GetComponentInParent<SceneEnvironment>();
    if (!environment && FireRescueGameManager::IsAvailable())
        environment = FireRescueGameManager::Instance()->sceneEnvironment;
    pathObject = SceneObject::Create(PathName, environment ? environment->GetObject() : nullptr);
    pathSpline = pathObject->AddComponent<BezierSpline>();
    const SceneObject& self = *GetObject();
    startPoint = pathObject->InverseTransformPoint(self.GetPosition());
    startRotation = self.GetRotation();
    startScale = self.GetLocalScale();
    // Without a delay onStart runs right here, before MoveToTarget has returned the flight to its
    // caller.
    if (startDelay <= 0)
        Begin();
}

void PickupMoveToTarget::Begin() {
    isStarted = true;
    if (onStart)
        onStart();
}

void PickupMoveToTarget::OnFrame() {
    // A finished flight may still get a frame before it is destroyed, so isCompleted is checked as
    // well as the pause.
    if (isPaused || isCompleted)
        return;
    passedTime += Time::Delta();
    if (!isStarted) {
        if (passedTime < startDelay)
            return;
        Begin();
    }
    // A flight whose target is gone stays where it is and does not complete; Stop ends it.
    if (!target || !pickup)
        return;
    Fly(Time::Delta());
}

// Rebuilds the curve from the fixed start to the target's present place on every call, then moves
// on along it by the distance already covered. This lets the flight follow a moving target.
// Covering 4 of a length of 10 gives a share of 0.4 for rotation and scale.
void PickupMoveToTarget::Fly(float seconds) {
    const Vector3 end =
        pathObject->InverseTransformPoint(target->TransformPoint(targetLocalPosition));
    BezierSpline& spline = *pathSpline;
    spline.Clear();
    spline.AddFirstPoint(startPoint, startPoint + Vector3::Up * startHeight);
    spline.AddLastPoint(end, end + Vector3::Up * endHeight);
    spline.CalculatePathSamples();
    totalDistance = spline.GetTotalDistance();
    // The speed follows the length so that flights take about UsualFlightSeconds, within the two
    // limits. speedFactor is applied after the clamp and can take the flight beyond them.
    moveSpeed = std::clamp(totalDistance / UsualFlightSeconds, LeastSpeed, MostSpeed);
    // If the target comes closer and the curve gets shorter than the distance covered, the clamp
    // puts the pickup at its end and the flight finishes this frame.
    distance = std::clamp(distance + moveSpeed * speedFactor * seconds, 0.0f, totalDistance);
    // A flight of no length is over at once, at the target.
    const float share = totalDistance > 0 ? distance / totalDistance : 1;
    const Vector3 position = pathObject->TransformPoint(
        totalDistance > 0 ? spline.GetSampleAtDistance(distance).position : end);
    const Quaternion rotation =
        Quaternion::Slerp(startRotation, target->GetRotation() * targetLocalRotation, share);
    // The goal is the target's world scale times the wanted local scale, but it is set as the
    // pickup's local scale; the two agree under a parent of scale one.
    const Vector3 scale =
        Vector3::Lerp(startScale, Vector3::Scale(target->GetWorldScale(), targetLocalScale), share);
    SceneObject& self = *GetObject();
    self.SetPosition(position);
    self.SetRotation(rotation);
    self.SetLocalScale(scale);
    // The body is given the same pose, so that physics and the scene object do not disagree about
    // where the pickup is.
    if (pickup->currentRigidBody) {
        pickup->currentRigidBody->SetPosition(position);
        pickup->currentRigidBody->SetRotation(rotation);
    }
    if (distance >= totalDistance)
        Finish(true);
}

// Ends the flight, running onComplete only if the target was reached. The callback comes last,
// when isMoving is already false, so it may start another flight on the same pickup at once.
void PickupMoveToTarget::Finish(bool completes) {
    isCompleted = true;
    if (pickup)
        pickup->isMoving = false;
    // Copied out before the fields are cleared. Clearing them also lets go of whatever the
    // callbacks had captured.
    const Action<> complete = completes ? onComplete : Action<>();
    onStart = {};
    onComplete = {};
    Destroy(Ref(this));
    if (complete)
        complete();
}

void PickupMoveToTarget::Stop() {
    if (!isCompleted)
        Finish(false);
}

// The path is an object of its own outside the pickup, so it would stay in the scene if it were
// not removed here.
void PickupMoveToTarget::OnDestroy() {
    if (pathObject)
        Destroy(pathObject);
}

float Pickup::FacingAngle() const {
    const Vector3 forward = FacingDirection();
    // Degrees about the vertical axis, from -180 to 180: a forward of (0, 0, 1) gives 0, (1, 0, 0)
    // gives 90 and (-1, 0, 0) gives -90.
    return std::atan2(forward.x, forward.z) * Math::RadToDeg;
}

void Pickup::MakeOwnMaterials() {
    // The namespace is needed: a plain call would find this method itself and not the free
    // function.
    meshMaterials = FireRescue::MakeOwnMaterials(*this);
    if (selectionHighlight)
        selectionHighlight->updateMaterials = meshMaterials;
    if (fireDamageHighlight)
        fireDamageHighlight->updateMaterials = meshMaterials;
}

void Pickup::DestroyOwnMaterials() {
    for (const Ref<Material>& material : meshMaterials)
        Destroy(material);
    // Cleared so that a second call finds nothing to destroy and later material changes do not
    // reach dead copies.
    meshMaterials.clear();
}

void Pickup::PlayAudio(std::string_view name, float volume) {
    if (audioPlayer)
        audioPlayer->PlayAudio(name, volume);
}

// A fire is known by its object's name alone, so renaming the fire objects would stop pickups from
// taking damage. A null collider counts as no fire.
Ref<SceneObject> Pickup::FireOf(const Ref<Collider>& other) {
    if (!other || other->GetObject()->GetName() != SceneObjectName::FIRE)
        return {};
    return other->GetObject();
}

void Pickup::OnOverlapBegin(Ref<Collider> other) {
    if (health <= 0)
        return;
    const Ref<SceneObject> fire = FireOf(other);
    if (!fire)
        return;
    // Tested before the fire is added, so damage starts with the first fire only. With two fires
    // touching, leaving one keeps the damage going and leaving the second ends it.
    if (contactedFireObjects.empty() && isDamageable)
        FireDamageStarted();
    // A fire with several colliders can report more than one overlap, but is listed once.
    if (std::ranges::find(contactedFireObjects, fire) == contactedFireObjects.end())
        contactedFireObjects.push_back(fire);
}

void Pickup::OnOverlapEnd(Ref<Collider> other) {
    if (health <= 0)
        return;
    if (const Ref<SceneObject> fire = FireOf(other))
        LeaveFire(fire);
}

void Pickup::LeaveFire(const Ref<SceneObject>& fire) {
    std::erase(contactedFireObjects, fire);
    if (contactedFireObjects.empty() && isDamageable)
        FireDamageEnded();
}

void Pickup::OnFrame() {
    if (contactedFireObjects.empty())
        return;
    // A fire that is destroyed while touching leaves an empty reference behind. These are swept
    // out here, so the damage ends without waiting for an overlap to end.
    const size_t gone =
        std::erase_if(contactedFireObjects, [](const Ref<SceneObject>& fire) { return !fire; });
    if (gone > 0 && contactedFireObjects.empty())
        FireDamageEnded();
}

// A factor of 0 makes the pickup immune. With health 5 and factor 0.5, a value of 4 leaves 3,
// while a value of 12 would give -1 and is held at 0. Once health is 0 further calls return early,
// so onHealthEmpty is not repeated by them.
void Pickup::RemoveHealth(float value) {
    if (health == 0 || healthDamageFactor == 0)
        return;
    const float before = health;
    health = std::max(health - healthDamageFactor * value, 0.0f);
    if (health != before) {
        OnHealthChanged();
        onHealthChanged();
    }
    if (health == 0)
        onHealthEmpty();
}

void Pickup::FireDamageStarted() {
    isRecievingDamage = true;
    if (fireDamageHighlight)
        fireDamageHighlight->StartPulse(PickupDamagePulseDelay);
}

void Pickup::FireDamageEnded() {
    isRecievingDamage = false;
    if (fireDamageHighlight)
        fireDamageHighlight->StopPulse(0);
    // Being picked up ends the damage while fires may still be listed; forgetting them lets the
    // next contact count as the first again.
    contactedFireObjects.clear();
}

void Pickup::SetFireBurnt() {
    constexpr float CharredAmount = 0.9f;
    // Cleared before Unselected, so that OnSelectedChanged already finds the pickup inactive.
    isActive = false;
    Unselected();
    if (fireDamageHighlight)
        fireDamageHighlight->EndPulse();
    for (const Ref<Material>& material : meshMaterials) {
        material->SetColor(MaterialPropertyName::replaceColor, Color::Black);
        // Blends nine tenths of the way to black, on this pickup's own copies only.
        material->SetFloat(MaterialPropertyName::replaceColorAmount, CharredAmount);
    }
}

void Pickup::Selected() {
    if (isSelected)
        return;
    isSelected = true;
    if (selectionHighlight)
        selectionHighlight->StartPulse(0);
    OnSelectedChanged();
}

void Pickup::Unselected() {
    if (!isSelected)
        return;
    isSelected = false;
    if (selectionHighlight)
        selectionHighlight->StopPulse(0);
    OnSelectedChanged();
}

// Colliders go off before the fire list is emptied, so a held pickup gathers no new contacts. The
// listeners come last and see it fully in its held state.
void Pickup::SetPickedUp() {
    if (isCollected)
        return;
    isCollected = true;
    SetCollidersEnabled(false);
    FireDamageEnded();
    SetMaterialsToDefaultShader();
    onCollected();
    OnCollectedChanged();
}

void Pickup::SetDropped() {
    if (!isCollected)
        return;
    isCollected = false;
    SetCollidersEnabled(true);
    SetMaterialsToOccludedShader();
    onDropped();
    OnCollectedChanged();
}

void Pickup::Throw(float facingAngle, float forceAmount) {
    constexpr float Share = 0.35f;
    // Release has to come first: it adds the body and makes it non-kinematic, and AddForce does
    // nothing without a body.
    Release();
    // Up to 30 degrees of scatter to either side of the given angle.
    const float angle = (facingAngle + RandomUtil::GetRange(-30.0f, 30.0f)) * Math::DegToRad;
    const float reach = RandomUtil::GetRange(4.0f, 5.0f);
    const float height = RandomUtil::GetRange(10.0f, 12.0f);
    // For a forceAmount of 1 the level speed is 0.35 times 4 to 5, so 1.4 to 1.75, and the upward
    // speed 0.35 times 10 to 12, so 3.5 to 4.2.
    const Vector3 velocity =
        Vector3(Share * reach * std::cos(angle), Share * height, -Share * reach * std::sin(angle)) *
        forceAmount;
    const Vector3 spin =
        Vector3(RandomUtil::GetRangeDirection(30, 60), RandomUtil::GetRangeDirection(30, 60),
                RandomUtil::GetRangeDirection(30, 60)) *
        forceAmount;
    AddForce(velocity, spin, ForceMode::VelocityChange);
    PlayAudio(MoveSound);
}

void Pickup::Drop(float forceAmount) {
    constexpr float DropSpeed = 5;
    Release();
    AddForce(Vector3::Down * (DropSpeed * forceAmount), Vector3::Zero, ForceMode::VelocityChange);
}

// Turns the pickup back into a loose physical thing, whether it was held, in flight or neither.
// The order matters: the flight is stopped before parent and scale are set, as it writes the scale
// on each step, and the body must exist before it can be made non-kinematic.
void Pickup::Release() {
    isBusy = false;
    SetDropped();
    StopMoveToTarget();
    SetSceneEnvironmentAsParent();
    // Undoes the scale that a flight left behind. It is a local scale, so it is set after the new
    // parent.
    GetObject()->SetLocalScale(Vector3::One);
    AddRigidBody();
    SetRigidBodyKinematic(false);
    // SetDropped returns early for a pickup that was not collected, so the colliders are enabled
    // here for that case too.
    SetCollidersEnabled(true);
}

Ref<PickupMoveToTarget> Pickup::MoveToTarget(Ref<SceneObject> target, Action<> onStart,
                                             Action<> onComplete, Vector3 targetLocalPosition,
                                             Quaternion targetLocalRotation,
                                             Vector3 targetLocalScale, float startDelay,
                                             float speedFactor) {
    // One flight at a time: an earlier one is dropped where it is, and its onComplete does not
    // run.
    StopMoveToTarget();
    const Ref<PickupMoveToTarget> flight = AddComponent<PickupMoveToTarget>();
    flight->pickup = this;
    flight->target = target;
    flight->onStart = std::move(onStart);
    flight->onComplete = std::move(onComplete);
    flight->targetLocalPosition = targetLocalPosition;
    flight->targetLocalRotation = targetLocalRotation;
    flight->targetLocalScale = targetLocalScale;
    flight->startDelay = startDelay;
    flight->speedFactor = speedFactor;
    flight->Startup();
    return flight;
}

void Pickup::StopMoveToTarget() {
    if (!isMoving)
        return;
    // The list can include a finished flight that is not yet destroyed; Stop passes over it.
    for (const Ref<PickupMoveToTarget>& flight : GetComponents<PickupMoveToTarget>())
        flight->Stop();
    isMoving = false;
}

Ref<Body3D> Pickup::AddRigidBody() {
    // A body already on the object is taken over and given these values. They are applied only
    // when the field is empty, so a later change of mass or drag needs the body removed and added
    // again.
    if (!currentRigidBody) {
        currentRigidBody = GetObject()->GetOrAddComponent<Body3D>();
        currentRigidBody->SetDrag(drag);
        currentRigidBody->SetAngularDrag(angularDrag);
        currentRigidBody->SetMass(mass);
    }
    return currentRigidBody;
}

void Pickup::RemoveRigidBody() {
    // Destroyed at once, so that AddRigidBody called straight afterwards does not find the old
    // body and keep it.
    if (const Ref<Body3D> body = std::exchange(currentRigidBody, {}))
        DestroyNow(body);
}

void Pickup::SetRigidBodyKinematic(bool value) {
    if (currentRigidBody)
        currentRigidBody->SetKinematic(value);
}

void Pickup::SetCollidersEnabled(bool value) {
    for (const Ref<Collider>& collider : currentColliders) {
        if (collider)
            collider->SetEnabled(value);
    }
}

void Pickup::AddForce(Vector3 velocityForce, Vector3 torqueForce, ForceMode forceMode) {
    if (!currentRigidBody)
        return;
    currentRigidBody->AddForce(velocityForce, forceMode);
    currentRigidBody->AddTorque(torqueForce, forceMode);
}

void Pickup::DecayVelocity(float forceAmount) {
    if (currentRigidBody)
        currentRigidBody->SetVelocity(
            MoveTowardsZero(currentRigidBody->GetVelocity(), Time::Delta() * forceAmount));
}

void Pickup::DecayAngularVelocity(float forceAmount) {
    if (currentRigidBody)
        currentRigidBody->SetAngularVelocity(
            MoveTowardsZero(currentRigidBody->GetAngularVelocity(), Time::Delta() * forceAmount));
}

// Sets every pair of own and other colliders; calling it again with false and the same list makes
// them collide again.
void Pickup::SetIgnoreCollision(bool value, const std::vector<Ref<Collider>>& colliders) {
    for (const Ref<Collider>& own : currentColliders) {
        for (const Ref<Collider>& other : colliders) {
            if (own && other)
                own->Ignore(other, value);
        }
    }
}

void Pickup::SetParent(Ref<SceneObject> parent) {
    GetObject()->SetParent(parent, true);
}

// The manager's environment comes first and the one among the parents second, since a held pickup
// may hang outside the room. With neither, the parent stays as it is.
void Pickup::SetSceneEnvironmentAsParent() {
    Ref<SceneEnvironment> environment;
    if (FireRescueGameManager::IsAvailable())
        environment = FireRescueGameManager::Instance()->sceneEnvironment;
    if (!environment)
        environment = GetComponentInParent<SceneEnvironment>();
    if (environment)
        SetParent(environment->GetObject());
}

void Pickup::SetRenderersEnabled(bool value) {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
}

void Pickup::SetMaterialsShader(Shader shader) {
    for (const Ref<Material>& material : meshMaterials) {
        if (material)
            material->SetShader(shader);
    }
}

void Pickup::SetMaterialsToDefaultShader() {
    SetMaterialsShader(defaultMaterialShader);
}

void Pickup::SetMaterialsToOccludedShader() {
    SetMaterialsShader(occludedMaterialShader);
}

// Checks on each update and runs the callback once, the first time the speed is below StillSpeed.
// A pickup without a body counts as still.
void Pickup::WhenStill(Action<> then) {
    ComponentExtensions::AddUpdateBehaviour(
        this,
        {this,
         [this, then] {
             if (currentRigidBody && currentRigidBody->GetVelocity().Length() >= StillSpeed)
                 return;
             // Removed before the callback runs, so the callback can set up a new wait under the
             // same id without losing it.
             ComponentExtensions::RemoveUpdateBehaviour(this, StillCheckId);
             if (then)
                 then();
         }},
        StillCheckId);
}

// Waits startDelay, fades for half a second and then destroys the whole object. An earlier fade is
// removed first, so calling again starts the wait afresh.
void Pickup::FadeOutAndDestroy(float startDelay, Action<> onStart) {
    ComponentExtensions::RemoveMotionBehavioursById(this, FadeOutMotionId);
    const auto fade =
        MakeMotion<NumberMotion>({FadeOutSeconds, Quadratic::easeOut, startDelay}, 1.0f, 0.0f);
    fade->onStart = {this, [this, onStart] {
                         for (const Ref<MeshRenderer>& renderer :
                              GetComponentsInChildren<MeshRenderer>(Search::WithInactive))
                             renderer->SetCastsShadows(false);
                         if (onStart)
                             onStart();
                     }};
    fade->onApply.Add(this, [this](float alpha) {
        for (const Ref<Material>& material : meshMaterials) {
            // Only the alpha changes, so a tint such as the charred look is kept. The copies
            // belong to this pickup, so others made from the same material stay opaque.
            if (material)
                material->SetColor(material->GetColor().WithAlpha(alpha));
        }
    });
    fade->onComplete = {this, [this] { Destroy(GetObject()); }};
    ComponentExtensions::AddMotionBehaviour(this, fade, FadeOutMotionId);
}

}
