/*
 * Checks what the brand's games have in common: the stored record of tutorials and stories, the
 * base manager's restart and level-select steps, and the lockdown doors. The manager is driven
 * through a small subclass that logs its hooks into a list, so a test can compare a run's calls in
 * order. The door tests build the doors from their template, give a command and then let engine
 * time run, because the callbacks come at the end of a clip.
 */
#include "core/save/vyx_prefs.h"
#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/brinkwell/base/brinkwell_base.h"
#include "minigames/brinkwell/base/lockdown_doors.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Brinkwell {
namespace {

/// The least of a brand game: its load raises the game's load at once, and it notes what the
/// brand's steps ask of it.
class NotingGame : public BrinkwellMiniGameBaseManager {
public:
    bool takesInputOnRestart = false;
    // ElementsAre compares the whole list in order, so an extra call fails as surely as a missing
    // one. A test must clear the list before the next run it wants to look at.
    std::vector<std::string> calls;

    void SetDifficulty(DifficultyOption) override {}
    void SetLevel(int, int) override {}
    void SetRandomLevel(int) override {}
    void SetLevel(int) override {}
    void SetTutorialLevel() override {}
    void ShowTitleScreen(Action<> onComplete) override { onComplete(); }
    void SetInteractionEnabled(bool value) override {
        calls.push_back(value ? "input on" : "input off");
    }

protected:
    // The entry is logged before OnGameLoad, so that whatever the load event sets off lands after
    // it in the list.
    void DoLoadGame() override {
        calls.push_back(fmt::format("load with menus {}", menuOptions));
        OnGameLoad(m_InputData);
    }
    void DoStartGame() override {
        calls.push_back(fmt::format("start with menus {}", menuOptions));
    }
    bool TakesInputOnRestart() const override { return takesInputOnRestart; }

    LUM_TYPE(NotingGame)
};

class BrandBaseTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    // Makes a new canvas and new doors on every call, so no clip state or callback carries over
    // between tests.
    static Ref<BrinkwellLockdownDoors> Doors() {
        const Ref<SceneObject> canvas = Spawn("{name: Canvas, from: ui/canvas}");
        return Instantiate(Assets::Load<Template>("minigames/brinkwell/base/lockdown_doors"),
                           canvas)
            ->GetComponent<BrinkwellLockdownDoors>();
    }
};

TEST_F(BrandBaseTest, TheRecordIsSharedByTheGamesAndKeepsEachGamesStoryKeysApart) {
    EXPECT_FALSE(MazeBrinkwellUtil::HasPlayer());
    BrinkwellPlayerGameData record = FireRescueBrinkwellUtil::GetPlayer();
    EXPECT_FALSE(FireRescueBrinkwellUtil::HasPlayer()) << "reading stores nothing";
    record.SetTutorialComplete(int(GameType::MAZE_NAVIGATION));
    // The repeat is deliberate: the saved text below holds a single 2, so completing a tutorial
    // twice adds no duplicate.
    record.SetTutorialComplete(int(GameType::MAZE_NAVIGATION));
    MazeBrinkwellUtil::SavePlayer(record);
    // The whole text is compared, so a renamed field, which would no longer match records already
    // stored, fails here.
    EXPECT_EQ(vyxPrefs::GetValue<std::string>("brinkwellplayer"),
              R"({"tutorialProgress":[2],"storysPlayed":[],"messagesShown":[]})");

    MazeBrinkwellUtil::SetStoryPlayed("Tutorial Start");
    // The record itself takes the full key, the game's prefix and the node's name, while the
    // game's helper takes the bare name and adds the prefix.
    EXPECT_TRUE(
        ConstellationBrinkwellUtil::GetPlayer().HasPlayedStory("BK_MazeNavigation Tutorial Start"));
    EXPECT_FALSE(ConstellationBrinkwellUtil::HasPlayedStory("Tutorial Start"))
        << "the same node of another game is another key";
    EXPECT_TRUE(MazeBrinkwellUtil::IsTutorialComplete(ConstellationBrinkwellUtil::GetPlayer(),
                                                      GameType::MAZE_NAVIGATION));

    // Cleared through one game's helper, the record is then empty for the other games as well.
    ConstellationBrinkwellUtil::ClearPlayer();
    for (const GameType game :
         {GameType::CONSTELLATION_NAVIGATION, GameType::FIRE_RESCUE, GameType::MAZE_NAVIGATION})
        EXPECT_FALSE(MazeBrinkwellUtil::IsTutorialComplete(MazeBrinkwellUtil::GetPlayer(), game));
}

