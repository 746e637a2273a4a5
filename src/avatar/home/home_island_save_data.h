#pragma once

#include "engine/engine.h"

namespace Avatar {

/// Each number is the mask of the `FurnishingType`s that the node accepts.
enum class FurnishingNodeType { Floor = 103, Wall = 24, Surface = 64 };

/// A quarter turn for each step.
enum class Direction { SouthWest, SouthEast, NorthEast, NorthWest };

/// The room's shape: which cells have a floor, row after row.
struct HomeIslandBlueprint {
    int m_Width = 0;
    std::deque<bool> m_NodeFlags;

    /// The last row may be short.
    int GetDepth() const { return (int(m_NodeFlags.size()) + m_Width - 1) / m_Width; }
    bool HasFloor(Vector2Int cell) const;

    LUM_RECORD(HomeIslandBlueprint)
};

struct FurnishingSaveData {
    /// The asset's name, not its id.
    std::string m_FurnitureAsset;
    FurnishingNodeType m_CurrentRootNodeType{};
    /// The keys of the piece's own surfaces, in the model's order.
    std::vector<int> m_SurfaceKeys;

    LUM_RECORD(FurnishingSaveData)
};

struct FloorFurnishingSaveData : FurnishingSaveData {
    Vector2Int m_Coords;
    Direction m_CurrentDirection = Direction::SouthWest;

    LUM_RECORD(FloorFurnishingSaveData)
};

struct WallFurnishingSaveData : FurnishingSaveData {
    int m_WallIndex = 0;

    LUM_RECORD(WallFurnishingSaveData)
};

struct SurfaceFurnishingSaveData : FurnishingSaveData {
    /// The key of the surface that it stands on.
    int m_SurfaceIndex = 0;
    Direction m_CurrentDirection = Direction::SouthWest;

    LUM_RECORD(SurfaceFurnishingSaveData)
};

using FurnishingRecord =
    std::variant<FloorFurnishingSaveData, WallFurnishingSaveData, SurfaceFurnishingSaveData>;

/// What the three kinds of record share.
const FurnishingSaveData& BaseOf(const FurnishingRecord& record);

/// The whole arrangement of a home, as it is stored.
struct HomeIslandSaveData {
    /// None for a text that is no layout, or whose room has no cells.
    static std::optional<HomeIslandSaveData> Parse(std::string_view json);

    /// Appends it to the list of its kind.
    void Add(const FurnishingRecord& record);

    HomeIslandBlueprint m_Blueprint;
    /// Texture addresses; empty when none was chosen.
    std::string m_WallColourID;
    std::string m_FloorColourID;
    std::vector<FloorFurnishingSaveData> m_FloorFurnishingSaveDataList;
    std::vector<WallFurnishingSaveData> m_WallFurnishingSaveDataList;
    std::vector<SurfaceFurnishingSaveData> m_SurfaceFurnishingSaveDataList;

    LUM_RECORD(HomeIslandSaveData)
};

}
