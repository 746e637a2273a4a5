/*
 * Plays the whole newsfeed screen as a user would: filters, presets, detail views, polls, comics,
 * comments, circles, writing and video goals. The base fixture seeds its own posts, starts the
 * game and opens the feed, and derived ones swap the seed. Tests act on widgets or call their
 * handlers, play game time so that answers and animations arrive, then read the controller's posts
 * or the texts on screen. The flags that preset an opening are static and shared by the whole run,
 * so the fixture puts them back. Posts made by hand never pass through the controller.
 */
#include "engine/input/input_feed.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "hub/circles/groups_board.h"
#include "hub/circles/groups_screen.h"
#include "hub/newsfeed/announcements_notifications.h"
#include "hub/newsfeed/newsfeed_brands.h"
#include "hub/newsfeed/newsfeed_comic_detail.h"
#include "hub/newsfeed/newsfeed_creators.h"
#include "hub/newsfeed/newsfeed_detail_view.h"
#include "hub/newsfeed/newsfeed_hashtags.h"
#include "hub/newsfeed/newsfeed_link_utility.h"
#include "hub/newsfeed/newsfeed_poll_detail.h"
#include "hub/newsfeed/newsfeed_popups.h"
#include "hub/newsfeed/newsfeed_post_cell.h"
#include "hub/newsfeed/newsfeed_screen.h"
#include "hub/newsfeed/newsfeed_video_player.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "support/signed_in_test.h"
#include "ui/screens/event_ui_screen.h"

using namespace Hub;
using testing::ElementsAre;

namespace {

/// A story of 45 lines, a poll of seven answers, and a post whose title holds brackets.
constexpr std::string_view FeedSeed = R"(
- {by: LumtreeTeam, hoursAgo: 50, type: Status, pinned: true, title: "Rules [read me]", text: Be kind.}
- {by: LumtreeTeam, hoursAgo: 40, type: Status, brand: Vornash, pinned: true, title: Gadgets, text: a}
- {by: LumtreeTeam, hoursAgo: 30, type: Status, circle: Announcements, brand: Event, title: Party, text: b}
- {by: wiseacorn2205, hoursAgo: 25, type: Story, title: A chain, text: Add a line.}
- {by: goldencomet7351, hoursAgo: 20, type: Poll, title: Too many, content: {Question: Pick, Answers: [a, b, c, d, e, f, g]}}
- by: mintwizard5540
  hoursAgo: 10
  type: Fiction
  brand: SKRL
  title: The long tale
  text: Once upon a time.
  comments: &lines [)";

std::string SeedWithStory() {
    // The constant stops inside an open bracket, so the comments can be added here as author and
    // text pairs. The comma goes before every line but the first, and the bracket is closed at the
    // end; without it the YAML would not parse.
    std::string seed(FeedSeed);
    for (int line = 1; line <= 45; ++line)
        seed += fmt::format("{}[amberotter4172, Line {}]", line > 1 ? ", " : "", line);
    return seed + "]\n";
}

class NewsfeedScreen : public SignedInTest {
protected:
    // The seed is a parameter with a default, so that derived fixtures can bring other posts and
    // keep the rest. The posts must be settled here, as the game starts in the body.
    explicit NewsfeedScreen(
        Services::LocalServicesOptions options = WithSeed("community/posts.yaml", SeedWithStory()))
        : SignedInTest(options) {
        StartGame();
    }

    /// The screen's presets last the run, so the next test in the process finds them as this one
    /// did: a comic club left behind would leave its next opening to an opener.
    ~NewsfeedScreen() override {
        NewsfeedFlags::ManuallyRefreshOnNextOpen = m_FoundPresets.refresh;
        NewsfeedFlags::m_WrenfieldComicClubEnabled = m_FoundPresets.comicClub;
        NewsfeedFlags::OpenedFrom = m_FoundPresets.openedFrom;
        NewsfeedFlags::CircleToOpenTo = m_FoundPresets.circle;
    }

    // The screen asset is the same on each call, so a second opening works on the same screen
    // after Close(). The second played covers both the opening and the first page of posts.
    Ref<Play_Newsfeed_UIScreen> OpenFeed() {
        const auto screen = Assets::Load<vyxEventUI_ScreenObject>("hub/newsfeed/screen");
        screen->Open();
        Play(1);
        return screen->GetAttachedScript<Play_Newsfeed_UIScreen>();
    }

    // A record made just for filter and menu checks; the feed does not list it. All such posts
    // share one id, so they cannot be told apart by it.
    static NewsfeedPostModel::Pointer Post(const std::string& brand, NewsfeedContentType type,
                                           bool pinned = false) {
        return MakePost({.brand = brand, .contentType = type, .pinned = pinned, .postId = "9"});
    }

    /// The feed, with the seed's poll of seven answers open in the detail view.
    Ref<Play_Newsfeed_UIScreen> OpenPollOfSevenAnswers() {
        PlayAs("bluefox1");
        const auto feed = OpenFeed();
        const auto poll = Find(feed, "Too many");
        // A missing poll gives null rather than a failure here, since a helper that returns a
        // value cannot use ASSERT. Each caller asserts the result before going on.
        if (!poll)
            return nullptr;
        feed->OpenDetailView(poll);
        // Opening the poll asks for its votes, and they come while time is played. Before that the
        // view shows neither answers nor results.
        Play();
        return feed;
    }

