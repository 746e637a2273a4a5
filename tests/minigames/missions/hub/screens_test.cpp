/*
 * Checks what the hub's screens work out from the player's record and the hub's data: which
 * challenges are open, how many stars are shown, which clue a mission is for, and how names, times
 * and the family branch come out. The fixture spawns the menu manager with the real data asset and
 * a canvas. The screen tests fill in the record first, then spawn a screen prefab and run frames
 * so that it can build itself. Other tests call the rules directly, with no screen.
 */
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "minigames/missions/hub/challenge_menu.h"
#include "minigames/missions/hub/clue_hunt_menu.h"
#include "minigames/missions/hub/hub_screens.h"
#include "minigames/missions/hub/menu_manager.h"
#include "minigames/missions/hub/story_resolvers.h"
#include "minigames/missions/hub/vantrix_minigame.h"
#include "support/engine_test.h"

namespace Dudu::Vantrix {
namespace {

using testing::ElementsAre;

/// The hub's menu manager with its data, and a canvas for the screens.
class HubScreensTest : public EngineTest {
protected:
    HubScreensTest() {
        Spawn(
            "components: {Dudu.Vantrix.VantrixMenuManager: {gameData: minigames/missions/hub/vantrix_data}}");
        m_Canvas = Spawn("from: minigames/framework/canvas");
    }

    // The shared record that the screens read; tests change it before they spawn a screen.
    static PlayerGameData& Player() { return VantrixPlayerUtil::GetPlayer(); }

