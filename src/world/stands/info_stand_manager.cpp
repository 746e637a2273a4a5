/*
 * Finds stands by number, which is the index in the configured list, and turns an opened stand
 * into progress that depends on the current island. On one island each id goes to a daily goal; on
 * the other the distinct ids are also collected for a trophy.
 */
#include "world/stands/info_stand_manager.h"

#include "engine/render/sprite.h"
#include "engine/render/virtual_camera/viewpoint.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "ui/stack/ui_screen.h"
#include "world/session/island_model.h"

LUM_DESCRIBE_RECORD(World::InfoStandData,
                    Fields(m_VirtualCamera, m_BookCover, m_BookTitle, m_BookDescription))
LUM_DESCRIBE(World::InfoStandManager, Engine::Behaviour,
             Fields(m_InfoStandData, m_UIScreen, m_InfoStandInteractionRange),
             Methods(OnInfoStandOpened))

namespace World {

void InfoStandManager::OnStart() {
    for (const InfoStandData& stand : m_InfoStandData)
        if (stand.m_VirtualCamera)
            stand.m_VirtualCamera->SetEnabled(false);
}

void InfoStandManager::OnInfoStandOpened(int id) {
    if (IslandModelList::IsCurrentIsland(IslandID::VRNA)) {
        Hub::DailyGoalsManager::AddUnique("VRNA_POSTERS", std::to_string(id));
    } else if (IslandModelList::IsCurrentIsland(IslandID::BRKW) && GetInfoStandData(id)) {
        // The id was checked against the list above, so a stray number can't fill the count.
        // Repeats don't add up: with 3 stands, opening 0, 1, 1 leaves the size at 2.
        m_hasVisitedInfoStand.insert(id);
        if (m_hasVisitedInfoStand.size() == m_InfoStandData.size())
            Hub::TrophyProgress::Add("BRKV_EVERY_PLAQUE");
        Hub::DailyGoalsManager::AddUnique("BRKW_PLAQUE", std::to_string(id));
    }
}

Ref<Viewpoint> InfoStandManager::GetVirtualCamera(int id) const {
    const InfoStandData* stand = GetInfoStandData(id);
    return stand ? stand->m_VirtualCamera : nullptr;
}

const InfoStandData* InfoStandManager::GetInfoStandData(int id) const {
    // With 3 stands, 0 to 2 give an entry, while -1 and 3 give null.
    return id >= 0 && id < std::ssize(m_InfoStandData) ? &m_InfoStandData[id] : nullptr;
}

}
