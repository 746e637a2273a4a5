#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/messages/result_messages.h"
#include "minigames/framework/messages/result_parts.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {

class AudioChannel;
class NumberMotion;

/// The result panel that slides up and then counts the score up from nothing, lighting each star as
/// the count passes that star's target; a click speeds the count up, to three times at most. A full
/// set of stars ends with every star perfect and a flash, a new best with the new-record badge. The
/// game says what is counted, how it shows and what each star needs.
class CountUpResultMessage : public ResultMessage, public IPauseable, public ClickHandler {
public:
    static constexpr int MaxCountSpeed = 3;

    Ref<Template> ScreenFlashTemplate;
    Ref<StarResultContainer> starResultContainer;
    /// The row of the count, bounced as each star lights.
    Ref<ResultItem> scoreResultItem;
    Ref<NewRecordMessage> newRecordMessage;
    bool isScoreAnimatingIn = false;
    std::shared_ptr<NumberMotion> scoreMotion;

    void AnimateIn() override;
    void AnimateOut(Action<> onComplete = {}) override;
    void AnimateInResults();
    void PlayScreenFlash(float duration = 0.1f, float startDelay = 0);
    void OnPointerClick(const PointerEvent& pointer) override;
    void Pause() override;
    void Resume() override;

protected:
    /// What the count runs up to, and for how many seconds.
    virtual float GetCountTarget() const = 0;
    virtual float GetCountDuration(float target) const = 0;
    /// The count as it shows and as the stars' targets are compared with it: by default rounded up
    /// to a whole number.
    virtual float GetShownValue(float count) const;
    virtual void ShowValue(float shown) = 0;
    /// What the star of `tier` (from 0) needs; none for a star without a target.
    virtual std::optional<float> GetStarTarget(int tier) const = 0;
    virtual int GetStars() const = 0;
    virtual bool IsBestScore() const = 0;
    /// The flash covers the game's whole canvas; by default the panel's parent.
    virtual Ref<SceneObject> GetFlashParent() const;
    /// Once the panel has come up; the count starts a moment later.
    virtual void OnPanelArrived();
    /// As the count lights the star of `tier` (from 0), after its bounce.
    virtual void OnStarReached(int tier) {}
    /// Once the count has ended and the stars and the badge have had their say.
    virtual void OnCountCompleted() {}

    Ref<SceneObject> GetPanel() const;

private:
    void OnCountUpdate();
    void OnCountComplete();
    void PlayScoreLoop();
    void StopScoreLoop();

    std::array<bool, 3> m_TierReached{};
    Ref<AudioChannel> m_ScoreLoop;

    LUM_TYPE(CountUpResultMessage)
};

}
