#pragma once

#include "minigames/carpet_ride/brand/tellmoor_brand.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {
class CameraSpriteBackgroundPlane;
class Physics2DManualSimulation;
}

namespace Engine {
class Particles;
}

namespace Hub {
class GrayscalePostprocessor;
}

namespace Tellmoor::MagicCarpetRide {

class SceneEnvironment;

/// The speed of a room, which the wish lowers to slow everything that the room moves. A component
/// with a speed of its own runs at (own + `offset`) × `factor`.
struct TimeData {
    float offset = 0;
    float factor = 1;

    float Of(float ownFactor) const { return (ownFactor + offset) * factor; }

    LUM_RECORD(TimeData)
};

/// The effective time factor of a component of the scene's room: its own factor as it stands
/// when there is no room.
float CalculatedTimeFactor(float ownFactor);

/// A piece of the room that stands still while the game is paused.
class SceneEnvironmentBehaviour : public Dudu::DisabledWhilePaused {
public:
    Ref<SceneEnvironment> sceneEnvironment;

    LUM_TYPE(SceneEnvironmentBehaviour)
};

/// Ramps the room's speed from where it is to `target` over `duration` seconds of real time,
/// after `startDelay`, and with it the speed of the 2D physics and the grey of the picture: full
/// grey at a quarter of the speed, none at full speed. It removes itself at the end.
class SceneEnvironmentTimeUpdateBehaviour : public SceneEnvironmentBehaviour {
public:
    float passedTime = 0;
    float startDelay = 0;
    float duration = 0.3f;
    float start = 1;
    float target = 1;
    int updateCount = 0;
    Ref<Dudu::Physics2DManualSimulation> physicsSimulation;
    Ref<Hub::GrayscalePostprocessor> grayscalePostprocessor;

    /// The grey at a speed factor.
    static float GrayscaleAt(float factor);

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(SceneEnvironmentTimeUpdateBehaviour)
};

/// Pauses the particle systems below it with the game, and plays again only those that it paused.
class SceneParticleEffect : public Behaviour, public Dudu::IPauseable {
public:
    bool isPaused = false;

    void Pause() override;
    void Resume() override;

private:
    std::unordered_map<Ref<Particles>, bool> m_WasParticleSystemPaused;

    LUM_TYPE(SceneParticleEffect)
};

/// The cave behind a room, with the soft light that lies over it wherever the camera looks.
class SceneBackground : public Behaviour {
public:
    Ref<Dudu::CameraSpriteBackgroundPlane> gradientOverlay;

    LUM_TYPE(SceneBackground)
};

}
