#include "backend/requests/social/newsfeed_requests.h"

#include "backend/requests/endpoint_tools.h"

namespace Backend {

namespace {

using Modifier = HttpServerRequest_Newsfeed_GetFilteredPosts::Modifier;

constexpr std::string_view JsonType = "application/json";
constexpr int AlreadyDone = 409;
constexpr size_t PollAnswerCount = 5;

PathValue Joined(const std::string& items) {
    return PathValue::Keeping(',', items);
}

/// The comic club shows its lists before anyone has signed in.
Token FeedToken() {
    return NewsfeedMode::m_WrenfieldComicClubEnabled ? Token::IfSignedIn : Token::Required;
}

template <class Response>
Endpoint PostList(std::string name, const std::string& query, Token token = Token::Required) {
    return {.name = std::move(name),
            .path = "/api/v2/newsfeed?" + query,
            .token = token,
            .read = [](const WebReply& reply) {
                return Answer<Response>(&Response::Models,
                                        EachObject(JsonOf(reply), PostResponseModel::ParseJson));
            }};
}

std::string FilterQuery(int page, const std::string& brands, const std::string& userNames,
                        const std::string& contentTypes, const std::vector<int64_t>& circleIds,
                        Modifier modifier) {
    std::string query = Path("pageNumber={}", page);
    if (modifier == Modifier::Recent)
        query += "&sortBy=NEW";
    if (!brands.empty())
        query += Path("&brands={}", brands);
    if (!contentTypes.empty())
        query += Path("&contentTypes={}", Joined(contentTypes));
    if (!userNames.empty())
        query += Path("&userNames={}", Joined(userNames));
    if (!circleIds.empty())
        query += fmt::format("&circleIds={}", fmt::join(circleIds, ","));
    return query;
}

ServerResponse ReadPollResults(const WebReply& reply) {
    const Value results = JsonOf(reply);
    const auto response = Answer(&HttpServerResponse_Newsfeed_GetPollResults::PlayerVote,
                                 results["userVote"].AsInt());
    for (size_t answer = 0; answer < PollAnswerCount; ++answer) {
        const Value& votes = results[std::to_string(answer)];
        response->Results.push_back(votes.IsNull() ? 0 : votes.AsInt());
    }
    return response;
}

MultipartForm PostForm(const PostRequestModel& post, ByteSpan picture) {
    MultipartForm form;
    form.AddField("meta", post.ToJson(), JsonType);
    if (!picture.empty())
        form.AddFile("moderationContent", picture, "moderationContent.dat", JsonType);
    return form;
}

template <class Response>
Endpoint PostAction(std::string name, const std::string& postId, const std::string& action,
                    const std::string& description, ByteSpan picture = {}) {
    MultipartForm form;
    if (!picture.empty())
        form.AddFile("moderationContent", picture, "content.dat", JsonType);
    form.AddField("postActionRequest", Json::Write(ValueMap{{"description", description}}),
                  JsonType);
    return {.name = std::move(name),
            .method = "POST",
            .path = Path("/api/v2/newsfeed/{}/{}", postId, action),
            .form = std::move(form),
            .read = [postId](const WebReply&) { return Answer(&Response::PostID, postId); }};
}

/// A second like or vote counts as a success.
Endpoint Repeatable(Endpoint endpoint) {
    endpoint.furtherSuccesses = {AlreadyDone};
    return endpoint;
}

}

HttpServerRequest_Newsfeed_GetFilteredPosts::HttpServerRequest_Newsfeed_GetFilteredPosts(
    int page, const std::string& brands, const std::string& userNames,
    const std::string& contentTypes, const std::vector<int64_t>& circleIds, Modifier modifier)
    : HttpServerRequest(PostList<HttpServerResponse_Newsfeed_GetFilteredPosts>(
          "NEWSFEED_GETFILTEREDPOSTS",
          FilterQuery(page, brands, userNames, contentTypes, circleIds, modifier), FeedToken())),
      IsPopularPosts(brands.empty() && userNames.empty() && contentTypes.empty() &&
                     modifier == Modifier::Popular) {}

HttpServerRequest_Newsfeed_GetTopPosts::HttpServerRequest_Newsfeed_GetTopPosts(int64_t sinceMs,
                                                                               int page)
    : HttpServerRequest(PostList<HttpServerResponse_Newsfeed_GetTopPosts>(
          "NEWSFEED_GETTOPPOSTS", Path("sortBy=NEW&pageNumber={}&since={}", page, sinceMs),
          FeedToken())) {}

HttpServerRequest_Newsfeed_GetPinnedPosts::HttpServerRequest_Newsfeed_GetPinnedPosts()
    : HttpServerRequest(PostList<HttpServerResponse_Newsfeed_GetPinnedPosts>(
          "NEWSFEED_GETPINNEDPOSTS", "pinned=true", FeedToken())) {}

HttpServerRequest_Newsfeed_GetChildrenPosts::HttpServerRequest_Newsfeed_GetChildrenPosts(
    const std::string& postId, int page)
    : HttpServerRequest(PostList<HttpServerResponse_Newsfeed_GetChildrenPosts>(
          "NEWSFEED_GETALLCHILDRENPOSTS", Path("parentId={}&pageNumber={}", postId, page))) {}

HttpServerRequest_Newsfeed_GetPostsByIDList::HttpServerRequest_Newsfeed_GetPostsByIDList(
    const std::string& postIds)
    : HttpServerRequest(PostList<HttpServerResponse_Newsfeed_GetPostsByIDList>(
          "NEWSFEED_GETPOSTSBYIDLIST", Path("postIds={}", Joined(postIds)))) {}

HttpServerRequest_Newsfeed_GetPostsByLinkList::HttpServerRequest_Newsfeed_GetPostsByLinkList(
    const std::string& shortLinkIds)
    : HttpServerRequest(PostList<HttpServerResponse_Newsfeed_GetPostsByLinkList>(
          "NEWSFEED_GETPOSTSBYIDLIST", Path("shortLinkIds={}", Joined(shortLinkIds)))) {}

HttpServerRequest_Newsfeed_GetPollResults::HttpServerRequest_Newsfeed_GetPollResults(
    const std::string& postId)
    : HttpServerRequest({.name = "NEWSFEED_GETPOLLRESULTS",
                         .path = Path("/api/v2/newsfeed/{}/results", postId),
                         .read = ReadPollResults}) {}

HttpServerRequest_Newsfeed_SubmitPost::HttpServerRequest_Newsfeed_SubmitPost(
    const PostRequestModel& post, ByteSpan moderationContent)
    : HttpServerRequest({.name = "NEWSFEED_SUBMITPOST",
                         .method = "POST",
                         .path = "/api/v2/newsfeed",
                         .form = PostForm(post, moderationContent),
                         .read = [post](const WebReply&) {
                             return Answer(&HttpServerResponse_Newsfeed_SubmitPost::Model, post);
                         }}) {}

HttpServerRequest_Newsfeed_UpdatePost::HttpServerRequest_Newsfeed_UpdatePost(
    const PostRequestModel& post, ByteSpan moderationContent)
    : HttpServerRequest({.name = "NEWSFEED_UPDATEPOST",
                         .method = "POST",
                         .path = "/api/v2/newsfeed",
                         .form = PostForm(post, moderationContent),
                         .read = [](const WebReply& reply) {
                             return Answer(&HttpServerResponse_Newsfeed_UpdatePost::Model,
                                           PostResponseModel::ParseJson(AsObject(JsonOf(reply))));
                         }}) {}

HttpServerRequest_Newsfeed_DeletePost::HttpServerRequest_Newsfeed_DeletePost(
    const std::string& postId)
    : HttpServerRequest({.name = "NEWSFEED_DELETEPOST",
                         .method = "DELETE",
                         .path = Path("/api/v2/newsfeed/{}", postId),
                         .read = [postId](const WebReply&) {
                             return Answer(&HttpServerResponse_Newsfeed_DeletePost::PostID, postId);
                         }}) {}

HttpServerRequest_Newsfeed_LikePost::HttpServerRequest_Newsfeed_LikePost(const std::string& postId)
    : HttpServerRequest(Repeatable(PostAction<HttpServerResponse_Newsfeed_LikePost>(
          "NEWSFEED_LIKEPOST", postId, "Like", "Like"))) {}

HttpServerRequest_Newsfeed_VotePoll::HttpServerRequest_Newsfeed_VotePoll(const std::string& postId,
                                                                         int answerIndex)
    : HttpServerRequest(Repeatable(PostAction<HttpServerResponse_Newsfeed_VotePoll>(
          "NEWSFEED_VOTEPOLL", postId, "PollVote", std::to_string(answerIndex)))) {}

HttpServerRequest_Newsfeed_ReportPost::HttpServerRequest_Newsfeed_ReportPost(
    const std::string& postId, const std::string& reason)
    : HttpServerRequest(PostAction<HttpServerResponse_Newsfeed_ReportPost>(
          "NEWSFEED_REPORTPOST", postId, "Report", reason)) {}

HttpServerRequest_Newsfeed_ReportComic::HttpServerRequest_Newsfeed_ReportComic(
    const std::string& postId, ByteSpan comicContent, const std::string& reason)
    : HttpServerRequest(PostAction<HttpServerResponse_Newsfeed_ReportPost>(
          "NEWSFEED_REPORTCOMIC", postId, "Report", reason, comicContent)) {}

HttpServerRequest_Newsfeed_GetBrightcoveVideo::HttpServerRequest_Newsfeed_GetBrightcoveVideo(
    const std::string& videoId)
    : HttpServerRequest({.name = "MISC_GETBRIGHTCOVEVIDEO",
                         .path = Path("/api/v1/misc/bc?videoId={}", videoId),
                         .read = [](const WebReply& reply) {
                             return Answer(&HttpServerResponse_Newsfeed_GetBrightcoveVideo::URL,
                                           reply.body);
                         }}) {}

}
