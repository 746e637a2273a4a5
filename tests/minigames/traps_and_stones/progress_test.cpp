/*
 * Checks the level data and the rules that turn a saved player record into progress: which level
 * and difficulty come next, what repair drops, and how a session counts letters and tries. Results
 * are written through the game's own utility functions and read back, so the tests cover the
 * stored form as well as the rules. The last test loads the scene of each level and walks its
 * stones letter by letter.
 */
#include "core/save/vyx_prefs.h"
#include "minigames/traps_and_stones/game_data.h"
#include "minigames/traps_and_stones/map.h"
#include "minigames/traps_and_stones/scene_environment.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace TrapsAndStones {
namespace {

using enum DifficultyOption;

class ProgressTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    static const VavavARevozsDataAsset& Data() {
        return *Assets::Load<VavavARevozsDataAsset>("minigames/traps_and_stones/game_data");
    }

    // Loads the record, adds passed results and stores it again, so calls build on one another:
    // passing 0 to 8 and later 9 leaves ten results. A test that needs a fresh start has to clear
    // the player first.
    static void Pass(std::initializer_list<int> ids, DifficultyOption difficulty) {
        VavavARevozsPlayerData player = VavavARevozsUtils::GetPlayer();
        for (const int id : ids) {
            Dudu::GamePlayerLevelResultData result{
                .area = 0, .level = id, .difficulty = difficulty};
            result.hasPassed = true;
            player.AddLevelResult(result);
        }
        VavavARevozsUtils::SavePlayer(player);
    }
};

TEST_F(ProgressTest, TheDataHasTenLevelsADifficultyAndATutorialOutsideThem) {
    const VavavARevozsDataAsset& data = Data();
    // Ten levels for each of three difficulties and one tutorial: 3 * 10 + 1 = 31.
    EXPECT_EQ(data.levels.size(), 31u);
    for (const DifficultyOption difficulty : Dudu::Difficulties) {
        EXPECT_EQ(data.GetEnabledLevels(difficulty).size(), 10u);
        EXPECT_EQ(data.GetEnabledLevelsCount(difficulty), 10) << "no tutorial to count";
        EXPECT_EQ(std::pair(data.GetMinLevel(difficulty), data.GetMaxLevel(difficulty)),
                  std::pair(0, 9));
        for (int id = 0; id < 10; ++id) {
            // Ids count from 0 within a difficulty and num from 1, so id 9 is number 10. The medal
            // count rests on the numeric values of DifficultyOption, so renumbering that enum
            // would break the next check.
            EXPECT_EQ(data.GetLevel(id, difficulty).num, id + 1);
            EXPECT_EQ(data.GetLevelResultReward(id, difficulty).medals, int(difficulty) + 1);
        }
    }
    // The medal's card says what the number beside it counts.
    EXPECT_EQ(VavavARevozsUtils::GetObjectiveLabel(data, 0, EASY), "5 tries");
    EXPECT_EQ(VavavARevozsUtils::GetObjectiveLabel(data, 9, HARD), "3 tries");
    // The tutorial is filed under NONE, so its id 0 does not clash with the first level of a
    // difficulty. The count without an argument includes it.
    const VavavARevozsLevelData& tutorial = data.GetLevel(0, NONE);
    EXPECT_TRUE(tutorial.isTutorial && !tutorial.hasResultRewards);
    EXPECT_EQ(data.GetEnabledLevelsCount(), 31);
    // Id 10 is one past the last level, and the tutorial has no reward: both lookups throw instead
    // of returning a default.
    EXPECT_THROW(data.GetLevel(10, EASY), std::runtime_error);
    EXPECT_THROW(data.GetLevelResultReward(0, NONE), std::runtime_error);
}

TEST_F(ProgressTest, TheLevelToGoOnWithFollowsTheHighestPass) {
    // Despite its name, GetMaxPassedLevel gives the level after the highest pass, held at the last
    // one: nothing passed gives 0, a highest pass of 8 gives 9, and 9 stays 9. Gaps do not matter,
    // so {0, 4} gives 5.
    const std::pair<std::vector<int>, int> cases[] = {
        {{}, 0}, {{0, 1, 2}, 3}, {{9}, 9}, {{8}, 9}, {{0, 4}, 5}};
    for (const auto& [passed, expected] : cases) {
        VavavARevozsUtils::ClearPlayer();
        for (const int id : passed)
            Pass({id}, MEDIUM);
        // A pass in another difficulty, which must not change the answer for MEDIUM: in the empty
        // case the result is still 0 and not 7.
        Pass({6}, HARD);
        EXPECT_EQ(VavavARevozsUtils::GetMaxPassedLevel(Data(), MEDIUM), expected)
            << testing::PrintToString(passed);
    }
}

