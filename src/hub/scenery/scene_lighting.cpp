/*
 * Passes the light, sky and wind settings of a scene to its shaders through global values and
 * keywords. Each component writes its fields when it starts or is enabled, and again when they are
 * changed. The globals outlive the component that wrote them, so SceneLighting and WindController
 * clear their keywords when disabled, though the numbers stay behind.
 */
#include "hub/scenery/scene_lighting.h"

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

LUM_DESCRIBE(Hub::SceneLighting, Engine::Behaviour,
             Fields(overrideCharacterLight, characterLightColor, characterLightIntensity,
                    characterLightAmbientColor, overrideSceneLightSpecular,
                    sceneSpecularMultiplier),
             Methods(ActivateSceneDirectionalLight))
LUM_DESCRIBE(Hub::CharacterLight, Engine::Behaviour, Fields(m_CharacterLight))
LUM_DESCRIBE(Hub::SkyFogManager, Engine::Behaviour,
             Fields(skybox, SkyDistanceMinimum, SkyDistanceMaximum))
LUM_DESCRIBE(Hub::WindController, Engine::Behaviour,
             Fields(windStrength, windSpeed, windTurbulence, swayIntensity, swaySpeed,
                    swayVariation, leafIntensity, leafSpeed, leafTurbulence))

namespace Hub {

void SceneLighting::ActivateSceneDirectionalLight(bool active) {
    // The light is found in OnEnable, so a call before that does nothing.
    if (sceneDirectionalLight)
        sceneDirectionalLight->SetEnabled(active);
}

void SceneLighting::OnEnable() {
    sceneDirectionalLight = GetComponent<Light>();
    Apply(true);
}

// With `overrides` false both keywords go off whatever the fields say, which is how OnDisable
// undoes the effect.
void SceneLighting::Apply(bool overrides) const {
    ShaderValues& globals = ShaderGlobals();
    const bool lightsCharacters = overrides && overrideCharacterLight;
    // Set in either case, so that clearing the field also takes back an earlier override.
    globals.SetKeyword("QO_OVERRIDE_CHAR_LIGHT_COLOR", lightsCharacters);
    if (lightsCharacters) {
        globals.SetColor("QO_CharacterLightColor", characterLightColor * characterLightIntensity);
        globals.SetColor("QO_CharacterLightAmbient", characterLightAmbientColor);
    }
    const bool scalesSpecular = overrides && overrideSceneLightSpecular;
    globals.SetKeyword("QO_OVERRIDE_LIGHT_SPECULAR", scalesSpecular);
    if (scalesSpecular)
        globals.SetFloat("QO_SceneLightSpecular", sceneSpecularMultiplier);
    if (!overrides)
        globals.SetKeyword("QO_OVERRIDE_LIGHT_COLOR", false);

    if (sceneDirectionalLight)
        sceneDirectionalLight->SetLayers(sceneDirectionalLight->GetLayers() &
                                         ~LayerMask::Of({"UI", "AvatarCustomiser"}));
}

void CharacterLight::OnEnable() {
    if (!m_CharacterLight)
        m_CharacterLight = GetComponent<Light>();
    // A scene intensity of 0.3 gives this light 0.7. It is read only on enabling, so later changes
    // to the scene's value do not reach it. Without a SceneLighting the light keeps its own
    // intensity.
    if (const Ref<SceneLighting> lighting = SceneLighting::Instance())
        m_CharacterLight->SetIntensity(1 - lighting->characterLightIntensity);
}

void SkyFogManager::Apply() const {
    ShaderValues& globals = ShaderGlobals();
    // Without a skybox the global texture stays as it was, while the distances are written
    // regardless.
    if (skybox)
        globals.SetTexture("_Tex", skybox->GetTexture("_Tex"));
    globals.SetFloat("_SkyDistanceMinimum", SkyDistanceMinimum);
    globals.SetFloat("_SkyDistanceMaximum", SkyDistanceMaximum);
}

void WindController::OnDisable() {
    ShaderGlobals().SetKeyword("WIND_ON", false);
}

void WindController::Apply() const {
    const std::pair<std::string_view, float> values[] = {
        {"_WindStrength", windStrength},     {"_WindSpeed", windSpeed},
        {"_WindTurbulence", windTurbulence}, {"_SwayIntensity", swayIntensity},
        {"_SwaySpeed", swaySpeed},           {"_SwayVariation", swayVariation},
        {"_LeafIntensity", leafIntensity},   {"_LeafSpeed", leafSpeed},
        {"_LeafTurbulence", leafTurbulence},
    };
    ShaderValues& globals = ShaderGlobals();
    globals.SetKeyword("WIND_ON", true);
    // The direction is taken only here, so turning the object has no effect until it is enabled
    // again or a field changes.
    globals.SetVector("_WindDirection", {GetObject()->GetForward(), 0});
    for (const auto& [name, value] : values)
        globals.SetFloat(name, value);
}

}
