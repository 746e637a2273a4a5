/*
 * Steps one tint motion per highlighted thing and writes the colour and amount it yields to the
 * owner's materials. The pulse methods build a motion from the two factories and hand it to Run,
 * which puts it in currentMotion, and OnFrame then advances it at the speed the subclass gives.
 * SetReplaceColor and SetReplaceColorAmount also record what they wrote, so a fade starts from the
 * look of that moment. The fire pulse's speed is itself ramped by a second motion that lives
 * outside currentMotion.
 */
#include "minigames/brinkwell/fire_rescue/highlights.h"

#include "engine/render/material.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Brinkwell::FireRescue::MaterialHighlight, Dudu::DisabledWhilePaused, Fields(tintColor),
             Watched(currentColor, currentFactor))
LUM_DESCRIBE(Brinkwell::FireRescue::ItemSelectionHighlight,
             Brinkwell::FireRescue::MaterialHighlight, Fields(tintInFactor, tintOutFactor, speed),
             Methods(StartPulse, StopPulse, EndPulse))
LUM_DESCRIBE(Brinkwell::FireRescue::FireDamageHighlight, Brinkwell::FireRescue::MaterialHighlight,
             Fields(tintFactor), Watched(updateSpeed), Methods(StartPulse, StopPulse, EndPulse))

namespace Brinkwell::FireRescue {

using namespace Dudu;

void MaterialHighlight::OnFrame() {
    // Held, since the motion may end or be replaced inside its own step.
    if (const MotionPtr motion = currentMotion)
        motion->Update(Time::Delta() * MotionSpeed());
}

void MaterialHighlight::Run(MotionPtr motion, bool clears) {
    // A raw pointer is captured, since a shared one would have the motion own itself through its
    // own callback. It is compared before clearing, so a motion that ends after being replaced
    // doesn't wipe its successor.
    if (clears)
        motion->onComplete = {this, [this, done = motion.get()] {
                                  if (currentMotion.get() == done)
                                      currentMotion = {};
                              }};
    currentMotion = std::move(motion);
}

void MaterialHighlight::SetReplaceColor(Color value) {
    // Recorded even when there are no materials, because the next pulse or fade starts from it.
    currentColor = value;
    for (const Ref<Material>& material : updateMaterials) {
        if (material)
            material->SetColor(MaterialPropertyName::replaceColor, value);
    }
}

void MaterialHighlight::SetReplaceColorAmount(float value) {
    currentFactor = value;
    for (const Ref<Material>& material : updateMaterials) {
        if (material)
            material->SetFloat(MaterialPropertyName::replaceColorAmount, value);
    }
}

std::shared_ptr<ColorMotion> MaterialHighlight::GetColorMotion(Color startColor, Color endColor,
                                                               float duration) {
    // Building it changes nothing yet; the colour is written once Run has taken the motion, or the
    // group around it, and OnFrame steps it.
    auto motion = MakeMotion<ColorMotion>({duration, Linear::easeNone}, startColor, endColor);
    motion->onApply.Add(this, &MaterialHighlight::SetReplaceColor);
    return motion;
}

std::shared_ptr<NumberMotion> MaterialHighlight::GetColorAmountMotion(float start, float end,
                                                                      float duration) {
    auto motion = MakeMotion<NumberMotion>({duration, Linear::easeNone}, start, end);
    motion->onApply.Add(this, &MaterialHighlight::SetReplaceColorAmount);
    return motion;
}

void ItemSelectionHighlight::StartPulse(float startDelay) {
    const auto swing =
        MakeSequence({GetColorAmountMotion(tintInFactor, tintOutFactor, SwingSeconds),
                      GetColorAmountMotion(tintOutFactor, tintInFactor, SwingSeconds)});
    // Only the swing of the amount repeats. The colour motion beside it runs once, from the
    // current colour to the tint, and the colour then stays there.
    swing->repeatTotal = -1;
    const auto pulse = MakeGroup({swing, GetColorMotion(currentColor, tintColor, SwingSeconds)});
    pulse->startDelay = startDelay;
    Run(pulse, false);
}

void ItemSelectionHighlight::StopPulse(float startDelay) {
    const auto fade = MakeGroup({GetColorMotion(currentColor, Color::White, FadeSeconds),
                                 GetColorAmountMotion(currentFactor, 0, FadeSeconds)});
    fade->startDelay = startDelay;
    Run(fade, true);
}

void ItemSelectionHighlight::EndPulse() {
    // Dropped along with the reset, or the next OnFrame would tint the materials again.
    currentMotion = {};
    SetReplaceColor(Color::White);
    SetReplaceColorAmount(0);
}

void FireDamageHighlight::StartPulse(float startDelay) {
    // Kept, not written: a pulse stopped before it starts fades from nothing.
    currentColor = tintColor;
    currentFactor = 0;
    const auto pulse = MakeSequence({
        MakeGroup({GetColorMotion(tintColor, Color::White, SwingSeconds),
                   GetColorAmountMotion(tintFactor, 0, SwingSeconds)}),
        MakeGroup({GetColorMotion(Color::White, tintColor, SwingSeconds),
                   GetColorAmountMotion(0, tintFactor, SwingSeconds)}),
    });
    pulse->startDelay = startDelay;
    pulse->repeatTotal = -1;
    Run(pulse, false);
}

void FireDamageHighlight::StopPulse(float startDelay) {
    const auto fade = MakeGroup({GetColorMotion(currentColor, Color::White, SwingSeconds),
                                 GetColorAmountMotion(currentFactor, 0, SwingSeconds)});
    fade->startDelay = startDelay;
    Run(fade, true);
}

void FireDamageHighlight::EndPulse() {
    currentMotion = {};
}

void FireDamageHighlight::SetSpeedUpdate(float target, float startDelay, float duration) {
    // An earlier ramp has to go first, or two would write updateSpeed in turn. The new one starts
    // from the speed at this call, not from the speed when startDelay is over.
    StopSpeedUpdate();
    auto ramp =
        MakeMotion<NumberMotion>({duration, Quadratic::easeOut, startDelay}, updateSpeed, target);
    ramp->onApply.Add(this, [this](float value) { updateSpeed = value; });
    // Kept apart from currentMotion, so the ramp isn't paced by the speed it changes and goes on
    // when a pulse is replaced or ended.
    ComponentExtensions::AddMotionBehaviour(this, ramp, SpeedMotionId);
}

void FireDamageHighlight::StopSpeedUpdate() {
    ComponentExtensions::RemoveMotionBehavioursById(this, SpeedMotionId);
}

}