    // Searches only the root posts the controller has loaded, so a post that the present filter or
    // page leaves out is not found and gives null.
    NewsfeedPostModel::Pointer Find(const Ref<Play_Newsfeed_UIScreen>& feed,
                                    const std::string& title) {
        for (const auto& post : feed->GetController()->GetRootPosts()) {
            if (post->Title == title)
                return post;
        }
        return nullptr;
    }

private:
    // The defaults read the static flags at the moment the fixture is built, before the
    // constructor body starts the game and before any test sets a preset. The destructor writes
    // the same values back, so a flag added here needs a line there as well.
    struct Presets {
        bool refresh = NewsfeedFlags::ManuallyRefreshOnNextOpen;
        bool comicClub = NewsfeedFlags::m_WrenfieldComicClubEnabled;
        NewsfeedFlags::OpenedSource openedFrom = NewsfeedFlags::OpenedFrom;
        std::optional<CircleModel> circle = NewsfeedFlags::CircleToOpenTo;
    };
    const Presets m_FoundPresets;
};

// The menus show names for players while the server wants its own words: Picture is asked for as
// Image, Discussion as Status, and a brand by its short id. The check of single posts has to apply
// the same translation, or fetched posts would be dropped again.
TEST_F(NewsfeedScreen, TheFiltersAskForAndLetThroughWhatTheyName) {
    PlayAs("bluefox1");
    const auto feed = OpenFeed();
    feed->GetTypeDropdown().SetValue(feed->GetTypeDropdown().FindOption("Picture"));
    EXPECT_EQ(feed->GetFilterStringFromType(), "Image");
    feed->GetTypeDropdown().SetValue(feed->GetTypeDropdown().FindOption("Discussion"));
    EXPECT_EQ(feed->GetFilterStringFromType(), "Status");
    feed->GetBrandDropdown().SetValue(feed->GetBrandDropdown().FindOption("Ember Sky Dragons"));
    EXPECT_EQ(feed->GetFilterStringForBrands(), "SKRL");

    using Type = NewsfeedContentType;
    struct Case {
        std::string type, brand;
        NewsfeedPostModel::Pointer post;
        bool passes;
    };
    const Case cases[] = {
        {"All", "All", Post("SKRL", Type::Status), true},
        {"Discussion", "Ember Sky Dragons", Post("SKRL", Type::Status), true},
        {"Discussion", "Ember Sky Dragons", Post("BRKW", Type::Status), false},
        {"Poll", "All", Post("SKRL", Type::Status), false},
        // A pinned Vornash post passes every brand and the comic filter.
        {"Comic", "Brookwick Mysteries", Post("Vornash", Type::Status, true), true},
        {"All", "Event", Post("Event", Type::Status), true},
        // The comic club's posts show only in the club.
        {"All", "All", Post("WCC", Type::Comic), false},
    };
    for (const Case& test : cases) {
        // Both menus are set for every case, because CheckPostValidForFilters() reads the menus'
        // present choice and would otherwise see that of the case before.
        feed->GetTypeDropdown().SetValue(feed->GetTypeDropdown().FindOption(test.type));
        feed->GetBrandDropdown().SetValue(feed->GetBrandDropdown().FindOption(test.brand));
        EXPECT_EQ(feed->CheckPostValidForFilters(*test.post), test.passes)
            << test.type << " " << test.brand << " " << test.post->Brand;
    }
}

TEST_F(NewsfeedScreen, AnOpeningsPresetPicksItsFiltersForThatOpeningOnly) {
    PlayAs("bluefox1");
    auto feed = OpenFeed();
    // Closes only; the next OpenFeed() does the opening. Presets have to be set between the two,
    // since an opening reads them once. The reference capture makes it close whichever feed was
    // opened last.
    const auto reopen = [&] {
        feed->Close();
        Play();
    };
    const auto chosen = [&] {
        return std::vector<std::string>{feed->GetOrderDropdown().GetChosenText(),
                                        feed->GetTypeDropdown().GetChosenText(),
                                        feed->GetBrandDropdown().GetChosenText()};
    };
    reopen();
    NewsfeedFlags::SetToReadAloudNewsfeed();
    feed = OpenFeed();
    EXPECT_THAT(chosen(), ElementsAre("Popular", "Video", "Summer Shelfquest"));
    // The second opening has no preset, so it must fall back to All for type and brand. A preset
    // that lasted would still show Video here.
    reopen();
    feed = OpenFeed();
    EXPECT_THAT(chosen(), ElementsAre("Popular", "All", "All"));

    // A brand that no option names leaves the brand as it was.
    feed->GetBrandDropdown().SetOptions({"All", "Event"});
    reopen();
    NewsfeedFlags::SetToShowTabbetClubNewsfeed();
    feed = OpenFeed();
    EXPECT_THAT(chosen(), ElementsAre("Popular", "Comic", "All"));
}

TEST_F(NewsfeedScreen, AnOldestFirstStoryStartsOnItsOldestPage) {
    PlayAs("bluefox1");
    const auto feed = OpenFeed();
    const auto story = Find(feed, "The long tale");
    ASSERT_TRUE(story);
    EXPECT_EQ(story->NumChildPosts, 45);
    feed->OpenDetailView(story);
    Play();
    const auto comments =
        feed->GetObject()->GetComponentInChildren<Play_Newsfeed_DetailView_Comments>();
    // Pages count from 0: 45 lines make pages 0 to 2, and the oldest come last.
    EXPECT_EQ(comments->GetPage(), 2);
    const std::vector<std::string> texts = TextsOf(comments);
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(std::ranges::find(texts, "Line 1"), texts.end());
    EXPECT_EQ(std::ranges::find(texts, "Line 45"), texts.end());
}

// The cell is laid out for a portrait, and without one the words move into its place. Left edges
// are compared in world units with a tolerance of 1, so rounding in the layout does not matter.
TEST_F(NewsfeedScreen, ACommentWithoutAPortraitStartsItsWordsWhereThePortraitWouldStand) {
    PlayAs("bluefox1");
    const auto feed = OpenFeed();
    const auto story = Find(feed, "The long tale");
    ASSERT_TRUE(story);
    feed->OpenDetailView(story);
    Play();
    const auto cells =
        feed->GetObject()->GetComponentsInChildren<Play_Newsfeed_DetailView_Comment>();
    ASSERT_FALSE(cells.empty());
    const auto left = [](const Ref<SceneObject>& object) {
        // Corner 0 is the lower left one, so its x gives the left edge here and its y the bottom
        // edge further down.
        return object->GetRect()->GetWorldCorners()[0].x;
    };
    for (const Ref<Play_Newsfeed_DetailView_Comment>& cell : cells) {
        const Ref<SceneObject> portrait = cell->GetObject()->FindChild("Avatar");
        ASSERT_FALSE(portrait->IsActiveSelf()) << "nobody in the story has a portrait here";
        for (const char* words : {"Author", "Text"})
            EXPECT_NEAR(left(cell->GetObject()->FindChild(words)), left(portrait), 1) << words;
        // Nor does the cell keep the portrait's height below its words.
        const Ref<Text> text = cell->GetObject()->FindChild("Text")->GetComponent<Text>();
        // The difference between the text's frame and the height its words need is the empty space
        // left under them. A few units are allowed; the height of a portrait would be far more.
        EXPECT_LT(text->GetRect()->GetHeight() - text->GetPreferredHeight(), 8) << text->GetText();
        // The report button still stands inside the shorter cell.
        const float bottom = cell->GetObject()->GetRect()->GetWorldCorners()[0].y;
        EXPECT_GT(cell->GetObject()->FindChild("Report")->GetRect()->GetWorldCorners()[0].y, bottom)
            << text->GetText();
    }
}

TEST_F(NewsfeedScreen, APollShowsNoMoreThanFiveAnswers) {
    const auto feed = OpenPollOfSevenAnswers();
    ASSERT_TRUE(feed);
    const auto texts = TextsOf(feed->GetObject()->FindDescendant("Detail Content")->GetRect());
    // The answers are single letters and whole texts are compared, so e is the fifth answer and f
    // the sixth. Finding e exactly once also shows that the list was drawn at all.
    EXPECT_EQ(std::ranges::count(texts, "e"), 1);
    EXPECT_EQ(std::ranges::count(texts, "f"), 0);
}

TEST_F(NewsfeedScreen, APollAnswerIsPickedFirstAndSentWithTheVoteButton) {
    const auto feed = OpenPollOfSevenAnswers();
    ASSERT_TRUE(feed);
    const auto poll = Find(feed, "Too many");
    const auto view =
        feed->GetObject()->GetComponentInChildren<Play_Newsfeed_DetailView_PollContent>();
    ASSERT_TRUE(view);
    const auto answers = view->GetObject()->FindChild("Answers");
    const auto results = view->GetObject()->FindChild("Results");
    ASSERT_FALSE(poll->PollResults.empty());
    EXPECT_TRUE(answers->IsActive());
    EXPECT_FALSE(results->IsActive());
    // A copy, since the vote below changes the post's own results and the new counts are compared
    // with these.
    const std::vector<int> before = poll->PollResults;

    // Nothing has been picked, so sending does nothing. Option 5 is refused as well: options count
    // from 0 and five are shown, so 4 is the highest.
    view->Submit();
    view->SelectOption(5);
    EXPECT_EQ(view->GetSelectedOption(), -1);
    EXPECT_EQ(poll->PlayerPollVote, -1);
    // The later pick replaces the earlier one, and neither is a vote yet. Looking at the results
    // and coming back clears the pick, so option 1 has to be chosen again before it can be sent.
    view->SelectOption(3);
    view->SelectOption(1);
    EXPECT_EQ(view->GetSelectedOption(), 1);
    view->ViewResults();
    EXPECT_TRUE(results->IsActive());
    view->ViewAnswerScreen();
    EXPECT_EQ(view->GetSelectedOption(), -1);
    EXPECT_TRUE(answers->IsActive());
    view->SelectOption(1);
    EXPECT_EQ(poll->PlayerPollVote, -1);

    // Only now does the vote go out. After the answer the post knows the player's choice, the
    // count of that option is one higher, and the results stay open with no way back to the
    // answers.
    view->Submit();
    Play();
    EXPECT_EQ(poll->PlayerPollVote, 1);
    EXPECT_EQ(poll->PollResults[1], before[1] + 1);
    EXPECT_TRUE(results->IsActive());
    EXPECT_FALSE(view->GetObject()->FindDescendant("Back To Answers")->IsActive());
    // A second vote must change nothing: the count of option 2 is still that of the copy.
    view->SelectOption(2);
    view->Submit();
    EXPECT_EQ(poll->PollResults[2], before[2]);

    // Opened again, the poll shows the shares at once, the player's own bar in its colour.
    feed->GetObject()->GetComponentInChildren<Play_Newsfeed_DetailView>()->Hide();
    feed->OpenDetailView(poll);
    Play();
    EXPECT_TRUE(results->IsActive());
    // The rows are named from 1 while options count from 0, so bar(1) looks at Result 2, the
    // option the player voted for. The other two bars have to share one colour, which differs from
    // it.
    const auto bar = [&](int row) {
        return results->FindDescendant(fmt::format("Result {}", row + 1))
            ->FindChild("Bar")
            ->GetComponent<Image>()
            ->GetColor();
    };
    EXPECT_NE(bar(1), bar(0));
    EXPECT_EQ(bar(0), bar(2));
}

// Shares are cut, not rounded: 1 of 3 votes is 33.3 and shows 33%, 2 of 3 is 66.6 and shows 66%.
// The shown numbers therefore need not add up to 100.
TEST_F(NewsfeedScreen, APollsSharesAreCutToWholeNumbers) {
    const auto feed = OpenPollOfSevenAnswers();
    ASSERT_TRUE(feed);
    const auto view =
        feed->GetObject()->GetComponentInChildren<Play_Newsfeed_DetailView_PollContent>();
    const auto share = [&](int row) {
        return view->GetObject()
            ->FindDescendant(fmt::format("Result {}", row + 1))
            ->FindChild("Share")
            ->GetComponent<Text>()
            ->GetText();
    };
    // The counts are handed to the view directly, so no votes have to be cast. The second argument
    // is the player's own option, with -1 for none.
    view->UpdateResults({1, 1, 1, 0, 0}, 0);
    EXPECT_EQ(share(0), "33%");
    EXPECT_EQ(share(2), "33%");
    EXPECT_EQ(share(3), "0%");
    view->UpdateResults({2, 1, 0, 0, 0}, -1);
    EXPECT_EQ(share(0), "66%");
    // Exact shares stay whole: 53 of 100 is not 52 per cent.
    view->UpdateResults({53, 47, 0, 0, 0}, -1);
    EXPECT_EQ(share(0), "53%");
    view->UpdateResults({59, 41, 0, 0, 0}, -1);
    EXPECT_EQ(share(0), "59%");
}

// The code 000-001 is id 1, the first post of the seed. Square brackets in its title become round
// ones, as they would otherwise end the link early. A code that leads to no post is replaced by
// words without a bar, so it will not turn into a link.
TEST_F(NewsfeedScreen, LinkTitlesComeFromTheLinkedPosts) {
    PlayAs("bluefox1");
    std::string answer = "none";
    NewsfeedLinkUtility::AddLinkTitles(
        "See [000-001] or [zzz-zzz]!",
        {this, [&answer](const std::string& text) { answer = text; }});
    Play();
    EXPECT_EQ(answer, "See [000-001|Rules (read me)] or [Invalid Link]!");
    // A text without links needs no request and is answered inside the call, which is why no time
    // is played before the check.
    NewsfeedLinkUtility::AddLinkTitles(
        "No links", {this, [&answer](const std::string& text) { answer = text; }});
    EXPECT_EQ(answer, "No links");
}

TEST_F(NewsfeedScreen, ReadingTheAnnouncementsLowersTheMarker) {
    PlayAs("bluefox1");
    std::vector<bool> answers;
    const auto keep = [&answers](bool hasNew) { answers.push_back(hasNew); };
    AnnouncementsNotifications::CheckForNewPosts({this, keep});
    Play();
    AnnouncementsNotifications::MarkAsRead();
    EXPECT_TRUE(vyxPrefs::HasKey(AnnouncementsNotifications::SAVE_KEY));
    AnnouncementsNotifications::CheckForNewPosts({this, keep});
    Play();
    EXPECT_THAT(answers, ElementsAre(true, false));
}

// Two posts are opened with no time between them, so whatever was asked for the first is answered
// when the second is already on show. The late answer must not overwrite the creator of the post
// now open.
TEST_F(NewsfeedScreen, ALateNicknameStaysWithThePostItCameFor) {
    PlayAs("bluefox1");
    const auto feed = OpenFeed();
    feed->OpenDetailView(MakePost({.postId = "7", .title = "Cocoa", .userName = "cosypuffin2918"}));
    feed->OpenDetailView(MakePost({.postId = "8", .title = "Rockets", .userName = "bluefox1"}));
    Play();
    const auto creator = feed->GetObject()
                             ->GetComponentInChildren<Play_Newsfeed_DetailView>()
                             ->GetObject()
                             ->FindDescendant("Creator")
                             ->GetComponent<Text>();
    EXPECT_EQ(creator->GetText(), "by bluefox1");
}

TEST_F(NewsfeedScreen, TheCircleSelectorLimitsTheFeedAndAPostsCircleShowsItsPopup) {
    PlayAs("bluefox1");
    const auto feed = OpenFeed();
    const int64_t announcements = AnnouncementsNotifications::AnnouncementsCircleID();
    // One post inside the circle and one outside it, otherwise alike, so the circle alone decides
    // whether they pass the filter.
    auto inCircle = Post("", NewsfeedContentType::Status);
    inCircle->CircleID = announcements;
    const auto outside = Post("", NewsfeedContentType::Status);

    CircleModel circle;
    circle.circleId = announcements;
    circle.circleName = "Announcements";
    feed->SetSelectedCircle(circle);
    Play();
    const auto selector = feed->GetObject()->GetComponentInChildren<GroupSelectorButton>();
    ASSERT_TRUE(selector);
    // The button has room for little: a name of 13 letters is cut to 12 and three dots.
    EXPECT_EQ(selector->GetObject()->FindDescendant("Label")->GetComponent<Text>()->GetText(),
              "Announcement...");
    EXPECT_TRUE(feed->CheckPostValidForFilters(*inCircle));
    EXPECT_FALSE(feed->CheckPostValidForFilters(*outside));
    // Compares both ways: a post of the circle has to pass and any other has to fail, whichever of
    // them the controller still holds. An empty selection, set next, lifts the limit again.
    for (const auto& post : feed->GetController()->GetRootPosts())
        EXPECT_TRUE(feed->CheckPostValidForFilters(*post) == (post->CircleID == announcements));
    feed->SetSelectedCircle(std::nullopt);
    EXPECT_TRUE(feed->CheckPostValidForFilters(*outside));

    // The popup is hidden until a circle is asked for, so the search has to take in inactive
    // objects.
    const auto popup =
        feed->GetObject()->GetComponentInChildren<Play_Groups_GroupPopup>(Search::WithInactive);
    ASSERT_TRUE(popup);
    // No circle has this id. The failure has to be logged with the id, leave the popup closed and
    // put the spinner away, or the feed would stay covered. The valid id afterwards shows that the
    // failure does not block the next request.
    feed->ShowGroupDetails(-5);
    Play();
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre("Failed to fetch group with ID [-5]."));
    EXPECT_FALSE(popup->GetObject()->IsActive());
    EXPECT_FALSE(feed->GetLoadingSpinner()->IsActive());
    feed->ShowGroupDetails(announcements);
    Play();
    EXPECT_TRUE(popup->GetObject()->IsActive());
    EXPECT_THAT(TextsOf(popup->GetObject()->GetRect()), testing::Contains("Announcements"));
}

