#pragma once

#include "minigames/carpet_ride/brand/tellmoor_brand.h"
#include "minigames/framework/motion/motion.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Particles;
class SpriteRenderer;
}

namespace Tellmoor::MagicCarpetRide {

class CollectedGemParticle;

/// A state of a gem's flying sparkle.
class CharacterGemParticleState : public Behaviour {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

    Ref<CollectedGemParticle> particle;

    LUM_TYPE(CharacterGemParticleState)
};

/// Flies along its curve to the target.
class CharacterGemParticleActiveState : public CharacterGemParticleState {
public:
    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;

    Ref<SceneObject> m_PathObject;
    Dudu::MotionPtr m_Motion;

    LUM_TYPE(CharacterGemParticleActiveState)
};

/// Shrinks and fades at the target, then goes.
class CharacterGemParticleHideState : public CharacterGemParticleState {
public:
    void Startup() override;

    LUM_TYPE(CharacterGemParticleHideState)
};

/// A gem's sparkle that flies to a point on a curve and fades there. Whoever makes it sets the
/// target, the delay and the length before its first frame.
class CollectedGemParticle : public Behaviour, public Dudu::IPauseable {
public:
    Action<> onCompleted;
    Vector3 targetPosition;
    float startDelay = 0;
    float duration = 0.5f;
    Ref<SceneObject> particleEffectsTransform;
    Ref<SpriteRenderer> spriteRenderer;
    bool isComplete = false;

    template <std::derived_from<CharacterGemParticleState> T>
    void SetState() {
        if (const Ref<CharacterGemParticleState> old = std::exchange(m_State, {})) {
            old->Shutdown();
            Destroy(old);
        }
        const Ref<T> state = AddComponent<T>();
        m_State = state;
        state->Startup();
    }
    void Pause() override;
    void Resume() override;

private:
    void OnStart() override { SetState<CharacterGemParticleActiveState>(); }

    Ref<CharacterGemParticleState> m_State;
    bool m_IsPaused = false;

    LUM_TYPE(CollectedGemParticle)
};

}
