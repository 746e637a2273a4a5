/*
 * Moves trophy counters and checks what they award, announce and save, and then how the banner
 * shows the trophies. The constructor supplies a list of trophies before the game starts, the
 * earned event fills m_Earned, and the awards are read from the tokens, the XP, the owned items
 * and the queue of reward cards. The banner tests put other interface in the banner's places, run
 * a stretch of game time, and read its alpha, its anchor and its texts. Their waits are built on
 * the seven seconds that a trophy shows, the last of which is a fade.
 */
#include "avatar/appearance/avatar_assets_manager.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/image.h"
#include "hub/profile/experience/experience_manager.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "hub/progress/trophies/trophy_overlay.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "support/own_process.h"
#include "support/signed_in_test.h"
#include "ui/screens/event_ui_screen.h"
#include "ui/screens/toast.h"
#include "world/fading/fade_manager.h"

using namespace Hub;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Trophies : public SignedInTest {
protected:
    Trophies() {
        // The entries cover separate rules: two steps on HOPS, a trophy whose Needs names
        // NoSuchGame, one with a requirement of 0, two that give the same item, four single steps
        // on LUCK, and three names too wide for a corner. HOPS tests count on Unbuilt not being
        // earned, though its requirement is 1.
        AddContent("hub/progress/trophies/trophy_list.asset.yaml", R"(
class: Hub.TrophyList
address: Misc/Trophy List.asset
m_Trophies:
  - {Name: One, Key: ONE, ProgressKey: HOPS, Requirement: 1, TokenReward: 10, XPReward: 5}
  - {Name: Five, Key: FIVE, ProgressKey: HOPS, Requirement: 5, TokenReward: 30, Needs: [Play_TrophyOverlay, MainMenu]}
  - {Name: Unbuilt, Key: UNBUILT, ProgressKey: HOPS, Requirement: 1, Needs: [MainMenu, NoSuchGame]}
  - {Name: Zero, Key: ZERO, ProgressKey: NOTHING, Requirement: 0}
  - {Name: Gift, Key: GIFT, ProgressKey: GIFTS, Requirement: 1, ItemReward: QNBY_0010, ItemRewardDisplayName: Fine Hat}
  - {Name: Same Gift, Key: GIFT2, ProgressKey: GIFTS, Requirement: 2, ItemReward: QNBY_0010, ItemRewardDisplayName: Fine Hat}
  - {Name: Lucky 1, Key: LUCKY1, ProgressKey: LUCK, Requirement: 1}
  - {Name: Lucky 2, Key: LUCKY2, ProgressKey: LUCK, Requirement: 2}
  - {Name: Lucky 3, Key: LUCKY3, ProgressKey: LUCK, Requirement: 3}
  - {Name: Lucky 4, Key: LUCKY4, ProgressKey: LUCK, Requirement: 4}
  - {Name: A Name Far Too Long For Any Corner, Key: LONG1, ProgressKey: LONG, Requirement: 1}
  - {Name: Another Name Too Long For A Corner, Key: LONG2, ProgressKey: LONG, Requirement: 2}
  - {Name: A Third Name Too Long For A Corner, Key: LONG3, ProgressKey: LONG, Requirement: 3}
)");
        // Only the title shows at first, and it takes the top row. The other parts start inactive,
        // so that each test switches on just what should get in the banner's way.
        AddContent("tests/crowded.template.yaml", R"(
name: Crowded
from: ui/canvas
children:
  - {name: Title, from: ui/label, text: A screen's title, rect: {anchor: top-row, margin: [0, 20], height: 60}}
  - {name: Foot, from: ui/button, active: false, text: Go on, rect: {anchor: bottom, at: [0, 20], size: [300, 80]}}
  - name: Corners
    active: false
    rect: fill
    children:
      - {from: ui/button, text: Back, rect: {anchor: bottom-left, at: [20, 20], size: [200, 80]}}
      - {from: ui/button, text: Next, rect: {anchor: bottom-right, at: [-20, 20], size: [200, 80]}}
  - {name: Popup, from: ui/blocker, active: false}
  - {name: Speech, from: ui/label, active: false, text: Words on their way in, rect: {anchor: bottom, at: [0, 40], size: [400, 60]}}
  - {name: Picture, from: ui/icon, active: false, rect: {anchor: bottom, at: [0, 40]}}
  - {name: Heading, from: ui/label, active: false, text: A heading, rect: {anchor: top, at: [0, -20], size: [300, 60]}}
)");
        // Both files have to be added before the game starts, and the handler is added before any
        // progress is made, so that no trophy is earned unheard.
        StartGame();
        m_Progress.OnTrophyEarned.Add(
            this, [this](const Trophy& trophy) { m_Earned.push_back(trophy.Name); });
    }

    /// The game reads the trophies at its first start in a run, here from this test's list.
    void SetUp() override {
        // GTEST_SKIP returns from the function that it stands in, which a constructor does not
        // allow. In SetUp it also keeps the body of the test from running.
        if (!HasAProcessOfItsOwn())
            GTEST_SKIP() << "run in a process of its own";
    }

    // The saved form of the trophies: a counter is stored under "MedalProgress_" and its progress
    // key, an earned trophy under "MedalName_" and its own key.
    static ValueMap Medals() { return vyxPrefs::GetValue<ValueMap>("Medals"); }

    /// The trophy banner's screen, opened, with its fade and its place.
    struct Banner {
        Ref<vyxEventUI_ScreenCanvas> canvas;
        Ref<CanvasGroup> group;
        Ref<RectTransform> rect;
    };
    static Banner OpenBanner() {
        const auto canvas =
            Assets::Load<vyxEventUI_ScreenObject>("hub/progress/trophies/banner")->Open();
        return {canvas, canvas->GetComponentInChildren<CanvasGroup>(),
                canvas->GetObject()->FindDescendant("Banner")->GetRect()};
    }

    // The one shared object. The static Add and Set reach the same counters as this reference
    // does, so the tests can mix them.
    TrophyProgress& m_Progress = TrophyProgress::Shared();
    // Names in the order in which they were announced. With trophies suppressed that is later than
    // the moment at which they paid.
    std::vector<std::string> m_Earned;
};

TEST_F(Trophies, EarlyProgressWaitsAndThenAwardsWhatIsOnOfferInListOrder) {
    // With nobody playing yet, 2 and 3 are kept and add up to 5. The guest then passes the steps
    // at 1 and at 5 together.
    m_Progress.SetProgress("HOPS", 2);
    m_Progress.AddProgress("HOPS", 3);
    Play();
    EXPECT_THAT(m_Earned, IsEmpty());

    PlayAsGuest();
    EXPECT_THAT(m_Earned, ElementsAre("One", "Five"));
    // One pays 10 tokens and Five pays 30. Only One has an XP reward, which is the 5 below.
    EXPECT_EQ(Tokens::GetCurrentTokens(), 40);
    EXPECT_EQ(ExperienceManager::GetCurrentXP(), 5);
    EXPECT_EQ(CountReports("Trophy Earned - Name"), 2);
    EXPECT_EQ(
        Medals(),
        (ValueMap{{"MedalProgress_HOPS", 5}, {"MedalName_ONE", true}, {"MedalName_FIVE", true}}));
}

TEST_F(Trophies, ACounterThatFallsToZeroIsRemovedAndDoesNotAwardAgain) {
    PlayAsGuest();
    TrophyProgress::Add("HOPS", 2);
    // 2 less 2 is 0, and the saved key disappears. The next step to -1 is kept as a negative
    // count, so 0 is not a lower limit.
    TrophyProgress::Add("HOPS", -2);
    EXPECT_FALSE(Medals().contains("MedalProgress_HOPS"));
    TrophyProgress::Add("HOPS", -1);
    EXPECT_EQ(m_Progress.GetProgress("HOPS"), -1);
    // 3 passes the requirement of 1 a second time, but One was earned already: its name is heard
    // once and the tokens stay at 10.
    TrophyProgress::Set("HOPS", 3);
    // Setting a counter to 0 still checks its trophies, which is how one with a requirement of 0
    // is earned.
    TrophyProgress::Set("NOTHING", 0);
    EXPECT_THAT(m_Earned, ElementsAre("One", "Zero"));
    EXPECT_EQ(Tokens::GetCurrentTokens(), 10);
}

TEST_F(Trophies, SuppressedTrophiesPayAtOnceAndAreAnnouncedAtTheRelease) {
    PlayAsGuest();
    m_Progress.SetSuppressTrophyUnlocks(true);
    TrophyProgress::Add("HOPS", 5);
    // Payment and announcement are separate: 10 and 30 tokens have arrived although no name has
    // been heard.
    EXPECT_EQ(Tokens::GetCurrentTokens(), 40);
    EXPECT_THAT(m_Earned, IsEmpty());
    m_Progress.SetSuppressTrophyUnlocks(false);
    // The second release finds nothing left to announce, so the names must not come twice.
    m_Progress.SetSuppressTrophyUnlocks(false);
    EXPECT_THAT(m_Earned, ElementsAre("One", "Five"));
}

TEST_F(Trophies, AnItemIsGivenAndShownOnlyOnce) {
    PlayAsGuest();
    // A count of 2 earns Gift and Same Gift together, and both give the same item. Only one card
    // may be queued for it.
    TrophyProgress::Add("GIFTS", 2);
    Play();
    EXPECT_TRUE(Avatar::AvatarAssetsManager::GetOwnedItems().contains("QNBY_0010"));
    ASSERT_EQ(Play_Rewards_UIScreen::GetQueuedRewards().size(), 1u);
    EXPECT_EQ(Play_Rewards_UIScreen::GetQueuedRewards().front().ItemName, "Fine Hat");
}

TEST_F(Trophies, AnItemsCardWhosePictureComesAfterASignOutIsNotTheNextPlayers) {
    PlayAs("bluefox1");
    TrophyProgress::Add("GIFTS");
    ASSERT_THAT(Play_Rewards_UIScreen::GetQueuedRewards(), IsEmpty())
        << "the picture is on its way";
    // The sign-out falls between earning the item and the arrival of its picture. The card is
    // queued only after the picture, so by then it must not go to whoever is signed in.
    LoginManager::Logout();
    Play();
    PlayAs("bluefox2");
    Play();
    EXPECT_THAT(Play_Rewards_UIScreen::GetQueuedRewards(), IsEmpty());
    EXPECT_FALSE(Avatar::AvatarAssetsManager::GetOwnedItems().contains("QNBY_0010"));
}

TEST_F(Trophies, EachPlayerHasTheirOwnProgressAndBookkeeping) {
    PlayAs("bluefox1");
    TrophyProgress::Add("HOPS");
    // The entry goes into the map that GetTrophyProgressData hands out and is then saved, so that
    // it can be found again when bluefox1 returns.
    m_Progress.GetTrophyProgressData().insert_or_assign("Seen", true);
    m_Progress.SaveTrophyProgressData();
    LoginManager::Logout();
    Play();
    // With nobody signed in there is no current progress, and asking for it logs an error, which
    // the next check expects and takes out of the log.
    EXPECT_FALSE(TrophyProgress::Current());
    EXPECT_THAT(m_Log.TakeErrors(),
                Contains("Tried to access MedalProgress, but no player is logged in"));

    PlayAs("bluefox2");
    EXPECT_EQ(m_Progress.GetProgress("HOPS"), 0);
    EXPECT_THAT(m_Progress.GetTrophyProgressData(), IsEmpty());
    LoginManager::Logout();
    Play();

    PlayAs("bluefox1");
    TrophyProgress::Add("HOPS");
    // One from before the sign-out and one from now. The trophy at 1 was earned the first time and
    // is not announced again.
    EXPECT_EQ(m_Progress.GetProgress("HOPS"), 2);
    EXPECT_TRUE(m_Progress.GetTrophyProgressData().contains("Seen"));
    EXPECT_THAT(m_Earned, ElementsAre("One"));
}

TEST_F(Trophies, TheBannerShowsWaitingTrophiesInTurnAndFadesInItsLastSecond) {
    PlayAsGuest();
    TrophyProgress::Add("HOPS", 5);
    const auto [canvas, group, banner] = OpenBanner();

    // The trophy stays at full alpha for its first six seconds. At 6.5, halfway through the last
    // one, the alpha is about 0.25, and at 7.5 the next trophy is showing.
    RunFor(5.9);
    EXPECT_THAT(TextsOf(canvas), ElementsAre("Trophy earned!", "One", "10", "5"));
    EXPECT_EQ(group->GetAlpha(), 1);
    RunFor(0.6);
    EXPECT_NEAR(group->GetAlpha(), 0.25f, 0.05f);
    RunFor(1);
    EXPECT_THAT(TextsOf(canvas), Contains("Five"));
    EXPECT_EQ(group->GetAlpha(), 1);
    // This makes 14.5 seconds since the start, past the end of both trophies at 14.
    RunFor(7);
    EXPECT_EQ(group->GetAlpha(), 0);
}

TEST_F(Trophies, TheBannerTakesAFreePlaceAtTheEdgeAndMovesForAButton) {
    PlayAsGuest();
    const auto crowded = Instantiate(Assets::Load<Template>("tests/crowded"));
    TrophyProgress::Add("HOPS");
    const auto [canvas, group, banner] = OpenBanner();
    RunFor(0.5);
    EXPECT_EQ(group->GetAlpha(), 1) << "the top is taken, and the foot is not";
    // The tests tell the banner's place by its anchor: (0.5, 1) is the top middle, (0.5, 0) the
    // bottom middle, and (0, 1) and (0, 0) are the left corners.
    EXPECT_EQ(banner->GetAnchorMin(), Vector2(0.5f, 0));

    crowded->FindChild("Foot")->SetActive(true);
    RunFor(0.2);
    EXPECT_EQ(group->GetAlpha(), 1);
    EXPECT_EQ(banner->GetAnchorMin(), Vector2(0, 0))
        << "a button that comes under it moves it, to a corner with the top and the foot taken";
    // Longer than a trophy's seven seconds, so the next one added starts with its full time.
    RunFor(8);

    // A popup's veil only dims the screen behind it, whose words and buttons still show; a
    // backdrop that hides that screen leaves nothing of it to cover.
    const Ref<Image> popup = crowded->FindChild("Popup")->GetComponent<Image>();
    popup->GetObject()->SetActive(true);
    // HOPS stood at 1, so 4 more reach the 5 that the second trophy asks for.
    TrophyProgress::Add("HOPS", 4);
    RunFor(0.5);
    EXPECT_THAT(TextsOf(canvas), Contains("Five"));
    EXPECT_EQ(group->GetAlpha(), 1);
    EXPECT_EQ(banner->GetAnchorMin(), Vector2(0, 0)) << "clear of the dimmed title and button";
    RunFor(8);

    // At full alpha the blocker hides the title and the button completely, so the top counts as
    // free although the title is still active behind it.
    popup->SetAlpha(1);
    TrophyProgress::Add("LUCK");
    RunFor(0.5);
    EXPECT_THAT(TextsOf(canvas), Contains("Lucky 1"));
    EXPECT_EQ(group->GetAlpha(), 1);
    EXPECT_EQ(banner->GetAnchorMin(), Vector2(0.5f, 1)) << "the top, behind a hiding backdrop";
}

TEST_F(Trophies, WhereNoPlaceFitsTheWholeBannerItTakesOneWithTheTrophysNameNarrowed) {
    PlayAsGuest();
    const auto crowded = Instantiate(Assets::Load<Template>("tests/crowded"));
    // Frees the top, so that the first long name shows at its full width there and can be measured
    // as the size to compare with.
    crowded->FindChild("Title")->SetActive(false);
    TrophyProgress::Add("LONG");
    const auto [canvas, group, banner] = OpenBanner();
    RunFor(0.5);
    ASSERT_EQ(banner->GetAnchorMin(), Vector2(0.5f, 1));
    const Rect whole = ScreenPoints::GetScreenRect(banner);
    RunFor(8);

    // A heading in the middle of the top row leaves each top corner a little less room than the
    // whole banner needs, and buttons take the foot.
    const Ref<SceneObject> heading = crowded->FindChild("Heading");
    heading->SetActive(true);
    for (const char* name : {"Foot", "Corners"})
        crowded->FindChild(name)->SetActive(true);
    RunFrames();
    const Ref<RectTransform> headingRect = heading->GetRect();
    // Canvas units for one screen pixel. The rectangles below are in pixels, while SetSize takes
    // canvas units.
    const float unit = headingRect->GetSize().x / ScreenPoints::GetScreenRect(headingRect).width;
    // The gap that the banner keeps from the screen's edge, read at the top and used for the sides
    // as well.
    const float inset = Screen::GetSize().y - whole.YMax();
    const float corner = whole.width - 20;
    // Leaves each side a corner 20 pixels too narrow. On a screen 1000 wide, with a banner of 400
    // and an inset of 20, corner is 380 and the heading 1000 - 2 * 400 = 200; each side then has
    // 400, of which 20 go to the inset.
    headingRect->SetSize(
        {(Screen::GetSize().x - 2 * (corner + inset)) * unit, headingRect->GetSize().y});
    TrophyProgress::Add("LONG");
    RunFor(0.5);
    EXPECT_EQ(group->GetAlpha(), 1);
    EXPECT_EQ(banner->GetAnchorMin(), Vector2(0, 1));
    const Rect narrowed = ScreenPoints::GetScreenRect(banner);
    EXPECT_LT(narrowed.width, corner);
    EXPECT_FALSE(narrowed.Overlaps(ScreenPoints::GetScreenRect(headingRect)));
    RunFor(8);

    // With the heading gone the top is free again, and the third trophy must not inherit the
    // narrowed width.
    heading->SetActive(false);
    TrophyProgress::Add("LONG");
    RunFor(0.5);
    EXPECT_EQ(banner->GetAnchorMin(), Vector2(0.5f, 1));
    EXPECT_FLOAT_EQ(ScreenPoints::GetScreenRect(banner).width, whole.width)
        << "the next trophy has its full width again";
}

TEST_F(Trophies, WithEveryPlaceTakenATrophyWaitsUnseenAndItsTimeStartsOnceOneIsFree) {
    PlayAsGuest();
    const auto crowded = Instantiate(Assets::Load<Template>("tests/crowded"));
    for (const char* name : {"Foot", "Corners"})
        crowded->FindChild(name)->SetActive(true);
    TrophyProgress::Add("HOPS");
    const auto [canvas, group, banner] = OpenBanner();
    // Ten seconds are more than a trophy's whole time, so it would be over by now if its time ran
    // while it could not be seen.
    RunFor(10);
    EXPECT_EQ(group->GetAlpha(), 0) << "no place is free";

    const Ref<Image> popup = crowded->FindChild("Popup")->GetComponent<Image>();
    popup->GetObject()->SetActive(true);
    RunFor(1);
    EXPECT_EQ(group->GetAlpha(), 0) << "a popup's veil only dims the buttons at every place";
    popup->SetAlpha(1);
    RunFor(0.05);
    EXPECT_EQ(group->GetAlpha(), 1) << "a backdrop hiding them leaves the top free";
    EXPECT_EQ(banner->GetAnchorMin(), Vector2(0.5f, 1));
    // About 5.5 seconds after it first showed, the trophy is still short of the fade that starts
    // at six.
    RunFor(5.5);
    EXPECT_EQ(group->GetAlpha(), 1) << "its seconds started only as it showed";
}

TEST_F(Trophies, ABannerThatLosesEveryPlaceHidesWithItsTimeStandingStill) {
    PlayAsGuest();
    const auto crowded = Instantiate(Assets::Load<Template>("tests/crowded"));
    TrophyProgress::Add("HOPS");
    const auto [canvas, group, banner] = OpenBanner();
    // Uses up two of the seven seconds, which leaves five for later.
    RunFor(2);
    ASSERT_EQ(group->GetAlpha(), 1);

    for (const char* name : {"Foot", "Corners"})
        crowded->FindChild(name)->SetActive(true);
    RunFor(0.05);
    EXPECT_EQ(group->GetAlpha(), 0) << "buttons came under it at every place";
    // Longer than the five seconds left, so a clock that ran on while the banner was hidden would
    // have finished.
    RunFor(6);
    EXPECT_EQ(group->GetAlpha(), 0);

    // Only the corners are freed. The foot button and the title still hold the middle places, so
    // the banner has to come back at the bottom left.
    crowded->FindChild("Corners")->SetActive(false);
    RunFor(0.05);
    EXPECT_EQ(group->GetAlpha(), 1) << "back in a corner, with the seconds it had left";
    EXPECT_EQ(banner->GetAnchorMin(), Vector2(0, 0));
    // 2 seconds before the wait and about 3.5 after it make 5.5, not yet in the fade. The 2 that
    // follow take it past seven.
    RunFor(3.5);
    EXPECT_EQ(group->GetAlpha(), 1);
    RunFor(2);
    EXPECT_EQ(group->GetAlpha(), 0);
}

TEST_F(Trophies, ABannerThatGoesWhileItsTrophyWaitsUnseenLeavesTheRestOfItsTimeToTheNext) {
    PlayAsGuest();
    const auto crowded = Instantiate(Assets::Load<Template>("tests/crowded"));
    TrophyProgress::Add("HOPS");
    Banner first = OpenBanner();
    RunFor(2);
    ASSERT_EQ(first.group->GetAlpha(), 1);
    for (const char* name : {"Foot", "Corners"})
        crowded->FindChild(name)->SetActive(true);
    RunFor(0.05);
    ASSERT_EQ(first.group->GetAlpha(), 0) << "held unseen";
    // The banner goes while its trophy is held back with about five seconds left. Both the trophy
    // and that remainder have to outlive the banner.
    Destroy(first.canvas->GetObject());
    RunFrames(1);

    // Frees the corners before the next banner opens, so that it has a place to show the trophy at
    // once.
    crowded->FindChild("Corners")->SetActive(false);
    const auto [canvas, group, banner] = OpenBanner();
    RunFor(0.05);
    EXPECT_THAT(TextsOf(canvas), Contains("One")) << "the next banner shows it";
    EXPECT_EQ(group->GetAlpha(), 1);
    // Counted over both banners this is about 5.5 seconds, so the alpha is still full. A time that
    // started anew would still be running after the 2 seconds that follow.
    RunFor(3.5);
    EXPECT_EQ(group->GetAlpha(), 1);
    RunFor(2);
    EXPECT_EQ(group->GetAlpha(), 0) << "for the seconds it had left";
    RunFor(8);
    EXPECT_EQ(group->GetAlpha(), 0) << "and once";

    // A banner that goes while its trophy shows hands nothing on.
    TrophyProgress::Add("HOPS", 4);
    RunFor(1);
    ASSERT_EQ(group->GetAlpha(), 1);
    Destroy(canvas->GetObject());
    RunFrames(1);
    const Banner last = OpenBanner();
    RunFor(8);
    EXPECT_EQ(last.group->GetAlpha(), 0);
}

TEST_F(Trophies, AVeilDrawnOverTheBannerHoldsItUnseenWithItsTimeStandingStillAndOneUnderItNot) {
    PlayAsGuest();
    const auto [canvas, group, banner] = OpenBanner();
    // A question over a dimmed screen, with its words where the banner would stand: in front of
    // the banner, as a dialog is, or behind it, as a screen's popup is.
    const struct {
        const char* what;
        int order;
        bool waits;
    } cases[] = {{"a dialog", 30000, true}, {"a screen's popup", 0, false}};
    for (const auto& [what, order, waits] : cases) {
        SCOPED_TRACE(what);
        const auto question = [order] {
            return Spawn(fmt::format(R"(
from: ui/canvas
components: {{Canvas: {{sortingOrder: {}}}}}
children: [{{from: ui/blocker}}, {{from: ui/label, text: Are you sure?, rect: {{anchor: top, size: [500, 60]}}}}]
)",
                                     order));
        };
        // Once the question has gone, a waiting banner shows for the seconds it had left; the
        // other has run out meanwhile.
        const auto answer = [&, waits](Ref<SceneObject> question, float left) {
            Destroy(question);
            RunFor(0.05);
            if (waits) {
                EXPECT_EQ(group->GetAlpha(), 1) << "back once the question has gone";
                // Stops 1.5 seconds before the end, which is ahead of the fade. With 7 left the
                // banner has shown for about 5.5 seconds here, and the last 1.5 take it just past
                // seven.
                RunFor(left - 1.5f);
                EXPECT_EQ(group->GetAlpha(), 1) << "with the seconds it had left";
                RunFor(1.5);
            }
            EXPECT_EQ(group->GetAlpha(), 0);
        };

        // A trophy that comes while the question stands.
        const auto first = question();
        // LUCK has a trophy at each step from 1 to 4, and each of the two cases adds to it twice,
        // so each add brings a new trophy.
        TrophyProgress::Add("LUCK");
        RunFor(0.5);
        EXPECT_EQ(group->GetAlpha(), waits ? 0 : 1);
        RunFor(8);
        EXPECT_EQ(group->GetAlpha(), 0) << (waits ? "still waiting" : "shown and gone");
        // A trophy held back from the start has not used any of its time, so all seven seconds are
        // left.
        answer(first, 7);

        // One that the question comes over.
        TrophyProgress::Add("LUCK");
        RunFor(2);
        ASSERT_EQ(group->GetAlpha(), 1);
        const auto second = question();
        RunFor(0.05);
        EXPECT_EQ(group->GetAlpha(), waits ? 0 : 1);
        RunFor(8);
        EXPECT_EQ(group->GetAlpha(), 0);
        // The trophy had shown for two seconds before the question came over it, so five are left.
        answer(second, 5);
    }
}

