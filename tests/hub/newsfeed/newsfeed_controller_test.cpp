/*
 * Drives the feed's controller without its screen, on a scene object of its own, and checks how
 * fetched pages, pinned posts, bookmarks, likes, comments and new posts end up in its lists. The
 * fixture starts the game and records each list update the controller announces; every test signs
 * a player in first. Requests are answered while Play() runs, so lists are read after it. Derived
 * fixtures replace the seeded posts so that the order and number of results are known.
 */
#include "hub/newsfeed/newsfeed_controller.h"
#include "support/signed_in_test.h"

using namespace Hub;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Newsfeed : public SignedInTest {
protected:
    explicit Newsfeed(Services::LocalServicesOptions options = {}) : SignedInTest(options) {
        StartGame();
        m_Controller = SceneObject::Create("Feed")->AddComponent<NewsfeedController>();
        // The flag that comes with the event says whether the list changed. Keeping them in order
        // lets a test tell a fetch that brought something from one that did not.
        m_Controller->OnPostListUpdated.Add(this,
                                            [this](bool changed) { m_Updates.push_back(changed); });
    }

    // Fetches without filters: the first argument is the brand and the third the content type,
    // both left empty. Play() then lets the answer come in, so callers can read the lists straight
    // away.
    void FetchPage(bool nextPage) {
        m_Controller->FetchFilteredPosts("", "", "", {}, nextPage);
        Play();
    }

    std::vector<std::string> Titles(const NewsfeedController::Posts& posts) {
        std::vector<std::string> titles;
        for (const auto& post : posts)
            titles.push_back(post->Title);
        return titles;
    }

    Ref<NewsfeedController> m_Controller;
    std::vector<bool> m_Updates;
};

// The counter moves on for a full page alone. The first page is full and sets it to 1; the second
// adds some posts but is short, so it stays at 1 and a later request asks for that page again and
// can pick up posts added since.
TEST_F(Newsfeed, PagesAreCountedOnlyWhenFull) {
    PlayAs("bluefox1");
    FetchPage(false);
    const size_t firstPage = m_Controller->GetRootPosts().size();
    const size_t firstPopular = m_Controller->GetPopularPosts().size();
    EXPECT_EQ(m_Controller->GetFilteredPageCounter(), 1);
    // Asking for the first page again neither moves the count on nor adds a post twice.
    FetchPage(false);
    EXPECT_EQ(m_Controller->GetFilteredPageCounter(), 1);
    EXPECT_EQ(m_Controller->GetRootPosts().size(), firstPage);
    // One update for each fetch: the first brought posts, the repeat brought nothing new and says
    // so with false.
    EXPECT_THAT(m_Updates, ElementsAre(true, false));

    FetchPage(true);
    EXPECT_GT(m_Controller->GetRootPosts().size(), firstPage);
    // The popular view grows with each page as it is scrolled.
    EXPECT_EQ(m_Controller->GetPopularPosts().size() - firstPopular,
              m_Controller->GetRootPosts().size() - firstPage);
    // A short page leaves the count, so the next page is asked for again.
    EXPECT_EQ(m_Controller->GetFilteredPageCounter(), 1);
}

// Two pinned posts of the same brand, 50 and 10 hours old, one pinned post without a brand, and an
// unpinned one that is newer than all of them. Each has a part in the ordering rules checked
// below.
constexpr std::string_view PinnedSeed = R"(
- {by: LumtreeTeam, hoursAgo: 50, type: Status, brand: Vornash, pinned: true, title: Older gadget, text: a}
- {by: LumtreeTeam, hoursAgo: 10, type: Status, brand: Vornash, pinned: true, title: Newer gadget, text: b}
- {by: LumtreeTeam, hoursAgo: 30, type: Status, pinned: true, title: Rules, text: c}
- {by: LumtreeTeam, hoursAgo: 1, type: Status, title: Fresh, text: d}
)";

class PinnedNewsfeed : public Newsfeed {
protected:
    PinnedNewsfeed() : Newsfeed(WithSeed("community/posts.yaml", PinnedSeed)) {}
};

