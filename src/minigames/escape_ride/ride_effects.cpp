/*
 * Pulses a colour over sprites by changing two values on material copies that each effect makes
 * for itself. Both kinds of effect take their copies on start, write the colour once and then only
 * vary the strength, and on destruction put the default material back and destroy the copies. The
 * damage pulse runs on an open-ended phase advanced each frame, and can be stopped and started
 * again. The highlight plays a motion built once on start, then destroys itself and tells its
 * owner, so its settings have to be in place before it starts.
 */
#include "minigames/escape_ride/ride_effects.h"

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MotorbikeDamageEffect, Engine::Behaviour,
             Fields(amount, criticalLimit, position, pulseSpeed, pulseAmountFactor, dampingSpeed,
                    pulseColor, spriteRenderers, defaultMaterial, isPulsing),
             Methods(StartPulse, StopPulse, Pause, Resume))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::HighlightEffect, Dudu::DisabledWhilePaused,
             Fields(startValue, endValue, highlightColor, repeatTotal, repeatDuration,
                    spriteRenderers, defaultMaterial))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::MotorbikeHighlightEffect,
             Dudu::Gorvane::EscapeQuelmont::HighlightEffect)
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::CharacterHighlightEffect,
             Dudu::Gorvane::EscapeQuelmont::HighlightEffect)

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

/// A critical pulse runs this many times as fast.
constexpr float CriticalPulseFactor = 4;
/// How long a stopped pulse takes to fade its phase back to the start.
constexpr float PulseResetTime = 0.4f;
constexpr char PulseResetMotionId[] = "pulse reset";

}

// The default material is passed by reference because an unset one is filled in here from the
// first renderer, for the caller to hand back later to Show and Release. It is a single material
// for the whole set, so every sprite ends on it, whatever it wore before.
void TintedSprites::Take(const std::vector<Ref<SpriteRenderer>>& renderers,
                         Ref<Material>& defaultMaterial, const Ref<Tracked>& owner) {
    m_Copies.clear();
    // This has to come before the loop, which replaces the renderers' materials with copies.
    if (!defaultMaterial && !renderers.empty() && renderers.front())
        defaultMaterial = renderers.front()->GetSharedMaterial();
    for (const Ref<SpriteRenderer>& renderer : renderers) {
        if (!renderer)
            continue;
        const Ref<Material> shared = renderer->GetSharedMaterial();
        // A renderer without a material still gets a copy, of the flat one, so that each pair
        // holds something to tint.
        const Ref<Material> copy = (shared ? shared : Material::Flat())->Copy(owner);
        m_Copies.emplace_back(renderer, copy);
        renderer->SetMaterial(copy);
    }
}

void TintedSprites::ShowCopies() {
    for (const auto& [renderer, copy] : m_Copies)
        if (renderer)
            renderer->SetMaterial(copy);
}

// The copies are kept and go on taking values while hidden, so ShowCopies can bring them back
// without a new Take.
void TintedSprites::Show(const Ref<Material>& material) {
    for (const auto& [renderer, copy] : m_Copies)
        if (renderer)
            renderer->SetMaterial(material);
}

void TintedSprites::SetFloat(const char* name, float value) {
    for (const auto& [renderer, copy] : m_Copies)
        if (copy)
            copy->SetFloat(name, value);
}

void TintedSprites::SetColor(const char* name, Color color) {
    for (const auto& [renderer, copy] : m_Copies)
        if (copy)
            copy->SetColor(name, color);
}

// The sprites let go of the copies before those are destroyed; the other order would leave them
// drawing with a destroyed material. With nothing taken, or on a second call, both loops are
// empty.
void TintedSprites::Release(const Ref<Material>& defaultMaterial) {
    Show(defaultMaterial);
    for (const auto& [renderer, copy] : m_Copies)
        if (copy)
            Destroy(copy);
    m_Copies.clear();
}

// No StartPulse is needed for the first pulse: isPulsing begins as true and Take already shows the
// copies.
void MotorbikeDamageEffect::OnStart() {
    materialsDictionary.Take(spriteRenderers, defaultMaterial, Ref(this));
    materialsDictionary.SetColor(TintProperty::ADD_COLOR, pulseColor);
}

void MotorbikeDamageEffect::OnFrame() {
    if (!isPulsing)
        return;
    // The factor scales the step and not the phase, so crossing the limit changes the pace without
    // a jump in strength. With the default values, a damage of 0.75 or more moves the phase by 0.4
    // radians a second instead of 0.1.
    position += pulseSpeed * (amount >= criticalLimit ? CriticalPulseFactor : 1) * Time::Delta();
    materialsDictionary.SetFloat(TintProperty::ADD_STRENGTH, PulseStrength());
}

