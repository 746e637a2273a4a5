// Registering, signing in and leaving.

#include "services/web/accounts/credentials.h"
#include "services/web/accounts/secrets.h"
#include "services/web/routes.h"
#include "services/web/social/circles.h"
#include "services/web/web_context.h"

namespace Services {

namespace {

constexpr size_t MaxNameDigits = 8;
// Tries at each length before a digit is added: the seven lengths from 2 to 8 make 35 draws at
// most.
constexpr int DrawsPerDigit = 5;

bool IsNameTaken(ApiCall& call, const std::string& name) {
    return call.Db().Any("SELECT 1 FROM accounts WHERE name = ?", {name});
}

/// Children do not type their names: a name is two listed words and a number.
void CheckUserName(const Catalogue& catalogue, std::string_view name, size_t maxDigits) {
    // Cuts off the digits at the end, so a name ending in 42 has two to count. With digits alone
    // the search gives `npos`, and adding 1 wraps to 0, which leaves no words.
    const std::string_view words = name.substr(0, name.find_last_not_of("0123456789") + 1);
    Require(name.size() - words.size() <= maxDigits && catalogue.IsTwoNameWords(words),
            Status::Unprocessable, "invalid user name: it must be two words from the name lists");
}

Reply ListNameWords(ApiCall& call) {
    const Value& words = call.context.catalogue.GetNameWords()[call.Query("key")];
    // A key that yields no list is answered with an error and not with an empty list.
    Require(words.IsList(), Status::NotFound, "There is no such category.");
    ValueList entries;
    for (const Value& word : words.AsList())
        entries.emplace_back(ValueMap{{"label", word}});
    return entries;
}

// Suggests a name that is free now but does not reserve it, so `Register` looks again and may
// still refuse it. The words must come bare: a limit of 0 refuses any digit at their end.
Reply GenerateUserName(ApiCall& call) {
    const std::string words = call.Query("username");
    CheckUserName(call.context.catalogue, words, 0);
    uint32_t least = 10;
    // `least` is the smallest number of the current length, so two digits give 10 to 99 and no
    // leading zero. At eight digits the range is 90,000,000, which fits 32 bits; a limit of ten
    // digits would overflow.
    for (size_t digits = 2; digits <= MaxNameDigits; ++digits, least *= 10) {
        for (int draw = 0; draw < DrawsPerDigit; ++draw) {
            const std::string name = fmt::format("{}{}", words, least + RandomBelow(9 * least));
            if (!IsNameTaken(call, name))
                return Value(name);
        }
    }
    throw Refusal(Status::Conflict, "Those two words are used up. Please pick others.");
}

Reply Register(ApiCall& call) {
    const Value body = call.JsonBody();
    const std::string name = ReadText(body, "username", MaxUserNameLength);
    const std::string email = ReadText(body, "email", MaxCredentialLength);
    const std::string password = ReadText(body, "password", MaxCredentialLength);
    CheckEmailAddress(email);
    CheckPassword(password);
    CheckUserName(call.context.catalogue, name, MaxNameDigits);
    // Comes after the cheaper checks, so a malformed request does not pay for it, and before the
    // first query here, for the reason given in `LogIn`.
    const std::string hash = HashPassword(password);

    Require(!IsNameTaken(call, name), Status::Unprocessable, "That user name is taken.");
    const int64_t account = call.Db().Insert(
        "INSERT INTO accounts (name, email, password_hash) VALUES (?, ?, ?)", {name, email, hash});
    // A new account is signed in at once, with the same kind of token pair that `LogIn` returns.
    return call.context.tokens.IssuePair(call.Db(), account);
}

Reply LogIn(ApiCall& call) {
    const Value body = call.JsonBody();
    const std::string password = ReadText(body, "password", MaxCredentialLength);
    const Value account = call.Db().Row("SELECT id, password_hash FROM accounts WHERE name = ?",
                                        {ReadText(body, "username", MaxCredentialLength)});
    // Checking a password is slow, and others need the database meanwhile.
    call.Commit();
    const Value& hash = account["password_hash"];
    // A hash that is not text is refused before `AsText` is reached, with the same answer that a
    // wrong password gets.
    Require(hash.IsText() && IsPassword(hash.AsText(), password), Status::Forbidden,
            "Failed to authenticate");
    return call.context.tokens.IssuePair(call.Db(), account["id"].AsLong());
}

/// The token that was used stays valid: the game does not store the new one in mid-session.
Reply Refresh(ApiCall& call) {
    const SessionTokens& tokens = call.context.tokens;
    const std::string token = ReadText(call.JsonBody(), "token", MaxCredentialLength);
    // The account follows from the token in the body and not from `call.caller`, so this works
    // without an access token.
    return tokens.IssuePair(call.Db(), tokens.Identify(call.Db(), token, TokenKind::Refresh).id);
}

Reply TellWhetherBanned(ApiCall& call) {
    return Value(call.caller.isBanned);
}

Reply DeleteAccount(ApiCall& call) {
    // The circles are handed over while the account's row still exists; the delete has to come
    // second.
    HandOverCircles(call.Db(), call.caller.id);
    call.Db().Execute("DELETE FROM accounts WHERE id = ?", {call.caller.id});
    return Reply::Done();
}

Reply SubscribeToNewsletter(ApiCall& call) {
    const Value subscription = call.JsonBody()["newsletter_subscription"];
    const std::string email = ReadText(subscription, "email", MaxCredentialLength);
    const std::string parentEmail = ReadText(subscription, "parents_email", MaxCredentialLength);
    CheckEmailAddress(email);
    CheckEmailAddress(parentEmail);
    // Only the first name in the list is compared with the setting; further ones have no effect.
    Require(subscription["newsletter_names"][0] ==
                call.context.catalogue.GetSetting("newsletterName"),
            Status::Unprocessable, "There is no such newsletter.");
    // `REPLACE` removes a row that clashes on a unique key and inserts the new one, so a clash is
    // no error. No columns are named, so the three values must follow the table's own order.
    call.Db().Execute("REPLACE INTO newsletter_subscriptions VALUES (?, ?, ?)",
                      {call.caller.id, email, parentEmail});
    return ValueMap{{"active", true}, {"medal", nullptr}};
}

}

// Handlers that read `call.caller` stand behind `Access::Account`. The open ones take all they
// need from the query or the body, as their callers may not be signed in yet.
Routes AccountRoutes() {
    return {
        {"GET", "api/v1/auth/screen-name-list", Access::Anyone, ListNameWords},
        {"GET", "api/v1/auth/generate-username", Access::Anyone, GenerateUserName},
        {"POST", "api/v1/auth/register-user", Access::Anyone, Register},
        {"POST", "api/v1/auth/login", Access::Anyone, LogIn},
        {"POST", "api/v1/auth/refresh", Access::Anyone, Refresh},
        {"GET", "api/v1/misc/user/bstatus", Access::Account, TellWhetherBanned},
        {"DELETE", "api/v1/misc/user", Access::Account, DeleteAccount},
        {"POST", "api/newsletter-subscriptions", Access::Account, SubscribeToNewsletter},
    };
}

}
