// What all requests share, against a server that answers as each test scripts it.

#include "backend/requests/player/account_requests.h"
#include "backend/requests/player/storage_requests.h"
#include "backend/requests/player/store_requests.h"
#include "backend/requests/social/circle_requests.h"
#include "backend/requests/social/moderation_requests.h"
#include "backend/requests/social/newsfeed_requests.h"
#include "backend/requests/social/picture_requests.h"
#include "backend/requests/world/content_requests.h"
#include "backend/requests/world/media_requests.h"
#include "backend/requests/world/session_requests.h"
#include "core/files/vyx_file_cache.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/text.h"
#include "engine/render/texture.h"
#include "engine/web/http_listener.h"
#include "support/backend_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Scripted {
    int status;
    std::string body;
};

// Both the status and the exact message mark an expired session. A 500 whose message starts with a
// small letter is an ordinary error, as one of the cases for JoinCircle shows.
const Scripted Expired{500, R"({"message": "Invalid user session"})"};
// Differs from the tokens a test signs in with, so a resent request can be told from the first
// attempt by its access-2.
const Scripted NewTokens{200, R"({"access": "access-2", "refresh": "refresh-2"})"};

// Builds a request without sending it, so that tables can hold requests of different types side by
// side.
template <class Request, class... Arguments>
ServerRequest Make(Arguments&&... arguments) {
    return std::make_shared<Request>(std::forward<Arguments>(arguments)...);
}

class RequestProtocol : public BackendTest {
protected:
    RequestProtocol() {
        // Each kind of service gets a path of its own, so a recorded target shows which URL a
        // request chose: a refresh starts with /auth/ and a data file with /files/.
        const std::string base = m_Server.GetAddress();
        R2UServerManager::UpdateAPIURLs(base, base + "auth/", base + "covers/", base + "files/",
                                        base);
        SignIn("access-1");
    }

    static void SignIn(const char* accessToken) {
        R2UServerManager::SetUser(
            std::make_shared<User>(accessToken, "refresh-1", DateTime(), DateTime()));
    }

    void Script(std::deque<Scripted> replies) {
        // Replaces the replies and forgets the requests seen, so each script is checked on its
        // own.
        const std::scoped_lock lock(m_Mutex);
        m_Replies = std::move(replies);
        m_Seen.clear();
    }

    /// Each request since the script was set, as its target and its token.
    std::vector<std::string> Seen() {
        const std::scoped_lock lock(m_Mutex);
        return m_Seen;
    }

private:
    void Answer(const HttpListener::Request& request, HttpListener::Response& response) {
        const std::scoped_lock lock(m_Mutex);
        EXPECT_EQ(request.headers.Get("GameId"), "LMTR");
        // The token follows the target after a space. Trimming removes that space when there is no
        // token, so such a request is recorded as its bare target.
        m_Seen.push_back(
            Strings::Trim(request.target + " " + request.headers.Get("Authorization")));
        // A request beyond the script fails the test, which is how an unwanted retry is noticed.
        // It has been recorded by then, so Seen still lists it.
        ASSERT_FALSE(m_Replies.empty()) << "unexpected request " << request.target;
        response.status = m_Replies.front().status;
        response.body = m_Replies.front().body;
        m_Replies.pop_front();
    }

    // Guards the replies and the recorded requests, which both the test and the listener's handler
    // use.
    std::mutex m_Mutex;
    std::deque<Scripted> m_Replies;
    std::vector<std::string> m_Seen;
    // Declared last because its handler uses the members above: they are built before it starts
    // and destroyed after it.
    HttpListener m_Server{
        0, [this](const auto& request, auto& response) { Answer(request, response); }};
};

constexpr const char* FirstAttempt = "/api/v1/misc/user/bstatus Bearer access-1";
constexpr const char* Refresh = "/auth/api/v1/auth/refresh?deviceType=mobile";

}

