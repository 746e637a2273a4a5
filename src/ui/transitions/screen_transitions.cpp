/*
 * Takes a screen's canvas between closed and open by animator, fade, tweens or posing of its
 * children, and calls back at the end. SetupTransition must come first: it gathers the components
 * that the open and close requests use, and the fade and tween kinds also put the canvas in its
 * closed state there. The fade and the children's poses share Sweep, a routine on the canvas that
 * feeds them a value each frame.
 */
#include "ui/transitions/screen_transitions.h"

#include "engine/animation/animator/animator.h"
#include "engine/animation/clip/animation_clip.h"

LUM_DESCRIBE(Ui::vyxEvent_UI_Transition, Engine::DataAsset)
LUM_DESCRIBE(Ui::AnimatorTransition, Ui::vyxEvent_UI_Transition,
             Fields(m_OpenTransitionStateName, m_OpenAnimationClip, m_CloseTransitionStateName,
                    m_CloseAnimationClip, m_Layer))
LUM_DESCRIBE(Ui::CanvasFadeTransition, Ui::vyxEvent_UI_Transition, Fields(m_fadeDuration))
LUM_DESCRIBE(Ui::TweenListTransition, Ui::vyxEvent_UI_Transition)
LUM_DESCRIBE(Ui::ChildrenTransition, Ui::vyxEvent_UI_Transition, Fields(m_Duration))
LUM_DESCRIBE(Ui::SimpleMoveTweenTransition, Ui::ChildrenTransition,
             Fields(m_normalisedClosePosition))
LUM_DESCRIBE(Ui::SimpleScaleTweenTransition, Ui::ChildrenTransition)

