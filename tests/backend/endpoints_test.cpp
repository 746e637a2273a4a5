// Every endpoint, called against the real local server.

#include "backend/groups/groups_api.h"
#include "backend/requests/player/account_requests.h"
#include "backend/requests/player/leaderboard_requests.h"
#include "backend/requests/player/reading_requests.h"
#include "backend/requests/player/storage_requests.h"
#include "backend/requests/player/store_requests.h"
#include "backend/requests/social/circle_requests.h"
#include "backend/requests/social/friend_requests.h"
#include "backend/requests/social/moderation_requests.h"
#include "backend/requests/social/newsfeed_requests.h"
#include "backend/requests/social/picture_requests.h"
#include "backend/requests/social/profile_requests.h"
#include "backend/requests/world/content_requests.h"
#include "backend/requests/world/media_requests.h"
#include "backend/requests/world/session_requests.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/files.h"
#include "engine/content/content_folder.h"
#include "engine/render/texture.h"
#include "services/operator.h"
#include "support/backend_test.h"

// One case: a request, its arguments, and what must hold of its answer `r`.
#define CASE_AS(Request, Response, arguments, holds)                                               \
    Check<HttpServerResponse_##Response>(#Request ": " #holds,                                     \
                                         Ask<HttpServerRequest_##Request> arguments,               \
                                         [&](const auto& r) { return bool(holds); })
// For requests whose response type has the same name. The expression yields the checked response,
// so a test can go on with one of its members. Commas in the arguments are covered by their own
// parentheses; a condition with commas inside braces needs extra ones.
#define CASE(Name, arguments, holds) CASE_AS(Name, Name, arguments, holds)
// With true as the condition, what remains is the check in Success that the request went through.
#define DONE(Name, arguments) CASE(Name, arguments, true)

namespace {

constexpr const char* Fox = "bluefox1";
constexpr const char* Owl = "redowl2";
constexpr const char* Isbn = "9780000001078";
/// Holds every character that means something in an address.
constexpr const char* Awkward = "a+b&c/d?e=f#g %20é";

// Gives the server a copy of the content folder's seed data with the store swapped for two known
// goods, so that counts, order and prices in the tests don't depend on the real shop.
Services::LocalServicesOptions WithAStore() {
    const std::filesystem::path seeds = NewTestFolder("seeds");
    copy(ContentFolder::Root() / "services", seeds, std::filesystem::copy_options::recursive);
    // Clears the copied goods before the new file is written; left in place, they could be listed
    // beside the hat and the sofa.
    remove_all(seeds / "store");
    Files::WriteAtomically(seeds / "store/goods.json", R"([
        {"uniqueId": "hat", "name": "Hat", "tokenPrice": 50, "tags": ["TYP_Outfit"]},
        {"uniqueId": "sofa", "name": "Sofa", "tokenPrice": 80, "tags": ["TYP_Furniture"]}])");
    return {.seedFolder = seeds};
}

// Signs up two players, talks to the server as one of them, and switches with Become when a test
// needs the other side of an exchange.
class Endpoints : public BackendTest {
protected:
    Endpoints() : BackendTest(WithAStore()) {}

    // Response can't be deduced from a lambda, so the macros name it. A condition that fails is
    // reported under its own source text and the response is still returned, so the test goes on.
    template <class Response>
    static Response Check(const char* description, const ServerResponse& response,
                          std::function<bool(const Response&)> holds) {
        const Response success = Success<Response>(response);
        EXPECT_TRUE(holds(success)) << description;
        return success;
    }

    static void Become(std::shared_ptr<User> player) { R2UServerManager::SetUser(player); }

    std::shared_ptr<User> m_Owl = SignUp(Owl);
    // Declared after m_Owl, so Fox signs up last and is the current player when a test begins.
    std::shared_ptr<User> m_Fox = SignUp(Fox);
    const Bytes m_Png = Picture(2, 2).EncodePng();
};

}

