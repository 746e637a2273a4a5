/*
 * Runs a turret that drops from a box, follows the rider, charges, fires a beam and withdraws. The
 * trigger creates a Laser when a rider enters and hands it the box, the target and the colliders
 * to ignore. The Laser then moves through its states with SetState: arriving, aiming, firing,
 * withdrawing, though aiming can go straight to withdrawing. The states keep their shared data on
 * the Laser, whose rest position must be recorded before the first one starts. Withdrawing ends by
 * destroying the turret, while the box stays and shuts its doors on its own motions.
 */
#include "minigames/escape_ride/lasers.h"

#include "engine/animation/limb_solver.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/player.h"
#include "minigames/escape_ride/triggers.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/math_util.h"
#include "minigames/framework/util/random_util.h"

// These blocks name members as bare tokens, so a member renamed or removed in its class has to be
// changed here as well.
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::LaserWeaponChargeEffect, Engine::Behaviour,
             Fields(currentRenderer, timeSpeed, speedFactor, baseColor, highlightColor,
                    defaultColor),
             Watched(passedTime), Methods(PlayPulse))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::LaserRay, Engine::Behaviour,
             Fields(lineRenderer, startPoint, endPoint, widthMultiplier))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::LaserStartParticleEffect, Engine::Behaviour,
             Fields(particleOrbNearSytem, particleOrbFarSytem), Methods(SetLength))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::LaserState, Dudu::DisabledWhilePaused)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::LaserActiveState,
             Dudu::Gorvane::EscapeQuelmont::LaserState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::LaserAimingState,
             Dudu::Gorvane::EscapeQuelmont::LaserState,
             Fields(timeSpeed, lockOnWaitTime, chargingWaitTime, turnOffWaitTime),
             Watched(passedTime, hasAcquiredTarget, hasLockedOnTarget))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::LaserFireState,
             Dudu::Gorvane::EscapeQuelmont::LaserState, Fields(firingDurationTime),
             Watched(passedTime, startPosition, endPosition))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::LaserDeactiveState,
             Dudu::Gorvane::EscapeQuelmont::LaserState)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::Laser, Engine::Behaviour,
             Fields(onFired, onDeactivated, LaserRayTemplate, LaserStartEfectTemplate,
                    LaserEndEfectTemplate, armSolver, ikTarget, ikStartTransform, ikEndTransform,
                    followTarget, moveDistance, containerBox, bodyTransform, headTransform,
                    gunEndTransform, ignoreColliders, baseChargeEffect, turretChargeEffect),
             Watched(bodyOriginPosition, effectObjects),
             Methods(InitialiseReset, ResetToStart, Pause, Resume, OnEventMoveInComplete,
                     OnEventMoveOutComplete))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::LaserActivationTrigger, Engine::Behaviour,
             Fields(onTriggered, LaserTemplate, isResettable, triggerTotal, laserBox,
                    spawnTransform, ignoreColliders),
             Watched(isTriggered, isActivated, triggerCount),
             Methods(InitialiseReset, ResetToStart, ShutdownActionStart, ShutdownActionEnd))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::LaserBox, Engine::Behaviour,
             Fields(doorLeftRigidBody, doorRightRigidBody),
             Methods(OpenDoors, CloseDoors, InitialiseReset, ResetToStart, Pause, Resume,
                     OnCharacterCreated))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

// Sent by name to the rider's and the bike's objects, so the compiler does not notice if this text
// and the receiving method drift apart.
constexpr char HitByLaser[] = "OnEventHitByLaser";
constexpr char ColorMotionId[] = "color";
constexpr char PulseCallbackId[] = "pulse";

/// How a glow's colour follows its pulse, a second.
constexpr float PulseFollowRate = 20;
constexpr float GlowFadeTime = 0.3f;
/// The rider out of this reach of the muzzle is let go at once.
constexpr float AimReach = 6;
/// The muzzle must be right of this share of the view.
constexpr float InFrontViewport = 0.1f;
// The share of the remaining gap closed in a second, for the arm's target and the head alike. A
// step of 0.02 s closes 0.04 of it, so the turret trails a moving rider and slows as it comes
// near.
constexpr float TurnRate = 2;
/// A beam that meets no ground ends this far along its direction.
constexpr float ReachWithoutGround = 20;
/// The charge glow's pace while charging runs from the first to the second, and is the second
/// while the beam fires.
constexpr float ChargePaceStart = 1;
constexpr float ChargePaceEnd = 3;

