/*
 * Drives CountOutfitChangeTrophies with a look from before and after an edit, then checks the
 * trophies and the record that it keeps in the prefs under one key. The fixture signs in a guest
 * with the tutorial done. Time is simulated by writing older timestamps into that record between
 * calls, so the tests never wait.
 */
#include "avatar/creator/outfit_change_trophies.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "core/save/vyx_prefs.h"
#include "support/signed_in_test.h"

using namespace Avatar;

namespace {

class OutfitChangeTrophies : public SignedInTest {
protected:
    OutfitChangeTrophies() {
        StartGame();
        PlayAsGuest();
        vyxPrefs::Set("CompletedBasicTutorial", true);
    }

    static Clothing Item(std::string_view name) {
        return AvatarAssetsManager::GetAvatarComponent<ClothingMeshComponent>(name);
    }

    static ValueMap Record() { return vyxPrefs::GetValueOr("appearance_trophy_data", ValueMap()); }

    // Rewrites one timestamp and stores the whole map again, so the other entries survive. With no
    // record yet it starts from an empty map.
    static void Backdate(const std::string& key, double hours) {
        ValueMap record = Record();
        record[key] = Time::UtcNow().AddHours(-hours).ToString("o");
        vyxPrefs::Set("appearance_trophy_data", record);
    }
};

TEST_F(OutfitChangeTrophies, ChangesCountWithinAnHourAndOnlyAfterTheTutorial) {
    const AvatarAppearanceData plain;
    AvatarAppearanceData dressed = plain;
    dressed.SelectedTops = Item("VRNA_0001");

    CountOutfitChangeTrophies(plain, plain);
    EXPECT_EQ(TrophyCount("OUTFIT_CHANGE"), 0);
    CountOutfitChangeTrophies(plain, dressed);
    EXPECT_EQ(Record()["TOP_START_WEARING"], Value("VRNA_0001"));
    Backdate("TIME_LAST_WEARING", 0.5);
    CountOutfitChangeTrophies(dressed, plain);
    EXPECT_EQ(TrophyCount("OUTFIT_CHANGE"), 2);

    // Two hours is past the window, so the count restarts at 1 instead of reaching 3, and the
    // trophy stays at 2.
    Backdate("TIME_LAST_WEARING", 2);
    CountOutfitChangeTrophies(plain, dressed);
    EXPECT_EQ(Record()["TIMES_CHANGED_OUTFIT"], Value(1));
    EXPECT_EQ(TrophyCount("OUTFIT_CHANGE"), 2);

    vyxPrefs::DeleteKey("CompletedBasicTutorial");
    CountOutfitChangeTrophies(dressed, plain);
    EXPECT_EQ(Record()["TIMES_CHANGED_OUTFIT"], Value(1));
}

TEST_F(OutfitChangeTrophies, AMovedAccessoryCountsFromItsNewSlotAndSunglassesReplaceGlasses) {
    AvatarAppearanceData start;
    start.SelectedAccessory1 = Item("LMTR_0058");
    vyxPrefs::DeleteKey("appearance_trophy_data");
    AvatarAppearanceData edited = start;
    std::swap(edited.SelectedAccessory1, edited.SelectedAccessory2);
    // The accessory moved from the first slot to the second. The first slot's clock would give 6
    // days and the second's gives 3, so a result of 3 shows which one was read.
    Backdate("ACCESS0_TIME_START_WEARING", 6 * 24 + 1);
    Backdate("ACCESS1_TIME_START_WEARING", 3 * 24 + 1);
    CountOutfitChangeTrophies(start, edited);
    EXPECT_EQ(TrophyCount("SAME_ACCESSORY_WEEK"), 3);
    EXPECT_EQ(TrophyCount("SUN_GLASSES"), 0);

    edited.SelectedAccessory2 = Item("ZQVU_0022");
    CountOutfitChangeTrophies(start, edited);
    EXPECT_EQ(Record()["ACCES1_START_WEARING"], Value("ZQVU_0022"));
    EXPECT_EQ(TrophyCount("SUN_GLASSES"), 1);
}

}
