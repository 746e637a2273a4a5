/*
 * Runs the houses and breakable props along the track. A Building keeps one state in its slot and
 * goes round from closed to open to waiting and back: an overlap with a racer starts the round,
 * and timers in the states' OnFrame carry it on. A Collideable bursts on its first overlap with a
 * racer, and each CollideableBody clears itself away after it leaves the view. Houses and props
 * share the same snapping to the floor.
 */
#include "minigames/vornash/vehicle_chase/town.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Vornash::ZoboRacers::BuildingState, Engine::Behaviour, Fields(building))
LUM_DESCRIBE(Vornash::ZoboRacers::BuildingClosedDoorState, Vornash::ZoboRacers::BuildingState)
LUM_DESCRIBE(Vornash::ZoboRacers::BuildingOpenDoorState, Vornash::ZoboRacers::BuildingState,
             Fields(passedTime, waitTime, currentAnimator))
LUM_DESCRIBE(Vornash::ZoboRacers::BuildingWaitState, Vornash::ZoboRacers::BuildingState,
             Fields(passedTime, waitTime))
LUM_DESCRIBE(Vornash::ZoboRacers::Building, Engine::Behaviour,
             Fields(CharacterTemplates, currentAnimator, characterContainerTransform,
                    doorOpenTimeMin, doorOpenTimeMax, inActiveWaitTimeMin, inActiveWaitTimeMax),
             Methods(RandomiseCharacter, SnapToGround, OnAnimEventDoorOpened, OnAnimEventOnDoorOpen,
                     OnAnimEventCharacterReaction, OnAnimEventDoorClosed))
LUM_DESCRIBE(Vornash::ZoboRacers::Collideable, Engine::Behaviour,
             Fields(currentRigidBodies, activateSceneObjects, toggleSceneObjects, forceMin,
                    forceMax, torqueMin, torqueMax, forceOriginAngle, forceMinAngleOffset,
                    forceMaxAngleOffset, audioTrackCount, isHit),
             Methods(SnapToGround))
LUM_DESCRIBE(Vornash::ZoboRacers::CollideableBody, Engine::Behaviour,
             Fields(currentRigidBody, currentRenderer, isReady))

namespace Vornash::ZoboRacers {

namespace {

/// One racer in this many opens a shut door.
constexpr float DoorChance = 0.2f;
constexpr int VocalCount = 3;
constexpr float SoundVolumeMin = 0.3f;
constexpr float SoundVolumeMax = 0.4f;
constexpr float PropVolumeMin = 0.2f;
constexpr float PropVolumeMax = 0.3f;
/// Ground is looked for below a point this far above the object.
constexpr float SnapHeight = 100;
constexpr float BuildingSink = 0.02f;

float Pitch(float low, float high) {
    return Dudu::SoundChance::GetRange(low, high);
}

/// The floor under a point: where, and which way is up.
std::optional<RayHit2D> FloorBelow(Vector2 point) {
    // Starting well above the point finds the floor even for an object that sits below it.
    // Whatever else the ray meets is passed over by its tag.
    for (const RayHit2D& hit : Physics2D::RaycastAll(point + Vector2(0, SnapHeight), {0, -1})) {
        if (HasTag(hit.collider, GameTagName::FLOOR))
            return hit;
    }
    return std::nullopt;
}

void StandOn(SceneObject& object, float sink) {
    // The depth is flattened before the search, so an object with no floor below still ends at z
    // 0, with its x, y and rotation untouched.
    object.SetPosition(object.GetPosition().WithZ(0));
    const std::optional<RayHit2D> floor = FloorBelow(object.GetPosition().XY());
    if (!floor)
        return;
    const Vector3 normal(floor->normal);
    // The sink goes along the normal, not straight down: on level floor at y 3, a sink of 0.02
    // puts the object at y 2.98.
    const Vector3 place = Vector3(floor->point) - normal * sink;
    // On level ground the normal (0, 1, 0) crossed with left gives (0, 0, 1), so the object keeps
    // facing along z while its up axis follows the slope.
    object.SetPose(place.WithZ(0),
                   Quaternion::LookRotation(Vector3::Cross(normal, Vector3::Left), normal));
}

}

void BuildingClosedDoorState::OnOverlapBegin(Ref<Collider2D> other) {
    // The roll is made anew for each overlap that begins, so a house passed over once can still
    // open at the next.
    if (IsRacer(other) && Random::Value() < DoorChance)
        building->SetState<BuildingOpenDoorState>();
}

void BuildingOpenDoorState::Startup() {
    currentAnimator = building->currentAnimator;
    // Counted from the start of this state, so the time the door takes to swing open is part of
    // it.
    waitTime = Random::Range(building->doorOpenTimeMin, building->doorOpenTimeMax);
    if (currentAnimator)
        currentAnimator->SetTrigger("Open Door");
}

void BuildingOpenDoorState::OnAnimEventOnDoorOpen() {
    building->RandomiseCharacter();
}

void BuildingOpenDoorState::OnFrame() {
    passedTime += Time::Delta();
    if (passedTime < waitTime)
        return;
    if (currentAnimator)
        currentAnimator->SetTrigger("Close Door");
    // The switch comes last, as this state is no longer the building's current one afterwards.
    building->SetState<BuildingWaitState>();
}

// This state listens to no overlaps, which is what keeps the door shut to racers until the time
// drawn here, 2 to 3 seconds by default, has run out.
void BuildingWaitState::Startup() {
    waitTime = Random::Range(building->inActiveWaitTimeMin, building->inActiveWaitTimeMax);
}

void BuildingWaitState::OnFrame() {
    passedTime += Time::Delta();
    if (passedTime >= waitTime)
        building->SetState<BuildingClosedDoorState>();
}

void Building::OnCreate() {
    SetState<BuildingClosedDoorState>();
}

void Building::RandomiseCharacter() {
    // The last character goes before the list is checked, so a house without templates opens on an
    // empty doorway.
    characterContainerTransform->DestroyChildren();
    if (CharacterTemplates.empty())
        return;
    Instantiate(Dudu::RandomUtil::GetValue(CharacterTemplates), characterContainerTransform)
        ->SetName("character");
}

void Building::OnAnimEventOnDoorOpen() {
    // The animator reports to the building, which passes the event on. An event that arrives after
    // the open state has gone is dropped.
    if (const auto open = m_State.Get().As<BuildingOpenDoorState>())
        open->OnAnimEventOnDoorOpen();
}

void Building::OnAnimEventCharacterReaction() {
    // The upper bound is one past the last track, for the names "vocal 1" to "vocal 3".
    PlaySound(fmt::format("vocal {}", Hub::SoundChance::Range(1, VocalCount + 1)));
}

void Building::OnAnimEventDoorClosed() {
    PlaySound("door closed");
}

void Building::PlaySound(const std::string& name) {
    if (const Ref<Dudu::AudioPlayer> audio = GetComponent<Dudu::AudioPlayer>())
        audio->PlayAudio(name, Dudu::SoundChance::GetRange(SoundVolumeMin, SoundVolumeMax),
                         Dudu::AudioLayerType::SFX, Pitch(0.9f, 1.1f));
}

void Building::SnapToGround() {
    StandOn(*GetObject(), BuildingSink);
}

void Building::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
    // A house may have no state, and the closed state is not pauseable, having no timer to stop;
    // the cast gives null for both and they are skipped.
    if (const auto state = m_State.Get();
        auto* pausable = dynamic_cast<Dudu::IPauseable*>(state ? state.Get() : nullptr))
        pausable->Pause();
}

