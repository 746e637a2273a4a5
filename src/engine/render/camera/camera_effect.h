#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace Engine {

namespace Gpu {
class Image;
}

/// Changes the picture of the camera on its object, for as long as it runs. Several are applied in
/// their order. By itself it draws the picture through its material: `grayscale`, `ripple` or
/// `bloom`.
class CameraEffect : public Behaviour {
public:
    /// Its own copy, to change freely; none if it has no material.
    Ref<Material> GetMaterial();
    /// The material is used as it is: later changes to it show.
    void SetMaterial(Ref<Material> material) { m_Material = material; }

    /// While this is false the camera is spared the extra pass.
    virtual bool IsShowing() const { return static_cast<bool>(m_Material); }
    /// Fills the viewport from `picture`.
    virtual void Apply(const Gpu::Image& picture);

private:
    Ref<Material> m_Material;

    LUM_TYPE(CameraEffect)
};

/// Passing full-screen effects: `camera->GetOrAddComponent<ScreenEffects>()->Shake(3, 15, 2)`.
/// Durations are in seconds of game time, and places in 0..1 of the view.
class ScreenEffects final : public CameraEffect {
public:
    /// A ring of distortion that spreads out to `size` times the view's height.
    void Shockwave(Vector2 center, float duration, float size);
    /// Goo around the edges that drains away; `strength` is 0 to 1.
    void Splash(Color color, float duration, float strength);
    /// A wobbling, tinted view, until it is switched off.
    void SetDizzy(bool isOn, Color tint = Color::FromRgb(0x9BE03C));
    /// `speed` is in jolts a second, and `size` in hundredths of the view.
    void Shake(float duration, float speed, float size);
    /// Comic speed lines toward `center`, drawn afresh `speed` times a second.
    void Flash(Vector2 center, float duration, float speed, Color color);

    bool IsShowing() const override;
    void Apply(const Gpu::Image& picture) override;

private:
    struct Run {
        double start = 0;
        float duration = 0;
        Vector2 center;
        float size = 0;
        float speed = 0;
        Color color;

        float GetAge() const;
        /// From 1 at its start to 0 at its end and after.
        float GetRemaining() const;
    };

    float GetDizziness() const;

    Run m_Shockwave;
    Run m_Splash;
    Run m_Shake;
    Run m_Flash;
    Run m_DizzyChange;
    bool m_IsDizzy = false;

    LUM_TYPE(ScreenEffects)
};

}
