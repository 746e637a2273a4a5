// Likes and poll votes: one of each for a player and a post.

#include "engine/base/json.h"
#include "services/web/routes.h"
#include "services/web/social/newsfeed.h"

namespace Services {

namespace {

// Answers are numbered from 0, so the valid ones are 0 to 4.
constexpr int64_t MaxPollAnswers = 5;
// Sent as userVote to a caller who has not voted; it cannot clash with an answer, as those start
// at 0.
constexpr int NoVote = -1;

Reply Like(ApiCall& call) {
    const Value post = FindPost(call, call.Path("post"));
    // A second like is ignored by the database and counts as 0 changed rows, which the next line
    // reports as a conflict. No separate look-up is needed.
    const int added = call.Db().Execute("INSERT OR IGNORE INTO likes VALUES (?, ?)",
                                        {post["shortLinkId"], call.caller.id});
    Require(added > 0, Status::Conflict, "You have already liked this post.");
    return Reply::Done();
}

// Finds the post named in the path for both voting and results, with FindPost's rules on who may
// see it.
Value FindPoll(ApiCall& call) {
    const Value post = FindPost(call, call.Path("post"));
    Require(post["contentType"].AsText() == "Poll", Status::Unprocessable,
            "That post is not a poll.");
    return post;
}

Reply Vote(ApiCall& call) {
    const Value poll = FindPoll(call);
    // ToString accepts the answer whether the game sends it as a number or as text.
    const int64_t answer =
        ReadNumber(call.JsonPart("postActionRequest")["description"].ToString(), "The answer");
    const Value answers = Json::TryParse(poll["content"].AsText()).value_or(Value())["Answers"];
    // The range is tested first because a negative number cast to size_t would become a huge
    // index. The null test then refuses numbers beyond the answers that this poll has.
    Require(answer >= 0 && answer < MaxPollAnswers && !answers[size_t(answer)].IsNull(),
            Status::Unprocessable, "The poll has no such answer.");
    const int added = call.Db().Execute("INSERT OR IGNORE INTO votes VALUES (?, ?, ?)",
                                        {poll["shortLinkId"], call.caller.id, answer});
    Require(added > 0, Status::Conflict, "You have already voted in this poll.");
    return Reply::Done();
}

// Returns a count for each answer that has votes, keyed by its number, and the caller's own
// choice. With three votes for 0 and the caller's single vote for 2, the result is userVote 2,
// "0": 3 and "2": 1. Answers without votes are absent.
Reply GetPollResults(ApiCall& call) {
    ValueMap results{{"userVote", NoVote}};
    // Within a group, max(account = ?) is 1 when one of the votes is the caller's, and 0
    // otherwise.
    for (const Value& row :
         call.Db().Rows("SELECT answer, count(*) AS votes, max(account = ?) AS is_own FROM votes "
                        "WHERE post = ? GROUP BY answer",
                        {call.caller.id, FindPoll(call)["shortLinkId"]})) {
        results[row["answer"].ToString()] = row["votes"];
        if (row["is_own"].AsBool())
            results["userVote"] = row["answer"];
    }
    return results;
}

}

// All three paths name the post {post}, which Like and FindPoll read.
Routes PostActionRoutes() {
    return {
        {"POST", "api/v2/newsfeed/{post}/Like", Access::Player, Like},
        {"POST", "api/v2/newsfeed/{post}/PollVote", Access::Player, Vote},
        {"GET", "api/v2/newsfeed/{post}/results", Access::Account, GetPollResults},
    };
}

}
