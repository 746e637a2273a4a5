/*
 * Sends aircraft across the main camera's view and holds a few small scene effects. A vehicle that
 * touches a trigger makes it look up its kind of spawner, which places a flying object just
 * outside the start point and hands it its end point and speed. The object moves itself, and on
 * passing the end it destroys itself and calls back to the spawner. The spawner refuses new
 * flights from the launch until the cooldown timer that follows the flight has run out.
 */
#include "minigames/vornash/vehicle_chase/aircraft.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/vornash/vehicle_chase/scene_environment.h"

LUM_DESCRIBE(Vornash::ZoboRacers::FlyingObject, Engine::Behaviour,
             Fields(facingDirection, direction, moveSpeed, endViewport, positionOffset,
                    currentAnimator, startPosition, currentTransform))
LUM_DESCRIBE(Vornash::ZoboRacers::AirPlane, Vornash::ZoboRacers::FlyingObject)
LUM_DESCRIBE(Vornash::ZoboRacers::Glider, Vornash::ZoboRacers::FlyingObject)
LUM_DESCRIBE(Vornash::ZoboRacers::Helicopter, Vornash::ZoboRacers::FlyingObject,
             Fields(labelObject))
LUM_DESCRIBE(Vornash::ZoboRacers::AircraftSpawner, Engine::Behaviour, Fields(current, isAvailable))
LUM_DESCRIBE(Vornash::ZoboRacers::AirPlaneSpawner, Vornash::ZoboRacers::AircraftSpawner,
             Fields(AirPlaneTemplate))
LUM_DESCRIBE(Vornash::ZoboRacers::GliderSpawner, Vornash::ZoboRacers::AircraftSpawner,
             Fields(GliderTemplate))
LUM_DESCRIBE(Vornash::ZoboRacers::HelicopterSpawner, Vornash::ZoboRacers::AircraftSpawner,
             Fields(HelicopterTemplate))
LUM_DESCRIBE(Vornash::ZoboRacers::SpawnCoolDownTimer, Engine::Behaviour,
             Fields(passedTime, waitTime, spawner))
LUM_DESCRIBE(Vornash::ZoboRacers::HelicopterSpawnCooldown, Engine::Behaviour,
             Fields(waitTime, passedTime))
LUM_DESCRIBE(Vornash::ZoboRacers::AircraftTrigger, Engine::Behaviour,
             Fields(startViewport, endViewport, moveSpeedMin, moveSpeedMax, isTriggered),
             Methods(Spawn))
LUM_DESCRIBE(Vornash::ZoboRacers::AirPlaneTrigger, Vornash::ZoboRacers::AircraftTrigger)
LUM_DESCRIBE(Vornash::ZoboRacers::GliderTrigger, Vornash::ZoboRacers::AircraftTrigger)
LUM_DESCRIBE(Vornash::ZoboRacers::HelicopterTrigger, Vornash::ZoboRacers::AircraftTrigger)
LUM_DESCRIBE(Vornash::ZoboRacers::CopCarPoliceSirenLight, Engine::Behaviour,
             Fields(spriteRenderer, color1, color2))
LUM_DESCRIBE(Vornash::ZoboRacers::AnimationFollowTarget, Engine::Behaviour, Fields(target))
LUM_DESCRIBE(Vornash::ZoboRacers::RandomObjectActivatedOnStart, Engine::Behaviour,
             Fields(sceneObjects))

namespace Vornash::ZoboRacers {

using namespace Dudu;

namespace {

/// A flight starts this far past the edge of the view.
constexpr float OffScreen = 1;
constexpr float CoolDownMin = 5;
constexpr float CoolDownMax = 7;
constexpr float SirenStepTime = 0.1f;

// The viewport's own z is dropped and replaced by the depth, the distance from the camera.
Vector3 InView(const Camera& camera, Vector3 viewport, float depth) {
    return camera.ViewportToWorldPoint({viewport.x, viewport.y, depth});
}

}

// Create must have set the position, end point and offset before this runs, because the direction
// is worked out once here. startPosition comes first, as EndPoint falls back to it when there is
// no camera.
void FlyingObject::OnStart() {
    if (!currentTransform)
        currentTransform = GetObject();
    startPosition = currentTransform->GetPosition();
    direction = (EndPoint() + positionOffset - startPosition).Normalized();
    Face(direction.x);
}

// Worked out anew on each call, so the end of the flight moves along with the camera while the
// direction stays as it was at the start.
Vector3 FlyingObject::EndPoint() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return startPosition;
    const float depth = currentTransform->GetPosition().z - camera->GetObject()->GetPosition().z;
    return InView(*camera, endViewport, depth);
}

void FlyingObject::Face(float facing) {
    currentTransform->SetLocalScale({facing, 1, 1});
}

void FlyingObject::OnFrame() {
    currentTransform->SetPosition(currentTransform->GetPosition() +
                                  direction * moveSpeed * Time::Delta());
    const float endX = EndPoint().x + positionOffset.x;
    const float x = currentTransform->GetPosition().x;
    // Only x decides, and the sign of the direction tells which side counts as past. A leftward
    // flight with its end at x -10 and an offset of -1 finishes once x is below -11.
    const bool isPast = direction.x < 0 ? x < endX : x > endX;
    if (!isPast)
        return;
    Destroy(GetObject());
    // For a flight made by a spawner this runs StartCoolDown. Without the call the spawner would
    // stay unavailable.
    onComplete();
}

