/*
 * Drives the save system from setting a value to the bytes on disk and back. Values go through
 * vyxPrefs into a save held by vyxSaveParser, which writes it as a binary stream or as JSON and
 * loads it into the same object. The fixture makes the save before a test and deletes it
 * afterwards. Damaged input has to be refused with a known type of error.
 */
#include "core/save/vyx_prefs.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

enum class Hat { None, Top = 4 };

struct Look {
    std::string hair = "short";
    Hat hat = Hat::None;
    Vector2 place;
    std::vector<int> badges;

    LUM_RECORD(Look)
};

class Saves : public EngineTest {
protected:
    static std::filesystem::path File() {
        return Application::GetDataFolder() / "Saves/profile.vyxsf";
    }

    // int and long hold the same number, so that only their kind tells them apart. The text takes
    // 202 bytes, as é is two in UTF-8, which is past the 127 that a one-byte length can hold.
    static ValueMap Sample() {
        return {{"flag", true},
                {"int", 7},
                {"long", int64_t(7)},
                {"float", 0.5f},
                {"double", 0.1},
                {"text", std::string(200, 'x') + "é"},
                {"date", DateTime(2026, 5, 4, 3, 2, 1, DateTime::Kind::Utc)},
                {"nested", ValueMap{{"empty", ValueMap{}},
                                    {"list", ValueList{1, nullptr, "two"}},
                                    {"bytes", Bytes{1, 2}}}},
                {"vector", Value::FloatMap({{"x", 1.0f}, {"y", 2.0f}})}};
    }

    /// The save leaves the list with the test, so that the next test in the process may make it.
    ~Saves() override { vyxSaveParser::DeleteSave("profile"); }

    vyxSaveParser::SavePointer m_Save = vyxSaveParser::CreateSave("profile");
};

}

LUM_DESCRIBE_RECORD(Look, Fields(hair, hat, place, badges))

TEST_F(Saves, KeysAreLowerCasedAndWritesWaitForTheUnlock) {
    static std::vector<std::string> heard;
    const Tracked hearing;
    vyxSaveParser::PreSetEvent.Add(
        &hearing, [](const std::string& key, const Value&, const std::any& custom) {
            heard.push_back(key + std::to_string(std::any_cast<int>(custom)));
        });
    vyxPrefs::Lock();
    // Dropped with a warning; the queued write below runs at the unlock instead.
    vyxPrefs::Set("ENABLE_CHAT", true, 1);
    vyxPrefs::OnUnlock([] { vyxPrefs::Set("ENABLE_CHAT", true, 2); });
    EXPECT_THAT(m_Log.TakeWarnings(),
                ElementsAre("[vyxPrefs] are LOCKED :: Cannot set key ENABLE_CHAT"));
    EXPECT_THROW(vyxPrefs::GetValue<bool>("enable_chat"), std::out_of_range);

    vyxPrefs::Unlock();
    // The queue is emptied by the first unlock, so the second must not set the key again; heard
    // would then hold two entries.
    vyxPrefs::Unlock();
    EXPECT_TRUE(vyxPrefs::GetValue<bool>("Enable_Chat"));
    EXPECT_THAT(heard, ElementsAre("enable_chat2"));
}

TEST_F(Saves, AStoredMapIsTheCallersAndAReadOneIsACopy) {
    const Value medals = ValueMap{{"gold", 1}};
    vyxPrefs::Set("Medals", medals);
    // The store holds the same map as medals, so this change shows in it; the 3 below goes into a
    // copy and is lost.
    medals.AsMap()["gold"] = 2;
    vyxPrefs::GetValue<ValueMap>("Medals")["gold"] = 3;
    EXPECT_EQ(vyxPrefs::GetValue<ValueMap>("Medals")["gold"], 2);
}

