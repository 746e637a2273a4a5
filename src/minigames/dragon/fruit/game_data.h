#pragma once

#include "minigames/dragon/base/skarnel_brand.h"

/// The fruit game: swap fruit on a 9 by 7 board to make lines, and every match adds juice to a
/// draining bar; a full bar wins.
namespace FindingFruit {

using namespace Lumtree;
using Skarnel::GameType;

/// The brand record with the fruit game's story keys. The slow-match story is told once across
/// the brand, under the hidden-object game's id.
using BrandUtil = Skarnel::SkarnelUtil<Skarnel::StoryId::FINDING_FRUIT>;
using SlowMatchStoryUtil = Skarnel::SkarnelUtil<Skarnel::StoryId::CAMOUFLAGE>;

/// A slot of the board: columns grow to the right, rows downwards.
struct GridCoord {
    int column = 0;
    int row = 0;

    /// Adds the other's column and row, and gives the result.
    GridCoord Offset(GridCoord value) {
        column += value.column;
        row += value.row;
        return *this;
    }
    /// Both ends included.
    bool IsWithin(GridCoord min, GridCoord max) const {
        return column >= min.column && column <= max.column && row >= min.row && row <= max.row;
    }
    int Magnitude() const { return std::abs(column) + std::abs(row); }
    std::string ToString() const;

    bool operator==(const GridCoord&) const = default;

    LUM_RECORD(GridCoord)
};

namespace GameConstants {
/// World units between neighbouring cell centres.
inline constexpr float cellSize = 1.1f;
/// The board spans columns -4 to 4 and rows -3 to 3.
inline constexpr GridCoord gridBounds{4, 3};
/// The row above the top, where new fruit appear.
inline constexpr int spawnRow = -gridBounds.row - 1;
/// The most seconds the clock and the result panels show.
inline constexpr float clockLimit = 999;
}

namespace StoryNames {
inline constexpr char TUTORIAL[] = "Tutorial Start";
inline constexpr char SLOW_MATCH_MAKING[] = "Slow Match Making Start";
}

namespace SharedStrings {
inline constexpr char OBJECTIVES_INFO[] =
    "Make fruit matches to fill create juice.\nFill the juice bar within the limited "
    "<color=#F55121>time</color> to win a medal and earn a high score";
}

namespace TrophyIds {
inline constexpr char POINT_FRUIT[] = "SKRL_POINT_FRUIT";
inline constexpr char RAINBOW_FRUIT[] = "SKRL_RAINBOW_FRUIT";
}

struct FindingFruitResultRewardData {
    /// Seconds.
    float completionTime = 0;
    int medals = 0;

    LUM_RECORD(FindingFruitResultRewardData)
};

struct FindingFruitLevelData {
    int id = 0;
    std::string name;
    /// The fruit kinds that fill the board.
    std::vector<int> contentIds;
    /// Seconds of juice at the start; reaching `totalTime` wins.
    float startTime = 60;
    float totalTime = 120;
    /// Seconds without a match before the board shows a possible move.
    float showHelpTime = 10;
    /// Seconds the hint button takes to be ready.
    float hintRefillTime = 20;
    int specialFlameCount = 0;
    int specialStarCount = 0;
    int specialBombCount = 0;
    /// Seconds of juice that a hint costs.
    float hintTime = 15;
    bool hasResultRewards = false;
    /// Gold, silver and bronze first.
    std::vector<FindingFruitResultRewardData> resultRewards;

    LUM_RECORD(FindingFruitLevelData)
};

/// The game's levels.
class FindingFruitDataAsset : public DataAsset {
public:
    std::vector<FindingFruitLevelData> levels;

    /// The first with that id; none throws.
    const FindingFruitLevelData& GetLevel(int id) const;

    LUM_TYPE(FindingFruitDataAsset)
};

enum class FindingFruitSessionResultType { UNKNOWN = 0, FAILED = 1, PASSED = 2 };

/// The level being played.
struct FindingFruitSessionData {
    /// Seconds of juice left, and the level's total.
    float currentTime = 0;
    float totalTime = 0;
    /// Seconds played, which is the score.
    float passedTime = 0;
    int medals = 0;
    bool isStarted = false;
    bool isCompleted = false;
    FindingFruitSessionResultType resultType = FindingFruitSessionResultType::UNKNOWN;

    /// Leaves the two times as they are.
    void Reset();
    bool IsResultPassed() const { return resultType == FindingFruitSessionResultType::PASSED; }

    LUM_RECORD(FindingFruitSessionData)
};

/// The objectives' three labels, the medal times in whole seconds: "45s", "60s", "90s".
std::vector<std::string> ObjectiveLabels(const FindingFruitLevelData& level);

/// The board's coordinates.
namespace FindingFruitUtil {
/// The local position of a slot under the board's contents.
Vector3 GetPosition(GridCoord coord);
bool WithinBounds(GridCoord coord);
GridCoord LimitToBounds(GridCoord coord);
/// Neighbours along a row or a column, not across a corner.
bool IsAdjacent(GridCoord a, GridCoord b);
/// The larger of the two differences.
int DistanceBetween(GridCoord a, GridCoord b);
}

}
