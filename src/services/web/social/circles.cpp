// The players' groups: listing, making, editing and deleting them.

#include "services/web/social/circles.h"

#include "engine/base/text.h"
#include "services/web/accounts/credentials.h"
#include "services/web/routes.h"

namespace Services {

namespace {

// CreateCircle stores this with each new circle, and the checks read the stored number. Changing
// it here leaves existing circles as they are.
constexpr int MemberLimit = 50;
constexpr int64_t DefaultPageSize = 20;
constexpr int64_t MaxPageSize = 100;
constexpr size_t MaxNameLength = 60;
constexpr size_t MaxDescriptionLength = 1000;

/// A circle as the account ?1 sees it.
constexpr std::string_view CircleColumns = R"(
    SELECT c.id AS circleId, c.name AS circleName, description AS circleDescription,
           takes_requests AS "circleJoinEnabled?", type AS circleType, category AS circleCategory,
           o.name AS circleOwner, member_limit AS circleMaxMembers,
           (SELECT count(*) FROM joined_members WHERE circle = c.id) AS circleCurrentMemberCount,
           created_at AS creationDate, updated_at AS lastUpdatedDate,
           coalesce(me.status, 5) AS myMembershipStatus
    FROM circles c JOIN accounts o ON o.id = owner
    LEFT JOIN members me ON me.circle = c.id AND me.account = ?1)";

/// Counts only the members who agreed to be shown.
void AddReadingTotals(Database& database, const Value& circle) {
    // Without GROUP BY this gives one row even when no member qualifies: the sums are then 0, the
    // streak and its name null. SQLite takes the bare column `name` from the row that holds the
    // max(), so the name belongs to the highest streak; a second min() or max() in the query would
    // break that tie.
    const Value totals = database.Row(R"(
        SELECT coalesce(sum(checkins), 0) AS srcTotalCheckins,
               coalesce(sum(books), 0) AS srcNumBooksDonated,
               max(highest_streak) AS srcHighestStreak, name AS srcHighestStreakUsername
        FROM joined_members JOIN readers USING (account)
        WHERE circle = ? AND has_consented AND checkins > 0)",
                                      {circle["circleId"]});
    // The totals go into the map that `circle` holds, although the reference is const. The callers
    // rely on this: they send the same record afterwards.
    for (const auto& [name, total] : totals.AsMap())
        circle.AsMap()[name] = total;
}

int ReadFilter(const ApiCall& call, const std::string& name,
               std::span<const std::string_view> choices) {
    // 0 is the place of "Any" in both lists of names, so a missing filter and "Any" mean the same.
    // In the query of ListCircles, `?3 IN (0, type)` is then true for every row, while "Private"
    // gives 2 and lets through type 2 alone.
    return call.HasQuery(name) ? NumberOf(choices, call.Query(name)) : 0;
}

/// A player's own circles are those joined and those with an invitation waiting.
Reply ListCircles(ApiCall& call, bool own) {
    // A player without a row in members counts as status 5. The statuses 0 and 2, Joined and
    // Invited, make a circle one's own, and ?2 picks that half or the other, so a circle one has
    // asked to join is among the others. Multiplying by ?5, 1 or -1, turns the order round, and
    // the id settles equal times so that pages do not overlap.
    static const std::string sql = fmt::format(R"({}
        WHERE (coalesce(me.status, 5) IN (0, 2)) = ?2 AND ?3 IN (0, type) AND ?4 IN (0, category)
        ORDER BY created_at * ?5, c.id * ?5 LIMIT ?6 OFFSET ?7)",
                                               CircleColumns);
    const int64_t size = call.QueryNumber("size", DefaultPageSize);
    Require(size >= 1 && size <= MaxPageSize, Status::BadRequest, "size is out of range.");
    const ValueList circles = call.Db().Rows(
        sql.c_str(), {call.caller.id, own, ReadFilter(call, "circleType", CircleTypeNames),
                      ReadFilter(call, "circleCategory", CircleCategoryNames),
                      call.QueryFlag("oldestFirst") ? 1 : -1, size, call.PageOffset(size)});
    if (call.QueryFlag("retrieveSrcData")) {
        // This runs one more query for each circle, at most MaxPageSize of them.
        for (const Value& circle : circles)
            AddReadingTotals(call.Db(), circle);
    }
    return circles;
}

Reply ListOwnCircles(ApiCall& call) {
    return ListCircles(call, true);
}

Reply ListOtherCircles(ApiCall& call) {
    return ListCircles(call, false);
}