TEST_F(Saves, RecordsAreFlatAndSurviveTheServersJson) {
    vyxPrefs::Set("look", Look{"long", Hat::Top, {1, 2}, {5}});
    vyxPrefs::Set("hat", Hat::Top);
    vyxPrefs::Set("colour", Color32(1, 2, 3, 4));
    vyxPrefs::Set("big", int64_t(1) << 40);
    // Puts each value through JSON text, so the reads below must rebuild records, enums and
    // colours from what JSON can hold.
    for (const std::string& key : vyxSaveParser::GetAllKeys())
        vyxSaveParser::SetValue(key, Json::Parse(Json::Write(vyxSaveParser::GetValue(key))));

    // The list in badges is not stored, so it comes back empty, with one warning for leaving it
    // out and one for not finding it.
    EXPECT_EQ(ToJson(vyxPrefs::GetValue<Look>("look")), ToJson(Look{"long", Hat::Top, {1, 2}}));
    EXPECT_THAT(m_Log.TakeWarnings(), ElementsAre(HasSubstr("Skipping parsing badges"),
                                                  HasSubstr("unfound field: badges")));
    EXPECT_EQ(vyxPrefs::GetValue<Hat>("hat"), Hat::Top);
    EXPECT_EQ(vyxPrefs::GetValue<Color32>("colour"), Color32(1, 2, 3, 4));
    EXPECT_THROW(vyxPrefs::GetValue<int>("big"), ValueError);
}

TEST_F(Saves, TheFileKeepsEveryKindOfValueApart) {
    for (const auto& [key, value] : Sample())
        vyxPrefs::Set(key, value);
    vyxSaveParser::SaveBinaryToDisk(m_Save);
    // Bytes after the end of the stream must not spoil the load.
    Files::WriteAtomically(File(), *Files::ReadAll(File()) + "stray bytes");
    vyxPrefs::DeleteAll();

    ASSERT_TRUE(vyxSaveParser::LoadFileBinaryFromDisk(m_Save));
    EXPECT_EQ(m_Save, vyxSaveParser::GetSave("profile"));
    for (const auto& [key, value] : Sample()) {
        EXPECT_EQ(vyxSaveParser::GetValue(key), value) << key;
        EXPECT_EQ(vyxSaveParser::GetValue(key).GetKind(), value.GetKind()) << key;
        EXPECT_EQ(vyxSaveParser::GetValue(key).IsFloatMap(), value.IsFloatMap()) << key;
    }
}

TEST_F(Saves, TheStreamFollowsThePublishedFormat) {
    const auto text = [](std::string_view value) {
        // Lengths are written seven bits at a time, low bits first, with 128 added when another
        // byte follows: 200 gives 200 % 128 + 128 = 200 and 200 / 128 = 1, so c801. Two bytes
        // reach up to 16383, enough for the names here.
        const size_t length = value.size();
        return (length < 128 ? fmt::format("{:02x}", length)
                             : fmt::format("{:02x}{:02x}", length % 128 + 128, length / 128)) +
               Hex::Encode(ViewAsBytes(value));
    };
    const std::string core =
        ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]";
    const std::string both = "`2[[System.String" + core + ",[System.Object" + core + "]";
    const std::string map = "System.Collections.Generic.Dictionary" + both;
    const std::string pair = "System.Collections.Generic.KeyValuePair" + both;
    const std::string comparer =
        "System.Collections.Generic.GenericEqualityComparer`1[[System.String" + core + "]";
    // The whole stream is pinned, as hex with integers lowest byte first. The value 42 shows near
    // the end as 2a000000.
    const std::string expected =
        "00"
        "01000000"
        "ffffffff"
        "01000000"
        "00000000"
        "0c"
        "02000000" +
        text("VyxSaveSystem, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null") +
        "05"
        "01000000" +
        text("Vyx.SaveSystem.vyxSaveFile") + "02000000" + text("m_name") + text("m_saveData") +
        "0103" + text(map) +
        "02000000"
        "06"
        "03000000" +
        text("s") +
        "09"
        "04000000" +
        "04"
        "04000000" +
        text(map) + "04000000" + text("Version") + text("Comparer") + text("HashSize") +
        text("KeyValuePairs") +
        "00030003"
        "08" +
        text(comparer) + "08" + text(pair + "[]") +
        "01000000"
        "09"
        "05000000"
        "03000000"
        "09"
        "06000000" +
        "04"
        "05000000" +
        text(comparer) + "00000000" +
        "07"
        "06000000"
        "00"
        "01000000"
        "01000000"
        "03" +
        text(pair) +
        "04"
        "f9ffffff" +
        text(pair) + "02000000" + text("key") + text("value") + "0102" +
        "06"
        "08000000" +
        text("k") +
        "08"
        "08"
        "2a000000"
        "0b";
    EXPECT_EQ(Hex::Encode(vyxSaveFile("s", {{"k", 42}}).Serialize()), expected);
}

