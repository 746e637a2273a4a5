#include "minigames/vornash/character_builder/machine_pieces.h"

#include "engine/render/spline_shape.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/motion/property_motions.h"

LUM_DESCRIBE(Vornash::How2Make::How2MakeComputer, Engine::Behaviour,
             Fields(spriteShapeController, arrowTransform, lineScrollSpeed, lineHeight, lineLength,
                    arrowMoveSpeed, arrowRange))
LUM_DESCRIBE(Vornash::How2Make::DadidazozMachineDropAreaHighlight, Engine::Behaviour,
             Fields(fillRenderer))
LUM_DESCRIBE(Vornash::How2Make::How2MakeCog, Engine::Behaviour,
             Fields(shadowTransform, foregroundTransform, spinSpeed, spinFactor, drag,
                    isInteractionEnabled, isPauseable, maxVelocity))

namespace Vornash::How2Make {

using namespace Dudu;

namespace {

/// Added to a cog's spin by a tap.
constexpr float CogTapSpin = 400;

}

void How2MakeComputer::ResetToStart() {
    linePosition = 0;
    arrowPosition = 0;
    arrowSpeedFactor = scrollSpeedFactor = lineHeightFactor = lineLengthFactor = arrowRangeFactor =
        1;
}

void How2MakeComputer::OnFrame() {
    if (!spriteShapeController || !arrowTransform)
        return;
    const float delta = Time::Delta();
    linePosition += lineScrollSpeed * scrollSpeedFactor * delta;
    Spline& line = spriteShapeController->EditSpline();
    float wave = linePosition;
    for (SplinePoint& point : line.points) {
        point.position.y = std::sin(wave) * lineHeight * lineHeightFactor;
        wave += lineLength * lineLengthFactor;
    }
    arrowPosition += arrowMoveSpeed * arrowSpeedFactor * delta;
    arrowTransform->SetLocalEulerAngles(
        {0, 0, std::cos(arrowPosition) * arrowRange * arrowRangeFactor});
}

void DadidazozMachineDropAreaHighlight::OnCreate() {
    if (!fillRenderer)
        return;
    auto glow = MakeMotion<AlphaSpriteRendererMotion>({0.3f}, 0.4f, fillRenderer);
    auto dim = MakeMotion<AlphaSpriteRendererMotion>({0.2f}, 0.1f, fillRenderer);
    auto brighten = MakeMotion<AlphaSpriteRendererMotion>({0.2f}, 0.3f, fillRenderer);
    auto pulse = MakeSequence({dim, brighten});
    pulse->repeatTotal = -1;
    animationMotion = MakeSequence({glow, pulse});
}

void DadidazozMachineDropAreaHighlight::OnFrame() {
    if (animationMotion && !animationMotion->IsComplete())
        animationMotion->Update(Time::Delta());
}

void DadidazozMachineDropAreaHighlight::Hide() {
    if (isHiding)
        return;
    isHiding = true;
    if (!fillRenderer) {
        Destroy(GetObject());
        return;
    }
    auto fade = MakeMotion<AlphaSpriteRendererMotion>({1}, 0.0f, fillRenderer);
    fade->onComplete = {this, [this] { Destroy(GetObject()); }};
    animationMotion = fade;
}

void How2MakeCog::OnFrame() {
    const float spin = velocitySpeed;
    velocitySpeed = spin * drag;
    const float turn = (spinSpeed + spin) * spinFactor * Time::Delta();
    for (const Ref<SceneObject>& layer : {shadowTransform, foregroundTransform})
        if (layer)
            layer->SetLocalEulerAngles(layer->GetLocalEulerAngles() + Vector3(0, 0, turn));
}

void How2MakeCog::OnPointerClick(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    const float direction = spinFactor * spinSpeed < 0 ? -1.0f : 1.0f;
    velocitySpeed = std::clamp(velocitySpeed + CogTapSpin * direction, -maxVelocity, maxVelocity);
}

void How2MakeCog::Pause() {
    if (isPauseable)
        SetEnabled(false);
}

void How2MakeCog::Resume() {
    if (isPauseable)
        SetEnabled(true);
}

}