TEST_F(RequestProtocol, EachBadReplyGivesOneErrorInTheEndpointsOwnWords) {
    using Store = HttpServerRequest_Store_GetAllStoreItems;
    using Forgot = HttpServerRequest_AccountRecovery_ForgotPassword;
    // Each case is a request, its reply and the expected error, where an empty text means success.
    // Endpoints judge the same status differently: 204 is success for SetAttribute but an error
    // for JoinCircle and DeletePicture, and CheckContent accepts a 406 that carries a result.
    const std::tuple<ServerRequest, Scripted, std::string> cases[] = {
        {Make<Store>(), {401, ""}, "You need to be logged in."},
        {Make<Store>(), {403, ""}, "Forbidden"},
        {Make<Store>(), {404, ""}, "Not Found"},
        {Make<Store>(), {402, ""}, "HTTP/1.1 402 Payment Required"},
        {Make<Store>(), {200, ""}, "Received empty json"},
        {Make<Store>(), {200, "{}"}, "Received invalid json"},
        {Make<HttpServerRequest_Circles_JoinCircle>(1), {204, ""}, "Unexpected response code: 204"},
        {Make<HttpServerRequest_Circles_JoinCircle>(1),
         {500, R"({"message": "invalid user session"})"},
         "Unexpected response code: 500"},
        {Make<HttpServerRequest_Login>("a", "b"),
         {200, R"({"access": "a"})"},
         "Unknown error: Invalid data returned"},
        {Make<HttpServerRequest_Registration_RegisterNewUser>("", "", "", "", "", ""),
         {422, ""},
         "Registration Error: 422"},
        {Make<HttpServerRequest_Registration_GetRegistrationCategoryEntries>("Food"),
         {500, "?"},
         "Unexpected response code: 500"},
        {Make<Forgot>("a"), {200, R"({"errors": ["a", 1, "b"]})"}, "a\n\nb"},
        {Make<Forgot>("a"), {400, R"({"errors": {"x": 1, "y": "z"}})"}, "z"},
        {Make<Forgot>("a"), {400, R"({"errors": []})"}, "Unexpected response code: 400"},
        {Make<HttpServerRequest_Storage_SetAttribute>("k", "b", UserAttributeModel()),
         {422, ""},
         "Value can't be blank."},
        {Make<HttpServerRequest_Storage_SetAttribute>("k", "b", UserAttributeModel()),
         {204, ""},
         ""},
        {Make<HttpServerRequest_Storage_DeleteAttribute>("k", "b", "0"),
         {200, ""},
         "Unexpected response code: 200"},
        {Make<HttpServerRequest_Storage_GetAllForUser>(),
         {200, R"([{"name": "k"}])"},
         "Couldn't parse response JSON "},
        {Make<HttpServerRequest_Pictures_DeletePicture>("p"), {204, ""}, "No Content"},
        {Make<HttpServerRequest_Ads_GetAds>("s"), {200, ""}, "Empty server response."},
        {Make<HttpServerRequest_Newsfeed_GetPinnedPosts>(),
         {200, R"([{"contentType": "Opera"}])"},
         "Received invalid json"},
        {Make<HttpServerRequest_Newsfeed_GetPinnedPosts>(),
         {200, R"([{"contentType": "4", "depth": "1", "draft": "TRUE"}])"},
         ""},
        {Make<HttpServerRequest_Misc_GameLiftJoinOrCreateSession>("i"),
         {200, R"({"playerSessionId": "s", "ipAddress": "a"})"},
         "Received invalid json"},
        {Make<HttpServerRequest_Crisp_CheckContent>("", "", "", "", ""),
         {406, R"({"Result": 1, "Original": "", "Filtered": ""})"},
         ""},
        {Make<HttpServerRequest_Books_GetCoverByISBN>("1"),
         {200, "no picture"},
         "Received an invalid image"},
    };
    for (const auto& [request, reply, error] : cases) {
        // One reply per case, so a request that tried again or asked for a refresh would run out
        // of script.
        Script({reply});
        const ServerResponse response = Await(request);
        EXPECT_EQ(response->Error, error) << request->RequestName();
        // A failed request keeps the status it received even if that was 200, as when the body is
        // empty. A successful one reports 0, even for CheckContent's 406.
        EXPECT_EQ(response->ErrorCode, error.empty() ? 0 : reply.status);
    }
    // Kept out of the table because this one also logs. Errors are first taken here, so finding
    // exactly one proves that the cases above logged none.
    Script({{200, "{}"}});
    EXPECT_TRUE(Ask<HttpServerRequest_Tokens_GetTokens>()->hasError());
    EXPECT_THAT(m_Log.TakeErrors(),
                ElementsAre(HasSubstr("Exception while parsing JSON response.")));
}

