/*
 * Checks that device settings reach their file and come back from it with value and kind intact.
 * The tests set values, let time, a pause or a shutdown write them, and then reload, so that what
 * they read comes from the file and not from memory.
 */
#include "engine/base/files.h"
#include "engine/platform/device_settings.h"
#include "engine/runtime/application.h"
#include "support/engine_test.h"

using DeviceSettingsTest = EngineTest;

TEST_F(DeviceSettingsTest, FlushByThemselvesAndKeepTheirKinds) {
    DeviceSettings::SetInt("count", 3);
    DeviceSettings::SetInt("volume", 1);
    // The later call replaces the number and its kind. Though 1 is a whole number, it must come
    // back as a float, so asking for an int below yields the fallback.
    DeviceSettings::SetFloat("volume", 1);
    DeviceSettings::SetFloat("tenth", 0.1f);
    DeviceSettings::SetText("name", "Zoë");
    // Nothing here asks for a flush; the time alone has to bring it about.
    RunFor(1.5);
    DeviceSettings::Reload();
    EXPECT_EQ(DeviceSettings::GetInt("count"), 3);
    EXPECT_EQ(DeviceSettings::GetFloat("volume"), 1.f);
    EXPECT_EQ(DeviceSettings::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(DeviceSettings::GetText("name"), "Zoë");
    EXPECT_EQ(DeviceSettings::GetInt("volume", -1), -1);
    EXPECT_EQ(DeviceSettings::GetFloat("count", -1), -1);
}

TEST_F(DeviceSettingsTest, AreWrittenAtPauseAndAtQuit) {
    Application::Start();
    DeviceSettings::SetInt("a", 1);
    Application::SetPaused(true);
    DeviceSettings::Reload();
    EXPECT_TRUE(DeviceSettings::Has("a"));

    DeviceSettings::Delete("a");
    Application::ShutDown();
    DeviceSettings::Reload();
    EXPECT_FALSE(DeviceSettings::Has("a"));
}

TEST_F(DeviceSettingsTest, ADamagedFileIsKeptAndAFailedWriteIsTriedAgain) {
    const auto file = DeviceSettings::GetFile();
    // The closing brace is missing, so the file can't be parsed. Its text must survive under
    // another name when new settings are made.
    Files::WriteAtomically(file, "{\"a\": 1");
    DeviceSettings::Reload();
    DeviceSettings::SetInt("b", 2);
    EXPECT_EQ(Files::ReadAll(file.string() + ".damaged"), "{\"a\": 1");

    // A directory under the file's name makes the write fail.
    std::filesystem::create_directory(file);
    EXPECT_FALSE(DeviceSettings::Flush());
    EXPECT_EQ(m_Log.TakeErrors().size(), 1u);
    // With the way free again, the value still held in memory is written by a later try, without
    // another call to set or flush.
    std::filesystem::remove(file);
    RunFor(31);
    DeviceSettings::Reload();
    EXPECT_EQ(DeviceSettings::GetInt("b"), 2);
}
