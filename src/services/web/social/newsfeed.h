#pragma once

#include "services/web/http/api_call.h"

namespace Services {

/// By the number that a submitted post carries.
constexpr std::array<std::string_view, 9> ContentTypeNames = {
    "Status", "Comic", "Video", "Story", "Poll", "GIF", "Image", "Roleplay", "Fiction"};

/// Stands for this server's address in the content of a seeded post.
constexpr std::string_view OwnAddressMark = "{server}/";

struct NewPost {
    int64_t author = 0;
    /// The id of the post that this one answers, or null.
    Value parent;
    /// Null for the public feed. A reply always goes where its parent is.
    Value circle;
    std::string brand;
    std::string title;
    std::string content;
    std::string contentType;
    bool isDraft = false;
};

/// Returns the post's id, which is also its short-link id.
int64_t CreatePost(Database& database, const NewPost& post, int64_t nowMs);
/// A post as it goes on the wire. Refuses with 404 when the caller may not see it.
Value FindPost(ApiCall& call, const std::string& postId);

}
