/*
 * Backs the developer menu of the submarine game: it lists the levels to start, ends the running
 * one with a chosen result, builds the result panels and tries out a clock and a drag view. It
 * works on the current game manager, whose session record, HUD and templates it reads or changes.
 * Ending a level only marks the session; the panel is built separately from the same session's
 * numbers. The two try-out handlers remove the menu once they have done their work, but leave it
 * open when something they need is missing.
 */
#include "minigames/missions/submarine/submarine_developer.h"

#include "minigames/missions/shared/result_panels.h"
#include "minigames/missions/submarine/submarine_game_manager.h"
#include "minigames/missions/submarine/submarine_hud.h"
#include "minigames/missions/submarine/submarine_messages.h"
#include "minigames/missions/submarine/submarine_world.h"

LUM_DESCRIBE(Dudu::Minedive::MinediveTestHud, Dudu::Vantrix::MissionGameTestHud)
LUM_DESCRIBE(Dudu::Minedive::MinediveConfigMenu, Dudu::Vantrix::MissionGameConfigMenu,
             Fields(ClockTemplate), Methods(OnEventTryClockPress, OnEventDragScenePress))

namespace Dudu::Minedive {

Ref<Vantrix::VantrixMiniGameBaseManager> MinediveConfigMenu::Game() const {
    return MinediveGameManager::Instance();
}

std::vector<Vantrix::MissionGameConfigMenu::Area> MinediveConfigMenu::Areas() const {
    std::vector<Area> areas;
    for (const MinediveAreaData& area : MinediveGameManager::Instance()->gameData->areas) {
        // The reference stays valid because nothing more is added to areas until this area's
        // levels are all in.
        Area& listed = areas.emplace_back(Area{area.id, area.name, {}});
        for (const MinediveLevelData& level : area.levels)
            listed.levels.emplace_back(level.id, level.name);
    }
    return areas;
}

void MinediveConfigMenu::EndLevel(bool hasPassed) {
    MinediveSessionData& session = MinediveGameManager::Instance()->sessionData;
    // Only the flag and the result change here; the stars and the execution count stay as play
    // left them.
    session.isCompleted = true;
    session.resultType =
        hasPassed ? MinediveSessionResultType::PASSED : MinediveSessionResultType::FAILED;
}

Ref<ResultMessage> MinediveConfigMenu::MakeResultPanel(bool hasPassed) const {
    const Ref<MinediveGameManager> game = MinediveGameManager::Instance();
    const MinediveSessionData& session = game->sessionData;
    if (hasPassed) {
        if (!game->ResultPassedMessageTemplate)
            return {};
        const auto panel = Instantiate<MinediveResultPassedMessage>(
            game->ResultPassedMessageTemplate, game->canvasTransform);
        panel->SetParameters(session.executeCount, session.stars,
                             game->levelData.HasResultRewards());
        return panel;
    }
    if (!game->ResultFailedMessageTemplate)
        return {};
    const auto panel = Instantiate<MinediveResultFailedMessage>(game->ResultFailedMessageTemplate,
                                                                game->canvasTransform);
    panel->SetParameters(session.executeCount);
    return panel;
}

void MinediveConfigMenu::OnEventTryClockPress() {
    const Ref<MinediveGameManager> game = MinediveGameManager::Instance();
    if (!game || !game->hud || !ClockTemplate)
        return;
    Ref<MinediveClock> clock =
        game->hud->messagesTransform->GetComponentInChildren<MinediveClock>();
    // A clock already on the HUD is used again, so repeated tries do not stack clocks.
    if (!clock)
        clock = Instantiate<MinediveClock>(ClockTemplate, game->hud->messagesTransform);
    clock->SetCurrentValue(TriedClockSeconds);
    clock->AddTimePenaltyMessage(TriedPenaltySeconds);
    Destroy(GetObject());
}

void MinediveConfigMenu::OnEventDragScenePress() {
    // The view's object is inactive between uses, so the search has to include inactive ones.
    const Ref<MinediveSceneScrollableView> view =
        FindComponent<MinediveSceneScrollableView>(Search::WithInactive);
    if (!view)
        return;
    const Ref<SceneObject> object = view->GetObject();
    if (object->IsActiveSelf()) {
        // Turning the view off also undoes the drag: the values are reset first, while the object
        // is still active.
        view->ResetValues();
        object->SetActive(false);
    } else {
        object->SetActive(true);
        view->SetInteractionEnabled(true);
    }
    Destroy(GetObject());
}

}