TEST_F(ProgressTest, ADifficultyIsFinishedOnlyWithItsLastLevel) {
    // Starts as true so that the first check below proves the call writes false through the
    // reference.
    bool allPassed = true;
    Pass({0, 1, 2, 3, 4, 5, 6, 7, 8}, EASY);
    EXPECT_EQ(VavavARevozsUtils::GetNextDifficultyOption(Data(), allPassed), EASY);
    EXPECT_FALSE(allPassed);
    Pass({9}, EASY);
    // With EASY and MEDIUM both complete the next is HARD; once HARD is complete too, NONE says
    // that nothing is left.
    Pass({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, MEDIUM);
    EXPECT_EQ(VavavARevozsUtils::GetNextDifficultyOption(Data(), allPassed), HARD);
    Pass({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, HARD);
    EXPECT_EQ(VavavARevozsUtils::GetNextDifficultyOption(Data(), allPassed), NONE);
    EXPECT_TRUE(allPassed);
}

TEST_F(ProgressTest, RepairSelectsTheFirstLevelAndDropsLevelsThatAreGone) {
    VavavARevozsUtils::InvalidatePlayer(Data());
    VavavARevozsPlayerData player = VavavARevozsUtils::GetPlayer();
    EXPECT_EQ(std::pair(player.selectedDifficulty, player.selectedLevelId), std::pair(EASY, 0));

    // Level 3 exists and 42 does not, so repair keeps one result of the two.
    Pass({3, 42}, HARD);
    VavavARevozsUtils::InvalidatePlayer(Data());
    player = VavavARevozsUtils::GetPlayer();
    ASSERT_EQ(player.levelResults.size(), 1u);
    EXPECT_EQ(player.levelResults[0].level, 3);

    // No InvalidatePlayer follows here, so the new record still has -1 where the repaired one
    // above had 0.
    vyxPrefs::Set("VavavARevozsPlayer", "");
    EXPECT_EQ(VavavARevozsUtils::GetPlayer().selectedLevelId, -1)
        << "an empty text is a new record";
}

TEST_F(ProgressTest, TheSessionKnowsTheNextLetterAndTheAttemptsLeft) {
    VavavARevozsSessionData session;
    session.currentWord = "cheese";
    session.attemptTotal = 3;
    for (const char* letter : {"c", "h", "e", "e", "s"})
        session.AddLetter(letter);
    // The next letter goes by position: five of the six letters of "cheese" are in, so it is the
    // final e, although e has been added twice already.
    EXPECT_EQ(session.CurrentLetter(), "e");
    EXPECT_EQ(session.RemainingLetterCount(), 1);
    EXPECT_FALSE(session.IsWordCompleted());
    session.attemptsUsed = 3;
    EXPECT_FALSE(session.HasAttempts());
    EXPECT_EQ(session.AttemptRemain(), 0);
    session.Reset();
    EXPECT_EQ(session.clueType, VavavARevozsClueType::NONE);
    EXPECT_TRUE(session.currentWord.empty() && session.completedLetters.empty());
}

/// Every level's content can be played: a pit for each word, a stone for each letter, a path
/// point for each stone, and a right stone for each letter along the stones offered.
TEST_F(ProgressTest, EveryLevelsContentFitsItsWords) {
    for (const VavavARevozsLevelData& level : Data().levels) {
        const Ref<Scene> scene = Scenes::LoadNow(level.sceneName, SceneMode::Additive);
        ASSERT_TRUE(scene) << level.sceneName;
        RunFrames();
        const Ref<Map> map = scene->GetRoots().at(0)->GetComponentInChildren<Map>();
        const Ref<SceneEnvironment> view =
            scene->GetRoots().at(0)->GetComponentInChildren<SceneEnvironment>();
        ASSERT_TRUE(map && view) << level.sceneName;
        ASSERT_EQ(map->wordAreas.size(), view->zones.size()) << level.sceneName;
        // The path needs one point to begin with, and for each word its length plus two. A level
        // with "cat" and "cheese" would need 1 + (3 + 2) + (6 + 2) = 14; more are accepted.
        size_t points = 1;
        for (size_t i = 0; i < map->wordAreas.size(); ++i) {
            const MapWordArea& area = *map->wordAreas[i];
            EXPECT_EQ(view->zones[i]->stones.size(), area.word.size()) << area.word;
            points += area.word.size() + 2;
            // Holds the stones on offer at each step: the word's start stones first, then those
            // linked from the stone just chosen.
            std::vector<Ref<MapLetterStone>> offered = area.startLetters;
            for (size_t k = 0; k < area.word.size(); ++k) {
                const auto right = std::ranges::find_if(offered, [&](Ref<MapLetterStone> stone) {
                    return stone->CurrentText() == std::string(1, char(std::toupper(area.word[k])));
                });
                ASSERT_NE(right, offered.end()) << area.word << " letter " << k;
                // A stone without links is allowed for the last letter alone; earlier it would
                // leave the player nowhere to go.
                const bool isLast = k + 1 == area.word.size();
                ASSERT_TRUE(isLast || !(*right)->connectedLetters.empty()) << area.word;
                offered = (*right)->connectedLetters;
            }
        }
        EXPECT_GE(view->movementLocations.size(), points) << level.sceneName;
        // Levels load additively, so each is unloaded before the next to keep the scenes from
        // piling up.
        Scenes::Unload(scene);
        RunFrames(2);
    }
}

}
}