TEST_F(Trophies, ATrophyOfASelfieShowsOnceTheCamerasFlashHasCleared) {
    PlayAsGuest();
    const auto flash = Spawn(R"(
from: ui/canvas
order: 15000
components: {World.FadeManager: {fadeImage: ./Cover}}
children: [{name: Cover, rect: fill, components: {Image: {enabled: false, color: white, takesPointer: false}}}]
)");
    const auto [canvas, group, banner] = OpenBanner();
    RunFrames(2);
    // The camera flashes white as the picture is taken, and clears in a second.
    flash->GetComponent<World::FadeManager>()->Fade(0, 1);
    TrophyProgress::Add("LUCK");
    // Halfway through the flash of one second. The trophy has to wait although the white is
    // already fading.
    RunFor(0.5);
    EXPECT_EQ(group->GetAlpha(), 0) << "the flash would wash it out";
    // 1.1 seconds after the flash began, so it has cleared and the trophy has just come up.
    RunFor(0.6);
    EXPECT_EQ(group->GetAlpha(), 1);
    // If the time had started with the flash, 6.6 seconds would be gone and the banner would be
    // fading. It has shown for only about 5.6.
    RunFor(5.5);
    EXPECT_EQ(group->GetAlpha(), 1) << "all its seconds are still to come";
    RunFor(1.5);
    EXPECT_EQ(group->GetAlpha(), 0);
}