constexpr float LoopVolume = 0.3f;
constexpr float FireVolume = 0.4f;
constexpr float FirePitchMin = 0.9f;
constexpr float FirePitchMax = 1.1f;

// The squashed size the turret starts from; it grows to full scale as it arrives.
constexpr Vector3 DroppedScale{0.4f, 0.9f, 1};
constexpr float GrowTime = 0.6f;
constexpr float DropTime = 0.8f;
constexpr float Overshoot = 0.2f;
constexpr Vector3 WithdrawnScale{0.7f, 0.7f, 1};
constexpr float WithdrawDelay = 0.8f;
constexpr float WithdrawTime = 0.8f;
constexpr float ArmInTime = 1;
// Counted from the start of the withdrawal. With the parts side by side, the arm is in at 1 s, the
// doors start at 1.2 s and are shut by 1.5 s, and the body finishes at 0.8 + 0.8 = 1.6 s.
constexpr float DoorsCloseDelay = 1.2f;
constexpr float DoorsCloseTime = 0.3f;

/// The muzzle orbs' lives, by a third of the beam's length.
constexpr float NearOrbLife = 0.8f;
constexpr float FarOrbLife = 3;

// Returns the motion it was given, so it can wrap a MakeMotion call inside an Add.
template <class T>
std::shared_ptr<T> Overshooting(std::shared_ptr<T> motion) {
    motion->SetEaseParams(Overshoot, 0);
    return motion;
}

/// The first hit in a list (nearest first) that `matches`.
template <class Matches>
const RayHit2D* FirstHit(const std::vector<RayHit2D>& hits, Matches matches) {
    // The order of the list decides the result, so hits must not be re-sorted before this. A hit
    // without a collider is skipped, which lets the predicates use the collider unchecked. The
    // pointer returned points into the list and is good only while that list lives.
    for (const RayHit2D& hit : hits)
        if (hit.collider && matches(hit.collider))
            return &hit;
    return nullptr;
}

bool IsTagged(const Ref<Collider2D>& collider, std::string_view tag) {
    return collider->GetObject()->GetTag() == tag;
}

}

// The charge glow.

void LaserWeaponChargeEffect::OnCreate() {
    if (!currentRenderer)
        currentRenderer = GetComponent<SpriteRenderer>();
    // Three clear colours stand for none having been set: all three then take the sprite's own
    // colour, and the pulse shows no change. Setting even one of them keeps all three as given.
    if (baseColor == Color::Clear && highlightColor == Color::Clear &&
        defaultColor == Color::Clear && currentRenderer)
        baseColor = highlightColor = defaultColor = currentRenderer->GetColor();
}

Color LaserWeaponChargeEffect::GetCurrentColor() const {
    return currentRenderer ? currentRenderer->GetColor() : defaultColor;
}

void LaserWeaponChargeEffect::SetCurrentColor(Color color) {
    if (currentRenderer)
        currentRenderer->SetColor(color);
}

// The pulse and the fades both write the sprite's colour, so each start goes through here first;
// otherwise two writers would pull the colour apart.
void LaserWeaponChargeEffect::StopAll() {
    ComponentExtensions::RemoveMotionBehaviours(Ref(this));
    ComponentExtensions::RemoveUpdateBehaviours(Ref(this));
}

void LaserWeaponChargeEffect::PlayPulse() {
    StopAll();
    // The phase restarts at 0, where the cosine is 1, so the pulse first heads for the highlight
    // colour. speedFactor is left as it was, and callers that want another pace set it themselves.
    passedTime = 0;
    ComponentExtensions::AddUpdateBehaviour(Ref(this), {this, &LaserWeaponChargeEffect::Pulse},
                                            PulseCallbackId);
}

void LaserWeaponChargeEffect::Pulse() {
    const float delta = Time::Delta();
    // This is a phase in radians rather than seconds. Because the pace scales each step and not
    // the total, speedFactor can change in mid-pulse without a jump in colour.
    passedTime += delta * timeSpeed * speedFactor;
    // The absolute value makes the glow peak twice per turn: phase 0 gives the highlight, about
    // 1.57 the base, and about 3.14 the highlight again.
    const Color target = Color::Lerp(baseColor, highlightColor, std::abs(std::cos(passedTime)));
    // The colour moves part of the way to the target, 20 * 0.02 = 0.4 of the gap in a 0.02 s
    // frame, which smooths the step from whatever colour was showing when the pulse began.
    SetCurrentColor(Color::Lerp(GetCurrentColor(), target, PulseFollowRate * delta));
}

