#pragma once

// What a minigame notes when it starts and puts back when it ends, so that its own settings do not
// leak into the hub.

#include "engine/engine.h"
#include "engine/physics/physics_settings.h"
#include "engine/render/quality.h"

namespace Dudu {

/// The shadow settings.
struct LightingSettingsData {
    int shadowResolution = 0;
    float shadowDistance = 0;
    Quality::ShadowEdge shadows = Quality::ShadowEdge::Hard;

    void SaveCurrentLightingSettings();
    void ApplySavedLightingSettings() const;
};

/// Gravity, stepping, solver settings and layer collisions, of both physics.
struct PhysicsSettingData {
    PhysicsSettings physics;
    PhysicsSettings physics2D;

    /// Lets every pair of layers collide.
    static void SetAllCollisonEnabled();
    /// The first layer that `mask` holds; -1 when it holds none.
    static int LayerOf(LayerMask mask);
    /// The 3D colliders on the layer of `layer` meet those on the layer of `only` and nothing
    /// else; nothing changes while `layer` holds no layer.
    static void CollideOnlyWith(LayerMask layer, LayerMask only);

    void SaveCurrentSettings();
    void ApplySavedSettings() const;
    /// The layer collisions alone.
    void SaveCurrentLayerMaskOptions();
    void ApplySavedLayerMaskOptions() const;
};

/// Both records, as nearly every game manager uses them.
class HubSettingsSnapshot {
public:
    /// When the manager is created, ahead of its own settings. Afterwards all layers collide.
    void Take();
    /// When it is destroyed. Does nothing unless a snapshot was taken.
    void Restore();

private:
    LightingSettingsData m_Lighting;
    PhysicsSettingData m_Physics;
    bool m_IsTaken = false;
};

}