TEST_F(NewsfeedScreen, TheComicClubHidesTheCircleSelectorAndPutsTheMenuBehind) {
    PlayAs("bluefox1");
    const auto feed = OpenFeed();
    const auto menu = Assets::Load<vyxEventUI_ScreenObject>("hub/main_menu/menu");
    const auto selector = feed->GetObject()->GetComponentInChildren<GroupSelectorButton>();
    ASSERT_TRUE(selector);
    // The menu is closed first, so finding it open afterwards proves that entering the club opened
    // it. The same is done again before leaving, for the same reason.
    menu->Close();
    Play();
    feed->EnableWrenfieldComicClub();
    Play();
    EXPECT_FALSE(selector->GetObject()->IsActive());
    EXPECT_TRUE(menu->IsOpen());
    menu->Close();
    Play();
    feed->DisableWrenfieldComicClub();
    Play();
    EXPECT_TRUE(selector->GetObject()->IsActive());
    // Off an island the way out of the club is the main menu.
    EXPECT_TRUE(menu->IsOpen());
}

// Seeds two comics, one of ten panels and one of a single panel, and opens them in the feed's
// detail view. OpenComic() has to come first in a test, as Swipe() and Text() use the feed and the
// display that it stores.
class ComicPost : public SignedInTest {
protected:
    ComicPost() : SignedInTest(WithSeed("community/comics.yaml", Seed())) { StartGame(); }