void LaserWeaponChargeEffect::AnimateTo(Color target, float startDelay, float duration) {
    StopAll();
    auto motion = MakeMotion<ColorMotion>({duration, Quadratic::easeOut, startDelay});
    // The starting colour is read now, not when the delay runs out. Since StopAll has already
    // ended the pulse, the colour holds still through the delay.
    motion->SetParameters(GetCurrentColor(), target);
    motion->onApply.Add(this, &LaserWeaponChargeEffect::SetCurrentColor);
    ComponentExtensions::AddMotionBehaviour(Ref(this), motion, ColorMotionId);
}

void LaserWeaponChargeEffect::AnimateToDefault(float startDelay, float duration) {
    AnimateTo(defaultColor, startDelay, duration);
}

void LaserWeaponChargeEffect::AnimateToHighlight(float startDelay, float duration) {
    AnimateTo(highlightColor, startDelay, duration);
}

void LaserWeaponChargeEffect::AnimateToBase(float startDelay, float duration) {
    AnimateTo(baseColor, startDelay, duration);
}

// The beam and its orbs.

void LaserRay::OnCreate() {
    if (!lineRenderer)
        lineRenderer = GetComponent<LineRenderer>();
    // The multiplier is applied once, on top of the width the renderer already has. Running this
    // again would multiply the width a second time.
    if (lineRenderer)
        lineRenderer->SetWidth(lineRenderer->GetWidth() * widthMultiplier);
}

void LaserRay::OnStart() {
    // Draws whatever points are held by now, so points given through SetPoints before the start
    // are kept.
    SetPoints(startPoint, endPoint);
}

void LaserRay::SetPoints(Vector3 start, Vector3 end) {
    startPoint = start;
    endPoint = end;
    if (lineRenderer)
        lineRenderer->SetPoints({start, end});
}

void LaserStartParticleEffect::SetLength(float length) {
    // The orbs' lives grow with the beam: for a length of 6 a third is 2, which gives the near
    // orbs 1.6 and the far ones 6.
    const float third = length / 3;
    if (particleOrbNearSytem)
        particleOrbNearSytem->life = third * NearOrbLife;
    if (particleOrbFarSytem)
        particleOrbFarSytem->life = third * FarOrbLife;
}

// The turret's states.

void LaserState::OnCreate() {
    // The Laser is looked up on the state's own object, so a state works only when it is added to
    // the turret itself.
    laser = GetComponent<Laser>();
}

void LaserActiveState::Startup() {
    // Relies on Laser::OnStart having recorded the rest position just before it set this state;
    // the body is lifted from there and then dropped back to it.
    const Vector3 origin = laser->bodyOriginPosition;
    if (laser->bodyTransform)
        laser->bodyTransform->SetPosition(origin + Vector3::Up * laser->moveDistance);
    if (laser->ikTarget && laser->ikStartTransform)
        laser->ikTarget->SetPosition(laser->ikStartTransform->GetPosition());
    laser->GetObject()->SetLocalScale(DroppedScale);

    // Scale, body and arm each get a motion in one group. The scale motion needs no optional part,
    // so the group has something to complete even on a turret with neither body nor arm.
    animateInMotion = MakeGroup();
    animateInMotion->Add(
        MakeMotion<ScaleMotion>({GrowTime, Elastic::easeOut}, Vector3::One, laser->GetObject()));
    if (laser->bodyTransform)
        animateInMotion->Add(Overshooting(
            MakeMotion<PositionMotion>({DropTime, Back::easeOut}, origin, laser->bodyTransform)));
    if (laser->ikTarget && laser->ikEndTransform)
        animateInMotion->Add(Overshooting(MakeMotion<PositionMotion>(
            {DropTime, Back::easeOut}, laser->ikEndTransform->GetPosition(), laser->ikTarget)));
    if (laser->containerBox)
        laser->containerBox->OpenDoors();
}

void LaserActiveState::OnPhysicsStep() {
    // The group is advanced by hand from this state, not by a motion manager, so it moves only
    // while the state itself is being stepped.
    animateInMotion->Update(Time::Delta());
    if (animateInMotion->IsComplete())
        laser->SetState<LaserAimingState>();
}

