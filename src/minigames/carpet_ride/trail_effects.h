#pragma once

#include "minigames/carpet_ride/brand/tellmoor_brand.h"
#include "minigames/framework/motion/motion.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Material;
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

/// One frozen image of the energy ball left behind during the wish. It holds its tint for
/// `startDelay` seconds of real time, then fades out over `lifeTime` and goes, with its materials.
class CharacterParticleGhostTrail : public Behaviour, public Dudu::IPauseable {
public:
    Color tintColor = Color::White;
    float tintAlpha = 0.7f;
    float startDelay = 0;
    float lifeTime = 1;
    float passedTime = 0;
    std::vector<Ref<Material>> materials;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void SetAlpha(float alpha);

    LUM_TYPE(CharacterParticleGhostTrail)
};

/// Leaves frozen images of the particles under `sourceObject` behind it, one each time the source
/// has moved `minDistance`. Told to stop emitting and to go once its images are gone, it outlives
/// the wish until the last has faded.
class CharacterParticleSystemGhostTrailEmitter : public Behaviour, public Dudu::IPauseable {
public:
    /// Bakes the images where the particles stand in the world; else in their emitter's own
    /// space, shown from the image's place.
    bool useTransform = true;
    Ref<Material> meshSourceMaterial;
    Ref<SceneObject> containerTransform;
    Ref<SceneObject> sourceObject;
    Color tintColor = Color::White;
    float fadeStartDelay = 0;
    float fadeDuration = 1;
    bool emissionEnabled = true;
    bool destroyWhenChildrenEmpty = false;
    float minDistance = 0.5f;
    Vector3 lastSourcePosition;
    Ref<SceneObject> sourceTransform;
    /// The source's emitters, which here also draw their own particles.
    std::vector<Ref<Particles>> particleSystems;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }
    /// Takes one image now, under `containerTransform`.
    Ref<SceneObject> CreateTrailObject();

private:
    void OnStart() override;
    void OnLateFrame() override;
    bool HasImagesLeft() const;

    LUM_TYPE(CharacterParticleSystemGhostTrailEmitter)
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
