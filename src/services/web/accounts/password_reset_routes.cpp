// The reset e-mail, which goes to the data folder, and the page that its link opens.

#include "engine/base/text.h"
#include "services/web/accounts/credentials.h"
#include "services/web/accounts/secrets.h"
#include "services/web/routes.h"
#include "services/web/web_context.h"

namespace Services {

namespace {

// Comes to 86,400,000 ms. The letter promises "within a day", so the two must change together.
constexpr int64_t ResetLifetimeMs = 24 * 60 * 60 * 1000;
constexpr size_t CodeBytes = 16;

// {0} is the address, {1} the account name, {2} the base URL and {3} the code. The base URL ends
// with a slash, so none stands before "reset-password".
constexpr std::string_view Letter = R"(To: {0}
Subject: Your Lumtree password

Hello {1}!

To choose a new password, open this page within a day:
{2}reset-password/{3}

If you did not ask for this, there is nothing to do.
)";

// The form names no action, so the browser posts to the address it is showing, and the code in the
// path reaches ResetPassword unaided.
constexpr std::string_view Page = R"(<!doctype html>
<meta charset="utf-8"><title>Lumtree</title>
<body style="font: 20px sans-serif; background: #FFF8E7; color: #33305A; text-align: center">
<h1>Choose a new password</h1>
<form method="post"><input type="password" name="password" required> <button>Save</button></form>
)";

/// The answer is the same whether or not anyone registered with the address.
Reply SendResetEmail(ApiCall& call) {
    const std::string address = call.Query("email");
    CheckEmailAddress(address);
    // Accounts that share the address each get a code and a letter of their own. With no account
    // the loop does nothing and the reply stays the same.
    for (const Value& account :
         call.Db().Rows("SELECT id, name FROM accounts WHERE email = ?", {address})) {
        const std::string code = RandomHex(CodeBytes);
        const std::string& name = account["name"].AsText();
        // The table gets just the fingerprint, while the code itself goes out in the letter.
        call.Db().Execute(
            "REPLACE INTO password_resets VALUES (?, ?, ?)",
            {account["id"], call.context.tokens.Fingerprint(code), call.nowMs + ResetLifetimeMs});
        call.context.sinks.Write(fmt::format("mail/{}.eml", name),
                                 fmt::format(Letter, address, name, call.GetBaseUrl(), code));
    }
    return Reply::Done();
}

// Looks the code up by its fingerprint, the form in which SendResetEmail stored it. A code whose
// expiry equals nowMs is already refused.
Value FindResettingAccount(ApiCall& call) {
    const Value account = call.Db().Scalar(
        "SELECT account FROM password_resets WHERE code_digest = ? AND expires_at > ?",
        {call.context.tokens.Fingerprint(call.Path("code")), call.nowMs});
    Require(!account.IsNull(), Status::NotFound, "This link has been used or has expired.");
    return account;
}

// Only checks the code and leaves it in place, so opening or reloading the page does not use up
// the link.
Reply ShowResetPage(ApiCall& call) {
    FindResettingAccount(call);
    return {std::string(Page), "text/html; charset=utf-8"};
}

Reply ResetPassword(ApiCall& call) {
    constexpr std::string_view Field = "password=";
    const std::string& form = call.request.body;
    Require(form.starts_with(Field), Status::BadRequest, "The form has no password.");
    // All that follows the first "password=" is the password. An '&' typed into the form arrives
    // escaped, so "a%26b" becomes "a&b".
    const std::string password = Strings::UnescapeUrl(form.substr(Field.size()));
    CheckPassword(password);
    // Hashing is slow and comes before the first use of Db(), which would open the transaction and
    // hold it meanwhile.
    const std::string hash = HashPassword(password);

    const Value account = FindResettingAccount(call);
    // Raising the version ends the tokens issued so far, since Identify compares their version
    // with this column.
    call.Db().Execute("UPDATE accounts SET password_hash = ?, "
                      "password_version = password_version + 1 WHERE id = ?",
                      {hash, account});
    // Removes by account rather than by code, so no other open link of the account outlives the
    // change.
    call.Db().Execute("DELETE FROM password_resets WHERE account = ?", {account});
    return Reply::PlainText("Your password has been changed. You can sign in to Lumtree now.");
}

}

Routes PasswordResetRoutes() {
    return {
        {"POST", "api/v1/auth/request-reset-email", Access::Anyone, SendResetEmail},
        {"GET", "reset-password/{code}", Access::Anyone, ShowResetPage},
        {"POST", "reset-password/{code}", Access::Anyone, ResetPassword},
    };
}

}
