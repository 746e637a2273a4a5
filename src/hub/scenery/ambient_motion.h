#pragma once

#include "engine/engine.h"
#include "floors.h"

namespace Hub {

/// Spins for ever about an axis of its parent's space.
class Rotate : public Behaviour {
public:
    /// Degrees a second.
    float speed = 1;
    Vector3 rotation_axis = Vector3::Up;

private:
    void OnFrame() override;

    LUM_TYPE(Rotate)
};

/// Mirrors a side-on sprite that faces the camera so that it looks the way it moves across the
/// screen, as a bird or a dragon flying round in a circle does.
class FaceHeading : public Behaviour {
public:
    /// Whether the picture, unmirrored, looks to the right.
    bool drawnFacingRight = true;

private:
    void OnEnable() override { m_Last.reset(); }
    void OnLateFrame() override;

    std::optional<Vector3> m_Last;

    LUM_TYPE(FaceHeading)
};

/// Slides the textures of the water planes on and below its object.
class WaterGroup : public Behaviour {
    void OnStart() override;
    void OnLateFrame() override;
    void CollectPlanes(Ref<SceneObject> object);

    float waveSpeed = 0;
    Vector2 waveDirection;
    /// What the planes are called.
    std::string nameToFind;
    std::vector<Ref<SceneObject>> waterWavePlains;

    LUM_TYPE(WaterGroup)
};

/// Puts a pooled sparkle on a collectable item for as long as it is enabled.
class ShinyItemScript : public Behaviour {
public:
    Ref<Template> fxTemplate;
    /// An offset from the item with `isRelative`. Without, a place in the world, of which each axis
    /// that is 0 stands for the item's own.
    Vector3 adjustPosition;
    bool isRelative = false;
    float scaleFactor = 1;

private:
    void OnEnable() override { amShining = false; }
    void OnDisable() override;
    void OnFrame() override;
    Vector3 GetSparklePosition() const;

    bool amShining = false;
    Ref<SceneObject> particleFX;

    LUM_TYPE(ShinyItemScript)
};

}
