/*
 * Checks the level data, the saved player record, the star and reward sums and the brand manager's
 * load against a small made-up set of levels. Fill builds the levels and their reward tables, Pass
 * writes results into a player record, and the tests hand both to EscapeQuelmontUtils and
 * LevelResult. Two stores are involved: DeviceSettings holds the game's own record as JSON text,
 * while vyxPrefs holds the hub's saves and the reward flags. Tests that compare the two have to
 * write the store first and load from it afterwards.
 */
#include "core/save/vyx_prefs.h"
#include "engine/platform/device_settings.h"
#include "minigames/escape_ride/gorvane_base.h"
#include "minigames/escape_ride/level_result.h"
#include "minigames/host/mini_game_manager.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Dudu::Gorvane {

/// The brand's base as a game of it that keeps the base's load.
class GorvaneTestManager : public GorvaneMiniGameBaseManager {
public:
    // The level setters do nothing because the tests use only the base's loading and saving.
    // GetGameData hands out the public data member, which starts empty, so a test that needs known
    // levels must fill it before LoadGame.
    void SetLevel(int, int) override {}
    void SetRandomLevel(int) override {}
    void SetLevel(int) override {}
    void SetTutorialLevel() override {}
    const EscapeQuelmont::EscapeQuelmontDataAsset& GetGameData() const override { return data; }

    EscapeQuelmont::EscapeQuelmontDataAsset data;

    LUM_TYPE(GorvaneTestManager)
};

}

LUM_DESCRIBE(Dudu::Gorvane::GorvaneTestManager, Dudu::Gorvane::GorvaneMiniGameBaseManager)

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

constexpr auto EASY = DifficultyOption::EASY;
constexpr auto MEDIUM = DifficultyOption::MEDIUM;
constexpr auto HARD = DifficultyOption::HARD;

class DataTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    // Five levels give the ids 0 to 4, so 4 is the last level wherever the tests speak of one.
    DataTest() { Fill(m_Data, 5); }

    /// Levels 0 to count-1 behind a disabled tutorial, each with rows of 1000, 2000 and 3000
    /// points (and 1500, 2500, 3500 on hard) listed from one star to three.
    static void Fill(EscapeQuelmontDataAsset& data, int count) {
        // The tutorial stands first in the list, so ids and list positions differ by one: level 0
        // sits at index 1. A lookup that took an id for an index would be caught.
        data.levels.push_back({.isEnabled = false, .isTutorial = true, .id = -1});
        for (int id = 0; id < count; ++id) {
            data.levels.push_back({.id = id, .num = id + 1, .hasResultRewards = true});
            EscapeQuelmontLevelResultRewardData table{.levelId = id};
            for (const DifficultyOption difficulty : Difficulties) {
                const int lift = difficulty == HARD ? 500 : 0;
                table.items.push_back(
                    {difficulty, {{1000 + lift, 1}, {2000 + lift, 2}, {3000 + lift, 3}}});
            }
            data.levelRewards.push_back(table);
        }
    }

    // Writes a pass straight into the record, adding the result if it is missing, without the side
    // effects of LevelResult::Record: the play count, best score and selected level stay as they
    // were. The leading 0 is the same first key under which Record's results are found below.
    static void Pass(EscapeQuelmontPlayerGameData& player, int level, DifficultyOption difficulty,
                     int stars = 3) {
        GamePlayerLevelResultData& result = player.GetOrAddLevelResult(0, level, difficulty);
        result.hasPassed = true;
        result.statusScore = stars;
    }

    EscapeQuelmontDataAsset m_Data;
};

TEST_F(DataTest, TheDataAnswersItsQueriesAndThrowsOnWhatItLacks) {
    // Six levels are in the list, but the disabled tutorial is left out of both counts. GetLevel
    // still finds it by its id of -1.
    EXPECT_EQ(m_Data.GetPlayableLevels().size(), 5u);
    EXPECT_EQ(m_Data.GetEnabledLevelsCount(), 5);
    EXPECT_EQ(m_Data.GetMaxLevel(), 4);
    EXPECT_EQ(m_Data.GetLevel(-1).isTutorial, true);
    EXPECT_THROW(m_Data.GetLevel(9), std::exception);
    EXPECT_THROW(m_Data.GetLevelRewards(9, EASY), std::exception);
    EXPECT_EQ(m_Data.GetLevelRewards(2, HARD)[0].score, 1500);
    // Labels run from three stars down to one. Each upper bound is one point below the row above
    // it, so the two-star label ends at 3000 - 1 = 2,999.
    EXPECT_THAT(
        EscapeQuelmontUtils::GetObjectiveLabels(m_Data, 0, EASY),
        testing::ElementsAre("3,000pts or more", "2,999pts - 2,000pts", "1,999pts - 1,000pts"));
    // Without levels there is no highest id, so the query has to throw instead of returning a
    // number that looks usable.
    EscapeQuelmontDataAsset none;
    EXPECT_THROW(none.GetMaxLevel(), std::exception);
}

