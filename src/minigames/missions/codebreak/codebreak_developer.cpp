#include "minigames/missions/codebreak/codebreak_developer.h"

#include "minigames/missions/codebreak/codebreak_game_manager.h"

LUM_DESCRIBE(Dudu::Codebreak::CodebreakTestHud, Dudu::Vantrix::MissionGameTestHud)
LUM_DESCRIBE(Dudu::Codebreak::CodebreakConfigMenu, Dudu::Vantrix::MissionGameConfigMenu)

namespace Dudu::Codebreak {

Ref<Vantrix::VantrixMiniGameBaseManager> CodebreakConfigMenu::Game() const {
    return CodebreakGameManager::Instance();
}

std::vector<Vantrix::MissionGameConfigMenu::Area> CodebreakConfigMenu::Areas() const {
    std::vector<Area> areas;
    for (const CodebreakAreaData& area : CodebreakGameManager::Instance()->gameData->areas) {
        Area& listed = areas.emplace_back(Area{area.id, area.name, {}});
        for (const CodebreakLevelData& level : area.levels)
            listed.levels.emplace_back(level.id, level.name);
    }
    return areas;
}

void CodebreakConfigMenu::EndLevel(bool hasPassed) {
    CodebreakSessionData& session = CodebreakGameManager::Instance()->sessionData;
    session.isCompleted = true;
    session.resultType =
        hasPassed ? CodebreakSessionResultType::PASSED : CodebreakSessionResultType::FAILED;
}

}
