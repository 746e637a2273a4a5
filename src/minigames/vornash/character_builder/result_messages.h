#pragma once

#include "minigames/framework/messages/count_up_result_message.h"
#include "minigames/vornash/character_builder/game_data.h"

namespace Engine {
class Text;
}

namespace Vornash::How2Make {

/// The end of a play: the score counts up in percent, a tap speeds it up, and the name of the
/// character built stands on the panel.
class How2MakeResultMessage : public Dudu::CountUpResultMessage {
public:
    Ref<Text> scoreTextField;
    Ref<SceneObject> characterNameContainerTransform;

protected:
    void OnCreate() override;
    float GetCountTarget() const override;
    float GetCountDuration(float target) const override;
    float GetShownValue(float count) const override { return count; }
    void ShowValue(float shown) override;
    std::optional<float> GetStarTarget(int tier) const override { return std::nullopt; }
    int GetStars() const override;
    bool IsBestScore() const override;
    void OnPanelArrived() override { AnimateInResults(); }
    const How2MakeSessionData& Session() const;
    /// Seconds of the count of a full score.
    virtual float CountMaxTime() const { return 4; }

    LUM_TYPE(How2MakeResultMessage)
};

/// A play that reached a star: the stars light as the count passes each target, with confetti.
class How2MakeResultPassedMessage : public How2MakeResultMessage {
public:
    Ref<Template> ConfettiCannonTemplate;
    /// Cannons fired so far.
    int cannonCount = 0;

    /// One cannon at each edge of the screen, and a shake of the panel.
    void ShowConfettiCannon();
    void AddShake(float shakeAmount);

private:
    std::optional<float> GetStarTarget(int tier) const override;
    void OnStarReached(int tier) override { ShowConfettiCannon(); }

    LUM_TYPE(How2MakeResultPassedMessage)
};

/// A play below every target.
class How2MakeResultFailedMessage : public How2MakeResultMessage {
    float CountMaxTime() const override { return 2; }

    LUM_TYPE(How2MakeResultFailedMessage)
};

}
