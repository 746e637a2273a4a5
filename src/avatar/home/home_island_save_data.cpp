/*
 * Describes the stored form of a room and checks what is read back from it. Parse turns text into
 * a layout and rejects rooms that the rest of the code could not measure. Add sorts mixed records
 * into the three stored lists, keeping their order within each kind.
 */
#include "avatar/home/home_island_save_data.h"

// The masks add up from the furniture types: Floor is 1 + 2 + 4 + 32 + 64 = 103, Wall is 8 + 16 =
// 24, and Surface takes Placeable, 64, alone.
LUM_DESCRIBE_ENUM(Avatar::FurnishingNodeType, Floor, Wall, Surface)
LUM_DESCRIBE_ENUM(Avatar::Direction, SouthWest, SouthEast, NorthEast, NorthWest)
LUM_DESCRIBE_RECORD(Avatar::HomeIslandBlueprint, Fields(m_Width, m_NodeFlags))
LUM_DESCRIBE_RECORD(Avatar::FurnishingSaveData,
                    Fields(m_FurnitureAsset, m_CurrentRootNodeType, m_SurfaceKeys))
LUM_DESCRIBE_RECORD(Avatar::FloorFurnishingSaveData, Base(Avatar::FurnishingSaveData),
                    Fields(m_Coords, m_CurrentDirection))
LUM_DESCRIBE_RECORD(Avatar::WallFurnishingSaveData, Base(Avatar::FurnishingSaveData),
                    Fields(m_WallIndex))
LUM_DESCRIBE_RECORD(Avatar::SurfaceFurnishingSaveData, Base(Avatar::FurnishingSaveData),
                    Fields(m_SurfaceIndex, m_CurrentDirection))
LUM_DESCRIBE_RECORD(Avatar::HomeIslandSaveData,
                    Fields(m_Blueprint, m_WallColourID, m_FloorColourID,
                           m_FloorFurnishingSaveDataList, m_WallFurnishingSaveDataList,
                           m_SurfaceFurnishingSaveDataList))

namespace Avatar {

bool HomeIslandBlueprint::HasFloor(Vector2Int cell) const {
    // Without the check on x, cell (4, 0) in a room 4 wide would read index 4, which is cell (0,
    // 1).
    if (cell.x < 0 || cell.x >= m_Width || cell.y < 0)
        return false;
    const size_t index = size_t(cell.y) * m_Width + cell.x;
    // Cell (1, 2) at width 4 is index 9; in a short last row the index can pass the end, which
    // means no floor.
    return index < m_NodeFlags.size() && m_NodeFlags[index];
}

const FurnishingSaveData& BaseOf(const FurnishingRecord& record) {
    // Returns a reference into the record, not a copy, so it is valid only while the record lives
    // and keeps its kind.
    return std::visit([](const FurnishingSaveData& base) -> auto& { return base; }, record);
}

std::optional<HomeIslandSaveData> HomeIslandSaveData::Parse(std::string_view json) {
    std::optional<HomeIslandSaveData> layout = TryFromJson<HomeIslandSaveData>(json);
    // GetDepth divides by the width, so a width of zero must not get through. Flags that are all
    // false still pass.
    if (layout && (layout->m_Blueprint.m_Width < 1 || layout->m_Blueprint.m_NodeFlags.empty()))
        return std::nullopt;
    return layout;
}

void HomeIslandSaveData::Add(const FurnishingRecord& record) {
    if (const auto* floor = std::get_if<FloorFurnishingSaveData>(&record))
        m_FloorFurnishingSaveDataList.push_back(*floor);
    else if (const auto* wall = std::get_if<WallFurnishingSaveData>(&record))
        m_WallFurnishingSaveDataList.push_back(*wall);
    else
        m_SurfaceFurnishingSaveDataList.push_back(std::get<SurfaceFurnishingSaveData>(record));
}

}