    // Builds one seeded post as YAML; the doubled braces are how fmt writes a single one. The
    // title is also the comic's own name, so both places that show it can be checked. It is static
    // because the seed is needed before the fixture exists.
    static std::string Comic(const std::string& title, int panels, int hoursAgo) {
        std::string seed =
            fmt::format("- {{by: rainbowrobot3077, hoursAgo: {}, type: Comic, title: {}, content: "
                        "{{name: {}, panels: [",
                        hoursAgo, title, title);
        for (int panel = 0; panel < panels; ++panel)
            seed += std::string(panel ? ", " : "") +
                    "{backgroundType: 1, backgroundAssetKey: newsfeed/cheese_moon.jpg, "
                    "elements: []}";
        return seed + "]}}\n";
    }
    static std::string Seed() { return Comic("Ten", 10, 5) + Comic("Solo", 1, 6); }

    /// The comic of that title, open in the detail view.
    Ref<Play_Newsfeed_DetailView_ComicContent> OpenComic(const std::string& title) {
        PlayAs("bluefox1");
        const auto screen = Assets::Load<vyxEventUI_ScreenObject>("hub/newsfeed/screen");
        screen->Open();
        Play(1);
        m_Feed = screen->GetAttachedScript<Play_Newsfeed_UIScreen>();
        // Setting the type filter makes the feed load comics, so time is played before its posts
        // are searched.
        m_Feed->GetTypeDropdown().SetValue(m_Feed->GetTypeDropdown().FindOption("Comic"));
        Play();
        for (const auto& post : m_Feed->GetController()->GetRootPosts()) {
            if (post->Title == title)
                m_Feed->OpenDetailView(post);
        }
        Play();
        const auto comic =
            m_Feed->GetObject()->GetComponentInChildren<Play_Newsfeed_DetailView_ComicContent>();
        // Looked up anew each time, so that a second comic opened in the same test does not leave
        // the helpers with the display of the first.
        m_Display =
            comic->GetObject()->GetComponentInChildren<Play_Newsfeed_DetailView_ComicDisplay>();
        return comic;
    }

