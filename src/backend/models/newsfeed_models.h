#pragma once

#include "engine/base/value.h"
#include "floors.h"

namespace Backend {

enum class NewsfeedContentType { Status, Comic, Video, Story, Poll, GIF, Image, Roleplay, Fiction };
enum class NewsfeedDraftState { Draft, PendingModeration, ModerationRejected };

/// How the newsfeed is being shown, for the requests and screens that behave differently in it.
struct NewsfeedMode {
    /// The newsfeed is the comic club: its lists may be read before anyone has signed in, and
    /// signing in leads back there.
    static inline bool m_WrenfieldComicClubEnabled = false;
};

/// A post as the server returns it.
struct PostResponseModel {
    std::string brand;
    std::string content;
    NewsfeedContentType contentType = NewsfeedContentType::Status;
    int depth = 0;
    bool draft = false;
    DateTime lastModified;
    int64_t likeCount = 0;
    /// None for a post that answers none. The server may also send an empty id, which is kept
    /// apart from none.
    std::optional<std::string> parentId;
    bool pinned = false;
    std::string postId;
    int postSequence = 0;
    DateTime postedDate;
    int64_t reportedCount = 0;
    std::string threadId;
    std::string title;
    std::string userName;
    int64_t numChildPosts = 0;
    int64_t shortLinkId = 0;
    std::optional<int64_t> circleId;
    std::string circleName;

    /// An absent member keeps its default; a malformed one throws.
    static PostResponseModel ParseJson(const Value& object);
    /// A post that no server has seen, with a made-up id.
    static PostResponseModel MakeUp(std::string content, std::string userName);
};

/// What is sent to make or edit a post.
struct PostRequestModel {
    std::string brand;
    std::string content;
    NewsfeedContentType contentType = NewsfeedContentType::Status;
    /// The post that this one answers, if any.
    std::string parentId;
    /// The post that is being edited, if any.
    std::string postId;
    std::string title;
    std::string userName;
    bool draft = false;
    std::optional<int64_t> circleId;
    std::string circleName;

    static PostRequestModel From(const PostResponseModel& post);
    /// An empty id or circle name is written as null.
    std::string ToJson() const;
};

/// A draft as the server describes it.
struct DraftPostModel {
    std::string brand;
    std::string content;
    NewsfeedContentType contentType = NewsfeedContentType::Status;
    std::string postId;
    std::string title;
    std::string userName;
    NewsfeedDraftState state = NewsfeedDraftState::Draft;
    std::optional<int64_t> circleId;
    std::string circleName;

    static DraftPostModel ParseJson(const Value& object);
};

}
