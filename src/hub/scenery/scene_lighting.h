#pragma once

#include "core/singletons/component_singleton.h"
#include "floors.h"

namespace Engine {
class Light;
class Material;
}

namespace Hub {

/// Stands beside a scene's sun. It may give the avatars a light of their own, and keeps the sun off
/// the interface and the dressing stages.
class SceneLighting : public ComponentSingleton<SceneLighting> {
public:
    static inline Ref<Light> sceneDirectionalLight;

    bool overrideCharacterLight = false;
    Color characterLightColor = Color::White;
    float characterLightIntensity = 1;
    Color characterLightAmbientColor{0.5f, 0.5f, 0.5f};
    bool overrideSceneLightSpecular = false;
    float sceneSpecularMultiplier = 1;

    static void ActivateSceneDirectionalLight(bool active);

private:
    void OnEnable() override;
    void OnDisable() override { Apply(false); }
    void OnFieldsChanged() override { Apply(true); }
    void Apply(bool overrides) const;

    LUM_TYPE(SceneLighting)
};

/// A light that makes up what the scene's character light lacks of full strength.
class CharacterLight : public Behaviour {
    void OnEnable() override;

    /// By default the one on this object.
    Ref<Light> m_CharacterLight;

    LUM_TYPE(CharacterLight)
};

/// Sets the distances between which scenery fades into the sky, for an `Environment` that
/// `usesGlobalFog`.
class SkyFogManager : public Behaviour {
    void OnStart() override { Apply(); }
    void OnFieldsChanged() override { Apply(); }
    void Apply() const;

    /// For a sky that is a picture; the painted sky needs none.
    Ref<Material> skybox;
    float SkyDistanceMinimum = 100;
    float SkyDistanceMaximum = 200;

    LUM_TYPE(SkyFogManager)
};

/// Blows along its object's +z, through everything that sways.
class WindController : public Behaviour {
    void OnEnable() override { Apply(); }
    void OnFieldsChanged() override { Apply(); }
    void OnDisable() override;
    void Apply() const;

    float windStrength = 1;
    float windSpeed = 1;
    float windTurbulence = 1;
    float swayIntensity = 0.25f;
    float swaySpeed = 4;
    float swayVariation = 0.15f;
    float leafIntensity = 0.05f;
    float leafSpeed = 4;
    float leafTurbulence = 4;

    LUM_TYPE(WindController)
};

}
