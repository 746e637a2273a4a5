#include "engine/input/input_feed.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "minigames/dragon/race/game_states.h"
#include "minigames/dragon/race/hud.h"
#include "minigames/dragon/race/race_messages.h"
#include "minigames/dragon/race/results.h"
#include "minigames/dragon/race/story_resolver.h"
#include "minigames/dragon/race/track.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "support/signed_in_test.h"

namespace DragonRacing {
namespace {

constexpr char GameScene[] = "MiniGames/RudoZadaVarod/Scenes/Skarnel/SKRL_GAM_RACE_RacingScene";

/// The race's own scene, with its first level chosen and its tutorial flown before.
class RaceFlowTest : public SignedInTest {
protected:
    RaceFlowTest() {
        StartGame();
        PlayAsGuest();
    }

    void SetUp() override {
        Scenes::LoadNow(GameScene);
        RunFrames(2);
        game = DragonRacingGameManager::Instance();
        ASSERT_TRUE(game);
        BrandUtil::SaveTutorialComplete(GameType::RACING);
    }

    /// Straight into the first level's race, past its menus, up to the start signal.
    void RaceFirstLevel() {
        game->currentLevel = 1;
        game->levelData = game->gameData->GetLevel(1);
        game->RemoveSettingOption(DragonRacingGameManager::LEVEL_SELECT_MENU);
        game->LoadGame(Minigames::MinigameInputData());
        ASSERT_TRUE(RunPressingSpaceUntil([this] { return game->sessionData.isStarted; }, 60));
    }

    /// The player's dragon through the lap triggers ahead of it, to its finish.
    void FinishTheRace() {
        const Ref<LocalPlayer> local = game->LocalPlayer();
        for (int lap = 0; lap < game->levelData.lapTotal; ++lap)
            local->AddLapCompleted(local->nextLapTrigger);
        ASSERT_TRUE(local->isRaceComplete);
    }

    /// Space now and then: it closes the how-to-play card and locks the start boost.
    bool RunPressingSpaceUntil(const std::function<bool()>& condition, double seconds) {
        int frame = 0;
        const bool met = RunUntil(
            [&] {
                if (++frame % 10 == 0)
                    InputFeed::PressKey(Key::Space);
                else if (frame % 10 == 2)
                    InputFeed::ReleaseKey(Key::Space);
                return condition();
            },
            seconds);
        InputFeed::ReleaseKey(Key::Space);
        return met;
    }

    /// The options button, its restart and the question's OK, as a child presses them.
    void RestartFromTheOptions() {
        game->hud->OnEventOptionsMenuPress();
        Ref<Dudu::OptionsMenu> menu;
        ASSERT_TRUE(RunUntil([&] { return bool(menu = FindComponent<Dudu::OptionsMenu>()); }, 2));
        RunFor(0.5);
        menu->onRestartPress();
        Ref<Dudu::AcceptMessage> question;
        ASSERT_TRUE(
            RunUntil([&] { return bool(question = FindComponent<Dudu::AcceptMessage>()); }, 3));
        RunFor(0.5);
        question->OnEventOkPress();
    }

    bool IsCompleteState() const {
        return bool(game->GetCurrentState().As<RaceCompleteGameState>());
    }

    Ref<DragonRacingGameManager> game;
};

TEST_F(RaceFlowTest, TheRaceWaitsForEveryRefreshOfTheDisplay) {
    Window::SetVerticalSyncCount(0);
    Scenes::LoadNow(GameScene);
    RunFrames(2);
    EXPECT_EQ(Window::GetVerticalSyncCount(), 1);
}

TEST_F(RaceFlowTest, ARestartInTheGapAfterTheFinishRacesAgainWithNoLateResult) {
    RaceFirstLevel();
    FinishTheRace();
    RunFor(0.3);
    RestartFromTheOptions();
    bool reachedComplete = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            reachedComplete = reachedComplete || IsCompleteState();
            return game->GetCurrentState().As<RaceActiveGameState>() && game->LocalPlayer() &&
                   !game->LocalPlayer()->isRaceComplete;
        },
        30))
        << "the restart builds the course again and lines the racers up";
    RunFor(6);
    EXPECT_FALSE(reachedComplete || IsCompleteState())
        << "the finish before the restart leaves nothing that ends the new race";
    EXPECT_FALSE(FindComponent<DragonRacingResultMessage>());
    EXPECT_FALSE(game->sessionData.isCompleted);
}

TEST_F(RaceFlowTest, QuittingEndsTheRacersWhileTheSceneWaitsForTheIsland) {
    RaceFirstLevel();
    RunFor(1);
    ASSERT_EQ(FindComponents<Player>().size(), game->players.size());
    ASSERT_FALSE(FindComponents<Character>().empty());
    game->QuitGame();
    RunFrames(1);
    EXPECT_FALSE(game);
    EXPECT_TRUE(FindComponents<Player>().empty()) << "no racer flies on without its race";
    EXPECT_TRUE(FindComponents<Character>().empty()) << "nor any of their dragons";
    RunFor(3);
    EXPECT_TRUE(FindComponents<Track>().size() > 0) << "the course waits with its scene";
}

TEST_F(RaceFlowTest, ALaterHelpStaysWhenTheFirstControlPressTakesTheControlsHelpAway) {
    const Ref<LocalPlayer> local =
        SceneObject::Create("Racer", game->environmentTransform)->AddComponent<LocalPlayer>();
    const Ref<SceneObject> passed =
        SceneObject::Create("Passed Obstacles", game->environmentTransform);
    passed->AddComponent<StorySceneTrigger>()->id = "passed obstacles";
    const auto resolver =
        SceneObject::Create("Story")->AddComponent<DragonRacingStoryEventResolver>();
    const auto helps = [this] {
        return game->hud->messagesTransform->GetComponentsInChildren<DragonRacingHelpMessage>();
    };

    resolver->ShowControlsHelpMessage({});
    RunFor(0.5);
    resolver->ShowAvoidObstaclesHelpMessage({});
    RunFor(0.5);
    ASSERT_EQ(helps().size(), 1u);
    const Ref<DragonRacingHelpMessage> obstacles = helps().front();
    local->onControlPressed();
    RunFor(1);
    EXPECT_TRUE(obstacles && !obstacles->isAnimatingOut)
        << "the obstacles' help waits for its own trigger";

    passed->GetComponent<StorySceneTrigger>()->onCollided();
    RunFor(1);
    EXPECT_FALSE(obstacles) << "and goes when the dragon has passed the obstacles";
}

}
}
