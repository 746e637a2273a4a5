/*
 * Describes the laser game's data types to the engine field by field, and finds areas and levels
 * by their ids. A successful lookup returns a reference into the asset's own lists, not a copy.
 */
#include "minigames/missions/laser/laser_data.h"

LUM_DESCRIBE_ENUM(Dudu::MissionLaser::CharacterType, A7, B2, H10)
LUM_DESCRIBE_ENUM(Dudu::MissionLaser::MissionLaserSessionResultType, UNKNOWN, FAILED, PASSED)
LUM_DESCRIBE_RECORD(Dudu::MissionLaser::MissionLaserLevelResultRewardData,
                    Fields(roomOffset, stars))
LUM_DESCRIBE_RECORD(Dudu::MissionLaser::MissionLaserRoomData, Fields(sceneName))
LUM_DESCRIBE_RECORD(Dudu::MissionLaser::MissionLaserLevelData,
                    Fields(id, num, name, clueName, attemptTotal, isTutorial, characterType,
                           resultRewards, rooms))
LUM_DESCRIBE_RECORD(Dudu::MissionLaser::MissionLaserAreaData,
                    Fields(id, name, filePath, hasClues, hasResultRewards, levels))
LUM_DESCRIBE(Dudu::MissionLaser::MissionLaserDataAsset, Engine::DataAsset, Fields(areas))
LUM_DESCRIBE_RECORD(Dudu::MissionLaser::MissionLaserGameSessionData,
                    Fields(isStarted, isCompleted, passedTime, attempts, attemptTotal, currentRoom,
                           roomTotal, stars, resultType))

namespace Dudu::MissionLaser {

// Compares ids, not list positions, so areas may be reordered; of two areas with the same id, the
// first is returned. The reference must not be kept across changes to `areas`.
const MissionLaserAreaData& MissionLaserDataAsset::GetArea(int id) const {
    const auto found = std::ranges::find(areas, id, &MissionLaserAreaData::id);
    if (found == areas.end())
        throw std::out_of_range(fmt::format("The laser-room game has no area {}", id));
    return *found;
}

// An unknown area throws from GetArea before any level is looked at. Level ids need to differ only
// within one area.
const MissionLaserLevelData& MissionLaserDataAsset::GetLevel(int area, int level) const {
    const auto& levels = GetArea(area).levels;
    const auto found = std::ranges::find(levels, level, &MissionLaserLevelData::id);
    if (found == levels.end())
        throw std::out_of_range(
            fmt::format("The laser-room game's area {} has no level {}", area, level));
    return *found;
}

void MissionLaserGameSessionData::Reset() {
    passedTime = 0;
    attempts = 0;
    currentRoom = 0;
    stars = 0;
    isStarted = false;
    isCompleted = false;
    // Back at UNKNOWN, IsResultPassed gives false until a new outcome is set.
    resultType = MissionLaserSessionResultType::UNKNOWN;
}

}
