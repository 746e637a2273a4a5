/*
 * Pins down the player's record: its rules, its saved text, and how the hub loads, shares and
 * stores it. The first fixture fixes the clock, and its tests work mostly on bare PlayerGameData
 * objects. The second adds a save of its own and a spawned hub; its tests write raw text with
 * Store, call LoadGame, and read the result from the hub or, through Stored, from the save. Text
 * must be stored before LoadGame, since that is when the hub reads it.
 */
#include "backend/server/r2u_server_manager.h"
#include "core/save/vyx_prefs.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/missions/hub/vantrix_minigame.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Dudu::Vantrix {
namespace {

using testing::ElementsAre;

class MissionRecordTest : public EngineTest {
protected:
    // A set clock makes the stored times, and so the day's limit, the same on every run.
    MissionRecordTest() { Time::SetUtcNow({2026, 6, 15, 10, 0, 0, DateTime::Kind::Utc}); }

    static DateTime Now() { return Backend::R2UServerManager::ServerTimeNow(); }
};

TEST_F(MissionRecordTest, ANewRecordHasItsMissionOpenAndNothingElse) {
    PlayerGameData record;
    EXPECT_TRUE(record.CanPlayMission());
    EXPECT_FALSE(record.IsTrainingComplete());
    EXPECT_FALSE(record.HasFamilyBranch());
    EXPECT_EQ(record.CluesEarned(), 0);
    // A mission that asks for no clues is met by an empty record.
    EXPECT_TRUE(record.HasClues({}));
}

TEST_F(MissionRecordTest, TheMissionOpensADayAfterTheLastWin) {
    struct Case {
        std::string stored;
        bool isOpen;
    };
    const DateTime now = Now();
    // The day is counted inclusively: with the clock at 10:00:00, a win at 10:00:00 yesterday
    // opens the mission, and one at 10:00:01 does not. Both the round-trip format "o" and the
    // default one are read. Text that is no time counts as no win, so it cannot lock the player
    // out.
    const std::vector<Case> cases = {
        {(now - TimeSpan::FromHours(24)).ToString("o"), true},
        {(now - TimeSpan::FromHours(24) + TimeSpan::FromSeconds(1)).ToString("o"), false},
        {(now - TimeSpan::FromHours(30)).ToString(), true},
        {(now - TimeSpan::FromHours(2)).ToString(), false},
        {"not a time", true},
    };
    for (const Case& each : cases) {
        PlayerGameData record;
        record.lastTimeMissionPlayed = each.stored;
        EXPECT_EQ(record.CanPlayMission(), each.isOpen) << each.stored;
    }

    // Left as it is, a time one hour ahead would make the player wait 25 hours. Taken as now, it
    // costs a day at most.
    PlayerGameData ahead;
    ahead.lastTimeMissionPlayed = (now + TimeSpan::FromHours(1)).ToString("o");
    EXPECT_FALSE(ahead.CanPlayMission());
    EXPECT_LE(std::abs((*ahead.LastTimeMissionPlayedDateTime() - now).GetTotalSeconds()), 1)
        << "a time after now, as when the clock went back, becomes now";

    PlayerGameData won;
    // A win stamps the present time and so closes the mission; the second call moves the stamp
    // back far enough to open it again.
    won.UpdateLastTimeMissionPlayed();
    EXPECT_FALSE(won.CanPlayMission());
    won.SetMissionLastPlayedTimeAsAvailable();
    EXPECT_TRUE(won.CanPlayMission());
}

TEST_F(MissionRecordTest, ListsHoldEachNameOnceAndTrainingNeedsAllThree) {
    PlayerGameData record;
    record.AddClue("Brass Key");
    record.AddClue("Owl Feather");
    // The repeated name is ignored and does not move to the end, so the list keeps the order in
    // which clues were first found.
    record.AddClue("Brass Key");
    EXPECT_THAT(record.clues, ElementsAre("Brass Key", "Owl Feather"));
    // The order of the names asked for does not matter, but one missing name is enough to fail.
    EXPECT_TRUE(record.HasClues({"Owl Feather", "Brass Key"}));
    EXPECT_FALSE(record.HasClues({"Owl Feather", "Map"}));

    record.SetTrainingComplete(GameType::MINE_DIVE);
    // A second completion of the same game must not count towards the three: three calls so far
    // give a count of 2.
    record.SetTrainingComplete(GameType::MINE_DIVE);
    record.SetTrainingComplete(GameType::CODE_BREAK);
    EXPECT_EQ(record.TrainingCompleteCount(), 2);
    EXPECT_FALSE(record.IsTrainingComplete());
    record.SetTrainingComplete(GameType::MISSION_LASER);
    EXPECT_TRUE(record.IsTrainingComplete());

    record.AddLevelReward(4);
    record.AddLevelReward(4);
    record.SetStoryPlayed("codebreak_intro");
    record.SetStoryPlayed("codebreak_intro");
    EXPECT_THAT(record.rewardsCollected, ElementsAre(4));
    EXPECT_THAT(record.storysPlayed, ElementsAre("codebreak_intro"));
}

TEST_F(MissionRecordTest, LevelResultsCountByGameAndArea) {
    PlayerGameData record;
    // The values after the game are area, level, play count, best score, stars and whether the
    // level was passed.
    record.AddLevelResult({GameType::CODE_BREAK, 1, 0, 2, 90, 3, true});
    record.AddLevelResult({GameType::CODE_BREAK, 1, 2, 1, 40, 1, true});
    record.AddLevelResult({GameType::CODE_BREAK, 1, 1, 1, 0, 0, false});
    record.AddLevelResult({GameType::CODE_BREAK, 2, 0, 1, 80, 2, true});
    record.AddLevelResult({GameType::MINE_DIVE, 1, 0, 1, 70, 2, true});
    // Area 1 of CODE_BREAK holds three results. Two are passed and have stars, and the third is a
    // failed try with none, so the stars are 3 + 1 + 0 = 4. The results of area 2 and of MINE_DIVE
    // stay out of it.
    EXPECT_EQ(record.GetLevelsPassed(GameType::CODE_BREAK, 1), 2);
    EXPECT_EQ(record.GetLevelsHasStars(GameType::CODE_BREAK, 1), 2);
    EXPECT_EQ(record.GetStarsAwarded(GameType::CODE_BREAK, 1), 4);
    EXPECT_TRUE(record.HasLevelResult(GameType::MINE_DIVE, 1, 0));
    EXPECT_FALSE(record.HasLevelResult(GameType::MINE_DIVE, 2, 0));
    // GetLevelResult gives a reference into the record, so raising this level from 1 star to 2
    // changes the total from 4 to 5.
    record.GetLevelResult(GameType::CODE_BREAK, 1, 2).stars = 2;
    EXPECT_EQ(record.GetStarsAwarded(GameType::CODE_BREAK, 1), 5);
    // There is no empty result to fall back on: a level without one throws, so callers ask
    // HasLevelResult first when unsure.
    EXPECT_THROW(record.GetLevelResult(GameType::MISSION_LASER, 1, 0), std::out_of_range);
}

TEST_F(MissionRecordTest, TheSavedTextKeepsItsOrderAndNumbersAndReadsBack) {
    PlayerGameData record;
    record.AddClue("Brass Key");
    record.SetTrainingComplete(GameType::MISSION_LASER);
    record.AddLevelResult({GameType::MINE_DIVE, 1, 3, 2, 50, 2, true});
    record.branchType = FamilyBranchType::PELLION;
    record.UpdateLastTimeMissionPlayed();
    const std::string text = ToJson(record);
    EXPECT_LT(text.find("\"clues\""), text.find("\"trainingProgress\""));
    EXPECT_LT(text.find("\"branchType\""), text.find("\"lastMissionGameType\""));
    // Enums are saved as their numbers, here 1 for MISSION_LASER and -1 for no game. Renumbering
    // GameType would change the meaning of records already saved.
    EXPECT_NE(text.find("\"trainingProgress\":[1]"), std::string::npos) << text;
    EXPECT_NE(text.find("\"lastMissionGameType\":-1"), std::string::npos) << text;
    // Comparing the text of a record read back with the text it came from covers each field that
    // is written, without naming them one by one.
    EXPECT_EQ(ToJson(FromJson<PlayerGameData>(text)), text);
    // Fields absent from the text keep their defaults, so a record without a time has no last win.
    EXPECT_FALSE(FromJson<PlayerGameData>("{}").lastTimeMissionPlayed);
}

TEST_F(MissionRecordTest, TheHubDataFindsWhatItHoldsAndThrowsForTheRest) {
    VantrixDataAsset data;
    // The numbers are out of order on purpose: lookups must go by num or name and not by position,
    // and the lists below must keep the order of the data. Old Coin belongs to no game, so
    // ClueNames leaves it out.
    data.clues = {{.num = 2, .name = "Owl Feather", .gameType = GameType::MINE_DIVE},
                  {.num = 1, .name = "Brass Key", .gameType = GameType::CODE_BREAK},
                  {.num = 3, .name = "Old Coin", .gameType = GameType::NONE},
                  {.num = 4, .name = "Map", .gameType = GameType::CODE_BREAK}};
    data.games = {{GameType::CODE_BREAK, "Code Break", 5}};
    EXPECT_EQ(data.GetClueInfo(1).name, "Brass Key");
    EXPECT_EQ(data.GetClueInfo("Map").num, 4);
    EXPECT_THAT(data.GetClues(GameType::CODE_BREAK), ElementsAre("Brass Key", "Map"));
    EXPECT_THAT(data.ClueNames(), ElementsAre("Owl Feather", "Brass Key", "Map"));
    EXPECT_EQ(data.GetGameInfo(GameType::CODE_BREAK).challengeLevelTotal, 5);
    // Data that lacks a game or a branch is an error for the caller, not an empty entry.
    EXPECT_THROW(data.GetGameInfo(GameType::MINE_DIVE), std::out_of_range);
    EXPECT_THROW(data.GetFamilyBranch(FamilyBranchType::BRUNDT), std::out_of_range);
}

/// The hub with a save, as the host launches it.
class MissionHubTest : public MissionRecordTest {
protected:
    OwnSave m_Save{"test"};