TEST_F(Endpoints, Accounts) {
    // The loop binds to a member of the returned response, which keeps the whole temporary alive
    // until the loop ends.
    for (const std::string& category :
         CASE_AS(Registration_GetRegistrationCategories, GetRegistrationCategories, (),
                 r.Categories.size() == 15)
             .Categories)
        CASE_AS(Registration_GetRegistrationCategoryEntries, GetRegistrationCategoryEntries,
                (category), r.Category == category && islower(r.Entries.at(0)[0]));
    const std::string name = CASE(Registration_RegisterScreenName, ("tiny", "frog"),
                                  r.word2 == "frog" && r.word3.starts_with("tinyfrog"))
                                 .word3;
    // The awkward text passes through registration and again through login, so a character lost or
    // altered in just one of them would make the login fail.
    CASE_AS(Registration_RegisterNewUser, User,
            (name, Awkward, Awkward, "a+b@example.com", "tiny", "sea serpent"),
            r.user->UserName() == name);
    CASE_AS(Login, User, (name, Awkward),
            r.user->UserName() == name && r.user != R2UServerManager::GetUser());
    CASE_AS(RefreshAccessToken, User, (m_Fox->RefreshToken()), r.user == m_Fox);
    DONE(AccountRecovery_ForgotPassword, ("a+b@example.com"));
    // Asked without CASE because a refusal is expected here, and Success would count it as a
    // failure.
    EXPECT_EQ(Ask<HttpServerRequest_AccountRecovery_ForgotPassword>("nonsense")->Error,
              "invalid email address format");
    CASE(NewsletterSubscription, ("me@example.com", "dad@example.com", true),
         r.ReceiveNewsletters && r.ParentEmail == "dad@example.com");
    // True here means banned: false before the operator's ban and true after it. Misc_Filter uses
    // the same field the other way round, where true means the text may pass.
    CASE(Misc_UserStatus, (), !r.m_status);
    m_Services.GetOperator().SetBanned(Fox, true);
    CASE(Misc_UserStatus, (), r.m_status);
    DONE(Misc_DeleteAccount, ());
    EXPECT_THAT(Ask<HttpServerRequest_Login>(Fox, Password)->Body,
                testing::HasSubstr("Failed to authenticate"));
}

TEST_F(Endpoints, SavesTokensAndScores) {
    UserAttributeModel record{
        .userName = Fox, .value = "\"é\"", .visibility = StorageVisiblity::Public};
    CASE(Storage_SetAttribute, (Awkward, "LMTR", record), r.SavedAttributeName == Awkward);
    CASE(Storage_GetAttribute, (Awkward, "LMTR"), r.Value == record.value);
    // A player without this attribute reads as the marker #EMPTY, not as a failed request.
    CASE(Storage_GetAttribute, (Awkward, "LMTR", Owl), r.Value == "#EMPTY");
    record.name = Awkward;
    record.brand = "LMTR";
    record.value = "2";
    // Comes after the name, brand and value are set, so that anything the key takes from the
    // record is in place.
    record.GenerateSecurityKey();
    DONE(Storage_UpdateAttribute, (record, Awkward, "LMTR", "0"));
    CASE(Storage_GetAllForUser, (),
         r.Value.at(0).value == "2" && r.Value[0].name == Awkward &&
             r.Value[0].visibility == StorageVisiblity::Public);
    CASE(Storage_DeleteAttribute, (Awkward, "LMTR", "0"), r.AttributeName == Awkward);
    CASE(Storage_GetAllForUser, (), r.Value.empty() && r.UserName == Fox);
    // The 51 letters are cut to 50 and the save still succeeds; the value then reads back under
    // LMTR, the brand in the record, although 16 letters were passed as the brand.
    CASE(Storage_SetAttribute, (std::string(51, 'k'), std::string(16, 'b'), record),
         r.SavedAttributeName == std::string(50, 'k'));
    CASE(Storage_GetAttribute, (std::string(50, 'k'), "LMTR"), r.Value == "2");
    EXPECT_EQ(m_Log.TakeErrors().size(), 2u);

    CASE(Store_GetAllStoreItems, (), r.Items.size() == 2 && r.Items[0].tokenPrice == 50);
    CASE(Store_GetAllStoreItemsWithTag, ("TYP_Furniture"), r.Items.at(0).uniqueId == "sofa");
    DONE(Tokens_AddOrRemoveTokens, (25));
    DONE(Tokens_AddOrRemoveTokens, (-5));
    CASE(Tokens_GetTokens, (), r.tokens == 20);
    m_Services.GetOperator().SendAlert(Fox, "Be kind");
    CASE(UserAlerts_GetAllUnreadAlerts, (),
         r.Models.at(0).m_Text == "Be kind" && r.Models[0].m_PostedOn > 0);
    // Fetching the alerts once marks them as read, so the same question now finds none.
    CASE(UserAlerts_GetAllUnreadAlerts, (), r.Models.empty());

    // The key is computed from the same brand, board, player and score as the entry, so a changed
    // score needs a new key: 5 and 9 each get their own.
    const auto entry = [](int score) {
        return LeaderboardModel{.brand = "SKRL",
                                .leaderboardId = Awkward,
                                .score = score,
                                .securityKey = R2UServerManager::GetSecurityKey(
                                    {"SKRL", Awkward, Fox, std::to_string(score)}),
                                .userName = Fox};
    };
    DONE(Leaderboards_CreateLeaderboardEntry, ("SKRL", Awkward, Fox, entry(5)));
    DONE(Leaderboards_UpdateLeaderboardEntry, (entry(9)));
    CASE(Leaderboards_GetLeaderboardEntries, ("SKRL", Awkward, true), r.Model.at(0).score == 9);
    CASE(Leaderboards_GetUserLeaderboardEntry, ("SKRL", Awkward, Fox), r.Model.rank == 1);
    DONE(Leaderboards_DeleteUserLeaderboardEntry, ("SKRL", Awkward, Fox));
}

