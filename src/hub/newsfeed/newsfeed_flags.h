#pragma once

#include "floors.h"

namespace Hub {

/// How the newsfeed is to open, for the screens that lead to it. `Play_Newsfeed_UIScreen` derives
/// from it.
struct NewsfeedFlags {
    /// The newsfeed is the comic club, and signing in leads back there.
    static inline bool m_WrenfieldComicClubEnabled = false;
    static inline bool ManuallyRefreshOnNextOpen = false;
};

}