TEST_F(Saves, NoCutAndNoChangedByteGetsPastTheReaderUnchecked) {
    const Bytes sound = vyxSaveFile("profile", Sample()).Serialize();
    for (size_t at = 0; at < sound.size(); ++at) {
        // Every shorter beginning, the empty one included, must throw.
        EXPECT_THROW(vyxSaveFile::Deserialize(ByteSpan(sound).first(at)), std::runtime_error) << at;
        for (uint8_t byte : {0, 4, 9, 14, 127, 255}) {
            Bytes changed = sound;
            changed[at] = byte;
            // A changed byte may still give a readable save, so not throwing is fine. An exception
            // of another type would leave the loop and fail the test.
            try {
                vyxSaveFile::Deserialize(changed);
            } catch (const std::runtime_error&) {
            }
        }
    }
}

TEST_F(Saves, AHostileFileIsRefusedAndKeptAside) {
    const Bytes hostile = vyxSaveFile("../elsewhere").Serialize();
    Files::WriteAtomically(File(), hostile);
    EXPECT_FALSE(vyxSaveParser::LoadFileBinaryFromDisk(m_Save));
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("[vyxSaveParser] Error loading file: ")));
    // Saving writes to the path of the refused file, whose bytes must afterwards be found in a
    // .damaged file beside it.
    vyxSaveParser::SaveBinaryToDisk(m_Save);
    EXPECT_EQ(Files::ReadBytes(File().string() + ".damaged"), hostile);
}

TEST_F(Saves, AJsonLoadMerges) {
    vyxPrefs::Set("both", 1);
    vyxSaveParser::SaveJSONtoDisk(m_Save);
    // Changed after the file was written, so the load puts back 1; memory is not in the file and
    // stays.
    vyxPrefs::Set("both", 2);
    vyxPrefs::Set("memory", 3);
    EXPECT_TRUE(vyxSaveParser::LoadFileJSONfromDisk(m_Save));
    EXPECT_EQ(m_Save->GetData().at("both"), 1);
    EXPECT_EQ(m_Save->GetData().at("memory"), 3);
}

TEST_F(Saves, TheDefaultSystemMakesItsFoldersAndWritesAtQuit) {
    vyxSaveParser::InitialiseDefaultSystem();
    EXPECT_TRUE(vyxSaveParser::GetSavedFileInfo().empty());
    vyxPrefs::Set("level", 3);
    // No save was asked for before this, so the 3 read from the file was written by the shutdown.
    Application::ShutDown();
    EXPECT_EQ(vyxSaveFile::Deserialize(*Files::ReadBytes(File())).Get("level"), 3);
}

TEST_F(Saves, TheDefaultSystemMakesTheFoldersMissingBesideASaveLeftInTheSavesFolder) {
    m_Save->Set("level", 2);
    vyxSaveParser::SaveBinaryToDisk(m_Save);
    // Memory now differs from the file, so a 2 at the end can come from the disk alone.
    m_Save->Set("level", 0);
    vyxSaveParser::InitialiseDefaultSystem();
    EXPECT_TRUE(vyxSaveParser::GetSavedFileInfo().empty());
    EXPECT_TRUE(vyxSaveParser::GetSavedFileInfo(true).empty());
    EXPECT_EQ(vyxPrefs::GetValue<int>("level"), 2) << "the save there is loaded";
}