TEST_F(DataTest, InvalidatingAFreshOrStaleRecordRepairsAndStoresIt) {
    // Nothing has been saved yet, so this call has to build a record with its defaults and store
    // it, which HasPlayer then confirms.
    EscapeQuelmontUtils::InvalidatePlayer(m_Data);
    EscapeQuelmontPlayerGameData player = EscapeQuelmontUtils::GetPlayer();
    ASSERT_TRUE(EscapeQuelmontUtils::HasPlayer());
    EXPECT_EQ(player.selectedDifficulty, EASY);
    EXPECT_EQ(player.selectedLevelId, 0);
    EXPECT_EQ(player.preferredCharacter, CharacterType::MR_TORVIN);

    Pass(player, 3, EASY);
    // The data has no level 12, so the second invalidation must drop this result while the one for
    // level 3 and the chosen character survive.
    Pass(player, 12, EASY);
    player.preferredCharacter = CharacterType::AGENT_VELLO;
    EscapeQuelmontUtils::SavePlayer(player);
    EscapeQuelmontUtils::InvalidatePlayer(m_Data);
    player = EscapeQuelmontUtils::GetPlayer();
    ASSERT_EQ(player.levelResults.size(), 1u);
    EXPECT_EQ(player.levelResults[0].level, 3);
    EXPECT_EQ(player.preferredCharacter, CharacterType::AGENT_VELLO);
}

TEST_F(DataTest, TheRecordsKeepTheirFieldsUnderTheirKeys) {
    EscapeQuelmontPlayerGameData player;
    player.preferredCharacter = CharacterType::AGENT_VELLO;
    player.tapToReplayInteractionCount = 2;
    EscapeQuelmontUtils::SavePlayer(player);
    const std::string text = Engine::DeviceSettings::GetText("EscapeQuelmontPlayer");
    // The save holds the enum as a number under the field's name. Renumbering CharacterType or
    // renaming a field would make existing saves read differently.
    EXPECT_THAT(text, testing::HasSubstr("\"preferredCharacter\":1"));
    EXPECT_THAT(text, testing::HasSubstr("\"tapToReplayInteractionCount\":2"));
    EXPECT_EQ(EscapeQuelmontUtils::GetPlayer().preferredCharacter, CharacterType::AGENT_VELLO);

    GorvanePlayerGameData brand;
    brand.SetStoryPlayed(GorvaneUtil::StoryKey(StoryNames::LEVEL_COMPLETE));
    // The story is marked twice on purpose: the list must hold it once.
    brand.SetStoryPlayed(GorvaneUtil::StoryKey(StoryNames::LEVEL_COMPLETE));
    brand.SetMessageShown(PlayerMessageNames::ESCAPE_QUELMONT_TAP_TO_RESTART_SHOWN);
    GorvaneUtil::SavePlayer(brand);
    EXPECT_THAT(GorvaneUtil::GetPlayer().storysPlayed,
                testing::ElementsAre("ZV_EscapeQuelmont Level Complete Start"));
    EXPECT_TRUE(GorvaneUtil::GetPlayer().HasMessageShown("escape_quelmont_tap_to_restart_shown"));
    EXPECT_TRUE(Engine::DeviceSettings::Has("GorvanePlayer"));
}

