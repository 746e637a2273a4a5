#include "minigames/missions/submarine/submarine_developer.h"

#include "minigames/missions/submarine/submarine_game_manager.h"

LUM_DESCRIBE(Dudu::Minedive::MinediveTestHud, Dudu::Vantrix::MissionGameTestHud)
LUM_DESCRIBE(Dudu::Minedive::MinediveConfigMenu, Dudu::Vantrix::MissionGameConfigMenu)

namespace Dudu::Minedive {

Ref<Vantrix::VantrixMiniGameBaseManager> MinediveConfigMenu::Game() const {
    return MinediveGameManager::Instance();
}

std::vector<Vantrix::MissionGameConfigMenu::Area> MinediveConfigMenu::Areas() const {
    std::vector<Area> areas;
    for (const MinediveAreaData& area : MinediveGameManager::Instance()->gameData->areas) {
        Area& listed = areas.emplace_back(Area{area.id, area.name, {}});
        for (const MinediveLevelData& level : area.levels)
            listed.levels.emplace_back(level.id, level.name);
    }
    return areas;
}

void MinediveConfigMenu::EndLevel(bool hasPassed) {
    MinediveSessionData& session = MinediveGameManager::Instance()->sessionData;
    session.isCompleted = true;
    session.resultType =
        hasPassed ? MinediveSessionResultType::PASSED : MinediveSessionResultType::FAILED;
}

}