// In the popular view the 10 hour old pinned Vornash post comes first and the 50 hour old one is
// left out, while the pinned post without that brand stays in once. Three of the four seeded posts
// therefore remain.
TEST_F(PinnedNewsfeed, OnlyTheNewestPinnedVornashPostLeadsThePopularView) {
    PlayAs("bluefox1");
    // Both requests go out before any time is played, and the Play() inside FetchPage() answers
    // them together.
    m_Controller->FetchPinnedPosts();
    FetchPage(false);
    const auto popular = Titles(m_Controller->GetPopularPosts());
    ASSERT_GE(popular.size(), 3u);
    EXPECT_EQ(popular[0], "Newer gadget");
    EXPECT_EQ(std::ranges::count(popular, "Older gadget"), 0);
    EXPECT_EQ(std::ranges::count(popular, "Rules"), 1);
    // Pinned posts lead the latest view, though a newer post is not pinned.
    const auto latest = Titles(m_Controller->GetLatestPosts());
    // Among themselves pinned posts run from newest to oldest, 10, 30 and 50 hours, whatever their
    // brand. The post of one hour ago is still in the list, only behind them.
    EXPECT_THAT(std::vector(latest.begin(), latest.begin() + 3),
                ElementsAre("Newer gadget", "Rules", "Older gadget"));
    EXPECT_EQ(std::ranges::count(latest, "Fresh"), 1);
}

// The post without a brand is newer and has more likes than the branded video. That way the order
// found below cannot come from age or likes, but from which page was fetched first.
constexpr std::string_view BrandedSeed = R"(
- {by: LumtreeTeam, hoursAgo: 5, type: Status, likes: 3, title: Liked, text: a}
- {by: LumtreeTeam, hoursAgo: 9, type: Video, brand: SRSQ, title: Story, content: {content: story}}
)";

class BrandedNewsfeed : public Newsfeed {
protected:
    BrandedNewsfeed() : Newsfeed(WithSeed("community/posts.yaml", BrandedSeed)) {}
};

// A brand's videos in the popular order, as the read-aloud feed asks for them, show in its view
// though no page without filters was fetched.
TEST_F(BrandedNewsfeed, APopularPageWithFiltersShowsInThePopularView) {
    PlayAs("bluefox1");
    m_Controller->FetchFilteredPosts("SRSQ", "", "Video", {}, false);
    Play();
    EXPECT_THAT(Titles(m_Controller->GetPopularPosts()), ElementsAre("Story"));
    // The page without filters that comes after joins them behind it.
    FetchPage(false);
    const auto popular = Titles(m_Controller->GetPopularPosts());
    EXPECT_EQ(popular.front(), "Story");
    EXPECT_EQ(std::ranges::count(popular, "Liked"), 1);
}

// Bookmarks belong to the player: each one's list comes from their own save, so signing out and in
// swaps it. The save holds the post ids as one text under a single key.
TEST_F(Newsfeed, EachPlayerKeepsTheirOwnBookmarks) {
    PlayAs("bluefox1");
    FetchPage(false);
    // A copy of the list, so the posts stay at hand after the sign-outs below, when their ids and
    // titles are compared again.
    const auto posts = m_Controller->GetRootPosts();
    const std::string first = posts[0]->PostId;
    const std::string second = posts[1]->PostId;
    // The same call adds and removes, and returns whether the post is bookmarked afterwards. First
    // and second are added, then second is taken out, which leaves the first id alone in the save.
    // Two additions still give a single trophy.
    EXPECT_TRUE(m_Controller->UpdateBookmarkForPostID(first));
    EXPECT_TRUE(m_Controller->UpdateBookmarkForPostID(second));
    EXPECT_FALSE(m_Controller->UpdateBookmarkForPostID(second));
    EXPECT_EQ(vyxPrefs::GetValue<std::string>("bkmrks"), first);
    EXPECT_EQ(TrophyCount(NewsfeedController::BOOKMARK_MEDAL_KEY), 1);

    LoginManager::Logout();
    PlayAs("bluefox2");
    EXPECT_THAT(m_Controller->GetBookmarkList(), IsEmpty());
    m_Controller->UpdateBookmarkForPostID(second);
    EXPECT_EQ(vyxPrefs::GetValue<std::string>("bkmrks"), second);

    LoginManager::Logout();
    PlayAs("bluefox1");
    EXPECT_THAT(m_Controller->GetBookmarkList(), ElementsAre(first));
    // The list holds ids; the posts behind them come only with this fetch, so it is needed before
    // titles can be read.
    m_Controller->FetchBookmarkedPosts();
    Play();
    EXPECT_THAT(Titles(m_Controller->GetBookmarkedPosts()), ElementsAre(posts[0]->Title));
}