TEST_F(RequestProtocol, NoValueCanChangeWhichRequestIsMade) {
    using Feed = HttpServerRequest_Newsfeed_GetFilteredPosts;
    // Path parts are escaped one by one: the slashes in the file path stay, but the question mark
    // becomes %3F and the dots %2E%2E, so no part can climb a folder or begin a query. In a query,
    // x&y,z becomes x%26y,z: the comma still separates two names, while the ampersand cannot start
    // another parameter. The file request also carries no token.
    const std::pair<ServerRequest, const char*> cases[] = {
        {Make<HttpServerRequest_Newsfeed_DeletePost>(".."),
         "/api/v2/newsfeed/%2E%2E Bearer access-1"},
        {Make<HttpServerRequest_GetData>("/a b/../c?d"), "/files/a%20b/%2E%2E/c%3Fd"},
        {Make<Feed>(2, "A,B", "x&y,z", "", std::vector<int64_t>{5, 7}, Feed::Modifier::Recent),
         "/api/v2/newsfeed?pageNumber=2&sortBy=NEW&brands=A%2CB&userNames=x%26y,z&circleIds=5,7 Bearer access-1"},
        {Make<HttpServerRequest_Circles_ApproveMember>(5, "a&approve=True", false),
         "/api/v1/misc/circles/approvemember?circleId=5&username=a%26approve%3DTrue&approve=False Bearer access-1"},
    };
    for (const auto& [request, target] : cases) {
        // Not every request can use this body. The target is all that is checked here, so the
        // answer is ignored.
        Script({{200, "[]"}});
        Await(request);
        EXPECT_THAT(Seen(), ElementsAre(target));
    }
}

TEST_F(RequestProtocol, ARequestIsSentOnceAndSaysWhenItLacksAUser) {
    R2UServerManager::LogOut();
    Script({{200, "true"}});
    // This call already sends the request. Sending it again is refused with an error, and the
    // server sees it once. The missing user is logged too, but the request still goes out, without
    // a token.
    const ServerRequest request = R2UServerManager::Misc_UserStatus({});
    request->Send({});
    FinishRequests();
    EXPECT_THAT(Seen(), ElementsAre("/api/v1/misc/user/bstatus"));
    EXPECT_THAT(m_Log.TakeErrors(),
                ElementsAre(HasSubstr("the User is null"), HasSubstr("already been sent")));
}

TEST_F(RequestProtocol, AnExpiredTokenIsRefreshedOnceAndTheRequestResent) {
    // The first attempt gets Expired, the refresh gets NewTokens, and the resent request gets true
    // under the new access token.
    Script({Expired, NewTokens, {200, "true"}});
    EXPECT_TRUE(
        Success<HttpServerResponse_Misc_UserStatus>(Ask<HttpServerRequest_Misc_UserStatus>())
            .m_status);
    EXPECT_THAT(Seen(),
                ElementsAre(FirstAttempt, Refresh, "/api/v1/misc/user/bstatus Bearer access-2"));

    // Three ways in which refreshing does not help: the resent request is refused as well, the
    // refresh meets the same error, or the refresh is forbidden. The caller gets the request's own
    // 500 each time, not the refresh's 403.
    for (const auto& replies :
         {std::deque{Expired, NewTokens, Expired}, {Expired, Expired}, {Expired, {403, ""}}}) {
        Script(replies);
        EXPECT_EQ(Ask<HttpServerRequest_Misc_UserStatus>()->Error, "Unexpected response code: 500");
        // Every scripted reply was used and nothing more was asked for, so no refresh follows a
        // failed one.
        EXPECT_EQ(Seen().size(), replies.size());
    }
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("Not retrying again")));
}

