#pragma once

#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class CanvasGroup;
}

namespace Dudu {

/// The job board's news of a new family, which an animator shows and hides.
class JobItemNewFamilyMessage : public Behaviour, public IPauseable {
public:
    enum class AnimationState { NONE, SHOW, HIDE };

    Action<> onShowDone;
    Action<> onHideDone;
    /// What was asked for last.
    AnimationState currentState = AnimationState::NONE;
    Ref<CanvasGroup> canvasGroup;
    Ref<Animator> currentAnimator;

    void SetVisible(bool value);
    void PlayShow();
    void PlayHide();
    void Pause() override { SetRunning(false); }
    void Resume() override { SetRunning(true); }

    void OnEventAnimShowComplete();
    void OnEventAnimHideComplete();

private:
    void SetRunning(bool isRunning);

    LUM_TYPE(JobItemNewFamilyMessage)
};

}
