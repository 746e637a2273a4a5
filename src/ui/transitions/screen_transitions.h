#pragma once

#include "ui/screens/screen_canvas.h"
#include "ui/transitions/tween_component.h"

namespace Engine {
class AnimationClip;
class Animator;
}

namespace Ui {

/// Animates a screen's canvas in and out, and calls back exactly once for each request. It keeps
/// state about the canvas it was last set up for, so every screen needs one of its own.
class vyxEvent_UI_Transition : public DataAsset {
public:
    using ScreenCanvas = Ref<vyxEventUI_ScreenCanvas>;

    virtual void SetupTransition(ScreenCanvas a_canvas) = 0;
    virtual void OpenTransition(ScreenCanvas a_canvas, Action<> a_callback) = 0;
    virtual void CloseTransition(ScreenCanvas a_canvas, Action<> a_callback) = 0;

    LUM_TYPE(vyxEvent_UI_Transition)
};

/// Plays a state of the canvas's animator, and waits for the length of that state's clip.
class AnimatorTransition : public vyxEvent_UI_Transition {
public:
    void SetupTransition(ScreenCanvas a_canvas) override;
    void OpenTransition(ScreenCanvas a_canvas, Action<> a_callback) override;
    void CloseTransition(ScreenCanvas a_canvas, Action<> a_callback) override;

private:
    void Play(ScreenCanvas canvas, const std::string& state, Ref<AnimationClip> clip,
              Action<> callback);

    std::string m_OpenTransitionStateName;
    Ref<AnimationClip> m_OpenAnimationClip;
    std::string m_CloseTransitionStateName;
    Ref<AnimationClip> m_CloseAnimationClip;
    int m_Layer = 0;

    Ref<Animator> m_Animator;
    RoutineHandle m_TransitionRoutine;

    LUM_TYPE(AnimatorTransition)
};

/// Fades the whole canvas.
class CanvasFadeTransition : public vyxEvent_UI_Transition {
public:
    void SetupTransition(ScreenCanvas a_canvas) override;
    void OpenTransition(ScreenCanvas a_canvas, Action<> a_callback) override;
    void CloseTransition(ScreenCanvas a_canvas, Action<> a_callback) override;

private:
    void Fade(ScreenCanvas canvas, float from, float to, Action<> callback);

    float m_fadeDuration = 2;
    Ref<CanvasGroup> m_canvasGroup;

    LUM_TYPE(CanvasFadeTransition)
};

/// Plays the canvas's tween components: those marked OPEN to open, those marked CLOSE to close.
class TweenListTransition : public vyxEvent_UI_Transition {
public:
    void SetupTransition(ScreenCanvas a_canvas) override;
    void OpenTransition(ScreenCanvas a_canvas, Action<> a_callback) override;
    void CloseTransition(ScreenCanvas a_canvas, Action<> a_callback) override;

private:
    static void SetTweensToTargetState(const TweenList& a_tweenList);

    TweenList m_openComponents;
    TweenList m_closeComponents;

    LUM_TYPE(TweenListTransition)
};

/// The base of the transitions that pose the canvas's direct children.
class ChildrenTransition : public vyxEvent_UI_Transition {
public:
    void SetupTransition(ScreenCanvas a_canvas) override;
    void OpenTransition(ScreenCanvas a_canvas, Action<> a_callback) override;
    void CloseTransition(ScreenCanvas a_canvas, Action<> a_callback) override;

private:
    /// `openness` runs from 0, closed, to 1.
    virtual void Pose(SceneObject& child, float openness) const = 0;
    void Play(ScreenCanvas canvas, float from, float to, Action<> callback);

    float m_Duration = 2;
    std::vector<Ref<SceneObject>> m_transformToUpdate;

    LUM_TYPE(ChildrenTransition)
};

/// Slides the children between a closed position and (0, 0).
class SimpleMoveTweenTransition : public ChildrenTransition {
    void Pose(SceneObject& child, float openness) const override;

    /// In screen widths and heights.
    Vector2 m_normalisedClosePosition;

    LUM_TYPE(SimpleMoveTweenTransition)
};

/// Grows the children from nothing.
class SimpleScaleTweenTransition : public ChildrenTransition {
    void Pose(SceneObject& child, float openness) const override;

    LUM_TYPE(SimpleScaleTweenTransition)
};

}
