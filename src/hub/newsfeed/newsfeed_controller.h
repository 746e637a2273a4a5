#pragma once

#include "backend/requests/social/newsfeed_requests.h"
#include "hub/newsfeed/newsfeed_post_model.h"

namespace Hub {

namespace ComicCreation {
class ComicPreviewCreator;
}

enum class NewsfeedRequestType { GET, SUBMIT, REPORT, DELETE, UPDATE, PUBLISH };

/// Holds every post that the newsfeed has fetched and sends every newsfeed request. The screens
/// keep no posts of their own and hear of changes through its events.
class NewsfeedController : public Behaviour {
public:
    using Post = NewsfeedPostModel::Pointer;
    using Posts = std::vector<Post>;

    static constexpr int POSTS_PAGE_SIZE = 20;
    static constexpr const char* BOOKMARKED_POSTS_KEY = "bkmrks";
    static constexpr const char* BOOKMARK_MEDAL_KEY = "BOOKMARK_POST";

    /// The like count after each like made here, so that a refetched post still shows it. Emptied
    /// at logout.
    static inline std::map<std::string, int> LocallyLikedPostIDs;

    /// Whether the main list gained a post.
    Event<bool> OnPostListUpdated;
    Event<> OnCommentsUpdated;
    Event<const std::string&> OnPostLiked;
    Event<NewsfeedRequestType> OnRequestSent;
    Event<NewsfeedRequestType> OnResponseError;

    void FetchFilteredPosts(const std::string& brands, const std::string& users,
                            const std::string& contentTypes, const std::vector<int64_t>& circleIds,
                            bool nextPage, const Action<>& callback = {});
    /// The same, newest first.
    void FetchFilteredPostsRecent(const std::string& brands, const std::string& users,
                                  const std::string& contentTypes,
                                  const std::vector<int64_t>& circleIds, bool nextPage,
                                  const Action<>& callback = {});
    void ResetFilters() { m_FilteredPageCounter = 0; }
    void FetchPinnedPosts(const Action<>& callback = {});
    void FetchPostsWithParent(const std::string& postId, int page, const Action<>& callback = {});
    void FetchBookmarkedPosts(const Action<>& callback = {});

    /// Pinned posts first.
    Posts GetRootPosts();
    /// The newest pinned post of the "Vornash" brand, the other pinned posts, then the rest.
    Posts GetPopularPosts();
    /// Pinned posts first, each part newest first.
    Posts GetLatestPosts();
    Posts GetRootPostsByUserName(const std::string& userName);
    Posts GetRootPostsByUserNameList(const std::vector<std::string>& userNames);
    Post GetPostByID(const std::string& postId) const;
    Posts GetMyComicPosts() const;
    Posts GetBookmarkedPosts() const;
    /// In thread order, without the parent itself.
    Posts GetChildPosts(const Post& parentPost) const;
    int GetFilteredPageCounter() const { return m_FilteredPageCounter; }

    void CreateStatus(const std::string& title, const std::string& text, const std::string& brand,
                      NewsfeedContentType contentType, std::optional<int64_t> circleId,
                      const std::string& circleName);
    void CreatePoll(const std::string& title, const NewsfeedPollModel& poll,
                    const std::string& brand, std::optional<int64_t> circleId,
                    const std::string& circleName);
    void CreateComment(const std::string& text, const Post& parentPost);
    void UpdateStatus(const std::string& title, const std::string& text, const std::string& brand,
                      const Post& post, std::optional<int64_t> circleId,
                      const std::string& circleName);
    void UpdatePoll(const std::string& title, const NewsfeedPollModel& poll,
                    const std::string& brand, const Post& post, std::optional<int64_t> circleId,
                    const std::string& circleName);
    /// The comic is drawn whole first, and its picture goes along for the moderators; so these
    /// need the renderer that the screen hands over.
    void CreateComic(const ComicCreation::Comic& comic, const std::string& brand,
                     std::optional<int64_t> circleId, const std::string& circleName);
    void UpdateComic(const ComicCreation::Comic& comic, const std::string& brand, const Post& post,
                     std::optional<int64_t> circleId, const std::string& circleName);
    /// `content` is the post's comic JSON.
    void ReportComic(const std::string& postId, const std::string& content);
    void SetComicPreviewCreator(Ref<ComicCreation::ComicPreviewCreator> creator) {
        m_ComicPreviewCreator = creator;
    }
    static Bytes ComicPreviewToPNG(Ref<Texture> texture);
    /// Throws `JsonError` for a text that is no comic.
    static ComicCreation::Comic JsonToComic(std::string_view json);
    static std::string ComicToJson(const ComicCreation::Comic& comic);
    void DeletePost(const std::string& postId);
    void ReportPost(const std::string& postId);
    void LikePost(const std::string& postId);
    void VotePoll(const std::string& postId, int index);

