/*
 * Gives each camera effect its material and feeds it the values that change while it runs. Bloom
 * needs nothing more, grayscale passes on its amount whenever it is set, and the ripple sends its
 * values every frame until it has faded and switches itself off.
 */
#include "hub/scenery/post_processors.h"

LUM_DESCRIBE(Hub::BloomPostprocessor, Engine::CameraEffect, Fields(currentMaterial))
LUM_DESCRIBE(Hub::GrayscalePostprocessor, Engine::CameraEffect, Fields(grayscaleMaterial),
             Watched(m_Amount), Methods(SetValue))
LUM_DESCRIBE(Hub::RipplePostProcessor, Engine::CameraEffect,
             Fields(rippleMaterial, maxAmount, friction, waveSpeed, waveAmount, centerX, centerY),
             Watched(amount))

namespace Hub {

namespace {

constexpr float FaintestRipple = 0.001f;

Ref<Material> OrBuiltIn(Ref<Material> material, std::string_view builtIn) {
    return material ? material : Assets::Load<Material>(builtIn);
}

}

void BloomPostprocessor::OnCreate() {
    SetMaterial(OrBuiltIn(currentMaterial, "bloom"));
}

void GrayscalePostprocessor::OnCreate() {
    SetMaterial(OrBuiltIn(grayscaleMaterial, "grayscale"));
    // Hands over an amount that was set before there was a material to take it.
    SetValue(m_Amount);
}

void GrayscalePostprocessor::SetValue(float amount) {
    m_Amount = amount;
    if (const Ref<Material> material = GetMaterial())
        material->SetFloat("_GrayscaleAmount", amount);
}

void RipplePostProcessor::OnCreate() {
    SetMaterial(OrBuiltIn(rippleMaterial, "ripple"));
}

void RipplePostProcessor::OnFrame() {
    // A pause stops the decay as well, so the ripple resumes at the same strength.
    if (isPaused)
        return;
    Material& material = *GetMaterial();
    material.SetFloat("_CenterX", centerX);
    material.SetFloat("_CenterY", centerY);
    material.SetFloat("_Amount", amount);
    material.SetFloat("_WaveSpeed", waveSpeed);
    material.SetFloat("_WaveAmount", waveAmount);
    // The decay goes by frames, not seconds: from 50 at a friction of 0.9 it takes 103 frames to
    // fall below 0.001. Enabling the effect again refills the amount.
    amount *= friction;
    if (amount < FaintestRipple)
        SetEnabled(false);
}

}
