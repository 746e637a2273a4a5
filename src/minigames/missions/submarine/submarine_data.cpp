/*
 * Lists the fields of the submarine game's level, area and session records for the engine's
 * description macros, and finds an area or a level by its id. The level lookup goes through the
 * area lookup, so an unknown id of either kind ends in the same type of exception.
 */
#include "minigames/missions/submarine/submarine_data.h"

LUM_DESCRIBE_ENUM(Dudu::Minedive::MinediveSessionResultType, UNKNOWN, FAILED, PASSED)
LUM_DESCRIBE_RECORD(Dudu::Minedive::MinediveLevelResultRewardData, Fields(executeCount, stars))
LUM_DESCRIBE_RECORD(Dudu::Minedive::MinediveLevelSectionData, Fields(sceneName))
LUM_DESCRIBE_RECORD(Dudu::Minedive::MinediveLevelData,
                    Fields(id, name, clueName, sections, engagedSlotCount, bufferSlotLength,
                           sonarTotal, attemptTotal, isTutorial, showInfoLabels, commandTypes,
                           resultRewards))
LUM_DESCRIBE_RECORD(Dudu::Minedive::MinediveAreaData,
                    Fields(id, name, filePath, hasClues, hasResultRewards, levels))
LUM_DESCRIBE(Dudu::Minedive::MinediveDataAsset, Engine::DataAsset, Fields(areas))
LUM_DESCRIBE(Dudu::Minedive::MinediveStringDataAsset, Engine::DataAsset, Fields(helpInfo))
LUM_DESCRIBE_RECORD(Dudu::Minedive::MinediveSessionData,
                    Fields(isStarted, stars, sectionCompleteNum, sectionsTotal, attempts,
                           executeCount, attemptTotal, sonarUsed, sonarTotal, speedOption,
                           isCompleted, resultType))

namespace Dudu::Minedive {

const MinediveAreaData& MinediveDataAsset::GetArea(int id) const {
    // Matches the id field, not the position in the list, so areas may be stored in any order; if
    // two share an id, the first one wins.
    const auto found = std::ranges::find(areas, id, &MinediveAreaData::id);
    if (found == areas.end())
        throw std::out_of_range(fmt::format("The submarine game has no area {}", id));
    return *found;
}

const MinediveLevelData& MinediveDataAsset::GetLevel(int area, int level) const {
    const auto& levels = GetArea(area).levels;
    const auto found = std::ranges::find(levels, level, &MinediveLevelData::id);
    if (found == levels.end())
        throw std::out_of_range(
            fmt::format("The submarine game's area {} has no level {}", area, level));
    // This refers into the asset's own list, so it holds only while that list is unchanged; the
    // game manager keeps a copy instead.
    return *found;
}

}
