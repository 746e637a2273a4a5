/*
 * Checks the shipped level data against the hub's collection, and the rules by which the next
 * level is chosen. The data asset is loaded for each test, while the player starts empty and is
 * given results by hand, whose last value says whether the level was passed.
 */
#include "minigames/framework/util/random_util.h"
#include "minigames/missions/codebreak/codebreak_levels.h"
#include "support/engine_test.h"

namespace Dudu::Codebreak {
namespace {

using Vantrix::GameType;
using Vantrix::PlayerGameData;

class CodebreakLevelsTest : public EngineTest {
protected:
    Ref<CodebreakDataAsset> m_Data =
        Assets::Load<CodebreakDataAsset>("minigames/missions/codebreak/codebreak_data");
    PlayerGameData m_Player;
};

TEST_F(CodebreakLevelsTest, TheGamesLevelsMatchTheHubsCollection) {
    const auto hub = Assets::Load<Vantrix::VantrixDataAsset>("minigames/missions/hub/vantrix_data");
    const auto& missions = m_Data->GetArea(2).levels;
    const std::vector<std::string> clues = hub->GetClues(GameType::CODE_BREAK);
    // Ends the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(missions.size(), clues.size());
    for (size_t index = 0; index < clues.size(); ++index)
        EXPECT_EQ(missions[index].clueName, clues[index]) << "ids rise with the clues' numbers";
    EXPECT_EQ(m_Data->GetArea(1).name, Vantrix::GameAreaNameConstants::CHALLENGE_AREA);
    EXPECT_EQ(int(m_Data->GetArea(1).levels.size()),
              hub->GetGameInfo(GameType::CODE_BREAK).challengeLevelTotal);
    for (const CodebreakAreaData& area : m_Data->areas) {
        for (const CodebreakLevelData& level : area.levels) {
            EXPECT_EQ(level.HasResultRewards(), !level.isTutorial) << level.name;
            const auto puzzle =
                CodebreakGameUtil::Encypt(level.label, level.encryptOption, level.seed);
            // Strictly fewer, so at least one letter is left for the player to fill in.
            EXPECT_LT(level.placedChars, int(puzzle.uniqueChars.size())) << level.name;
        }
    }
    EXPECT_THROW(m_Data->GetLevel(2, 99), std::out_of_range);
}

TEST_F(CodebreakLevelsTest, TheNextMissionIsTheLowestNotPassedAndThenAnyOfThem) {
    EXPECT_EQ(CodebreakLevelSelection::Next(*m_Data, 2, m_Player).level, 0);
    m_Player.AddLevelResult({GameType::CODE_BREAK, 2, 0, 1, 100, 3, true});
    m_Player.AddLevelResult({GameType::CODE_BREAK, 2, 1, 1, 20, 0, false});
    // A pass of the same area and level in another game must not count, so level 1 is still open.
    m_Player.AddLevelResult({GameType::MINE_DIVE, 2, 1, 1, 3, 3, true});
    EXPECT_EQ(CodebreakLevelSelection::Next(*m_Data, 2, m_Player).level, 1);

    for (const CodebreakLevelData& level : m_Data->GetArea(1).levels)
        m_Player.AddLevelResult({GameType::CODE_BREAK, 1, level.id, 1, 100, 3, true});
    std::set<int> drawn;
    // Once all are passed the choice is random. With three levels drawn evenly, the chance that 60
    // draws miss one is far below one in a billion.
    for (int draw = 0; draw < 60; ++draw)
        drawn.insert(CodebreakLevelSelection::Next(*m_Data, 1, m_Player).level);
    EXPECT_EQ(drawn.size(), m_Data->GetArea(1).levels.size());
}

TEST_F(CodebreakLevelsTest, RandomLevelsAreDrawnFromThoseNotPlayedAndTrainingFromTheLessons) {
    // Both levels were played and failed. Here having played is enough to rule a level out,
    // whereas Next goes by passing, so only level 1 remains.
    m_Player.AddLevelResult({GameType::CODE_BREAK, 1, 0, 1, 10, 0, false});
    m_Player.AddLevelResult({GameType::CODE_BREAK, 1, 2, 1, 10, 0, false});
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(CodebreakLevelSelection::Random(*m_Data, 1, m_Player).level, 1);
    const LevelChoice lesson = CodebreakLevelSelection::Tutorial(*m_Data);
    EXPECT_TRUE(m_Data->GetLevel(lesson.area, lesson.level).isTutorial);
}

}
}