    /// Presses on the panel and moves across by these fractions of its width, a step a frame,
    /// then lets go.
    void Swipe(std::initializer_list<float> steps) {
        const Rect rect = ScreenPoints::GetScreenRect(m_Display->GetRect());
        Vector2 at = rect.Center();
        InputFeed::MoveMouse(at);
        InputFeed::PressMouse();
        Play(0.05f);
        for (const float step : steps) {
            for (int frame = 0; frame < 4; ++frame) {
                at.x += rect.width * step / 4;
                InputFeed::MoveMouse(at);
                Play(0.02f);
            }
        }
        InputFeed::ReleaseMouse();
        Play(1);
    }

    // Inside this class the method hides the engine's type of the same name, so the type has to be
    // written as Engine::Text here and in the tests below.
    std::string Text(const std::string& name) const {
        return m_Feed->GetObject()->FindDescendant(name)->GetComponent<Engine::Text>()->GetText();
    }

    Ref<Play_Newsfeed_UIScreen> m_Feed;
    Ref<Play_Newsfeed_DetailView_ComicDisplay> m_Display;
};

TEST_F(ComicPost, TheStripsArrowsShowWhileThereAreMorePicturesThatWay) {
    const auto comic = OpenComic("Ten");
    const auto strip =
        comic->GetObject()->GetComponentInChildren<Play_Newsfeed_DetailView_ComicPreview>();
    ASSERT_TRUE(strip);
    const auto left = comic->GetObject()->FindDescendant("Strip Left");
    const auto right = comic->GetObject()->FindDescendant("Strip Right");
    EXPECT_FALSE(left->IsActive());
    EXPECT_TRUE(right->IsActive());
    strip->OnRightArrowPressed();
    Play(2);
    EXPECT_TRUE(left->IsActive());
    EXPECT_TRUE(right->IsActive());
    // More presses than there are pictures: the strip has to stop at its end, where the right
    // arrow goes away. One press back is then enough to bring it up again.
    for (int press = 0; press < 10; ++press)
        strip->OnRightArrowPressed();
    Play(2);
    EXPECT_TRUE(left->IsActive());
    EXPECT_FALSE(right->IsActive());
    strip->OnLeftArrowPressed();
    Play(2);
    EXPECT_TRUE(right->IsActive());
}

TEST_F(ComicPost, ASwipeSettlesWhereTheFingerWasLastGoing) {
    const auto comic = OpenComic("Ten");
    ASSERT_TRUE(m_Display);
    EXPECT_EQ(Text("Left Page"), "1/10");

    // Pulled right at the first panel, the picture stays put.
    Swipe({0.3f});
    EXPECT_EQ(m_Display->GetCurrentPanel(), 0);
    EXPECT_EQ(m_Display->GetOffset(), 0);

    // Let go while moving left, a third of the way: on to the next.
    Swipe({-0.3f});
    EXPECT_EQ(m_Display->GetCurrentPanel(), 1);
    EXPECT_EQ(m_Display->GetOffset(), 0);
    EXPECT_FALSE(m_Display->IsTransitionShown());
    EXPECT_EQ(Text("Right Page"), "2/10");
    const auto strip =
        comic->GetObject()->GetComponentInChildren<Play_Newsfeed_DetailView_ComicPreview>();
    EXPECT_EQ(strip->GetSelectedPanel(), 1);

    // Past half way, the next panel is the current one; turned back, it settles on the one before.
    Swipe({-0.6f, 0.05f});
    EXPECT_EQ(m_Display->GetCurrentPanel(), 1);
    EXPECT_EQ(m_Display->GetOffset(), 0);

    // Not half way and back a little: the same panel.
    Swipe({-0.3f, 0.1f});
    EXPECT_EQ(m_Display->GetCurrentPanel(), 1);
    EXPECT_EQ(m_Display->GetOffset(), 0);
}

TEST_F(ComicPost, ThePageControlsGreyAtTheEndsAndHideForOnePanel) {
    const auto comic = OpenComic("Ten");
    const auto colour = [&](const std::string& name) {
        return m_Feed->GetObject()->FindDescendant(name)->GetComponent<Engine::Text>()->GetColor();
    };
    const Color grey(0.5f, 0.5f, 0.5f, 1);
    EXPECT_EQ(colour("Left Page"), grey);
    EXPECT_NE(colour("Right Page"), grey);
    // Twelve presses for nine possible steps, so the last three must be ignored. The index stops
    // at 9, shown as 10/10 because the page text counts from 1.
    for (int press = 0; press < 12; ++press)
        comic->IncrementCurrentPanel();
    EXPECT_EQ(m_Display->GetCurrentPanel(), 9);
    EXPECT_EQ(Text("Left Page"), "10/10");
    EXPECT_NE(colour("Left Page"), grey);
    EXPECT_EQ(colour("Right Page"), grey);
    EXPECT_EQ(Text("Comic Title"), "Ten");
    EXPECT_EQ(comic->GetObject()
                  ->FindDescendant("Ribbon")
                  ->FindChild("Title")
                  ->GetComponent<Engine::Text>()
                  ->GetText(),
              "Ten");

    // The detail view is closed before the next comic is opened. With one panel there is nowhere
    // to go, so the controls are hidden instead of greyed, and a swipe ends where it began.
    m_Feed->GetObject()->GetComponentInChildren<Play_Newsfeed_DetailView>()->Hide();
    const auto solo = OpenComic("Solo");
    EXPECT_EQ(Text("Left Page"), "1/1");
    EXPECT_FALSE(solo->GetObject()->FindChild("Left")->IsActiveSelf());
    EXPECT_FALSE(solo->GetObject()->FindChild("Right Page")->IsActiveSelf());
    Swipe({-0.4f});
    EXPECT_EQ(m_Display->GetCurrentPanel(), 0);
    EXPECT_EQ(m_Display->GetOffset(), 0);
}

}