TEST_F(Trophies, WhileAGameHoldsBackItsTrophiesTheBannerWaitsForItsEnd) {
    PlayAsGuest();
    TrophyProgress::Add("HOPS", 5);
    const auto [canvas, group, banner] = OpenBanner();
    RunFor(1);
    ASSERT_EQ(group->GetAlpha(), 1);

    m_Progress.SetSuppressTrophyUnlocks(true);
    // More than the fourteen seconds that both trophies need together, so neither may use up its
    // time while the game holds them back.
    RunFor(20);
    EXPECT_EQ(group->GetAlpha(), 0) << "the shown trophy hides, and the next waits";
    m_Progress.SetSuppressTrophyUnlocks(false);
    // One second before the pause and 4.5 after it make 5.5, so One is still at full alpha. Two
    // more end it and bring Five.
    RunFor(4.5);
    EXPECT_EQ(group->GetAlpha(), 1) << "with the seconds it had left";
    EXPECT_THAT(TextsOf(canvas), Contains("One"));
    RunFor(2);
    EXPECT_THAT(TextsOf(canvas), Contains("Five"));
    EXPECT_EQ(group->GetAlpha(), 1);
}

TEST_F(Trophies, TheBannerStepsAsideForWordsThatAreStillFadingIn) {
    PlayAsGuest();
    const auto crowded = Instantiate(Assets::Load<Template>("tests/crowded"));
    TrophyProgress::Add("HOPS");
    const auto [canvas, group, banner] = OpenBanner();
    RunFor(0.5);
    ASSERT_EQ(banner->GetAnchorMin(), Vector2(0.5f, 0));

    const auto speech = crowded->FindChild("Speech");
    // Words that are barely visible count already. A banner that waited for them to be readable
    // would lie over them in the meantime.
    speech->GetComponent<Text>()->SetAlpha(0.1f);
    speech->SetActive(true);
    RunFor(0.05);
    EXPECT_EQ(banner->GetAnchorMin(), Vector2(0, 0))
        << "a speech line fading in under the banner is words to keep clear";
}

