#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/engine.h"

namespace Ui {

class TweenComponent;

enum class SCREEN_TRANSITION { OPEN, CLOSE };

using TweenList = std::vector<Ref<TweenComponent>>;

/// Runs a list of tweens together and calls back once, after the last.
class TweenListCallbackHelper {
public:
    /// With no tween to run it calls back at once and returns none.
    static std::shared_ptr<TweenListCallbackHelper> StartTweens(const TweenList& a_Tweens,
                                                                Action<> a_Callback);
    /// The callback never runs.
    void StopTweens();

private:
    void OnTweenCompleted(Ref<TweenComponent> a_TweenComponent);

    TweenList m_Tweens;
    Action<> m_Callback;
};

/// One movement of a screen's opening or closing.
class TweenComponent : public Behaviour {
public:
    /// Calls back once, after this call has returned.
    virtual void StartTween(Action<> a_TweenCompleteCallback) = 0;
    virtual void StopTween() = 0;
    virtual void SkipTweenToEnd() = 0;

    SCREEN_TRANSITION GetTransition() const { return m_transitionType; }

    static std::shared_ptr<TweenListCallbackHelper> StartListOfTweens(const TweenList& a_Tweens,
                                                                      Action<> a_Callback = {}) {
        return TweenListCallbackHelper::StartTweens(a_Tweens, std::move(a_Callback));
    }
    static void SkipListOfTweensToEnd(const TweenList& a_Tweens);
    /// Those of `tweens` that are marked for a transition.
    static TweenList Select(TweenList tweens, SCREEN_TRANSITION transition);

private:
    SCREEN_TRANSITION m_transitionType = SCREEN_TRANSITION::OPEN;

    LUM_TYPE(TweenComponent)
};

/// Drives one tween on a target object.
class TweenComponentBase : public TweenComponent {
public:
    /// Stops every tween of the target, not only this one.
    void StopTween() override { Tween::KillAll(GetTweenTarget()); }
    void SkipTweenToEnd() override { m_TweenDescr.Finish(); }

    Ref<SceneObject> GetTweenTarget() const { return m_TweenTarget ? m_TweenTarget : GetObject(); }
    float GetTweenDuration() const { return m_TweenDuration; }

protected:
    void ApplyCommonFields(Tween a_Tween, Action<> a_CompleteCallback);

private:
    Ref<SceneObject> m_TweenTarget;
    float m_TweenDuration = 0.5f;
    float m_TweenDelay = 0;
    Ease m_EaseType = Ease::Linear;
    /// Lets a screen open over a paused game.
    bool m_Unscaled = false;
    Tween m_TweenDescr;

    LUM_TYPE(TweenComponentBase)
};

class TweenPosition : public TweenComponentBase {
public:
    void StartTween(Action<> a_TweenCompleteCallback) override;

private:
    bool m_LocalPosition = false;
    Vector3 m_TweenTargetPosition;

    LUM_TYPE(TweenPosition)
};

class TweenScale : public TweenComponentBase {
public:
    void StartTween(Action<> a_TweenCompleteCallback) override;

    Vector3 GetTweenTargetScale() const { return m_TweenTargetScale; }
    void SetTweenTargetScale(Vector3 scale) { m_TweenTargetScale = scale; }

private:
    Vector3 m_TweenTargetScale = Vector3::One;

    LUM_TYPE(TweenScale)
};

/// Fades the target's `CanvasGroup`.
class TweenAlpha : public TweenComponentBase {
public:
    void StartTween(Action<> a_TweenCompleteCallback) override;

private:
    float m_TweenTargetAlpha = 1;

    LUM_TYPE(TweenAlpha)
};

}
