#include "hub/newsfeed/announcements_notifications.h"

#include "backend/login/login_manager.h"
#include "backend/requests/social/newsfeed_requests.h"
#include "backend/server/api_environment.h"
#include "core/save/vyx_prefs.h"

LUM_DESCRIBE(Hub::AnnouncementsNotifications, Engine::Behaviour, Fields(m_OnCheckNotifications))
// The next player's last look is in their own save.
LUM_START_UP(BeforeFirstScene, [] {
    Backend::LoginManager::SubscribeOnLogout(&Hub::AnnouncementsNotifications::ForgetLastLook);
})

namespace Hub {

namespace {

using Modifier = HttpServerRequest_Newsfeed_GetFilteredPosts::Modifier;

/// Live, QA and Perf; any other environment shares Live's circle.
const APIEnvValue<int64_t> AnnouncementsCircle(8606, 1454, -1);

}

int64_t AnnouncementsNotifications::AnnouncementsCircleID() {
    return AnnouncementsCircle.Value();
}

void AnnouncementsNotifications::OnEnable() {
    m_LastOpenedUTC.reset();
    m_OnCheckNotifications(false);
    CheckNotifications();
    OnNotificationsRead.Add(this, &AnnouncementsNotifications::OnMarkRead);
}

void AnnouncementsNotifications::OnDisable() {
    OnNotificationsRead.Remove(this, &AnnouncementsNotifications::OnMarkRead);
}

void AnnouncementsNotifications::CheckNotifications() {
    CheckForNewPosts({this, &AnnouncementsNotifications::OnChecked});
}

void AnnouncementsNotifications::CheckForNewPosts(const Action<bool>& callback) {
    // The store unlocks when the player's save has loaded.
    vyxPrefs::OnUnlock({Forever, [callback] { CheckForNewPosts_Internal(callback); }});
}

void AnnouncementsNotifications::CheckForNewPosts_Internal(const Action<bool>& callback) {
    // Only accounts read circles, and after a logout the store stays open with nobody to ask for.
    if (!LoginManager::IsOnline())
        return callback(false);
    if (!m_LastOpenedUTC) {
        m_LastOpenedUTC = vyxPrefs::HasKey(SAVE_KEY)
                              ? DateTime(vyxPrefs::GetValue<int64_t>(SAVE_KEY), DateTime::Kind::Utc)
                              : DateTime::Min();
    }
    // A marker enabled meanwhile forgets the last look until it reads it again; the answer then
    // goes by the look it was asked with.
    const auto answer = [callback, askedWith = *m_LastOpenedUTC](const ServerRequest&,
                                                                 const ServerResponse& response) {
        const auto* posts = response->As<HttpServerResponse_Newsfeed_GetFilteredPosts>();
        if (!posts || posts->Models.empty()) {
            Log::Error("[AnnouncementsNotifications] Failed to check for announcements "
                       "notifications: {}",
                       response->Error);
            return callback(false);
        }
        callback(posts->Models.front().postedDate > m_LastOpenedUTC.value_or(askedWith));
    };
    SendRequest<HttpServerRequest_Newsfeed_GetFilteredPosts>(
        {Forever, answer}, 0, "", "", "", std::vector<int64_t>{AnnouncementsCircleID()},
        Modifier::Recent);
}

void AnnouncementsNotifications::MarkAsRead() {
    m_LastOpenedUTC = Time::UtcNow();
    vyxPrefs::Set(SAVE_KEY, m_LastOpenedUTC->GetTicks());
    OnNotificationsRead();
}

}
