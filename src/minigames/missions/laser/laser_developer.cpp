/*
 * Connects the laser game to the shared developer menu: it lists the levels, ends the running one
 * with a chosen result and builds the matching result panel. All of it works on the current
 * MissionLaserGameManager, which must therefore exist.
 */
#include "minigames/missions/laser/laser_developer.h"

#include "minigames/missions/laser/laser_game_manager.h"
#include "minigames/missions/shared/result_panels.h"

LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserTestHud, Dudu::Vantrix::MissionGameTestHud)
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserConfigMenu, Dudu::Vantrix::MissionGameConfigMenu)

namespace Dudu::MissionLaser {

Ref<Vantrix::VantrixMiniGameBaseManager> MissionLaserConfigMenu::Game() const {
    return MissionLaserGameManager::Instance();
}

std::vector<Vantrix::MissionGameConfigMenu::Area> MissionLaserConfigMenu::Areas() const {
    std::vector<Area> areas;
    for (const MissionLaserAreaData& area : MissionLaserGameManager::Instance()->gameData->areas) {
        // The reference stays valid through the inner loop, because that loop grows only the
        // area's own level list and not `areas`.
        Area& listed = areas.emplace_back(Area{area.id, area.name, {}});
        for (const MissionLaserLevelData& level : area.levels)
            listed.levels.emplace_back(level.id, level.name);
    }
    return areas;
}

// Only marks the run as over; rooms, stars and lives lost stay as the run left them.
void MissionLaserConfigMenu::EndLevel(bool hasPassed) {
    MissionLaserGameSessionData& session = MissionLaserGameManager::Instance()->sessionData;
    session.isCompleted = true;
    session.resultType =
        hasPassed ? MissionLaserSessionResultType::PASSED : MissionLaserSessionResultType::FAILED;
}

// Both templates must carry the same panel component, as passed and failed differ only in the
// template chosen. Without a template the result is empty.
Ref<ResultMessage> MissionLaserConfigMenu::MakeResultPanel(bool hasPassed) const {
    const Ref<MissionLaserGameManager> game = MissionLaserGameManager::Instance();
    const Ref<Template> shape =
        hasPassed ? game->ResultPassedMessageTemplate : game->ResultFailedMessageTemplate;
    if (!shape)
        return {};
    const MissionLaserGameSessionData& session = game->sessionData;
    const auto panel = Instantiate<MissionLaserResultPassedMessage>(shape, game->canvasTransform);
    panel->SetParameters(session.currentRoom, session.roomTotal, session.stars,
                         game->levelData.HasResultRewards());
    return panel;
}

}
