/*
 * Flies the tutorial's demo race from loading to quitting, in the race's own scene and with the
 * tutorial flag set. SetUp sets the flag before it loads the scene, and starts to count the
 * manager's quit events before it loads the game. The test then presses Space at intervals until
 * the race is over, waits for the closing message and clicks it.
 */
#include "engine/input/input_feed.h"
#include "engine/scene/scenes.h"
#include "minigames/dragon/race/game_states.h"
#include "minigames/dragon/race/race_messages.h"
#include "minigames/framework/menus/title_screen.h"
#include "support/signed_in_test.h"
#include "support/tutorial_flags_kept.h"
#include "world/tutorial/tutorial_flags.h"

namespace DragonRacing {
namespace {

constexpr char GameScene[] = "MiniGames/RudoZadaVarod/Scenes/Skarnel/SKRL_GAM_RACE_RacingScene";

/// The race's own scene, loaded as the hub loads it while the island tutorial runs.
class RaceDemoTest : public SignedInTest {
protected:
    RaceDemoTest() {
        StartGame();
        PlayAsGuest();
    }

    void SetUp() override {
        World::TutorialFlags::TutorialActive = true;
        Scenes::LoadNow(GameScene);
        RunFrames(2);
        game = DragonRacingGameManager::Instance();
        ASSERT_TRUE(game);
        game->OnGameQuit.Add(Forever, [this] { ++quits; });
        game->LoadGame(Minigames::MinigameInputData());
    }

    /// Space now and then: it starts the race, locks the boost and reads the stories.
    bool RunPressingSpaceUntil(const std::function<bool()>& condition, double seconds) {
        // Counted at each check of the condition: Space goes down on the 10th, 20th and so on and
        // up two checks later, so each press is a new one. The loop can end with the key still
        // down.
        int frame = 0;
        return RunUntil(
            [&] {
                if (++frame % 10 == 0)
                    InputFeed::PressKey(Key::Space);
                else if (frame % 10 == 2)
                    InputFeed::ReleaseKey(Key::Space);
                return condition();
            },
            seconds);
    }

    Ref<DragonRacingGameManager> game;
    int quits = 0;

    const TutorialFlagsKept m_TutorialFlags;
};

TEST_F(RaceDemoTest, TheDemoRacesWithoutMenusAndQuitsOnceItsMessageIsClosed) {
    EXPECT_TRUE(game->IsDemoLevel());
    EXPECT_EQ(game->settingOptions, 0);
    ASSERT_TRUE(
        RunUntil([this] { return bool(game->GetCurrentState().As<RaceActiveGameState>()); }, 30));
    EXPECT_FALSE(FindComponent<Dudu::TitleScreen>()) << "no title";
    ASSERT_TRUE(RunPressingSpaceUntil([this] { return game->sessionData.isCompleted; }, 240));
    EXPECT_FALSE(DragonRacingUtils::GetPlayer().HasLevelStats(0, game->levelData.id,
                                                              game->levelData.difficulty))
        << "the demo keeps no statistics";
    Ref<DragonRacingDemoCompleteMessage> message;
    ASSERT_TRUE(RunPressingSpaceUntil(
        [&] { return bool(message = FindComponent<DragonRacingDemoCompleteMessage>()); }, 60));
    // The helper may have stopped between a press and its release, so the key is let go before the
    // click.
    InputFeed::ReleaseKey(Key::Space);
    RunFor(1);
    static_cast<ClickHandler&>(*message).OnPointerClick(PointerEvent{});
    ASSERT_TRUE(RunUntil([this] { return quits == 1; }, 10)) << "the game quits behind the iris";
}

}
}
