#pragma once

#include "engine/base/date_time.h"
#include "floors.h"

#include <memory>

namespace Backend {

/// The signed-in player, or a guest.
class User {
public:
    /// A guest.
    User() = default;
    /// A registered player, whose tokens come from the server that requests go to now.
    User(std::string accessToken, std::string refreshToken, DateTime serverTime,
         DateTime localTime);

    static std::shared_ptr<User> CreateGuest() { return std::make_shared<User>(); }

    /// Reads the id and the name again; they are "unknown" when the token does not give them.
    void UpdateJWTTokens(std::string accessToken, std::string refreshToken);

    const std::string& AccessToken() const { return m_AccessToken; }
    const std::string& RefreshToken() const { return m_RefreshToken; }
    const std::string& UserID() const { return m_UserId; }
    const std::string& UserName() const { return m_UserName; }
    bool IsOfflineUser() const { return m_IsOfflineUser; }
    /// False for a guest, and once requests go to another server than the one that signed them in.
    bool CanRefreshHere() const;

    TimeSpan TimeSinceLogin() const;
    DateTime ServerTimeNow() const;
    int64_t ServerTimeNowUnix() const;

private:
    std::string m_AccessToken;
    std::string m_RefreshToken;
    std::string m_UserId = "guest";
    std::string m_UserName = "Guest";
    std::string m_Issuer;
    DateTime m_ServerLoginTime;
    DateTime m_LocalLoginTime;
    bool m_IsOfflineUser = true;
};

}
