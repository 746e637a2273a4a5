/*
 * Signs account claims into tokens and turns tokens back into callers. Issue writes the claims and
 * signs them with m_Key; ReadClaims returns them only if the signature matches, and Identify then
 * holds them against the account's present row. A valid signature alone is therefore not enough.
 * Fingerprints use the same key, so a new key file voids both the tokens and the stored
 * fingerprints.
 */
#include "services/web/accounts/session_tokens.h"

#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "services/web/accounts/secrets.h"

namespace Services {

namespace {

namespace fs = std::filesystem;

constexpr size_t KeyBytes = 32;
constexpr std::string_view TokenHeader = R"({"alg":"HS256","typ":"JWT"})";

std::string ReadOrDrawKey(const fs::path& file) {
    if (!fs::exists(file)) {
        Files::WriteAtomically(file, RandomHex(KeyBytes));
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
    const std::optional<std::string> key = Files::ReadAll(file);
    // The key is kept and used as hex text, so 32 bytes make 64 characters. A file cut short stops
    // the start instead of giving a shorter key.
    if (!key || key->size() < 2 * KeyBytes)
        throw std::runtime_error(fmt::format("The token key {} is unreadable", file.string()));
    return *key;
}

std::string Sign(std::string_view key, std::string_view message) {
    return Base64::EncodeUrl(Crypto::HmacSha256(key, message));
}

const char* NameOf(TokenKind kind) {
    return kind == TokenKind::Access ? "access" : "refresh";
}

Value FindAccount(Database& database, const Value& id) {
    return database.Row("SELECT id, name, password_version, is_staff, is_banned FROM accounts "
                        "WHERE id = ?",
                        {id});
}

}

SessionTokens::SessionTokens(const fs::path& keyFile, const Clock& clock)
    : m_Key(ReadOrDrawKey(keyFile)), m_Clock(clock) {}

Value SessionTokens::IssuePair(Database& database, int64_t account) const {
    const Value row = FindAccount(database, account);
    Require(!row.IsNull(), Status::Forbidden, "Failed to authenticate");
    return ValueMap{{"access", Issue(row, TokenKind::Access)},
                    {"refresh", Issue(row, TokenKind::Refresh)}};
}

Caller SessionTokens::Identify(Database& database, std::string_view token, TokenKind kind) const {
    // The status depends on the kind that the caller expects, not on the kind that the token
    // claims.
    const int refusal = kind == TokenKind::Access ? Status::Unauthorised : Status::Forbidden;
    const Value claims = ReadClaims(token);
    const Value account = FindAccount(database, claims["payload"]["user"]["id"]);
    // The kind stops a long-lived refresh token from serving as an access token. The version stops
    // older tokens: one issued at version 3 fails once a reset has made it 4.
    Require(!account.IsNull() && claims["kind"] == Value(NameOf(kind)) &&
                claims["version"] == account["password_version"],
            refusal, "The token is missing or not valid.");
    // A token is expired from the very second in "exp". This comes after the other checks, so a
    // forged or outdated token does not get the answer meant for an expired session.
    if (claims["exp"].AsLong() <= m_Clock.NowSeconds()) {
        // The game refreshes its token on this status and text, and on no other.
        Require(kind != TokenKind::Access, Status::ServerError, "Invalid user session");
        // Reached by refresh tokens alone, as the line above has refused the access tokens.
        throw Refusal(refusal, "The token has expired.");
    }
    return {account["id"].AsLong(), account["name"].AsText(), account["is_staff"].AsBool(),
            account["is_banned"].AsBool()};
}

// The same secret gives the same digest, so a query can find it by equality. The prefix keeps
// these digests apart from token signatures, whose signed text is Base64 and contains no colon.
std::string SessionTokens::Fingerprint(std::string_view secret) const {
    return Sign(m_Key, fmt::format("fingerprint:{}", secret));
}

std::string SessionTokens::Issue(const Value& account, TokenKind kind) const {
    const ValueMap user{{"id", account["id"]},
                        {"credentials", ValueMap{{"userName", account["name"]}}}};
    const int64_t lifetime = kind == TokenKind::Access ? AccessSeconds : RefreshSeconds;
    // With the clock at 1,000,000 an access token gets "exp" 1,003,600. Identify reads these
    // member names, so both must change together.
    const std::string claims = Json::Write(ValueMap{{"payload", ValueMap{{"user", user}}},
                                                    {"kind", NameOf(kind)},
                                                    {"version", account["password_version"]},
                                                    {"exp", m_Clock.NowSeconds() + lifetime}});
    const std::string signedPart = fmt::format("{}.{}", Base64::EncodeUrl(ViewAsBytes(TokenHeader)),
                                               Base64::EncodeUrl(ViewAsBytes(claims)));
    return fmt::format("{}.{}", signedPart, Sign(m_Key, signedPart));
}

/// Null unless this server signed the token.
Value SessionTokens::ReadClaims(std::string_view token) const {
    // The signature follows the last dot: "a.b.c" splits into the signed part "a.b" and the
    // signature "c".
    const size_t lastDot = token.rfind('.');
    if (lastDot == std::string_view::npos)
        return {};
    const std::string_view signedPart = token.substr(0, lastDot);
    // The signature is worked out anew with HMAC-SHA256 whatever the token's header says, so a
    // token cannot choose its own algorithm.
    if (!Crypto::SecureEquals(Sign(m_Key, signedPart), token.substr(lastDot + 1)))
        return {};
    const std::optional<Bytes> claims =
        Base64::TryDecodeUrl(signedPart.substr(signedPart.find('.') + 1));
    return claims ? Json::TryParse(ViewAsText(*claims)).value_or(Value()) : Value();
}

}