TEST_F(Endpoints, SummerReading) {
    DONE(SRC_CreateProfile, (SRCProfileData{false}));
    DONE(SRC_UpdateProfile, (SRCProfileData{true}));
    DONE(SRC_DoCheckIn, (SRCCheckinSubmitData{"Frost", 15}));
    EXPECT_EQ(Ask<HttpServerRequest_SRC_DoCheckIn>(SRCCheckinSubmitData())->Error,
              "You have already checked in today, come back tomorrow!");
    // showInLeaderboards is true although the profile was created with false, so the update took
    // effect. The profile is kept for its currentCheckinId, which the book report needs.
    const SRCUserDetails profile =
        CASE(SRC_GetProfile, (),
             r.SRCProfile.currentStreak == 1 && r.SRCProfile.showInLeaderboards &&
                 r.SRCProfile.NextCheckinAtDate() > Time::LocalNow())
            .SRCProfile;
    CASE(SRC_GetCheckins, (),
         r.SRCCheckinData.at(0).minutesRead == 15 &&
             DateTime::TryParse(r.SRCCheckinData[0].checkinDate));
    // Three names are asked for and two come back, because no player is called by the awkward text
    // and unknown names are left out.
    CASE(SRC_GetOtherUserDetails, (std::vector<std::string>{Fox, Awkward, "amberotter4172"}),
         r.SRCUsers.size() == 2);
    CASE(SRC_GetGlobalStats, (), r.SRCGlobalStatsData.sevenDayStreak == 3);
    DONE(SRC_ReportBookTitle, (profile.currentCheckinId));
    // Moving the clock 3 days on leaves a gap in the check-ins, and the streak falls from 1 to 0.
    // It stands last because the steps above depend on the day.
    Time::SetUtcNow(Time::UtcNow().AddDays(3));
    CASE(SRC_GetProfile, (), r.SRCProfile.currentStreak == 0);
}

