#pragma once

// The newsfeed. Pages count from 0, and a list given as one text is joined by commas.

#include "backend/models/newsfeed_models.h"
#include "backend/requests/http_server_request.h"

namespace Backend {

/// What the answer to every request for posts carries.
struct HttpServerResponse_Newsfeed_Posts : HttpServerResponse {
    std::vector<PostResponseModel> Models;
};

/// An empty filter lets every post through.
struct HttpServerRequest_Newsfeed_GetFilteredPosts : HttpServerRequest {
    enum class Modifier { Popular, Recent };

    HttpServerRequest_Newsfeed_GetFilteredPosts(int page, const std::string& brands,
                                                const std::string& userNames,
                                                const std::string& contentTypes,
                                                const std::vector<int64_t>& circleIds,
                                                Modifier modifier);

    /// In the popular order, and filtered by nothing but circles.
    const bool IsPopularPosts;
};

struct HttpServerResponse_Newsfeed_GetFilteredPosts : HttpServerResponse_Newsfeed_Posts {};

struct HttpServerRequest_Newsfeed_GetTopPosts : HttpServerRequest {
    HttpServerRequest_Newsfeed_GetTopPosts(int64_t sinceMs, int page);
};

struct HttpServerResponse_Newsfeed_GetTopPosts : HttpServerResponse_Newsfeed_Posts {};

struct HttpServerRequest_Newsfeed_GetPinnedPosts : HttpServerRequest {
    HttpServerRequest_Newsfeed_GetPinnedPosts();
};

struct HttpServerResponse_Newsfeed_GetPinnedPosts : HttpServerResponse_Newsfeed_Posts {};

struct HttpServerRequest_Newsfeed_GetChildrenPosts : HttpServerRequest {
    HttpServerRequest_Newsfeed_GetChildrenPosts(const std::string& postId, int page);
};

struct HttpServerResponse_Newsfeed_GetChildrenPosts : HttpServerResponse_Newsfeed_Posts {};

struct HttpServerRequest_Newsfeed_GetPostsByIDList : HttpServerRequest {
    explicit HttpServerRequest_Newsfeed_GetPostsByIDList(const std::string& postIds);
};

struct HttpServerResponse_Newsfeed_GetPostsByIDList : HttpServerResponse_Newsfeed_Posts {};

struct HttpServerRequest_Newsfeed_GetPostsByLinkList : HttpServerRequest {
    explicit HttpServerRequest_Newsfeed_GetPostsByLinkList(const std::string& shortLinkIds);
};

struct HttpServerResponse_Newsfeed_GetPostsByLinkList : HttpServerResponse_Newsfeed_Posts {};

struct HttpServerRequest_Newsfeed_GetPollResults : HttpServerRequest {
    explicit HttpServerRequest_Newsfeed_GetPollResults(const std::string& postId);
};

struct HttpServerResponse_Newsfeed_GetPollResults : HttpServerResponse {
    /// -1 before the player has voted.
    int PlayerVote = -1;
    /// Always five counts.
    std::vector<int> Results;
};

/// The moderation content is a comic's picture.
struct HttpServerRequest_Newsfeed_SubmitPost : HttpServerRequest {
    explicit HttpServerRequest_Newsfeed_SubmitPost(const PostRequestModel& post,
                                                   ByteSpan moderationContent = {});
};

struct HttpServerResponse_Newsfeed_SubmitPost : HttpServerResponse {
    /// What was sent.
    PostRequestModel Model;
};

/// Edits the post that the model's `postId` names.
struct HttpServerRequest_Newsfeed_UpdatePost : HttpServerRequest {
    explicit HttpServerRequest_Newsfeed_UpdatePost(const PostRequestModel& post,
                                                   ByteSpan moderationContent = {});
};

struct HttpServerResponse_Newsfeed_UpdatePost : HttpServerResponse {
    PostResponseModel Model;
};

struct HttpServerRequest_Newsfeed_DeletePost : HttpServerRequest {
    explicit HttpServerRequest_Newsfeed_DeletePost(const std::string& postId);
};

struct HttpServerResponse_Newsfeed_DeletePost : HttpServerResponse {
    std::string PostID;
};

struct HttpServerRequest_Newsfeed_LikePost : HttpServerRequest {
    explicit HttpServerRequest_Newsfeed_LikePost(const std::string& postId);
};

struct HttpServerResponse_Newsfeed_LikePost : HttpServerResponse {
    std::string PostID;
};

struct HttpServerRequest_Newsfeed_VotePoll : HttpServerRequest {
    HttpServerRequest_Newsfeed_VotePoll(const std::string& postId, int answerIndex);
};

struct HttpServerResponse_Newsfeed_VotePoll : HttpServerResponse {
    std::string PostID;
};

struct HttpServerRequest_Newsfeed_ReportPost : HttpServerRequest {
    HttpServerRequest_Newsfeed_ReportPost(const std::string& postId, const std::string& reason);
};

struct HttpServerResponse_Newsfeed_ReportPost : HttpServerResponse {
    std::string PostID;
};

/// Answered like the report of a post.
struct HttpServerRequest_Newsfeed_ReportComic : HttpServerRequest {
    HttpServerRequest_Newsfeed_ReportComic(const std::string& postId, ByteSpan comicContent,
                                           const std::string& reason);
};

struct HttpServerRequest_Newsfeed_GetBrightcoveVideo : HttpServerRequest {
    explicit HttpServerRequest_Newsfeed_GetBrightcoveVideo(const std::string& videoId);
};

struct HttpServerResponse_Newsfeed_GetBrightcoveVideo : HttpServerResponse {
    /// Where the video can be played from.
    std::string URL;
};

}
