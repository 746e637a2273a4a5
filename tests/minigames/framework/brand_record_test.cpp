/*
 * Checks the record a brand keeps about its player, from the plain lists up to the typed wrapper.
 * BrandPlayerGameData holds the lists, BrandRecord reads and updates them as JSON under a key in
 * one of two stores, and BrandUtil fixes the key, store and story prefix at compile time. The
 * stores are inspected directly to show where a record went.
 */
#include "core/save/vyx_prefs.h"
#include "engine/platform/device_settings.h"
#include "minigames/framework/brand/brand_util.h"
#include "minigames/framework/data/brand_record.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Dudu {
namespace {

using BrandRecordTest = EngineTest;

// Tutorials are recorded by the enumerator's number, so reordering these would change what a
// stored record means: SECOND is written as 1.
enum class TestGame { FIRST, SECOND };
// Named arrays because a string literal cannot itself be a template argument.
constexpr char DeviceBrandKey[] = "DeviceBrandPlayer";
constexpr char SavedBrandKey[] = "SavedBrandPlayer";
// Put in front of story names when they are stored: "Tutorial Start" becomes "TB_Game Tutorial
// Start". Callers pass the short name both to set and to ask.
constexpr char TestStoryId[] = "TB_Game";
using DeviceBrand = BrandUtil<TestGame, DeviceBrandKey, RecordStore::Device, TestStoryId>;
using SavedBrand = BrandUtil<TestGame, SavedBrandKey, RecordStore::Save, TestStoryId>;

TEST_F(BrandRecordTest, ListsKeepTheirFirstOrderAndHoldNothingTwice) {
    BrandPlayerGameData data;
    data.SetTutorialComplete(1);
    data.SetTutorialComplete(0);
    // Setting 1, 0, 1 leaves [1,0]: the repeat is ignored and does not move the entry to the end.
    data.SetTutorialComplete(1);
    for (const char* story : {"Game B", "Game A", "Game B", "Game C"})
        data.SetStoryPlayed(story);
    data.RemoveStoryPlayed({"Game C"});
    data.SetMessageShown("hello");
    data.SetMessageShown("hello");
    EXPECT_EQ(ToJson(data), R"({"tutorialProgress":[1,0],"storysPlayed":["Game B","Game A"],)"
                            R"("messagesShown":["hello"]})");
    EXPECT_TRUE(data.HasPlayedStory("Game A"));
    // Story names are compared with regard to case.
    EXPECT_FALSE(data.HasPlayedStory("game a"));
    data.RemoveTutorialComplete(1);
    EXPECT_FALSE(data.IsTutorialComplete(1));
    EXPECT_TRUE(data.IsTutorialComplete(0));
}

TEST_F(BrandRecordTest, EachBrandChoosesItsStoreAndAnUnreadableRecordStartsAfresh) {
    const OwnSave save{"profile"};
    const BrandRecord saved{"CheesePlayer", RecordStore::Save};
    const BrandRecord device{"RacerPlayer", RecordStore::Device};
    EXPECT_TRUE(saved.Get().storysPlayed.empty()) << "nothing stored yet";
    saved.Update([](BrandPlayerGameData& data) { data.SetStoryPlayed("TQ Start"); });
    device.Update([](BrandPlayerGameData& data) { data.SetTutorialComplete(2); });
    EXPECT_TRUE(vyxPrefs::HasKey("CheesePlayer"));
    EXPECT_FALSE(vyxPrefs::HasKey("RacerPlayer"));
    EXPECT_TRUE(DeviceSettings::Has("RacerPlayer"));
    EXPECT_TRUE(saved.Get().HasPlayedStory("TQ Start"));

    // The JSON breaks off inside its list. Nothing of it is kept, not even the 2 that was already
    // there; the result is an empty record and one warning that names the key.
    DeviceSettings::SetText("RacerPlayer", R"({"tutorialProgress":[2,)");
    EXPECT_TRUE(device.Get().tutorialProgress.empty());
    EXPECT_THAT(m_Log.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("RacerPlayer")));
}

TEST_F(BrandRecordTest, ABrandKeepsItsRecordInTheStoreItNames) {
    const OwnSave save{"profile"};
    EXPECT_TRUE(DeviceBrand::GetPlayer().tutorialProgress.empty());
    EXPECT_FALSE(DeviceBrand::HasPlayer()) << "reading creates no record";

    DeviceBrand::SaveTutorialComplete(TestGame::SECOND);
    DeviceBrand::SetStoryPlayed("Tutorial Start");
    EXPECT_TRUE(DeviceSettings::Has("DeviceBrandPlayer"));
    EXPECT_FALSE(vyxPrefs::HasKey("DeviceBrandPlayer"));
    EXPECT_EQ(DeviceSettings::GetText("DeviceBrandPlayer"),
              R"({"tutorialProgress":[1],"storysPlayed":["TB_Game Tutorial Start"],)"
              R"("messagesShown":[]})");
    EXPECT_TRUE(DeviceBrand::HasPlayedStory("Tutorial Start"));
    // Both brands share the story prefix, so only their separate keys and stores keep the answers
    // apart.
    EXPECT_FALSE(SavedBrand::HasPlayedStory("Tutorial Start")) << "each brand has its own record";

    SavedBrand::SaveTutorialComplete(TestGame::FIRST);
    EXPECT_TRUE(vyxPrefs::HasKey("SavedBrandPlayer"));
    EXPECT_FALSE(DeviceSettings::Has("SavedBrandPlayer"));

    // Removes this brand's record only. Reading afterwards yields an empty record again, while the
    // other brand's tutorial is still complete.
    DeviceBrand::ClearPlayer();
    EXPECT_FALSE(DeviceBrand::HasPlayer());
    EXPECT_FALSE(DeviceBrand::IsTutorialComplete(DeviceBrand::GetPlayer(), TestGame::SECOND));
    EXPECT_TRUE(SavedBrand::IsTutorialComplete(SavedBrand::GetPlayer(), TestGame::FIRST));
}

}
}
