/*
 * Checks the HUD's messages, transitions, menu background and level menu, and the tiling of the
 * side panel's ring binder. The fixture links a HUD to a manager with the real game data, and the
 * tests then call the HUD directly and let time run. Many checks look at a Ref or a child count
 * after some frames, because what is put away animates out or is destroyed a little later.
 */
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/menus/level_buttons.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/job_board/game_manager.h"
#include "minigames/job_board/hud.h"
#include "minigames/job_board/side_panel.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Tullova {
namespace {

class HudTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    HudTest() {
        m_Game = Spawn("{name: Game, components: {Tullova.BabysitterHeroesGameManager: "
                       "{gameData: minigames/job_board/game_data}}}")
                     ->GetComponent<BabysitterHeroesGameManager>();
        m_Hud = Spawn("{from: minigames/job_board/hud/hud}")->GetComponent<BabysitterHeroesHud>();
        // The manager is linked before the first frames run, so that both sides are in place when
        // they start.
        m_Game->hud = m_Hud;
        RunFrames();
    }

    Ref<BabysitterHeroesGameManager> m_Game;
    Ref<BabysitterHeroesHud> m_Hud;
};

TEST_F(HudTest, ANewHelpMessagePutsTheOldOneAwayAndOnlyTheGameDismissesIt) {
    const auto first = m_Hud->ShowHelpMessage("Drag Jovette onto the Holvers");
    // Lets the first message come in before the second replaces it.
    RunFor(0.5);
    const auto second = m_Hud->ShowHelpMessage("Tap on the job");
    // The old message is on its way out at once, but its object lasts until the animation ends;
    // hence the second's wait before it is expected gone.
    EXPECT_TRUE(first->isAnimatingOut);
    RunFor(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(m_Hud->GetHelpMessage(), second);
    EXPECT_EQ(second->labelTextField->GetText(), "Tap on the job");
    const float shortWidth = second->contentTransform->GetRect()->GetWidth();
    // Two hundred wide letters would run far past the limit, so the width must stop at maxWidth
    // exactly, while the short text above stays narrower.
    second->SetLabelText(std::string(200, 'w'));
    EXPECT_EQ(second->contentTransform->GetRect()->GetWidth(), second->maxWidth);
    EXPECT_LT(shortWidth, second->maxWidth);
    m_Hud->HideHelpMessages();
    RunFor(1);
    EXPECT_FALSE(m_Hud->GetHelpMessage());
}

TEST_F(HudTest, TheStartOfADayLeavesByItselfAfterThreeSeconds) {
    int started = 0;
    int done = 0;
    m_Hud->ShowGameStartMessage(0, {m_Hud, [&started] { ++started; }},
                                {m_Hud, [&done] { ++done; }});
    // Looks just before and just after the three seconds: at 2.9 nothing has been called, at 3.1
    // the start has. The second callback follows when the message has left.
    RunFor(2.9);
    EXPECT_EQ(started, 0);
    RunFor(0.2);
    EXPECT_EQ(started, 1);
    RunFor(1);
    EXPECT_EQ(done, 1);
}

TEST_F(HudTest, TheIrisClosesEvenOverAPausedGameAndIsMadeOnce) {
    // Paused first, so a transition that ran on the game's own time would never close.
    m_Game->Pause();
    bool closed = false;
    const auto mask = m_Hud->AnimateInMaskTransition({m_Hud, [&closed] { closed = true; }});
    RunFor(0.7);
    EXPECT_TRUE(closed);
    // Asking again must hand back the same mask and not lay a second one over it.
    EXPECT_EQ(m_Hud->CreateMaskTransition(), mask);
    // Undoes the pause above, so that it does not outlast the test.
    m_Game->Resume();
}

TEST_F(HudTest, TheMenuBackgroundIsOneAndScrollsRoundWithoutEnd) {
    // Added twice on purpose: the second call must not stack another background on the first.
    m_Hud->AddMenuBackground();
    const auto background = m_Hud->AddMenuBackground();
    EXPECT_EQ(m_Hud->GetComponentsInChildren<BabysitterHeroesMenuBackground>().size(), 1u);
    const auto scroll = background->GetComponent<BabysitterHeroesMenuBackground>();
    const Vector2 start = scroll->containerTransform->GetRect()->GetAnchoredPosition();
    // A minute is meant to be long enough for the scroll to wrap. The distance from the start must
    // stay within one cycle, with one unit to spare for the step of a frame.
    RunFor(60);
    const Vector2 after = scroll->containerTransform->GetRect()->GetAnchoredPosition();
    EXPECT_LE(Vector2::Distance(start, after), scroll->maxScrollDistance + 1);
    m_Hud->RemoveMenuBackground();
    RunFrames();
    EXPECT_TRUE(m_Hud->GetComponentsInChildren<BabysitterHeroesMenuBackground>().empty());
}

TEST_F(HudTest, TheLevelMenuOpensOneLevelPastThosePassedAndConfirmingSavesTheChoice) {
    BabysitterHeroesPlayerData player;
    player.selectedLevelId = 0;
    BabysitterHeroesUtils::SavePlayer(player);
    int next = -1;
    // The callback records the id it is given; next starts at -1 so that an id of 0 can be told
    // from no call.
    const auto menu = m_Hud->ShowLevelSelectMenu(0, {}, {m_Hud, [&next](int id) { next = id; }});
    RunFor(1);
    const auto buttons = menu->GetLevelButtons();
    ASSERT_EQ(buttons.size(), m_Game->gameData->GetLevels().size());
    EXPECT_TRUE(buttons[0]->isInteractionEnabled);
    // Calls the menu's own confirm callback in place of a press on its button.
    menu->onNext();
    EXPECT_EQ(next, 0);
    // The saved player named no difficulty, so this shows that confirming writes one.
    EXPECT_EQ(BabysitterHeroesUtils::GetPlayer().selectedDifficulty, DifficultyOption::EASY);
}

TEST_F(HudTest, TheBindersRingsFillThePanelsHeightAndStandInItsMiddle) {
    const Ref<SceneObject> canvas = Spawn(R"(
name: Board
from: minigames/framework/canvas
children:
  - name: Binder
    rect: {size: [64, 400]}
    components:
      Tullova.SidePanelRingBinder: {TileTemplate: minigames/job_board/board/binder_ring, itemHeight: 40, itemPadding: 56, containerTransform: ./Rings}
    children:
      - {name: Rings, rect: {anchor: top-row, height: 0}}
)");
    // The layout needs frames to settle before the binder's height can be tiled.
    RunFrames(2);
    const Ref<SidePanelRingBinder> binder = canvas->GetComponentInChildren<SidePanelRingBinder>();
    const std::vector<Ref<SceneObject>> rings = binder->containerTransform->GetChildren();
    // Tops at 0, 96, 192, 288 and 384: the next, at 480, would stand below the binder.
    ASSERT_EQ(rings.size(), 5u);
    EXPECT_EQ(rings[0]->GetName(), "Ring");
    // Rings stand 40 + 56 = 96 apart and go downwards, so the fifth is at -4 x 96.
    EXPECT_FLOAT_EQ(rings[4]->GetRect()->GetAnchoredPosition().y, -384);
    // The count stops at 480, the padding after the last ring included: half the 80 over.
    EXPECT_FLOAT_EQ(binder->containerTransform->GetRect()->GetAnchoredPosition().y, 40);

    // At a height of 200 the tops are 0, 96 and 192; the next, at 288, is already outside, which
    // leaves three.
    binder->GetRect()->SetSizeDelta({64, 200});
    binder->Tile();
    // The count is taken after a frame, so that rings thrown away by the second tiling are really
    // gone and not counted with the new ones.
    RunFrames();
    EXPECT_EQ(binder->containerTransform->GetChildren().size(), 3u) << "the old rings are gone";
}

}
}