namespace {

TEST_F(NewsfeedScreen, APollCanOnlyBeDeletedFromTheEditMenu) {
    PlayAs("bluefox1");
    const auto feed = OpenFeed();
    const auto menu = feed->GetEditDropdown();
    const auto edit = menu->GetObject()->FindDescendant("Edit Entry")->GetComponent<Button>();
    menu->Initialize(Post("", NewsfeedContentType::Poll));
    EXPECT_FALSE(edit->IsInteractable());
    // Calls the handler directly, past the disabled button, to show that it refuses a poll by
    // itself. The menu closes and no writing screen comes up.
    menu->EditPressed();
    EXPECT_FALSE(menu->GetObject()->IsActive());
    EXPECT_FALSE(feed->GetObject()->FindDescendant("Ask")->IsActive());
    // The same menu is used again for a status, so the button must be enabled anew and not stay as
    // the poll left it.
    menu->Initialize(Post("", NewsfeedContentType::Status));
    EXPECT_TRUE(edit->IsInteractable());
}

}

namespace {

TEST_F(NewsfeedScreen, APollWaitsBehindItsSpinnerUntilItsVotesCome) {
    PlayAs("bluefox1");
    const auto feed = OpenFeed();
    const auto seeded = Find(feed, "Too many");
    ASSERT_TRUE(seeded);
    // The same poll as a record that has not asked for its votes yet.
    const auto fresh = MakePost({.content = seeded->Content,
                                 .contentType = NewsfeedContentType::Poll,
                                 .postId = seeded->PostId});
    // No post is open, so the view is inactive and has to be searched for as such and switched on
    // by hand before Initialize().
    const auto view =
        feed->GetObject()->GetComponentInChildren<Play_Newsfeed_DetailView_PollContent>(
            Search::WithInactive);
    ASSERT_TRUE(view);
    view->GetObject()->SetActive(true);
    view->Initialize(feed, fresh);
    const auto child = [&](const char* name) { return view->GetObject()->FindChild(name); };
    EXPECT_TRUE(child("Waiting")->IsActiveSelf());
    EXPECT_FALSE(child("Answers")->IsActiveSelf());
    EXPECT_FALSE(child("Results")->IsActiveSelf());
    // Picking and sending while the votes are still on their way must do nothing, so the player's
    // vote stays at -1. Just the played time below brings the answers in place of the spinner.
    view->SelectOption(0);
    view->Submit();
    EXPECT_EQ(fresh->PlayerPollVote, -1);
    Play();
    EXPECT_FALSE(child("Waiting")->IsActiveSelf());
    EXPECT_TRUE(child("Answers")->IsActiveSelf());
    EXPECT_FALSE(fresh->PollResults.empty());
}

TEST_F(NewsfeedScreen, APostLeftUnansweredSaysItTimedOutInPlaceOfSending) {
    PlayAs("bluefox1");
    const auto feed = OpenFeed();
    const auto overlay = feed->GetObject()->GetComponentInChildren<Play_Newsfeed_LoadingOverlay>(
        Search::WithInactive);
    ASSERT_TRUE(overlay);
    const auto box = [&](const char* name) { return overlay->GetObject()->FindDescendant(name); };
    // As the controller's event says when a post goes out; no answer follows.
    overlay->Show(NewsfeedRequestType::SUBMIT);
    // After one second the overlay still waits, and after twenty more it has given up, so the
    // limit lies between the two. The waiting parts and the result parts are never shown together.
    Play(1);
    EXPECT_TRUE(box("Message")->IsActive() && box("Waiting")->IsActive());
    EXPECT_FALSE(box("Result")->IsActive() || box("Done")->IsActive());
    Play(20);
    EXPECT_FALSE(overlay->IsLoading());
    EXPECT_FALSE(box("Message")->IsActive() || box("Waiting")->IsActive());
    EXPECT_TRUE(box("Result")->IsActive() && box("Done")->IsActive());
    EXPECT_EQ(box("Result")->GetComponent<Engine::Text>()->GetText(),
              "Your request timed out. Whatever you were doing may not have been saved. Please "
              "try again.");
}

/// Forty-five posts by one player, then twenty-five older ones by another.
class BusyNewsfeed : public NewsfeedScreen {
protected:
    BusyNewsfeed() : NewsfeedScreen(WithSeed("community/posts.yaml", Seed())) {}