void LaserAimingState::Startup() {
    mainCamera = Camera::Main();
}

void LaserAimingState::OnFrame() {
    if (laser->HasFollowTarget())
        AimAtTarget();
    else
        WaitWithoutTarget();
}

void LaserAimingState::AimAtTarget() {
    // Remembered so that WaitWithoutTarget can tell losing a target from never having had one.
    hasAcquiredTarget = true;
    laser->FaceTowardsFollowTarget();
    const Vector3 muzzle = laser->gunEndTransform ? laser->gunEndTransform->GetPosition()
                                                  : laser->GetObject()->GetPosition();
    // Checked before any charging, so a rider who gets away cancels the shot even when it is
    // nearly ready. There is no way back to aiming from here: the withdrawal ends with the turret
    // destroyed.
    if ((laser->followTarget->GetPosition() - muzzle).Length() >= AimReach ||
        !laser->IsInFrontOfCamera()) {
        laser->SetState<LaserDeactiveState>();
        return;
    }
    // One clock covers both waits. With a lock-on wait of 1 and a charging wait of 2, the glow
    // starts to pulse at 1 and the beam fires at 3, sooner if timeSpeed is above 1.
    passedTime += Time::Delta() * timeSpeed;
    if (passedTime < lockOnWaitTime)
        return;
    const Ref<LaserWeaponChargeEffect> glow = laser->baseChargeEffect;
    // The exchange lets the pulse start once per lock. Calling PlayPulse every frame would keep
    // its phase at the beginning.
    if (!std::exchange(hasLockedOnTarget, true) && glow)
        glow->PlayPulse();
    const float charged = passedTime - lockOnWaitTime;
    // The pace follows the charge: at none it is 1, at half 2, and at full 3, the pace the firing
    // state goes on with.
    if (glow)
        glow->speedFactor = FloatExtensions::Normalize(charged, 0, chargingWaitTime,
                                                       ChargePaceStart, ChargePaceEnd, true);
    if (charged >= chargingWaitTime)
        laser->SetState<LaserFireState>();
}

void LaserAimingState::WaitWithoutTarget() {
    // Runs only on the frame the target goes missing: the lock is dropped, the clock starts over
    // as waiting time and the glow fades, which also ends its pulse.
    if (std::exchange(hasAcquiredTarget, false)) {
        hasLockedOnTarget = false;
        passedTime = 0;
        if (laser->baseChargeEffect)
            laser->baseChargeEffect->AnimateToDefault(0, GlowFadeTime);
    }
    passedTime += Time::Delta();
    // With no target the turret leaves after turnOffWaitTime, or at once when its muzzle falls too
    // far left in the view.
    if (passedTime > turnOffWaitTime || !laser->IsInFrontOfCamera())
        laser->SetState<LaserDeactiveState>();
}

void LaserAimingState::SetPlayerDeactivated() {
    // A state replaced in this frame is still found by the track until the frame ends: the beam
    // it handed over to must not be taken back by the crash that the beam itself caused.
    if (laser->currentState.Get() != this)
        return;
    laser->SetState<LaserDeactiveState>();
}

