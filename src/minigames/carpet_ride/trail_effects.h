#pragma once

#include "minigames/carpet_ride/brand/tellmoor_base.h"
#include "minigames/framework/motion/motion.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Particles;
class TrailRenderer;
}

namespace Tellmoor::MagicCarpetRide {

/// A trail and sparkles behind the rider that stop and go on with the game's pause.
class CharacterMotionTrail : public Behaviour, public Dudu::IPauseable {
public:
    Ref<TrailRenderer> trailRenderer;

    void Pause() override;
    void Resume() override;
    void SetRenderersEnabled(bool value);

    LUM_TYPE(CharacterMotionTrail)
};

/// A burst of particles that flies along a curve to `targetPosition` and lets its particles die
/// out there. Whoever makes it sets the target before its first frame.
class CharacterParticle : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onComplete;
    Vector3 targetPosition;
    float duration = 0.4f;
    Ref<SceneObject> particleEffectsTransform;
    bool isPaused = false;
    bool isComplete = false;

    void Pause() override;
    void Resume() override;

private:
    void OnStart() override;
    void OnFrame() override;
    void Finish();

    Ref<SceneObject> m_PathObject;
    Dudu::MotionPtr m_PositionMotion;
    std::map<Ref<Particles>, bool> m_WasParticleSystemPaused;
    bool m_WasTrailEmitting = false;

    LUM_TYPE(CharacterParticle)
};

/// One dot of a path through the cave's rooms, which fills in.
class MagicCarpetRideRoomPathDot : public Behaviour {
public:
    Ref<SceneObject> defaultObject;
    Ref<SceneObject> filledObject;
    Ref<SceneObject> currentObject;

    void SetFilled();

    LUM_TYPE(MagicCarpetRideRoomPathDot)
};

/// The marker of a room on that path: next, current or completed.
class MagicCarpetRideRoomLocationDot : public Behaviour {
public:
    Ref<SceneObject> activeObject;
    Ref<SceneObject> nextObject;
    Ref<SceneObject> completedObject;
    Ref<SceneObject> currentObject;

    void SetCurrent() { Show(currentObject); }
    void SetNext() { Show(nextObject); }
    void SetCompleted() { Show(completedObject); }

private:
    void Show(Ref<SceneObject> look);

    LUM_TYPE(MagicCarpetRideRoomLocationDot)
};

}
