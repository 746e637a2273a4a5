// Reading the newsfeed, and writing, editing and deleting posts.

#include "services/web/social/newsfeed.h"

#include "engine/base/json.h"
#include "engine/base/text.h"
#include "services/web/routes.h"
#include "services/web/social/circles.h"

namespace Services {

namespace {

constexpr int64_t PageSize = 20;
// Bounds a request for posts by id, which is not paged.
constexpr int64_t MaxListedPosts = 500;
// A post that starts a thread has depth 0 and a reply has its parent's depth plus one. A parent at
// depth 19 still takes a reply, which gets depth 20; a parent at depth 20 takes none.
constexpr int MaxReplyDepth = 20;
constexpr size_t MaxLabelLength = 200;
// 512 << 10 is 524,288, or half a mebibyte.
constexpr size_t MaxContentLength = 512 << 10;

/// The posts that the account ?1 may see: not others' drafts, nor those of private circles that it
/// is not in.
constexpr std::string_view VisiblePosts = R"(
    SELECT brand, content, content_type AS contentType, depth, is_draft AS "draft?",
           edited_at AS lastModified, (SELECT count(*) FROM likes WHERE post = p.id) AS likeCount,
           CAST(parent AS TEXT) AS parentId, is_pinned AS "pinned?", CAST(p.id AS TEXT) AS postId,
           sequence AS postSequence, posted_at AS postedDate,
           (SELECT count(*) FROM reports WHERE kind = 'post' AND subject = CAST(p.id AS TEXT))
               AS reportedCount,
           CAST(coalesce(thread, p.id) AS TEXT) AS threadId, title, a.name AS userName,
           (SELECT count(*) FROM posts r WHERE r.parent = p.id AND NOT r.is_draft) AS numChildPosts,
           p.id AS shortLinkId, circle AS circleId, c.name AS circleName, is_seeded
    FROM posts p JOIN accounts a ON a.id = author LEFT JOIN circles c ON c.id = circle
    WHERE (NOT is_draft OR author = ?1)
      AND (circle ISNULL OR c.type = 1
           OR circle IN (SELECT circle FROM joined_members WHERE account = ?1)))";

/// Lists leave out what the reader has reported, and the posts of players they have blocked.
constexpr std::string_view NotShunned = R"(
    AND author NOT IN (SELECT other FROM relations WHERE account = ?1 AND status = 'Blocked')
    AND CAST(p.id AS TEXT) NOT IN (SELECT subject FROM reports WHERE kind = 'post' AND reporter = ?1))";

/// `clauses` is a literal whose arguments start at ?2.
ValueList SelectPosts(ApiCall& call, std::string_view filter, std::string_view clauses,
                      ValueList arguments) {
    // The caller's id goes in front and so becomes ?1, which VisiblePosts and NotShunned both use.
    // That is why the arguments of `clauses` start at ?2.
    arguments.insert(arguments.begin(), call.caller.id);
    // Both `filter` and `clauses` continue the WHERE of VisiblePosts, so a condition in them must
    // begin with AND. Values belong in `arguments`, never in the text.
    const ValueList posts =
        call.Db().Rows(fmt::format("{} {} {}", VisiblePosts, filter, clauses).c_str(), arguments);
    for (const Value& post : posts) {
        // AsMap gives access to the row's own map, so these changes show in the list that is
        // returned, although the list is const.
        ValueMap& fields = post.AsMap();
        // Only seeded posts have the mark replaced. A player who types the same characters gets
        // them back unchanged.
        if (post["is_seeded"].AsBool()) {
            fields["content"] =
                Strings::Replace(post["content"].AsText(), OwnAddressMark, call.GetBaseUrl());
        }
        // The column serves the step above and is not part of a post on the wire.
        fields.erase("is_seeded");
    }
    return posts;
}

/// Replies come newest first, a page at a time.
ValueList ListReplies(ApiCall& call) {
    return SelectPosts(call, NotShunned,
                       "AND parent = ?2 ORDER BY sequence DESC LIMIT ?3 OFFSET ?4",
                       {call.Query("parentId"), PageSize, call.PageOffset(PageSize)});
}

// The ids reach SQL as one JSON array that json_each unpacks, so the statement's text stays the
// same however many there are.
ValueList ListByIds(ApiCall& call, const std::string& idList) {
    return SelectPosts(call, NotShunned,
                       "AND p.id IN (SELECT value FROM json_each(?2)) ORDER BY p.id DESC LIMIT ?3",
                       {call.QueryList(idList), MaxListedPosts});
}