TEST_F(Endpoints, FriendsProfilesAndPictures) {
    const std::vector<std::string> both{Fox, Owl};
    DONE(Friends_RequestFriend, (Owl));
    DONE(Nickname_UpdateMyNickname, ("Foxy"));
    CASE(Nickname_GetMyNickname, (), r.ResponseModel->nickname == "Foxy");
    DONE(Signatures_Set, ());
    CASE(Signatures_Get, (), r.Signatures.at(0).text == "");
    CASE(Signatures_GetPending, (), !r.Signature.text);
    DONE(Signatures_Set, (Awkward));

    Become(m_Owl);
    CASE(Friends_GetPendingRequests, (), r.Models.at(0).friendUserName == Fox);
    DONE(Friends_ReplyRequest, (FriendRequestReplyModel{true, Fox}));
    CASE(Friends_GetAllFriends, (), r.Models.at(0).timestamp > 0);
    CASE(Nickname_ListNicknames, (both), r.ResponseModel.at(0).userName == Fox);
    CASE(Signatures_Get, (both), r.Signatures.at(0).text == Awkward);
    DONE(Nickname_ReportNickname, (Fox, "rude"));
    DONE(Signatures_Report, (Fox));
    DONE(Player_Report, (Fox, "rude"));
    // Nickname, signature and player reports end up in one list, 1 + 1 + 1 = 3.
    EXPECT_EQ(m_Services.GetOperator().ListReports().size(), 3u);
    DONE(Friends_RemoveFriend, (Fox));
    CASE(Friends_GetAllFriends, (), r.Models.empty());
    DONE(Friends_BlockUser, (Fox));
    CASE(Friends_GetAllBlockedUsers, (), r.Models.at(0).friendUserName == Fox);

    CASE(Misc_Filter, ("Hello"), r.m_status);
    CASE(Misc_Filter, ("You LOSER"), !r.m_status);
    // Whole words are masked, one star for each letter: dumb becomes four stars, while dumbo keeps
    // its letters.
    CASE(Crisp_CheckContent, ("key", Owl, Fox, "dumb & dumbo", "chat"),
         r.result == 1 && r.filteredMessage == "**** & dumbo");
    const std::string picture = CASE_AS(Pictures_UploadPicture, Picture_UploadPicture,
                                        (m_Png, PictureType::CustomImage), !r.PictureName.empty())
                                    .PictureName;
    CASE(Pictures_GetPictures, (),
         r.Pictures.at(0).url == R2UServerManager::NewsfeedMediaURL() + picture);
    // The name returned by the upload is enough to fetch the file again, and the bytes must match
    // the original exactly.
    CASE(GetData, (picture), ToBytes(r.Data) == m_Png);
    CASE_AS(Pictures_DeletePicture, Picture_DeletePicture, (picture), true);
}

TEST_F(Endpoints, Circles) {
    using enum CircleMemberStatus;
    DONE(Circles_CreateCircle, (CircleModel{.circleName = "Den",
                                            .circleType = CircleType::Private,
                                            .circleCategory = CircleCategory::Classroom}));
    // The circle was created without an id, so the list is read to get the one the server gave it.
    CircleModel den =
        CASE(Circles_ListMyCircles, (CircleCategory::Any, CircleType::Any, false, 0, 20, true),
             r.ResponseModel.at(0).circleOwner == Fox && r.ResponseModel[0].srcTotalCheckins == 0)
            .ResponseModel[0];
    const int64_t id = *den.circleId;
    den.circleDescription = "Cosy";
    // With the id filled in, the create request edits the existing circle; the new description
    // shows in Owl's list below.
    DONE(Circles_CreateCircle, (den));
    DONE(Circles_SubmitBookName, (id, "Frost"));

    Become(m_Owl);
    // The circle is private, so joining leaves Owl at RequestedJoin until Fox approves, and the
    // member count then becomes 2.
    DONE(Circles_JoinCircle, (id));
    CASE(Circles_ListCircles, (CircleCategory::Classroom, CircleType::Private, true, 1, 1, false),
         r.ResponseModel.at(0).myMembershipStatus == RequestedJoin &&
             r.ResponseModel[0].circleDescription == "Cosy" &&
             !r.ResponseModel[0].srcTotalCheckins);
    DONE(Circles_ReportCircle, (id, "too cosy"));

    Become(m_Fox);
    DONE(Circles_ApproveMember, (id, Owl, true));
    CASE(Circles_GetCircleWithMembers, (id, true),
         r.ResponseModel->circleModel.circleCurrentMemberCount == 2 &&
             r.ResponseModel->circleMembers.at(0).readingBook == "Frost");
    DONE(Circles_RemoveUserFromCircle, (id, Owl));
    DONE(Circles_InviteToCircle, (id, Owl));
    Become(m_Owl);
    // Owl was removed and then invited again, so leaving here ends an invitation, not a
    // membership.
    DONE(Circles_LeaveCircle, (id));
    Become(m_Fox);
    DONE(Circles_DeleteCircle, (id));
}

