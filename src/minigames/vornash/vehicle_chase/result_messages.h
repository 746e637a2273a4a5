#pragma once

#include "minigames/framework/messages/count_up_result_message.h"
#include "minigames/vornash/vehicle_chase/game_data.h"

namespace Engine {
class Text;
}

namespace Vornash::ZoboRacers {

/// The end of a race: the cash saved from the robber counts up in millions. A tap speeds the
/// count up.
class ZoboRacersResultMessage : public Dudu::CountUpResultMessage {
public:
    Ref<Text> moneyTextField;
    Ref<Dudu::ResultItem> starsResultItem;
    /// "{0}" takes the millions.
    std::string moneyLabel = "<size=40>$</size>{0}<voffset=-4px><size=30>M</size>";

    /// Takes the buttons away first, so that a second tap on the way out does nothing.
    void AnimateOut(Action<> onComplete = {}) override;
    /// The money line for an amount of millions: one decimal, thousands grouped.
    std::string FormatMoney(float millions) const;

protected:
    void OnCreate() override;
    float GetCountTarget() const override;
    float GetCountDuration(float target) const override;
    /// Millions as they are: a star's tier is met by the cash itself, not by its rounding.
    float GetShownValue(float count) const override { return count; }
    void ShowValue(float shown) override;
    std::optional<float> GetStarTarget(int tier) const override { return std::nullopt; }
    int GetStars() const override { return Session().stars; }
    bool IsBestScore() const override { return Session().isBestScore; }
    /// The count starts as soon as the panel is up.
    void OnPanelArrived() override { AnimateInResults(); }
    const ZoboRacersGameSessionData& Session() const;

    LUM_TYPE(ZoboRacersResultMessage)
};

/// A race in which the bank kept some cash: the stars light as the count passes each tier, each
/// with its confetti, a flash for three stars and a badge for a new best.
class ZoboRacersResultPassedMessage : public ZoboRacersResultMessage {
public:
    Ref<Template> ConfettiCannonTemplate;
    int cannonCount = 0;

    /// One cannon at each side of the screen, and a shake of the panel.
    void ShowConfettiCannon();
    void AddShake(float shakeAmount);

private:
    void OnCreate() override;
    std::optional<float> GetStarTarget(int tier) const override;
    void OnStarReached(int tier) override;

    /// In millions left, for 1, 2 and 3 stars.
    std::vector<float> m_Thresholds;

    LUM_TYPE(ZoboRacersResultPassedMessage)
};

/// A race in which the robber got away with everything.
class ZoboRacersResultFailedMessage : public ZoboRacersResultMessage {
    LUM_TYPE(ZoboRacersResultFailedMessage)
};

}