TEST_F(DataTest, TheMostPassedLevelIsTheOneAfterTheHighestPassed) {
    EscapeQuelmontPlayerGameData player;
    // An empty record gives level 0. Passing 0 to 2 gives 3, and passing 4 as well still gives 4,
    // since there is no level 5 to go to. Medium stays at 0 throughout because passes count only
    // for their own difficulty.
    EXPECT_EQ(EscapeQuelmontUtils::GetMaxPassedLevel(m_Data, player, EASY), 0);
    for (int level = 0; level <= 2; ++level)
        Pass(player, level, EASY);
    EXPECT_EQ(EscapeQuelmontUtils::GetMaxPassedLevel(m_Data, player, EASY), 3);
    EXPECT_EQ(EscapeQuelmontUtils::GetMaxPassedLevel(m_Data, player, MEDIUM), 0);
    Pass(player, 3, EASY);
    Pass(player, 4, EASY);
    EXPECT_EQ(EscapeQuelmontUtils::GetMaxPassedLevel(m_Data, player, EASY), 4);
}

TEST_F(DataTest, ADifficultyIsDoneOnlyOnceItsLastLevelIsPassed) {
    EscapeQuelmontPlayerGameData player;
    // Starts as true so that the first check proves the call writes false into it and does not
    // merely leave it alone.
    bool allPassed = true;
    for (int level = 0; level <= 3; ++level)
        Pass(player, level, EASY);
    // The second-last passed brings the player to the last level, but not past it.
    EXPECT_EQ(EscapeQuelmontUtils::GetNextDifficultyOption(m_Data, player, allPassed), EASY);
    EXPECT_FALSE(allPassed);
    Pass(player, 4, EASY);
    EXPECT_EQ(EscapeQuelmontUtils::GetNextDifficultyOption(m_Data, player, allPassed), MEDIUM);
    // Medium and hard get a pass of level 4 alone, with 0 to 3 unplayed, so a difficulty's
    // completion is judged by its last level and not by the number of passes.
    for (const DifficultyOption difficulty : {MEDIUM, HARD})
        Pass(player, 4, difficulty);
    EXPECT_EQ(EscapeQuelmontUtils::GetNextDifficultyOption(m_Data, player, allPassed),
              DifficultyOption::NONE);
    EXPECT_TRUE(allPassed);
}

TEST_F(DataTest, TheLevelMenuOffersTheLastOpenLevelWhenTheSavedOneIsLockedThere) {
    EscapeQuelmontPlayerGameData player;
    for (int level = 0; level <= 3; ++level)
        Pass(player, level, EASY);
    // At medium, level 0 is passed with three stars and opens level 1. Level 1 is passed with
    // none, so level 2 stays shut and a saved choice of 4 falls back to 1.
    Pass(player, 0, MEDIUM);
    Pass(player, 1, MEDIUM, 0);
    player.selectedLevelId = 4;
    struct Case {
        DifficultyOption difficulty;
        int selectedLevel;
        int preselected;
    };
    // Each row gives the difficulty, the saved level and the level expected to be offered. An open
    // level is kept, as with easy and 2. Hard has no passes, so both 4 and the unknown 40 fall
    // back to 0.
    for (const Case& each : std::vector<Case>{{EASY, 4, 4},
                                              {EASY, 2, 2},
                                              {MEDIUM, 4, 1},
                                              {MEDIUM, 0, 0},
                                              {HARD, 4, 0},
                                              {HARD, 40, 0}}) {
        player.selectedLevelId = each.selectedLevel;
        EXPECT_EQ(EscapeQuelmontUtils::GetLevelMenuSelection(m_Data, player, each.difficulty),
                  each.preselected)
            << EnumName(each.difficulty) << " " << each.selectedLevel;
    }
    EXPECT_EQ(EscapeQuelmontUtils::GetUnlockedCount(m_Data, player, MEDIUM), 1)
        << "a pass without stars opens nothing";
}

TEST_F(DataTest, StarsComeFromTheHighestRowReached) {
    const std::vector<EscapeQuelmontResultRewardData> rows = m_Data.GetLevelRewards(0, EASY);
    // A row counts as soon as its score is equalled, so 1000 earns one star and 999 none. The
    // total is not rounded up: 2999.5 stays at two stars. Anything beyond the top row stays at
    // three.
    for (const auto& [total, stars] : std::vector<std::pair<float, int>>{
             {0, 0}, {999, 0}, {1000, 1}, {2999.5f, 2}, {3000, 3}, {90000, 3}})
        EXPECT_EQ(LevelResult::StarsFor(rows, total), stars) << total;
}

