/*
 * Tries the stores for settings: a plain device store, an encrypted one on top of it, a combined
 * one that copies from plain to encrypted, one that saves by itself after a change, and one in
 * memory that reads and writes a versioned byte format. The stores are used through static calls,
 * so a test follows a value between them by its key.
 */
#include "core/data/engine_serializer.h"
#include "core/settings/combined_player_prefs.h"
#include "core/settings/console_player_prefs.h"
#include "core/settings/in_memory_player_prefs.h"
#include "core/settings/secure_player_prefs.h"
#include "engine/base/files.h"
#include "engine/platform/device_settings.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using SettingsStores = EngineTest;

TEST_F(SettingsStores, TheFileShowsNeitherASecretsNameNorItsValue) {
    SecurePlayerPrefs::SetString("rftoken", "open-sesame");
    SecurePlayerPrefs::SetFloat("volume", 0.25f);
    SecurePlayerPrefs::Save();
    EXPECT_THAT(*Files::ReadAll(DeviceSettings::GetFile()),
                testing::AllOf(Not(HasSubstr("rftoken")), Not(HasSubstr("sesame"))));
    DeviceSettings::Reload();
    EXPECT_EQ(SecurePlayerPrefs::GetString("rftoken"), "open-sesame");
    EXPECT_EQ(SecurePlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("absent", 7), 7);
}

TEST_F(SettingsStores, ATamperedEntryReadsAsZeroNotAsTheDefault) {
    // The second entry is properly encrypted but lacks the prefix that a stored value carries, so
    // both end in the same error. The default 7 is for absent keys; a damaged entry gives 0.
    for (const std::string& stored :
         {std::string("not base64!"), SecurePlayerPrefs::Encrypt("999")}) {
        DeviceSettings::SetText(SecurePlayerPrefs::HashString("tokens"), stored);
        EXPECT_EQ(SecurePlayerPrefs::GetInt("tokens", 7), 0);
        EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("correct prefix")));
    }
}

TEST_F(SettingsStores, APlainSettingIsCopiedIntoTheEncryptedStore) {
    DeviceSettings::SetInt("stars", 3);
    CombinedPlayerPrefs::SynchroniseInt("stars");
    EXPECT_EQ(SecurePlayerPrefs::GetInt("stars"), 3);
    // From here on the encrypted copy is the one changed and read; the plain 3 stays as it was.
    CombinedPlayerPrefs::SetInt("stars", 4);
    EXPECT_EQ(CombinedPlayerPrefs::GetInt("stars"), 4);
    EXPECT_EQ(DeviceSettings::GetInt("stars"), 3);
    CombinedPlayerPrefs::DeleteKey("stars");
    EXPECT_FALSE(CombinedPlayerPrefs::HasKey("stars"));
}

TEST_F(SettingsStores, TheAutomaticSaveComesOnceAfterTheFirstChange) {
    static int saves = 0;
    ConsolePlayerPrefs::OnConsolePlayerPrefsSaved.Add([] { ++saves; });
    ConsolePlayerPrefs::SetInt("a", 1);
    ConsolePlayerPrefs::EnableAutoSave();
    RunFor(4);
    // This change, 4 seconds in, does not restart the wait: the save comes by 5.1 seconds, and
    // without a further change no other follows.
    ConsolePlayerPrefs::SetInt("a", 2);
    EXPECT_EQ(saves, 0);
    RunFor(1.1);
    EXPECT_EQ(saves, 1);
    RunFor(6);
    EXPECT_EQ(saves, 1);
}

TEST_F(SettingsStores, TheMemoryStoreReadsVersionTwoAndWritesVersionThree) {
    // Version 2 stores é as the single byte e9 with length 1; version 3 writes it as UTF-8, so
    // length 2 and c3a9.
    EngineSerializer old(*Hex::TryDecode("02000000"
                                         "01000000"
                                         "01000000e9"
                                         "07000000"
                                         "00000000"
                                         "00000000"
                                         "00000000"),
                         0);
    InMemoryPlayerPrefs::DeserializePlayerPrefs(old);
    // A new object sees the loaded value, since it is shared by the class.
    EXPECT_EQ(InMemoryPlayerPrefs()._GetInt("é"), 7);

    EngineSerializer writer;
    InMemoryPlayerPrefs::SerializePlayerPrefs(writer);
    EXPECT_EQ(Hex::Encode(writer.GetByteArray()), "03000000"
                                                  "01000000"
                                                  "02000000c3a9"
                                                  "07000000"
                                                  "00000000"
                                                  "00000000"
                                                  "00000000");
}