TEST_F(BrandBaseTest, ARestartPlaysAtOnceAndALevelSelectOpensOnTheMenus) {
    using testing::ElementsAre;
    const Ref<NotingGame> game = Spawn("{name: Game}")->AddComponent<NotingGame>();
    game->RestartGame();
    EXPECT_THAT(game->calls, ElementsAre("input off", "load with menus 1", "start with menus 1"))
        << "the restarted level starts without its menus; its own start turns input on";
    EXPECT_EQ(game->menuOptions, int(GameMenuOption::GAME_SETTINGS_MENU))
        << "later starts show them";

    game->calls.clear();
    game->takesInputOnRestart = true;
    game->RestartGame();
    EXPECT_THAT(game->calls,
                ElementsAre("input off", "load with menus 0", "start with menus 0", "input on"));

    game->calls.clear();
    game->menuOptions = int(GameMenuOption::TITLE_SCREEN_ON_START);
    game->ShowLevelSelect();
    EXPECT_THAT(game->calls,
                ElementsAre("input off", "load with menus 2", "start with menus 2", "input on"));

    game->calls.clear();
    game->OnGameLoad(Minigames::MinigameInputData());
    EXPECT_TRUE(game->calls.empty()) << "the after-load step runs once";
}

TEST_F(BrandBaseTest, DoorsStartUnseenAndEachClipEndRunsItsOwnCallback) {
    const Ref<BrinkwellLockdownDoors> doors = Doors();
    EXPECT_EQ(doors->canvasGroup->GetAlpha(), 0);
    EXPECT_FALSE(doors->canvasGroup->TakesPointer()) << "unseen doors let taps through";
    doors->SetVisible(true);
    EXPECT_EQ(doors->canvasGroup->GetAlpha(), 1);

    // One counter for each callback, so a clip that reports to the wrong one shows in the tuples
    // below. The lambdas refer to these locals and must not run after the test.
    int opened = 0;
    int closed = 0;
    int lockedDown = 0;
    doors->onOpenComplete = {doors, [&opened] { ++opened; }};
    doors->onCloseComplete = {doors, [&closed] { ++closed; }};
    doors->onLockdownCloseComplete = {doors, [&lockedDown] { ++lockedDown; }};

    doors->PlayLockdownClose();
    EXPECT_TRUE(doors->isClosed) << "at the command, not at the clip's end";
    // The lockdown clip gets 2.5 seconds, where the plain clips below get 1.5. Its end must not
    // count as a plain close, hence (0, 0, 1).
    RunFor(2.5);
    EXPECT_EQ(std::tuple(opened, closed, lockedDown), std::tuple(0, 0, 1));
    EXPECT_EQ(doors->currentAnimator->GetState().name, "Closed");

    doors->PlayOpen();
    EXPECT_FALSE(doors->isClosed);
    RunFor(1.5);
    doors->PlayClose();
    RunFor(1.5);
    EXPECT_EQ(std::tuple(opened, closed, lockedDown), std::tuple(1, 1, 1));

    doors->onOpenComplete = {};
    doors->PlayOpen();
    RunFor(1.5);
    EXPECT_EQ(doors->currentAnimator->GetState().name, "Opened") << "no callback, no fault";
    // Closed sets the end state without PlayClose, so 0.1 seconds is enough to reach it.
    doors->Closed();
    RunFor(0.1);
    EXPECT_TRUE(doors->isClosed);
    EXPECT_EQ(doors->currentAnimator->GetState().name, "Closed");
}

TEST_F(BrandBaseTest, PausedDoorsHoldHalfShutUntilResumed) {
    const Ref<BrinkwellLockdownDoors> doors = Doors();
    int closed = 0;
    doors->onCloseComplete = {doors, [&closed] { ++closed; }};
    doors->PlayClose();
    // Long enough for the door to have started, too short for it to arrive; the pause has to fall
    // between the two.
    RunFor(0.3);
    doors->Pause();
    const float held =
        doors->GetObject()->FindChild("Left Door")->GetRect()->GetAnchoredPosition().x;
    RunFor(2);
    EXPECT_EQ(closed, 0);
    // Compared exactly, without tolerance: two seconds of paused time must not move the door at
    // all.
    EXPECT_EQ(doors->GetObject()->FindChild("Left Door")->GetRect()->GetAnchoredPosition().x, held);
    EXPECT_LT(held, 0) << "still on the way in";
    doors->Resume();
    RunFor(1.5);
    // Exactly one: the pause neither swallows the clip's end nor makes it report twice.
    EXPECT_EQ(closed, 1);
}

}
}

LUM_DESCRIBE(Brinkwell::NotingGame, Brinkwell::BrinkwellMiniGameBaseManager)