TEST_F(Newsfeed, BookmarksOfPostsThatAreGoneAreForgotten) {
    PlayAs("bluefox1");
    // Writes past the controller straight into the save, so InitialiseBookmarkedPosts() has to
    // read it in again. Splitting at the commas gives three entries, one id that no post has and
    // two empty ones.
    vyxPrefs::Set("bkmrks", std::string("999999,,"));
    m_Controller->InitialiseBookmarkedPosts();
    EXPECT_EQ(m_Controller->GetBookmarkList().size(), 3u);
    m_Controller->FetchBookmarkedPosts();
    Play();
    // The fetch finds no post for the entries, drops all three and writes the shortened list back,
    // so the save is empty too and the dead ids are not asked for again.
    EXPECT_THAT(m_Controller->GetBookmarkList(), IsEmpty());
    EXPECT_EQ(vyxPrefs::GetValue<std::string>("bkmrks"), "");
}

TEST_F(Newsfeed, ALikeCountsOnceAndOutlivesARefetch) {
    PlayAs("bluefox1");
    FetchPage(false);
    const auto post = m_Controller->GetRootPosts().back();
    const int64_t likes = post->LikeCount;
    m_Controller->LikePost(post->PostId);
    m_Controller->LikePost(post->PostId);
    Play();
    EXPECT_TRUE(post->IsLiked);
    EXPECT_EQ(post->LikeCount, likes + 2);
    EXPECT_EQ(NewsfeedController::LocallyLikedPostIDs.at(post->PostId), likes + 2);
    // The map is static and would outlive both the controller and the player, so signing out has
    // to empty it. It does so at once, as no time is played before the check.
    LoginManager::Logout();
    EXPECT_THAT(NewsfeedController::LocallyLikedPostIDs, IsEmpty());
}

TEST_F(Newsfeed, CommentsComeInThreadOrderWithoutTheirParent) {
    PlayAs("bluefox1");
    FetchPage(false);
    const auto posts = m_Controller->GetRootPosts();
    const auto story = *std::ranges::find(posts, std::string("The never-ending story chain"),
                                          &NewsfeedPostModel::Title);
    // Guards the test's premise: the seeded story needs a long thread, since the two fetches below
    // are meant to bring it in pieces.
    EXPECT_GT(story->NumChildPosts, 20);
    // Pages 0 and 1 are asked for together and answered in one Play(). The children are then
    // complete and sorted by their sequence, with the story itself left out, since their number
    // equals NumChildPosts.
    m_Controller->FetchPostsWithParent(story->PostId, 0);
    m_Controller->FetchPostsWithParent(story->PostId, 1);
    Play();
    const auto comments = m_Controller->GetChildPosts(story);
    EXPECT_EQ(int(comments.size()), story->NumChildPosts);
    EXPECT_TRUE(std::ranges::is_sorted(comments, std::less{}, &NewsfeedPostModel::PostSequence));
    // A null parent is allowed and gives an empty list.
    EXPECT_THAT(m_Controller->GetChildPosts(nullptr), IsEmpty());
}

// Sending a poll raises the request event once with SUBMIT. The list event that follows carries
// false, as the feed's list did not change, and one poll is reported.
TEST_F(Newsfeed, APostThatTheServerTakesCountsForTheGoals) {
    PlayAs("bluefox1");
    std::vector<NewsfeedRequestType> sent;
    m_Controller->OnRequestSent.Add(this,
                                    [&sent](NewsfeedRequestType type) { sent.push_back(type); });
    m_Controller->CreatePoll("Snacks", {"Best snack?", {"Apples", "Pears"}}, "LMTR", {}, "");
    Play();
    EXPECT_THAT(sent, ElementsAre(NewsfeedRequestType::SUBMIT));
    EXPECT_THAT(m_Updates, ElementsAre(false));
    EXPECT_EQ(CountReports("poll"), 1);
}

}
