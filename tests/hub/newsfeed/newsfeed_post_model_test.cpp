/*
 * Checks single post records apart from the feed: how a parent id decides whether a post is a
 * root, how a picture is downloaded once and shared by all who ask, and how comic posts turn into
 * pictures or empty comics. The fixture builds posts directly and collects picture answers in a
 * list, in the order they come. Downloads need played time, while held pictures and refusals are
 * answered inside the call, so where Play() stands in a test matters.
 */
#include "engine/base/json.h"
#include "hub/comics/comic.h"
#include "hub/newsfeed/newsfeed_post_model.h"
#include "support/signed_in_test.h"

using namespace Hub;

namespace {

class NewsfeedPost : public SignedInTest {
protected:
    NewsfeedPost() { StartGame(); }

    // The address goes in as a JSON content record, the shape GetContent() reads it from. The
    // address is not checked here, so tests can pass one that must be refused.
    static NewsfeedPostModel::Pointer Picture(const std::string& address) {
        return MakePost({.content = NewsfeedContentModel::GetJsonFromContentModel({address}),
                         .contentType = NewsfeedContentType::Image,
                         .postId = "7"});
    }

    /// Asks for the post's picture; the answers pile up in `m_Answers`.
    void AskForPicture(const NewsfeedPostModel::Pointer& post) {
        post->GetImageContent({this, [this](Ref<Sprite> sprite) { m_Answers.push_back(sprite); }});
    }

    std::vector<Ref<Sprite>> m_Answers;
};

// Absent, null, empty, own id and another's id are five separate cases. An empty parent id makes a
// root, yet HasNoParent() is false for it; a post that names itself is a root without a parent,
// yet its id is sent back. Code that swaps IsRoot() and HasNoParent() would treat these two
// differently.
TEST_F(NewsfeedPost, AnEmptyParentIdIsNotAnAbsentOne) {
    struct Case {
        std::string_view json;
        bool isRoot, hasNoParent, isSentAsNone;
    };
    for (const Case& c : {Case{R"({"postId": "4"})", true, true, true},
                          Case{R"({"postId": "4", "parentId": null})", true, true, true},
                          Case{R"({"postId": "4", "parentId": ""})", true, false, true},
                          Case{R"({"postId": "4", "parentId": "4"})", true, true, false},
                          Case{R"({"postId": "4", "parentId": "3"})", false, false, false}}) {
        const PostResponseModel record = PostResponseModel::ParseJson(Json::Parse(c.json));
        const auto post = MakePost(record);
        EXPECT_EQ(post->IsRoot(), c.isRoot) << c.json;
        EXPECT_EQ(post->HasNoParent(), c.hasNoParent) << c.json;
        // Sent back, an empty parent id is none.
        EXPECT_EQ(Json::Parse(PostRequestModel::From(record).ToJson())["parentId"].IsNull(),
                  c.isSentAsNone)
            << c.json;
    }
}

TEST_F(NewsfeedPost, EveryoneWhoAsksDuringOneDownloadGetsItsOnePicture) {
    const auto post = Picture(*MediaAddressOf("newsfeed/lantern_night.jpg"));
    AskForPicture(post);
    AskForPicture(post);
    // Nothing may be answered before time is played; both requests wait on the one download and
    // then get the same sprite, not two equal ones.
    EXPECT_TRUE(m_Answers.empty());
    Play();
    ASSERT_EQ(m_Answers.size(), 2u);
    ASSERT_TRUE(m_Answers[0]);
    EXPECT_EQ(m_Answers[1], m_Answers[0]);
    // Once held, it is answered at once.
    AskForPicture(post);
    ASSERT_EQ(m_Answers.size(), 3u);
    EXPECT_EQ(m_Answers[2], m_Answers[0]);

    // A download that is cleaned up answers nobody; the next one answers everyone who waited.
    m_Answers.clear();
    const auto other = Picture(*MediaAddressOf("newsfeed/lantern_night.jpg"));
    AskForPicture(other);
    // Cleaning up stops the download but keeps the waiting callback. That is why the single ask
    // after it brings two answers: the one left from before and its own.
    other->CleanupImage();
    Play();
    EXPECT_TRUE(m_Answers.empty());
    AskForPicture(other);
    Play();
    ASSERT_EQ(m_Answers.size(), 2u);
    EXPECT_TRUE(m_Answers[0] && m_Answers[1] == m_Answers[0]);
}

// The poll has no picture by its type, the file address is refused before any download. Both get
// an empty sprite inside the call, without Play(), so a caller is never left waiting.
TEST_F(NewsfeedPost, APostThatIsNoPictureOrNamesNoWebAddressAnswersNothingAtOnce) {
    const auto poll = MakePost({.content = "{}", .contentType = NewsfeedContentType::Poll});
    AskForPicture(poll);
    const auto local = Picture("file:///etc/hostname");
    AskForPicture(local);
    ASSERT_EQ(m_Answers.size(), 2u);
    EXPECT_FALSE(m_Answers[0] || m_Answers[1]);
    EXPECT_THAT(m_Log.TakeWarnings(),
                testing::Contains(testing::HasSubstr("file:///etc/hostname failed")));
    // A failure is not kept: the next ask tries again.
    AskForPicture(local);
    EXPECT_EQ(m_Answers.size(), 3u);
    m_Log.TakeWarnings();
}

// For this user name the model changes the type from Comic to Image and takes the first panel's
// background key as its content, turned into an escaped media address. The expectations use the
// changed type, not the one handed in.
TEST_F(NewsfeedPost, TheComicClubsWebSitePostsShowTheirFirstPanelsBackground) {
    ComicCreation::Comic comic;
    // A comic made from scratch already has a panel, so front() is valid here. It is no longer so
    // after the clear() below.
    comic.panels.front()->backgroundAssetKey = "club/page one.png";
    const auto post = MakePost({.content = ComicCreation::ComicToJson(comic),
                                .contentType = NewsfeedContentType::Comic,
                                .userName = "WrenfieldComicClub"});
    EXPECT_EQ(post->ContentType, NewsfeedContentType::Image);
    EXPECT_EQ(post->GetContent(), *MediaAddressOf("club/page one.png"));
    EXPECT_TRUE(post->GetContent().ends_with("club/page%20one.png"));

    // One without a panel has no picture to show; an unreadable comic is an empty one.
    comic.panels.clear();
    const auto bare = MakePost({.content = ComicCreation::ComicToJson(comic),
                                .contentType = NewsfeedContentType::Comic,
                                .userName = "WrenfieldComicClub"});
    EXPECT_EQ(bare->GetContent(), "");
    const auto broken =
        MakePost({.content = "{oops", .contentType = NewsfeedContentType::Comic, .title = "Torn"});
    // This post has no club user name, so it stays a comic. Unreadable content still leaves a
    // comic object in place, which views can use without a null check, and the error names the
    // post by its title.
    ASSERT_TRUE(broken->Comic);
    EXPECT_THAT(m_Log.TakeErrors(),
                testing::ElementsAre("Comic \"Torn\" failed to load from json data"));
}

}
