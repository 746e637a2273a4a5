/*
 * Sends the newsfeed's requests to the server and keeps the posts, pins and comments that come
 * back. A public call builds a request, its answer arrives later in a matching handler, and that
 * handler updates the lists and raises an event or runs the caller's callback. The Get methods
 * never contact the server: they pick from what earlier fetches have stored, so a fetch has to
 * come first. Comics take an extra step, being drawn to a PNG before they are sent. Bookmarks are
 * kept as post ids in the preferences and are read again whenever a save is loaded.
 */
#include "hub/newsfeed/newsfeed_controller.h"

#include "backend/login/login_manager.h"
#include "backend/save/save_system.h"
#include "backend/server/r2u_server_manager.h"
#include "core/save/vyx_prefs.h"
#include "engine/base/text.h"
#include "engine/render/picture/picture.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/comics/comic.h"
#include "hub/comics/comic_preview_creator.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "hub/progress/trophies/trophy_progress.h"

LUM_DESCRIBE_ENUM(Hub::NewsfeedRequestType, GET, SUBMIT, REPORT, DELETE, UPDATE, PUBLISH)
LUM_DESCRIBE(Hub::NewsfeedController, Engine::Behaviour, Fields(m_SimpleLoadingSpinner))

namespace Hub {

namespace {

using Modifier = HttpServerRequest_Newsfeed_GetFilteredPosts::Modifier;

constexpr std::string_view VornashBrand = "Vornash";
constexpr std::string_view CommentTitle = "Comment";
constexpr std::string_view DefaultReason = "default";

// The second wording is also used for an answer that carries no error but is not of the type the
// handler expected.
void WarnFailure(std::string_view prefix, const ServerResponse& response) {
    if (response->hasError())
        Log::Warning("{} had error: {}", prefix, response->Error);
    else
        Log::Warning("{} was null", prefix);
}

bool IsRootPost(const NewsfeedPostModel& post) {
    return post.IsRoot();
}

// A strict comparison, as the sorts require. Posts with the same date count as equal and keep
// their order under stable_sort.
bool NewerFirst(const NewsfeedController::Post& a, const NewsfeedController::Post& b) {
    return a->PostedDate > b->PostedDate;
}

/// The trophy, goals and report of a post that the server took.
void CountSubmittedPost(const PostRequestModel& record) {
    // Two posts in one second count once for the goals that count different posts.
    const std::string uniqueId = Time::LocalNow().ToString("G");
    // Counted on top of whatever the content type earns below, whichever type it is.
    if (record.circleId)
        TrophyProgress::Add("CIRC_POST");
    const auto countAsPost = [&uniqueId] {
        DailyGoalsManager::Add("NEWSFEED_POST_1");
        DailyGoalsManager::AddUnique("NEWSFEED_POST_3", uniqueId);
    };
    switch (record.contentType) {
    case NewsfeedContentType::Status:
        // A status is one of three things: without a parent it is a discussion, with a parent and
        // the comment title it is a comment, and any other reply is reported as a comment but
        // counted as a post.
        if (record.parentId.empty()) {
            AdobeAnalyticsActions::OnNewsfeedTextPostSubmit("discussion");
            countAsPost();
        } else if (record.title == CommentTitle) {
            AdobeAnalyticsActions::OnNewsfeedCommentSubmit();
            DailyGoalsManager::Add("NEWSFEED_COMMENT_1");
            // The parent's id is the key, so several comments under one post count once towards
            // the goal for different posts.
            DailyGoalsManager::AddUnique("NEWSFEED_COMMENT_3", record.parentId);
        } else {
            AdobeAnalyticsActions::OnNewsfeedCommentSubmit();
            countAsPost();
        }
        break;
    case NewsfeedContentType::Comic:
        AdobeAnalyticsActions::OnNewsfeedComicPostSubmit();
        TrophyProgress::Add("FIRST_COMIC_POSTED");
        DailyGoalsManager::Add("NEWSFEED_COMIC_1");
        DailyGoalsManager::AddUnique("NEWSFEED_COMIC_3", uniqueId);
        break;
    case NewsfeedContentType::Poll:
        AdobeAnalyticsActions::OnNewsfeedTextPostSubmit("poll");
        DailyGoalsManager::Add("NEWSFEED_POLL_1");
        DailyGoalsManager::AddUnique("NEWSFEED_POLL_3", uniqueId);
        break;
    case NewsfeedContentType::Roleplay:
        AdobeAnalyticsActions::OnNewsfeedTextPostSubmit("roleplay");
        countAsPost();
        break;
    case NewsfeedContentType::Fiction:
        AdobeAnalyticsActions::OnNewsfeedTextPostSubmit("fiction");
        countAsPost();
        break;
    // Other types earn no goals, though a circle post has already had its trophy.
    default:
        break;
    }
}

}

void NewsfeedController::OnCreate() {
    LoginManager::SubscribeOnLogout({this, &NewsfeedController::OnLoggedOut});
    SaveSystem::FireOnInitialised({this, &NewsfeedController::OnSaveLoaded});
}

// Undoes both subscriptions with the same object and method pairs that OnCreate passed.
void NewsfeedController::OnDestroy() {
    LoginManager::UnsubscribeOnLogout({this, &NewsfeedController::OnLoggedOut});
    SaveSystem::UnsubscribeFromFireOnInitialised({this, &NewsfeedController::OnSaveLoaded});
}

// Likes remembered on this device belong to the player who is leaving. The fetched posts stay in
// their lists.
void NewsfeedController::OnLoggedOut() {
    LocallyLikedPostIDs.clear();
}

// Each login brings another player's bookmarks: a list read for the last one would overwrite them
// at the next toggle.
void NewsfeedController::OnSaveLoaded() {
    m_BookmarkedPostIDs.clear();
    // Makes the next FetchBookmarkedPosts ask the server for the new player's posts.
    m_BookmarksCached = false;
    InitialiseBookmarkedPosts();
}

void NewsfeedController::HideSpinner() {
    if (m_SimpleLoadingSpinner)
        m_SimpleLoadingSpinner->SetActive(false);
}

void NewsfeedController::FetchFilteredPosts(const std::string& brands, const std::string& users,
                                            const std::string& contentTypes,
                                            const std::vector<int64_t>& circleIds, bool nextPage,
                                            const Action<>& callback) {
    FetchFiltered(brands, users, contentTypes, circleIds, nextPage, Modifier::Popular, callback);
}

void NewsfeedController::FetchFilteredPostsRecent(const std::string& brands,
                                                  const std::string& users,
                                                  const std::string& contentTypes,
                                                  const std::vector<int64_t>& circleIds,
                                                  bool nextPage, const Action<>& callback) {
    FetchFiltered(brands, users, contentTypes, circleIds, nextPage, Modifier::Recent, callback);
}

void NewsfeedController::FetchFiltered(const std::string& brands, const std::string& users,
                                       const std::string& contentTypes,
                                       const std::vector<int64_t>& circleIds, bool nextPage,
                                       Modifier order, const Action<>& callback) {
    // The counter holds the next page to ask for. One counter serves both orders and every filter,
    // and a fetch that is not for the next page always asks for page 0.
    const int page = nextPage ? m_FilteredPageCounter : 0;
    // The order is read back from the request that was sent, so the handler knows it even when
    // several fetches overlap. The cast holds because this callback is passed to that one request
    // type.
    const auto answer = [this, nextPage, callback](const ServerRequest& request,
                                                   const ServerResponse& response) {
        const auto& sent =
            static_cast<const HttpServerRequest_Newsfeed_GetFilteredPosts&>(*request);
        OnFilteredPostsReturned(response, nextPage, sent.IsPopularPosts, callback);
    };
    SendRequest<HttpServerRequest_Newsfeed_GetFilteredPosts>({this, answer}, page, brands, users,
                                                             contentTypes, circleIds, order);
    OnRequestSent(NewsfeedRequestType::GET);
}

// Stores one page of posts and moves the page counter. The callback runs on failure as well, so a
// caller waiting on it is released either way.
void NewsfeedController::OnFilteredPostsReturned(const ServerResponse& response, bool nextPage,
                                                 bool isPopular, const Action<>& callback) {
    HideSpinner();
    const auto* page = response->As<HttpServerResponse_Newsfeed_GetFilteredPosts>();
    if (!page) {
        WarnFailure("[Newsfeed Controller] Fetch filtered posts response", response);
        OnResponseError(NewsfeedRequestType::GET);
    } else {
        // A full page suggests that more posts follow; a short one is taken as the last so far.
        const bool isFull = int(page->Models.size()) >= POSTS_PAGE_SIZE;
        const bool appended = AddResponsePostsToList(page->Models, m_Posts);
        if (nextPage) {
            // With the counter at 1, a full page 1 moves it to 2. A short page leaves it at 1, so
            // the next call asks for page 1 again and can pick up posts that have filled it since.
            if (isFull)
                ++m_FilteredPageCounter;
        } else {
            // Fetching the first page again does not rewind the counter: if it stands at 3, it
            // stays at 3 and the next page asked for is still page 3.
            if (isFull && m_FilteredPageCounter == 0)
                m_FilteredPageCounter = 1;
            // Just the first page of a popular fetch is copied to the popular list; later pages go
            // to m_Posts alone.
            if (isPopular)
                AddResponsePostsToList(page->Models, m_PopularPosts);
        }
        // The flag tells listeners whether any post was new, as opposed to an answer that held
        // nothing but known ones.
        OnPostListUpdated(appended);
    }
    if (callback)
        callback();
}

// Appends the posts whose ids the list does not hold yet and returns whether there were any. The
// server's order is kept, and a repeated id within one answer is also added once.
bool NewsfeedController::AddResponsePostsToList(const std::vector<PostResponseModel>& records,
                                                Posts& list, bool asBookmarks) {
    bool appended = false;
    for (const PostResponseModel& record : records) {
        Post post = MakePost(record);
        // Posts without a real title, or with the plain word Status as one, get a title that can
        // be shown.
        if (post->Title.empty() || post->Title == "Status")
            post->Title = "Untitled";
        const bool isHeld = std::ranges::any_of(
            list, [&post](const Post& held) { return held->PostId == post->PostId; });
        // The copy already held wins, with its flags and text untouched; this is no way to refresh
        // a post.
        if (isHeld)
            continue;
        if (asBookmarks)
            post->IsBookmarked = true;
        list.push_back(std::move(post));
        appended = true;
    }
    return appended;
}

// Replaces the pinned list as a whole. On failure the old pins stay and the callback is not run,
// unlike in the other fetches. No list event is raised either, so the callback is how a caller
// learns of new pins.
void NewsfeedController::FetchPinnedPosts(const Action<>& callback) {
    const auto answer = [this, callback](const ServerRequest&, const ServerResponse& response) {
        const auto* pinned = response->As<HttpServerResponse_Newsfeed_GetPinnedPosts>();
        if (!pinned) {
            Log::Error("{}\n{}", response->Error, response->Body);
            return;
        }
        m_PinnedPosts.clear();
        for (const PostResponseModel& record : pinned->Models)
            m_PinnedPosts.push_back(MakePost(record));
        // Newest first; GetRootPosts and GetPopularPosts rely on this order when they copy the
        // pins.
        std::ranges::stable_sort(m_PinnedPosts, NewerFirst);
        if (callback)
            callback();
    };
    SendRequest<HttpServerRequest_Newsfeed_GetPinnedPosts>({this, answer});
}

// The parent's id and the page go straight to the request. No counter is kept for comments, so the
// caller keeps track of the page.
void NewsfeedController::FetchPostsWithParent(const std::string& postId, int page,
                                              const Action<>& callback) {
    const auto answer = [this, callback](const ServerRequest&, const ServerResponse& response) {
        OnChildPostsReturned(response, callback);
    };
    SendRequest<HttpServerRequest_Newsfeed_GetChildrenPosts>({this, answer}, postId, page);
    OnRequestSent(NewsfeedRequestType::GET);
}

void NewsfeedController::OnChildPostsReturned(const ServerResponse& response,
                                              const Action<>& callback) {
    const auto* children = response->As<HttpServerResponse_Newsfeed_GetChildrenPosts>();
    if (!children) {
        WarnFailure("[Newsfeed Controller] Child posts response", response);
        OnResponseError(NewsfeedRequestType::GET);
    } else {
        for (const PostResponseModel& record : children->Models) {
            Post comment = MakePost(record);
            // Comments are filed by parent id and then by their own id. Indexing creates an empty
            // slot for a new comment, which the null test below then fills.
            Post& held = m_Comments[comment->ParentId.value_or("")][comment->PostId];
            // Pages may overlap or be fetched again. A copy replaces the held one just if it was
            // modified later, so an older answer that arrives late cannot undo an edit.
            if (!held || comment->LastModified > held->LastModified)
                held = std::move(comment);
        }
        // Raised after the whole page is filed, so listeners see all of its comments at once.
        OnCommentsUpdated();
    }
    if (callback)
        callback();
}

// Lookups, likes and deletions go by id, so posts without one are dropped before a list is handed
// out. Pinned posts are not touched.
void NewsfeedController::RemovePostsWithoutId() {
    const auto lacksId = [](const Post& post) { return post->PostId.empty(); };
    std::erase_if(m_Posts, lacksId);
    std::erase_if(m_PopularPosts, lacksId);
}

// Pins first, then the other root posts in the order they were fetched. The result is a new list,
// so callers can sort or trim it without disturbing m_Posts.
NewsfeedController::Posts NewsfeedController::GetRootPosts() {
    RemovePostsWithoutId();
    Posts posts = m_PinnedPosts;
    for (const Post& post : m_Posts) {
        // A pinned post can also arrive in an ordinary page; skipping it here keeps it from
        // appearing twice.
        if (IsRootPost(*post) && !post->Pinned)
            posts.push_back(post);
    }
    return posts;
}

// Order: the first pin whose brand is VornashBrand, then pins of other brands, then the unpinned
// root posts as fetched. If that brand has several pins, just the first is shown.
NewsfeedController::Posts NewsfeedController::GetPopularPosts() {
    RemovePostsWithoutId();
    Posts posts;
    const auto vornash = std::ranges::find(m_PinnedPosts, VornashBrand, &NewsfeedPostModel::Brand);
    if (vornash != m_PinnedPosts.end())
        posts.push_back(*vornash);
    else
        Log::Warning("[Newsfeed Controller] There is no pinned {} post", VornashBrand);
    for (const Post& post : m_PinnedPosts) {
        if (post->Brand != VornashBrand)
            posts.push_back(post);
    }
    // The main list, as the popular order's pages with a brand, type or author land only there.
    for (const Post& post : m_Posts) {
        if (IsRootPost(*post) && !post->Pinned)
            posts.push_back(post);
    }
    return posts;
}

// Starts from GetRootPosts and sorts within two groups: pins stay ahead whatever their age, and
// each group runs from newest to oldest.
NewsfeedController::Posts NewsfeedController::GetLatestPosts() {
    Posts posts = GetRootPosts();
    std::ranges::stable_sort(posts, [](const Post& a, const Post& b) {
        // Differing pin states settle the order before any date is looked at. This keeps the
        // comparison consistent, which the sort depends on.
        if (a->Pinned != b->Pinned)
            return a->Pinned;
        return NewerFirst(a, b);
    });
    return posts;
}

// Searches the fetched posts and not the pinned list, so a pin appears here just if it also came
// in an ordinary page.
NewsfeedController::Posts NewsfeedController::GetRootPostsByUserName(const std::string& userName) {
    RemovePostsWithoutId();
    Posts posts;
    for (const Post& post : m_Posts) {
        if (IsRootPost(*post) && post->UserName == userName)
            posts.push_back(post);
    }
    return posts;
}

// The result follows the order of m_Posts and not that of the names. An empty list of names gives
// no posts.
NewsfeedController::Posts
NewsfeedController::GetRootPostsByUserNameList(const std::vector<std::string>& userNames) {
    RemovePostsWithoutId();
    Posts posts;
    for (const Post& post : m_Posts) {
        if (post->HasNoParent() && std::ranges::find(userNames, post->UserName) != userNames.end())
            posts.push_back(post);
    }
    return posts;
}

// Looks through the main list first and then the popular one, so the main list's copy is returned
// when both hold the id. Pins and comments are not searched, and null means not found.
NewsfeedController::Post NewsfeedController::GetPostByID(const std::string& postId) const {
    for (const Posts* list : {&m_Posts, &m_PopularPosts}) {
        const auto post = std::ranges::find(*list, postId, &NewsfeedPostModel::PostId);
        if (post != list->end())
            return *post;
    }
    return nullptr;
}

// Without a logged-in user nothing matches and the list is empty.
NewsfeedController::Posts NewsfeedController::GetMyComicPosts() const {
    const auto& user = R2UServerManager::GetUser();
    Posts posts;
    for (const Post& post : m_Posts) {
        if (user && post->ContentType == NewsfeedContentType::Comic &&
            post->UserName == user->UserName())
            posts.push_back(post);
    }
    return posts;
}

// Decided by the stored ids and not by each post's own flag. A bookmarked post that has not been
// fetched yet is missing here until FetchBookmarkedPosts brings it in.
NewsfeedController::Posts NewsfeedController::GetBookmarkedPosts() const {
    Posts posts;
    for (const Post& post : m_Posts) {
        if (IsPostBookmarked(post->PostId))
            posts.push_back(post);
    }
    return posts;
}

// An absent parent, or one whose comments have not been fetched, gives an empty list.
NewsfeedController::Posts NewsfeedController::GetChildPosts(const Post& parentPost) const {
    if (!parentPost)
        return {};
    const auto comments = m_Comments.find(parentPost->PostId);
    if (comments == m_Comments.end())
        return {};
    Posts posts;
    for (const auto& [id, comment] : comments->second) {
        // An entry with the parent's own id is left out, so a post is not listed as its own reply.
        if (id != parentPost->PostId)
            posts.push_back(comment);
    }
    // The map is keyed by id, so the order of the conversation has to be restored from the
    // sequence number.
    std::ranges::stable_sort(posts, std::less{}, &NewsfeedPostModel::PostSequence);
    return posts;
}

// The common path for new posts, comments, polls and comics. The user's name is left empty when
// nobody is logged in, and an empty parentId marks a root post.
void NewsfeedController::CreatePost(const std::string& title, const std::string& content,
                                    const std::string& brand, NewsfeedContentType contentType,
                                    const std::string& parentId, std::optional<int64_t> circleId,
                                    const std::string& circleName) {
    const auto& user = R2UServerManager::GetUser();
    PostRequestModel record{.brand = brand,
                            .content = content,
                            .contentType = contentType,
                            .parentId = parentId,
                            .title = title,
                            .userName = user ? user->UserName() : "",
                            .circleId = circleId,
                            .circleName = circleName};
    if (contentType != NewsfeedContentType::Comic) {
        SendPost(std::move(record), {});
    } else {
        // The record is copied into the callback because the picture may be finished after this
        // method has returned. The request is sent from there, with the PNG attached.
        DrawComic(content, NewsfeedRequestType::SUBMIT,
                  {this, [this, record](const Bytes& png) { SendPost(record, png); }});
    }
    // For a comic this is raised here and not when the picture is ready, so listeners hear of the
    // submission without waiting for the drawing.
    OnRequestSent(NewsfeedRequestType::SUBMIT);
}

// The picture is empty for everything but comics.
void NewsfeedController::SendPost(PostRequestModel record, Bytes picture) {
    SendRequest<HttpServerRequest_Newsfeed_SubmitPost>(
        {this, &NewsfeedController::OnSubmitReturned}, record, ByteSpan(picture));
}

// Turns a comic's JSON into PNG bytes for the callback. If the text cannot be read, no creator is
// set or no sprite comes back, the callback is not run; instead OnResponseError is raised with the
// given type, so the failure looks like that of the request it was meant for.
void NewsfeedController::DrawComic(const std::string& json, NewsfeedRequestType type,
                                   const Action<const Bytes&>& callback) {
    std::shared_ptr<ComicCreation::Comic> comic;
    try {
        comic = std::make_shared<ComicCreation::Comic>(JsonToComic(json));
    } catch (const std::runtime_error& error) {
        Log::Error("[Newsfeed Controller] A comic could not be read: {}", error.what());
        return OnResponseError(type);
    }
    if (!m_ComicPreviewCreator) {
        Log::Error("[Newsfeed Controller] There is no comic preview creator to draw the comic");
        return OnResponseError(type);
    }
    const auto drawn = [this, type, callback](Ref<Sprite> sprite) {
        if (!sprite) {
            Log::Error("[Newsfeed Controller] The comic could not be drawn");
            return OnResponseError(type);
        }
        // The PNG has to be encoded before its texture is destroyed.
        const Bytes png = ComicPreviewToPNG(sprite->GetTexture());
        // The sprite leads to the texture, so the texture goes first. Both were made for this one
        // picture and are finished with before the callback runs.
        Destroy(sprite->GetTexture());
        Destroy(sprite);
        callback(png);
    };
    m_ComicPreviewCreator->GetFullComic(comic, {this, drawn});
}

Bytes NewsfeedController::ComicPreviewToPNG(Ref<Texture> texture) {
    if (!texture)
        return {};
    return texture->GetPicture().EncodePng();
}

// The comic's name becomes the post's title and its JSON the content. CreatePost reads that JSON
// again to draw the picture.
void NewsfeedController::CreateComic(const ComicCreation::Comic& comic, const std::string& brand,
                                     std::optional<int64_t> circleId,
                                     const std::string& circleName) {
    CreatePost(comic.name, ComicToJson(comic), brand, NewsfeedContentType::Comic, "", circleId,
               circleName);
}

// Draws first and sends afterwards, so the UPDATE request event comes from UpdatePost once the PNG
// is ready. The callback keeps its own copies of the arguments, since the caller's references may
// be gone by then.
void NewsfeedController::UpdateComic(const ComicCreation::Comic& comic, const std::string& brand,
                                     const Post& post, std::optional<int64_t> circleId,
                                     const std::string& circleName) {
    const std::string json = ComicToJson(comic);
    const auto send = [this, title = comic.name, json, brand, post, circleId,
                       circleName](const Bytes& png) {
        UpdatePost(title, json, brand, post, circleId, circleName, png);
    };
    DrawComic(json, NewsfeedRequestType::UPDATE, {this, send});
}

// The comic is drawn again from its content so that the report carries a picture of what was seen.
// If the drawing fails, no report is sent and a REPORT error is raised.
void NewsfeedController::ReportComic(const std::string& postId, const std::string& content) {
    const auto send = [this, postId](const Bytes& png) {
        const auto answer = [this](const ServerRequest&, const ServerResponse& response) {
            OnDeleteOrReportReturned(response, NewsfeedRequestType::REPORT);
        };
        SendRequest<HttpServerRequest_Newsfeed_ReportComic>({this, answer}, postId, ByteSpan(png),
                                                            std::string(DefaultReason));
        OnRequestSent(NewsfeedRequestType::REPORT);
    };
    DrawComic(content, NewsfeedRequestType::REPORT, {this, send});
}

void NewsfeedController::OnSubmitReturned(const ServerRequest&, const ServerResponse& response) {
    const auto* submitted = response->As<HttpServerResponse_Newsfeed_SubmitPost>();
    if (!submitted) {
        WarnFailure("[Newsfeed Controller] Create draft response", response);
        OnResponseError(NewsfeedRequestType::SUBMIT);
        return;
    }
    // False, because the new post is not added to the lists here; it appears with a later fetch.
    OnPostListUpdated(false);
    // Uses the record in the server's answer and not the one that was sent, so trophies and goals
    // follow what was accepted.
    CountSubmittedPost(submitted->Model);
}

// The text is wrapped in the JSON form of a text post. The content type is the caller's choice, so
// role-plays and fiction can take this path as well as plain statuses.
void NewsfeedController::CreateStatus(const std::string& title, const std::string& text,
                                      const std::string& brand, NewsfeedContentType contentType,
                                      std::optional<int64_t> circleId,
                                      const std::string& circleName) {
    CreatePost(title, NewsfeedTextContentModel::GetJsonFromTextContentModel({text}), brand,
               contentType, "", circleId, circleName);
}

void NewsfeedController::CreatePoll(const std::string& title, const NewsfeedPollModel& poll,
                                    const std::string& brand, std::optional<int64_t> circleId,
                                    const std::string& circleName) {
    CreatePost(title, poll.ToJson(), brand, NewsfeedContentType::Poll, "", circleId, circleName);
}

// A comment is a status with a parent and the fixed CommentTitle. CountSubmittedPost recognises it
// by that title, so both have to use the same constant. It takes the parent's brand, belongs to no
// circle and needs a parent that is not null.
void NewsfeedController::CreateComment(const std::string& text, const Post& parentPost) {
    CreatePost(std::string(CommentTitle),
               NewsfeedTextContentModel::GetJsonFromTextContentModel({text}), parentPost->Brand,
               NewsfeedContentType::Status, parentPost->PostId, std::nullopt, "");
}

// The content type and id come from the existing post, so an edit cannot turn one kind of post
// into another. No parentId is filled in. The picture matters for comics; text and poll updates
// leave it at its default.
void NewsfeedController::UpdatePost(const std::string& title, const std::string& content,
                                    const std::string& brand, const Post& post,
                                    std::optional<int64_t> circleId, const std::string& circleName,
                                    Bytes picture) {
    const auto& user = R2UServerManager::GetUser();
    const PostRequestModel record{.brand = brand,
                                  .content = content,
                                  .contentType = post->ContentType,
                                  .postId = post->PostId,
                                  .title = title,
                                  .userName = user ? user->UserName() : "",
                                  .circleId = circleId,
                                  .circleName = circleName};
    SendRequest<HttpServerRequest_Newsfeed_UpdatePost>(
        {this, &NewsfeedController::OnUpdateReturned}, record, ByteSpan(picture));
    OnRequestSent(NewsfeedRequestType::UPDATE);
}

// Success is silent: no event is raised and the held copy of the post is left as it was. Only a
// failure reaches listeners.
void NewsfeedController::OnUpdateReturned(const ServerRequest&, const ServerResponse& response) {
    if (response->As<HttpServerResponse_Newsfeed_UpdatePost>())
        return;
    Log::Warning("[Newsfeed Controller] update post response had error: {}", response->Error);
    OnResponseError(NewsfeedRequestType::UPDATE);
}

void NewsfeedController::UpdateStatus(const std::string& title, const std::string& text,
                                      const std::string& brand, const Post& post,
                                      std::optional<int64_t> circleId,
                                      const std::string& circleName) {
    UpdatePost(title, NewsfeedTextContentModel::GetJsonFromTextContentModel({text}), brand, post,
               circleId, circleName);
}

void NewsfeedController::UpdatePoll(const std::string& title, const NewsfeedPollModel& poll,
                                    const std::string& brand, const Post& post,
                                    std::optional<int64_t> circleId,
                                    const std::string& circleName) {
    UpdatePost(title, poll.ToJson(), brand, post, circleId, circleName);
}

// The post stays in the list until the server confirms the deletion, so a failed request leaves
// nothing to restore.
void NewsfeedController::DeletePost(const std::string& postId) {
    const auto answer = [this](const ServerRequest&, const ServerResponse& response) {
        OnDeleteOrReportReturned(response, NewsfeedRequestType::DELETE);
    };
    SendRequest<HttpServerRequest_Newsfeed_DeletePost>({this, answer}, postId);
    OnRequestSent(NewsfeedRequestType::DELETE);
}

// Sends the fixed DefaultReason as the reason; the answer goes through the same handler as a
// deletion.
void NewsfeedController::ReportPost(const std::string& postId) {
    const auto answer = [this](const ServerRequest&, const ServerResponse& response) {
        OnDeleteOrReportReturned(response, NewsfeedRequestType::REPORT);
    };
    SendRequest<HttpServerRequest_Newsfeed_ReportPost>({this, answer}, postId,
                                                       std::string(DefaultReason));
    OnRequestSent(NewsfeedRequestType::REPORT);
}

// Handles both kinds of answer, as each ends with the post leaving the local list. The type picks
// the log message and the error event, while the id comes from whichever response type matches.
void NewsfeedController::OnDeleteOrReportReturned(const ServerResponse& response,
                                                  NewsfeedRequestType type) {
    const bool isDelete = type == NewsfeedRequestType::DELETE;
    std::string postId;
    if (const auto* deleted = response->As<HttpServerResponse_Newsfeed_DeletePost>())
        postId = deleted->PostID;
    else if (const auto* reported = response->As<HttpServerResponse_Newsfeed_ReportPost>())
        postId = reported->PostID;
    // An answer of neither type leaves the id empty, and so does a matching one without an id;
    // both count as failures.
    if (postId.empty()) {
        WarnFailure(isDelete ? "[Newsfeed Controller] Delete post response"
                             : "[Newsfeed Controller] Report post response",
                    response);
        OnResponseError(type);
        return;
    }
    // A reported post is taken out of the player's own list just like a deleted one. The flag
    // tells listeners whether it was there to remove.
    OnPostListUpdated(DeletePostLocal(postId));
}

// Works on m_Posts alone and returns false when the id is not in it.
bool NewsfeedController::DeletePostLocal(const std::string& postId) {
    const auto post = std::ranges::find(m_Posts, postId, &NewsfeedPostModel::PostId);
    if (post == m_Posts.end())
        return false;
    m_Posts.erase(post);
    return true;
}

void NewsfeedController::LikePost(const std::string& postId) {
    SendRequest<HttpServerRequest_Newsfeed_LikePost>({this, &NewsfeedController::OnLikeReturned},
                                                     postId);
}

void NewsfeedController::OnLikeReturned(const ServerRequest&, const ServerResponse& response) {
    const auto* liked = response->As<HttpServerResponse_Newsfeed_LikePost>();
    if (!liked) {
        WarnFailure("[Newsfeed Controller] Like post response", response);
        return;
    }
    // The id comes from the answer, so likes sent in quick succession each reach their own post.
    // If the post is in neither list there is nothing to mark and no event is raised.
    const Post post = GetPostByID(liked->PostID);
    if (!post)
        return;
    // Done before the event, so listeners that read the post see it as liked.
    post->LikePost(true);
    OnPostLiked(liked->PostID);
}

void NewsfeedController::VotePoll(const std::string& postId, int index) {
    SendRequest<HttpServerRequest_Newsfeed_VotePoll>({this, &NewsfeedController::OnVoteReturned},
                                                     postId, index);
}

void NewsfeedController::OnVoteReturned(const ServerRequest&, const ServerResponse& response) {
    const auto* voted = response->As<HttpServerResponse_Newsfeed_VotePoll>();
    // A failed vote earns nothing and is not reported to listeners.
    if (!voted)
        return;
    TrophyProgress::Add("FIRST_POLL");
    // The poll's id is the key, so voting again in the same poll does not count as a different
    // one.
    DailyGoalsManager::AddUnique("NEWSFEED_VOTE_5", voted->PostID);
}

ComicCreation::Comic NewsfeedController::JsonToComic(std::string_view json) {
    return ComicCreation::JsonToComic(json);
}

std::string NewsfeedController::ComicToJson(const ComicCreation::Comic& comic) {
    return ComicCreation::ComicToJson(comic);
}

// Reads the comma-separated ids from the preferences. A missing key is normal for a player who has
// bookmarked nothing and just logs a warning.
void NewsfeedController::InitialiseBookmarkedPosts() {
    std::string stored;
    if (vyxPrefs::HasKey(BOOKMARKED_POSTS_KEY))
        stored = vyxPrefs::GetValue<std::string>(BOOKMARKED_POSTS_KEY);
    else
        Log::Warning("[NewsfeedController] Could not find book marked post ids");
    // An empty string is not split, so the list cannot end up holding one empty id. The list is
    // then left as it is, which is why OnSaveLoaded clears it first.
    if (!stored.empty())
        m_BookmarkedPostIDs = Strings::Split(stored, ',');
}

// Toggles the bookmark and returns true if the post is now bookmarked, false if it was removed.
bool NewsfeedController::UpdateBookmarkForPostID(const std::string& postId) {
    const auto held = std::ranges::find(m_BookmarkedPostIDs, postId);
    const bool isAdded = held == m_BookmarkedPostIDs.end();
    if (isAdded)
        m_BookmarkedPostIDs.push_back(postId);
    else
        m_BookmarkedPostIDs.erase(held);
    // Saved on every toggle, and this also marks the fetched bookmarks as out of date.
    WritePostIDStringToPrefs();
    // Set to 1 instead of counted up, so toggling again does not add to it.
    TrophyProgress::Set(BOOKMARK_MEDAL_KEY, 1);
    return isAdded;
}

bool NewsfeedController::IsPostBookmarked(const std::string& postId) const {
    return std::ranges::find(m_BookmarkedPostIDs, postId) != m_BookmarkedPostIDs.end();
}

// Writes the ids in the form that InitialiseBookmarkedPosts splits and the bookmark request sends:
// a, b and c become a,b,c.
void NewsfeedController::WritePostIDStringToPrefs() {
    std::string stored;
    for (size_t i = 0; i < m_BookmarkedPostIDs.size(); ++i) {
        if (m_BookmarkedPostIDs[i].empty())
            continue;
        stored += m_BookmarkedPostIDs[i];
        if (i + 1 < m_BookmarkedPostIDs.size())
            stored += ',';
    }
    vyxPrefs::Set(BOOKMARKED_POSTS_KEY, stored);
    // The stored ids may have changed, so the next FetchBookmarkedPosts has to ask the server
    // again.
    m_BookmarksCached = false;
}

// Makes sure that the bookmarked posts are in m_Posts, after which GetBookmarkedPosts can list
// them. If they were fetched since the last change, the callback runs at once, before this method
// returns; otherwise it waits for the answer.
void NewsfeedController::FetchBookmarkedPosts(const Action<>& callback) {
    if (m_BookmarksCached) {
        HideSpinner();
        if (callback)
            callback();
        return;
    }
    // The request takes the ids in their stored comma-separated form, so the string goes out as it
    // is, or empty when nothing is stored.
    const std::string stored = vyxPrefs::GetValueOr<std::string>(BOOKMARKED_POSTS_KEY, "");
    const auto answer = [this, callback](const ServerRequest&, const ServerResponse& response) {
        OnBookmarkedPostsReturned(response, callback);
    };
    SendRequest<HttpServerRequest_Newsfeed_GetPostsByIDList>({this, answer}, stored);
}

// Adds the posts that came back and trims the ids to match. On failure the ids are kept and the
// cache flag is not set, so a later call tries again; the callback runs in either case.
void NewsfeedController::OnBookmarkedPostsReturned(const ServerResponse& response,
                                                   const Action<>& callback) {
    HideSpinner();
    const auto* posts = response->As<HttpServerResponse_Newsfeed_GetPostsByIDList>();
    if (!posts) {
        WarnFailure("[Newsfeed Controller] Bookmarked posts response", response);
    } else {
        OnPostListUpdated(AddResponsePostsToList(posts->Models, m_Posts, true));
        // Posts that are gone, or were never there, leave the list.
        std::erase_if(m_BookmarkedPostIDs, [posts](const std::string& id) {
            return std::ranges::find(posts->Models, id, &PostResponseModel::postId) ==
                   posts->Models.end();
        });
        // With a, b and c stored and just a and c returned, the preferences now hold a,c.
        WritePostIDStringToPrefs();
        // Must follow the write above, which clears this flag. In the other order every visit to
        // the bookmarks would go to the server.
        m_BookmarksCached = true;
    }
    if (callback)
        callback();
}

}
