#pragma once

#include "services/clock.h"
#include "services/web/http/api_call.h"

namespace Services {

enum class TokenKind { Access, Refresh };

/// Issues and checks the JSON Web Tokens by which players are known.
class SessionTokens {
public:
    static constexpr int64_t AccessSeconds = 60 * 60;
    static constexpr int64_t RefreshSeconds = 365 * 24 * 60 * 60;

    /// Reads the signing key, or draws one when the file is missing.
    SessionTokens(const std::filesystem::path& keyFile, const Clock& clock);

    /// The reply to a sign-in: an "access" and a "refresh" token.
    Value IssuePair(Database& database, int64_t account) const;
    /// Refuses a token that is forged, expired or of another kind, or whose account is gone or has
    /// had its password reset.
    Caller Identify(Database& database, std::string_view token, TokenKind kind) const;
    /// A digest by which a secret can be recognised without keeping it.
    std::string Fingerprint(std::string_view secret) const;

private:
    std::string Issue(const Value& account, TokenKind kind) const;
    Value ReadClaims(std::string_view token) const;

    std::string m_Key;
    const Clock& m_Clock;
};

}
