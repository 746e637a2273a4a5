#include "avatar/appearance/avatar_assets_manager.h"
#include "core/save/vyx_prefs.h"
#include "engine/base/files.h"
#include "engine/content/content_folder.h"
#include "engine/platform/image_tracker.h"
#include "engine/render/picture/picture.h"
#include "hub/ar_scanner/ar_launcher.h"
#include "hub/ar_scanner/ar_reward_controller.h"
#include "hub/ar_scanner/ar_scanner_controller.h"
#include "support/signed_in_test.h"

using namespace Hub;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

Picture Cover(const char* name) {
    const auto file =
        ContentFolder::Root() / "services/files/covers" / (std::string(name) + ".jpg");
    return *Picture::Decode(*Files::ReadBytes(file));
}

TEST(ARRewards, CollectedNamesAreJoinedByCommasAlone) {
    std::vector<std::string> names;
    ARRewardController::StorageStringToStringList("", names);
    EXPECT_THAT(names, IsEmpty());
    ARRewardController::StorageStringToStringList("egg-in-attic,cheese-moon", names);
    EXPECT_THAT(names, ElementsAre("egg-in-attic", "cheese-moon"));
    EXPECT_EQ(ARRewardController::StringListToStorageString(names), "egg-in-attic,cheese-moon");
    EXPECT_EQ(ARRewardController::StringListToStorageString({}), "");
}

class Scanner : public SignedInTest {
protected:
    Scanner() {
        StartGame();
        PlayAs("bluefox1");
        Scenes::LoadNow("ARScannerScene");
        Play();
        m_Tracker = FindComponent<ImageTracker>();
        m_Controller = FindComponent<ARScannerController>();
    }

    Ref<ARScannerItem> Item(const std::string& name) const {
        const auto& items = m_Controller->SpawnedItems();
        const auto found = items.find(name);
        return found == items.end() ? Ref<ARScannerItem>() : found->second;
    }

    static Ref<vyxEventUI_ScreenObject> RewardScreen() {
        return Assets::Load<vyxEventUI_ScreenObject>("hub/ar_scanner/reward");
    }

    Ref<ImageTracker> m_Tracker;
    Ref<ARScannerController> m_Controller;
};

TEST_F(Scanner, TheTrackerKnowsACoverByItsPixelsAndRefusesOthers) {
    const Picture egg = Cover("egg-in-attic");
    const Picture smaller = egg.Scaled(egg.GetWidth() * 3 / 4, egg.GetHeight() * 3 / 4);
    const Picture reencoded = *Picture::Decode(smaller.EncodeJpeg(40));
    EXPECT_EQ(m_Tracker->ShowPicture(reencoded), "egg-in-attic");
    EXPECT_EQ(m_Tracker->ShowPicture(Cover("snow-mitten")), "");
    EXPECT_EQ(m_Tracker->ShowPicture(*Picture::FromEmoji("🍎")), "");
    EXPECT_EQ(m_Tracker->GetShownName(), "egg-in-attic");
}

TEST_F(Scanner, AnItemHidesAfterItsPictureIsGoneAndIsCollectedOnce) {
    m_Tracker->ShowPicture(Cover("lighthouse-cipher"));
    Play(1);
    const Ref<ARScannerItem> item = Item("lighthouse-cipher");
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->IsDisplaying());
    m_Tracker->ClearView();
    Play(1);
    EXPECT_TRUE(item->IsDisplaying());
    Play(1.5);
    EXPECT_FALSE(item->IsDisplaying());
    m_Tracker->ShowPicture(Cover("lighthouse-cipher"));
    Play(0.5);
    EXPECT_TRUE(item->IsDisplaying());

    const int tokens = Tokens::GetCurrentTokens();
    item->Collect();
    Play();
    ASSERT_TRUE(RewardScreen()->IsOpen());
    EXPECT_FALSE(m_Tracker->IsEnabled());
    RewardScreen()->GetAttachedScript<Play_ARReward_UIScreen>()->OnCollectButton_Click();
    Play(1);
    EXPECT_FALSE(item);
    EXPECT_EQ(vyxPrefs::GetValue<std::string>(ARRewardController::REWARDS_RECIEVED_SAVE_KEY),
              "lighthouse-cipher");
    EXPECT_EQ(Tokens::GetCurrentTokens(), tokens + 20);
    EXPECT_TRUE(Avatar::AvatarAssetsManager::GetOwnedItems().Find("VLMP_0014"));

    m_Tracker->ClearView();
    Play();
    m_Tracker->ShowPicture(Cover("lighthouse-cipher"));
    Play();
    EXPECT_FALSE(Item("lighthouse-cipher"));
}

TEST_F(Scanner, ClosingThePrizeWithoutCollectingLeavesTheItem) {
    m_Tracker->ShowPicture(Cover("cheese-moon"));
    Play(0.5);
    const Ref<ARScannerItem> item = Item("cheese-moon");
    ASSERT_TRUE(item);
    item->Collect();
    Play();
    RewardScreen()->Close();
    Play(1);
    EXPECT_TRUE(item);
    EXPECT_EQ(vyxPrefs::GetValue<std::string>(ARRewardController::REWARDS_RECIEVED_SAVE_KEY), "");
}

}
