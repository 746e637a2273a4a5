/*
 * Animates the rider's material with a hit pulse and a glow, and freezes a hit burst while the
 * game is paused. Both effects swap in the rider's own material in OnStart, then run motions that
 * write its properties by name. Starting an effect first removes the motions filed under its id,
 * so a new call replaces the running one instead of both writing the same property. The stop calls
 * remove by the same id, then bring the amounts down, at once for the pulse and by a short fade
 * for the glow.
 */
#include "minigames/carpet_ride/character_effects.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/material.h"
#include "minigames/carpet_ride/character.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterDamageEffect, Engine::Behaviour,
             Fields(tintColor, grayscaleAmount, colorAmount, material))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterHighlightEffect, Engine::Behaviour,
             Fields(startValue, endValue, highlightColor, repeatTotal, repeatDuration, material))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterDamageBorder, Engine::Behaviour,
             Fields(currentAnimator), Methods(OnAnimEventPlayComplete))

namespace Tellmoor::MagicCarpetRide {

namespace {

// The two ids differ so that a hit pulse and a glow can run at once, and removing one leaves the
// other running.
constexpr std::string_view DamageHighlightId = "damageHighlight";
constexpr std::string_view PulseHighlightId = "pulseHighlight";

/// A motion of one of the material's numbers, from where it stands.
Dudu::MotionPtr Fade(Ref<Behaviour> owner, Ref<Material> material, const char* property, float to,
                     Dudu::MotionTiming timing) {
    // The start given here holds only until the motion begins. PlayPulse builds its fall while the
    // amount may still be 0, which would run from 0 to 0; when its turn comes it reads the risen
    // 0.5 and runs from 0.5 to 0.
    const auto motion =
        Dudu::MakeMotion<Dudu::NumberMotion>(timing, material->GetFloat(property), to);
    // The start is read when the motion begins, since a motion before it may have moved it.
    motion->onStart = {owner, [motion = motion.get(), material, property] {
                           // The callback holds the motion by plain pointer: the motion owns the
                           // callback, so a shared pointer here would keep the motion alive for
                           // good.
                           motion->SetParameters(material->GetFloat(property), motion->targetValue);
                       }};
    motion->onApply.Add(owner,
                        [material, property](float value) { material->SetFloat(property, value); });
    return motion;
}

Dudu::MotionPtr Tint(Ref<Behaviour> owner, Ref<Material> material, const char* property, Color to,
                     float duration) {
    const auto motion = Dudu::MakeMotion<Dudu::ColorMotion>({duration, Dudu::Linear::easeNone},
                                                            material->GetColor(property), to);
    motion->onStart = {owner, [motion = motion.get(), material, property] {
                           motion->SetParameters(material->GetColor(property), motion->targetValue);
                       }};
    motion->onApply.Add(owner,
                        [material, property](Color value) { material->SetColor(property, value); });
    return motion;
}

/// The rider's own copy, once it has made one.
Ref<Material> RiderMaterial(Ref<Component> effect, Ref<Material> fallback) {
    const Ref<Character> rider = effect->GetComponentInParent<Character>();
    // With no rider above the effect, or a rider without a material yet, the effect keeps its own
    // field. That may be null, which is why the play and stop methods check it.
    return rider && rider->material ? rider->material : fallback;
}

}

void CharacterDamageEffect::OnStart() {
    material = RiderMaterial(this, material);
}

void CharacterDamageEffect::PlayPulse(float startDelay) {
    Dudu::ComponentExtensions::RemoveMotionBehavioursById(this, DamageHighlightId);
    if (!material)
        return;
    const Dudu::MotionTiming rise{0.1f, Dudu::Linear::easeNone, 0, 0.2f};
    const Dudu::MotionTiming fall{0.2f, Dudu::Linear::easeNone};
    // Grey and tint rise side by side in the first group, and the second group takes both back to
    // 0 once the first is done.
    const auto pulse = Dudu::MakeSequence(
        {Dudu::MakeGroup({Fade(this, material, "_GrayscaleAmount", grayscaleAmount, rise),
                          Fade(this, material, "_ColorAmount", colorAmount, rise)}),
         Dudu::MakeGroup({Fade(this, material, "_GrayscaleAmount", 0, fall),
                          Fade(this, material, "_ColorAmount", 0, fall)})},
        this);
    pulse->startDelay = startDelay;
    pulse->onStart = {this, [this] { material->SetColor("_Color", tintColor); }};
    pulse->onComplete = {this, [this] { material->SetColor("_Color", Color::White); }};
    Dudu::ComponentExtensions::AddMotionBehaviour(this, pulse, std::string(DamageHighlightId));
}

void CharacterDamageEffect::StopPulse() {
    Dudu::ComponentExtensions::RemoveMotionBehavioursById(this, DamageHighlightId);
    if (!material)
        return;
    material->SetColor("_Color", tintColor);
    material->SetFloat("_GrayscaleAmount", 0);
    material->SetFloat("_ColorAmount", 0);
}

void CharacterHighlightEffect::OnStart() {
    material = RiderMaterial(this, material);
}

void CharacterHighlightEffect::PlayLoop() {
    Dudu::ComponentExtensions::RemoveMotionBehavioursById(this, PulseHighlightId);
    if (!material)
        return;
    // One swell takes half the time up and half down: 0.5 seconds gives 0.25 each way.
    const Dudu::MotionTiming half{repeatDuration / 2, Dudu::Linear::easeNone};
    const auto swell = Dudu::MakeSequence();
    const auto up = Dudu::MakeMotion<Dudu::NumberMotion>(half, startValue, endValue);
    const auto down = Dudu::MakeMotion<Dudu::NumberMotion>(half, endValue, startValue);
    for (const auto& motion : {up, down}) {
        motion->onApply.Add(this,
                            [this](float value) { material->SetFloat("_AddStrength", value); });
        swell->Add(motion);
    }
    // Only the swell repeats. With the defaults it plays twice, one second in all, while the tint
    // beside it runs once.
    swell->repeatTotal = repeatTotal;
    const auto loop =
        Dudu::MakeGroup({Tint(this, material, "_AddColor", highlightColor, 0.3f), swell}, this);
    Dudu::ComponentExtensions::AddMotionBehaviour(this, loop, std::string(PulseHighlightId));
}

void CharacterHighlightEffect::StopLoop() {
    Dudu::ComponentExtensions::RemoveMotionBehavioursById(this, PulseHighlightId);
    if (!material)
        return;
    // The strength fades from wherever the swell was cut off, so there is no jump, and the colour
    // turns white only after the strength has reached 0. Filed under the glow's id, this fade is
    // itself removed if PlayLoop is called before it ends.
    const auto fade = Dudu::MakeSequence({Fade(this, material, "_AddStrength", 0, {0.2f}),
                                          Tint(this, material, "_AddColor", Color::White, 0.3f)},
                                         this);
    Dudu::ComponentExtensions::AddMotionBehaviour(this, fade, std::string(PulseHighlightId));
}

// A frozen animation cannot reach the event that destroys the burst, so the burst lasts through a
// pause and ends after it.
void CharacterDamageBorder::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void CharacterDamageBorder::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

}