float MotorbikeDamageEffect::PulseStrength() const {
    // The absolute value turns each half wave into a pulse, so one pulse spans pi radians. With
    // the default factor of 0.2, the strength is 0 at phase 0, 0.2 at pi/2, about 0 at pi and 0.2
    // again at 3pi/2.
    return std::abs(std::sin(position)) * pulseAmountFactor;
}

void MotorbikeDamageEffect::StartPulse() {
    // A reset still running from the last stop would go on overwriting the phase of the new pulse,
    // so it is removed first.
    ComponentExtensions::RemoveMotionBehavioursById(Ref(this), PulseResetMotionId);
    position = 0;
    isPulsing = true;
    materialsDictionary.ShowCopies();
}

void MotorbikeDamageEffect::StopPulse() {
    isPulsing = false;
    materialsDictionary.Show(defaultMaterial);
    // Holds when the pulse is stopped at phase 0, before it has moved; there is nothing to wind
    // back then.
    if (PulseStrength() == 0)
        return;
    // The sprites show the plain material at once; the phase winds back to the start meanwhile,
    // so that the next pulse rises from nothing.
    auto reset = MakeMotion<NumberMotion>({PulseResetTime, Linear::easeNone}, position, 0.0f);
    // The phase falls evenly, not the strength: from phase 2 it is at 1 after 0.2 seconds, having
    // passed the peak at pi/2 on the way. None of this shows, as the values go to the hidden
    // copies.
    reset->onApply.Add(this, [this](float value) {
        position = value;
        materialsDictionary.SetFloat(TintProperty::ADD_STRENGTH, PulseStrength());
    });
    ComponentExtensions::AddMotionBehaviour(Ref(this), reset, PulseResetMotionId);
}

// The phase moves in two ways, by the frame step while pulsing and by a motion while winding back,
// so both the component and the object's motions are held. An object without a motion manager has
// only the first to hold.
void MotorbikeDamageEffect::Pause() {
    SetEnabled(false);
    if (const auto motions = GetComponent<MotionManager>())
        motions->Pause();
}

void MotorbikeDamageEffect::Resume() {
    SetEnabled(true);
    if (const auto motions = GetComponent<MotionManager>())
        motions->Resume();
}

void MotorbikeDamageEffect::OnDestroy() {
    materialsDictionary.Release(defaultMaterial);
}

void HighlightEffect::OnStart() {
    materialsDictionary.Take(spriteRenderers, defaultMaterial, Ref(this));
    SetAddStrength(startValue);
    SetAddColor();
    // Each pulse is a rise and a fall of equal length. With the default values that is 0.25
    // seconds up to 1 and 0.25 back to 0, and one repeat makes a second in all.
    const float half = repeatDuration / 2;
    auto up = MakeMotion<NumberMotion>({half, Linear::easeNone}, startValue, endValue);
    auto down = MakeMotion<NumberMotion>({half, Linear::easeNone}, endValue, startValue);
    up->onApply.Add(this, &HighlightEffect::SetAddStrength);
    down->onApply.Add(this, &HighlightEffect::SetAddStrength);
    pulseMotion = MakeSequence({up, down});
    pulseMotion->repeatTotal = repeatTotal;
}

void HighlightEffect::OnFrame() {
    if (!pulseMotion || hasCompleted)
        return;
    pulseMotion->Update(Time::Delta());
    if (!pulseMotion->IsComplete())
        return;
    // Set ahead of the callback, so that a further frame returns at the top and the owner hears
    // only once.
    hasCompleted = true;
    // The sprites go back to their material as the effect goes, at the frame's end, after the
    // owner has heard.
    Destroy(Ref(this));
    if (onComplete)
        onComplete();
}

void HighlightEffect::SetAddStrength(float value) {
    materialsDictionary.SetFloat(TintProperty::ADD_STRENGTH, value);
}

void HighlightEffect::SetAddColor() {
    materialsDictionary.SetColor(TintProperty::ADD_COLOR, highlightColor);
}

// Clears the tint on the copies alone. StopHighlightOn calls it just before it destroys the
// effect.
void HighlightEffect::ResetMaterialProperties() {
    materialsDictionary.SetFloat(TintProperty::ADD_STRENGTH, 0);
    materialsDictionary.SetColor(TintProperty::ADD_COLOR, Color::White);
}

// Only stores the settings. OnStart reads them once to make the copies, the colour and the motion,
// so a call after that does not reshape a pulse already built.
void HighlightEffect::Configure(const std::vector<Ref<SpriteRenderer>>& renderers,
                                const Ref<Material>& material, Color color, float start, float end,
                                float pulseLength, int repeats, Action<> onPlayed) {
    spriteRenderers = renderers;
    defaultMaterial = material;
    highlightColor = color;
    startValue = start;
    endValue = end;
    repeatDuration = pulseLength;
    repeatTotal = repeats;
    onComplete = std::move(onPlayed);
}

void HighlightEffect::OnDestroy() {
    materialsDictionary.Release(defaultMaterial);
}

}
