/*
 * Turns the server's newsfeed JSON into posts and drafts, and a post into the JSON of a request.
 * Incoming members pass through `Read`, where the type of the receiving field picks the `FromText`
 * overload, so changing a field's type also changes how its text is parsed. `ReadSharedMembers`
 * fills what posts and drafts have in common, and each `ParseJson` then adds its own members. On
 * the way out, `PostRequestModel::From` copies a post and `ToJson` writes the copy.
 */
#include "backend/models/newsfeed_models.h"

#include "backend/server/r2u_server_manager.h"
#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/object/describe.h"

LUM_DESCRIBE_ENUM(Backend::NewsfeedContentType, Status, Comic, Video, Story, Poll, GIF, Image,
                  Roleplay, Fiction)
LUM_DESCRIBE_ENUM(Backend::NewsfeedDraftState, Draft, PendingModeration, ModerationRejected)

namespace Backend {

namespace {

constexpr int MadeUpIdLimit = 100;

void FromText(const std::string& text, std::string& field) {
    field = text;
}

void FromText(const std::string& text, int& field) {
    field = Strings::ParseInt(text);
}

void FromText(const std::string& text, int64_t& field) {
    field = Strings::ParseLong(text);
}

// Assigning sets the optional, so a sent 0 is kept as 0 and stays distinct from a member that was
// never sent.
void FromText(const std::string& text, std::optional<int64_t>& field) {
    field = Strings::ParseLong(text);
}

void FromText(const std::string& text, std::optional<std::string>& field) {
    field = text;
}

void FromText(const std::string& text, bool& field) {
    field = Strings::ParseBool(text);
}

// Dates arrive as Unix milliseconds, not seconds.
void FromText(const std::string& text, DateTime& field) {
    field = R2UServerManager::FromUNIXMsToDateTime(Strings::ParseLong(text));
}

template <class E>
    requires std::is_enum_v<E>
void FromText(const std::string& text, E& field) {
    // The name is tried first and the number second, so "Video" and "2" both give
    // `NewsfeedContentType::Video`. The cast checks no range.
    const std::optional<E> named = ParseEnum<E>(text);
    field = named ? *named : E(Strings::ParseInt(text));
}

/// The server writes numbers and flags now bare and now as text, so each is read from its text.
template <class T>
void Read(const Value& object, std::string_view member, T& field) {
    // An explicit null is treated like an absent member: the field keeps the default from its
    // declaration.
    if (!object[member].IsNull())
        FromText(object[member].ToString(), field);
}

/// The members that a post and a draft share.
template <class Post>
Post ReadSharedMembers(const Value& object) {
    Post post;
    Read(object, "brand", post.brand);
    Read(object, "content", post.content);
    Read(object, "contentType", post.contentType);
    Read(object, "postId", post.postId);
    Read(object, "title", post.title);
    Read(object, "userName", post.userName);
    Read(object, "circleId", post.circleId);
    Read(object, "circleName", post.circleName);
    return post;
}

// For members where an empty text means that nothing is set.
Value TextOrNull(const std::string& text) {
    return text.empty() ? Value() : Value(text);
}

}

PostResponseModel PostResponseModel::ParseJson(const Value& object) {
    auto post = ReadSharedMembers<PostResponseModel>(object);
    Read(object, "depth", post.depth);
    Read(object, "draft", post.draft);
    Read(object, "lastModified", post.lastModified);
    Read(object, "likeCount", post.likeCount);
    Read(object, "parentId", post.parentId);
    Read(object, "pinned", post.pinned);
    Read(object, "postSequence", post.postSequence);
    Read(object, "postedDate", post.postedDate);
    Read(object, "reportedCount", post.reportedCount);
    Read(object, "threadId", post.threadId);
    Read(object, "numChildPosts", post.numChildPosts);
    Read(object, "shortLinkId", post.shortLinkId);
    return post;
}

PostResponseModel PostResponseModel::MakeUp(std::string content, std::string userName) {
    // Fields not named here keep their defaults, so the post is a published `Status` without
    // parent or circle.
    return {.content = std::move(content),
            .postId = std::to_string(Random::Range(1, MadeUpIdLimit)),
            .userName = std::move(userName)};
}

PostRequestModel PostRequestModel::From(const PostResponseModel& post) {
    // The values go by position and must follow the field order of `PostRequestModel`. Many
    // neighbours are strings, so a swapped pair would still compile. A missing parent becomes an
    // empty text here, which `ToJson` then writes as null.
    return {post.brand,    post.content,   post.contentType, post.parentId.value_or(""),
            post.postId,   post.title,     post.userName,    post.draft,
            post.circleId, post.circleName};
}

std::string PostRequestModel::ToJson() const {
    // The content type goes out as its number, `Comic` as 1, so reordering the enumerators would
    // change what is sent.
    return Json::Write(ValueMap{{"brand", brand},
                                {"content", content},
                                {"contentType", int(contentType)},
                                {"parentId", TextOrNull(parentId)},
                                {"postId", TextOrNull(postId)},
                                {"title", title},
                                {"userName", userName},
                                {"draft", draft},
                                {"circleId", circleId},
                                {"circleName", TextOrNull(circleName)}});
}

DraftPostModel DraftPostModel::ParseJson(const Value& object) {
    auto draft = ReadSharedMembers<DraftPostModel>(object);
    Read(object, "state", draft.state);
    return draft;
}

}