    // The hour grows with the number, so Post 1 is the newest and the first author's 45 posts all
    // come before the second's 25. Both have enough for a full page, which the page counter needs
    // to move on.
    static std::string Seed() {
        std::string seed;
        for (int post = 1; post <= 70; ++post)
            seed +=
                fmt::format("- {{by: {}, hoursAgo: {}, type: Status, title: Post {}, text: a}}\n",
                            post <= 45 ? "goldencomet7351" : "mintwizard5540", post, post);
        return seed;
    }
};

TEST_F(BusyNewsfeed, EveryNewFilterStartsThePageCountOver) {
    PlayAs("bluefox1");
    const auto feed = OpenFeed();
    const auto controller = feed->GetController();
    // Returns nothing because ASSERT_EQ needs a void function; a failure leaves only this lambda.
    // The filters come from the screen itself, so the request continues the feed that the screen
    // has opened.
    const auto readOnePageMore = [&] {
        controller->FetchFilteredPosts(feed->GetFilterStringForBrands(), "",
                                       feed->GetFilterStringFromType(), {}, true);
        Play();
        ASSERT_EQ(controller->GetFilteredPageCounter(), 2);
    };
    // An author's feed is another feed: its next page is its second, not the third of the last.
    readOnePageMore();
    // The count stood at 2. A feed that kept it would reach 3 with this full page, and would skip
    // the author's first posts; starting over gives 1.
    feed->ShowPostsByUser("mintwizard5540");
    Play();
    EXPECT_EQ(controller->GetFilteredPageCounter(), 1);
}

// Follows the brand through the writing screen: it must be picked from the hashtags before a
// preview, is forgotten when the screen is opened anew, and is kept when an existing post is
// edited, even if no hashtag stands for it.
TEST_F(NewsfeedScreen, APostsBrandIsAPickedHashtagAndAnEditKeepsABrandWithoutOne) {
    PlayAs("bluefox1");
    const auto feed = OpenFeed();
    // The player's own post, under a brand that has no hashtag of its own.
    feed->GetController()->CreateStatus("My party", "Come along", "Event",
                                        NewsfeedContentType::Status, std::nullopt, "");
    Play();
    // Chooses the player's own posts, so that the party post is among those Find() can see later.
    feed->GetOrderDropdown().SetValue(feed->GetOrderDropdown().FindOption("My Posts"));
    Play();
    const Ref<SceneObject> write = feed->GetObject()->FindDescendant("Write");
    const auto creator = write->GetComponent<Play_Newsfeed_CreateStatus>();
    const auto picker =
        write->GetComponentInChildren<Play_Newsfeed_BrandHashtagManager>(Search::WithInactive);
    const auto& brands = NewsfeedBrands::Get()->Brands();
    // There is one button for each brand, in the same order, so index 3 below means the same brand
    // in both lists.
    ASSERT_EQ(picker->HashtagButtons().size(), brands.size());
    // A lambda, so that the label is looked up at each use.
    const auto label = [&] { return write->FindDescendant("Menu Button")->FindChild("Label"); };

    // Without a brand the preview opens the hashtags instead.
    feed->ShowCreateStatusScreen();
    write->FindDescendant("Post Text")->GetComponent<InputField>()->SetText("Hello");
    creator->PreviewStatus();
    EXPECT_TRUE(picker->IsShowingHashtagMenu());
    EXPECT_FALSE(write->FindDescendant("Post Preview")->IsActiveSelf());
    picker->HashtagButtons()[3]->OnPress();
    EXPECT_EQ(picker->SelectedBrand(), brands[3].m_BrandID);
    EXPECT_FALSE(picker->IsShowingHashtagMenu());
    EXPECT_EQ(label()->GetComponent<Text>()->GetText(), brands[3].m_BrandName);
    // A creator opened again starts with no brand, and with the menu put away that was left open.
    // Emptied first, it closes without asking whether to leave the words.
    picker->ToggleHashtagMenu();
    write->FindDescendant("Post Text")->GetComponent<InputField>()->SetText("");
    creator->Close();
    ASSERT_FALSE(write->IsActiveSelf());
    feed->ShowCreateStatusScreen();
    EXPECT_EQ(picker->SelectedBrand(), "");
    EXPECT_FALSE(picker->IsShowingHashtagMenu());
    EXPECT_FALSE(write->FindDescendant("Hashtags")->IsActive());
    creator->Close();

    const auto post = Find(feed, "My party");
    ASSERT_TRUE(post);
    // The post brings its own brand, so the label shows it and the preview goes ahead without
    // opening the hashtags. Publishing comes after the preview, as it does for a player.
    feed->ShowEditStatusScreen(post);
    EXPECT_EQ(label()->GetComponent<Text>()->GetText(), "Event");
    creator->PreviewStatus();
    Play();
    creator->PublishStatus();
    Play();
    // Loads the feed again, so the brand checked afterwards is the one that was stored and not
    // what the screen still remembered.
    feed->RefreshNewsfeed();
    Play();
    ASSERT_TRUE(Find(feed, "My party"));
    EXPECT_EQ(Find(feed, "My party")->Brand, "Event");
}

}

// Measures the empty space between the end of a card's content and its frame. It must lie between
// 0 and 12 layout units: less would cut the content, more would leave a gap. Which content is
// measured depends on what the card shows.
TEST_F(NewsfeedScreen, EachPostsCardEndsJustBelowWhatItShows) {
    PlayAs("bluefox1");
    const auto feed = OpenFeed();
    Play();
    const auto cells = feed->GetObject()->GetComponentsInChildren<Play_Newsfeed_Post>();
    int checked = 0;
    for (const Ref<Play_Newsfeed_Post>& cell : cells) {
        // Cells without a post or switched off are passed over, as their layout says nothing.
        if (!cell->GetObject()->IsActiveSelf() || !cell->GetData())
            continue;
        const Ref<RectTransform> body = cell->GetObject()->FindChild("Body")->GetRect();
        // World units for one layout unit, needed because corners are in world units while text
        // heights are in layout units. The maximum keeps a frame without height from dividing by
        // zero.
        const float scale = (body->GetWorldCorners()[1].y - body->GetWorldCorners()[0].y) /
                            std::max(body->GetHeight(), 1.f);
        // What the post shows ends this far above the foot of its frame, in layout units.
        std::optional<float> room;
        const Ref<SceneObject> status = body->GetObject()->FindChild("Content/Status");
        const Ref<SceneObject> poll = body->GetObject()->FindChild("Content/Poll");
        const Ref<SceneObject> readOn = body->GetObject()->FindChild("Content/Read On");
        // A story's text waits on its own page; its card asks the player to read it there.
        const bool isStory = cell->GetData()->ContentType == NewsfeedContentType::Story;
        EXPECT_EQ(readOn->IsActiveSelf(), isStory) << cell->GetData()->Title;
        if (isStory)
            EXPECT_FALSE(status->IsActiveSelf()) << cell->GetData()->Title;
        if (status->IsActiveSelf() || readOn->IsActiveSelf()) {
            const Ref<Text> text = (status->IsActiveSelf() ? status : readOn)->GetComponent<Text>();
            room = text->GetRect()->GetHeight() - text->GetPreferredHeight();
        } else if (poll->IsActiveSelf()) {
            // Starts at the top edge and goes down to the lowest answer that is active. The
            // distance to the frame's foot is then divided by the scale, so it can be held against
            // the same limits as a text.
            float lowest = body->GetWorldCorners()[1].y;
            int answers = 0;
            for (const Ref<SceneObject>& row : poll->GetChildren()) {
                if (row->IsActiveSelf() && row->GetName().starts_with("Answer")) {
                    lowest = std::min(lowest, row->GetRect()->GetWorldCorners()[0].y);
                    ++answers;
                }
            }
            EXPECT_EQ(answers, 5) << "the seed's poll has seven, and five have results";
            room = (lowest - body->GetWorldCorners()[0].y) / scale;
        }
        // A card that shows neither text nor answers has nothing to measure, and the optional must
        // not be read then.
        ASSERT_TRUE(room) << cell->GetData()->Title;
        EXPECT_GE(*room, 0) << cell->GetData()->Title << " is cut";
        EXPECT_LE(*room, 12) << cell->GetData()->Title << " leaves an empty band";
        ++checked;
    }
    // Without this count the test would pass if every cell were skipped. The seed has six posts,
    // and all of them have to be on a shown card.
    EXPECT_EQ(checked, 6) << "every post of the seed";
}

