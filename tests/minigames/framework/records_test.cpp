/*
 * Checks the saved records of a game: how results add up, how a stored record is read back and
 * repaired, and how physics and quality settings are changed and put back. The repair tests write
 * text straight into a store under a record's key, read it through StoredRecord with rules that
 * list the allowed levels, and check the values and the warnings in m_Log. Warnings are taken out
 * of the log as they are checked, so a later check covers later ones alone.
 */
#include "core/save/vyx_prefs.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/platform/device_settings.h"
#include "minigames/framework/data/game_player_data.h"
#include "minigames/framework/data/settings_data.h"
#include "minigames/framework/data/stored_record.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Dudu {
namespace {

using enum DifficultyOption;
using RecordsTest = EngineTest;

// The whole text has to match, so both the key names and their order are fixed. A new record has
// -1 for both selections, HARD is stored as 2, and a message shown twice is kept once. The score
// may be written as 0 or 0.0.
TEST_F(RecordsTest, StoredFormKeepsItsKeysInOrder) {
    GamePlayerData data;
    data.AddLevelResult({0, 2, HARD});
    data.SetMessageShown("intro");
    data.SetMessageShown("intro");
    EXPECT_THAT(
        ToJson(data),
        testing::MatchesRegex(
            R"(\{"gamePlayCount":0,"selectedDifficulty":-1,"selectedLevelId":-1,)"
            R"("levelResults":\[\{"area":0,"level":2,"difficulty":2,"playCount":0,)"
            R"("bestScore":0(\.0)?,"otherScores":\[\],"statusScore":0,"hasPassed":false\}\],)"
            R"("messagesShown":\["intro"\]\})"));
}

TEST_F(RecordsTest, APassOpensTheNextLevelAndAWorsePlayLosesNothing) {
    GamePlayerData data;
    // Levels run up to 1 and a lower score is better. The first play has nothing to beat, so it is
    // no new best; 45 is worse than 30, and 20 beats it.
    const LevelRules rules{1, BetterScore::Lower};
    LevelOutcome outcome = data.RecordLevel({0, EASY, true, 2, 30}, rules);
    EXPECT_EQ(outcome.nextLevel, 1);
    EXPECT_FALSE(outcome.isNewBest);

    outcome = data.RecordLevel({0, EASY, false, 0, 45}, rules);
    EXPECT_FALSE(outcome.nextLevel || outcome.isNewBest);
    EXPECT_TRUE(data.RecordLevel({0, EASY, true, 1, 20}, rules).isNewBest);
    // Three plays leave the best of each: 2 stars from the first, score 20 from the third, and a
    // pass that the failed second play did not undo.
    const auto result = data.GetLevelResult(0, 0, EASY);
    EXPECT_EQ(std::tuple(result.playCount, result.statusScore, result.bestScore, result.hasPassed),
              std::tuple(3, 2, 20, true));

    data.selectedLevelId = 0;
    EXPECT_EQ(data.RecordLevel({1, EASY, true, 3, 50}, rules).nextLevel, 1)
        << "the highest level, passed for the first time, is its own next";
    EXPECT_EQ(data.selectedLevelId, 1);
    // The two passes give EASY 2 + 3 = 5 stars. The failed HARD play keeps 1 star in its result,
    // yet the collected stars leave it out, and -1 means that no level is passed.
    data.RecordLevel({0, HARD, false, 1, 9}, rules);
    EXPECT_EQ(data.GetLevelStarsCollected(0, EASY), 5);
    EXPECT_EQ(data.GetLevelStarsCollected(0, HARD), 0);
    EXPECT_EQ(data.GetDifficultyResultStatusScore(HARD), 1);
    EXPECT_EQ(data.GetMaxPassedLevel(0, HARD), -1);
    EXPECT_THROW(data.GetLevelResult(1, 0, EASY), std::out_of_range);
}

TEST_F(RecordsTest, LevelsThatRunOnThroughTheDifficultiesSelectTheNextOne) {
    GamePlayerData data;
    // Levels 0 to 4 count as EASY and 5 to 9 as MEDIUM: passing 4 leads to 5, and 5 / 5 is 1, so
    // the selected difficulty moves on.
    data.RecordLevel({4, EASY, true}, {.highestLevel = 14, .difficultyOfLevel = [](int level) {
                                           return DifficultyOption(level / 5);
                                       }});
    EXPECT_EQ(data.selectedDifficulty, MEDIUM);
}

TEST_F(RecordsTest, EachStoreKeepsAndRepairsARecord) {
    const OwnSave save{"profile"};
    for (const RecordStore store : {RecordStore::Device, RecordStore::Save}) {
        const StoredRecord<GamePlayerData> record{"MazePlayer", store};
        EXPECT_FALSE(record.Find());
        record.Update([](GamePlayerData& data) {
            data.AddLevelResult({0, 1, EASY});
            // Level 99 is not among the allowed 0 to 9, so GetRepaired must drop it and leave one
            // result. The selections, not set here, become EASY and level 0.
            data.AddLevelResult({0, 99, EASY});
        });
        EXPECT_EQ(vyxPrefs::HasKey("MazePlayer"), store == RecordStore::Save);
        record.GetRepaired(RecordRules{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}});
        const GamePlayerData data = record.Get();
        EXPECT_EQ(
            std::tuple(data.levelResults.size(), data.selectedDifficulty, data.selectedLevelId),
            std::tuple(1, EASY, 0));
        record.Clear();
        EXPECT_FALSE(record.Exists());
    }
}

