/*
 * Runs the hazards set in the floor: a charge that travels along a path, a panel that switches on
 * and off, and a trapdoor with its laser emitters. Each hazard keeps its own clock in OnFrame,
 * which stands still while the hazard is paused or frozen. Contacts find the droid through
 * CharacterOf and call its SetShocked or SetFall, with isTriggered as a latch so that one contact
 * acts once. OnCreate stores the authored clock before play changes it, and ResetToStart goes back
 * to it, which also ends a Freeze.
 */
#include "minigames/missions/laser/laser_floor_hazards.h"

#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/missions/laser/laser_data.h"
#include "minigames/missions/laser/laser_droid.h"
#include "minigames/missions/laser/laser_effects.h"

LUM_DESCRIBE_RECORD(Dudu::MissionLaser::MovementPathNode,
                    Fields(direction, distance, startDelay, endDelay, duration))
LUM_DESCRIBE(Dudu::MissionLaser::LaserFloorPath, Dudu::FlaggedWhilePaused,
             Fields(LightningEffectTemplate, pathNodes, highlight, panelTransforms, isLooped,
                    isPingPong, passedTime, timeSpeed, isReversed),
             Watched(isTriggered), Methods(Freeze, ResetToStart))
LUM_DESCRIBE(Dudu::MissionLaser::LaserFloorSwitchPowerPanel, Engine::Behaviour,
             Fields(iconSpriteRenderers, background, pulseInColor, pulseOutColor, activeColor),
             Watched(isCharging),
             Methods(PlayChargingPulse, StopChargingPulse, PlayActivePulse, SetIsOff, SetIconAlpha,
                     SetIconsEnabled, SetBackgroundVisible))
LUM_DESCRIBE(Dudu::MissionLaser::LaserFloorSwitch, Dudu::FlaggedWhilePaused,
             Fields(onMaterial, offMaterial, isActive, offTime, activeTime, passedTime,
                    effectObjects, panelContainer, powerPanel),
             Watched(isTriggered), Methods(Freeze, ResetToStart, SetIsOn, SetIfOff))
LUM_DESCRIBE(Dudu::MissionLaser::TrapdoorLaserEmitter, Engine::Behaviour,
             Fields(LaserRayLineTemplate, LaserActiveEffectTemplate, startNode, endNode,
                    lightObjects),
             Methods(TurnOn, TurnOff, ClearEffects))
LUM_DESCRIBE_ENUM(Dudu::MissionLaser::Trapdoor::StateOption, CLOSED, OPENED, OPENINING, CLOSING)
LUM_DESCRIBE(Dudu::MissionLaser::Trapdoor, Dudu::FlaggedWhilePaused,
             Fields(closedWaitTime, openWaitTime, passedTime, isOpen, movementLength, doorLeft,
                    doorRight, doorLeftEnd, doorRightEnd, laserEmitters),
             Watched(waitTime, isTriggered, m_State),
             Methods(Freeze, ResetToStart, PlayOpen, PlayClose))

