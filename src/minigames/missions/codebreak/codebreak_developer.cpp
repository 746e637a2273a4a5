/*
 * Gives the shared mission test menu its code-breaking side: the levels to list, a forced end for
 * the running level, and the result panels to look at. All of it works on the one
 * CodebreakGameManager instance, reading its game data, level and session directly, so that
 * manager must exist before the menu is used.
 */
#include "minigames/missions/codebreak/codebreak_developer.h"

#include "minigames/missions/codebreak/codebreak_game_manager.h"
#include "minigames/missions/shared/result_panels.h"

LUM_DESCRIBE(Dudu::Codebreak::CodebreakTestHud, Dudu::Vantrix::MissionGameTestHud)
LUM_DESCRIBE(Dudu::Codebreak::CodebreakConfigMenu, Dudu::Vantrix::MissionGameConfigMenu)

namespace Dudu::Codebreak {

Ref<Vantrix::VantrixMiniGameBaseManager> CodebreakConfigMenu::Game() const {
    return CodebreakGameManager::Instance();
}

std::vector<Vantrix::MissionGameConfigMenu::Area> CodebreakConfigMenu::Areas() const {
    std::vector<Area> areas;
    for (const CodebreakAreaData& area : CodebreakGameManager::Instance()->gameData->areas) {
        // The reference stays good because the next area is added only after this one's levels are
        // filled in.
        Area& listed = areas.emplace_back(Area{area.id, area.name, {}});
        for (const CodebreakLevelData& level : area.levels)
            listed.levels.emplace_back(level.id, level.name);
    }
    return areas;
}

// Only the end flag and the result change. Stars and letter counts stay as play left them, so a
// forced pass can carry a low score.
void CodebreakConfigMenu::EndLevel(bool hasPassed) {
    CodebreakSessionData& session = CodebreakGameManager::Instance()->sessionData;
    session.isCompleted = true;
    session.resultType =
        hasPassed ? CodebreakSessionResultType::PASSED : CodebreakSessionResultType::FAILED;
}

// Builds the panel from the current session and level, and returns an empty reference when the
// template for that outcome is not set.
Ref<ResultMessage> CodebreakConfigMenu::MakeResultPanel(bool hasPassed) const {
    const Ref<CodebreakGameManager> game = CodebreakGameManager::Instance();
    const CodebreakSessionData& session = game->sessionData;
    const CodebreakLevelData& level = game->levelData;
    if (hasPassed) {
        if (!game->ResultPassedMessageTemplate)
            return {};
        const auto panel = Instantiate<CodebreakPassedResultMessage>(
            game->ResultPassedMessageTemplate, game->canvasTransform);
        // A book "B" with chapter "C" reads "From B, C", and without a chapter "From B". The text
        // is built even for a level with no book title; the last argument below tells the panel
        // which case it is.
        const std::string source =
            level.chapterName.empty()
                ? fmt::format("From {}", level.bookName)
                : fmt::format("From {}, {}", level.bookName, level.chapterName);
        panel->SetParameters(level.label, source, session.LetterFillProgress(), session.stars,
                             level.HasResultRewards(), level.HasBookTitle());
        return panel;
    }
    if (!game->ResultFailedMessageTemplate)
        return {};
    const auto panel = Instantiate<CodebreakResultFailedMessage>(game->ResultFailedMessageTemplate,
                                                                 game->canvasTransform);
    panel->SetParameters(session.LetterFillProgress(), session.stars, level.HasResultRewards());
    return panel;
}

}