TEST_F(RequestProtocol, AResendIsItsSendersEvenWhenAnotherPlayerHasSignedIn) {
    Script({Expired, NewTokens, {200, "false"}});
    R2UServerManager::Misc_UserStatus({});
    // Another player signs in while the first one's request is still unanswered. The refreshed
    // tokens belong to the sender, so they go into the resent request and must not replace the new
    // player.
    SignIn("someone-else");
    FinishRequests();
    EXPECT_THAT(Seen(),
                ElementsAre(FirstAttempt, Refresh, "/api/v1/misc/user/bstatus Bearer access-2"));
    EXPECT_EQ(R2UServerManager::GetUser()->AccessToken(), "someone-else");
}

TEST_F(RequestProtocol, NoRefreshTokenGoesToAnotherServerAndAGuestHasNone) {
    const std::string base = R2UServerManager::url();
    // Moves signing in to another URL after the user got their tokens. Setting the same user again
    // in the loop must not make the token count as one from the new server.
    R2UServerManager::UpdateAPIURLs(base, base + "other-server/", base, base, base);
    for (const auto& user : {R2UServerManager::GetUser(), User::CreateGuest()}) {
        R2UServerManager::SetUser(user);
        Script({Expired});
        EXPECT_EQ(Ask<HttpServerRequest_Misc_UserStatus>()->ErrorCode, 500);
        // A single request means that no refresh was tried, and the 500 came back as it was.
        EXPECT_EQ(Seen().size(), 1u);
    }
}

TEST_F(RequestProtocol, ARefreshSignsInWhenNobodyIsButNeverUndoesASignOut) {
    Script({NewTokens, NewTokens});
    R2UServerManager::RefreshAccessToken("refresh-1", {});
    // The player signs out between the sending of the refresh and its answer, so the answer must
    // not sign them in again.
    R2UServerManager::LogOut();
    FinishRequests();
    EXPECT_FALSE(R2UServerManager::IsLoggedIn());
    // Nobody is signed in here either, but no sign-out happens while the request is open, so its
    // tokens are taken up.
    Ask<HttpServerRequest_RefreshAccessToken>("refresh-1");
    EXPECT_EQ(R2UServerManager::GetUser()->RefreshToken(), "refresh-2");
}

TEST_F(RequestProtocol, TheLogShowsRequestsButNoSecret) {
    // The same word takes the place of each password, token, session id and checked text, in
    // requests and replies alike, so one search of the log covers them all.
    const Scripted tokens{200, R"({"access": "SECRET", "refresh": "SECRET"})"};
    SignIn("SECRET");
    // The replies follow the order of the calls below: signing in, registering and refreshing each
    // take one of the token pairs.
    Script({tokens,
            tokens,
            tokens,
            {200, R"({"playerSessionId": "SECRET"})"},
            {200, ""},
            {200, "42"}});
    Ask<HttpServerRequest_Login>("fox", "SECRET");
    Ask<HttpServerRequest_Registration_RegisterNewUser>("fox", "SECRET", "SECRET", "", "", "");
    Ask<HttpServerRequest_RefreshAccessToken>("SECRET");
    Ask<HttpServerRequest_Misc_GameLiftJoinOrCreateSession>("MAIN_island");
    Ask<HttpServerRequest_Crisp_CheckContent>("SECRET", "fox", "", "", "");
    Ask<HttpServerRequest_Tokens_GetTokens>();
    const std::string log = Strings::Join(m_Log.TakeInfos(), "");
    EXPECT_THAT(log, testing::Not(HasSubstr("SECRET")));
    // Harmless parts must still be there, or an empty log would pass the check above.
    EXPECT_THAT(log, testing::AllOf(HasSubstr("MAIN_island"), HasSubstr("&Sender=fox"),
                                    HasSubstr("<b>Body:</b> 42\n")));
}