/// Only the owner learns who has asked to join or been invited.
Reply GetCircleWithMembers(ApiCall& call) {
    static const std::string sql = fmt::format("{} WHERE c.id = ?2", CircleColumns);
    // FindCircle refuses an unknown id with 404 before the queries below run, and supplies the
    // owner that the member list depends on.
    const Circle circle = FindCircle(call.Db(), call.QueryNumber("circleId"));
    const bool withReading = call.QueryFlag("retrieveSrcData");
    const Value record = call.Db().Row(sql.c_str(), {call.caller.id, circle.id});
    if (withReading)
        AddReadingTotals(call.Db(), record);
    // The consent test and ?2 stand in the join and not in WHERE: a member without consent stays
    // in the list, with nulls from readers. AND binds tighter than OR, so everyone sees the joined
    // members, and statuses 1 and 2 appear only when ?3 says that the caller is the owner.
    const ValueList members =
        call.Db().Rows(R"(
        SELECT circle AS circleID, a.name AS username, reading AS readingBook,
               status AS memberStatus, checkins AS srcTotalCheckins, books AS srcNumBooksDonated,
               highest_streak AS srcHighestStreak
        FROM members m JOIN accounts a ON a.id = m.account
        LEFT JOIN readers r ON r.account = m.account AND has_consented AND ?2
        WHERE circle = ?1 AND (status = 0 OR ?3 AND status IN (1, 2)) ORDER BY since, a.id)",
                       {circle.id, withReading, circle.owner == call.caller.id});
    return ValueMap{{"circleModel", record}, {"circleMembers", members}};
}

NewCircle ReadCircle(const Value& body) {
    // Type and category start at 1 because 0, "Any", is a filter and not a kind of circle. The
    // highest category is 5, the last of six names. The name is trimmed before the test below, so
    // one of blanks alone is refused.
    NewCircle circle{
        .name = Strings::Trim(ReadText(body, "circleName", MaxNameLength)),
        .description = ReadText(body, "circleDescription", MaxDescriptionLength),
        .type = int(ReadInteger(body, "circleType", PublicCircle, PrivateCircle)),
        .category = int(ReadInteger(body, "circleCategory", 1, CircleCategoryNames.size() - 1))};
    Require(!circle.name.empty(), Status::Unprocessable, "A Circle needs a name.");
    return circle;
}

void RequireOwner(const ApiCall& call, const Circle& circle) {
    Require(circle.owner == call.caller.id, Status::Forbidden,
            "Only the Circle's leader can do that.");
}

void EditCircle(ApiCall& call, const Value& body, const NewCircle& edit) {
    // The circle comes from the body here, not from the query as in FindOwnCircle, so ownership
    // has to be checked separately.
    const Circle circle = FindCircle(call.Db(), ReadInteger(body, "circleId", 0, INT64_MAX));
    RequireOwner(call, circle);
    const std::string ownerName = ReadText(body, "circleOwner", MaxUserNameLength);
    // An empty circleOwner keeps the present leader. The status check below runs in that case too,
    // and passes because CreateCircle makes the owner a joined member.
    const int64_t owner = ownerName.empty() ? circle.owner : call.FindAccount(ownerName);
    const MemberStatus status = GetMemberStatus(call.Db(), circle.id, owner);
    Require(status == Joined || status == RequestedJoin, Status::Unprocessable,
            "The new leader must be a member of the Circle.");
    // The leader's page offers those who asked to join as well: choosing one lets them in.
    if (status == RequestedJoin)
        AdmitMember(call, circle, owner);
    // This follows AdmitMember, so when the circle is full the refusal comes before the leader or
    // anything else changes.
    call.Db().Execute("UPDATE circles SET name = ?, description = ?, type = ?, category = ?, "
                      "owner = ?, takes_requests = ?, updated_at = ? WHERE id = ?",
                      {edit.name, edit.description, edit.type, edit.category, owner,
                       ReadFlag(body, "circleJoinEnabled"), call.nowMs, circle.id});
}

Reply CreateOrEditCircle(ApiCall& call) {
    const Value body = call.JsonBody();
    NewCircle circle = ReadCircle(body);
    // A circleId that is not null means an edit. ReadCircle has run by then, so an edit must send
    // the name, type and category in full, like a new circle.
    if (!body["circleId"].IsNull()) {
        EditCircle(call, body, circle);
        return ValueMap{{"circleId", body["circleId"]}};
    }
    // The maker becomes the owner; a circleOwner in the body counts only when editing. The id
    // stays null, so the database picks it.
    circle.owner = call.caller.id;
    return ValueMap{{"circleId", CreateCircle(call.Db(), circle, call.nowMs)}};
}

Reply DeleteCircle(ApiCall& call) {
    // FindOwnCircle runs while the arguments are built, so a missing circle or a caller who is not
    // its owner is refused before the DELETE.
    call.Db().Execute("DELETE FROM circles WHERE id = ?", {FindOwnCircle(call).id});
    return Reply::Done();
}

}

