// The players' reports, which the operator reads, and the checks of a text for unkind words.

#include "services/web/accounts/credentials.h"
#include "services/web/routes.h"
#include "services/web/social/circles.h"
#include "services/web/social/newsfeed.h"
#include "services/web/web_context.h"

namespace Services {

namespace {

constexpr size_t MaxReasonLength = 2000;
// Shared by FilterText and CheckContent, so that both accept texts of the same length.
constexpr size_t MaxCheckedTextLength = 2000;

/// A second report of one thing by one player replaces the first. Returns the report's id.
int64_t FileReport(ApiCall& call, const char* kind, const Value& subject, const std::string& reason,
                   const Value& evidence) {
    // REPLACE acts on a clash with a unique key of the table and otherwise just inserts. The
    // subject is stored as text, whatever it was, because the newsfeed compares it with a post's
    // id cast to text.
    return call.Db().Insert(
        "REPLACE INTO reports (reporter, kind, subject, reason, evidence, "
        "made_at) VALUES (?, ?, ?, ?, ?, ?)",
        {call.caller.id, kind, subject.ToString(), reason, evidence.ToString(), call.nowMs});
}

// Files the report under the player's name, not the account's id, and with no evidence.
Reply ReportPlayer(ApiCall& call) {
    const Value body = call.JsonBody();
    const std::string name = ReadText(body, "username", MaxUserNameLength);
    call.FindAccount(name);
    FileReport(call, "player", name, ReadText(body, "reason", MaxReasonLength), nullptr);
    return Reply::Done();
}

// Does the work for nicknames and signatures. `kind` both picks the row in profile_texts and names
// the kind of report, so the two must use the same words.
Reply ReportProfileText(ApiCall& call, const char* kind) {
    const std::string name = call.Query("username");
    // The approved text is copied into the report, which therefore still shows what was complained
    // about after the player changes it.
    const Value text =
        call.Db().Scalar("SELECT approved FROM profile_texts WHERE account = ? AND kind = ?",
                         {call.FindAccount(name), kind});
    FileReport(call, kind, name, call.TextBody(MaxReasonLength), text);
    return Reply::Done();
}

Reply ReportNickname(ApiCall& call) {
    return ReportProfileText(call, "nickname");
}

Reply ReportSignature(ApiCall& call) {
    return ReportProfileText(call, "signature");
}

Reply ReportCircle(ApiCall& call) {
    const Circle circle = FindCircle(call.Db(), call.QueryNumber("circleId"));
    // The evidence is the circle's name and description as they are now, joined as in "Owls: We
    // read at night".
    FileReport(call, "circle", circle.id, call.TextBody(MaxReasonLength),
               call.Db().Scalar("SELECT name || ': ' || description FROM circles WHERE id = ?",
                                {circle.id}));
    return Reply::Done();
}

Reply ReportBookTitle(ApiCall& call) {
    // The evidence names the player and then the title. Row gives null when no check-in has this
    // id, and the next check turns that into a 404.
    const Value checkIn =
        call.Db().Row("SELECT c.id, name || ': ' || title AS text FROM checkins c "
                      "JOIN accounts a ON a.id = account WHERE c.id = ?",
                      {call.Path("checkin")});
    Require(!checkIn.IsNull(), Status::NotFound, "That check-in does not exist.");
    // The request's body is not read, so the reason is left empty.
    FileReport(call, "book title", checkIn["id"], "", checkIn["text"]);
    return Reply::Done();
}

/// A reported comic comes with its picture, which is kept beside the database.
Reply ReportPost(ApiCall& call) {
    // FindPost refuses a post that the caller may not see, so its content cannot be had or
    // reported by trying ids.
    const Value post = FindPost(call, call.Path("post"));
    const std::string reason =
        ReadText(call.JsonPart("postActionRequest"), "description", MaxReasonLength);
    // The kind "post" and the textual postId are what the newsfeed's queries look for when they
    // count reports and hide a reported post from its reporter.
    const int64_t report =
        FileReport(call, "post", post["postId"], reason,
                   fmt::format("{}: {}: {}", post["userName"].AsText(), post["title"].AsText(),
                               post["content"].AsText()));
    // The picture is optional. Its file is named by the report's id, so the report must be filed
    // first: report 42 gets reports/42.png.
    if (const FormPart* picture = call.FindPart("moderationContent"))
        call.context.sinks.Write(fmt::format("reports/{}.png", report), picture->content);
    return Reply::Done();
}

/// True for a text that may be shown.
Reply FilterText(ApiCall& call) {
    const std::string text = call.TextBody(MaxCheckedTextLength);
    // Masking alters a text only where it finds something to mask, so an unchanged text is one
    // that passed.
    return Value(call.context.catalogue.MaskUnkindWords(text) == text);
}

// Answers the same question as FilterText but the other way round: Result is 0 for a text that
// came through unchanged and 1 for one that was masked. The masked text goes back as well.
Reply CheckContent(ApiCall& call) {
    const std::string text = CheckText(call.Query("Content"), "Content", MaxCheckedTextLength);
    const std::string masked = call.context.catalogue.MaskUnkindWords(text);
    return ValueMap{{"Result", masked == text ? 0 : 1}, {"Original", text}, {"Filtered", masked}};
}

}

// The names in braces must match what the handlers ask of call.Path: checkin for ReportBookTitle
// and post for ReportPost.
Routes ModerationRoutes() {
    return {
        {"POST", "api/v1/misc/user/report", Access::Player, ReportPlayer},
        {"POST", "api/v1/misc/nickname/report", Access::Player, ReportNickname},
        {"POST", "api/v1/misc/signature/report", Access::Player, ReportSignature},
        {"POST", "api/v1/misc/circles/report", Access::Player, ReportCircle},
        {"POST", "api/v1/src/{checkin}/report", Access::Player, ReportBookTitle},
        {"POST", "api/v2/newsfeed/{post}/Report", Access::Player, ReportPost},
        {"POST", "api/v1/misc/filter", Access::Account, FilterText},
        {"GET", "api/crisp/rmf/check_content", Access::Account, CheckContent},
    };
}

}
