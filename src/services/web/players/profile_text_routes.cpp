// Nicknames and signatures. Other players see only what has been approved.

#include "services/web/routes.h"
#include "services/web/web_context.h"

namespace Services {

namespace {

// Both limits count characters, not bytes.
constexpr size_t MaxNicknameLength = 12;
constexpr size_t MaxSignatureLength = 200;

// Stores the text as pending, then approves it at once unless texts are held. A conflict replaces
// only `pending`, so while a new text waits, others still see the last approved one, and a second
// submission takes the place of the first.
Reply Submit(ApiCall& call, const char* kind, const std::string& text) {
    Database& db = call.Db();
    db.Execute("INSERT INTO profile_texts (account, kind, pending) VALUES (?1, ?2, ?3) "
               "ON CONFLICT DO UPDATE SET pending = ?3",
               {call.caller.id, kind, text});
    // An empty text skips approval, so a player can clear a text at once. SQL reads the old row
    // for both assignments, so `approved` gets the pending text before that becomes null.
    if (!call.context.options.holdTextsForApproval || text.empty()) {
        db.Execute("UPDATE profile_texts SET approved = pending, pending = NULL "
                   "WHERE account = ? AND kind = ?",
                   {call.caller.id, kind});
    }
    return Reply::Done();
}

Reply GetOwnNickname(ApiCall& call) {
    // The kind is tested in the join and not in WHERE, so an account that has set no nickname
    // still gives a row, with empty texts.
    return call.Db().Row("SELECT name AS userName, coalesce(pending, '') AS pending_nickname, "
                         "coalesce(approved, '') AS nickname FROM accounts LEFT JOIN profile_texts "
                         "ON account = id AND kind = 'nickname' WHERE id = ?",
                         {call.caller.id});
}

Reply ListNicknames(ApiCall& call) {
    // The comparison with '' also drops a null `approved`, so both cleared and unapproved
    // nicknames are left out. Without "userNames" the list is null, `json_each` gives no rows and
    // the reply is empty.
    return call.Db().Rows("SELECT name AS userName, approved AS nickname FROM accounts "
                          "JOIN profile_texts ON account = id WHERE kind = 'nickname' "
                          "AND approved != '' AND name IN (SELECT value FROM json_each(?))",
                          {call.QueryList("userNames")});
}

Reply SetNickname(ApiCall& call) {
    return Submit(call, "nickname", call.TextBody(MaxNicknameLength));
}

/// Without names, the caller's own.
Reply ListSignatures(ApiCall& call) {
    // A null list falls back to a JSON array of the caller's name. Unlike nicknames, a cleared
    // signature is still listed, with an empty text.
    return call.Db().Rows("SELECT approved AS text, name AS username FROM accounts "
                          "JOIN profile_texts ON account = id WHERE kind = 'signature' "
                          "AND approved NOTNULL "
                          "AND name IN (SELECT value FROM json_each(coalesce(?, json_array(?))))",
                          {call.QueryList("usernames"), call.caller.name});
}

/// Has no "text" when nothing waits.
Reply GetPendingSignature(ApiCall& call) {
    return call.Db().Row("SELECT pending AS text, name AS username FROM accounts "
                         "LEFT JOIN profile_texts ON account = id AND kind = 'signature' "
                         "WHERE id = ?",
                         {call.caller.id});
}

Reply SetSignature(ApiCall& call) {
    return Submit(call, "signature", call.TextBody(MaxSignatureLength));
}

}

// Setting a text needs an account that is not banned; reading needs only a signed-in one.
Routes ProfileTextRoutes() {
    return {
        {"GET", "api/v1/misc/nickname", Access::Account, GetOwnNickname},
        {"GET", "api/v1/misc/nickname/list", Access::Account, ListNicknames},
        {"POST", "api/v1/misc/nickname/update", Access::Player, SetNickname},
        {"GET", "api/v1/misc/signature", Access::Account, ListSignatures},
        {"GET", "api/v1/misc/signature/pending", Access::Account, GetPendingSignature},
        {"POST", "api/v1/misc/signature", Access::Player, SetSignature},
    };
}

}
