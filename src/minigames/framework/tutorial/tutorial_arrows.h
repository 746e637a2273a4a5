#pragma once

// What tutorial levels put in the world.

#include "minigames/framework/motion/container_motions.h"

namespace Engine {
class Text;
}

namespace Dudu {

/// A finger that presses on the place where its object stands.
class TutorialArrow : public Behaviour {
public:
    Ref<SceneObject> arrowTransform;
    /// None until it is played.
    std::shared_ptr<SequenceMotion> animateMotion;
    bool isPaused = false;
    bool autoPlay = true;
    /// May be absent.
    Ref<Text> labelTextField;

    /// Presses, holds for `pressTime` and, with `pressUp`, lifts and waits for `waitTime`.
    void Play(int repeatTotal = -1, float startDelay = 0, float pressTime = 0.2f,
              float waitTime = 0.1f, bool pressUp = true);
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    void Stop();
    void SetLabelVisible(bool value);
    void SetLabelText(std::string text);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    /// Noted on first use: a parent may play the arrow before its create hook.
    Vector3 GetOrigin();

    std::optional<Vector3> m_Origin;

    LUM_TYPE(TutorialArrow)
};

/// A finger that drags from one point to another, over and over. It needs a `MotionManager`.
class TutorialConnectPointsInstruction : public Behaviour {
public:
    Ref<TutorialArrow> arrow;
    Ref<SceneObject> pulseEffectStartObject;
    Ref<SceneObject> pulseEffectEndObject;

    /// In the world. `Play` then starts again between them.
    void SetPositions(Vector3 startPosition, Vector3 endPosition);
    void Play();
    void Stop();

private:
    void OnCreate() override;

    Vector3 m_StartLocalPosition;
    Vector3 m_EndLocalPosition;

    LUM_TYPE(TutorialConnectPointsInstruction)
};

}
