// The players' saved keys.

#include "services/web/routes.h"
#include "services/web/social/friends.h"
#include "services/web/web_context.h"

namespace Services {

namespace {

// The numbers go to the database and come from the request body as they stand. SetAttribute takes
// the range from Private to Public, so a new level must lie between those two or move the upper
// end.
enum Visibility { Private, FriendsOnly, Public };

constexpr size_t MaxNameLength = 50;
constexpr size_t MaxBrandLength = 15;
constexpr size_t MaxValueLength = 1 << 20;
constexpr int MaxAttributesPerPlayer = 2000;
// GetAttribute sends this for a key that does not exist and for one the caller may not read.
constexpr std::string_view NoValue = "#EMPTY";

Reply SetAttribute(ApiCall& call) {
    const std::string name = CheckText(call.Path("name"), "The name", MaxNameLength);
    const std::string brand = CheckText(call.Path("brand"), "The brand", MaxBrandLength);
    const Value record = call.JsonBody();
    const std::string value = ReadText(record, "value", MaxValueLength);
    Require(!value.empty(), Status::Unprocessable, "Value can't be blank.");
    // The check gets the caller's own name, the brand, the key's name and the value, in that
    // order, and runs before anything is written.
    call.context.catalogue.CheckSignature(record, {call.caller.name, brand, name, value});

    Database& db = call.Db();
    // REPLACE drops a row that clashes with the new one on a unique key, so the same statement
    // serves a first save and a later one.
    db.Execute("REPLACE INTO attributes VALUES (?, ?, ?, ?, ?, ?)",
               {call.caller.id, brand, name, value,
                ReadInteger(record, "visibility", Private, Public), call.nowMs});
    // The count includes the row just written, hence the "at most": 2000 keys pass and 2001 are
    // refused. Counting first would need to know whether the key is new or overwritten.
    Require(
        db.Scalar("SELECT count(*) FROM attributes WHERE account = ?", {call.caller.id}).AsInt() <=
            MaxAttributesPerPlayer,
        Status::Conflict, "This account holds too many saved keys.");
    return Reply::Done();
}

Reply ListOwnAttributes(ApiCall& call) {
    Require(call.Path("user") == call.caller.name, Status::Forbidden,
            "Only its owner may load a whole save.");
    return call.Db().Rows("SELECT brand, name, ?2 AS userName, value, visibility, "
                          "saved_at AS timestamp FROM attributes WHERE account = ?1 ORDER BY name",
                          {call.caller.id, call.caller.name});
}

/// A value that the caller may not read looks like one that is not there.
Reply GetAttribute(ApiCall& call) {
    // Without a matching row the defaults below apply, owner 0 and Private, so the visibility and
    // friendship tests both fail and NoValue goes out.
    const Value record = call.Db().Row(
        "SELECT account, value, visibility FROM attributes t JOIN accounts a ON a.id = account "
        "WHERE a.name = ? AND brand = ? AND t.name = ?",
        {call.Path("user"), call.Path("brand"), call.Path("name")});
    const int64_t owner = record["account"].LongOr(0);
    const int visibility = record["visibility"].IntOr(Private);
    // The tests run from cheap to dear: the friendship query is made only for a FriendsOnly key of
    // another player.
    const bool mayRead =
        owner == call.caller.id || visibility == Public ||
        (visibility == FriendsOnly && AreFriends(call.Db(), owner, call.caller.id));
    return ValueMap{{"value", mayRead ? record["value"] : Value(NoValue)}};
}

Reply DeleteAttribute(ApiCall& call) {
    const int deleted =
        call.Db().Execute("DELETE FROM attributes WHERE account = ? AND brand = ? AND name = ?",
                          {call.caller.id, call.Path("brand"), call.Path("name")});
    // No row deleted means that the caller has no such key, so deleting the same key twice gives
    // 404 the second time.
    Require(deleted > 0, Status::NotFound, "Nothing is saved under that name.");
    return Reply::Done();
}

}

// POST and PUT share SetAttribute, which makes no difference between creating and overwriting. The
// handlers do not read {sequence}.
Routes StorageRoutes() {
    return {
        {"POST", "api/v1/storage/attribute/{name}/{brand}", Access::Account, SetAttribute},
        {"PUT", "api/v1/storage/attribute/{name}/{brand}/{sequence}", Access::Account,
         SetAttribute},
        {"GET", "api/v1/storage/attribute/allForUser/{user}", Access::Account, ListOwnAttributes},
        {"GET", "api/v1/storage/attribute/{user}/{name}/{brand}", Access::Account, GetAttribute},
        {"DELETE", "api/v1/storage/attribute/{name}/{brand}/{sequence}", Access::Account,
         DeleteAttribute},
    };
}

}