TEST_F(RequestProtocol, AnImageIsFittedToItsBoundsAndThenComesFromTheCache) {
    // Gives the size of the image received as text, or the error if there is none.
    const auto sizeOf = [](const char* path, bool resize, int bound) {
        // Shared with the callback, so it stays valid even if the answer comes after this function
        // has given up. It holds null until then.
        const auto answer = std::make_shared<ServerResponse>();
        SendRequest<HttpServerRequest_GetImage>(
            {Forever, [answer](const ServerRequest&,
                               const ServerResponse& response) { *answer = response; }},
            path, resize, bound, bound);
        // Waits for the callback rather than for the server, since an image from the cache needs
        // no request.
        EXPECT_TRUE(RunUntil([&] {
            FinishRequests();
            return *answer != nullptr;
        }));
        const auto* found = (*answer)->As<HttpServerResponse_GetImage>();
        return found ? fmt::format("{}x{}", found->Image->GetWidth(), found->Image->GetHeight())
                     : (*answer)->Error;
    };
    const Scripted tall{200, ToText(Picture(16, 64).EncodePng())};
    // Two replies for six calls: a.png and b.png are each fetched once, and the rest has to come
    // from the cache.
    Script({tall, tall});
    // The height of 64 exceeds 32, so both sides become 32 and the proportions are not kept.
    EXPECT_EQ(sizeOf("a.png", true, 32), "32x32");
    EXPECT_EQ(sizeOf("b.png", false, 32), "16x64");
    // The fitted image is what was cached, and a larger bound does not enlarge it.
    EXPECT_EQ(sizeOf("a.png", true, 100), "32x32");
    // b.png was cached at its full 16x64. Fitting it to 8 also replaces the cached copy, so the
    // next call, with a bound of 100, still gets 8x8.
    EXPECT_EQ(sizeOf("b.png", true, 8), "8x8");
    EXPECT_EQ(sizeOf("b.png", true, 100), "8x8");
    VyxFileCache::CacheFile("c.png", ToBytes("damaged"));
    // A damaged file in the cache gives an error and is not fetched again, which the count of two
    // requests confirms.
    EXPECT_EQ(sizeOf("c.png", true, 32), "Failed to load image from cache");
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("Could not create a texture")));
    EXPECT_EQ(Seen().size(), 2u);
}

TEST_F(RequestProtocol, AnExcerptIsFetchedAgainOnlyOnceItsClipIsGone) {
    // Leaves the scripted server for the shared test services, which have a real audio file to
    // serve.
    const std::string base = m_Services.GetBaseUrl();
    R2UServerManager::UpdateAPIURLs(base, base, base, base, base);
    const auto fetch = [](const char* path) {
        return Ask<HttpServerRequest_Books_GetAudioExcerpt>(path, "1");
    };
    const auto clip =
        Success<HttpServerResponse_Books_GetAudioExcerpt>(fetch("audio/small-stars.mp3")).AudioClip;
    // No such file exists, so success shows that the server was not asked. The second argument,
    // the same in both calls, is enough to find the clip.
    EXPECT_EQ(Success<HttpServerResponse_Books_GetAudioExcerpt>(fetch("missing.mp3")).AudioClip,
              clip);
    // The test still holds its reference, but a destroyed clip must not be handed out. The next
    // call goes to the server and finds the file missing.
    DestroyNow(clip);
    EXPECT_EQ(fetch("missing.mp3")->Error, "Not Found");
}
