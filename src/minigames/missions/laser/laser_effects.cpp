/*
 * Gives the rooms' decoration its random life. The components share no state: they draw random
 * starting values in OnCreate, so that copies of one prop do not run in step. The lightning
 * randomizer, the spinner and the blinking light then run a timer of their own in OnFrame and draw
 * new values when it runs out. The lightning group makes its choice once, at creation.
 */
#include "minigames/missions/laser/laser_effects.h"

#include "engine/render/sprite_renderer.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Dudu::MissionLaser::LightningLineEffect, Dudu::LightningLine)
LUM_DESCRIBE(Dudu::MissionLaser::LightningEffectRandomizer, Engine::Behaviour,
             Fields(lightningLineEffect, spinSpeed, passedTime, updateTime, updateMinTime,
                    updateMaxTime, minScale, maxScale, minArchHeight, maxArchHeight,
                    movementSpeedMin, movementSpeedMax, movementSpeed, targetArchHeight,
                    targetScaleX, isRotationFixed, scaleDamping, arcHeightDamping),
             Methods(TakeLineValues))
LUM_DESCRIBE(Dudu::MissionLaser::LightningEffectGroup, Engine::Behaviour,
             Fields(minActiveAmount, maxActiveAmount))
LUM_DESCRIBE(Dudu::MissionLaser::SpinnyThing, Engine::Behaviour,
             Fields(spinSpeed, spinVelocity, spinDirection, maxSpinSpeed, spinDamping, isSpinning,
                    waitTime, stopTimeMin, stopTimeMax, activeTimeMin, activeTimeMax,
                    spinMultiplier),
             Methods(SetIsSpinStarted, SetIsSpinStopped))
LUM_DESCRIBE(Dudu::MissionLaser::BlinkyLightThing, Engine::Behaviour,
             Fields(spriteRenderer, isOn, position, pulseSpeed, offAlpha, minAlpha, maxAlpha,
                    offTimeMin, offTimeMax, onTimeMin, onTimeMax, waitTime, currentColor),
             Methods(SwitchLightOn, SwitchLightOff))
LUM_DESCRIBE(Dudu::MissionLaser::LaserWallHighlight, Engine::Behaviour, Fields(spriteRenderer))

