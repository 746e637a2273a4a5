#pragma once

#include "core/singletons/component_singleton.h"

namespace Engine {
class Sprite;
class Viewpoint;
}

namespace Ui {
class UIScreen;
}

namespace World {

/// The book or the fact that one stand shows.
struct InfoStandData {
    Ref<Viewpoint> m_VirtualCamera;
    Ref<Sprite> m_BookCover;
    std::string m_BookTitle;
    std::string m_BookDescription;

    LUM_RECORD(InfoStandData)
};

/// Lists an island's info stands by their numbers, and counts the visits to them.
class InfoStandManager : public ComponentSingleton<InfoStandManager> {
public:
    void OnInfoStandOpened(int id);
    // None for a number that no stand has.
    Ref<Viewpoint> GetVirtualCamera(int id) const;
    const InfoStandData* GetInfoStandData(int id) const;

    Ref<UIScreen> GetUIScreen() const { return m_UIScreen; }
    float GetInfoStandInteractionRange() const { return m_InfoStandInteractionRange; }

private:
    void OnStart() override;

    std::vector<InfoStandData> m_InfoStandData;
    Ref<UIScreen> m_UIScreen;
    float m_InfoStandInteractionRange = 0;
    /// The stands that were opened during this visit.
    std::set<int> m_hasVisitedInfoStand;

    LUM_TYPE(InfoStandManager)
};

}
