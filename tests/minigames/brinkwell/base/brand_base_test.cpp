#include "core/save/vyx_prefs.h"
#include "core/save/vyx_save_parser.h"
#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/brinkwell/base/brinkwell_base.h"
#include "minigames/brinkwell/base/lockdown_doors.h"
#include "support/engine_test.h"

namespace Brinkwell {
namespace {

class BrandBaseTest : public EngineTest {
protected:
    BrandBaseTest() { vyxSaveParser::CreateSave("profile"); }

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
    record.SetTutorialComplete(int(GameType::MAZE_NAVIGATION));
    MazeBrinkwellUtil::SavePlayer(record);
    EXPECT_EQ(vyxPrefs::GetValue<std::string>("brinkwellplayer"),
              R"({"tutorialProgress":[2],"storysPlayed":[],"messagesShown":[]})");

    MazeBrinkwellUtil::SetStoryPlayed("Tutorial Start");
    EXPECT_TRUE(
        ConstellationBrinkwellUtil::GetPlayer().HasPlayedStory("BK_MazeNavigation Tutorial Start"));
    EXPECT_FALSE(ConstellationBrinkwellUtil::HasPlayedStory("Tutorial Start"))
        << "the same node of another game is another key";
    EXPECT_TRUE(MazeBrinkwellUtil::IsTutorialComplete(ConstellationBrinkwellUtil::GetPlayer(),
                                                      GameType::MAZE_NAVIGATION));

    ConstellationBrinkwellUtil::ClearPlayer();
    for (const GameType game :
         {GameType::CONSTELLATION_NAVIGATION, GameType::FIRE_RESCUE, GameType::MAZE_NAVIGATION})
        EXPECT_FALSE(MazeBrinkwellUtil::IsTutorialComplete(MazeBrinkwellUtil::GetPlayer(), game));
}

TEST_F(BrandBaseTest, DoorsStartUnseenAndEachClipEndRunsItsOwnCallback) {
    const Ref<BrinkwellLockdownDoors> doors = Doors();
    EXPECT_EQ(doors->canvasGroup->GetAlpha(), 0);
    EXPECT_FALSE(doors->canvasGroup->TakesPointer()) << "unseen doors let taps through";
    doors->SetVisible(true);
    EXPECT_EQ(doors->canvasGroup->GetAlpha(), 1);

    int opened = 0;
    int closed = 0;
    int lockedDown = 0;
    doors->onOpenComplete = {doors, [&opened] { ++opened; }};
    doors->onCloseComplete = {doors, [&closed] { ++closed; }};
    doors->onLockdownCloseComplete = {doors, [&lockedDown] { ++lockedDown; }};

    doors->PlayLockdownClose();
    EXPECT_TRUE(doors->isClosed) << "at the command, not at the clip's end";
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
    RunFor(0.3);
    doors->Pause();
    const float held =
        doors->GetObject()->FindChild("Left Door")->GetRect()->GetAnchoredPosition().x;
    RunFor(2);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(doors->GetObject()->FindChild("Left Door")->GetRect()->GetAnchoredPosition().x, held);
    EXPECT_LT(held, 0) << "still on the way in";
    doors->Resume();
    RunFor(1.5);
    EXPECT_EQ(closed, 1);
}

}
}
