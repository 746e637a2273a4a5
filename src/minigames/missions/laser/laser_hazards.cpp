/*
 * Runs the laser beams and floor switches of a room. Laser drives two LaserBlocks and a beam line
 * from one phase clock: OnFrame fills the bars while the beam is off, starts the charge, then
 * flips the phase. A droid inside a lit beam is shocked once per contact, and the isTriggered flag
 * that marks this also holds the beam on. A Switch only starts its animation when pressed; its
 * targets are told later, from the animation event method.
 */
#include "minigames/missions/laser/laser_hazards.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/missions/laser/laser_data.h"
#include "minigames/missions/laser/laser_droid.h"
#include "minigames/missions/laser/laser_effects.h"

LUM_DESCRIBE(Dudu::MissionLaser::LaserPowerPanelBar, Dudu::Vantrix::MissionPowerPanelBar)
LUM_DESCRIBE(Dudu::MissionLaser::LaserPowerPanel, Dudu::Vantrix::MissionPowerPanel)
LUM_DESCRIBE(Dudu::MissionLaser::LaserBlock, Engine::Behaviour,
             Fields(LaserChargingParticleEffectTemplate, LaserActiveParticleEffectTemplate,
                    onMaterial, offMaterial, panel, rayEnd, meshRenderer, isOn, isCharging),
             Methods(SetOn, SetOff, StartCharging))
LUM_DESCRIBE(Dudu::MissionLaser::Laser, Dudu::FlaggedWhilePaused,
             Fields(LaserRayLineTemplate, startBlock, endBlock, timeSpeed, passedTime,
                    inactiveWaitTime, activeWaitTime, isTimed, isActive),
             Watched(isTriggered),
             Methods(TurnLaserOn, TurnLaserOff, Freeze, ResetToStart, Refresh))
LUM_DESCRIBE(Dudu::MissionLaser::Switch, Engine::Behaviour, Fields(isPressed, targets),
             Watched(hasInteraction),
             Methods(SetSwitched, SetIsPressed, SetIsPressReleased, PlayBounce,
                     OnAnimEventSwitchPressChanged))

