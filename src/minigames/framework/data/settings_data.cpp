/*
 * Copies the engine's global shadow and physics settings into plain members and writes them back
 * later. HubSettingsSnapshot ties the two groups together: Take must come before the game changes
 * anything, and Restore uses up what Take stored. The settings are global, so a change made in
 * between lasts until Restore overwrites it.
 */
#include "minigames/framework/data/settings_data.h"

#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"

namespace Dudu {

void LightingSettingsData::SaveCurrentLightingSettings() {
    const Quality::Settings& settings = Quality::GetSettings();
    shadowResolution = settings.shadowMapSize;
    shadowDistance = settings.shadowDistance;
    shadows = settings.shadowEdge;
}

void LightingSettingsData::ApplySavedLightingSettings() const {
    Quality::Settings& settings = Quality::GetSettings();
    settings.shadowMapSize = shadowResolution;
    settings.shadowDistance = shadowDistance;
    settings.shadowEdge = shadows;
}

void PhysicsSettingData::SetAllCollisonEnabled() {
    Physics3D::Settings().layers = {};
    Physics2D::Settings().layers = {};
}

// Searches upwards, so a mask holding layers 3 and 5 gives 3.
int PhysicsSettingData::LayerOf(LayerMask mask) {
    for (int layer = 0; layer < Layers::Count; ++layer) {
        if (mask.Contains(layer))
            return layer;
    }
    return -1;
}

void PhysicsSettingData::CollideOnlyWith(LayerMask layer, LayerMask only) {
    const int from = LayerOf(layer);
    const int with = LayerOf(only);
    if (from < 0)
        return;
    for (int other = 0; other < Layers::Count; ++other) {
        // Only adds ignored pairs and never clears one, so the pair `from` and `with` keeps the
        // state it had. With `from` 8 and `with` 5, layer 8 ignores every layer but 5, itself
        // included; if `only` is empty, `with` is -1 and all layers are ignored.
        if (other != with)
            Physics3D::Settings().layers.SetIgnored(from, other);
    }
}

void PhysicsSettingData::SaveCurrentSettings() {
    physics = Physics3D::Settings();
    physics2D = Physics2D::Settings();
}

void PhysicsSettingData::ApplySavedSettings() const {
    Physics3D::Settings() = physics;
    Physics2D::Settings() = physics2D;
}

// Touches just the layers, so the gravity and solver values saved earlier in this object stay as
// they were.
void PhysicsSettingData::SaveCurrentLayerMaskOptions() {
    physics.layers = Physics3D::Settings().layers;
    physics2D.layers = Physics2D::Settings().layers;
}

void PhysicsSettingData::ApplySavedLayerMaskOptions() const {
    Physics3D::Settings().layers = physics.layers;
    Physics2D::Settings().layers = physics2D.layers;
}

void HubSettingsSnapshot::Take() {
    m_Lighting.SaveCurrentLightingSettings();
    m_Physics.SaveCurrentSettings();
    m_IsTaken = true;
    // Must follow the save above, or the snapshot would hold the opened layers instead of the
    // hub's own.
    PhysicsSettingData::SetAllCollisonEnabled();
}

void HubSettingsSnapshot::Restore() {
    // Clears the flag as it tests it, so a second Restore without a new Take cannot overwrite
    // later changes.
    if (!std::exchange(m_IsTaken, false))
        return;
    m_Physics.ApplySavedSettings();
    m_Lighting.ApplySavedLightingSettings();
}

}