TEST_F(Endpoints, Newsfeed) {
    using Modifier = HttpServerRequest_Newsfeed_GetFilteredPosts::Modifier;
    const std::vector<int64_t> anyCircle;
    const PostRequestModel poll{.brand = Awkward,
                                .content = R"({"Answers":["a","b","c"]})",
                                .contentType = NewsfeedContentType::Poll,
                                .title = "Which?"};
    CASE(Newsfeed_SubmitPost, (poll, m_Png), r.Model.title == "Which?");
    // Brands, players and post types are comma-separated lists, so the awkward brand has to
    // survive beside WCC and still match the one poll.
    PostResponseModel post =
        CASE(Newsfeed_GetFilteredPosts,
             (0, Awkward + std::string(",WCC"), "redowl2,bluefox1", "Status,Poll", anyCircle,
              Modifier::Recent),
             r.Models.size() == 1 && r.Models[0].contentType == NewsfeedContentType::Poll &&
                 !r.Models[0].circleId)
            .Models.at(0);
    const std::string id = post.postId;
    // Allows one hour of difference, so a time read in the wrong zone, for instance 2 hours off,
    // would fail.
    EXPECT_NEAR((Time::UtcNow() - post.postedDate).GetTotalHours(), 0, 1);
    CASE(Newsfeed_GetFilteredPosts,
         (0, "", "", "", std::vector<int64_t>{5, 8606}, Modifier::Popular),
         r.Models.at(0).circleName == "Announcements");
    // Starts one millisecond before the poll, so the poll falls inside the range and older posts
    // stay out.
    CASE(Newsfeed_GetTopPosts, (post.postedDate.ToUnixMilliseconds() - 1, 0), r.Models.size() == 1);
    CASE(Newsfeed_GetPinnedPosts, (), r.Models.at(0).pinned);
    post.title = "Edited";
    CASE(Newsfeed_UpdatePost, (PostRequestModel::From(post)),
         r.Model.title == "Edited" && r.Model.postId == id);
    // Giving a parent makes this a comment: it gets depth 1 and takes the poll's id as its thread.
    DONE(Newsfeed_SubmitPost, (PostRequestModel{.content = "hi", .parentId = id}));
    CASE(Newsfeed_GetChildrenPosts, (id, 0),
         r.Models.at(0).depth == 1 && r.Models[0].threadId == id);
    // Both are sent twice to show that repeating them adds nothing: the results below hold a
    // single vote and the like count is 1.
    for (int time = 0; time < 2; ++time) {
        CASE(Newsfeed_LikePost, (id), r.PostID == id);
        CASE(Newsfeed_VotePoll, (id, 2), r.PostID == id);
    }
    // Choice 2 counts from zero, so the vote is in the third of five places although the poll has
    // three answers. The parentheses keep the commas in the braces from splitting the macro
    // argument.
    CASE(Newsfeed_GetPollResults, (id),
         r.PlayerVote == 2 && r.Results == (std::vector{0, 0, 1, 0, 0}));
    CASE(Newsfeed_GetPostsByIDList, (id + ",1"),
         r.Models.size() == 2 && r.Models[0].likeCount == 1);
    CASE(Newsfeed_GetPostsByLinkList, (std::to_string(post.shortLinkId)),
         r.Models.at(0).numChildPosts == 1);
    CASE(Newsfeed_ReportPost, ("1", "default"), r.PostID == "1");
    CASE_AS(Newsfeed_ReportComic, Newsfeed_ReportPost, ("2", m_Png, "default"), r.PostID == "2");
    CASE(Newsfeed_DeletePost, (id), r.PostID == id);
    CASE(Newsfeed_GetBrightcoveVideo, ("island_day"),
         r.URL == R2UServerManager::url() + "videos/island_day.mp4");
    R2UServerManager::LogOut();
    // Only the comic club's lists may be read without signing in.
    NewsfeedMode::m_WrenfieldComicClubEnabled = true;
    CASE(Newsfeed_GetFilteredPosts, (0, "WCC", "", "Comic", anyCircle, Modifier::Popular),
         r.Models.size() == 2);
}

TEST_F(Endpoints, EventsAndSessions) {
    // Taken as server time, which the event times below are compared with; adding 7200 seconds
    // makes a two-hour window.
    const int64_t now = m_Fox->ServerTimeNowUnix();
    CASE_AS(Events_GetEventsFromTo, Events_GetEvents, (now, now + 7200),
            r.Events.size() >= 40 && r.Events.back().eventStartTime > now);
    CASE(Events_GetEventsOfType, (1), r.Events.at(0).eventType == 1);
    CASE(Events_GetNonMapGameEvents, (),
         r.Events.at(0).eventSubType == 9 && r.Events[0].eventEndTime >= now);
    CASE(Misc_GameLiftJoinOrCreateSession, ("MAIN_island"),
         r.m_GameliftPlayerSessionModel.port > 0);
    // Fox's join opened the session; its id lets Owl enter the same one, and the count of 2 below
    // proves that both are in it.
    const std::string room =
        CASE(Misc_GameLiftListSessions, ("MAIN_island"), r.m_GameliftGameSessionModels.size() == 1)
            .m_GameliftGameSessionModels.at(0)
            .gameSessionId;
    Become(m_Owl);
    CASE(Misc_GameLiftJoinOrCreateSession, ("MAIN_island", room),
         r.m_GameliftPlayerSessionModel.ipAddress == "127.0.0.1");
    CASE(Misc_GameLiftListSessions, ("MAIN_island"),
         r.m_GameliftGameSessionModels.at(0).currentPlayerSessionCount == 2);
    CASE(Misc_GetChatServer, (), r.port > 0);
    EXPECT_THAT(m_Log.TakeWarnings(), testing::IsEmpty());
}

