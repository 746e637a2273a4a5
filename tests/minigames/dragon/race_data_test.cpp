/*
 * Checks the race's data layer with no scene loaded: the saved player record, the statistics, the
 * session's lap times, the HUD's texts, the medals and the drawing of a course. Levels come from
 * the two helpers, Level and Data, while records and sessions are filled by hand. The record
 * passes through DeviceSettings as JSON text and the courses through the shared Random generator,
 * so those tests touch state beyond their own locals.
 */
#include "engine/platform/device_settings.h"
#include "minigames/dragon/race/game_data.h"
#include "support/engine_test.h"

namespace DragonRacing {
namespace {

using RaceDataTest = EngineTest;

DragonRacingLevelData Level(int id, std::vector<DragonRacingLevelRewardData> rewards = {}) {
    DragonRacingLevelData level;
    level.id = id;
    // Set before the next line moves the vector away; read after the move it would normally be
    // empty, and a level with rewards would claim to have none.
    level.hasResultRewards = !rewards.empty();
    level.resultRewards = std::move(rewards);
    return level;
}

Ref<DragonRacingDataAsset> Data(std::vector<DragonRacingLevelData> levels) {
    const auto data = CreateAsset<DragonRacingDataAsset>();
    data->levels = std::move(levels);
    return data;
}

// Level 7 is not in the data, so its result is dropped while the one for level 1 stays, and the
// repaired record is written back in full.
TEST_F(RaceDataTest, TheRecordIsRepairedAndSavedOnlyWhenItChanged) {
    DragonRacingLevelData tutorial = Level(0);
    tutorial.isTutorial = true;
    const auto data = Data({tutorial, Level(1), Level(2)});
    DragonRacingPlayerData record;
    record.levelResults.push_back({.level = 1, .hasPassed = true});
    record.levelResults.push_back({.level = 7});
    DragonRacingUtils::SavePlayer(record);
    DragonRacingUtils::InvalidatePlayer(*data);
    EXPECT_EQ(DeviceSettings::GetText("DragonRacingPlayer"),
              R"({"gamePlayCount":0,"selectedDifficulty":0,"selectedLevelId":0,"levelResults":[)"
              R"({"area":0,"level":1,"difficulty":0,"playCount":0,"bestScore":0.0,)"
              R"("otherScores":[],"statusScore":0,"hasPassed":true}],"messagesShown":[],)"
              R"("preferredCharacter":0,"stats":[]})");
    // This text leaves out most of the fields that a save writes, as the text above shows. A save
    // without a change would add them and fail the comparison.
    DeviceSettings::SetText("DragonRacingPlayer",
                            R"({"selectedDifficulty":0,"selectedLevelId":2})");
    DragonRacingUtils::InvalidatePlayer(*data);
    EXPECT_EQ(DeviceSettings::GetText("DragonRacingPlayer"),
              R"({"selectedDifficulty":0,"selectedLevelId":2})")
        << "an untouched record is not written again";
}

TEST_F(RaceDataTest, StatisticsKeepTheBestOfEachMeasure) {
    DragonRacingPlayerData record;
    record.AddLevelStats(0, 3, DifficultyOption::EASY, 92.5f, 30.25f, 2);
    record.AddLevelStats(0, 3, DifficultyOption::EASY, 99, 33, 4);
    // The reference is read again after the third AddLevelStats, so it must point into the record:
    // a copy would still show a best lap of 30.25.
    const auto& stats = record.GetLevelStats(0, 3, DifficultyOption::EASY);
    EXPECT_EQ(std::tuple(stats.bestFinishTime, stats.bestLapTime, stats.bestPosition),
              std::tuple(92.5f, 30.25f, 2));
    record.AddLevelStats(0, 3, DifficultyOption::EASY, 95, 29, 3);
    EXPECT_EQ(std::tuple(stats.bestFinishTime, stats.bestLapTime, stats.bestPosition),
              std::tuple(92.5f, 29.0f, 2))
        << "only the faster lap improves";
    EXPECT_FALSE(record.HasLevelStats(0, 3, DifficultyOption::MEDIUM));
    EXPECT_THROW(record.GetLevelStats(0, 4, DifficultyOption::EASY), std::out_of_range);
}

TEST_F(RaceDataTest, TheRaceTimeCountsOnlyCompletedLaps) {
    DragonRacingGameSessionData session;
    session.playCount = 2;
    session.position = 4;
    EXPECT_FALSE(session.IsResultPassed()) << "fourth never passes";
    EXPECT_THROW(session.BestLapTime(), std::out_of_range);
    // Laps one and two run from 0 to 30 and from 30 to 58.5, so the best lap is 58.5 - 30 = 28.5.
    // The third is open with an end of 0; counted, it would last -58.5 seconds.
    session.raceLapsInfo = {{1, 2, 0, 30, true}, {2, 1, 30, 58.5f, true}, {3, -1, 58.5f, 0, false}};
    EXPECT_FLOAT_EQ(session.RaceTime(), 58.5f) << "the lap opened after the finish is no lap";
    EXPECT_FLOAT_EQ(session.BestLapTime(), 28.5f);
    session.Reset();
    EXPECT_EQ(session.playCount, 2);
    EXPECT_TRUE(session.raceLapsInfo.empty());
    EXPECT_EQ(session.position, 0);
}

TEST_F(RaceDataTest, TimesAndPlacesReadAsTheHudShowsThem) {
    // Hundredths are cut off and not rounded, so 59.999 stays below a minute. Minutes do not turn
    // into hours: 3600 seconds read as 60:00.00.
    const std::pair<float, const char*> times[] = {{0, "00:00.00"},
                                                   {75.5f, "01:15.50"},
                                                   {3600, "60:00.00"},
                                                   {65.25f, "01:05.25"},
                                                   {59.999f, "00:59.99"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(DragonRacingUtils::GetTime(seconds), text) << seconds;
    const std::pair<int, const char*> places[] = {{0, "TH"}, {1, "ST"},  {2, "ND"},  {3, "RD"},
                                                  {4, "TH"}, {11, "TH"}, {21, "TH"}, {22, "TH"}};
    for (const auto& [num, suffix] : places)
        EXPECT_EQ(DragonRacingUtils::GetPlaceString(num), suffix) << num;
}

TEST_F(RaceDataTest, MedalsGoByTheFirstRewardThatCoversThePlace) {
    // The rewards stand out of order, each as a place and its medals. Taken as stored, {3, 1}
    // would cover first place too and give it one medal; by place, first gets 3.
    const DragonRacingLevelData level = Level(1, {{3, 1}, {1, 3}, {2, 2}});
    const std::pair<int, int> cases[] = {{1, 3}, {2, 2}, {3, 1}, {4, 0}};
    for (const auto& [place, medals] : cases)
        EXPECT_EQ(DragonRacingUtils::MedalsFor(level, place), medals) << place;
    EXPECT_EQ(DragonRacingUtils::MedalsFor(Level(2), 1), 0) << "no rewards";

    const auto data = Data({level});
    EXPECT_THAT(DragonRacingUtils::GetObjectiveLabels(*data, 1, DifficultyOption::EASY),
                testing::ElementsAre("1<voffset=0.3em><size=70%>ST</size></voffset>",
                                     "2<voffset=0.3em><size=70%>ND</size></voffset>",
                                     "3<voffset=0.3em><size=70%>RD</size></voffset>"));
    EXPECT_EQ(DragonRacingUtils::GetStoredObjectiveLabels(level)[0],
              "3<voffset=0.3em><size=70%>RD</size></voffset>");
}

TEST_F(RaceDataTest, ACourseDrawnAtRandomNeverRepeatsAPartWhenItCanAlternate) {
    DragonRacingLevelData level = Level(1);
    level.trackSceneNames = {"A", "B"};
    EXPECT_THAT(DragonRacingUtils::MakeTrackPartList(level), testing::ElementsAre("A", "B"));
    level.trackLength = 3;
    // One draw could avoid a repeat by luck, so it is made twenty times. Two names and three parts
    // allow A B A and B A B.
    for (int draw = 0; draw < 20; ++draw) {
        const auto parts = DragonRacingUtils::MakeTrackPartList(level);
        ASSERT_EQ(parts.size(), 3u);
        EXPECT_NE(parts[0], parts[1]);
        EXPECT_NE(parts[1], parts[2]);
    }
    level.isSeedRandomInit = true;
    level.seededRandom = 12;
    level.trackSceneNames = {"A", "B", "C", "D"};
    level.trackLength = 6;
    const auto first = DragonRacingUtils::MakeTrackPartList(level);
    // This draw moves the generator on between the builds, and the second build must still give
    // the same course and leave the generator at the same point.
    const float afterFirst = Random::Value();
    EXPECT_EQ(DragonRacingUtils::MakeTrackPartList(level), first) << "the seed repeats the course";
    EXPECT_EQ(Random::Value(), afterFirst) << "chance after a build runs from seed 0";

    level.trackSceneNames = {"A", "A"};
    EXPECT_THAT(DragonRacingUtils::MakeTrackPartList(level), testing::Each("A"))
        << "one distinct name may follow itself";
    level.trackSceneNames = {};
    EXPECT_THROW(DragonRacingUtils::MakeTrackPartList(level), std::invalid_argument);
}

}
}