namespace Ui {

namespace {

/// Hands `apply` a value each frame, the first at once and the last exactly `to`.
Routine Sweep(float from, float to, float seconds, Action<float> apply, Action<> callback) {
    const double start = Time::Now();
    while (Time::Now() - start < seconds) {
        // From 0 to 1 over 2 seconds, the value 0.5 seconds in is 0.25; from 1 to 0 it is 0.75.
        apply(from + (to - from) * float((Time::Now() - start) / seconds));
        co_await NextFrame();
    }
    // The loop stops short of `to`, so the end value is applied here. With 0 seconds the loop, and
    // its division, is never entered.
    apply(to);
    callback();
}

/// Requests call back in the order in which they were made.
Routine WaitRoutine(float seconds, RoutineHandle earlierWait, Action<> callback) {
    // If a 1 second close is asked for 1 second into a 3 second open, its own wait is over at 2
    // seconds, but it calls back after the open does, at 3.
    co_await Seconds(seconds);
    co_await earlierWait;
    callback();
}

}

void AnimatorTransition::SetupTransition(ScreenCanvas a_canvas) {
    m_Animator = a_canvas->GetComponentInChildren<Animator>();
}

void AnimatorTransition::OpenTransition(ScreenCanvas a_canvas, Action<> a_callback) {
    Play(a_canvas, m_OpenTransitionStateName, m_OpenAnimationClip, std::move(a_callback));
}

void AnimatorTransition::CloseTransition(ScreenCanvas a_canvas, Action<> a_callback) {
    Play(a_canvas, m_CloseTransitionStateName, m_CloseAnimationClip, std::move(a_callback));
}

void AnimatorTransition::Play(ScreenCanvas canvas, const std::string& state,
                              Ref<AnimationClip> clip, Action<> callback) {
    // With no animator there is nothing to wait for, and the caller still gets its callback.
    if (!m_Animator)
        return callback();
    m_Animator->FadeTo(state, 0, m_Layer);
    // The old handle is passed in before the new one replaces it, which chains the waits. The time
    // comes from the clip set beside the state, so the two must match.
    m_TransitionRoutine = canvas->StartRoutine(
        WaitRoutine(clip ? clip->GetLength() : 0, m_TransitionRoutine, std::move(callback)));
}

void CanvasFadeTransition::SetupTransition(ScreenCanvas a_canvas) {
    m_canvasGroup = a_canvas->GetOrAddComponent<CanvasGroup>();
    m_canvasGroup->SetAlpha(0);
}

void CanvasFadeTransition::OpenTransition(ScreenCanvas a_canvas, Action<> a_callback) {
    Fade(a_canvas, 0, 1, std::move(a_callback));
}

void CanvasFadeTransition::CloseTransition(ScreenCanvas a_canvas, Action<> a_callback) {
    Fade(a_canvas, 1, 0, std::move(a_callback));
}

void CanvasFadeTransition::Fade(ScreenCanvas canvas, float from, float to, Action<> callback) {
    // The sweep starts from the given end value, not from the alpha of the moment, so the canvas
    // is expected to rest at that end.
    canvas->StartRoutine(Sweep(from, to, m_fadeDuration, {m_canvasGroup, &CanvasGroup::SetAlpha},
                               std::move(callback)));
}

void TweenListTransition::SetupTransition(ScreenCanvas a_canvas) {
    const TweenList tweens = a_canvas->GetComponentsInChildren<TweenComponent>();
    m_openComponents = TweenComponent::Select(tweens, SCREEN_TRANSITION::OPEN);
    m_closeComponents = TweenComponent::Select(tweens, SCREEN_TRANSITION::CLOSE);
    SetTweensToTargetState(m_closeComponents);
}

void TweenListTransition::OpenTransition(ScreenCanvas, Action<> a_callback) {
    // The closed pose is restored first, so that opening starts there whatever was shown last.
    SetTweensToTargetState(m_closeComponents);
    TweenComponent::StartListOfTweens(m_openComponents, std::move(a_callback));
}

void TweenListTransition::CloseTransition(ScreenCanvas, Action<> a_callback) {
    SetTweensToTargetState(m_openComponents);
    TweenComponent::StartListOfTweens(m_closeComponents, std::move(a_callback));
}

void TweenListTransition::SetTweensToTargetState(const TweenList& a_tweenList) {
    // The tweens are started only to be skipped to their targets; stopping the tracker then ends
    // what has not completed before the other list plays.
    const auto tracker = TweenComponent::StartListOfTweens(a_tweenList);
    TweenComponent::SkipListOfTweensToEnd(a_tweenList);
    if (tracker)
        tracker->StopTweens();
}

void ChildrenTransition::SetupTransition(ScreenCanvas a_canvas) {
    // The children are listed once: those added later are not posed, and Play passes over those
    // destroyed since.
    m_transformToUpdate = a_canvas->GetObject()->GetChildren();
}

void ChildrenTransition::OpenTransition(ScreenCanvas a_canvas, Action<> a_callback) {
    Play(a_canvas, 0, 1, std::move(a_callback));
}

void ChildrenTransition::CloseTransition(ScreenCanvas a_canvas, Action<> a_callback) {
    Play(a_canvas, 1, 0, std::move(a_callback));
}

void ChildrenTransition::Play(ScreenCanvas canvas, float from, float to, Action<> callback) {
    const auto poseAll = [this](float openness) {
        for (const Ref<SceneObject>& child : m_transformToUpdate) {
            if (child)
                Pose(*child, openness);
        }
    };
    canvas->StartRoutine(Sweep(from, to, m_Duration, {this, poseAll}, std::move(callback)));
}

void SimpleMoveTweenTransition::Pose(SceneObject& child, float openness) const {
    // The canvas covers the screen, and its size is in the units that the children move in.
    const Vector2 screen = child.GetParent()->GetRect()->GetSize();
    // With a closed position of (-1, 0) on a screen 1920 wide, openness 0 gives x = -1920, 0.25
    // gives -1440 and 1 gives 0.
    if (const Ref<RectTransform> rect = child.GetRect())
        rect->SetAnchoredPosition(Vector2::Scale(m_normalisedClosePosition, screen) *
                                  (1 - openness));
}

void SimpleScaleTweenTransition::Pose(SceneObject& child, float openness) const {
    // The scale is set outright, so a child ends at 1 on each axis whatever scale it had before.
    child.SetLocalScale(Vector3::One * openness);
}

}