void LaserFireState::Startup() {
    // The effects become siblings of the turret, not children, so its scale does not affect them
    // and they do not go when it is destroyed. That is why each is listed in effectObjects for
    // ClearEffectObjects.
    const Ref<SceneObject> parent = laser->GetObject()->GetParent();
    const auto make = [&](const Ref<Template>& source) -> Ref<SceneObject> {
        // A missing template yields an empty reference. The beam goes on without that piece, as
        // later code checks each before use.
        if (!source)
            return {};
        const Ref<SceneObject> made = Instantiate(source, parent);
        laser->effectObjects.push_back(made);
        return made;
    };
    if (const Ref<SceneObject> ray = make(laser->LaserRayTemplate))
        laserRay = ray->GetComponent<LaserRay>();
    laserEffectStartTransform = make(laser->LaserStartEfectTemplate);
    if (laserEffectStartTransform)
        laserStartEffect = laserEffectStartTransform->GetComponent<LaserStartParticleEffect>();
    laserEffectEndTransform = make(laser->LaserEndEfectTemplate);

    if (const Ref<AudioPlayer> audio = GetComponent<AudioPlayer>()) {
        // The loop has no end of its own; Shutdown stops it when the state is left.
        audio->PlayAudio("laserLoop", LoopVolume, AudioLayerType::SFX, 1, 0, true);
        audio->PlayAudio("laserFire", FireVolume, AudioLayerType::SFX,
                         SoundChance::GetRange(FirePitchMin, FirePitchMax));
    }

    // Finds the beam's ends without telling anyone of a hit; hits are told from the first late
    // frame on. It has to come before PlaceEffects and SetPoints, which read the positions and
    // direction it sets.
    Trace(false);
    PlaceEffects();

    const Ref<LaserWeaponChargeEffect> base = laser->baseChargeEffect;
    const Ref<LaserWeaponChargeEffect> turret = laser->turretChargeEffect;
    if (turret) {
        // The order matters: PlayPulse sets the phase to 0, so the base glow's phase and colour
        // are copied afterwards. Copied earlier, the phase would be lost and the two glows would
        // beat out of step.
        turret->PlayPulse();
        turret->speedFactor = ChargePaceEnd;
    }
    if (base)
        base->speedFactor = ChargePaceEnd;
    if (base && turret) {
        turret->passedTime = base->passedTime;
        turret->SetCurrentColor(base->GetCurrentColor());
    }
    if (laserRay)
        laserRay->SetPoints(startPosition, endPosition);
    // Raised last, so listeners find the beam, its effects and its sounds already in place.
    laser->onFired();
}

void LaserFireState::OnLateFrame() {
    passedTime += Time::Delta();
    // Traced anew each frame, so a rider who stays in the beam is told again every time and the
    // receiver has to cope with repeats. This state does not turn the head, so the beam keeps the
    // heading it had at the end of aiming.
    Trace(true);
    if (laserRay)
        laserRay->SetPoints(startPosition, endPosition);
    PlaceEffects();
    // Tested after the trace, so the last frame of the beam still counts as a hit.
    if (passedTime >= firingDurationTime)
        laser->SetState<LaserDeactiveState>();
}

void LaserFireState::Trace(bool tellsHits) {
    startPosition = laser->gunEndTransform ? laser->gunEndTransform->GetPosition()
                                           : laser->GetObject()->GetPosition();
    fireDirection = laser->FireDirection();
    const std::vector<RayHit2D> hits =
        Physics2D::RaycastAll(startPosition.XY(), fireDirection.XY());
    const std::vector<Ref<Collider2D>>& ignored = laser->ignoreColliders;
    // The end if no ground is met: from a muzzle at (0, 5) firing straight down, the beam stops at
    // (0, -15).
    endPosition = startPosition + fireDirection * ReachWithoutGround;
    // Ground in the ignore list lets the beam through, and the search goes on to the next piece of
    // ground behind it.
    if (const RayHit2D* ground = FirstHit(hits, [&](const Ref<Collider2D>& collider) {
            return TrackObjectName::IsNamed(collider->GetObject(), TrackObjectName::GROUND) &&
                   std::ranges::find(ignored, collider) == ignored.end();
        }))
        endPosition = Vector3(ground->point);
    if (laserStartEffect)
        laserStartEffect->SetLength((endPosition - startPosition).Length());
    if (!tellsHits)
        return;
    // The collider hit may belong to a part deep in the rider, so the Character is sought up
    // through its parents, inactive ones included. The message carries this Laser as its sender.
    if (const RayHit2D* rider = FirstHit(hits, [](const Ref<Collider2D>& collider) {
            return IsTagged(collider, GameTagName::CHARACTER);
        })) {
        if (const Ref<Character> character =
                rider->collider->GetObject()->GetComponentInParent<Character>(Search::WithInactive))
            character->GetObject()->SendMessage(HitByLaser, Argument(Ref<Component>(laser)));
        endPosition = Vector3(rider->point);
    }
    // Looked for separately from the rider, so one beam can tell both in the same frame. The bike
    // is handled last, and with both in the beam the end is drawn on the bike.
    if (const RayHit2D* bike = FirstHit(hits, [](const Ref<Collider2D>& collider) {
            return IsTagged(collider, GameTagName::VEHICLE);
        })) {
        if (const Ref<Motorbike> vehicle =
                bike->collider->GetObject()->GetComponentInParent<Motorbike>(Search::WithInactive))
            vehicle->GetObject()->SendMessage(HitByLaser, Argument(Ref<Component>(laser)));
        endPosition = Vector3(bike->point);
    }
}

