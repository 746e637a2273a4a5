#pragma once

#include "engine/animation/animator/animator.h"
#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/messages/result_messages.h"
#include "minigames/framework/messages/result_parts.h"
#include "minigames/vornash/vehicle_chase/game_data.h"

namespace Engine {
class Text;
}

namespace Dudu {
class AudioChannel;
class NumberMotion;
}

namespace Vornash::ZoboRacers {

/// The end of a race: the cash saved from the robber counts up in millions. A tap speeds the
/// count up.
class ZoboRacersResultMessage : public Dudu::ResultMessage,
                                public Dudu::IPauseable,
                                public ClickHandler {
public:
    static constexpr int MaxCountSpeed = 3;

    Ref<Text> moneyTextField;
    Ref<Dudu::StarResultContainer> starResultContainer;
    Ref<Dudu::ResultItem> moneyResultItem;
    Ref<Dudu::ResultItem> starsResultItem;
    bool isScoreAnimatingIn = false;
    std::shared_ptr<Dudu::NumberMotion> scoreMotion;
    /// "{0}" takes the millions.
    std::string moneyLabel = "<size=40>$</size>{0}<voffset=-4px><size=30>M</size>";

    void AnimateIn() override;
    void AnimateOut(Action<> onComplete = {}) override;
    void AnimateInResults();
    void OnPointerClick(const PointerEvent& pointer) override;
    void Pause() override;
    void Resume() override;
    /// The money line for an amount of millions: one decimal, thousands grouped.
    std::string FormatMoney(float millions) const;

protected:
    void OnCreate() override;
    virtual void OnCountUpdate();
    virtual void OnCountComplete();
    const ZoboRacersGameSessionData& Session() const;

    Ref<Dudu::AudioChannel> m_ScoreLoop;

    LUM_TYPE(ZoboRacersResultMessage)
};

/// A race in which the bank kept some cash: the stars light as the count passes each tier, with
/// confetti for the top one, a flash for three stars and a badge for a new best.
class ZoboRacersResultPassedMessage : public ZoboRacersResultMessage {
public:
    Ref<Template> ScreenFlashTemplate;
    Ref<Template> ConfettiCannonTemplate;
    Ref<Dudu::NewRecordMessage> newRecordMessage;
    int cannonCount = 0;

    void PlayScreenFlash(float duration, float startDelay);
    /// One cannon at each side of the screen.
    void ShowConfettiCannon();

private:
    void OnCountUpdate() override;
    void OnCountComplete() override;

    /// In millions left, for 1, 2 and 3 stars.
    std::vector<float> m_Thresholds;
    std::array<bool, 3> m_TierReached{};

    LUM_TYPE(ZoboRacersResultPassedMessage)
};

/// A race in which the robber got away with everything.
class ZoboRacersResultFailedMessage : public ZoboRacersResultMessage {
    LUM_TYPE(ZoboRacersResultFailedMessage)
};

/// A cannon at one edge of the screen that fires confetti over the result and goes.
class ConfettiCannon : public Behaviour, public Dudu::IPauseable {
public:
    enum class AlignType { LEFT = 0, RIGHT = 1 };

    Ref<Template> ConfettiEffectTemplate;
    AlignType alignType = AlignType::LEFT;
    Ref<Animator> currentAnimator;
    Ref<SceneObject> containerTransform;
    Ref<SceneObject> fireTransform;
    Ref<SceneObject> kablamLabelTransform;

    void OnAnimEventFire();
    void OnAnimEventPlayComplete() { Destroy(GetObject()); }
    void Pause() override;
    void Resume() override;

private:
    void OnStart() override;

    LUM_TYPE(ConfettiCannon)
};

}
