#pragma once

#include "engine/base/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

enum class LightKind { Sun, Point };

/// The sun shines along its object's +z; the one enabled last counts, and without any there is a
/// midday sun. A point light reaches as far as its range.
class Light final : public Component {
public:
    static std::span<const Light* const> GetAll();

    LightKind GetKind() const { return m_Kind; }
    void SetKind(LightKind kind) { m_Kind = kind; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float GetIntensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }
    float GetRange() const { return m_Range; }
    void SetRange(float range) { m_Range = range; }
    /// Only the sun's shadows are drawn.
    bool CastsShadows() const { return m_CastsShadows; }
    void SetCastsShadows(bool casts) { m_CastsShadows = casts; }
    /// What a point light falls on. A sun counts for the cameras that see one of these layers.
    LayerMask GetLayers() const { return m_Layers; }
    void SetLayers(LayerMask layers) { m_Layers = layers; }

private:
    void OnEnable() override;
    void OnDisable() override;

    LightKind m_Kind = LightKind::Sun;
    Color m_Color;
    float m_Intensity = 1;
    float m_Range = 10;
    bool m_CastsShadows = true;
    LayerMask m_Layers = LayerMask::All;

    LUM_TYPE(Light)
};

/// The sky, the light in the shade and the fog of a scene. By default, a sunny day.
struct Atmosphere {
    Color skyTop = Color::FromRgb(0x56B4F7);
    Color skyHorizon = Color::FromRgb(0xD9F3FF);
    Color skyBottom = Color::FromRgb(0x8FD6FF);
    int clouds = 64;
    Color cloudColor = Color::White;
    int stars = 0;
    /// What lights the shade, from above and from below.
    Color skyLight = Color::FromRgb(0xB1C5E8);
    Color groundLight = Color::FromRgb(0xBBADC4);
    /// The distances at which fog begins and hides all; equal for no fog.
    Vector2 fog;
    /// Takes those distances from the globals "_SkyDistanceMinimum" and "_SkyDistanceMaximum".
    bool usesGlobalFog = false;
    /// The horizon's colour unless given.
    std::optional<Color> fogColor;

    bool operator==(const Atmosphere&) const = default;
};

/// Gives its scene an atmosphere. The one enabled last counts.
class Environment final : public Component, public Atmosphere {
public:
    static const Atmosphere& GetCurrent();

private:
    void OnEnable() override;
    void OnDisable() override;

    LUM_TYPE(Environment)
};

}
