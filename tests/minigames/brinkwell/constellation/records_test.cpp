/*
 * Checks the constellation game's data without loading its scene: level and reward tables, names,
 * the state of one attempt and the stored player. Tests of content read the game's real assets,
 * while tests of rules build small assets by hand so that the right answer can be counted. The
 * player tests save, call a helper and read back, because the helpers work on the stored record
 * and not on an object in memory.
 */
#include "engine/platform/device_settings.h"
#include "minigames/brinkwell/constellation/game_data.h"
#include "support/engine_test.h"

namespace Brinkwell::ConstellationNavigation {
namespace {

using enum DifficultyOption;

class ConstellationRecordsTest : public EngineTest {
protected:
    // A const reference into the loaded asset, so a test can't change by accident what another one
    // reads.
    static const ConstellationNavigationDataAsset& Data() {
        return *Assets::Load<ConstellationNavigationDataAsset>(
            "minigames/brinkwell/constellation/game_data");
    }
    static const ConstellationNavigationInfoDataAsset& Info() {
        return *Assets::Load<ConstellationNavigationInfoDataAsset>(
            "minigames/brinkwell/constellation/constellation_info");
    }
};

TEST_F(ConstellationRecordsTest, EveryEnabledSkyHasAParTimeAtEveryDifficulty) {
    const ConstellationNavigationDataAsset& data = Data();
    // Without an enabled level the loop below would pass without checking anything.
    ASSERT_GT(data.GetEnabledLevelsCount(), 0);
    // Holds when the ids run from 0 without gaps and the last level is enabled.
    EXPECT_EQ(data.GetMaxLevelId(), data.GetLevelCount() - 1);
    for (const ConstellationNavigationLevelData& level : data.GetEnabledLevels()) {
        // Ids count from 0 and shown numbers from 1, so id 0 is level 1.
        EXPECT_EQ(level.num, level.id + 1);
        for (const DifficultyOption difficulty : Dudu::Difficulties) {
            const ConstellationNavigationDifficultySettingData& setting =
                data.GetDifficulty(difficulty);
            EXPECT_EQ(setting.option, difficulty);
            EXPECT_GT(setting.connstellationsToFindFactor, 0);
            EXPECT_LE(setting.starDensityFactor, 1);
            EXPECT_GT(data.GetLevelResultReward(level.id, difficulty).completionTime, 0);
        }
    }
    // The scene's name follows the number and not the id: id 1 is number 2 and gives the ending
    // 02.
    EXPECT_EQ(data.GetScenePath(data.GetLevel(1)),
              "minigames/brinkwell/constellation/levels/BK_Sky_02");
    // With ids from 0, the level count is the first id past the end. A failed lookup throws
    // instead of handing back a default level.
    EXPECT_THROW(data.GetLevel(data.GetLevelCount()), std::runtime_error);
    EXPECT_THROW(data.GetLevelResultReward(data.GetLevelCount(), EASY), std::runtime_error);
    EXPECT_THROW(ConstellationNavigationDataAsset().GetDifficulty(EASY), std::runtime_error);
    EXPECT_THROW(ConstellationNavigationDataAsset().GetMaxLevelId(), std::runtime_error);
}

TEST_F(ConstellationRecordsTest, TheHighestLevelIsTheHighestEnabledOne) {
    ConstellationNavigationDataAsset data;
    // The ids differ from the positions on purpose: id 4 stands at position 1. With it disabled,
    // the highest enabled id is 2, two levels are enabled and three exist.
    data.levels = {{.id = 0}, {.id = 4}, {.id = 2}};
    data.levels[1].isEnabled = false;
    EXPECT_EQ(data.GetMaxLevelId(), 2);
    EXPECT_EQ(data.GetEnabledLevelsCount(), 2);
    EXPECT_EQ(data.GetLevelCount(), 3);
    // Position 4 doesn't exist in a list of three, so this also shows that levels are looked up by
    // id.
    EXPECT_EQ(data.GetLevel(4).id, 4) << "a disabled level is still found";
}

TEST_F(ConstellationRecordsTest, TheParTimeLabelRoundsHalvesToEven) {
    ConstellationNavigationDataAsset data;
    // 90.5 and 91.5 are exact in a float, so both are true ties: one goes down to 90, the other up
    // to 92. Always rounding halves up would give 91 for the first, and cutting off would give 91
    // for the second.
    data.levelRewards = {{0, {{EASY, 90.5f, 3}, {MEDIUM, 91.5f, 3}, {HARD, 44.4f, 3}}}};
    EXPECT_EQ(ConstellationNavigationUtils::GetObjectiveLabel(data, 0, EASY), "90s");
    EXPECT_EQ(ConstellationNavigationUtils::GetObjectiveLabel(data, 0, MEDIUM), "92s");
    EXPECT_EQ(ConstellationNavigationUtils::GetObjectiveLabel(data, 0, HARD), "44s");
}

TEST_F(ConstellationRecordsTest, SkiesAndConstellationsHaveTheirNames) {
    namespace Utils = ConstellationNavigationUtils;
    EXPECT_EQ(Utils::GetHemisphereName(Hemisphere::NORTHERN), "Northern");
    EXPECT_EQ(Utils::GetHemisphereName(Hemisphere::SOUTHERN), "Southern");
    // The last entry is a value outside the named seasons; it gives an empty text and doesn't
    // throw.
    const std::pair<Season, std::string> seasons[] = {{Season::SUMMER, "Summer"},
                                                      {Season::AUTUMN, "Autumn"},
                                                      {Season::WINTER, "Winter"},
                                                      {Season::SPRING, "Spring"},
                                                      {Season(4), ""}};
    for (const auto& [season, name] : seasons)
        EXPECT_EQ(Utils::GetSeasonName(season), name);
    const ConstellationNavigationInfoDataAsset& info = Info();
    ASSERT_GE(int(info.items.size()), GameConstants::CONSTELLATION_MAX_NUM);
    std::set<int> ids;
    for (const ConstellationNavigationConstellationData& item : info.items) {
        // The second part of insert's result is false for an id already in the set. Names are
        // looked up by id, so a repeated id would leave one of the two names out of reach.
        EXPECT_TRUE(ids.insert(item.id).second) << "id " << item.id << " is given twice";
        EXPECT_FALSE(item.name.empty());
    }
    EXPECT_EQ(Utils::GetConstellationName(info, info.items[0].id), info.items[0].name);
    EXPECT_THROW(Utils::GetConstellationName(info, -1), std::runtime_error);
}

TEST_F(ConstellationRecordsTest, AnAttemptMarksOnlyTheConstellationsItAsksFor) {
    ConstellationNavigationSessionData session;
    session.constellations = {{.id = 3}, {.id = 7}};
    EXPECT_TRUE(session.HasConstellation(7));
    EXPECT_FALSE(session.HasConstellation(5));
    session.SetConstellationComplete(7);
    // 5 was never asked for: marking it must neither complete it nor add it to the list.
    session.SetConstellationComplete(5);
    EXPECT_TRUE(session.HasConstellationComplete(7));
    EXPECT_FALSE(session.HasConstellationComplete(3));
    EXPECT_FALSE(session.HasConstellationComplete(5)) << "not asked for, so never complete";
    EXPECT_FALSE(session.HasConstellation(5));

    session.passedTime = 40;
    session.medals = 3;
    session.resultType = ConstellationNavigationSessionResultType::PASSED;
    EXPECT_TRUE(session.IsResultPassed());
    // Sets the flags first, so that what Reset clears can be told from what it leaves:
    // newLevelPassed and isActive outlive it.
    session.isStarted = session.isCompleted = session.newLevelPassed = session.isActive = true;
    session.Reset();
    EXPECT_EQ(session.resultType, ConstellationNavigationSessionResultType::UNKNOWN);
    EXPECT_EQ(session.passedTime, 0);
    EXPECT_EQ(session.medals, 0);
    EXPECT_FALSE(session.isStarted);
    EXPECT_FALSE(session.isCompleted);
    EXPECT_TRUE(session.newLevelPassed);
    EXPECT_TRUE(session.isActive);
}

TEST_F(ConstellationRecordsTest, ANewPlayerIsStoredOnlyOnceRepairedAndLosesLevelsTheDataLacks) {
    namespace Utils = ConstellationNavigationUtils;
    EXPECT_FALSE(Utils::HasPlayer());
    EXPECT_EQ(Utils::GetPlayer().selectedDifficulty, NONE);
    EXPECT_FALSE(Utils::HasPlayer()) << "reading stores nothing";
    // Repairs the record and stores it: the difficulty goes from NONE to EASY, and from here on
    // HasPlayer is true.
    Utils::InvalidatePlayer(Data());
    EXPECT_TRUE(DeviceSettings::Has("ConstellationNavigationPlayer"));
    EXPECT_EQ(Utils::GetPlayer().selectedDifficulty, EASY);
    EXPECT_EQ(Utils::GetPlayer().selectedLevelId, 0);

    ConstellationNavigationDataAsset data;
    data.levels = {{.id = 0}, {.id = 1}};
    data.levels[1].isEnabled = false;
    ConstellationNavigationPlayerData stored = Utils::GetPlayer();
    // Level 1 is in the data but disabled, level 40 is not in it at all. Just the second result is
    // dropped, so switching a level off doesn't cost a player its results.
    stored.levelResults = {{.level = 1, .hasPassed = true}, {.level = 40, .hasPassed = true}};
    Utils::SavePlayer(stored);
    Utils::InvalidatePlayer(data);
    const ConstellationNavigationPlayerData player = Utils::GetPlayer();
    ASSERT_EQ(player.levelResults.size(), 1u) << "a disabled level keeps its results";
    EXPECT_EQ(player.levelResults[0].level, 1);

    Utils::ClearPlayer();
    EXPECT_FALSE(Utils::HasPlayer());
}

TEST_F(ConstellationRecordsTest, TheNextDifficultyIsTheFirstWithALevelNotPassed) {
    namespace Utils = ConstellationNavigationUtils;
    ConstellationNavigationDataAsset data;
    data.levels = {{.id = 0}, {.id = 1}, {.id = 2}};
    // Level 2 is never passed below, yet the end result is that everything is passed: disabled
    // levels don't count.
    data.levels[2].isEnabled = false;
    ConstellationNavigationPlayerData player;
    // Saves after every added result, because GetNextDifficultyOption is given no player and reads
    // the stored one.
    const auto pass = [&](int level, DifficultyOption difficulty) {
        player.levelResults.push_back(
            {.level = level, .difficulty = difficulty, .playCount = 1, .hasPassed = true});
        Utils::SavePlayer(player);
    };
    // Starts as true so that the false below must have been written by the call.
    bool allPassed = true;
    EXPECT_EQ(Utils::GetNextDifficultyOption(data, allPassed), EASY);
    EXPECT_FALSE(allPassed);
    pass(0, EASY);
    pass(1, EASY);
    // Hard is finished before Medium, so the answer below has to be the first gap in order and not
    // the step after the last difficulty passed.
    pass(0, HARD);
    pass(1, HARD);
    allPassed = true;
    EXPECT_EQ(Utils::GetNextDifficultyOption(data, allPassed), MEDIUM);
    EXPECT_FALSE(allPassed);
    pass(0, MEDIUM);
    player.levelResults.push_back({.level = 1, .difficulty = MEDIUM, .playCount = 2});
    Utils::SavePlayer(player);
    EXPECT_EQ(Utils::GetNextDifficultyOption(data, allPassed), MEDIUM) << "played is not passed";
    // The last entry is still the Medium result of level 1 added above; turning its flag alone
    // closes the last gap.
    player.levelResults.back().hasPassed = true;
    Utils::SavePlayer(player);
    EXPECT_EQ(Utils::GetNextDifficultyOption(data, allPassed), NONE);
    EXPECT_TRUE(allPassed);
}

}
}
