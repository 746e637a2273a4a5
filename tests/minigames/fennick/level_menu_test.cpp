/*
 * Builds games with a chosen number of levels and checks the level menu and the objectives card
 * that the HUD opens for them. MakeGame writes the levels as an asset, then spawns a manager and a
 * HUD that use it. Progress goes through the saved player, so Pass and Select have to come after
 * MakeGame and before Open, which shows the menu and lets it settle for two frames.
 */
#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/hud.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Fennick {
namespace {

class LevelMenuTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    /// A game of `count` enabled levels, ids 0 on, and a disabled one with a higher id.
    void MakeGame(int count) {
        std::string asset = "class: Fennick.SuperColliderDataAsset\nlevels:\n";
        for (int id = 0; id < count; ++id)
            asset += fmt::format(
                "  - {{id: {0}, num: {1}, sceneName: level_{0}, resultRewards: [{{stars: 3, "
                "passTarget: 80}}, {{stars: 2, passTarget: 50}}, {{stars: 1, passTarget: 20}}]}}\n",
                id, id + 1);
        asset += "  - {id: 99, num: 99, isEnabled: false}\n";
        // The count is part of the asset's name, so that games of different sizes do not share one
        // asset.
        AddContent(fmt::format("test/levels_{}.asset.yaml", count), asset);
        m_Manager = Spawn<SuperColliderGameManager>();
        m_Manager->gameData =
            Assets::Load<SuperColliderDataAsset>(fmt::format("test/levels_{}", count));
        m_Hud = Spawn(R"(
name: Hud
components:
  RectTransform: {sizeDelta: [1280, 720]}
  Fennick.SuperColliderHud:
    LevelSelectMenuTemplate: minigames/fennick/hud/level_menu
    ObjectivesInfoMessageTemplate: minigames/framework/messages/objectives_range_card
    contentsTransform: ./Contents
children:
  - {name: Contents, components: {RectTransform: {sizeDelta: [1280, 720]}}}
)")
                    ->GetComponent<SuperColliderHud>();
        // Comes once the manager has its data, and before a test reads or saves the player's
        // progress.
        SuperColliderUtils::InvalidatePlayer(*m_Manager->gameData);
    }

    static void Pass(int level, int stars) {
        SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
        // Adds a passed result even with 0 stars, which lets a test tell a pass from a pass that
        // earned a star.
        player.levelResults.push_back(
            {.level = level, .playCount = 1, .statusScore = stars, .hasPassed = true});
        SuperColliderUtils::SavePlayer(player);
    }

    static void Select(int level) {
        SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
        player.selectedLevelId = level;
        SuperColliderUtils::SavePlayer(player);
    }

    Ref<Dudu::ScrollableLevelSelectMenu> Open() {
        const auto menu = m_Hud->ShowLevelSelectMenu(0, {}, {}, {});
        RunFrames(2);
        return menu;
    }

    /// How many buttons each page holds, in page order.
    static std::vector<int> PageSizes(const Dudu::ScrollableLevelSelectMenu& menu) {
        std::vector<int> sizes;
        Ref<SceneObject> page;
        for (const Ref<Dudu::LevelSelectMenuButton>& button : menu.GetLevelButtons()) {
            // The buttons come in page order, so a change of parent begins a new page. The first
            // button differs from the null page as well, which gives the list an entry before it
            // is counted up.
            if (button->GetObject()->GetParent() != page) {
                page = button->GetObject()->GetParent();
                sizes.push_back(0);
            }
            ++sizes.back();
        }
        return sizes;
    }

    Ref<SuperColliderGameManager> m_Manager;
    Ref<SuperColliderHud> m_Hud;
};

TEST_F(LevelMenuTest, LevelsFillPagesOfTenAndOpenOneBeyondThoseWonWithAStar) {
    MakeGame(25);
    // Levels 0 to 3 get 1, 2, 3 and 1 stars, so one star is seen to be as good as three for
    // opening the next level.
    for (int level = 0; level < 4; ++level)
        Pass(level, 1 + level % 3);
    // Level 5 is passed without a star while level 4 has not been played, so neither 5 nor 6 may
    // open: four levels won open 0 to 4.
    Pass(5, 0);
    // Ids run from 0 to 24, so 40 is past the end and the menu has to fall back to 24.
    Select(40);
    const auto menu = Open();
    EXPECT_EQ(PageSizes(*menu), (std::vector<int>{10, 10, 5})) << "the disabled level is left out";
    std::vector<int> open;
    for (const Ref<Dudu::LevelSelectMenuButton>& button : menu->GetLevelButtons())
        if (button->isAvailable)
            open.push_back(button->id);
    EXPECT_EQ(open, (std::vector<int>{0, 1, 2, 3, 4}))
        << "a pass without a star opens nothing further";
    EXPECT_EQ(menu->selectedValue, 24) << "a saved level past the last selects the last";
}

TEST_F(LevelMenuTest, TwentyLevelsMakeTwoFullPagesAndNoEmptyThird) {
    // Twenty is an exact multiple of the page size, where counting one page too many is easiest.
    MakeGame(20);
    EXPECT_EQ(PageSizes(*Open()), (std::vector<int>{10, 10}));
}

TEST_F(LevelMenuTest, TheObjectivesCardWritesTheWholeDifficultyCaptionInCapitals) {
    MakeGame(2);
    // The difficulty is set before the card is shown, because the card's caption is written from
    // it.
    m_Manager->currentDifficulty = int(DifficultyOption::MEDIUM);
    const Ref<Dudu::ObjectivesRangeInfoMessage> card = m_Hud->ShowObjectivesInfoMessage(0);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->difficultyTextField->GetText(), "DIFFICULTY: MEDIUM");
    EXPECT_EQ(card->infoTextField->GetText(), SharedStrings::OBJECTIVES_INFO);
}

}
}
