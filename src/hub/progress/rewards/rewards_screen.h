#pragma once

#include "engine/engine.h"

#include <deque>

namespace Engine {
class Image;
class Sprite;
class Text;
}

namespace Ui {
class vyxEventUI_ScreenCanvas;
}

namespace Hub {

class SoundDefinition;

/// One card of the rewards screen. It only tells of a reward: whoever queues it does the paying.
struct RewardScreenData {
    static constexpr int NoAmount = -1;

    int Tokens = NoAmount;
    int XP = NoAmount;
    std::string ItemName;
    Ref<Sprite> ItemSprite;
    std::string OtherText;
    int Level = 0;
    bool LevelUp = false;
    /// The amounts are those of the game of the day, and already doubled.
    bool IsFromGOTD = false;

    static RewardScreenData OfGame(int tokens, int xp, bool isGOTD = false) {
        return {.Tokens = tokens, .XP = xp, .IsFromGOTD = isGOTD};
    }
    static RewardScreenData OfTokens(int tokens) { return {.Tokens = tokens}; }
    static RewardScreenData OfXP(int xp) { return {.XP = xp}; }
    static RewardScreenData OfItem(std::string itemName, Ref<Sprite> itemSprite) {
        return {.ItemName = std::move(itemName), .ItemSprite = itemSprite};
    }
    static RewardScreenData OfText(std::string text) { return {.OtherText = std::move(text)}; }
    static RewardScreenData OfLevelUp(int level, int tokens, Ref<Sprite> itemSprite) {
        return {.Tokens = tokens, .ItemSprite = itemSprite, .Level = level, .LevelUp = true};
    }
};

/// Shows the queued reward cards one at a time and closes after the last. The queue outlives
/// scenes, but not the player's sign-out. The screen is hub/progress/rewards/rewards.
class Play_Rewards_UIScreen : public Behaviour {
public:
    /// Does not open the screen.
    static void AddReward(RewardScreenData a_Data) { m_Rewards.push_back(std::move(a_Data)); }
    static const std::deque<RewardScreenData>& GetQueuedRewards() { return m_Rewards; }
    /// The tokens of the queued cards and of the card on show: paid and saved already, they are
    /// left out of the HUD's count until the player collects them.
    static int GetUncollectedTokens();
    /// Drops the cards still to come, when the player signs out: they are of what that player
    /// earned, and the next one neither sees them nor finds their tokens left out of the count.
    static void ForgetQueued();
    /// How many sign-outs the run has had: a card that is made ready later, as one waiting for its
    /// picture, is queued only while this is as it was when the reward was paid.
    static int GetSignOuts() { return s_SignOuts; }

    // Raised only during the tutorial, whose tour waits for them.
    [[clang::no_destroy]] static inline constinit Event<> OnTutorialLevelUpShown;
    [[clang::no_destroy]] static inline constinit Event<> OnTutorialLevelUpCollected;

    /// False while the screen opens with nothing queued and closes again unseen.
    bool IsShowingCard() const { return m_IsShowingCard; }

    void ShowNextReward();
    void ResetDisplays();
    void OnCollectButton_Clicked();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Show(const RewardScreenData& card);
    void Announce(const RewardScreenData& card);
    void CloseIfIdle();

    static inline std::deque<RewardScreenData> m_Rewards;
    /// Those of the card on show, which go with it when its screen goes with its scene.
    static inline int s_TokensOnShow = 0;
    static inline int s_SignOuts = 0;

    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    /// All that is drawn. Every island opens the screen on arrival, mostly with nothing to show.
    Ref<SceneObject> m_Frame;
    Ref<SceneObject> m_TokenDisplay, m_XPDisplay, m_GearDisplay, m_TextRewardDisplay;
    Ref<SceneObject> m_MainPanel, m_LevelUpPanel;
    Ref<Text> m_TokenText, m_XPText, m_OtherText, m_GearText;
    Ref<Image> m_GearImage;
    Ref<Text> m_GOTDTokenText, m_GOTDXPText;
    Ref<SceneObject> m_GOTDTokenArrow, m_GOTDXPArrow;
    Ref<Text> m_LevelUpLevelText, m_LevelUpTokenText;
    Ref<Image> m_LevelUpGearImage;
    Ref<SoundDefinition> m_OnLevelUp, m_OnTokenCollect, m_OnXPCollect;

    bool m_IsShowingCard = false;

    LUM_TYPE(Play_Rewards_UIScreen)
};

}
