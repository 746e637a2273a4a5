#include "core/save/vyx_save_parser.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/menus/level_buttons.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/job_board/game_manager.h"
#include "minigames/job_board/hud.h"
#include "support/engine_test.h"

namespace Tullova {
namespace {

class HudTest : public EngineTest {
protected:
    HudTest() {
        vyxSaveParser::CreateSave("profile");
        m_Game = Spawn("{name: Game, components: {Tullova.BabysitterHeroesGameManager: "
                       "{gameData: minigames/job_board/game_data}}}")
                     ->GetComponent<BabysitterHeroesGameManager>();
        m_Hud = Spawn("{from: minigames/job_board/hud/hud}")->GetComponent<BabysitterHeroesHud>();
        m_Game->hud = m_Hud;
        RunFrames();
    }

    Ref<BabysitterHeroesGameManager> m_Game;
    Ref<BabysitterHeroesHud> m_Hud;
};

TEST_F(HudTest, ANewHelpMessagePutsTheOldOneAwayAndOnlyTheGameDismissesIt) {
    const auto first = m_Hud->ShowHelpMessage("Drag Jovette onto the Holvers");
    RunFor(0.5);
    const auto second = m_Hud->ShowHelpMessage("Tap on the job");
    EXPECT_TRUE(first->isAnimatingOut);
    RunFor(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(m_Hud->GetHelpMessage(), second);
    EXPECT_EQ(second->labelTextField->GetText(), "Tap on the job");
    const float shortWidth = second->contentTransform->GetRect()->GetWidth();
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
    RunFor(2.9);
    EXPECT_EQ(started, 0);
    RunFor(0.2);
    EXPECT_EQ(started, 1);
    RunFor(1);
    EXPECT_EQ(done, 1);
}

TEST_F(HudTest, TheIrisClosesEvenOverAPausedGameAndIsMadeOnce) {
    m_Game->Pause();
    bool closed = false;
    const auto mask = m_Hud->AnimateInMaskTransition({m_Hud, [&closed] { closed = true; }});
    RunFor(0.7);
    EXPECT_TRUE(closed);
    EXPECT_EQ(m_Hud->CreateMaskTransition(), mask);
    m_Game->Resume();
}

TEST_F(HudTest, TheMenuBackgroundIsOneAndScrollsRoundWithoutEnd) {
    m_Hud->AddMenuBackground();
    const auto background = m_Hud->AddMenuBackground();
    EXPECT_EQ(m_Hud->GetComponentsInChildren<BabysitterHeroesMenuBackground>().size(), 1u);
    const auto scroll = background->GetComponent<BabysitterHeroesMenuBackground>();
    const Vector2 start = scroll->containerTransform->GetRect()->GetAnchoredPosition();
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
    const auto menu = m_Hud->ShowLevelSelectMenu(0, {}, {m_Hud, [&next](int id) { next = id; }});
    RunFor(1);
    const auto buttons = menu->GetLevelButtons();
    ASSERT_EQ(buttons.size(), m_Game->gameData->GetLevels().size());
    EXPECT_TRUE(buttons[0]->isInteractionEnabled);
    menu->onNext();
    EXPECT_EQ(next, 0);
    EXPECT_EQ(BabysitterHeroesUtils::GetPlayer().selectedDifficulty, DifficultyOption::EASY);
}

}
}
