#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/fennick/balls.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class SizeFitter;
class Text;
}

namespace Dudu {
class MotionManager;
class AlphaImageMotion;
}

namespace Fennick {

/// The professor's blinking eyes.
class SuperColliderProfessorWendelCharacterEyes : public Dudu::EyeBlinker {
public:
    Ref<SceneObject> leftEyeObject;
    Ref<SceneObject> rightEyeObject;

protected:
    void ShowEyes(bool open) override;

    LUM_TYPE(SuperColliderProfessorWendelCharacterEyes)
};

/// Professor Wendel, who cheers the player on from the result panel.
class SuperColliderProfessorWendelCharacter : public Behaviour, public Dudu::IPauseable {
public:
    struct AnimatorTriggerNames {
        static constexpr char LOOK_DOWN[] = "Look Down";
        static constexpr char LOOK_AROUND[] = "Look Around";
        static constexpr char ANIMATE_IN[] = "Animate In";
        static constexpr char AMAZED[] = "Amazed";
        static constexpr char ITCHY_NOSE[] = "Itchy Nose";
        static constexpr char IDLE[] = "Idle";
    };

    Action<> onPlayCompleted;
    Action<> onIdlePlayCompleted;
    std::string currentClipName;
    Ref<Animator> currentAnimator;
    Ref<SuperColliderProfessorWendelCharacterEyes> eyes;
    bool isWaiting = false;
    /// A held pose lets go by itself after a while.
    bool isDelayedWait = true;
    /// Refuses every animation but the entrance.
    bool isPlayLocked = false;

    void SetVisible(bool value);
    void PlayAnimateIn(Action<> onComplete);
    void PlayLookDown(Action<> onComplete);
    void PlayLookAround(Action<> onComplete);
    void PlayItchyNose(Action<> onComplete);
    void PlayAmazed(Action<> onComplete);
    void PlayIdle();
    void ResetAllTriggers();
    void Pause() override;
    void Resume() override;

    void OnAnimEventAnimationComplete(const std::string& clipName);
    void OnAnimEventIdleComplete();
    void OnAnimEventLookWait(float timeAmount);
    void OnAnimEventEyesStopBlinking();
    void OnAnimEventEyesResumeBlinking();
    void OnAnimEventEyesClosed();
    void OnAnimEventEyesOpen();
    void OnAnimEventBounceLanded(float amount) {}
    void OnAnimEventItchNoseStart() {}
    void OnAnimEventAmazedStart() {}

protected:
    void OnCreate() override;

private:
    /// False when the lock refused it.
    bool Play(const char* trigger, Action<> onComplete, bool ignoreLock = false);
    void CountIdleLoop();
    void EndLookWait();
    void SetAnimatorSpeed(float speed);

    int m_IdleLoopsLeft = 0;

    LUM_TYPE(SuperColliderProfessorWendelCharacter)
};

/// A speech label that drops in from above with a hint.
class SuperColliderHelpMessage : public Behaviour, public Dudu::IPauseable, public ClickHandler {
public:
    Ref<RectTransform> containerTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> labelTextField;
    Ref<SizeFitter> contentSizeFitter;
    float maxWidth = 600;
    bool isInteractionEnabled = true;
    Vector2 containerOriginPosition;

    void SetLabelText(const std::string& text);
    void AnimateIn(float startDelay, Action<> onComplete);
    void AnimateOut(float startDelay, Action<> onComplete);
    void OnPointerClick(const PointerEvent& pointer) override;
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;

private:
    Routine FitWidth();
    Ref<Dudu::MotionManager> Motions();

    LUM_TYPE(SuperColliderHelpMessage)
};

/// A hint that fades in over the level and fades away again.
class SuperColliderInteractionHelpMessage : public Behaviour, public Dudu::IPauseable {
public:
    Ref<CanvasGroup> canvasGroup;

    void AnimateIn(float startDelay);
    void AnimateOut();
    void Pause() override;
    void Resume() override;

private:
    Ref<Dudu::MotionManager> Motions();

    LUM_TYPE(SuperColliderInteractionHelpMessage)
};

/// A mark in the tutorial's level ("draw clay here"), shown by its id.
class GameHelpMessage : public Behaviour {
public:
    std::string id;

    void SetVisible(bool value) { GetObject()->SetActive(value); }

    LUM_TYPE(GameHelpMessage)
};

/// An animated pointer in the tutorial's level, shown by its id.
class GameHelpPointerAnimation : public Behaviour, public Dudu::IPauseable {
public:
    std::string id;
    Ref<Animator> currentAnimator;

    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void Pause() override;
    void Resume() override;

    LUM_TYPE(GameHelpPointerAnimation)
};

/// The two dressed balls that greet the player as a level starts.
class SuperColliderStartGameMessage : public Behaviour,
                                      public Dudu::IPauseable,
                                      public ClickHandler {
public:
    Action<> onTransitionInComplete;
    Action<> onTransitionOutStarted;
    Action<> onTransitionOutComplete;
    Ref<Character> redBallCharacter;
    Ref<Character> blueBallCharacter;
    Ref<Animator> currentAnimator;
    Ref<CanvasGroup> canvasGroup;
    bool isInteractionEnabled = true;

    /// Each ball wears what the player chose for it.
    void Dress(const SuperColliderPlayerCharacterSettingsData& red,
               const SuperColliderPlayerCharacterSettingsData& blue);
    void PlayTransitionIn(float startDelay);
    void PlayTransitionOut(float startDelay);
    void OnAnimEventOnTransitionInComplete();
    void OnAnimEventOnTransitionOutComplete();
    void OnPointerClick(const PointerEvent& pointer) override;
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;

private:
    void TransitionIn();
    void TransitionOut();

    LUM_TYPE(SuperColliderStartGameMessage)
};

/// The burst that plays when the balls meet; it goes when its clip ends.
class SuperColliderSmashMessage : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Animator> currentAnimator;

    void OnAnimPlayComplete();
    void Pause() override;
    void Resume() override;

    LUM_TYPE(SuperColliderSmashMessage)
};

/// Dresses a ball in one ball's saved features.
void DressBall(Character& ball, const SuperColliderPlayerCharacterSettingsData& settings);

}