TEST_F(DataTest, AFinishedRideCountsKeepsItsBestAndMovesOnAfterAFirstPassWithStars) {
    EscapeQuelmontPlayerGameData player;
    player.selectedLevelId = 0;
    const EscapeQuelmontLevelData& level = m_Data.GetLevel(0);
    // 500 points lie below the first row's 1000, so this ride passes with no stars. It still uses
    // up the first pass, which is why the next ride of the same level no longer counts as one.
    LevelCompletion done = LevelResult::Record(m_Data, player, level, EASY, true, 500);
    EXPECT_TRUE(done.isFirstPass);
    EXPECT_FALSE(done.newLevelPassed) << "a pass without stars does not move on";
    EXPECT_EQ(player.selectedLevelId, 0);

    // 2100 beats the stored 500 and reaches the 2000 row. Two stars against the none held before
    // make a gain of 2.
    done = LevelResult::Record(m_Data, player, level, EASY, true, 2100);
    EXPECT_FALSE(done.isFirstPass);
    EXPECT_TRUE(done.isBestScore);
    EXPECT_EQ(done.gainedStars, 2);

    EscapeQuelmontPlayerGameData fresh;
    // Level 0 is not passed in this fresh record, yet the pass of level 1 still moves the
    // selection on to 2: Record does not ask whether the level was open.
    done = LevelResult::Record(m_Data, fresh, m_Data.GetLevel(1), EASY, true, 3000);
    EXPECT_EQ(done.stars, 3);
    EXPECT_FALSE(done.isBestScore) << "the first play has nothing to beat";
    EXPECT_TRUE(done.newLevelPassed);
    EXPECT_EQ(done.nextLevel, 2);
    EXPECT_EQ(fresh.selectedLevelId, 2);

    done = LevelResult::Record(m_Data, fresh, m_Data.GetLevel(4), EASY, true, 3000);
    EXPECT_TRUE(done.isFirstPass);
    EXPECT_FALSE(done.newLevelPassed) << "the last level has no next";
    const GamePlayerLevelResultData* result = fresh.FindLevelResult(0, 4, EASY);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->playCount, 1);
    EXPECT_TRUE(result->hasPassed);
    EXPECT_EQ(result->statusScore, 3);

    // 9000 points would be worth three stars on a passed ride, so the 0 comes from the failure
    // alone.
    done = LevelResult::Record(m_Data, fresh, m_Data.GetLevel(3), EASY, false, 9000);
    EXPECT_EQ(done.stars, 0) << "a failed ride earns no stars";
    EXPECT_FALSE(fresh.HasPassedLevel(0, 3, EASY));
}

TEST_F(DataTest, AFirstPassOfTheLastLevelMovesOnToTheNextDifficulty) {
    EscapeQuelmontPlayerGameData player;
    for (int level = 0; level <= 3; ++level)
        Pass(player, level, EASY);
    // Record has to run before NextDifficulty, which looks for the pass of the last level in the
    // same player record.
    const LevelCompletion done =
        LevelResult::Record(m_Data, player, m_Data.GetLevel(4), EASY, true, 3200);
    ASSERT_FALSE(done.newLevelPassed);
    // The answer pairs the next difficulty with the level to start it at. It needs two things at
    // once: a finished difficulty and a ride that was a first pass. The two checks below take away
    // one of them each.
    EXPECT_EQ(LevelResult::NextDifficulty(m_Data, player, EASY, done.isFirstPass),
              (std::pair{MEDIUM, 0}));
    EXPECT_EQ(LevelResult::NextDifficulty(m_Data, player, EASY, false), std::nullopt)
        << "a replay of a finished difficulty stays there";
    EscapeQuelmontPlayerGameData partial;
    // Only level 0 is passed, so the first-pass flag alone brings no new difficulty.
    Pass(partial, 0, EASY);
    EXPECT_EQ(LevelResult::NextDifficulty(m_Data, partial, EASY, true), std::nullopt);
}