TEST_F(Endpoints, BooksAndFilesForAGuest) {
    Become(User::CreateGuest());
    DONE(Store_GetAllStoreItems, ());
    // The value is itself JSON text inside the record, so it is parsed separately to reach the
    // books.
    CASE(Metadata_GetMetadata, ("BookList_SKRL.A"),
         r.Models.at(0).metaKey == "BookList_SKRL.A" &&
             FromJson<BooksModel>(r.Models[0].value).BOOKS.at(0).ID == Isbn);
    CASE(Books_GetBookByISBN, (Isbn),
         r.Model.availabilityPAIS && r.Model.seriesNumber == "1" &&
             r.Model.textRoleContributorIDs.at(0).name == "Marisol Quill");
    CASE(Books_GetCoverByISBN, (Isbn), r.CoverTexture->GetWidth() == 300 && r.ISBN == Isbn);
    CASE(GetData, ("ebooks/small-stars.json"), r.Data.starts_with("{"));
    CASE(Ads_GetAds, ("minigame"), r.Ads.size() == 1 && r.Ads[0].imageURL.ends_with(".jpg"));
    CASE(GetImage, ("covers/frost-wings.jpg", true, 512, 512), r.Image->GetHeight() == 420);
    CASE(Books_GetAudioExcerpt, ("audio/egg-in-attic.mp3", Isbn), r.AudioClip->GetLength() > 30);
}

TEST_F(Endpoints, GroupsApiTurnsEachOutcomeIntoATextForTheScreen) {
    // Shared with the callbacks, which are marked Forever and so may be kept longer than the
    // test's locals.
    const auto heard = std::make_shared<std::vector<std::string>>();
    const GroupsAPI::Callback note{Forever,
                                   [heard](const std::string& error) { heard->push_back(error); }};
    // Writes the error text and the list size as one string: "20" is twenty circles and no error,
    // while a failure ends in 0 for its empty list.
    const GroupsAPI::ListCallback noteList{
        Forever, [heard](const std::string& error, const std::vector<CircleModel>& list) {
            heard->push_back(error + std::to_string(list.size()));
        }};
    // The cases run in this order and build on each other: the first join succeeds, which is why
    // the same join right after it is refused.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] {
             GroupsAPI::FetchMyGroups(CircleCategory::Any, CircleType::Any, false, 0, noteList);
         },
         "0"},
        {[&] {
             GroupsAPI::FetchOtherGroups(CircleCategory::Any, CircleType::Any, false, 0, noteList);
         },
         "20"},
        {[&] {
             GroupsAPI::FetchOtherGroups(CircleCategory::Any, CircleType::Any, false, -1, noteList);
         },
         "Failed to fetch Circles from server.0"},
        {[&] { GroupsAPI::RequestOrJoinGroup(8606, note); }, ""},
        {[&] { GroupsAPI::RequestOrJoinGroup(8606, note); }, "You are already in this Circle."},
        {[&] { GroupsAPI::AcceptOrRejectPlayerRequest(8606, Owl, false, note); },
         "Failed to reject user 'redowl2'."},
        {[&] { GroupsAPI::DeleteGroup(8606, note); }, "Failed to delete Circle."},
        {[&] {
             // Goes last, since from here on no request reaches the server.
             R2UServerManager::UpdateAPIURLs("http://127.0.0.1:1/", "", "", "", "");
             GroupsAPI::CreateOrEditGroup({}, note);
         },
         "Failed to create Circle."},
    };
    for (const auto& [call, text] : cases) {
        call();
        FinishRequests();
        // Taking the list and leaving an empty one lets each case be judged alone, and the match
        // also demands exactly one answer.
        EXPECT_THAT(std::exchange(*heard, {}), testing::ElementsAre(text));
    }
}