TEST_F(RecordsTest, UnreadableTextIsLoggedAndReadsAsANewRecord) {
    // The text breaks off inside the list. The 7 before the break is not kept either: the count
    // starts again at 0.
    DeviceSettings::SetText("MazePlayer", R"({"gamePlayCount":7,"levelResults":[)");
    EXPECT_EQ(StoredRecord<GamePlayerData>("MazePlayer", RecordStore::Device).Get().gamePlayCount,
              0);
    EXPECT_THAT(m_Log.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("MazePlayer")));
}

struct HandEdit {
    // Also names the test case once all but letters and digits are taken out, so each text must
    // stay unique after that.
    const char* what;
    const char* text;
    std::function<bool(const GamePlayerData&)> repaired;
};

// A record from a save that was altered by hand: each holds what fits and is put right in the rest.
const HandEdit HandEdits[] = {
    {"text that is no JSON", R"({"gamePlayCount":7,"levelResults":[)",
     [](const GamePlayerData& data) {
         return data.gamePlayCount == 0 && data.selectedLevelId == 0;
     }},
    {"a list where the record belongs", "[1, 2]",
     [](const GamePlayerData& data) { return data.selectedDifficulty == EASY; }},
    {"a level that does not exist",
     R"({"selectedLevelId":55,"levelResults":[{"level":42,"statusScore":1},{"level":4,"hasPassed":true}]})",
     [](const GamePlayerData& data) {
         // A selected level too high falls to the highest allowed, 55 to 9, while a result for
         // such a level, 42, is dropped. Without a stored difficulty a result counts as EASY.
         return data.selectedLevelId == 9 && data.levelResults.size() == 1 &&
                data.HasPassedLevel(0, 4, EASY);
     }},
    {"a difficulty that does not exist",
     R"({"selectedDifficulty":7,"levelResults":[{"level":1,"difficulty":5},{"level":2,"difficulty":1}]})",
     [](const GamePlayerData& data) {
         // The selection of 7 falls to HARD, the highest, but the result with difficulty 5 is
         // dropped rather than moved.
         return data.selectedDifficulty == HARD && data.levelResults.size() == 1 &&
                data.levelResults[0].difficulty == MEDIUM;
     }},
    {"negative counts", R"({"gamePlayCount":-4,"levelResults":[{"level":3,"playCount":-2}]})",
     [](const GamePlayerData& data) {
         return data.gamePlayCount == 0 && data.levelResults.at(0).playCount == 0;
     }},
    {"stars out of range",
     R"({"levelResults":[{"level":1,"statusScore":9},{"level":2,"statusScore":-1}]})",
     [](const GamePlayerData& data) {
         return data.GetLevelResultStatusScore(0, 1, EASY) == 3 &&
                data.GetLevelResultStatusScore(0, 2, EASY) == 0;
     }},
    {"values of the wrong type",
     R"({"gamePlayCount":"lots","selectedLevelId":3,"levelResults":"many",)"
     R"("messagesShown":[{"seen":true},"intro",7.5]})",
     [](const GamePlayerData& data) {
         return data.gamePlayCount == 0 && data.selectedLevelId == 3 && data.levelResults.empty() &&
                data.HasMessageShown("intro");
     }},
    {"a result of the wrong type among good ones",
     R"({"levelResults":[5,{"level":6,"bestScore":"fast","statusScore":2}]})",
     [](const GamePlayerData& data) {
         // A bad field costs just that field: level 6 keeps its 2 stars without a readable best
         // score, while the bare 5 is dropped whole.
         return data.levelResults.size() == 1 && data.GetLevelResultStatusScore(0, 6, EASY) == 2;
     }},
    {"an extra field, and a missing one that takes its first value",
     R"({"gamePlayCount":2,"selectedDifficulty":1,"colour":"red","messagesShown":["a","a"]})",
     [](const GamePlayerData& data) {
         return data.gamePlayCount == 2 && data.selectedDifficulty == MEDIUM &&
                data.selectedLevelId == 0 && data.messagesShown.size() == 1;
     }},
};