/// Someone who is not signed in sees the comic club: comics and pinned posts outside any circle.
ValueList ListFeed(ApiCall& call) {
    // A list that was not given is null, and its ISNULL test then switches that filter off. With
    // sortBy=NEW the first sort key is 0 for every post, so the date decides; otherwise likes come
    // first. An old post with 5 likes thus precedes a new one with 2, except under NEW. The id
    // settles ties, so that pages do not overlap through an unsettled order. The arguments below
    // are matched to ?2 to ?10 by position.
    return SelectPosts(call, NotShunned, R"(
        AND parent ISNULL AND posted_at > ?2 AND (is_pinned OR NOT ?3)
        AND (?1 != 0 OR circle ISNULL AND (content_type = 'Comic' OR is_pinned))
        AND (?4 ISNULL OR brand IN (SELECT value FROM json_each(?4)))
        AND (?5 ISNULL OR content_type IN (SELECT value FROM json_each(?5)))
        AND (?6 ISNULL OR a.name IN (SELECT value FROM json_each(?6)))
        AND (?7 ISNULL OR circle IN (SELECT value FROM json_each(?7)))
        ORDER BY iif(?8, 0, likeCount) DESC, posted_at DESC, p.id DESC LIMIT ?9 OFFSET ?10)",
                       {call.QueryNumber("since", 0), call.QueryFlag("pinned"),
                        call.QueryList("brands"), call.QueryList("contentTypes"),
                        call.QueryList("userNames"), call.QueryList("circleIds"),
                        call.Query("sortBy") == "NEW", PageSize, call.PageOffset(PageSize)});
}

// Chooses among three listings: replies win over ids, and postIds over shortLinkIds. With none of
// them given, the caller gets the feed.
Reply ListPosts(ApiCall& call) {
    const bool wantsReplies = call.HasQuery("parentId");
    const char* idList = call.HasQuery("postIds") ? "postIds" : "shortLinkIds";
    if (!wantsReplies && !call.HasQuery(idList))
        return ListFeed(call);
    // The route also admits guests, whose id is 0, so they have to be stopped here. Only the feed
    // has a rule for what a guest may see.
    Require(call.caller.id != 0, Status::Unauthorised, "Sign in to read more.");
    return wantsReplies ? ListReplies(call) : ListByIds(call, idList);
}

// A post that the caller cannot see gives 404, and one that they see but did not write gives 403.
// The author is compared by name because a post from FindPost carries no account id.
Value FindOwnPost(ApiCall& call, const std::string& postId) {
    const Value post = FindPost(call, postId);
    Require(post["userName"].AsText() == call.caller.name, Status::Forbidden,
            "Only its author can change a post.");
    return post;
}

/// The circle that a post asks for, which the caller must be allowed to post in; or null.
Value ReadDestination(ApiCall& call, const Value& meta) {
    if (meta["circleId"].IsNull())
        return {};
    const Circle circle = FindCircle(call.Db(), ReadInteger(meta, "circleId", 0, INT64_MAX));
    // For the announcements circle, being staff takes the place of membership; neither stands in
    // for the other.
    if (circle.id == AnnouncementsCircleId)
        Require(call.caller.isStaff, Status::Forbidden, "Only the staff post announcements.");
    else
        RequireMember(call, circle.id);
    return circle.id;
}

// Reads and checks the fields that new and edited posts share. Parent and circle stay null, for
// AddPost to fill in.
NewPost ReadPost(const ApiCall& call, const Value& meta) {
    // The content type arrives as a number from 0 to 8 that indexes ContentTypeNames, so 1 is
    // stored as "Comic". The bound comes from the array's size and follows it when a name is
    // added.
    NewPost post{
        .author = call.caller.id,
        .brand = ReadText(meta, "brand", MaxLabelLength),
        .title = ReadText(meta, "title", MaxLabelLength),
        .content = ReadText(meta, "content", MaxContentLength),
        .contentType = std::string(
            ContentTypeNames[ReadInteger(meta, "contentType", 0, ContentTypeNames.size() - 1)]),
        .isDraft = meta["draft"].BoolOr(false)};
    // This holds for drafts too.
    Require(!post.content.empty(), Status::Unprocessable, "A post needs some content.");
    return post;
}

// The poll answers held in a post's content. Content that does not parse as JSON is treated as an
// empty value.
Value AnswersOf(const std::string& content) {
    return Json::TryParse(content).value_or(Value())["Answers"];
}

