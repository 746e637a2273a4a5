/*
 * Keeps the enabled lights and environments in two lists of plain pointers, in the order they were
 * enabled. The lists own nothing: `OnDisable` has to take a component out before it goes, or
 * readers would follow a dangling pointer.
 */
#include "engine/render/light.h"

#include "engine/engine.h"

LUM_DESCRIBE_ENUM(Engine::LightKind, Sun, Point)
LUM_DESCRIBE(Engine::Light, Engine::Component,
             Fields(m_Kind, m_Color, m_Intensity, m_Range, m_CastsShadows, m_Layers))
LUM_DESCRIBE(Engine::Environment, Engine::Component,
             Fields(skyTop, skyHorizon, skyBottom, clouds, cloudColor, stars, skyLight, groundLight,
                    fog, usesGlobalFog, fogColor))

namespace Engine {

namespace {

std::vector<const Light*> runningLights;
std::vector<const Environment*> runningEnvironments;

}

std::span<const Light* const> Light::GetAll() {
    return runningLights;
}

void Light::OnEnable() {
    runningLights.push_back(this);
}

void Light::OnDisable() {
    std::erase(runningLights, this);
}

// Disabling the newest environment brings back the one enabled before it. The reference may point
// into a component, so copy it to keep it.
const Atmosphere& Environment::GetCurrent() {
    static const Atmosphere sunnyDay;
    return runningEnvironments.empty() ? sunnyDay : *runningEnvironments.back();
}

void Environment::OnEnable() {
    runningEnvironments.push_back(this);
}

void Environment::OnDisable() {
    std::erase(runningEnvironments, this);
}

}
