/*
 * Keeps a player's tokens together with the id and name read from the access token. Constructing a
 * registered user and refreshing the tokens both go through UpdateJWTTokens, so name and id follow
 * the token held. Server time is not fetched again: it is the login time of the server plus the
 * local time elapsed since.
 */
#include "backend/server/user.h"

#include "backend/server/r2u_server_manager.h"
#include "backend/server/simple_jwt_token_parser.h"
#include "engine/base/json.h"
#include "engine/runtime/time.h"

namespace Backend {

namespace {

/// A nested object may also come as a text that holds it.
Value GetDictFromDict(const Value& object, std::string_view member) {
    const Value& nested = object[member];
    return nested.IsMap() ? nested : Json::TryParse(nested.ToString()).value_or(Value());
}

Value ReadUserClaims(const std::string& accessToken) {
    try {
        const Value claims = SimpleJWTTokenParser::ParseJWTTokenBodyToDictionary(accessToken);
        return GetDictFromDict(GetDictFromDict(claims, "payload"), "user");
    } catch (const std::invalid_argument&) {
        // A malformed token ends as empty claims here, so UpdateJWTTokens still stores it and does
        // not pass the exception on.
        return {};
    }
}

std::string TextOrUnknown(const Value& object, std::string_view member) {
    return object.Contains(member) ? object[member].ToString() : "unknown";
}

}

User::User(std::string accessToken, std::string refreshToken, DateTime serverTime,
           DateTime localTime)
    : m_Issuer(R2UServerManager::ServerIdentity()), m_ServerLoginTime(serverTime),
      m_LocalLoginTime(localTime), m_IsOfflineUser(false) {
    UpdateJWTTokens(std::move(accessToken), std::move(refreshToken));
}

void User::UpdateJWTTokens(std::string accessToken, std::string refreshToken) {
    m_AccessToken = std::move(accessToken);
    m_RefreshToken = std::move(refreshToken);
    // The member is read because the parameter has been moved from by now.
    const Value claims = ReadUserClaims(m_AccessToken);
    m_UserId = TextOrUnknown(claims, "id");
    m_UserName = TextOrUnknown(GetDictFromDict(claims, "credentials"), "userName");
}

bool User::CanRefreshHere() const {
    return !m_IsOfflineUser && m_Issuer == R2UServerManager::ServerIdentity();
}

TimeSpan User::TimeSinceLogin() const {
    return Time::UtcNow() - m_LocalLoginTime;
}

DateTime User::ServerTimeNow() const {
    // With a server login time of 12:00 and 90 seconds elapsed locally, this gives 12:01:30.
    return (m_ServerLoginTime + TimeSinceLogin()).WithKind(DateTime::Kind::Utc);
}

int64_t User::ServerTimeNowUnix() const {
    return R2UServerManager::FromDateTimeToUNIX(ServerTimeNow());
}

}