class HandEditedRecordTest : public EngineTest, public testing::WithParamInterface<HandEdit> {};

TEST_P(HandEditedRecordTest, IsPutRightWithAWarningAndTheRestKept) {
    const OwnSave save{"profile"};
    // Neighbours in both stores, checked at the end to show that the repair left them as they
    // were.
    vyxPrefs::Set("Tokens", 250);
    DeviceSettings::SetText("OtherPlayer", R"({"gamePlayCount":3})");
    const StoredRecord<GamePlayerData> record{"MazePlayer", RecordStore::Device};
    DeviceSettings::SetText("MazePlayer", GetParam().text);

    const GamePlayerData repaired = record.GetRepaired(RecordRules{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}});
    EXPECT_TRUE(GetParam().repaired(repaired)) << ToJson(repaired);
    EXPECT_THAT(m_Log.TakeWarnings(), testing::Contains(testing::HasSubstr("MazePlayer")));
    EXPECT_EQ(ToJson(record.Get()), ToJson(repaired)) << "the repair is saved";
    // A second repair must change nothing and stay quiet, since the first one saved its result.
    // The earlier warnings were taken above, so they cannot blur the next check.
    EXPECT_EQ(ToJson(record.GetRepaired(RecordRules{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}})),
              ToJson(repaired));
    EXPECT_THAT(m_Log.TakeWarnings(), testing::IsEmpty()) << "what was saved fits";
    EXPECT_EQ(DeviceSettings::GetText("OtherPlayer"), R"({"gamePlayCount":3})");
    EXPECT_EQ(vyxPrefs::GetValue<int>("Tokens"), 250);
}

INSTANTIATE_TEST_SUITE_P(Records, HandEditedRecordTest, testing::ValuesIn(HandEdits),
                         [](const auto& info) {
                             std::string name;
                             // Googletest takes letters, digits and underscores in such names, so
                             // spaces and commas go: "negative counts" becomes "negativecounts".
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             for (const char letter : std::string_view(info.param.what))
                                 if (std::isalnum(static_cast<unsigned char>(letter)))
                                     name += letter;
                             return name;
                         });

TEST_F(RecordsTest, ASoundRecordIsNotWrittenAgainAndAFreshOneIsWrittenQuietly) {
    const StoredRecord<GamePlayerData> record{"MazePlayer", RecordStore::Device};
    const RecordRules rules{{0, 1}};
    EXPECT_EQ(record.GetRepaired(rules).selectedLevelId, 0);
    EXPECT_TRUE(record.Exists()) << "a first start stores the selection";
    // Level 1 is the last one these rules allow, so nothing needs repair and the text must stay as
    // it was, without a warning.
    const std::string sound = R"({"gamePlayCount":1,"selectedDifficulty":0,"selectedLevelId":1,)"
                              R"("levelResults":[],"messagesShown":[]})";
    DeviceSettings::SetText("MazePlayer", sound);
    record.GetRepaired(rules);
    EXPECT_EQ(DeviceSettings::GetText("MazePlayer"), sound);
    EXPECT_THAT(m_Log.TakeWarnings(), testing::IsEmpty());
}

