#pragma once

#include "engine/engine.h"

namespace Hub {

/// Raises its event with whether the announcements circle has a post newer than the player's last
/// look, typically to show a marker. Opening the announcements lowers every marker at once.
class AnnouncementsNotifications : public Behaviour {
public:
    static constexpr const char* SAVE_KEY = "LastAnnouncementsCheck";

    [[clang::no_destroy]] static inline constinit Event<> OnNotificationsRead;

    /// The circle of the environment that the game talks to.
    static int64_t AnnouncementsCircleID();
    /// Waits for the player's save first.
    static void CheckForNewPosts(const Action<bool>& callback);
    static void MarkAsRead();
    /// Read again from the save at the next check.
    static void ForgetLastLook() { m_LastOpenedUTC.reset(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void CheckNotifications();
    void OnMarkRead() { m_OnCheckNotifications(false); }
    void OnChecked(bool hasNewPosts) { m_OnCheckNotifications(hasNewPosts); }
    static void CheckForNewPosts_Internal(const Action<bool>& callback);

    /// Read again from the save at each enable and after a logout.
    static inline std::optional<DateTime> m_LastOpenedUTC;

    Event<bool> m_OnCheckNotifications;

    LUM_TYPE(AnnouncementsNotifications)
};

}