TEST_F(DataTest, RewardFlagsBelongToThisGameAndARideThatEarnsNoFirstTimeRewardEarnsARepeat) {
    // The amounts differ from one another so that a payment shows which fields went into it.
    // Fields left unset count as 0, as Star3XP does below.
    Minigames::RewardAmounts row;
    row.Star0Token = 1;
    row.Star1Token = 10;
    row.Star2Token = 20;
    row.Star3Token = 30;
    row.Star2XP = 2;
    row.RepeatStar2Token = 4;
    row.RepeatStar3Token = 6;
    row.RepeatStar2XP = 7;
    row.RepeatStar3XP = 9;
    // The arguments are the level, the stars gained, the stars reached and the reward row. A first
    // ride with two stars pays every step up to them, 1 + 10 + 20 = 31 tokens and 2 XP, and sets a
    // flag for each step so that it is not paid again.
    EXPECT_EQ(LevelResult::PayStars(1, 2, 2, row), (Minigames::Payment{31, 2}));
    EXPECT_TRUE(vyxPrefs::HasKey("ZQVU_RIDE_EscapeRide1_2Star"));
    EXPECT_TRUE(vyxPrefs::HasKey("ZQVU_RIDE_EscapeRide1_0Star"));
    EXPECT_FALSE(vyxPrefs::HasKey("ZQVU_RIDE_EscapeRide1_3Star"));
    EXPECT_EQ(LevelResult::PayStars(1, 0, 2, row), (Minigames::Payment{4, 7})) << "a replay";
    // The flags for 0 to 2 stars are set, so only the third star's 30 tokens are new. Once that
    // flag is set too, the same call pays the three-star repeat of 6 and 9 alone, without adding
    // the two-star repeat of 4 and 7.
    EXPECT_EQ(LevelResult::PayStars(1, 3, 3, row), (Minigames::Payment{30, 0}));
    // Three stars at a second difficulty gain stars there, but the level's flags are all set.
    EXPECT_EQ(LevelResult::PayStars(1, 3, 3, row), (Minigames::Payment{6, 9}));
    // With no stars reached and the 0-star flag already set, there is neither a first reward nor a
    // repeat to pay.
    EXPECT_EQ(LevelResult::PayStars(1, 0, 0, row), (Minigames::Payment{0, 0}));
    // None of level 0's flags are set yet, so one star pays 1 + 10 = 11 tokens.
    EXPECT_EQ(LevelResult::PayStars(0, 1, 1, row), (Minigames::Payment{11, 0}))
        << "level 0 has flags of its own";
    EXPECT_EQ(EscapeQuelmontUtils::GetStarFlagKey(10, 3), "ZQVU_RIDE_EscapeRide10_3Star");
}

TEST_F(DataTest, TheFastTrophyNeedsEveryBestAboveItsThreeStarRow) {
    EscapeQuelmontPlayerGameData player;
    // Only best scores are written, with no pass recorded, so the trophy rests on the scores
    // alone. 3001 is one point above the three-star row of 3000. Medium has no results and so
    // fails.
    for (int level = 0; level < 5; ++level)
        player.GetOrAddLevelResult(0, level, EASY).bestScore = 3001;
    EXPECT_TRUE(LevelResult::HasFastCompletedAll(m_Data, player, EASY));
    EXPECT_FALSE(LevelResult::HasFastCompletedAll(m_Data, player, MEDIUM));
    player.GetLevelResult(0, 2, EASY).bestScore = 3000;
    EXPECT_FALSE(LevelResult::HasFastCompletedAll(m_Data, player, EASY)) << "equal is not above";
    player.GetLevelResult(0, 2, EASY).bestScore = 2500;
    EXPECT_FALSE(LevelResult::HasFastCompletedAll(m_Data, player, EASY));
}