/// The kind of post and its place in a thread stay. A moved post takes its replies along.
void EditPost(ApiCall& call, const std::string& postId, const Value& meta) {
    const Value old = FindOwnPost(call, postId);
    // Everything is read and checked before the first update, so a bad field leaves the stored
    // post as it was.
    const NewPost edit = ReadPost(call, meta);
    const Value& id = old["shortLinkId"];
    // The content type is checked by ReadPost but not written, and posted_at also stays; only
    // edited_at moves.
    call.Db().Execute("UPDATE posts SET brand = ?, title = ?, content = ?, is_draft = ?, "
                      "edited_at = ? WHERE id = ?",
                      {edit.brand, edit.title, edit.content, edit.isDraft, call.nowMs, id});
    // Only a post that starts a thread can move. For a reply, a circleId in the request is
    // ignored.
    if (old["parentId"].IsNull() && meta["circleId"] != old["circleId"]) {
        // Each reply holds the id of the thread's first post in `thread`. Moving post 40 therefore
        // also moves every reply whose thread is 40, at whatever depth. A null circle moves them
        // all to the public feed.
        call.Db().Execute("UPDATE posts SET circle = ?1 WHERE id = ?2 OR thread = ?2",
                          {ReadDestination(call, meta), id});
    }
    // Votes are stored as positions in the list of answers. After a change of that list they would
    // count for the wrong answers, so they are dropped; editing the rest of a poll keeps them.
    if (AnswersOf(edit.content) != AnswersOf(old["content"].AsText()))
        call.Db().Execute("DELETE FROM votes WHERE post = ?", {id});
}

int64_t AddPost(ApiCall& call, const Value& meta) {
    NewPost post = ReadPost(call, meta);
    const std::string parentId = ReadText(meta, "parentId", MaxLabelLength);
    if (parentId.empty()) {
        post.circle = ReadDestination(call, meta);
    } else {
        // Seeing the parent is the condition for answering it. The circle is not read from the
        // request, as CreatePost takes it from the parent.
        const Value parent = FindPost(call, parentId);
        Require(parent["depth"].AsInt() < MaxReplyDepth, Status::Unprocessable,
                "This thread is too deep.");
        // shortLinkId is the id as a number, while postId is the same id as text.
        post.parent = parent["shortLinkId"];
    }
    return CreatePost(call.Db(), post, call.nowMs);
}

// Serves both writing and editing: an empty postId means a new post. The post is read back through
// FindPost, so that the answer has the same fields as a listed one.
Reply SubmitPost(ApiCall& call) {
    const Value meta = call.JsonPart("meta");
    const std::string postId = ReadText(meta, "postId", MaxLabelLength);
    if (postId.empty())
        return FindPost(call, std::to_string(AddPost(call, meta)));
    EditPost(call, postId, meta);
    return FindPost(call, postId);
}

Reply DeletePost(ApiCall& call) {
    // FindOwnPost runs while the argument is being built, so its refusal comes before anything is
    // deleted.
    call.Db().Execute("DELETE FROM posts WHERE id = ?",
                      {FindOwnPost(call, call.Path("post"))["shortLinkId"]});
    return Reply::Done();
}

}

// Stores the post without checking rights, depth or content; that is up to the caller.
int64_t CreatePost(Database& database, const NewPost& post, int64_t nowMs) {
    // With a null parent, `id = NULL` matches nothing, so the thread is null and depth and
    // sequence fall back to 0. A reply joins its parent's thread, or starts one under the parent's
    // id, and takes the next number in the whole thread. If post 40 has replies 1 and 2, an answer
    // to reply 1 gets sequence 3.
    const Value place = database.Row(R"(
        SELECT coalesce(thread, id) AS thread, depth + 1 AS depth, circle,
               1 + coalesce((SELECT max(sequence) FROM posts r
                             WHERE r.thread = coalesce(p.thread, p.id)), 0) AS sequence
        FROM posts p WHERE id = ?)",
                                     {post.parent});
    // For a reply, post.circle is ignored in favour of the parent's circle, which keeps a thread
    // in one place.
    return database.Insert(
        R"(
        INSERT INTO posts (author, parent, thread, depth, sequence, circle, brand, title, content,
                           content_type, is_draft, posted_at, edited_at)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))",
        {post.author, post.parent, place["thread"], place["depth"].IntOr(0),
         place["sequence"].IntOr(0), post.parent.IsNull() ? post.circle : place["circle"],
         post.brand, post.title, post.content, post.contentType, post.isDraft, nowMs, nowMs});
}

Value FindPost(ApiCall& call, const std::string& postId) {
    // The filter is empty on purpose of the query: posts that the lists leave out, because the
    // caller reported them or blocked their author, can still be fetched by id.
    const ValueList posts = SelectPosts(call, "", "AND p.id = ?2", {postId});
    Require(!posts.empty(), Status::NotFound, "That post does not exist.");
    return posts.front();
}

// Reading is the one route open to guests, which is why ListPosts has to look at the caller's id
// itself.
Routes NewsfeedRoutes() {
    return {
        {"GET", "api/v2/newsfeed", Access::GuestOrPlayer, ListPosts},
        {"POST", "api/v2/newsfeed", Access::Player, SubmitPost},
        {"DELETE", "api/v2/newsfeed/{post}", Access::Account, DeletePost},
    };
}

}
