/*
 * Advances two wave phases every frame and turns them into the local scale of the content. Pausing
 * disables the component and so stops the phases where they are; resuming carries on from there.
 */
#include "minigames/framework/menus/breathing_button.h"

LUM_DESCRIBE(Dudu::BreathingButton, Engine::Behaviour,
             Fields(onPressed, scalePositions, scaleSpeeds, scaleXMin, scaleXMax, scaleYMin,
                    scaleYMax, scaleFactor, contentTransform, isInteractionEnabled),
             Methods(ResetToStart))

namespace Dudu {

void BreathingButton::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled)
        onPressed();
}

void BreathingButton::ResetToStart() {
    isInteractionEnabled = false;
    if (contentTransform)
        contentTransform->SetLocalScale(Vector3::One);
    scaleFactor = 0;
    scalePositions = {0, 0};
}

void BreathingButton::UpdatePulse() {
    const float step = Time::Delta();
    for (size_t wave = 0; wave < scalePositions.size(); ++wave)
        scalePositions[wave] += scaleSpeeds[wave] * step;
    if (!contentTransform)
        return;
    // cos and sin start the axes at opposite ends: with the defaults, phase 0 gives x 1.1 and y
    // 0.9, and a scaleFactor of 0.5 halves that to 1.05 and 0.95.
    const float x = Math::Lerp(
        1.0f, Math::Lerp(scaleXMin, scaleXMax, std::abs(std::cos(scalePositions[0]))), scaleFactor);
    const float y = Math::Lerp(
        1.0f, Math::Lerp(scaleYMin, scaleYMax, std::abs(std::sin(scalePositions[1]))), scaleFactor);
    contentTransform->SetLocalScale({x, y, contentTransform->GetLocalScale().z});
}

}
