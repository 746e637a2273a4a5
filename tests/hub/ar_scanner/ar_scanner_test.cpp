/*
 * Follows a scanned cover from the tracker to the item that appears over it, then to the prize
 * screen and the saved list of collected names. Scanner tests play the real scene as a signed-in
 * player, while the plain tests check the stored format and the content. Launcher tests run the
 * menu's launch routine alone, with the device's AR support set by hand. Most steps take effect
 * over later frames, so time must be played before a result is checked.
 */
#include "avatar/appearance/avatar_assets_manager.h"
#include "core/save/vyx_prefs.h"
#include "engine/base/files.h"
#include "engine/content/content_folder.h"
#include "engine/input/input_feed.h"
#include "engine/platform/image_tracker.h"
#include "engine/render/camera.h"
#include "engine/render/picture/picture.h"
#include "hub/ar_scanner/ar_launcher.h"
#include "hub/ar_scanner/ar_reward_controller.h"
#include "hub/ar_scanner/ar_scanner_controller.h"
#include "support/signed_in_test.h"

using namespace Hub;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Both steps are dereferenced unchecked, so the name must be that of a JPEG in the covers folder,
// without its extension.
Picture Cover(const char* name) {
    const auto file =
        ContentFolder::Root() / "services/files/covers" / (std::string(name) + ".jpg");
    return *Picture::Decode(*Files::ReadBytes(file));
}

TEST(ARRewards, CollectedNamesAreJoinedByCommasAlone) {
    std::vector<std::string> names;
    // An empty string means no names, not one empty name.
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
        // Looked up after the scene has loaded and run, since both components belong to it.
        m_Tracker = FindComponent<ImageTracker>();
        m_Controller = FindComponent<ARScannerController>();
    }

    // An empty reference means that no item was spawned for the name, which the tests use to check
    // for absence.
    Ref<ARScannerItem> Item(const std::string& name) const {
        const auto& items = m_Controller->SpawnedItems();
        const auto found = items.find(name);
        return found == items.end() ? Ref<ARScannerItem>() : found->second;
    }

    // Loaded by the same path each time. The tests rely on this being the very object that the
    // game opens.
    static Ref<vyxEventUI_ScreenObject> RewardScreen() {
        return Assets::Load<vyxEventUI_ScreenObject>("hub/ar_scanner/reward");
    }

    Ref<ImageTracker> m_Tracker;
    Ref<ARScannerController> m_Controller;
};

TEST_F(Scanner, TheTrackerKnowsACoverByItsPixelsAndRefusesOthers) {
    const Picture egg = Cover("egg-in-attic");
    // Three quarters of the size and then a JPEG quality of 40 change nearly all the bytes, so a
    // match here cannot rest on comparing files.
    const Picture smaller = egg.Scaled(egg.GetWidth() * 3 / 4, egg.GetHeight() * 3 / 4);
    const Picture reencoded = *Picture::Decode(smaller.EncodeJpeg(40));
    EXPECT_EQ(m_Tracker->ShowPicture(reencoded), "egg-in-attic");
    // A refused picture returns an empty name but does not replace the one shown, which is still
    // the egg at the end.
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
    // The item is still shown 1 second after its picture goes and hidden at 2.5 seconds, so the
    // delay lies between the two. Showing the cover again brings back the same item.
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
    // The tracker is off while the prize is open, so no further picture is recognised behind it.
    EXPECT_FALSE(m_Tracker->IsEnabled());
    RewardScreen()->GetAttachedScript<Play_ARReward_UIScreen>()->OnCollectButton_Click();
    Play(1);
    // The reference turns false because collecting destroys the item.
    EXPECT_FALSE(item);
    EXPECT_EQ(vyxPrefs::GetValue<std::string>(ARRewardController::REWARDS_RECIEVED_SAVE_KEY),
              "lighthouse-cipher");
    EXPECT_EQ(Tokens::GetCurrentTokens(), tokens + 20);
    EXPECT_TRUE(Avatar::AvatarAssetsManager::GetOwnedItems().Find("VLMP_0014"));

    // The view is emptied first so that the cover is seen anew. No item appears this time, as its
    // name is already in the saved list.
    m_Tracker->ClearView();
    Play();
    m_Tracker->ShowPicture(Cover("lighthouse-cipher"));
    Play();
    EXPECT_FALSE(Item("lighthouse-cipher"));
}

TEST_F(Scanner, OfTwoItemsUnderATapTheNearerIsCollected) {
    const Ref<Camera> camera = m_Controller->GetCamera();
    const Vector3 eye = camera->GetObject()->GetPosition();
    const Vector3 lift{0, 0.07f, 0};
    const Vector3 near{0, 0.762f, 0.02f};
    // Puts the raised point of the far item on the line from the eye through that of the near one,
    // 1.5 times as far away. Both then fall on the same screen point, and a single tap hits both.
    const Vector3 far = eye + (near + lift - eye) * 1.5f - lift;
    const auto model = [](const char* name) {
        return Assets::Load<ARScannerItemModel>(fmt::format("hub/ar_scanner/models/{}", name));
    };
    // The nearer comes second in the items' order, so the first hit would be the wrong one.
    m_Controller->SpawnItemTemplate(model("cheese_moon"), far, Quaternion::Identity, false);
    m_Controller->SpawnItemTemplate(model("lighthouse_cipher"), near, Quaternion::Identity, false);
    Play();
    const Vector3 point = camera->WorldToScreenPoint(near + lift);
    InputFeed::MoveMouse({point.x, point.y});
    InputFeed::PressMouse();
    // Time runs between press and release so that they are not taken in the same frame.
    Play();
    InputFeed::ReleaseMouse();
    Play();
    ASSERT_TRUE(RewardScreen()->IsOpen());
    const auto texts = TextsOf(RewardScreen()->GetUIScreenCanvas());
    // This is the prize of the nearer item, the lighthouse; the cheese moon behind it would show
    // another.
    EXPECT_NE(std::ranges::find(texts, "Reader's Cap"), texts.end());
}

