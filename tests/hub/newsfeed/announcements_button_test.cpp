/*
 * Presses the main menu's news button in a running game and checks which circle the feed opens on,
 * what a failed load leaves behind, and how the read marker is kept per player. One fixture starts
 * the game, signs a player in and finds texts on the canvas; a second builds on it with a world
 * whose announcements circle has another id. The button only starts the work, so game time has to
 * be played before a result is looked at. One test changes a device setting and deletes it again
 * at its end.
 */
#include "backend/server/ombrin_server_settings.h"
#include "engine/platform/device_settings.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/widgets/button.h"
#include "hub/newsfeed/announcements_notifications.h"
#include "hub/newsfeed/newsfeed_screen.h"
#include "support/signed_in_test.h"
#include "ui/events/general_actions.h"
#include "ui/screens/event_ui_screen.h"

using namespace Hub;
using testing::ElementsAre;

namespace {

/// The main menu's news button, in a world whose announcements circle may be missing.
class AnnouncementsButton : public SignedInTest {
protected:
    explicit AnnouncementsButton(Services::LocalServicesOptions options = {})
        : SignedInTest(std::move(options)) {
        // Content is added before StartGame(), and the player signs in after it. The asset named
        // news holds the class to run and the screen to open, and PressNews() loads it again by
        // that same name.
        AddContent("news.asset.yaml",
                   "class: Hub.OpenAnnouncementsUIScreen\nm_Screen: hub/newsfeed/screen");
        StartGame();
        PlayAs("bluefox1");
    }

    static Ref<Play_Newsfeed_UIScreen> PressNews() {
        // Runs the button's method straight from its asset with empty arguments, without going
        // through the menu. The second played afterwards gives the screen time to open and its
        // posts time to arrive before the attached script is fetched.
        Assets::Load<vyxEventScriptableMethod>("news")->Run({}, {});
        Play(1);
        return Assets::Load<vyxEventUI_ScreenObject>("hub/newsfeed/screen")
            ->GetAttachedScript<Play_Newsfeed_UIScreen>();
    }

    // Compares whole texts, so a part of a sentence does not match. Graphics that are no text are
    // passed over, and an empty reference means that nothing shown has these words, which lets the
    // tests check for absence too.
    static Ref<Text> FindShown(std::string_view words) {
        for (const ShownGraphic& shown : Canvas::GetShownGraphics()) {
            if (const auto text = shown.graphic.As<Text>(); text && text->GetText() == words)
                return text;
        }
        return {};
    }
};

class AnnouncementsGone : public AnnouncementsButton {
protected:
    AnnouncementsGone() : AnnouncementsButton(WorldWithoutAnnouncements()) {}

    /// The announcements circle is there under another id, so its posts still have a home.
    static Services::LocalServicesOptions WorldWithoutAnnouncements() {
        std::string circles =
            *Files::ReadAll(ContentFolder::Root() / "services/community/circles.yaml");
        // Swaps the eight characters of the id for eight others, so the rest of the YAML keeps its
        // layout. If the seed no longer held this id, find() would give npos and replace() would
        // throw, so the fixture cannot quietly run with the circle still there.
        circles.replace(circles.find("id: 8606"), 8, "id: 8607");
        return WithSeed("community/circles.yaml", circles);
    }
};

}

TEST_F(AnnouncementsButton, OpensTheFeedOnTheAnnouncementsCircleAndReadsThem) {
    const auto feed = PressNews();
    ASSERT_TRUE(feed);
    const std::optional<CircleModel> circle = feed->GetSelectedCircle();
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->circleId, AnnouncementsNotifications::AnnouncementsCircleID());
    EXPECT_EQ(circle->circleName, "Announcements");
    EXPECT_EQ(circle->circleDescription, "News from the Lumtree team.");
    EXPECT_TRUE(vyxPrefs::HasKey(AnnouncementsNotifications::SAVE_KEY));
}

TEST_F(AnnouncementsGone, AFailedLoadSaysSoLeavesTheNewsUnreadAndOkClosesTheFeed) {
    const auto feed = PressNews();
    ASSERT_TRUE(feed);
    // The errors are taken out of the log and checked for emptiness first, since back() on an
    // empty vector is undefined. Just the start of the last one is compared, because the rest
    // carries the reason for the failure.
    const std::vector<std::string> errors = m_Log.TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(errors.back().starts_with("[Announcements] Failed to open announcements posts: "))
        << errors.back();
    // No save key means the news still counts as unread, so a load that failed does not use up the
    // player's marker.
    EXPECT_FALSE(vyxPrefs::HasKey(AnnouncementsNotifications::SAVE_KEY));
    EXPECT_FALSE(feed->GetSelectedCircle());
    ASSERT_TRUE(FindShown("Failed to load announcements - please try again later."));

    const Ref<Text> ok = FindShown("OK");
    ASSERT_TRUE(ok);
    // The text sits inside the button, so the click goes to the nearest Button above it. Closing
    // takes time as well, hence the second played before both the screen and the message are
    // checked to be gone.
    ok->GetComponentInParent<Button>()->OnClick();
    Play(1);
    EXPECT_FALSE(Assets::Load<vyxEventUI_ScreenObject>("hub/newsfeed/screen")->IsOpen());
    EXPECT_FALSE(FindShown("Failed to load announcements - please try again later."));
}

TEST_F(EngineTest, TheAnnouncementsCircleFollowsTheChosenEnvironment) {
    using Backend::APIEnvironment;
    // The first entry spells out std::pair so that the braces after it take the same type. Perf
    // maps to -1, while Live and Dev share 8606.
    for (const auto& [environment, circle] : {std::pair{APIEnvironment::Live, 8606},
                                              {APIEnvironment::QA, 1454},
                                              {APIEnvironment::Perf, -1},
                                              {APIEnvironment::Dev, 8606}}) {
        DeviceSettings::SetInt("SaveAPIEnv", int(environment));
        EXPECT_EQ(AnnouncementsNotifications::AnnouncementsCircleID(), circle) << int(environment);
    }
    // Puts the device back to having no chosen environment, so the value does not reach later
    // tests. The check after it covers the default: without a setting the id is the same as for
    // Live.
    DeviceSettings::Delete("SaveAPIEnv");
    EXPECT_EQ(AnnouncementsNotifications::AnnouncementsCircleID(), 8606);
}

TEST_F(AnnouncementsButton, NewsReadByOnePlayerAreNewToTheNextOnTheDeviceAndStayReadForTheFirst) {
    // Asks once and plays until the answer is in. The optional keeps a missing answer apart from a
    // no: an empty one equals neither true nor false, so both kinds of expectation fail if the
    // callback never runs.
    const auto hasNews = [] {
        std::optional<bool> answer;
        AnnouncementsNotifications::CheckForNewPosts(
            {Forever, [&answer](bool news) { answer = news; }});
        Play();
        return answer;
    };
    EXPECT_EQ(hasNews(), true);
    ASSERT_TRUE(PressNews());
    EXPECT_EQ(hasNews(), false);

    // The same device now gets a second player. The first one's marker must not hide the news from
    // them, and must still be there when the first one signs in again, so it has to live in the
    // player's save and not on the device.
    LoginManager::Logout();
    Play();
    PlayAs("greenowl2");
    EXPECT_EQ(hasNews(), true) << "a player who never read them";
    LoginManager::Logout();
    Play();
    PlayAs("bluefox1");
    EXPECT_EQ(hasNews(), false) << "their own last look, from their own save";
}