// The movement and the animation are stopped separately, by disabling the behaviour and by setting
// the animator's speed to 0. Resume sets that speed to 1, whatever it was before.
void FlyingObject::Pause() {
    SetEnabled(false);
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void FlyingObject::Resume() {
    SetEnabled(true);
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

// The label takes the same x scale as the craft. On a label beneath a craft mirrored with -1, the
// two factors give -1 * -1 = 1, so its lettering is not reversed.
void Helicopter::Face(float facing) {
    FlyingObject::Face(facing);
    if (labelObject)
        labelObject->SetLocalScale({facing, 1, 1});
}

void AircraftSpawner::Create(Vector3 startViewport, Vector3 endViewport, float zDepth,
                             float moveSpeed) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Template> flying = GetFlyingTemplate();
    // A helicopter's rest put on the spawner holds every flight back until it ends.
    if (!isAvailable || !camera || !flying || GetComponent<HelicopterSpawnCooldown>())
        return;
    const Vector3 start = InView(*camera, startViewport, zDepth);
    // The side from which the flight comes: 1 for the right, -1 for the left, with equal x values
    // counted as right. From x 1.2 to -0.2 the side is 1, so the flight starts one unit further
    // right and its offset of -1 carries it one unit beyond the end.
    const float side = startViewport.x - endViewport.x >= 0 ? 1.0f : -1.0f;
    const Ref<SceneEnvironment> environment = SceneEnvironment::Current();
    const auto object = Instantiate<FlyingObject>(flying, environment ? environment->GetObject()
                                                                      : Ref<SceneObject>());
    // OnStart reads the position, end point and offset to find the direction, so they are filled
    // in right after the object is made.
    object->GetObject()->SetPosition(start + Vector3(side * OffScreen, 0, 0));
    object->endViewport = endViewport;
    object->moveSpeed = moveSpeed;
    object->positionOffset = {-side, 0, 0};
    object->onComplete = {this, &AircraftSpawner::StartCoolDown};
    current = object;
    // Blocks further flights from the launch on; StartCoolDown does not lift this, only the end of
    // its timer does.
    isAvailable = false;
}

// Adds a timer to the spawner's own object with a random wait from 5 to 7. The wait is set after
// the component is added, so the timer's OnCreate cannot rely on it.
void AircraftSpawner::StartCoolDown() {
    const Ref<SpawnCoolDownTimer> timer = GetObject()->AddComponent<SpawnCoolDownTimer>();
    timer->waitTime = Random::Range(CoolDownMin, CoolDownMax);
    current = {};
}

void SpawnCoolDownTimer::OnCreate() {
    spawner = GetComponent<AircraftSpawner>();
    if (spawner)
        spawner->isAvailable = false;
}

void SpawnCoolDownTimer::OnFrame() {
    passedTime += Time::Delta();
    if (passedTime <= waitTime)
        return;
    if (spawner)
        spawner->isAvailable = true;
    // Removes the timer component alone; the spawner on the same object stays for the next flight.
    Destroy(this);
}

// The component's mere presence makes Create refuse a flight, so removing itself is all it has to
// do to end the rest.
void HelicopterSpawnCooldown::OnFrame() {
    passedTime += Time::Delta();
    if (passedTime >= waitTime)
        Destroy(this);
}

void AircraftTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (isTriggered || !HasTag(other, GameTagName::VEHICLE))
        return;
    // Set before Spawn and not taken back if the spawner refuses, so a trigger touched during a
    // cooldown is used up without a flight.
    isTriggered = true;
    Spawn();
}

void AircraftTrigger::Spawn() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<AircraftSpawner> spawner = FindSpawner();
    if (!camera || !spawner)
        return;
    // The flight keeps the trigger's distance from the camera: a trigger at z 5 and a camera at z
    // -10 give a depth of 15.
    const float depth = GetObject()->GetPosition().z - camera->GetObject()->GetPosition().z;
    // The z of 0 is a filler, since InView puts the depth in its place.
    spawner->Create(startViewport.WithZ(0), endViewport.WithZ(0), depth,
                    Random::Range(moveSpeedMin, moveSpeedMax));
}

Ref<AircraftSpawner> AirPlaneTrigger::FindSpawner() const {
    return FindComponent<AirPlaneSpawner>();
}

Ref<AircraftSpawner> GliderTrigger::FindSpawner() const {
    return FindComponent<GliderSpawner>();
}

Ref<AircraftSpawner> HelicopterTrigger::FindSpawner() const {
    return FindComponent<HelicopterSpawner>();
}

void CopCarPoliceSirenLight::OnCreate() {
    // One round fades to color2 and back to color1 in 0.1 each, 0.2 in all, and -1 repeats it
    // without end. OnFrame must step the motion itself.
    const auto loop =
        MakeSequence({MakeMotion<ColorSpriteRendererMotion>({SirenStepTime, Linear::easeNone},
                                                            spriteRenderer, color2),
                      MakeMotion<ColorSpriteRendererMotion>({SirenStepTime, Linear::easeNone},
                                                            spriteRenderer, color1)});
    loop->repeatTotal = -1;
    m_LoopMotion = loop;
}

void CopCarPoliceSirenLight::OnFrame() {
    m_LoopMotion->Update(Time::Delta());
}

// Copying in the late step lets the target finish its ordinary frame update first, so the follower
// does not trail one frame behind.
void AnimationFollowTarget::OnLateFrame() {
    if (target)
        GetObject()->SetPose(target->GetPosition(), target->GetRotation());
}

void RandomObjectActivatedOnStart::OnStart() {
    if (sceneObjects.empty())
        return;
    // Exactly one entry is picked and the others are switched off. Empty entries are skipped in
    // the loop, but if one of them is picked, no object matches and all are switched off.
    const Ref<SceneObject> chosen = RandomUtil::GetValue(sceneObjects);
    for (const Ref<SceneObject>& object : sceneObjects) {
        if (object)
            object->SetActive(object == chosen);
    }
}

}
