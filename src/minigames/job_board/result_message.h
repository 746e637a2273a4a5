#pragma once

#include "minigames/framework/messages/count_up_result_message.h"
#include "minigames/job_board/game_data.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}

namespace Tullova {

class BabysitterHeroesGameManager;

/// What the day's result shows: its cash, stars and best, and the cash that each star needed.
struct BabysitterHeroesResultSummary {
    int cash = 0;
    int stars = 0;
    bool isBestScore = false;
    /// The level's star tiers as stored; the first three light the stars in turn.
    std::vector<BabysitterHeroesResultRewardData> resultRewards;
};

/// The end of a day: the panel slides up, the cash counts up from $0 and lights each star as it
/// passes that star's target, then cheers a full set of stars and a new best.
class BabysitterHeroesResultMessage : public Dudu::CountUpResultMessage {
public:
    Ref<Text> cashTextField;
    /// A day that lit no star says so, kindly, in place of the cheer.
    Ref<Text> titleLabel;
    Ref<Image> titleIcon;
    std::string lostTitle;
    Ref<Sprite> lostIcon;
    BabysitterHeroesResultSummary summary;

    /// The day just played, scored against its own level.
    static BabysitterHeroesResultSummary Summarise(const BabysitterHeroesGameManager& manager);
    /// Seconds that the count takes to reach `cash`.
    static float CountDuration(float cash);

protected:
    void OnCreate() override;
    float GetCountTarget() const override { return float(summary.cash); }
    float GetCountDuration(float target) const override { return CountDuration(target); }
    void ShowValue(float shown) override;
    std::optional<float> GetStarTarget(int tier) const override;
    int GetStars() const override { return summary.stars; }
    bool IsBestScore() const override { return summary.isBestScore; }
    Ref<SceneObject> GetFlashParent() const override;
    void OnCountCompleted() override;

    LUM_TYPE(BabysitterHeroesResultMessage)
};

}
