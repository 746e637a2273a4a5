/*
 * Queues reward cards and steps through them on the rewards screen, and tries two popups that tell
 * of a found or a free item. AddReward works through the screen's class, so cards can wait before
 * any screen is open; Open shows the first of them, and Collect presses the button that moves on
 * to the next or closes the screen. The tests run the game for a second wherever an opening or a
 * closing has to finish before they look.
 */
#include "engine/ui/widgets/button.h"
#include "hub/progress/popups/find_popups.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "support/signed_in_test.h"
#include "support/tutorial_flags_kept.h"
#include "ui/screens/event_ui_screen.h"
#include "world/tutorial/tutorial_flags.h"

using namespace Hub;
using testing::Contains;
using testing::ElementsAre;

namespace {

class Rewards : public SignedInTest {
protected:
    Ref<vyxEventUI_ScreenObject> Screen(std::string_view name = "rewards/rewards") {
        return Assets::Load<vyxEventUI_ScreenObject>(fmt::format("hub/progress/{}", name));
    }

    /// Without the title, the heading and the button.
    std::vector<std::string> Card() {
        std::vector<std::string> texts = TextsOf(Screen()->GetUIScreenCanvas());
        // Texts are taken out by their value, so a card whose own words equal one of these three
        // would lose them here too.
        for (const char* fixed : {"Rewards", "Hooray!", "Collect"})
            std::erase(texts, fixed);
        return texts;
    }

    void Collect() {
        Screen()->GetAttachedScript<Play_Rewards_UIScreen>()->OnCollectButton_Clicked();
    }

    // Held for the length of each test, as TutorialActive is shared state that one test sets to
    // true and does not set back itself.
    const TutorialFlagsKept m_TutorialFlags;
};

TEST_F(Rewards, CardsComeOneAtATimeAndThenTheScreenCloses) {
    Play_Rewards_UIScreen::AddReward(RewardScreenData::OfTokens(15));
    Play_Rewards_UIScreen::AddReward(RewardScreenData::OfGame(41, 100, true));
    Play_Rewards_UIScreen::AddReward(RewardScreenData::OfItem("Hat", {}));
    Play_Rewards_UIScreen::AddReward(RewardScreenData::OfText("Not this time"));
    Screen()->Open();
    RunFor(1);
    // Opening a screen that is open already must not skip a card or start over: the first one, 15
    // tokens, still shows.
    Screen()->Open();
    EXPECT_THAT(Card(), ElementsAre("15", "Tokens"));
    Collect();
    // With true as its last argument, the game's card shows half of each amount before the whole:
    // 41 tokens give 20, rounded down, and 100 XP give 50.
    EXPECT_THAT(Card(), ElementsAre("20", "41", "Tokens", "50", "100", "XP"));
    Collect();
    EXPECT_THAT(Card(), ElementsAre("Hat"));
    Collect();
    EXPECT_THAT(Card(), ElementsAre("Not this time"));
    Collect();
    RunFor(1);
    EXPECT_FALSE(Screen()->IsOpen());
}

TEST_F(Rewards, TheCardsThatOnePlayerLeftUnseenAreNotTheNextPlayers) {
    StartGame();
    PlayAs("bluefox1");
    // This card is never shown or collected, so it is still in the queue when the player signs
    // out.
    Play_Rewards_UIScreen::AddReward(RewardScreenData::OfTokens(15));
    ASSERT_EQ(Play_Rewards_UIScreen::GetUncollectedTokens(), 15);
    LoginManager::Logout();
    Play();
    PlayAs("bluefox2");
    EXPECT_THAT(Play_Rewards_UIScreen::GetQueuedRewards(), testing::IsEmpty());
    EXPECT_EQ(Play_Rewards_UIScreen::GetUncollectedTokens(), 0) << "the HUD counts all the tokens";
}

TEST_F(Rewards, TheTutorialSeesOnlyLevelUps) {
    std::vector<std::string> heard;
    Play_Rewards_UIScreen::OnTutorialLevelUpShown.Add(this, [&] { heard.push_back("shown"); });
    Play_Rewards_UIScreen::OnTutorialLevelUpCollected.Add(this,
                                                          [&] { heard.push_back("collected"); });
    // With the tutorial active, only the level-up of the three cards may show. The XP card before
    // it is passed over, and the tokens after it do not keep the screen open once it is collected.
    World::TutorialFlags::TutorialActive = true;
    Play_Rewards_UIScreen::AddReward(RewardScreenData::OfXP(5));
    Play_Rewards_UIScreen::AddReward(RewardScreenData::OfLevelUp(2, 50, {}));
    Play_Rewards_UIScreen::AddReward(RewardScreenData::OfTokens(5));
    Screen()->Open();
    RunFor(1);
    EXPECT_THAT(Card(), ElementsAre("Level Up!", "2", "50"));
    Collect();
    RunFor(1);
    EXPECT_FALSE(Screen()->IsOpen());
    EXPECT_THAT(heard, ElementsAre("shown", "collected"));
}

TEST_F(Rewards, TheHuntsSecondButtonRunsItsActionAndThenCloses) {
    const auto popup = Screen("popups/item_found")
                           ->Open()
                           ->GetAttachedScript<Play_ScavengerHunt_ItemFoundScreen>();
    popup->ShowMessage("Hunt", "One more!");
    EXPECT_THAT(TextsOf(popup), testing::Not(Contains("Watch")));

    std::vector<std::string> heard;
    popup->OnPopupClosed.Add(this, [&] { heard.push_back("closed"); });
    // The action hides the popup before it notes "watch". Hiding must therefore not report the
    // close at once, or "closed" would come first, and the close must be reported only once.
    popup->ShowMessageWithSecondaryButton("Hunt", "Done!", "Watch",
                                          {this, [&] {
                                               popup->SetVisibility(false);
                                               heard.push_back("watch");
                                           }});
    EXPECT_THAT(TextsOf(popup), Contains("Watch"));
    popup->OnSecondaryButtonClicked();
    EXPECT_THAT(heard, ElementsAre("watch", "closed"));
    EXPECT_FALSE(Screen("popups/item_found")->IsOpen());
}

TEST_F(Rewards, TheFreeClothingPopupCanBeOpenedAgainAfterOkay) {
    for (const char* message : {"You got a hat!", "You have this hat."}) {
        const auto popup = Screen("popups/free_clothing")
                               ->Open()
                               ->GetAttachedScript<Play_FreeClothingPopup_UIScreen>();
        popup->Initialise("Hat", message);
        RunFor(1);
        EXPECT_THAT(TextsOf(popup), Contains(message));
        popup->OkayButton();
        RunFor(1);
        // The reference turns empty once the popup has gone, so the second pass needs the script
        // of a newly opened one.
        EXPECT_FALSE(popup);
    }
}

}