    void InitialiseBookmarkedPosts();
    /// True when the post is now bookmarked.
    bool UpdateBookmarkForPostID(const std::string& postId);
    bool IsPostBookmarked(const std::string& postId) const;
    const std::vector<std::string>& GetBookmarkList() const { return m_BookmarkedPostIDs; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void FetchFiltered(const std::string& brands, const std::string& users,
                       const std::string& contentTypes, const std::vector<int64_t>& circleIds,
                       bool nextPage, HttpServerRequest_Newsfeed_GetFilteredPosts::Modifier order,
                       const Action<>& callback);
    void OnFilteredPostsReturned(const ServerResponse& response, bool nextPage, bool isPopular,
                                 const Action<>& callback);
    void OnChildPostsReturned(const ServerResponse& response, const Action<>& callback);
    void OnBookmarkedPostsReturned(const ServerResponse& response, const Action<>& callback);
    void OnSubmitReturned(const ServerRequest& request, const ServerResponse& response);
    void OnUpdateReturned(const ServerRequest& request, const ServerResponse& response);
    void OnDeleteOrReportReturned(const ServerResponse& response, NewsfeedRequestType type);
    void OnLikeReturned(const ServerRequest& request, const ServerResponse& response);
    void OnVoteReturned(const ServerRequest& request, const ServerResponse& response);
    void OnLoggedOut();
    void OnSaveLoaded();

    void CreatePost(const std::string& title, const std::string& content, const std::string& brand,
                    NewsfeedContentType contentType, const std::string& parentId,
                    std::optional<int64_t> circleId, const std::string& circleName);
    void UpdatePost(const std::string& title, const std::string& content, const std::string& brand,
                    const Post& post, std::optional<int64_t> circleId,
                    const std::string& circleName, Bytes picture = {});
    void SendPost(PostRequestModel record, Bytes picture);
    /// Calls back with the PNG of the whole comic; reports the failure under `type` when the comic
    /// cannot be drawn.
    void DrawComic(const std::string& json, NewsfeedRequestType type,
                   const Action<const Bytes&>& callback);
    /// True when a post was appended.
    bool AddResponsePostsToList(const std::vector<PostResponseModel>& records, Posts& list,
                                bool asBookmarks = false);
    void RemovePostsWithoutId();
    bool DeletePostLocal(const std::string& postId);
    void WritePostIDStringToPrefs();
    void HideSpinner();

    Ref<SceneObject> m_SimpleLoadingSpinner;
    Ref<ComicCreation::ComicPreviewCreator> m_ComicPreviewCreator;

    Posts m_Posts;
    Posts m_PopularPosts;
    Posts m_PinnedPosts;
    std::map<std::string, std::map<std::string, Post>> m_Comments;
    std::vector<std::string> m_BookmarkedPostIDs;
    int m_FilteredPageCounter = 0;
    bool m_BookmarksCached = false;

    LUM_TYPE(NewsfeedController)
};

}