namespace Dudu::MissionLaser {

namespace {

constexpr float PanelLightningTurn = 40;
constexpr float PanelLightningLift = 0.1f;
constexpr float DefaultLegSeconds = 0.5f;
// Seconds of warning before a panel switches on.
constexpr float WarningLead = 2;
constexpr float IconPulseSeconds = 0.1f;
constexpr float IconLowAlpha = 0.2f;
constexpr float BackgroundPulseSeconds = 0.2f;
// Added to the background flash's speed after each round of it.
constexpr float QuickeningStep = 0.1f;
constexpr float ActiveFadeSeconds = 0.2f;
constexpr float ActiveFadeDelay = 0.1f;
constexpr float SlideSeconds = 0.3f;
/// Into an opening slide, the opening is wide enough to fall through.
constexpr float FallOpenAfter = 0.15f;
constexpr float EmitterEffectLift = 0.08f;

// Gives an empty reference for anything but the droid, which callers use as their test. The search
// goes up the hierarchy, so the collider may sit on a part below the Character.
Ref<Character> CharacterOf(const Collider& other) {
    return IsCharacter(*other.GetObject()) ? other.GetComponentInParent<Character>()
                                           : Ref<Character>();
}

}

void LaserFloorPath::OnCreate() {
    // The authored passedTime is a head start into the motion. It is kept apart because OnFrame
    // overwrites passedTime.
    m_StartPassedTime = passedTime;
    if (!LightningEffectTemplate)
        return;
    for (const Ref<SceneObject>& panel : panelTransforms) {
        const Ref<SceneObject> lightning = Instantiate(LightningEffectTemplate, panel);
        // A random turn for each panel hides that they all carry the same effect.
        lightning->SetLocalEulerAngles(
            {0, RandomUtil::GetRange(-PanelLightningTurn, PanelLightningTurn), 0});
        lightning->SetLocalPosition(Vector3::Up * PanelLightningLift);
    }
}

void LaserFloorPath::OnStart() {
    // Must be read before Compile, which may already move the object by the head start.
    m_StartPosition = GetObject()->GetLocalPosition();
    Compile();
}

// Turns the legs, which are relative, into a sequence of moves to fixed points. From the origin, 3
// along x and then 2 along z give the targets (3,0,0) and (3,0,2); ping-pong adds (3,0,0) and
// (0,0,0). Reversed, the legs run last to first with their signs turned: (0,0,-2), then (-3,0,-2).
// The object's own position is the starting point either way.
void LaserFloorPath::Compile() {
    m_AnimateMotion = MakeSequence({}, GetObject());
    std::vector<MovementPathNode> legs = pathNodes;
    if (isReversed)
        std::ranges::reverse(legs);
    const float sign = isReversed ? -1.0f : 1.0f;
    Vector3 point = GetObject()->GetLocalPosition();
    std::vector<MotionPtr> motions;
    for (const MovementPathNode& leg : legs) {
        point += leg.direction * (leg.distance * sign);
        // A forward leg with no duration of its own takes half a second.
        const float seconds = leg.duration == 0 ? DefaultLegSeconds : leg.duration;
        auto move = MakeMotion<PositionMotion>(
            {seconds, Linear::easeNone, leg.startDelay, leg.endDelay}, point, GetObject(), true);
        if (motions.empty())
            move->resetFromStart = true;
        motions.push_back(move);
    }
    if (isPingPong) {
        // Walks the same list backwards and takes each leg off again, so the last target is the
        // starting point and a looped path joins up without a jump.
        for (auto leg = legs.rbegin(); leg != legs.rend(); ++leg) {
            point -= leg->direction * (leg->distance * sign);
            motions.push_back(MakeMotion<PositionMotion>(
                {leg->duration, Linear::easeNone, leg->startDelay, leg->endDelay}, point,
                GetObject(), true));
        }
    }
    m_AnimateMotion->Add(motions);
    if (isLooped)
        m_AnimateMotion->repeatTotal = -1;
    passedTime = m_StartPassedTime;
    // Plays the head start in one update, so paths with equal legs but different passedTime values
    // run out of step with each other.
    if (passedTime > 0)
        m_AnimateMotion->Update(passedTime);
}

void LaserFloorPath::OnFrame() {
    // A path that has hit the droid stands still as long as isTriggered is set.
    if (isTriggered || !m_IsPlaying || isPaused || !m_AnimateMotion)
        return;
    // timeSpeed scales the time fed to the whole sequence: at 2 the path runs through its legs
    // twice as fast.
    m_AnimateMotion->Update(Time::Delta() * GameConstants::timeFactor * timeSpeed);
    passedTime = m_AnimateMotion->time;
}

// Stops the movement only. Contacts are still handled, as OnOverlapBegin does not look at
// m_IsPlaying.
void LaserFloorPath::Freeze() {
    m_IsPlaying = false;
}

void LaserFloorPath::ResetToStart() {
    m_IsPlaying = true;
    isTriggered = false;
    passedTime = m_StartPassedTime;
    GetObject()->SetLocalPosition(m_StartPosition);
    if (!m_AnimateMotion)
        return;
    // The object is already back at its starting place here, so the rewound sequence and the
    // replayed head start leave it where OnStart first did.
    m_AnimateMotion->Reset();
    if (passedTime > 0)
        m_AnimateMotion->Update(passedTime);
}

// The callback is held by the compiled sequence, so a call made before OnStart has built it has no
// effect.
void LaserFloorPath::SetOnComplete(Action<> callback) {
    if (m_AnimateMotion)
        m_AnimateMotion->onComplete = std::move(callback);
}

void LaserFloorPath::SetOnRepeat(Action<> callback) {
    if (m_AnimateMotion)
        m_AnimateMotion->onRepeat = std::move(callback);
}

void LaserFloorPath::OnOverlapBegin(Ref<Collider> other) {
    if (isTriggered || isPaused)
        return;
    if (const Ref<Character> character = CharacterOf(*other)) {
        // Set before the droid is told, so the path is already halted and latched whatever
        // SetShocked sets off.
        isTriggered = true;
        character->SetShocked();
    }
}

// Clearing the latch also lets OnFrame move the path again, unless it has been frozen.
void LaserFloorPath::OnOverlapEnd(Ref<Collider>) {
    isTriggered = false;
}

// May find no manager, so callers test the result before they use it.
Ref<MotionManager> LaserFloorSwitchPowerPanel::Motions() const {
    return GetComponentInParent<MotionManager>(Search::WithInactive);
}

// The switch calls this in every frame of its warning time; isCharging lets only the first call
// build the motions. Icons and background pulse side by side as two endless loops, the icons
// taking 0.2 s a round and the background 0.4 s at first.
void LaserFloorSwitchPowerPanel::PlayChargingPulse() {
    if (isCharging)
        return;
    isCharging = true;
    auto icons = MakeSequence({MakeMotion<NumberMotion>({IconPulseSeconds, Linear::easeNone}),
                               MakeMotion<NumberMotion>({IconPulseSeconds, Linear::easeNone})},
                              this);
    const auto& steps = icons->GetMotions();
    // The casts rely on the two motions made just above being NumberMotions, in this order.
    auto* rise = static_cast<NumberMotion*>(steps[0].get());
    auto* fall = static_cast<NumberMotion*>(steps[1].get());
    rise->SetParameters(IconLowAlpha, 1);
    fall->SetParameters(1, IconLowAlpha);
    rise->onApply.Add(this, &LaserFloorSwitchPowerPanel::SetIconAlpha);
    fall->onApply.Add(this, &LaserFloorSwitchPowerPanel::SetIconAlpha);
    icons->repeatTotal = -1;
    auto flashes = MakeSequence(
        {MakeMotion<ColorSpriteRendererMotion>({BackgroundPulseSeconds}, background, pulseInColor),
         MakeMotion<ColorSpriteRendererMotion>({BackgroundPulseSeconds}, background,
                                               pulseOutColor)},
        this);
    flashes->repeatTotal = -1;
    // Each round makes the next one quicker, so the flashing grows more urgent towards the
    // switch-on. The lambda takes a plain pointer because the motion itself holds the callback; an
    // owning pointer would make the motion keep itself alive.
    flashes->onRepeat = {this, [motion = flashes.get()] { motion->deltaSpeed += QuickeningStep; }};
    // The group is filed under this panel, which is how StopChargingPulse finds it.
    m_PulseMotion = MakeGroup({icons, flashes}, this);
    if (const Ref<MotionManager> motions = Motions())
        motions->Add(m_PulseMotion);
}

void LaserFloorSwitchPowerPanel::StopChargingPulse() {
    // Without a running pulse nothing is removed, which matters because the fade of
    // PlayActivePulse is filed under the same target and would be cut short.
    if (!isCharging)
        return;
    isCharging = false;
    if (const Ref<MotionManager> motions = Motions())
        motions->Remove(MotionTarget(this));
}

void LaserFloorSwitchPowerPanel::PlayActivePulse() {
    if (const Ref<MotionManager> motions = Motions()) {
        // Ends whatever still drives the background, so that nothing writes over the colour set
        // next.
        motions->Remove(MotionTarget(this));
        background->SetColor(activeColor);
        auto fade = MakeMotion<AlphaSpriteRendererMotion>(
            {ActiveFadeSeconds, Quadratic::easeOut, ActiveFadeDelay}, 0.0f, background);
        // Files the fade under the panel instead of the background, so that removal by the panel's
        // target reaches it too.
        fade->targetObject = MotionTarget(this);
        motions->Add(fade);
    }
}

void LaserFloorSwitchPowerPanel::SetIsOff() {
    // The pulse has to end first, or its next step would bring the icons back.
    StopChargingPulse();
    SetIconAlpha(0);
}

void LaserFloorSwitchPowerPanel::SetIconAlpha(float alpha) {
    for (const Ref<SpriteRenderer>& icon : iconSpriteRenderers) {
        icon->SetAlpha(alpha);
        // A fully transparent icon is switched off altogether. The pulse never goes below 0.2, so
        // icons stay enabled while it runs.
        icon->SetEnabled(alpha > 0);
    }
}

void LaserFloorSwitchPowerPanel::SetIconsEnabled(bool isEnabled) {
    for (const Ref<SpriteRenderer>& icon : iconSpriteRenderers)
        icon->SetEnabled(isEnabled);
}

void LaserFloorSwitchPowerPanel::SetBackgroundVisible(bool isVisible) {
    background->SetEnabled(isVisible);
}

void LaserFloorSwitch::OnCreate() {
    m_StartPassedTime = passedTime;
    m_StartIsActive = isActive;
    // Without a container the list stays empty and switching changes no materials.
    if (panelContainer)
        m_PanelMeshRenderers =
            panelContainer->GetComponentsInChildren<MeshRenderer>(Search::WithInactive);
}

// Alternates between offTime and activeTime on one clock, which goes back to zero at each change.
void LaserFloorSwitch::OnFrame() {
    if (!m_IsPlaying || isPaused)
        return;
    passedTime += Time::Delta();
    if (isActive) {
        if (passedTime > activeTime) {
            passedTime = 0;
            SetIfOff();
        }
        return;
    }
    // With an offTime of 5 the warning starts at 3 s and the panel switches on just after 5 s. An
    // offTime of 2 or less warns from its first frame.
    if (offTime - passedTime <= WarningLead)
        powerPanel->PlayChargingPulse();
    if (passedTime > offTime) {
        passedTime = 0;
        SetIsOn();
        // Must follow SetIsOn. That call stops the charging pulse by removing all motions filed
        // under the panel, and would take this fade with them if it came second.
        powerPanel->PlayActivePulse();
    }
}

void LaserFloorSwitch::SetIsOn() {
    isActive = true;
    for (const Ref<MeshRenderer>& mesh : m_PanelMeshRenderers)
        mesh->SetMaterial(onMaterial);
    powerPanel->StopChargingPulse();
    // The stopped pulse leaves the icons at whatever alpha it had reached, so they are cleared
    // here.
    powerPanel->SetIconAlpha(0);
    SetEffectsEnabled(true);
}

void LaserFloorSwitch::SetIfOff() {
    isActive = false;
    for (const Ref<MeshRenderer>& mesh : m_PanelMeshRenderers)
        mesh->SetMaterial(offMaterial);
    SetEffectsEnabled(false);
}

void LaserFloorSwitch::SetEffectsEnabled(bool isEnabled) {
    for (const Ref<SceneObject>& effect : effectObjects)
        effect->SetActive(isEnabled);
}

void LaserFloorSwitch::Freeze() {
    m_IsPlaying = false;
}

void LaserFloorSwitch::ResetToStart() {
    m_IsPlaying = true;
    // A droid destroyed while shocked on the panel reports no end of its contact.
    isTriggered = false;
    passedTime = m_StartPassedTime;
    isActive = m_StartIsActive;
    // Goes through the setters so that materials and effects match the restored state, whatever
    // the panel was showing.
    if (isActive)
        SetIsOn();
    else
        SetIfOff();
}

// Answers to staying and not just to entering, because the droid may already stand on the panel
// when it switches on.
void LaserFloorSwitch::OnOverlapStay(Ref<Collider> other) {
    if (!isActive || isTriggered || isPaused)
        return;
    if (const Ref<Character> character = CharacterOf(*other)) {
        isTriggered = true;
        character->SetShocked();
    }
}

void LaserFloorSwitch::OnOverlapEnd(Ref<Collider>) {
    isTriggered = false;
}

void TrapdoorLaserEmitter::TurnOn() {
    // A second call while on would build the ray and its end effects again.
    if (m_IsOn)
        return;
    m_IsOn = true;
    ClearEffects();
    // Without effects the emitter still counts as on, so TurnOff stays its counterpart, but the
    // ray, the end effects and the lights are left out.
    if (!GameConstants::effectsEnabled)
        return;
    rayLineObject = Instantiate(LaserRayLineTemplate, GetObject());
    const Ref<LightningLineEffect> line = rayLineObject->GetComponent<LightningLineEffect>();
    // The nodes may stand anywhere in the scene; their positions are brought into the ray object's
    // own space, in which the line's points are given.
    line->startPoint = rayLineObject->InverseTransformPoint(startNode->GetPosition());
    line->endPoint = rayLineObject->InverseTransformPoint(endNode->GetPosition());
    if (LaserActiveEffectTemplate) {
        const Ref<SceneObject> atEnd = Instantiate(LaserActiveEffectTemplate, endNode);
        // The two end effects mirror each other: this one is raised by 0.08 and tilted by -90
        // degrees, the one at the start is lowered by 0.08 and tilted by 90.
        atEnd->SetLocalPosition({0, EmitterEffectLift, 0});
        atEnd->SetLocalEulerAngles({-90, 0, 0});
        const Ref<SceneObject> atStart = Instantiate(LaserActiveEffectTemplate, startNode);
        atStart->SetLocalPosition({0, -EmitterEffectLift, 0});
        atStart->SetLocalEulerAngles({90, 0, 0});
        effectObjects = {atEnd, atStart};
    }
    // Comes after ClearEffects, which switches these lights off.
    for (const Ref<SceneObject>& light : lightObjects)
        light->SetActive(true);
}

void TrapdoorLaserEmitter::TurnOff() {
    if (!m_IsOn)
        return;
    m_IsOn = false;
    ClearEffects();
}

void TrapdoorLaserEmitter::ClearEffects() {
    if (rayLineObject)
        Destroy(rayLineObject);
    // Emptied so that a repeated call does not destroy the same object twice.
    rayLineObject = {};
    for (const Ref<SceneObject>& effect : effectObjects) {
        if (effect)
            Destroy(effect);
    }
    for (const Ref<SceneObject>& light : lightObjects)
        light->SetActive(false);
    effectObjects.clear();
}

void Trapdoor::OnCreate() {
    m_IsStartOpen = isOpen;
    m_StartPassedTime = passedTime;
    m_Box = GetComponent<BoxCollider>();
    // The doors must be in their closed pose at creation, even for a trapdoor that starts open,
    // since the open places are measured from here. A movementLength of 2 moves each door by 1, to
    // the left and to the right.
    m_DoorLeftOriginPosition = doorLeft->GetLocalPosition();
    m_DoorRightOriginPosition = doorRight->GetLocalPosition();
    const Vector3 half = Vector3::Right * (movementLength * 0.5f);
    m_DoorLeftOpenPosition = m_DoorLeftOriginPosition - half;
    m_DoorRightOpenPosition = m_DoorRightOriginPosition + half;
}

void Trapdoor::OnStart() {
    TakeStartConfiguration();
}

// Puts doors, box, lasers and clock straight into the starting state without a slide. Both OnStart
// and ResetToStart use it, and it reads isOpen, which must be right beforehand.
void Trapdoor::TakeStartConfiguration() {
    if (isOpen) {
        m_State = StateOption::OPENED;
        waitTime = openWaitTime;
        m_Box->SetEnabled(true);
        doorLeft->SetLocalPosition(m_DoorLeftOpenPosition);
        doorRight->SetLocalPosition(m_DoorRightOpenPosition);
        TurnOnEmitterLasers();
    } else {
        m_State = StateOption::CLOSED;
        waitTime = closedWaitTime;
        m_Box->SetEnabled(false);
        doorLeft->SetLocalPosition(m_DoorLeftOriginPosition);
        doorRight->SetLocalPosition(m_DoorRightOriginPosition);
        TurnOffEmitterLasers();
    }
    // The head start shortens the first wait: with closedWaitTime 3 and passedTime 1, the doors
    // begin to open once 2 more seconds have been counted.
    passedTime = m_StartPassedTime;
    // Measures the door ends, so it has to come after the doors are placed.
    UpdateCollider();
}

void Trapdoor::UpdateCollider() {
    const float left = GetObject()->InverseTransformPoint(doorLeftEnd->GetPosition()).x;
    const float right = GetObject()->InverseTransformPoint(doorRightEnd->GetPosition()).x;
    const Vector3 size = m_Box->GetSize();
    m_Box->SetCenter({});
    m_Box->SetSize({right - left, size.y, size.z});
}

void Trapdoor::OnFrame() {
    if (!m_IsPlaying || isPaused)
        return;
    // The slide runs on plain frame time, while the waits below are scaled by timeFactor. A slide
    // that ends in this update sets the state and clears the clock, so its wait starts counting in
    // the same frame.
    if (IsTransitioning() && m_DoorAnimation)
        m_DoorAnimation->Update(Time::Delta());
    if (m_State == StateOption::OPENED || m_State == StateOption::CLOSED) {
        passedTime += Time::Delta() * GameConstants::timeFactor;
        if (passedTime > waitTime) {
            if (m_State == StateOption::OPENED)
                PlayClose();
            else
                PlayOpen();
        }
    }
}

// Slides both doors together and settles the new state at the end. The callbacks read m_IsOpening,
// so the caller sets it first.
void Trapdoor::StartSlide(Vector3 left, Vector3 right, IEase ease) {
    m_DoorAnimation =
        MakeGroup({MakeMotion<PositionMotion>({SlideSeconds, ease}, left, doorLeft, true),
                   MakeMotion<PositionMotion>({SlideSeconds, ease}, right, doorRight, true)},
                  this);
    m_DoorAnimation->onUpdate = {this, &Trapdoor::OnSlideStep};
    m_DoorAnimation->onComplete = {this, [this] {
                                       passedTime = 0;
                                       if (m_IsOpening) {
                                           isOpen = true;
                                           m_State = StateOption::OPENED;
                                           waitTime = openWaitTime;
                                       } else {
                                           m_State = StateOption::CLOSED;
                                           waitTime = closedWaitTime;
                                           isOpen = false;
                                           m_Box->SetEnabled(false);
                                           // The lasers burn through the whole closing slide and
                                           // go out only when the doors have met their closed
                                           // places.
                                           TurnOffEmitterLasers();
                                       }
                                       m_DoorAnimation.reset();
                                   }};
}

void Trapdoor::OnSlideStep() {
    UpdateCollider();
    // The box wakes halfway through the 0.3 s slide. The quadratic ease-in has then covered a
    // quarter of the way, so doors that travel 1 each have moved 0.25.
    if (m_IsOpening && m_DoorAnimation && m_DoorAnimation->time >= FallOpenAfter)
        m_Box->SetEnabled(true);
}

void Trapdoor::PlayOpen() {
    // Repeated calls do not restart a slide. A call during the closing slide is let through and
    // replaces it.
    if (m_State == StateOption::OPENED || m_State == StateOption::OPENINING)
        return;
    m_State = StateOption::OPENINING;
    m_IsOpening = true;
    TurnOnEmitterLasers();
    StartSlide(m_DoorLeftOpenPosition, m_DoorRightOpenPosition, Quadratic::easeIn);
}

void Trapdoor::PlayClose() {
    if (m_State == StateOption::CLOSED || m_State == StateOption::CLOSING)
        return;
    m_State = StateOption::CLOSING;
    m_IsOpening = false;
    StartSlide(m_DoorLeftOriginPosition, m_DoorRightOriginPosition, Quadratic::easeOut);
    // The gap stays open to a fall until the closing slide completes, which is when the box is
    // switched off.
    m_Box->SetEnabled(true);
}

void Trapdoor::TurnOnEmitterLasers() {
    for (const Ref<TrapdoorLaserEmitter>& emitter : laserEmitters)
        emitter->TurnOn();
}

void Trapdoor::TurnOffEmitterLasers() {
    for (const Ref<TrapdoorLaserEmitter>& emitter : laserEmitters) {
        if (emitter->IsOn())
            emitter->TurnOff();
    }
}

// Halts a slide where it is as well as the waiting. Contacts are still handled.
void Trapdoor::Freeze() {
    m_IsPlaying = false;
}

void Trapdoor::ResetToStart() {
    StopAllRoutines();
    m_IsPlaying = true;
    // Dropping the slide keeps its completion from changing the state after the reset.
    m_DoorAnimation.reset();
    isTriggered = false;
    // Restored before TakeStartConfiguration, which chooses the pose by it.
    isOpen = m_IsStartOpen;
    passedTime = m_StartPassedTime;
    TakeStartConfiguration();
}

void Trapdoor::OnOverlapStay(Ref<Collider> other) {
    if (isTriggered || isPaused)
        return;
    const Ref<Character> character = CharacterOf(*other);
    // A droid in the middle of a step is left alone, so it can cross the opening; the test comes
    // round again while it stays in contact.
    if (!character || character->isMoving)
        return;
    const Bounds box = m_Box->GetBounds();
    const Bounds droid = other->GetBounds();
    // Tests only the droid's width, by taking height and depth from the box itself. With the box
    // from -0.8 to 0.8, a droid from -0.1 to 0.5 falls, while one from 0.3 to 0.9 still has an
    // edge on the door.
    const Vector3 left{droid.Min().x, box.center.y, box.center.z};
    const Vector3 right{droid.Max().x, box.center.y, box.center.z};
    if (!box.Contains(left) || !box.Contains(right))
        return;
    isTriggered = true;
    character->SetFall();
}

void Trapdoor::OnOverlapEnd(Ref<Collider>) {
    isTriggered = false;
}

}