TEST_F(NewsfeedScreen, APostsPageFitsItsTextAndSaysWhenNobodyHasCommented) {
    PlayAs("bluefox1");
    const auto feed = OpenFeed();
    // The four posts are opened one after another in the same view, with and without comments in
    // turn, so the note has to be switched both on and off.
    for (const auto& [title, empty] : {std::pair{"Rules [read me]", true},
                                       {"The long tale", false},
                                       {"Gadgets", true},
                                       {"A chain", true}}) {
        const auto post = Find(feed, title);
        ASSERT_TRUE(post) << title;
        feed->OpenDetailView(post);
        Play();
        const auto comments =
            feed->GetObject()->GetComponentInChildren<Play_Newsfeed_DetailView_Comments>();
        const Ref<SceneObject> note = comments->GetObject()->GetParent()->FindChild("No Comments");
        ASSERT_TRUE(note);
        EXPECT_EQ(note->IsActive(), empty) << title;
        // A text of one line has the post's buttons right under it.
        const Ref<Text> text = feed->GetDetailView()
                                   ->GetObject()
                                   ->FindDescendant("Detail Content")
                                   ->FindChild("Status")
                                   ->GetComponent<Text>();
        const Ref<RectTransform> body =
            feed->GetDetailView()->GetObject()->FindDescendant("Detail Body")->GetRect();
        // Applies to a status alone. The body may be no more than 16.5 units taller than its words
        // need, so the buttons follow right below a short text.
        if (post->ContentType == NewsfeedContentType::Status)
            EXPECT_LE(body->GetHeight() - text->GetPreferredHeight(), 16.5f) << title;
        // On its own page a story shows the text that its card held back, and the invitation to
        // read on is gone.
        if (post->ContentType == NewsfeedContentType::Story) {
            EXPECT_EQ(text->GetText(), "Add a line.");
            EXPECT_FALSE(text->GetObject()->GetParent()->FindChild("Read On")->IsActiveSelf());
        }
    }
    // The player's own comment shows at once, and counts, though the feed counted none.
    const auto gadgets = Find(feed, "Gadgets");
    // The comment is sent through the controller, and the post is opened again so that its view is
    // filled anew. The note has to give way to the comment, and the count has to go up with it.
    feed->GetController()->CreateComment("Mine is a spoon that sings.", gadgets);
    Play();
    feed->OpenDetailView(gadgets);
    Play();
    const auto comments =
        feed->GetObject()->GetComponentInChildren<Play_Newsfeed_DetailView_Comments>();
    EXPECT_FALSE(comments->GetObject()->GetParent()->FindChild("No Comments")->IsActive());
    const std::vector<std::string> texts = TextsOf(comments);
    EXPECT_NE(std::ranges::find(texts, "Mine is a spoon that sings."), texts.end());
    EXPECT_EQ(comments->GetObject()
                  ->GetParent()
                  ->FindChild("Comment Count")
                  ->GetComponent<Text>()
                  ->GetText(),
              "1 COMMENTS");
}

/// Two of the summer reading's story videos and one of another brand.
class ReadAloudNewsfeed : public NewsfeedScreen {
protected:
    ReadAloudNewsfeed()
        : NewsfeedScreen(WithSeed("community/posts.yaml", R"(
- {by: LumtreeTeam, hoursAgo: 5, type: Video, brand: SRSQ, title: Kite, content: {content: lantern_night}}
- {by: LumtreeTeam, hoursAgo: 6, type: Video, brand: SRSQ, title: Lamp, content: {content: lantern_night}}
- {by: LumtreeTeam, hoursAgo: 7, type: Video, brand: Event, title: Lanterns, content: {content: lantern_night}}
)")) {}

    /// Ends the video of each post with one of these titles in the feed's shown cells, as its
    /// player does when it reaches its last frame.
    static void FinishVideos(const Ref<Play_Newsfeed_UIScreen>& feed,
                             std::initializer_list<std::string_view> titles) {
        int finished = 0;
        for (const Ref<Play_Newsfeed_Post>& cell :
             feed->GetObject()->GetComponentsInChildren<Play_Newsfeed_Post>()) {
            if (!cell->GetObject()->IsActiveSelf() || !cell->GetData() ||
                std::ranges::find(titles, cell->GetData()->Title) == titles.end())
                continue;
            // Calls the handler that runs at a video's end, so no video has to be played through.
            for (const auto& player :
                 cell->GetObject()->GetComponentsInChildren<Play_Newsfeed_VideoPlayer>())
                player->OnVideoComplete();
            ++finished;
        }
        // Makes sure that each title was found on a shown card. Otherwise a video missing from the
        // feed would look like one that did not count.
        EXPECT_EQ(finished, int(titles.size()));
    }
};

// Each story watched to its end from the read-aloud feed counts toward the goal of watching one,
// every time; from the whole feed a watched video counts toward the goal of videos once a post.
TEST_F(ReadAloudNewsfeed, AVideoWatchedToItsEndCountsTowardTheGoalOfWhereItWasOpened) {
    PlayAs("bluefox1");
    DailyGoalsManager& goals = *DailyGoalsManager::Current();
    // Five are required, more than either part of the test reaches, so the goal is not completed
    // and the progress stays a plain count.
    goals.SetDebugDailyGoal({.UniqueID = "SR_WATCH_1", .RequiredProgress = 5});
    NewsfeedFlags::SetToReadAloudNewsfeed();
    auto feed = OpenFeed();
    Play();
    // Kite, Lamp and Kite once more make three: in the read-aloud feed a repeat counts again.
    FinishVideos(feed, {"Kite", "Lamp"});
    FinishVideos(feed, {"Kite"});
    Play();
    EXPECT_EQ(goals.GetProgress("SR_WATCH_1"), 3);

    // The preset held for one opening, so the next one shows the whole feed, where the video of
    // the other brand appears too. The new goal is set before it opens.
    feed->Close();
    Play();
    goals.SetDebugDailyGoal({.UniqueID = "NEWSFEED_VIDEO_4", .RequiredProgress = 5});
    feed = OpenFeed();
    Play();
    // Again three videos end, but Kite is the same post twice and counts once, which leaves a
    // progress of 2.
    FinishVideos(feed, {"Kite", "Lanterns"});
    FinishVideos(feed, {"Kite"});
    Play();
    EXPECT_EQ(goals.GetProgress("NEWSFEED_VIDEO_4"), 2);
}