TEST_F(RecordsTest, ASavedWholeNumberOfAnotherKindCountsAsItsFallback) {
    const OwnSave save{"profile"};
    EXPECT_EQ(GetSavedInt("TaggedBuddies", 4), 4) << "none is stored";
    vyxPrefs::Set("TaggedBuddies", 6);
    EXPECT_EQ(GetSavedInt("TaggedBuddies"), 6);
    EXPECT_THAT(m_Log.TakeWarnings(), testing::IsEmpty());
    // Neither a text nor a map is a whole number, so each read gives the default fallback of 0 and
    // logs one warning naming the key. The missing key above gave its fallback in silence.
    for (const Value& edited : {Value("lots"), Value(ValueMap{{"a", 1}})}) {
        vyxPrefs::Set("TaggedBuddies", edited);
        EXPECT_EQ(GetSavedInt("TaggedBuddies"), 0);
        EXPECT_THAT(m_Log.TakeWarnings(),
                    testing::ElementsAre(testing::HasSubstr("TaggedBuddies")));
    }
}

TEST_F(RecordsTest, PreferencesKeepTheFirstChangeAndRepairOldVolumes) {
    PlayerPreferenceData first = PlayerPreferenceData::Current();
    first.musicVolume = 0.25f;
    first.Save();
    EXPECT_EQ(PlayerPreferenceData::Current().musicVolume, 0.25f);

    // Version 0 text reads as version 1 with its volume of 0.3 replaced by 1, while the sound
    // stays switched off and the missing music switch reads as on.
    DeviceSettings::SetText("playerPrefs", R"({"version":0,"isSfxEnabled":false,"sfxVolume":0.3})");
    const PlayerPreferenceData old = PlayerPreferenceData::Current();
    EXPECT_EQ(std::tuple(old.version, old.isMusicEnabled, old.isSfxEnabled, old.sfxVolume),
              std::tuple(1, true, false, 1));

    // NaN compares false with both ends of a range, so it needs more than a plain check for too
    // low or too high. It reads back as 1.
    first.sfxVolume = std::nanf("");
    first.Save();
    EXPECT_EQ(PlayerPreferenceData::Current().sfxVolume, 1);
    EXPECT_EQ(PlayerPreferenceData::Current().musicVolume, 0.25f);
}

TEST_F(RecordsTest, ALayerCanBeLeftToMeetOneOtherAlone) {
    EXPECT_EQ(PhysicsSettingData::LayerOf(LayerMask::Of(5)), 5);
    // With several layers in the mask the lowest counts, and an empty mask gives -1.
    EXPECT_EQ(PhysicsSettingData::LayerOf(LayerMask::Of(5) | LayerMask::Of(9)), 5);
    EXPECT_EQ(PhysicsSettingData::LayerOf({}), -1);

    // Layer 4 is left to meet 7 and ignores all the others, its own layer included.
    PhysicsSettingData::CollideOnlyWith(LayerMask::Of(4), LayerMask::Of(7));
    const auto& layers = Physics3D::Settings().layers;
    for (int layer = 0; layer < Layers::Count; ++layer)
        EXPECT_EQ(layers.IsIgnored(4, layer), layer != 7) << layer;
    EXPECT_FALSE(layers.IsIgnored(7, 9)) << "the other layers keep their own";

    const PhysicsSettings before = Physics3D::Settings();
    PhysicsSettingData::CollideOnlyWith({}, LayerMask::Of(7));
    EXPECT_EQ(Physics3D::Settings(), before) << "a mask of no layer changes nothing";
}

TEST_F(RecordsTest, SnapshotPutsTheHubsSettingsBack) {
    Physics3D::Settings().layers.SetIgnored(3, 9);
    const PhysicsSettings hub = Physics3D::Settings(), hub2D = Physics2D::Settings();
    const float shadowDistance = Quality::GetSettings().shadowDistance;

    HubSettingsSnapshot snapshot;
    snapshot.Take();
    // Take does more than note the settings: the hub's ignored pair is cleared as well, and
    // Restore has to bring it back.
    EXPECT_FALSE(Physics3D::Settings().layers.IsIgnored(3, 9));
    Physics3D::Settings().steppedByScript = true;
    Physics2D::Settings().gravity = {};
    Physics2D::Settings().layers.SetIgnored(1, 2);
    Quality::GetSettings().shadowDistance += 100;

    snapshot.Restore();
    EXPECT_EQ(Physics3D::Settings(), hub);
    EXPECT_EQ(Physics2D::Settings(), hub2D);
    EXPECT_EQ(Quality::GetSettings().shadowDistance, shadowDistance);
}

}
}