void LaserFireState::PlaceEffects() {
    if (laserEffectStartTransform) {
        laserEffectStartTransform->SetPosition(startPosition);
        // Its up axis along the beam, then a quarter turn about the view axis: its x axis runs
        // along the beam.
        const float beamAngle = std::atan2(fireDirection.y, fireDirection.x) * Math::RadToDeg;
        // The two turns add up to the beam's own angle. For a beam straight down the angle is -90,
        // the turns are 90 and -180, and the x axis ends at -90, pointing down.
        laserEffectStartTransform->SetRotation(Quaternion::Euler(0, 0, 90) *
                                               Quaternion::Euler(0, 0, beamAngle - 90));
    }
    if (laserEffectEndTransform)
        laserEffectEndTransform->SetPosition(endPosition);
}

void LaserFireState::Pause() {
    // Stops OnLateFrame and with it the firing clock, so a pause does not use up the beam's time.
    // The sounds are paused, not stopped, so that Resume can carry the loop on.
    SetEnabled(false);
    if (const Ref<AudioPlayer> audio = GetComponent<AudioPlayer>())
        audio->Pause();
}

void LaserFireState::Resume() {
    SetEnabled(true);
    if (const Ref<AudioPlayer> audio = GetComponent<AudioPlayer>())
        audio->Resume();
}

void LaserFireState::Shutdown() {
    if (const Ref<AudioPlayer> audio = GetComponent<AudioPlayer>())
        audio->StopAll();
    // The beam and its orbs go as soon as firing ends, before the turret has withdrawn.
    laser->ClearEffectObjects();
}

void LaserDeactiveState::Startup() {
    // The same raised point the arrival started from, so the turret leaves the way it came.
    const Vector3 raised = laser->bodyOriginPosition + Vector3::Up * laser->moveDistance;
    animateOutMotion = MakeGroup();
    animateOutMotion->Add(MakeMotion<ScaleMotion>({WithdrawTime, Back::easeOut, WithdrawDelay},
                                                  WithdrawnScale, laser->GetObject()));
    if (laser->bodyTransform)
        animateOutMotion->Add(Overshooting(MakeMotion<PositionMotion>(
            {WithdrawTime, Back::easeIn, WithdrawDelay}, raised, laser->bodyTransform)));
    if (laser->ikTarget && laser->ikStartTransform)
        animateOutMotion->Add(Overshooting(MakeMotion<PositionMotion>(
            {ArmInTime, Back::easeIn}, laser->ikStartTransform->GetPosition(), laser->ikTarget)));
    const Ref<LaserBox> box = laser->containerBox;
    // Only the start of the closing is timed here. The door motion itself lives on the box, so
    // destroying the turret does not cut it short.
    animateOutMotion->Add(MakeDelay(DoorsCloseDelay, {box, [box] { box->CloseDoors(); }}));

    // Both glows are faded because this state can follow either aiming or firing, and the fade
    // also ends any pulse still running.
    for (const Ref<LaserWeaponChargeEffect>& glow :
         {laser->baseChargeEffect, laser->turretChargeEffect})
        if (glow)
            glow->AnimateToDefault(0, GlowFadeTime);
    // Raised as the withdrawal begins, so listeners hear it while the turret still exists.
    laser->onDeactivated();
}

void LaserDeactiveState::OnPhysicsStep() {
    animateOutMotion->Update(Time::Delta());
    // Destroying the object also runs Laser::OnDestroy, which clears any effects still listed.
    if (animateOutMotion->IsComplete())
        Destroy(laser->GetObject());
}

// The turret.

void Laser::OnCreate() {
    currentTransform = GetObject();
}

void Laser::OnStart() {
    // Taken as a world position, so the turret must already stand at its spawn point; every later
    // raise and drop is measured from it.
    if (bodyTransform)
        bodyOriginPosition = bodyTransform->GetPosition();
    SetState<LaserActiveState>();
}

void Laser::OnDestroy() {
    // Covers a turret destroyed in mid-fire, as by ResetToStart: the effects are not its children
    // and would otherwise stay in the scene.
    ClearEffectObjects();
}

