#pragma once

#include "backend/models/circle_models.h"
#include "backend/models/newsfeed_models.h"
#include "floors.h"

namespace Engine {
class Dropdown;
}

namespace Hub {

/// How the newsfeed is to open, for the screens that lead to it. `Play_Newsfeed_UIScreen` derives
/// from it.
struct NewsfeedFlags {
    enum class OpenedSource { None, Theater, BookPodium, CreativityZone, ReadALoud, Wubbleton };

    static inline bool& m_WrenfieldComicClubEnabled = NewsfeedMode::m_WrenfieldComicClubEnabled;
    static inline bool ManuallyRefreshOnNextOpen = false;
    static inline OpenedSource OpenedFrom = OpenedSource::None;
    static inline std::optional<CircleModel> CircleToOpenTo;
    static inline bool m_openTabbetClubNewsfeedManually = false;
    static inline bool m_openReadAloudNewsfeedManually = false;

    static void SetToShowTabbetClubNewsfeed() { m_openTabbetClubNewsfeedManually = true; }
    static void SetToReadAloudNewsfeed() {
        m_openReadAloudNewsfeedManually = true;
        OpenedFrom = OpenedSource::ReadALoud;
    }
};

/// The filters of the open newsfeed, for the props that set them.
class INewsfeedFilters {
public:
    virtual Dropdown& GetOrderDropdown() const = 0;
    virtual Dropdown& GetTypeDropdown() const = 0;
    virtual Dropdown& GetBrandDropdown() const = 0;
    virtual void ShowPostsByUser(const std::string& userName) = 0;

protected:
    virtual ~INewsfeedFilters() = default;
};

}
