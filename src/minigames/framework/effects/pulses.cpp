/*
 * Swings position, angles, scale, alpha or colour about a remembered resting value. Each pulse
 * records that value as it is created or started, then calls Begin, which shows the first phase at
 * once. Every unpaused frame advances the phase and calls the subclass's Apply, which works from
 * the rest and not from the last frame, so no error builds up. Through Strength the base class can
 * fade whichever factor the subclass uses.
 */
#include "minigames/framework/effects/pulses.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Dudu::Pulse, Dudu::FlaggedWhilePaused,
             Fields(passedTime, lifeTime, decaySpeed, position, speed, useLifeTime,
                    randomiseStartPosition, isPauseable, isResumable))
LUM_DESCRIBE(Dudu::PositionPulse, Dudu::Pulse,
             Fields(positionFactor, positionOffset, direction, isAbsLimited))
LUM_DESCRIBE(Dudu::AnchorPositionPulse, Dudu::PositionPulse)
LUM_DESCRIBE(Dudu::AnglesPulse, Dudu::Pulse, Fields(angleFactor, angleOffset, direction, isLimited))
LUM_DESCRIBE(Dudu::ScalePulse, Dudu::Pulse, Fields(scaleFactor, scaleOffset, scaleAxis, isLimited),
             Methods(ResetToStart))
LUM_DESCRIBE(Dudu::CanvasGroupPulse, Dudu::Pulse,
             Fields(alphaFactor, startAlpha, endAlpha, canvasGroup), Methods(ResetToStart))
LUM_DESCRIBE(Dudu::ColorPulse, Dudu::Pulse, Fields(colorFactor, startColor, endColor),
             Methods(ResetToStart))
LUM_DESCRIBE(Dudu::ColorGraphicPulse, Dudu::ColorPulse, Fields(currentGraphic))
LUM_DESCRIBE(Dudu::SpriteRendererColorPulse, Dudu::ColorPulse, Fields(spriteRenderer))

namespace Dudu {

bool DecayAfterLifeTime(float& passedTime, float lifeTime, float decaySpeed, float& strength) {
    passedTime += Time::Delta();
    if (passedTime < lifeTime)
        return false;
    // A share of what is left goes each frame, so the fade is fast at first and then slows: at
    // decaySpeed 5 and 0.02 seconds a frame, 1 becomes 0.9, then 0.81.
    strength = Math::Lerp(strength, 0, decaySpeed * Time::Delta());
    return true;
}

void Pulse::Begin() {
    if (randomiseStartPosition)
        position = RandomUtil::GetValue(360.0f);
    Apply();
}

float Pulse::GetSwing(bool isLimited) const {
    // Phase 0 gives 1, so a swing begins at its full offset. The absolute value also halves the
    // period, from two pi to pi.
    return isLimited ? std::abs(std::cos(position)) : std::cos(position);
}

void Pulse::OnFrame() {
    if (isPaused)
        return;
    if (useLifeTime)
        DecayAfterLifeTime(passedTime, lifeTime, decaySpeed, Strength());
    position += speed * Time::Delta();
    Apply();
}

void PositionPulse::OnCreate() {
    m_Rest = GetObject()->GetLocalPosition();
    Begin();
}

Vector3 PositionPulse::GetOffset() const {
    return direction * (GetSwing(isAbsLimited) * positionOffset * positionFactor);
}

void AnchorPositionPulse::OnCreate() {
    // The base OnCreate is not called, so m_Rest stays unset; this class's Apply uses only
    // m_AnchoredRest.
    m_AnchoredRest = GetRect()->GetAnchoredPosition();
    Begin();
}

void AnglesPulse::OnCreate() {
    m_Rest = GetObject()->GetLocalEulerAngles();
    Begin();
}

void AnglesPulse::Apply() {
    GetObject()->SetLocalEulerAngles(m_Rest +
                                     direction * (GetSwing(isLimited) * angleOffset * angleFactor));
}

void ScalePulse::OnCreate() {
    m_Rest = GetObject()->GetLocalScale();
    Begin();
}

void ScalePulse::Apply() {
    GetObject()->SetLocalScale(m_Rest +
                               scaleAxis * (GetSwing(isLimited) * scaleOffset * scaleFactor));
}

void CanvasGroupPulse::OnCreate() {
    if (!canvasGroup)
        canvasGroup = GetOrAddComponent<CanvasGroup>();
    resetAlpha = canvasGroup->GetAlpha();
}

void CanvasGroupPulse::ResetToStart() {
    if (canvasGroup)
        canvasGroup->SetAlpha(resetAlpha);
}

void CanvasGroupPulse::Apply() {
    // With a rest of 1, ends of 0.2 and 0.8 and a strength of 0.5, alpha swings between 0.6 and
    // 0.9. At strength 0 it stays at rest.
    canvasGroup->SetAlpha(Blend(resetAlpha, startAlpha, endAlpha));
}

void ColorPulse::SetRest(Color color) {
    resetColor = color;
    m_HasRest = true;
}

void ColorPulse::ResetToStart() {
    if (m_HasRest)
        Paint(resetColor);
}

void ColorGraphicPulse::OnStart() {
    if (!currentGraphic)
        currentGraphic = GetComponent<Graphic>();
    // The rest must be recorded before Begin, whose Apply paints over the graphic's colour.
    SetRest(currentGraphic->GetColor());
    Begin();
}

void ColorGraphicPulse::Paint(Color color) {
    currentGraphic->SetColor(color);
}

void SpriteRendererColorPulse::OnCreate() {
    if (!spriteRenderer)
        spriteRenderer = GetComponent<SpriteRenderer>();
    SetRest(spriteRenderer->GetColor());
}

void SpriteRendererColorPulse::Paint(Color color) {
    spriteRenderer->SetColor(color);
}

}