void Laser::FaceTowardsFollowTarget() {
    if (!followTarget)
        return;
    const float delta = Time::Delta();
    const Vector3 target = followTarget->GetPosition();
    // The clamp keeps a long frame from carrying the arm past the target: at 0.6 s the share would
    // be 1.2 and is held at 1.
    if (ikTarget)
        ikTarget->SetPosition(Vector3::Lerp(ikTarget->GetPosition(), target,
                                            std::clamp(TurnRate * delta, 0.0f, 1.0f)));
    if (!headTransform)
        return;
    const Vector3 toTarget = (target - headTransform->GetPosition()).Normalized();
    // The added 90 suits a head that points down when unrotated: a target straight below is at -90
    // and needs a turn of 0, one to the right is at 0 and needs 90.
    const float degrees = std::atan2(toTarget.y, toTarget.x) * Math::RadToDeg + 90;
    headTransform->SetRotation(Quaternion::Slerp(
        headTransform->GetRotation(), Quaternion::Euler(0, 0, degrees), TurnRate * delta));
}

Vector3 Laser::FireDirection() const {
    if (!headTransform || !gunEndTransform)
        return Vector3::Down;
    // Runs from head to muzzle, not to the rider, so the beam goes where the gun points. As the
    // head lags behind its target, a fast rider can be ahead of the shot.
    return (gunEndTransform->GetPosition() - headTransform->GetPosition()).Normalized();
}

bool Laser::IsInFrontOfCamera() const {
    const Ref<Camera> camera = Camera::Main();
    // Without a camera or a muzzle the answer is no, which makes the aiming state withdraw the
    // turret.
    if (!camera || !gunEndTransform)
        return false;
    // Only the left side is tested. A muzzle at 0.05 of the view's width is out, while one past
    // the right edge, at 1.2, still counts as in front.
    return camera->WorldToViewportPoint(gunEndTransform->GetPosition()).x > InFrontViewport;
}

void Laser::SetSortingLayerGroupID(int layer) {
    if (const Ref<SortingGroup> group = GetComponent<SortingGroup>())
        group->SetSortingLayer(SortingLayer(layer));
}

void Laser::ClearEffectObjects() {
    // An effect may already be gone, hence the check. Emptying the list afterwards lets this be
    // called again from OnDestroy without destroying anything twice.
    for (const Ref<SceneObject>& effect : effectObjects)
        if (effect)
            Destroy(effect);
    effectObjects.clear();
}

void Laser::ResetToStart() {
    // A turret is made by its trigger, so a reset removes it; a trigger that has been reset can
    // make a new one.
    Destroy(GetObject());
}

// The trigger.

void LaserActivationTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    // A spent trigger, one not activated, a collider that is not the rider's and a missing
    // template all end here, before anything is counted.
    if (isTriggered || !isActivated || !RiderContact::IsRider(other) || !LaserTemplate)
        return;
    const Vector3 at = spawnTransform ? spawnTransform->GetPosition() : GetObject()->GetPosition();
    const Ref<Laser> laser = Instantiate<Laser>(LaserTemplate, GetObject()->GetParent());
    laser->GetObject()->SetPosition(at);
    // These have to be filled in before the turret's OnStart, since the arriving state opens the
    // box's doors straight away.
    laser->containerBox = laserBox;
    laser->followTarget = other->GetObject();
    laser->ignoreColliders = ignoreColliders;
    if (laserBox)
        laser->SetSortingLayerGroupID(laserBox->SortingLayerGroupID());
    ++triggerCount;
    // Spent only once the count reaches the total: with a triggerTotal of 2, the first contact
    // makes a turret and leaves the trigger live, and the second makes another and closes it.
    isTriggered = triggerCount >= triggerTotal;
    onTriggered();
}

void LaserActivationTrigger::ResetToStart() {
    // A trigger that is not resettable keeps its count and stays spent through a reset.
    if (!isResettable)
        return;
    isTriggered = false;
    triggerCount = 0;
}

// The box.

void LaserBox::OnCreate() {
    // Kinematic doors are not moved by gravity, so they stay shut until OpenDoors makes them
    // dynamic.
    SetDoorsKinematic();
    // The rotation at creation is taken as the shut position, to which CloseDoors and ResetToStart
    // return.
    if (doorLeftRigidBody)
        doorLeftOriginRotation = doorLeftRigidBody->GetObject()->GetLocalRotation();
    if (doorRightRigidBody)
        doorRightOriginRotation = doorRightRigidBody->GetObject()->GetLocalRotation();
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    if (!manager)
        return;
    manager->onCharacterCreated.Add(this, &LaserBox::OnCharacterCreated);
    // The rider may have been created before this box, in which case the event has already passed;
    // the direct call makes up for it.
    if (manager->localPlayer)
        OnCharacterCreated();
}

