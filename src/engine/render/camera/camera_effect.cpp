/*
 * Applies effects to a camera's finished picture, either through a material or as a set of timed
 * effects mixed in one shader pass. Each timed effect is a record of its start, duration and
 * settings. Nothing is updated from frame to frame: strength is worked out from the game time
 * whenever it is asked for, so an effect ends by itself.
 */
#include "engine/render/camera/camera_effect.h"

#include "engine/engine.h"
#include "engine/render/camera/blit.h"
#include "engine/render/camera/effect_shader_source.h"
#include "engine/render/gpu/geometry.h"
#include "engine/render/gpu/program.h"

LUM_DESCRIBE(Engine::CameraEffect, Engine::Behaviour, Fields(m_Material))
LUM_DESCRIBE(Engine::ScreenEffects, Engine::CameraEffect)

namespace Engine {

namespace {

constexpr float DizzyFadeSeconds = 0.5f;
constexpr float DizzyStrength = 0.3f;
constexpr float ShockwaveStrength = 0.04f;
/// Speed lines keep their strength until this share of their time is left.
constexpr float FlashFadeShare = 0.25f;

}

Ref<Material> CameraEffect::GetMaterial() {
    // The first call swaps a shared material for a copy owned by this effect; later calls find the
    // owner matching and return the same copy.
    if (m_Material && m_Material->GetOwner() != this)
        m_Material = m_Material->Copy(this);
    return m_Material;
}

void CameraEffect::Apply(const Gpu::Image& picture) {
    // Needs a material; `IsShowing` is false without one.
    Blit(picture, *m_Material);
}

float ScreenEffects::Run::GetAge() const {
    return static_cast<float>(Time::Now() - start);
}

float ScreenEffects::Run::GetRemaining() const {
    // The range runs backwards, from the duration down to 0: at age 0.5 of 2 seconds, 0.75
    // remains.
    return Math::InverseLerp(duration, 0, GetAge());
}

void ScreenEffects::Shockwave(Vector2 center, float duration, float size) {
    // Starting an effect again replaces the run in progress; the two don't add up.
    m_Shockwave = {.start = Time::Now(), .duration = duration, .center = center, .size = size};
}

void ScreenEffects::Splash(Color color, float duration, float strength) {
    m_Splash = {.start = Time::Now(), .duration = duration, .size = strength, .color = color};
}

void ScreenEffects::SetDizzy(bool isOn, Color tint) {
    // Only a real change starts a fade, so calling this every frame with the same value neither
    // restarts it nor changes the tint.
    if (std::exchange(m_IsDizzy, isOn) != isOn)
        m_DizzyChange = {.start = Time::Now(), .duration = DizzyFadeSeconds, .color = tint};
}

void ScreenEffects::Shake(float duration, float speed, float size) {
    m_Shake = {.start = Time::Now(), .duration = duration, .size = size / 100, .speed = speed};
}

void ScreenEffects::Flash(Vector2 center, float duration, float speed, Color color) {
    m_Flash = {.start = Time::Now(),
               .duration = duration,
               .center = center,
               .speed = speed,
               .color = color};
}

float ScreenEffects::GetDizziness() const {
    // The same half-second run serves both ways: 0.2 seconds after a change 0.6 of it remains,
    // which gives 0.4 when switching on and 0.6 when switching off.
    return m_IsDizzy ? 1 - m_DizzyChange.GetRemaining() : m_DizzyChange.GetRemaining();
}

bool ScreenEffects::IsShowing() const {
    // Dizziness is asked for separately, since it stays at 1 long after its fade has run out.
    return GetDizziness() > 0 ||
           std::ranges::any_of(std::array{m_Shockwave, m_Splash, m_Shake, m_Flash},
                               [](const Run& run) { return run.GetRemaining() > 0; });
}

void ScreenEffects::Apply(const Gpu::Image& picture) {
    Gpu::Program& program = BeginEffect(ShaderSource::ScreenEffectsFragment, picture);
    const float wave = m_Shockwave.GetRemaining();
    // The ring grows as it weakens: halfway through, with size 1, its radius is 0.5 and its
    // strength 0.02.
    program.Set("u_Wave", Vector4(m_Shockwave.center.WithZ((1 - wave) * m_Shockwave.size),
                                  wave * ShockwaveStrength));
    program.Set("u_SplashColor", m_Splash.color.WithAlpha(m_Splash.GetRemaining() * m_Splash.size));
    program.Set("u_DizzyColor", m_DizzyChange.color.WithAlpha(GetDizziness() * DizzyStrength));

    const float jolt = m_Shake.GetAge() * m_Shake.speed;
    // The two axes read the noise along different lines, so they don't move in step.
    const Vector2 shake(Math::Noise(jolt, 0.3f) - 0.5f, Math::Noise(0.7f, jolt) - 0.5f);
    program.Set("u_Shake", shake * (2 * m_Shake.size * m_Shake.GetRemaining()));

    // With 0.5 of the time left this is clamped to 1; with 0.1 left it is 0.4.
    const float flash = Math::Clamp01(m_Flash.GetRemaining() / FlashFadeShare);
    // Rounding down holds one pattern for a while: at speed 10 and age 0.37 the number is 3, and
    // it changes at 0.4.
    program.Set("u_Flash",
                Vector4(m_Flash.center.WithZ(std::floor(m_Flash.GetAge() * m_Flash.speed)), 0));
    program.Set("u_FlashColor", m_Flash.color.WithAlpha(m_Flash.color.a * flash));
    Gpu::DrawFullViewport();
}

}
