/*
 * Looks up levels, clears a session, writes the objective labels and does the board's arithmetic.
 * Bad level data throws std::out_of_range instead of falling back to a default. The board is
 * centred on column 0 and row 0, so its limits are symmetrical, and the coordinate helpers keep no
 * state.
 */
#include "minigames/dragon/fruit/game_data.h"

LUM_DESCRIBE_RECORD(FindingFruit::GridCoord, Fields(column, row))
LUM_DESCRIBE_RECORD(FindingFruit::FindingFruitResultRewardData, Fields(completionTime, medals))
LUM_DESCRIBE_RECORD(FindingFruit::FindingFruitLevelData,
                    Fields(id, name, contentIds, startTime, totalTime, showHelpTime, hintRefillTime,
                           specialFlameCount, specialStarCount, specialBombCount, hintTime,
                           hasResultRewards, resultRewards))
LUM_DESCRIBE(FindingFruit::FindingFruitDataAsset, Engine::DataAsset, Fields(levels))
LUM_DESCRIBE_ENUM(FindingFruit::FindingFruitSessionResultType, UNKNOWN, FAILED, PASSED)
LUM_DESCRIBE_RECORD(FindingFruit::FindingFruitSessionData,
                    Fields(currentTime, totalTime, passedTime, medals, isStarted, isCompleted,
                           resultType))

namespace FindingFruit {

using GameConstants::gridBounds;

std::string GridCoord::ToString() const {
    return fmt::format("GridCoord [column:{} , row:{}]", column, row);
}

const FindingFruitLevelData& FindingFruitDataAsset::GetLevel(int id) const {
    // The result is a reference into the list, good only while the list is unchanged.
    const auto level = std::ranges::find(levels, id, &FindingFruitLevelData::id);
    if (level == levels.end())
        throw std::out_of_range(fmt::format("The fruit game has no level {}", id));
    return *level;
}

void FindingFruitSessionData::Reset() {
    // The medal and result of the last round must not carry over; the active state fills in the
    // two remaining times from the level right after this.
    resultType = FindingFruitSessionResultType::UNKNOWN;
    isStarted = false;
    isCompleted = false;
    passedTime = 0;
    medals = 0;
}

std::vector<std::string> ObjectiveLabels(const FindingFruitLevelData& level) {
    // Checked first because the loop below reads entries 0 to 2 directly. The labels keep the
    // order of the data.
    if (level.resultRewards.size() < 3)
        throw std::out_of_range(
            fmt::format("The fruit game's level {} has fewer than three medals", level.id));
    std::vector<std::string> labels;
    for (int i = 0; i < 3; ++i)
        labels.push_back(
            fmt::format("{}s", Math::RoundToInt(level.resultRewards[i].completionTime)));
    return labels;
}

Vector3 FindingFruitUtil::GetPosition(GridCoord coord) {
    // Rows grow downwards while y grows upwards, hence the minus: column 2, row 1 lies at (2.2,
    // -1.1).
    return {GameConstants::cellSize * float(coord.column),
            -GameConstants::cellSize * float(coord.row), 0};
}

bool FindingFruitUtil::WithinBounds(GridCoord coord) {
    // Column -4 is inside and column 5 is not. The spawn row, -4, is outside.
    return std::abs(coord.column) <= gridBounds.column && std::abs(coord.row) <= gridBounds.row;
}

GridCoord FindingFruitUtil::LimitToBounds(GridCoord coord) {
    // Each axis is limited by itself: column 6, row -5 becomes column 4, row -3.
    return {std::clamp(coord.column, -gridBounds.column, gridBounds.column),
            std::clamp(coord.row, -gridBounds.row, gridBounds.row)};
}

bool FindingFruitUtil::IsAdjacent(GridCoord a, GridCoord b) {
    // The difference must be exactly 1, so a slot is not adjacent to itself.
    return (a.column == b.column && std::abs(a.row - b.row) == 1) ||
           (a.row == b.row && std::abs(a.column - b.column) == 1);
}

int FindingFruitUtil::DistanceBetween(GridCoord a, GridCoord b) {
    // From (0, 0) to (2, 1) is 2. A corner neighbour is at distance 1, although IsAdjacent rejects
    // it.
    return std::max(std::abs(a.column - b.column), std::abs(a.row - b.row));
}

}