    static std::string SaveId() { return Minigames::MiniGameManager::GetMinigameSaveID(); }

    // Replaces the map of all minigame saves with one entry for this game. The text is not
    // checked, so tests can store broken records too.
    static void Store(std::string playerData) {
        ValueMap saves;
        saves.insert_or_assign(SaveId(), Value(ValueMap{{"PlayerData", std::move(playerData)}}));
        vyxPrefs::Set(Minigames::MinigameInputData::VYX_PREFS_MINIGAME_SAVES, saves);
    }

    // Reads the save anew each time and not the hub's record in memory, so it shows what was
    // really written. No PlayerData entry gives nullopt, which tells a visit that never saved from
    // one that saved an empty record.
    static std::optional<PlayerGameData> Stored() {
        const ValueMap saved = Minigames::MinigameInputData(SaveId()).GetSavedData();
        const auto found = saved.find("PlayerData");
        if (found == saved.end())
            return std::nullopt;
        return FromJson<PlayerGameData>(found->second.AsText());
    }

    // Declared after m_Save, so the hub is spawned when the test's own save is already in place.
    Ref<VantrixMiniGameMenuBase> m_Hub = Spawn<VantrixMiniGameMenuBase>();
};

TEST_F(MissionHubTest, ListenersWaitForTheRecordInOrderAndLaterOnesRunAtOnce) {
    PlayerGameData saved;
    saved.AddClue("Brass Key");
    Store(ToJson(saved));
    std::vector<std::string> heard;
    const Action<> first{Forever, [&] { heard.push_back("first"); }};
    // Kept in a variable so that the same action can be handed to StopListeningToPlayerDataLoad.
    const Action<> dropped{m_Hub, [&] { heard.push_back("dropped"); }};
    m_Hub->ListenToPlayerDataLoad(first);
    m_Hub->ListenToPlayerDataLoad(dropped);
    m_Hub->ListenToPlayerDataLoad(
        {Forever, [&] {
             // The count is read inside the callback: seeing 1 proves that the saved clue is in
             // the record before listeners are called.
             heard.push_back(fmt::format("second sees {}", m_Hub->GetPlayerData().CluesEarned()));
         }});
    m_Hub->StopListeningToPlayerDataLoad(dropped);
    EXPECT_TRUE(heard.empty());

    m_Hub->LoadGame(Minigames::MinigameInputData(SaveId()));
    // The record is there by now, so this listener runs within the call; no frame passes before
    // the check.
    m_Hub->ListenToPlayerDataLoad({Forever, [&] { heard.push_back("late"); }});
    EXPECT_THAT(heard, ElementsAre("first", "second sees 1", "late"));
    // The addresses are compared because both ways must lead to one record. With a copy, changes
    // made through VantrixPlayerUtil would not be in what the hub saves.
    EXPECT_EQ(&VantrixPlayerUtil::GetPlayer(), &m_Hub->GetPlayerData());
}

TEST_F(MissionHubTest, TheRecordIsSavedWholeAndAnUnreadableOneStartsAfresh) {
    // The closing brace is missing, so the whole text is unreadable and no part of it is kept; the
    // hub warns and goes on with a fresh record.
    Store("{\"clues\": 5");
    m_Hub->LoadGame(Minigames::MinigameInputData(SaveId()));
    EXPECT_THAT(m_Log.TakeWarnings(), testing::Contains(testing::HasSubstr("is no JSON")));
    EXPECT_EQ(m_Hub->GetPlayerData().CluesEarned(), 0);

    VantrixPlayerUtil::GetPlayer().SetStoryPlayed(StoryNames::INTRO);
    VantrixPlayerUtil::SavePlayer(VantrixPlayerUtil::GetPlayer());
    ASSERT_TRUE(Stored());
    EXPECT_TRUE(Stored()->HasPlayedStory(StoryNames::INTRO));

    // This clue is not saved by hand, so it can reach the save only through QuitGame.
    VantrixPlayerUtil::GetPlayer().AddClue("Owl Feather");
    m_Hub->QuitGame();
    EXPECT_TRUE(Stored()->HasClue("Owl Feather")) << "quitting saves first";
    // Nobody is signed in to count the daily goals of the visit.
    EXPECT_THAT(m_Log.TakeErrors(), testing::Each(testing::HasSubstr("no player is logged in")));
}

// Unlike broken JSON, a readable record with bad values is mended piece by piece. Repeats and
// entries of the wrong type go, numbers out of range are brought into it, and unknown enum values
// fall back to none.
TEST_F(MissionHubTest, AHandEditedRecordKeepsWhatFitsAndPutsTheRestRight) {
    Store(
        R"({"clues": ["Owl Feather", "Owl Feather", {"x": 1}], "trainingProgress": [1, 9, -1, 1],)"
        R"("levelResults": [{"gameType": 2, "area": 2, "level": 3, "playCount": -4,)"
        R"("bestScore": 80, "stars": 12, "hasPassed": true}, {"gameType": 5, "level": 1},)"
        R"({"gameType": 2, "area": 2, "level": 3, "stars": 1}, {"gameType": 0, "area": 7},)"
        R"({"gameType": 1, "area": 1, "level": 40}, {"gameType": 1, "area": 0, "level": 1}],)"
        R"("rewardsCollected": [4, 4], "branchType": 40, "lastMissionGameType": 1,)"
        R"("colour": "red"})");
    m_Hub->LoadGame(Minigames::MinigameInputData(SaveId()));
    const std::vector<std::string> warnings = m_Log.TakeWarnings();
    // A lower bound, so that a further warning does not break the test; the three messages that
    // matter are checked by their words.
    EXPECT_GE(warnings.size(), 12u);
    for (const std::string_view dropped :
         {"area 7 of CODE_BREAK, which the game does not have",
          "level 40 of area 1 of MISSION_LASER, which the game does not have",
          "level 1 of area 0 of MISSION_LASER, which the game does not have"})
        EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(dropped)));

    const PlayerGameData& record = m_Hub->GetPlayerData();
    EXPECT_THAT(record.clues, ElementsAre("Owl Feather"));
    // Of 1, 9, -1 and 1 only the first stays: 9 is no game, -1 is the value for none, and the last
    // is a repeat.
    EXPECT_THAT(record.trainingProgress, ElementsAre(GameType::MISSION_LASER));
    EXPECT_THAT(record.rewardsCollected, ElementsAre(4));
    EXPECT_EQ(record.branchType, FamilyBranchType::NONE);
    EXPECT_EQ(record.lastMissionGameType, GameType::MISSION_LASER) << "what fits is kept";
    ASSERT_EQ(record.levelResults.size(), 1u);
    const PlayerGameLevelResultData& result = record.levelResults[0];
    // The play count goes from -4 to 0 and the stars from 12 to the highest, 3, while the score of
    // 80 is kept. The later result for the same level, with 1 star, does not replace the first.
    EXPECT_EQ(std::tuple(result.gameType, result.level, result.playCount, result.bestScore,
                         result.stars, result.hasPassed),
              std::tuple(GameType::MINE_DIVE, 3, 0, 80, 3, true));
    EXPECT_EQ(m_Hub->GetPlayerData().GetStarsAwarded(GameType::MINE_DIVE, 2), 3);
}

TEST_F(MissionHubTest, AFirstVisitSavesAFreshRecord) {
    m_Hub->LoadGame(Minigames::MinigameInputData(SaveId()));
    // Loading alone writes nothing; the save appears only with SavePlayerData.
    EXPECT_FALSE(Stored());
    m_Hub->SavePlayerData();
    ASSERT_TRUE(Stored());
    EXPECT_EQ(ToJson(*Stored()), ToJson(PlayerGameData()));
}

}
}
