#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {

/// Rattles its object for `duration` seconds, then removes itself.
class CameraShakeEffect : public DisabledWhilePaused {
public:
    float offsetMinX = 0;
    float offsetMaxX = 0;
    float offsetMinY = 0;
    float offsetMaxY = 0;
    float duration = 0;
    float passedTime = 0;
    bool resetPositionOnDone = true;

    /// Shakes the object for `duration` seconds: across by up to a tenth of `amount`, and up and
    /// down by a twentieth to a tenth of it.
    static Ref<CameraShakeEffect> AddTo(const Ref<SceneObject>& object, float amount,
                                        float duration);

private:
    void OnCreate() override { startPosition = GetObject()->GetPosition(); }
    void OnLateFrame() override;

    Vector3 startPosition;

    LUM_TYPE(CameraShakeEffect)
};

/// Slows the game to `speedScale` for `waitTime` real seconds, then eases it back to full speed
/// and removes itself.
class CameraSlowmo : public Behaviour {
public:
    /// Real seconds.
    float waitTime = 1;
    float speedScale = 0.5f;

private:
    void OnStart() override;
    void OnFrame() override;

    float passedTime = 0;

    LUM_TYPE(CameraSlowmo)
};

/// Puts a gradient behind everything that the main camera draws.
class CameraGradientBackground : public Behaviour {
public:
    Color topColor = Color::Blue;
    Color bottomColor = Color::White;
    int gradientLayer = 7;

private:
    void OnCreate() override;

    LUM_TYPE(CameraGradientBackground)
};

/// Makes its mesh renderer a tiled plane that always fills the main camera's view.
class CameraSpriteBackgroundPlane : public Behaviour {
public:
    /// Of one tile, in pixels, on a screen of the desired aspect ratio.
    Vector2 textureSize = {256, 256};
    float desiredAspectRatio = 16.0f / 9;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void Invalidate();
    /// Scrolls by so many tiles.
    void OffsetTexture(Vector2 offset);

private:
    void OnCreate() override;
    void OnStart() override { Invalidate(); }
    void OnLateFrame() override;

    Ref<MeshRenderer> m_Renderer;
    Ref<Mesh> m_Mesh;

    LUM_TYPE(CameraSpriteBackgroundPlane)
};

/// While it is enabled, the camera on its object skips nothing.
class DisableFrustrumCulling : public Behaviour {
    void OnEnable() override;
    void OnDisable() override;

    LUM_TYPE(DisableFrustrumCulling)
};

/// Spins about z, in degrees a second.
class TrailsRotateEffect : public DisabledWhilePaused {
public:
    float spinSpeed = 0;

private:
    void OnFrame() override;

    LUM_TYPE(TrailsRotateEffect)
};

/// Destroys its object once its particles have come and gone.
class ParticleSystemDestroyOnDone : public Behaviour {
public:
    /// Those on its object, unless set.
    Ref<Particles> particleSystem;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool hasStarted = false;
    float duration = 0;
    float passedTime = 0;

    LUM_TYPE(ParticleSystemDestroyOnDone)
};

}