int NumberOf(std::span<const std::string_view> names, std::string_view name) {
    // The match is exact, capitals included. In CircleCategoryNames "Classroom" gives 2, the
    // number stored as the category.
    const auto found = std::ranges::find(names, name);
    Require(found != names.end(), Status::BadRequest,
            fmt::format("\"{}\" is none of {}.", name, fmt::join(names, ", ")));
    return int(found - names.begin());
}

int64_t CreateCircle(Database& database, const NewCircle& circle, int64_t nowMs) {
    // The values go in by position, so their order must follow the table's columns. ?8 stands
    // twice, giving both times of a new circle the same value, and `true` lets it take requests
    // from the start.
    const int64_t id =
        database.Insert("INSERT INTO circles VALUES (?1, ?2, ?3, ?4, ?5, ?6, true, ?7, ?8, ?8)",
                        {circle.id, circle.name, circle.description, circle.type, circle.category,
                         circle.owner, MemberLimit, nowMs});
    // Uses the id that Insert returned, because circle.id may be null. Without this row the owner
    // would fail RequireMember in their own circle.
    SetMemberStatus(database, id, circle.owner, Joined, nowMs);
    return id;
}

Circle FindCircle(Database& database, int64_t id) {
    // The count covers joined members, not requests or invitations. It is a snapshot: it does not
    // follow changes made after this call.
    const Value row = database.Row("SELECT *, (SELECT count(*) FROM joined_members "
                                   "WHERE circle = id) AS member_count FROM circles WHERE id = ?",
                                   {id});
    Require(!row.IsNull(), Status::NotFound, "That Circle does not exist.");
    return {.id = id,
            .owner = row["owner"].AsLong(),
            .isPrivate = row["type"].AsInt() == PrivateCircle,
            .takesRequests = row["takes_requests"].AsBool(),
            .memberLimit = row["member_limit"].AsInt(),
            .memberCount = row["member_count"].AsInt()};
}

Circle FindOwnCircle(ApiCall& call) {
    const Circle circle = FindCircle(call.Db(), call.QueryNumber("circleId"));
    RequireOwner(call, circle);
    return circle;
}

MemberStatus GetMemberStatus(Database& database, int64_t circle, int64_t account) {
    // No row means NotAMember, the same 5 that the SQL above puts in with coalesce. The two must
    // stay equal.
    return MemberStatus(database
                            .Scalar("SELECT status FROM members WHERE circle = ? AND account = ?",
                                    {circle, account})
                            .IntOr(NotAMember));
}

void SetMemberStatus(Database& database, int64_t circle, int64_t account, MemberStatus status,
                     int64_t nowMs) {
    // The old row goes first, so a player has at most one status in a circle. NotAMember is stored
    // as no row at all. `since` starts again with each change: for someone let in after asking, it
    // tells when they joined, and HandOverCircles ranks members by it.
    database.Execute("DELETE FROM members WHERE circle = ? AND account = ?", {circle, account});
    if (status != NotAMember) {
        database.Execute("INSERT INTO members (circle, account, status, since) VALUES (?, ?, ?, ?)",
                         {circle, account, int(status), nowMs});
    }
}

void AdmitMember(ApiCall& call, const Circle& circle, int64_t account) {
    // The test relies on the count in `circle`, so pass one just found. With a limit of 50, a
    // count of 49 lets one more in and 50 refuses.
    Require(circle.memberCount < circle.memberLimit, Status::Conflict, "This Circle is full.");
    SetMemberStatus(call.Db(), circle.id, account, Joined, call.nowMs);
}

void RequireMember(ApiCall& call, int64_t circle) {
    // Requests and invitations do not count as membership; the status must be Joined.
    Require(GetMemberStatus(call.Db(), circle, call.caller.id) == Joined, Status::Forbidden,
            "You are not a member of that Circle.");
}

void HandOverCircles(Database& database, int64_t owner) {
    // Equal times are settled by the lower account id: if 12 and 9 both joined at 100, 9 takes
    // over. When nobody else has joined, coalesce falls back to ?1 and the circle keeps its owner,
    // so the caller has to deal with such circles.
    database.Execute(R"(
        UPDATE circles SET owner = coalesce(
            (SELECT account FROM joined_members WHERE circle = circles.id AND account != ?1
             ORDER BY since, account LIMIT 1), ?1)
        WHERE owner = ?1)",
                     {owner});
}

Routes CircleRoutes() {
    return {
        {"GET", "api/v1/misc/circles/list", Access::Account, ListOtherCircles},
        {"GET", "api/v1/misc/circles/mylist", Access::Account, ListOwnCircles},
        {"GET", "api/v1/misc/circles", Access::Account, GetCircleWithMembers},
        {"POST", "api/v1/misc/circles", Access::Player, CreateOrEditCircle},
        {"DELETE", "api/v1/misc/circles", Access::Account, DeleteCircle},
    };
}

}