    Ref<SceneObject> m_Canvas;
};

TEST_F(HubScreensTest, ChallengeLevelsOpenOneByOneAsEachEarnsStars) {
    // Levels 0 and 2 of area 1 bring 3 + 1 = 4 stars of the 9 that three levels can give. The 2
    // stars in area 2 must not show in the panel's total.
    Player().AddLevelResult({GameType::CODE_BREAK, 1, 0, 1, 90, 3, true});
    Player().AddLevelResult({GameType::CODE_BREAK, 1, 2, 1, 40, 1, true});
    Player().AddLevelResult({GameType::CODE_BREAK, 2, 1, 1, 40, 2, true});
    const Ref<SceneObject> panel =
        Spawn("{from: minigames/missions/hub/challenge_panel, gameType: CODE_BREAK}", m_Canvas);
    RunFrames();
    EXPECT_EQ(panel->FindChild("Progress")->GetComponentInChildren<Text>()->GetText(), "4/9");
    const auto levels = panel->GetComponentsInChildren<ClueChallengeLevelItem>();
    ASSERT_EQ(levels.size(), 3U);
    // What counts is how many levels have stars, not which ones: levels 0 and 2 have them, so
    // three levels are open, level 1 among them though it was never played.
    for (const auto& level : levels)
        EXPECT_TRUE(level->isInteractionEnabled) << "two starred levels open the third";
    // One star of three leaves the ordinary background; only the full three on level 0 bring the
    // completed one.
    EXPECT_EQ(levels[2]->backgroundImage->GetSprite(), levels[2]->defaultBackgroundSprite);
    EXPECT_EQ(levels[0]->backgroundImage->GetSprite(), levels[0]->completedBackgroundSprite);
    EXPECT_FALSE(levels[1]->starsContainer->IsActive()) << "no result of its own";
    EXPECT_TRUE(levels[2]->starIcons[0]->IsActive());
    EXPECT_FALSE(levels[2]->starIcons[1]->IsActive());
}

TEST_F(HubScreensTest, EachGamesButtonShowsItsStarsAndBringsItsChallengesIntoView) {
    for (int level = 0; level < 3; ++level)
        Player().AddLevelResult({GameType::CODE_BREAK, 1, level, 1, 90, 3, true});
    Player().AddLevelResult({GameType::MINE_DIVE, 1, 0, 1, 60, 2, true});
    const Ref<ClueHuntMenu> hunt = Spawn("from: minigames/missions/hub/clue_hunt_menu", m_Canvas)
                                       ->GetComponent<ClueHuntMenu>();
    RunFor(0.5);
    // Gives an empty reference when no button has the game, so the test asserts both buttons
    // before it uses them.
    const auto item = [&hunt](GameType game) {
        for (const auto& each :
             hunt->challengeMenu->GetComponentsInChildren<ClueChallengeGameMenuItem>())
            if (each->gameType == game)
                return each;
        return Ref<ClueChallengeGameMenuItem>();
    };
    // Counts all children of the button, whatever they are, so only the difference between two
    // buttons tells of the sticker.
    const auto stickers = [](const Ref<ClueChallengeGameMenuItem>& button) {
        return button->GetObject()->GetChildren().size();
    };
    ASSERT_TRUE(item(GameType::CODE_BREAK) && item(GameType::MINE_DIVE));
    EXPECT_EQ(item(GameType::CODE_BREAK)->progressTextField->GetText(), "9/9");
    EXPECT_EQ(item(GameType::MINE_DIVE)->progressTextField->GetText(), "2/9");
    EXPECT_EQ(stickers(item(GameType::CODE_BREAK)), stickers(item(GameType::MINE_DIVE)) + 1)
        << "only a game with every star has the sticker";

    const Ref<SceneObject> view = hunt->scrollRect->GetObject();
    const Ref<SceneObject> panel =
        hunt->challengeMenu->GetChallengePanel(GameType::MINE_DIVE)->GetObject();
    // Measured in the space of the list's window, so the value changes only when the panel moves
    // against the window. A greater y is further up.
    const auto heightInView = [&] { return view->InverseTransformPoint(panel->GetPosition()).y; };
    const float before = heightInView();
    // Calls the button's action directly, without a pointer, so no press has to land on it.
    item(GameType::MINE_DIVE)->onClicked();
    RunFrames();
    EXPECT_GT(heightInView(), before) << "the list moves up to it";
    const Rect window = ScreenPoints::GetScreenRect(view->GetRect());
    const Rect shown = ScreenPoints::GetScreenRect(panel->GetRect());
    // One unit of slack at each edge allows for rounding in the layout.
    EXPECT_GE(shown.y, window.y - 1) << "the whole panel stands in the list's window";
    EXPECT_LE(shown.YMax(), window.YMax() + 1);
}

TEST_F(HubScreensTest, WithNoResultsOnlyTheFirstChallengeIsOpen) {
    const Ref<SceneObject> panel =
        Spawn("{from: minigames/missions/hub/challenge_panel, gameType: MINE_DIVE}", m_Canvas);
    RunFrames();
    const auto levels = panel->GetComponentsInChildren<ClueChallengeLevelItem>();
    EXPECT_TRUE(levels[0]->isInteractionEnabled);
    EXPECT_FALSE(levels[1]->isInteractionEnabled);
    // A closed level is still shown, but faded to 0.65.
    EXPECT_FLOAT_EQ(levels[2]->canvasGroup->GetAlpha(), 0.65f);
    EXPECT_EQ(panel->FindChild("Progress")->GetComponentInChildren<Text>()->GetText(), "0/9");
}

TEST_F(HubScreensTest, TheMissionGoesToTheLowestClueNotHeldOfAnotherGameThanTheLast) {
    const auto& data = *VantrixMenuManager::Instance()->gameData;
    PlayerGameData player;
    // In the real data clue 1 is Brass Key, so holding it moves the choice to clue 2. Once the
    // last mission was MISSION_LASER, clue 2 is passed over as a clue of that same game, and 3 is
    // chosen.
    EXPECT_EQ(ClueMissionMenu::ChooseMissionClue(data, player)->num, 1);
    player.AddClue("Brass Key");
    EXPECT_EQ(ClueMissionMenu::ChooseMissionClue(data, player)->num, 2);
    player.lastMissionGameType = GameType::MISSION_LASER;
    EXPECT_EQ(ClueMissionMenu::ChooseMissionClue(data, player)->num, 3);
    for (const std::string& name : data.ClueNames())
        player.AddClue(name);
    // With no clue left there is no mission to offer and the result is null, so callers have to
    // check it.
    EXPECT_EQ(ClueMissionMenu::ChooseMissionClue(data, player), nullptr);
}

TEST_F(HubScreensTest, NamesAndTimesAreWrittenAsTheScreensShowThem) {
    // Spaces go and the letter after them becomes a capital; two spaces in a row act as one. The
    // apostrophe stays and does not start a new word.
    EXPECT_EQ(CamelCase("Ship's Bell"), "Ship'sBell");
    EXPECT_EQ(CamelCase("old  compass"), "OldCompass");
    EXPECT_EQ(ClueHuntNextMissionCountdown::Format(TimeSpan::FromSeconds(5 * 3600 + 7 * 60 + 3)),
              "05h 07m 03s");
    // Just under a day is the longest wait after a win, and it still fits in two digits of hours.
    EXPECT_EQ(
        ClueHuntNextMissionCountdown::Format(TimeSpan::FromHours(24) - TimeSpan::FromSeconds(1)),
        "23h 59m 59s");
    EXPECT_EQ(Decisions::Story::Vantrix::Missions::StoryNodeName::ClueIntroStart(7),
              "Clue 7 Start");
}

TEST_F(HubScreensTest, TheIntroGivesTheBranchWithTheMostAnswersAndSettlesTiesByChance) {
    using Decisions::Story::Vantrix::Intro::IntroStoryEventResolver;
    const auto resolver = Spawn<IntroStoryEventResolver>();
    // Two answers for SELWIC against one for BRUNDT give a clear winner, with no chance in it.
    resolver->AddFamilySelected(FamilyBranchType::SELWIC);
    resolver->AddFamilySelected(FamilyBranchType::BRUNDT);
    resolver->AddFamilySelected(FamilyBranchType::SELWIC);
    EXPECT_EQ(resolver->ChooseBranch(), FamilyBranchType::SELWIC);
    // These numbers do not follow the enum's order: DRAVOSKA comes after SELWIC in the enum but
    // has 0 against 2, so one cannot be cast to the other.
    EXPECT_EQ(IntroStoryEventResolver::ConditionValueOf(FamilyBranchType::SELWIC), 2);
    EXPECT_EQ(IntroStoryEventResolver::ConditionValueOf(FamilyBranchType::DRAVOSKA), 0);
    EXPECT_EQ(IntroStoryEventResolver::ConditionValueOf(FamilyBranchType::BRUNDT), 3);

    // This makes it two against two. The draw is then among all four branches, also those without
    // an answer, and not only between the two that tie.
    resolver->AddFamilySelected(FamilyBranchType::BRUNDT);
    std::set<FamilyBranchType> drawn;
    // If all four are equally likely, the chance that 200 draws miss one of them is far too small
    // to matter. The set sorts them by enum value, which is the order expected below.
    for (int draw = 0; draw < 200; ++draw)
        drawn.insert(resolver->ChooseBranch());
    EXPECT_THAT(drawn, ElementsAre(FamilyBranchType::SELWIC, FamilyBranchType::DRAVOSKA,
                                   FamilyBranchType::PELLION, FamilyBranchType::BRUNDT));
}

}
}