namespace Dudu::MissionLaser {

namespace {

constexpr int BarTotal = 3;
/// Charging starts this many seconds of real time before the beam comes on.
constexpr float ChargeLead = 1.5f;
// Doubled to 0.2 per axis when the sweep's box is built.
constexpr float SparkHalfExtent = 0.1f;
constexpr float SparkInset = 0.1f;
constexpr float TriggerThickness = 0.3f;

/// The first hit of a swept box that is the droid.
std::optional<RayHit> SweepForCharacter(Ref<SceneObject> from, float distance) {
    // Takes every hit along the path, triggers included, because something other than the droid
    // may be hit as well; the loop then picks out the droid.
    const auto hits = Physics3D::SweepAll(
        Probe::Box(from->GetPosition(), Vector3::One * (SparkHalfExtent * 2)), from->GetForward(),
        distance, QueryFilter(QueryFilter::UsualLayers, Triggers::Hit));
    for (const RayHit& hit : hits) {
        if (hit.collider && IsCharacter(*hit.collider->GetObject()))
            return hit;
    }
    return std::nullopt;
}

}

// Multiplies the speed already set, so call it once per new effect: with a timeFactor of 0.5, a
// second call would leave the particles at a quarter speed. Inactive children are scaled too, so
// they are right when they are switched on later.
void ScaleParticleSpeeds(const SceneObject& effect) {
    for (const Ref<Particles>& particles :
         effect.GetComponentsInChildren<Particles>(Search::WithInactive))
        particles->simulationSpeed *= GameConstants::timeFactor;
}

void LaserBlock::OnCreate() {
    if (!meshRenderer)
        meshRenderer = GetComponent<MeshRenderer>();
    // A rayEnd set by hand wins. Otherwise the first child whose lowercased name contains "rayend"
    // is taken, so "RayEnd_01" matches.
    if (!rayEnd) {
        for (const Ref<SceneObject>& child : GetObject()->GetChildren()) {
            std::string name = child->GetName();
            // The unsigned char parameter matters: std::tolower is undefined for negative char
            // values.
            std::ranges::transform(name, name.begin(),
                                   [](unsigned char c) { return std::tolower(c); });
            if (name.find("rayend") != std::string::npos) {
                rayEnd = child;
                break;
            }
        }
    }
}

void LaserBlock::AddEffect(Ref<Template> effect) {
    if (!effect)
        return;
    // Effects become children of rayEnd, which is how SetOff and StartCharging find and remove
    // them. Anything else parented there would be destroyed with them.
    ScaleParticleSpeeds(*Instantiate(effect, rayEnd));
}

void LaserBlock::SetOn() {
    if (isOn)
        return;
    // The charging effect is not cleared here; SetOff removes it together with the active one.
    isOn = true;
    isCharging = false;
    panel->SetPowerValue(BarTotal);
    meshRenderer->SetMaterial(onMaterial);
    AddEffect(LaserActiveParticleEffectTemplate);
}

void LaserBlock::SetOff() {
    // A block that was charging when its laser was reset to off drops the charge too, or its glow
    // would warn of a beam that is a whole off phase away.
    if (!isOn && !isCharging)
        return;
    isOn = false;
    isCharging = false;
    panel->SetPowerValue(0);
    meshRenderer->SetMaterial(offMaterial);
    rayEnd->DestroyChildren();
}

void LaserBlock::StartCharging() {
    if (isCharging)
        return;
    // Laser::OnFrame calls this on each frame of the lead time, so the flag keeps the effect from
    // being created again every frame.
    isCharging = true;
    rayEnd->DestroyChildren();
    AddEffect(LaserChargingParticleEffectTemplate);
}

void Laser::OnCreate() {
    const Ref<SceneObject> beam = Instantiate(LaserRayLineTemplate, GetObject());
    rayLineEffect = beam->GetComponent<LightningLineEffect>();
    // The line takes its ends in the beam object's own space. Both blocks need their rayEnd by
    // now.
    rayLineEffect->startPoint = beam->InverseTransformPoint(startBlock->rayEnd->GetPosition());
    rayLineEffect->endPoint = beam->InverseTransformPoint(endBlock->rayEnd->GetPosition());
    // The designed state is saved here because the TurnLaser methods overwrite isActive and
    // passedTime.
    m_IsStartActive = isActive;
    m_StartPassedTime = passedTime;
}

void Laser::OnStart() {
    if (isActive)
        TurnLaserOn();
    else
        TurnLaserOff();
    // Put back last, since TurnLaserOn and TurnLaserOff zero the clock. A laser designed off at
    // 1.2 of a 3 second wait then comes on after 1.8, not 3.
    passedTime = m_StartPassedTime;
}

void Laser::TurnLaserOn() {
    isActive = true;
    passedTime = 0;
    startBlock->SetOn();
    endBlock->SetOn();
    rayLineEffect->SetVisible(true);
}

void Laser::TurnLaserOff() {
    isActive = false;
    passedTime = 0;
    startBlock->SetOff();
    endBlock->SetOff();
    rayLineEffect->SetVisible(false);
}

// Stops the clock and leaves the beam as it is, lit or dark. ResetToStart sets it going again.
void Laser::Freeze() {
    m_IsPlaying = false;
}

void Laser::ResetToStart() {
    isTriggered = false;
    m_IsPlaying = true;
    rayLineEffect->ClearEffects();
    if (m_IsStartActive)
        TurnLaserOn();
    else
        TurnLaserOff();
    passedTime = m_StartPassedTime;
}

void Laser::OnFrame() {
    if (!m_IsPlaying || isPaused)
        return;
    const float factor = GameConstants::timeFactor;
    passedTime += Time::Delta() * factor * timeSpeed;
    if (!isActive) {
        // Rounds to the nearest bar: with a wait of 3, a clock of 1.6 shows 2 bars, and the third
        // appears shortly after 2.5, before the beam comes on.
        const int bars = int(std::nearbyint(passedTime / inactiveWaitTime * BarTotal));
        // The clock runs at timeFactor, so the lead is scaled by it too. With a factor of 0.5 and
        // a timeSpeed of 1, charging starts 0.75 before the end on the clock, which is 1.5 real
        // seconds.
        if (inactiveWaitTime - passedTime < factor * ChargeLead) {
            startBlock->StartCharging();
            endBlock->StartCharging();
        }
        startBlock->panel->SetPowerValue(bars);
        endBlock->panel->SetPowerValue(bars);
        if (isTimed && passedTime >= inactiveWaitTime)
            TurnLaserOn();
    } else if (isTimed && passedTime >= activeWaitTime && !isTriggered) {
        TurnLaserOff();
    }
}

// Uses the stay event rather than the begin event, so a beam that comes on around a standing droid
// still hits it.
void Laser::OnOverlapStay(Ref<Collider> other) {
    if (!isActive || isTriggered || isPaused || !IsCharacter(*other->GetObject()))
        return;
    const Ref<Character> character = other->GetComponentInParent<Character>();
    if (!character)
        return;
    // Set before the shock so that later stay events of the same contact do nothing.
    isTriggered = true;
    character->SetShocked();
    AddSparks();
}

void Laser::AddSparks() {
    const Ref<SceneObject> from = startBlock->rayEnd;
    const Ref<SceneObject> to = endBlock->rayEnd;
    const float distance = Vector3::Distance(from->GetPosition(), to->GetPosition());
    // The droid is swept for from both ends to get a spark on each side of it. If the start
    // block's sweep misses, the beam is left without sparks.
    const std::optional<RayHit> first = SweepForCharacter(from, distance);
    if (!first)
        return;
    const std::optional<RayHit> second = SweepForCharacter(to, distance);
    rayLineEffect->ClearEffects();
    const Quaternion turn = GetObject()->GetRotation();
    // Each spark is pulled 0.1 back toward the block its sweep came from, and the two are turned
    // 180 degrees apart.
    rayLineEffect->AddImpactPoint(first->point - from->GetForward() * SparkInset,
                                  turn * Quaternion::Euler({0, 180, 0}));
    // Without a hit from the far end the second spark stands where the beam leaves that block.
    const Vector3 farPoint = second ? second->point : to->GetPosition();
    rayLineEffect->AddImpactPoint(farPoint - to->GetForward() * SparkInset, turn);
}

void Laser::OnOverlapEnd(Ref<Collider>) {
    isTriggered = false;
}

// Expects the laser's origin midway between the blocks and the start block at the greater local z:
// ends at 2 and -2 give a box of length 4 centred on 0.
void Laser::Refresh() {
    const Vector3 start = GetObject()->InverseTransformPoint(startBlock->rayEnd->GetPosition());
    const Vector3 end = GetObject()->InverseTransformPoint(endBlock->rayEnd->GetPosition());
    if (const Ref<BoxCollider> box = GetComponent<BoxCollider>()) {
        box->SetSize({TriggerThickness, TriggerThickness, start.z - end.z});
        box->SetCenter({0, start.y, 0});
    }
}

void Switch::OnCreate() {
    m_Animator = GetComponent<Animator>();
    // Picks the resting state for the designed position; "Press" and "Release" below play the
    // change.
    m_Animator->SetTrigger(isPressed ? "Pressed" : "Released");
}

void Switch::SetIsPressed() {
    isPressed = true;
    m_Animator->SetTrigger("Press");
}

void Switch::SetIsPressReleased() {
    isPressed = false;
    m_Animator->SetTrigger("Release");
}

void Switch::SetSwitched() {
    if (isPressed)
        SetIsPressReleased();
    else
        SetIsPressed();
}

void Switch::PlayBounce() {
    m_Animator->SetTrigger("Bounce");
}

void Switch::OnOverlapBegin(Ref<Collider> other) {
    if (isPressed || !IsCharacter(*other->GetObject()))
        return;
    // Set before the press, because the animation event tells the targets only while this is true.
    hasInteraction = true;
    SetIsPressed();
}

void Switch::OnOverlapEnd(Ref<Collider>) {
    hasInteraction = false;
}

void Switch::OnAnimEventSwitchPressChanged() {
    if (targets.empty())
        Log::Info("No Targets For Switch: {}", GetObject()->GetName());
    // A plate toggled through SetSwitched without the droid on it stops here, so its change is not
    // passed on to its own targets.
    if (!hasInteraction)
        return;
    for (const Ref<SceneObject>& target : targets) {
        // Sent by name, so a target may be any object with a SetSwitched method, another Switch
        // included. Empty entries are skipped.
        if (target)
            target->SendMessage("SetSwitched");
    }
}

}