TEST_F(DataTest, TheHubsCopyOfAHandEditedRecordIsPutRightAsTheGamesOwnIs) {
    // Each bad value has its own repair. Difficulty 9 becomes hard, level 40 becomes the last
    // level 4, character 7 becomes MR_TORVIN and the count of -3 becomes 0. The result for level 2
    // stays, with its plays raised from -1 to 0 and its stars cut from 8 to 3. The results for
    // level 12 and for difficulty 6 are dropped.
    const std::string edited =
        R"({"selectedDifficulty": 9, "selectedLevelId": 40, "preferredCharacter": 7,)"
        R"("tapToReplayInteractionCount": -3, "levelResults": [{"level": 2, "difficulty": 1,)"
        R"("playCount": -1, "statusScore": 8, "hasPassed": true}, {"level": 12, "difficulty": 0},)"
        R"({"level": 1, "difficulty": 6}]})";
    Engine::DeviceSettings::SetText("EscapeQuelmontPlayer", edited);
    EscapeQuelmontUtils::InvalidatePlayer(m_Data);
    const std::string own = ToJson(EscapeQuelmontUtils::GetPlayer());
    // Counts the repair warnings logged since the last call. It must therefore be called once
    // after the game's own load and before the hub's, or the two counts could not be compared.
    const auto repairs = [this] {
        return std::ranges::count_if(m_Log.TakeWarnings(), [](const std::string& warning) {
            return warning.find("is put right") != std::string::npos;
        });
    };
    const auto ownRepairs = repairs();

    const std::string saveId = Minigames::MiniGameManager::GetMinigameSaveID();
    // The hub nests its saves: an entry for each save ID, with the record as JSON text under
    // PlayerData inside it. The same edited text goes into both stores, so both loads must end in
    // the same record.
    vyxPrefs::Set(Minigames::MinigameInputData::VYX_PREFS_MINIGAME_SAVES,
                  ValueMap{{saveId, Value(ValueMap{{"PlayerData", edited}})}});
    const Ref<GorvaneTestManager> manager = Spawn<GorvaneTestManager>();
    // The levels have to be in place before LoadGame, because the repair uses them to tell known
    // level ids from unknown ones.
    Fill(manager->data, 5);
    manager->LoadGame(Minigames::MinigameInputData(saveId));
    // Comparing the JSON text covers every saved field at once, including ones that the checks
    // below do not name.
    EXPECT_EQ(ToJson(manager->GetPlayerData()), own);
    EXPECT_EQ(repairs(), ownRepairs);

    const EscapeQuelmontPlayerGameData& record = manager->GetPlayerData();
    EXPECT_EQ(std::tuple(record.selectedDifficulty, record.selectedLevelId,
                         record.preferredCharacter, record.tapToReplayInteractionCount),
              std::tuple(HARD, 4, CharacterType::MR_TORVIN, 0));
    ASSERT_EQ(record.levelResults.size(), 1u) << "unknown levels and difficulties are dropped";
    EXPECT_EQ(std::tuple(record.levelResults[0].level, record.levelResults[0].playCount,
                         record.levelResults[0].statusScore),
              std::tuple(2, 0, 3));
}

TEST_F(DataTest, TheBrandsBaseReadsTheHubsRecordForItsListenersAndWritesItBack) {
    const std::string saveId = Minigames::MiniGameManager::GetMinigameSaveID();
    EscapeQuelmontPlayerGameData kept;
    kept.preferredCharacter = CharacterType::AGENT_VELLO;
    kept.tapToReplayInteractionCount = 4;
    vyxPrefs::Set(Minigames::MinigameInputData::VYX_PREFS_MINIGAME_SAVES,
                  ValueMap{{saveId, Value(ValueMap{{"PlayerData", ToJson(kept)}})}});

    const Ref<GorvaneTestManager> manager = Spawn<GorvaneTestManager>();
    std::vector<int> heard;
    // The listener is added before the load, so it must stay silent until LoadGame and then be
    // called once. By then the record has to be in place: the 4 that it hears comes from the hub's
    // save.
    manager->ListenToPlayerDataLoad(
        {Forever, [&] { heard.push_back(manager->GetPlayerData().tapToReplayInteractionCount); }});
    EXPECT_TRUE(heard.empty()) << "it waits for the load";
    manager->LoadGame(Minigames::MinigameInputData(saveId));
    EXPECT_TRUE(manager->hasLoadedPlayerData);
    EXPECT_THAT(heard, testing::ElementsAre(4));
    EXPECT_EQ(manager->GetPlayerData().preferredCharacter, CharacterType::AGENT_VELLO);

    // The record is changed in place through the returned reference, so SavePlayerData picks up
    // the 5 without being handed anything.
    manager->GetPlayerData().tapToReplayInteractionCount = 5;
    manager->SavePlayerData();
    // The save is read back through a new MinigameInputData and not through the manager, so the 5
    // must have reached the hub's saved data.
    const ValueMap saved = Minigames::MinigameInputData(saveId).GetSavedData();
    ASSERT_TRUE(saved.contains("PlayerData"));
    EXPECT_EQ(FromJson<EscapeQuelmontPlayerGameData>(saved.at("PlayerData").AsText())
                  .tapToReplayInteractionCount,
              5);
}

}
}