namespace Dudu::MissionLaser {

namespace {

constexpr float StartTurnLimit = 30;
constexpr float PhaseLimit = 300;
constexpr float StillChance = 0.3f;
constexpr float StoppedStartChance = 0.3f;
constexpr float OffStartChance = 0.6f;
constexpr float PhaseStartLimit = 4;

}

// Setting each minimum equal to its maximum leaves later draws no room, so the line settles on its
// authored width and arch. The random turning is not affected.
void LightningEffectRandomizer::TakeLineValues() {
    if (!lightningLineEffect)
        lightningLineEffect = GetComponent<LightningLineEffect>();
    minScale = maxScale = lightningLineEffect->scaleFactor.x;
    minArchHeight = maxArchHeight = targetArchHeight = lightningLineEffect->archHeight;
}

void LightningEffectRandomizer::OnCreate() {
    if (!lightningLineEffect)
        lightningLineEffect = GetComponent<LightningLineEffect>();
    // A random place in the animation keeps lines created together from flickering alike.
    lightningLineEffect->position = RandomUtil::GetRange(0.0f, PhaseLimit);
    updateTime = RandomUtil::GetRange(updateMinTime, updateMaxTime);
    // Starts part of the way into the first interval: with updateTime 0.8 and passedTime 0.5, the
    // first new draw comes after 0.3 s.
    passedTime = RandomUtil::GetRange(0.0f, updateTime);
    targetScaleX = RandomUtil::GetRange(minScale, maxScale);
    targetArchHeight = RandomUtil::GetRange(minArchHeight, maxArchHeight);
    if (!isRotationFixed)
        GetObject()->SetLocalEulerAngles(
            {0, RandomUtil::GetRange(-StartTurnLimit, StartTurnLimit), 0});
}

void LightningEffectRandomizer::OnFrame() {
    const float delta = Time::Delta();
    passedTime += delta;
    // Worked out before the draw below, so a new movementSpeed first shows in the next frame. With
    // a spinSpeed of 90 about y, a movementSpeed of 0.5 and a frame of 0.02 s, the turn is 0.9
    // degrees.
    const Quaternion next =
        GetObject()->GetLocalRotation() * Quaternion::Euler(spinSpeed * (movementSpeed * delta));
    if (passedTime >= updateTime) {
        passedTime = 0;
        updateTime = RandomUtil::GetRange(updateMinTime, updateMaxTime);
        movementSpeed = RandomUtil::GetRange(movementSpeedMin, movementSpeedMax) *
                        float(RandomUtil::GetDirection());
        // About three draws in ten hold the line's turn still until the next draw; width and arch
        // go on changing.
        if (Random::Value() < StillChance)
            movementSpeed = 0;
        targetScaleX = RandomUtil::GetRange(minScale, maxScale);
        targetArchHeight = RandomUtil::GetRange(minArchHeight, maxArchHeight);
    }
    LightningLineEffect& line = *lightningLineEffect;
    // The cap at 1 matters on long frames. With a damping of 20, a frame of 0.02 s covers 0.4 of
    // the remaining way, while one of 0.1 s would give 2 and overshoot the target.
    line.scaleFactor.x =
        Math::Lerp(line.scaleFactor.x, targetScaleX, std::min(scaleDamping * delta, 1.0f));
    line.archHeight =
        Math::Lerp(line.archHeight, targetArchHeight, std::min(arcHeightDamping * delta, 1.0f));
    if (!isRotationFixed)
        GetObject()->SetLocalRotation(next);
}

void LightningEffectGroup::OnCreate() {
    std::vector<Ref<LightningLineEffect>> lines = GetComponentsInChildren<LightningLineEffect>();
    int shown = RandomUtil::GetRange(minActiveAmount, maxActiveAmount);
    // Keeps the count within the lines that exist, so that the loop below starts at a valid index.
    shown = std::clamp(shown, 0, int(lines.size()));
    // Shuffling first makes the hidden tail a random choice: with five lines and two shown,
    // indices 2 to 4 of the shuffled list are hidden.
    RandomUtil::Shuffle(lines);
    for (size_t index = size_t(shown); index < lines.size(); ++index)
        lines[index]->SetVisible(false);
}

void SpinnyThing::OnCreate() {
    m_CurrentRotation = GetObject()->GetLocalRotation();
    if (Random::Value() < StoppedStartChance) {
        isSpinning = false;
        waitTime = RandomUtil::GetRange(stopTimeMin, stopTimeMax);
    } else {
        isSpinning = true;
        waitTime = RandomUtil::GetRange(activeTimeMin, activeTimeMax);
        spinDirection = RandomUtil::GetDirection();
    }
}

void SpinnyThing::SetIsSpinStarted() {
    isSpinning = true;
    waitTime = RandomUtil::GetRange(activeTimeMin, activeTimeMax);
    spinDirection = RandomUtil::GetDirection();
}

void SpinnyThing::SetIsSpinStopped() {
    isSpinning = false;
    waitTime = RandomUtil::GetRange(stopTimeMin, stopTimeMax);
}

void SpinnyThing::OnFrame() {
    const float delta = Time::Delta();
    waitTime -= delta;
    if (isSpinning) {
        // Speed left over from the last burst carries on, so a part still coasting at 3 with
        // direction -1 slows through zero before it speeds up the other way. The limit is
        // therefore applied only on the side it is heading for. From rest, 12 a second reaches 15
        // in 1.25 s.
        spinSpeed += spinVelocity * float(spinDirection) * delta;
        spinSpeed = spinDirection == 1 ? std::min(spinSpeed, maxSpinSpeed)
                                       : std::max(spinSpeed, -maxSpinSpeed);
        if (waitTime <= 0)
            SetIsSpinStopped();
    } else {
        // Applied once a frame: at 0.92 the speed halves in about eight frames.
        spinSpeed *= spinDamping;
        if (waitTime <= 0)
            SetIsSpinStarted();
    }
    m_CurrentRotation = m_CurrentRotation * Quaternion::Euler({0, 0, spinSpeed * spinMultiplier});
    GetObject()->SetLocalRotation(m_CurrentRotation);
}

void BlinkyLightThing::OnCreate() {
    if (!spriteRenderer)
        spriteRenderer = GetComponent<SpriteRenderer>();
    // Taken before the first switch, because SetAlpha writes the whole colour back and would
    // otherwise lose the sprite's tint.
    currentColor = spriteRenderer->GetColor();
    if (Random::Value() < OffStartChance)
        SwitchLightOff();
    else
        SwitchLightOn();
    // Comes after the switch, which sets the phase to zero. It shows only on a light that starts
    // on, since SwitchLightOn clears it again.
    position = RandomUtil::GetRange(0.0f, PhaseStartLimit);
}

void BlinkyLightThing::SetAlpha(float alpha) {
    currentColor.a = alpha;
    spriteRenderer->SetColor(currentColor);
}

void BlinkyLightThing::SwitchLightOff() {
    isOn = false;
    position = 0;
    waitTime = RandomUtil::GetRange(offTimeMin, offTimeMax);
    SetAlpha(offAlpha);
}

void BlinkyLightThing::SwitchLightOn() {
    isOn = true;
    position = 0;
    waitTime = RandomUtil::GetRange(onTimeMin, onTimeMax);
    SetAlpha(minAlpha);
}

void BlinkyLightThing::OnFrame() {
    const float delta = Time::Delta();
    waitTime -= delta;
    if (isOn) {
        position += pulseSpeed * delta;
        // The absolute cosine swings between 0 and 1, so alpha stays between minAlpha and maxAlpha
        // and peaks every half turn. At a phase of 1 with 0.6 and 1, alpha is 0.6 + 0.54 * 0.4,
        // about 0.82.
        SetAlpha(minAlpha + std::abs(std::cos(position)) * (maxAlpha - minAlpha));
        // Checked after the pulse is written, so that offAlpha is the value left standing in the
        // frame the light goes off.
        if (waitTime <= 0)
            SwitchLightOff();
    } else if (waitTime <= 0) {
        SwitchLightOn();
    }
}

void LaserWallHighlight::OnCreate() {
    if (!spriteRenderer)
        spriteRenderer = GetComponent<SpriteRenderer>();
}

}
