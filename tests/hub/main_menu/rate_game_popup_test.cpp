#include "core/settings/secure_player_prefs.h"
#include "hub/main_menu/menu_popups.h"
#include "support/engine_test.h"
#include "world/tutorial/tutorial_flags.h"

using Hub::RateGamePopup;

namespace {

class RateGame : public EngineTest {
protected:
    static Ref<RateGamePopup> Open() {
        const auto screen = Assets::Load<vyxEventUI_ScreenObject>("hub/main_menu/rate_game");
        return screen->Open()->GetComponent<RateGamePopup>();
    }

    static void SkipDays(int days) { Time::SetUtcNow(Time::UtcNow() + TimeSpan::FromDays(days)); }
};

}

TEST_F(RateGame, AsksAgainTwoDaysLaterButNeverInTheTutorial) {
    EXPECT_TRUE(RateGamePopup::ShouldShowPopup());
    Time::SetUtcNow(DateTime(2026, 4, 10));
    Open()->RemindLaterButtonClicked();
    SkipDays(1);
    EXPECT_FALSE(RateGamePopup::ShouldShowPopup());
    SkipDays(1);
    EXPECT_TRUE(RateGamePopup::ShouldShowPopup());
    World::TutorialFlags::TutorialActive = true;
    EXPECT_FALSE(RateGamePopup::ShouldShowPopup());
}

TEST_F(RateGame, ARatingHoldsForItsVersionAndARefusalForGood) {
    Open()->RateButtonClicked();
    SkipDays(30);
    EXPECT_FALSE(RateGamePopup::ShouldShowPopup());
    SecurePlayerPrefs::SetString(RateGamePopup::PPREFS_KEY_VERSION, "0.0.0.1");
    EXPECT_TRUE(RateGamePopup::ShouldShowPopup());
    Open()->DontAskAgainButtonClicked();
    EXPECT_FALSE(RateGamePopup::ShouldShowPopup());
}