void LaserBox::OnDestroy() {
    // The manager can outlive the box and would keep calling it, so the subscription is taken back
    // here. The manager may also have gone first, hence the check.
    if (const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance())
        manager->onCharacterCreated.Remove(this, &LaserBox::OnCharacterCreated);
}

void LaserBox::OnCharacterCreated() {
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    const Ref<Player> player = manager ? manager->localPlayer : Ref<Player>();
    if (!player)
        return;
    // Includes inactive colliders, so parts of the box switched on later are ignored as well. The
    // rider and the bike can then pass the box and its swinging doors without a knock.
    const std::vector<Ref<Collider2D>> colliders =
        GetComponentsInChildren<Collider2D>(Search::WithInactive);
    if (player->character)
        player->character->SetIgnoreCollisionWith(colliders);
    if (player->vehicle)
        player->vehicle->SetIgnoreCollisionWith(colliders);
}

int LaserBox::SortingLayerGroupID() const {
    const Ref<SortingGroup> group = GetComponent<SortingGroup>();
    return int(group ? group->GetSortingLayer() : SortingLayer::Default);
}

Ref<MotionManager> LaserBox::Motions() {
    // Adds the manager on first use, so callers need not check for one.
    return GetOrAddComponent<MotionManager>();
}

void LaserBox::SetDoorsSimulated(bool value) {
    for (const Ref<Body2D>& door : {doorLeftRigidBody, doorRightRigidBody})
        if (door)
            door->SetSimulated(value);
}

void LaserBox::SetDoorsKinematic() {
    for (const Ref<Body2D>& door : {doorLeftRigidBody, doorRightRigidBody})
        if (door)
            door->SetBodyType(BodyType::Kinematic);
}

void LaserBox::OpenDoors() {
    for (const Ref<Body2D>& door : {doorLeftRigidBody, doorRightRigidBody})
        if (door) {
            // Handing the doors to the physics lets them swing freely; no motion drives the
            // opening.
            door->SetBodyType(BodyType::Dynamic);
            door->SetSimulated(true);
        }
    // Drops a closing motion that may still be running, which would otherwise go on turning the
    // doors against the physics.
    Motions()->Clear();
}

void LaserBox::CloseDoors() {
    // The doors are taken from the physics before the motion starts, so that only the motion turns
    // them.
    SetDoorsKinematic();
    SetDoorsSimulated(false);
    auto shut = MakeGroup();
    if (doorLeftRigidBody)
        shut->Add(MakeMotion<RotationMotion>({DoorsCloseTime, Bounce::easeOut},
                                             doorLeftOriginRotation, doorLeftRigidBody->GetObject(),
                                             true));
    if (doorRightRigidBody)
        shut->Add(MakeMotion<RotationMotion>({DoorsCloseTime, Bounce::easeOut},
                                             doorRightOriginRotation,
                                             doorRightRigidBody->GetObject(), true));
    Motions()->Add(shut);
}

void LaserBox::InitialiseReset() {
    // Records the shut position again, replacing the one from creation, so this must run while the
    // doors are shut.
    if (doorLeftRigidBody)
        doorLeftOriginRotation = doorLeftRigidBody->GetObject()->GetLocalRotation();
    if (doorRightRigidBody)
        doorRightOriginRotation = doorRightRigidBody->GetObject()->GetLocalRotation();
}

void LaserBox::ResetToStart() {
    if (doorLeftRigidBody)
        doorLeftRigidBody->GetObject()->SetLocalRotation(doorLeftOriginRotation);
    if (doorRightRigidBody)
        doorRightRigidBody->GetObject()->SetLocalRotation(doorRightOriginRotation);
    SetDoorsKinematic();
    SetDoorsSimulated(false);
    // Without this, a closing motion under way would go on writing rotations after the reset.
    Motions()->Clear();
}

void LaserBox::Pause() {
    SetEnabled(false);
    SetDoorsSimulated(false);
    // The motions are switched off, not cleared, so doors caught halfway through closing carry on
    // from there after the pause.
    Motions()->SetEnabled(false);
}

void LaserBox::Resume() {
    SetEnabled(true);
    SetDoorsSimulated(true);
    Motions()->SetEnabled(true);
}

}