void Building::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
    if (const auto state = m_State.Get();
        auto* pausable = dynamic_cast<Dudu::IPauseable*>(state ? state.Get() : nullptr))
        pausable->Resume();
}

void Collideable::OnOverlapBegin(Ref<Collider2D> other) {
    // The flag keeps a prop from bursting again when further colliders of the racer reach it. A
    // direct call to OnColliderHit does not check it.
    if (!isHit && IsRacer(other))
        OnColliderHit();
}

void Collideable::OnColliderHit() {
    isHit = true;
    for (const Ref<Body2D>& body : currentRigidBodies) {
        if (!body)
            continue;
        // Switched on ahead of the impulses, which need a simulated body to act on.
        body->SetSimulated(true);
        // With the defaults the angle falls between -110 and -70 degrees. At -90 the direction is
        // (0, -1), straight down, scaled by a force of 5 to 10.
        const float angle =
            (forceOriginAngle + Random::Range(forceMinAngleOffset, forceMaxAngleOffset)) *
            Math::DegToRad;
        const float magnitude = Random::Range(forceMin, forceMax);
        body->AddForce(Vector2(std::cos(angle), std::sin(angle)) * magnitude, ForceMode::Impulse);
        body->AddTorque(Random::Range(torqueMin, torqueMax), ForceMode::Impulse);
    }
    // A count of 0 makes the prop silent; a count of 3 picks from "collided 1" to "collided 3".
    if (audioTrackCount > 0) {
        if (const Ref<Dudu::AudioPlayer> audio = GetComponent<Dudu::AudioPlayer>())
            audio->PlayAudio(
                fmt::format("collided {}", Hub::SoundChance::Range(1, audioTrackCount + 1)),
                Dudu::SoundChance::GetRange(PropVolumeMin, PropVolumeMax),
                Dudu::AudioLayerType::SFX, Pitch(0.95f, 1.05f));
    }
    for (const Ref<SceneObject>& object : activateSceneObjects) {
        if (object)
            object->SetActive(true);
    }
    // Toggling comes after activating, so an object in both lists ends up inactive.
    for (const Ref<SceneObject>& object : toggleSceneObjects) {
        if (object)
            object->SetActive(!object->IsActiveSelf());
    }
}

void Collideable::SnapToGround() {
    StandOn(*GetObject(), 0);
}

void CollideableBody::OnStart() {
    if (currentRenderer)
        currentRenderer->OnVisibilityChanged().Add(this, &CollideableBody::OnVisibilityChanged);
}

void CollideableBody::OnVisibilityChanged(bool isVisible) {
    const Ref<Camera> camera = Camera::Main();
    // Acts just on the change to hidden, and not before SetIsReady has been called, so pieces that
    // are out of view while the scene is being set up are kept.
    if (isVisible || !isReady || !camera)
        return;
    // The prop is disabled whichever side the piece left the view on.
    if (const Ref<Collideable> prop = GetObject()->GetComponentInParent<Collideable>())
        prop->SetEnabled(false);
    // A piece that went out of view to the right of the camera is kept, since the racer may still
    // come up to it.
    if (GetObject()->GetPosition().x < camera->GetObject()->GetPosition().x)
        Destroy(GetObject());
}

}