TEST_F(Trophies, TheBannerLiesOverAnotherScreensPictureOnlyWhereThatScreenDoesNotMarkItToBeSeen) {
    PlayAsGuest();
    const auto crowded = Instantiate(Assets::Load<Template>("tests/crowded"));
    const Ref<SceneObject> picture = crowded->FindChild("Picture");
    picture->SetActive(true);
    TrophyProgress::Add("HOPS");
    const auto [canvas, group, banner] = OpenBanner();
    RunFor(0.5);
    EXPECT_EQ(banner->GetAnchorMin(), Vector2(0.5f, 0)) << "over a picture that takes no taps";

    // As the picture of a counter or a clock on a game's HUD.
    picture->AddComponent<Ui::MustSee>();
    RunFor(0.05);
    EXPECT_EQ(group->GetAlpha(), 1);
    EXPECT_EQ(banner->GetAnchorMin(), Vector2(0, 0));
}

TEST_F(Trophies, TheBannerKeepsClearOfTheNamesAndIconsOverTheWorld) {
    PlayAsGuest();
    const auto [canvas, group, banner] = OpenBanner();
    TrophyProgress::Add("LUCK");
    RunFor(0.5);
    ASSERT_EQ(banner->GetAnchorMin(), Vector2(0.5f, 1));
    // The place that the banner takes with nothing in the way. The objects below are set against
    // this rectangle, so it is read before the trophy's time runs out.
    const Rect top = ScreenPoints::GetScreenRect(banner);
    RunFor(8);

    // A gate's name in the world, under the top middle, and a circle to stand on in its place;
    // the icon over a prop, on its screen behind the others, just under it, in the room that the
    // interface keeps round it.
    const auto world = Spawn(R"(
children:
  - {name: Eye, position: [0, 0, -10], components: {Camera: {}}}
  - name: Name
    active: false
    rect: {size: [4, 1]}
    components:
      Text: {text: Dragon Race, size: 0.4}
      World.FadeUnderInterface: {}
  - name: Circle
    active: false
    scale: [2, 0.5, 1]
    components: {MeshRenderer: {mesh: {plane: [1, 1]}}, World.KeepClearOfToasts: {}}
  - name: Icons
    rect: fill
    components: {Canvas: {scaling: None, sortingOrder: -20}}
    children:
      - {name: Icon, active: false, rect: {anchor: bottom-left, pivot: [0.5, 1], size: [76, 76]}, components: {Image: {}, World.FadeUnderInterface: {}}}
)");
    const Ref<SceneObject> name = world->FindChild("Name");
    const Ref<SceneObject> icon = world->FindChild("Icons/Icon");
    const Ref<SceneObject> circle = world->FindChild("Circle");
    // The name has to be active and drawn before its place on the screen can be measured.
    name->SetActive(true);
    RunFrames();
    const Rect seen = ScreenPoints::GetScreenRect(name->GetRect());
    // World units for one screen pixel at the name's depth. If its 4 units are seen as 200 pixels,
    // unit is 0.02, and a shift of 150 pixels becomes 3 units.
    const float unit = name->GetRect()->GetSize().x / seen.width;
    const Vector2 shift = top.Center() - seen.Center();
    name->SetPosition(Vector3(shift.x, shift.y, 0) * unit);
    circle->SetPosition(name->GetPosition());
    // The icon's pivot is its top middle and its canvas is not scaled, so this puts its upper edge
    // two pixels below the banner's lower one. They do not overlap, yet the banner must still
    // move.
    icon->GetRect()->SetAnchoredPosition({top.Center().x, top.y - 2});

    const struct {
        const char* what;
        Ref<SceneObject> object;
    } cases[] = {{"a name in the world", name},
                 {"an icon just under it", icon},
                 {"a circle that a game asks to be seen whole", circle}};
    for (const auto& [what, object] : cases) {
        SCOPED_TRACE(what);
        // Only one of the three is active at a time, so each has to send the banner to the foot by
        // itself.
        for (const Ref<SceneObject>& other : {name, icon, circle})
            other->SetActive(other == object);
        // The first LUCK trophy was used to measure the place, and the three cases use the other
        // three. A further case would need another step in the list.
        TrophyProgress::Add("LUCK");
        RunFor(0.5);
        EXPECT_EQ(group->GetAlpha(), 1);
        EXPECT_EQ(banner->GetAnchorMin(), Vector2(0.5f, 0)) << "at the foot";
        // An object without a CanvasGroup has no fade to check, and for it this test is passed
        // over.
        if (const Ref<CanvasGroup> fade = object->GetComponent<CanvasGroup>())
            EXPECT_EQ(fade->GetAlpha(), 1) << "nothing fades under it";
        // Lets the trophy run out, so that the next case begins with an empty banner that has to
        // choose its place anew.
        RunFor(8);
    }
}

}
