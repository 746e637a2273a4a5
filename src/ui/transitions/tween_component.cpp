/*
 * Starts, stops and skips lists of tween components, and calls back once when a whole list is
 * done. The helper strikes off each tween as it completes and calls back when none is left; the
 * completion callbacks handed to the tweens share ownership of it. The position, scale and alpha
 * tweens differ in what they animate and share ApplyCommonFields for delay, ease and completion.
 */
#include "ui/transitions/tween_component.h"

#include "engine/ui/canvas/canvas.h"

LUM_DESCRIBE_ENUM(Ui::SCREEN_TRANSITION, OPEN, CLOSE)
LUM_DESCRIBE(Ui::TweenComponent, Engine::Behaviour, Fields(m_transitionType))
LUM_DESCRIBE(Ui::TweenComponentBase, Ui::TweenComponent,
             Fields(m_TweenTarget, m_TweenDuration, m_TweenDelay, m_EaseType, m_Unscaled))
LUM_DESCRIBE(Ui::TweenPosition, Ui::TweenComponentBase,
             Fields(m_LocalPosition, m_TweenTargetPosition))
LUM_DESCRIBE(Ui::TweenScale, Ui::TweenComponentBase, Fields(m_TweenTargetScale))
LUM_DESCRIBE(Ui::TweenAlpha, Ui::TweenComponentBase, Fields(m_TweenTargetAlpha))

namespace Ui {

std::shared_ptr<TweenListCallbackHelper>
TweenListCallbackHelper::StartTweens(const TweenList& a_Tweens, Action<> a_Callback) {
    TweenList tweens = a_Tweens;
    std::erase(tweens, nullptr);
    // With nothing to wait for, the callback runs before this returns, and the caller gets null,
    // which it must check for.
    if (tweens.empty()) {
        a_Callback();
        return nullptr;
    }
    const auto helper = std::make_shared<TweenListCallbackHelper>();
    helper->m_Tweens = tweens;
    helper->m_Callback = std::move(a_Callback);
    // m_Tweens is full before the first start, and the loop goes over a separate copy, so a tween
    // that completes at once neither ends the list early nor disturbs the loop.
    for (const Ref<TweenComponent>& tween : tweens)
        tween->StartTween({Forever, [helper, tween] { helper->OnTweenCompleted(tween); }});
    return helper;
}

void TweenListCallbackHelper::StopTweens() {
    // The callback is dropped and the list emptied before the loop, so a completion reported
    // during a stop finds nothing to run or erase.
    m_Callback = {};
    for (const Ref<TweenComponent>& tween : std::exchange(m_Tweens, {})) {
        if (tween)
            tween->StopTween();
    }
}

void TweenListCallbackHelper::OnTweenCompleted(Ref<TweenComponent> a_TweenComponent) {
    std::erase(m_Tweens, a_TweenComponent);
    // The callback is taken out before it is called, so it cannot run a second time.
    if (m_Tweens.empty())
        std::exchange(m_Callback, {})();
}

void TweenComponent::SkipListOfTweensToEnd(const TweenList& a_Tweens) {
    for (const Ref<TweenComponent>& tween : a_Tweens) {
        if (tween)
            tween->SkipTweenToEnd();
    }
}

TweenList TweenComponent::Select(TweenList tweens, SCREEN_TRANSITION transition) {
    // Entries must not be null here, unlike in the start and skip functions.
    std::erase_if(tweens, [&](const auto& tween) { return tween->GetTransition() != transition; });
    return tweens;
}

void TweenComponentBase::ApplyCommonFields(Tween a_Tween, Action<> a_CompleteCallback) {
    m_TweenDescr = a_Tween.SetDelay(m_TweenDelay)
                       .SetEase(m_EaseType)
                       .SetUnscaled(m_Unscaled)
                       .OnComplete(std::move(a_CompleteCallback));
}

void TweenPosition::StartTween(Action<> a_TweenCompleteCallback) {
    const auto move = m_LocalPosition ? &Tween::MoveLocal : &Tween::Move;
    ApplyCommonFields(move(GetTweenTarget(), m_TweenTargetPosition, GetTweenDuration()),
                      std::move(a_TweenCompleteCallback));
}

void TweenScale::StartTween(Action<> a_TweenCompleteCallback) {
    ApplyCommonFields(Tween::Scale(GetTweenTarget(), m_TweenTargetScale, GetTweenDuration()),
                      std::move(a_TweenCompleteCallback));
}

void TweenAlpha::StartTween(Action<> a_TweenCompleteCallback) {
    // The fade starts from the alpha of this moment: one begun at 0.4 with target 1 runs from 0.4
    // to 1, without a jump.
    const Ref<CanvasGroup> group = GetTweenTarget()->GetOrAddComponent<CanvasGroup>();
    ApplyCommonFields(Tween::Number(GetTweenTarget(), group->GetAlpha(), m_TweenTargetAlpha,
                                    GetTweenDuration(),
                                    [group](float alpha) { group->SetAlpha(alpha); }),
                      std::move(a_TweenCompleteCallback));
}

}
