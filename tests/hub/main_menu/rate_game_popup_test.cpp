/*
 * Checks when the player is asked to rate the game, from the stored answer and date to the moment
 * the question may open. ShouldShowPopup decides whether to ask at all, while Offer waits in the
 * background for the screen to be free. Time is moved by setting the UTC clock, and frames are run
 * for the offers that wait.
 */
#include "core/settings/secure_player_prefs.h"
#include "hub/main_menu/menu_popups.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "support/engine_test.h"
#include "support/tutorial_flags_kept.h"
#include "world/tutorial/tutorial_flags.h"

using Hub::Play_Rewards_UIScreen;
using Hub::RateGamePopup;
using Hub::RewardScreenData;

namespace {

class RateGame : public EngineTest {
protected:
    static Ref<RateGamePopup> Open() {
        const auto screen = Assets::Load<vyxEventUI_ScreenObject>("hub/main_menu/rate_game");
        return screen->Open()->GetComponent<RateGamePopup>();
    }

    static Ref<vyxEventUI_ScreenObject> ScreenAt(std::string_view address) {
        return Assets::Load<vyxEventUI_ScreenObject>(address);
    }

    // Adds to the present test time, so repeated calls accumulate.
    static void SkipDays(int days) { Time::SetUtcNow(Time::UtcNow() + TimeSpan::FromDays(days)); }

    const TutorialFlagsKept m_TutorialFlags;
};

}

TEST_F(RateGame, AsksAgainTwoDaysLaterButNeverInTheTutorial) {
    EXPECT_TRUE(RateGamePopup::ShouldShowPopup());
    Time::SetUtcNow(DateTime(2026, 4, 10));
    Open()->RemindLaterButtonClicked();
    SkipDays(1);
    EXPECT_FALSE(RateGamePopup::ShouldShowPopup());
    // The reminder was chosen on the 10th: the 11th is too early, and the 12th completes the two
    // days.
    SkipDays(1);
    EXPECT_TRUE(RateGamePopup::ShouldShowPopup());
    World::TutorialFlags::TutorialActive = true;
    EXPECT_FALSE(RateGamePopup::ShouldShowPopup());
}

TEST_F(RateGame, ARatingHoldsForItsVersionAndARefusalForGood) {
    Open()->RateButtonClicked();
    SkipDays(30);
    EXPECT_FALSE(RateGamePopup::ShouldShowPopup());
    // Puts another version in place of the one that was rated, as if the game had since been
    // updated.
    SecurePlayerPrefs::SetString(RateGamePopup::PPREFS_KEY_VERSION, "0.0.0.1");
    EXPECT_TRUE(RateGamePopup::ShouldShowPopup());
    Open()->DontAskAgainButtonClicked();
    // The stored version still differs here, yet a refusal holds whatever the version.
    EXPECT_FALSE(RateGamePopup::ShouldShowPopup());
}

TEST_F(RateGame, AnOfferWaitsUntilTheRewardCardsAreCollectedAndNoOtherWindowIsUp) {
    AddContent("test/window.asset.yaml", R"(
class: Ui.vyxEventUI_ScreenObject
from: ui/screens/popup
m_UIScreen: {name: Window, from: ui/screens/popup, title: News})");
    const Ref<vyxEventUI_ScreenObject> question = ScreenAt("hub/main_menu/rate_game");
    const Ref<vyxEventUI_ScreenObject> rewards = ScreenAt("hub/progress/rewards/rewards");
    // Two cards are queued, which is why the loop below collects twice.
    Play_Rewards_UIScreen::AddReward(RewardScreenData::OfGame(50, 40));
    Play_Rewards_UIScreen::AddReward(RewardScreenData::OfTokens(10));
    RateGamePopup::Offer(question, Spawn<Behaviour>());
    RunFor(3);
    EXPECT_FALSE(question->IsOpen()) << "while the cards wait for the island";

    rewards->Open();
    for (int card = 0; card < 2; ++card) {
        RunFor(3);
        // Three seconds pass with each card up, so an offer that ignored the cards would have
        // opened by now.
        EXPECT_FALSE(question->IsOpen()) << "over card " << card;
        rewards->GetAttachedScript<Play_Rewards_UIScreen>()->OnCollectButton_Clicked();
    }
    const Ref<vyxEventUI_ScreenObject> window = ScreenAt("test/window");
    window->Open();
    RunFor(3);
    // The last card has been collected and its screen has closed, so only the other window still
    // holds the question back.
    EXPECT_FALSE(rewards->IsOpen());
    EXPECT_FALSE(question->IsOpen()) << "over another window";
    window->Close();
    EXPECT_TRUE(RunUntil([&] { return question->IsOpen(); }, 3));
}

TEST_F(RateGame, AnOfferLapsesWithItsHostAndAsksNobodyWhoHasAnswered) {
    const Ref<vyxEventUI_ScreenObject> question = ScreenAt("hub/main_menu/rate_game");
    const Ref<Behaviour> host = Spawn<Behaviour>();
    RateGamePopup::Offer(question, host);
    // The offer belongs to its host and must end with it, even though nothing else stands in its
    // way.
    Destroy(host->GetObject());
    RunFor(3);
    EXPECT_FALSE(question->IsOpen());

    RateGamePopup::Offer(question, Spawn<Behaviour>());
    // The refusal is stored after the offer was made, so the answer has to be looked at again just
    // before the question opens.
    SecurePlayerPrefs::SetInt(RateGamePopup::PPREFS_KEY_USERRESPONSE,
                              int(RateGamePopup::UserRateResponse::DontShowAgain));
    RunFor(3);
    EXPECT_FALSE(question->IsOpen());
}
