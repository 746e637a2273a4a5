// The minigames' best scores, and the boards that the reading programme fills.

#include "engine/base/text.h"
#include "services/web/routes.h"
#include "services/web/web_context.h"

namespace Services {

namespace {

constexpr int ListedEntries = 20;
constexpr size_t MaxBoardNameLength = 100;
// Shared by the source table and `Rank`, which treats this board's names differently.
constexpr std::string_view CircleBoard = "CirclesSRCTotal";

/// A source gives the columns account, name, score and time; ?1 is the brand and ?2 the board.
constexpr std::string_view MinigameScores =
    "SELECT account, name, score, scored_at AS time FROM scores JOIN accounts ON id = account "
    "WHERE brand = ?1 AND board = ?2";

// Boards computed from the readers' data when asked for, with no rows in `scores`. They use
// neither ?1 nor ?2, so they read the same under every brand.
constexpr std::pair<std::string_view, std::string_view> ReadingSources[] = {
    {"SRCTotal", "SELECT account, name, checkins AS score, last_checkin_at AS time "
                 "FROM readers WHERE has_consented AND checkins > 0"},
    {"SRCStreak", "SELECT account, name, highest_streak AS score, last_checkin_at AS time "
                  "FROM readers WHERE has_consented AND checkins > 0"},
    {"SRCCheckinHistory",
     "SELECT account, name, last_checkin_at / 1000 AS score, "
     "last_checkin_at AS time FROM readers WHERE has_consented AND checkins > 0"},
    {CircleBoard,
     "SELECT NULL AS account, c.id || '_' || c.name AS name, sum(checkins) AS score, "
     "max(last_checkin_at) AS time FROM circles c JOIN joined_members m ON m.circle = c.id "
     "JOIN readers r ON r.account = m.account WHERE has_consented AND checkins > 0 GROUP BY c.id"},
};

// A board not listed above counts as a minigame's; if nobody has scored on it, the result is
// simply empty. The board's name only picks one of these fixed texts and does not itself enter the
// SQL.
std::string_view SourceOf(std::string_view board) {
    const auto found = std::ranges::find_if(
        ReadingSources, [&](const auto& source) { return source.first == board; });
    return found == std::end(ReadingSources) ? MinigameScores : found->second;
}

/// 1 where higher scores are better, -1 where lower ones are.
int DirectionOf(const ApiCall& call) {
    return call.context.catalogue.RanksLowestFirst(call.Path("board")) ? -1 : 1;
}

/// The top of the board, or one player's entry. Of equal scores the earlier ranks first.
ValueList Rank(ApiCall& call, bool friendsOnly, const Value& onlyName) {
    const std::string& board = call.Path("board");
    // The inner query numbers the rows before the outer one picks a name, so a single entry keeps
    // its rank on the whole board. The friends filter is inside, so there the rank counts among
    // friends and the caller. Numbered parameters let the inserted source share ?1 and ?2. Where
    // lower is better, ?3 = -1 turns 30 and 40 into -30 and -40, and 30 ranks first. Circle rows
    // have a null account, so `friendsOnly` leaves none of them.
    const std::string sql = fmt::format(R"(
        SELECT * FROM (
            SELECT ?1 AS brand, ?2 AS leaderboardId,
                   row_number() OVER (ORDER BY score * ?3 DESC, time, name) AS rank,
                   score, time / 1000 AS timestamp, name AS userName
            FROM ({})
            WHERE NOT ?4 OR account = ?5
               OR account IN (SELECT other FROM relations WHERE account = ?5 AND status = 'Friend'))
        WHERE ?6 ISNULL OR userName = ?6 ORDER BY rank LIMIT ?7)",
                                        SourceOf(board));
    ValueList entries =
        call.Db().Rows(sql.c_str(), {call.Path("brand"), board, DirectionOf(call), friendsOnly,
                                     call.caller.id, onlyName, ListedEntries});
    // Encoded only after the query, because the name filter compares the plain text, and path
    // values arrive decoded.
    if (board == CircleBoard) {
        for (const Value& entry : entries)
            entry.AsMap()["userName"] = Strings::PercentEncode(entry["userName"].AsText());
    }
    return entries;
}

Reply ListEntries(ApiCall& call) {
    // A null name turns the name filter off.
    return Rank(call, call.QueryFlag("friendsOnly"), nullptr);
}

Reply GetEntry(ApiCall& call) {
    const ValueList entries = Rank(call, false, call.Path("user"));
    Require(!entries.empty(), Status::NotFound, "That player is not on this leaderboard.");
    return entries.front();
}

// Shared by submitting and deleting. The name in the path must be the caller's own, and the board
// must be one that is read from `scores`; a row stored for a reading board would not show, as its
// source is the readers' data.
void CheckIsOwnScore(const ApiCall& call) {
    Require(call.Path("user") == call.caller.name, Status::Forbidden,
            "A player may change only their own score.");
    Require(SourceOf(call.Path("board")) == MinigameScores, Status::Forbidden,
            "This leaderboard is filled by check-ins.");
}

Reply SubmitScore(ApiCall& call) {
    CheckIsOwnScore(call);
    const std::string brand = CheckText(call.Path("brand"), "The brand", MaxBoardNameLength);
    const std::string board = CheckText(call.Path("board"), "The board", MaxBoardNameLength);
    const Value entry = call.JsonBody();
    // The 32-bit range leaves room for the product with the direction in SQL: even the least value
    // times -1 fits SQLite's 64-bit integers.
    const int64_t score = ReadInteger(entry, "score", std::numeric_limits<int32_t>::min(),
                                      std::numeric_limits<int32_t>::max());
    // Covers brand, board, the caller's account name and the score in decimal, in this order. It
    // must pass before anything is written.
    call.context.catalogue.CheckSignature(entry,
                                          {brand, board, call.caller.name, std::to_string(score)});
    // Keeps one best score per player and board. With lowest first and 40 stored, 30 replaces it
    // (-30 > -40) but 45 does not. An equal score changes nothing, so the older time stays and
    // still wins ties. The reply is OK either way.
    call.Db().Execute("INSERT INTO scores VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO UPDATE "
                      "SET score = ?4, scored_at = ?5 WHERE ?4 * ?6 > score * ?6",
                      {brand, board, call.caller.id, score, call.nowMs, DirectionOf(call)});
    return Reply::Done();
}

Reply DeleteScore(ApiCall& call) {
    CheckIsOwnScore(call);
    const int deleted =
        call.Db().Execute("DELETE FROM scores WHERE brand = ? AND board = ? AND account = ?",
                          {call.Path("brand"), call.Path("board"), call.caller.id});
    // No deleted row means there was no score, which is answered with 404.
    Require(deleted > 0, Status::NotFound, "That player is not on this leaderboard.");
    return Reply::Done();
}

}

// "rank" cannot be mistaken for a brand: that pattern has seven segments and the other GET has
// five, and a match needs equal counts. A banned player may delete a score but not submit one.
Routes LeaderboardRoutes() {
    return {
        {"GET", "api/v1/leaderboard/{brand}/{board}", Access::Account, ListEntries},
        {"GET", "api/v1/leaderboard/rank/{brand}/{board}/{user}", Access::Account, GetEntry},
        {"POST", "api/v1/leaderboard/{brand}/{board}/{user}", Access::Player, SubmitScore},
        {"PUT", "api/v1/leaderboard/{brand}/{board}/{user}", Access::Player, SubmitScore},
        {"DELETE", "api/v1/leaderboard/{brand}/{board}/{user}", Access::Account, DeleteScore},
    };
}

}