TEST_F(Scanner, TapsWhileThePrizeIsOpeningPayItOnce) {
    m_Tracker->ShowPicture(Cover("lighthouse-cipher"));
    Play(0.5);
    const Ref<ARScannerItem> item = Item("lighthouse-cipher");
    ASSERT_TRUE(item);
    const int tokens = Tokens::GetCurrentTokens();
    item->Collect();
    RunFrames();
    // Guards the test itself: if the screen were already open, the second Collect would no longer
    // fall within the opening.
    ASSERT_FALSE(RewardScreen()->IsOpen()) << "the screen opened at once; the taps cannot overlap";
    item->Collect();
    Play();
    ASSERT_TRUE(RewardScreen()->IsOpen());
    RewardScreen()->GetAttachedScript<Play_ARReward_UIScreen>()->OnCollectButton_Click();
    Play(1);
    // Paid twice, this would be 40 more, and the saved text would hold the name twice.
    EXPECT_EQ(Tokens::GetCurrentTokens(), tokens + 20);
    EXPECT_EQ(vyxPrefs::GetValue<std::string>(ARRewardController::REWARDS_RECIEVED_SAVE_KEY),
              "lighthouse-cipher");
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
    // Until the prize is accepted the item stays alive and nothing is saved, so it can still be
    // collected.
    EXPECT_TRUE(item);
    EXPECT_EQ(vyxPrefs::GetValue<std::string>(ARRewardController::REWARDS_RECIEVED_SAVE_KEY), "");
}

}

#include "engine/content/template.h"
#include "support/pointer_test.h"

namespace {

TEST(ARScannerContent, EveryModelNamesAKnownPictureWithoutAComma) {
    const auto library = Assets::Load<ReferenceImageLibrary>("hub/ar_scanner/reference_pictures");
    std::set<std::string> names;
    for (const ReferenceImage& image : library->GetImages()) {
        // Collected names are saved joined by commas, so a name such as "a,b" would be read back
        // as two.
        EXPECT_EQ(image.Name.find(','), std::string::npos) << image.Name;
        EXPECT_TRUE(image.Picture) << image.Name;
        names.insert(image.Name);
    }
    const auto models = Assets::LoadAll<ARScannerItemModel>(ARScannerItemModel::Folder);
    // Without this, an empty or misplaced folder would pass, as the loop below would check
    // nothing.
    ASSERT_FALSE(models.empty());
    for (const Ref<ARScannerItemModel>& model : models) {
        EXPECT_TRUE(names.contains(model->m_ImageName)) << model->m_ImageName;
        EXPECT_TRUE(model->m_Template && model->m_RewardItem) << model->m_ImageName;
    }
}

class Launcher : public PointerTest {
protected:
    Launcher() {
        m_Overlay = Instantiate<MainMenuARLoadingScreen>(
            Assets::Load<Template>("hub/ar_scanner/loading_overlay"));
        m_Launcher = std::make_shared<MainMenuARLauncher>(
            Ref<vyxEventUI_ScreenCanvas>(),
            Assets::Load<vyxEventUI_ScreenObject>("hub/sign_in/choice"), m_Overlay,
            Assets::Load<vyxEventUI_ScreenObject>("hub/sign_in/register"));
    }

    // The launch is a routine that needs a component to run on, and the overlay serves as one.
    void Launch() { m_Overlay->StartRoutine(m_Launcher->TryLaunchAR()); }

    // Waits up to 2 seconds for the words, then runs 0.3 seconds more whether or not they came.
    // The result is the one found before that extra time.
    static bool ComesToShow(std::string_view words) {
        const bool shows = RunUntil([&] { return bool(FindShown(words)); }, 2);
        RunFor(0.3);
        return shows;
    }

    Ref<MainMenuARLoadingScreen> m_Overlay;
    std::shared_ptr<MainMenuARLauncher> m_Launcher;
};

TEST_F(Launcher, AnUnsupportedDeviceIsToldSoAndTheLaunchEnds) {
    ImageTracker::SetAvailability(ARAvailability::Unsupported);
    Launch();
    EXPECT_TRUE(ComesToShow("Your device doesn't support AR."));
    EXPECT_FALSE(m_Launcher->IsLaunchInProgress());
    EXPECT_FALSE(m_Overlay->GetObject()->IsActiveSelf());
}

TEST_F(Launcher, InstallingTheServiceEndsThisLaunchAndLeavesItReady) {
    ImageTracker::SetAvailability(ARAvailability::NeedsInstall);
    Launch();
    ASSERT_TRUE(ComesToShow("You will need to install ARCore to use this feature."));
    // The launch stays in progress while the question is open, unlike the unsupported case, where
    // it has ended although the message is still showing.
    EXPECT_TRUE(m_Launcher->IsLaunchInProgress());
    TapText("Install");
    RunFor(0.5);
    EXPECT_EQ(ImageTracker::GetAvailability(), ARAvailability::Supported);
    // Installing makes the device ready but does not carry on into the scanner; another launch has
    // to be started.
    EXPECT_FALSE(m_Launcher->IsLaunchInProgress());
    EXPECT_FALSE(m_Overlay->GetObject()->IsActiveSelf());
}

}
