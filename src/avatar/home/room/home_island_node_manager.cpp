/*
 * Turns a blueprint into floor and wall nodes, and answers where a piece of furniture fits among
 * them. LoadBlueprint clears the old room, then makes floor, walls and wall links in that order,
 * since each step reads what the earlier ones stored. Surfaces are not built here: they come and
 * go through AddSurface and RemoveSurface. Placement goes through GetFootprint, whose nulls mark
 * places that the room lacks; IsPlacementValid judges that list, and AssignNodesForFurnishing
 * hands its nodes the piece. The edit mode flag steers the floor and surface markers and, on each
 * frame, the walls' visibility.
 */
#include "avatar/home/room/home_island_node_manager.h"

#include "avatar/home/room/furnishing.h"
#include "engine/render/camera.h"

LUM_DESCRIBE(Avatar::HomeIslandNodeManager, Engine::Behaviour,
             Fields(m_FloorNodeTemplate, m_WallNodeTemplate))

namespace Avatar {

namespace {

/// A side of a cell that gets a wall where the floor ends. The room stays open toward +z.
struct WallSide {
    // Times 90 degrees it gives the wall's turn, and it is also the key under which a cell stores
    // the wall.
    Direction facing;
    // The step to the cell that must lack a floor for a wall to be built here.
    Vector2Int outward;
    /// To the cell of the clockwise neighbour.
    Vector2Int clockwise;
};

/// Saved wall indices depend on this order.
constexpr WallSide WallSides[] = {
    {Direction::SouthEast, {-1, 0}, {0, 1}},
    {Direction::NorthWest, {1, 0}, {0, -1}},
    {Direction::SouthWest, {0, -1}, {-1, 0}},
};

// One cell is one unit wide, and a cell's y becomes the world's z: cell (2, 3) lies at (2, 0, 3).
Vector3 OnGround(Vector2Int cell) {
    return {float(cell.x), 0, float(cell.y)};
}

}

void HomeIslandNodeManager::LoadBlueprint(const HomeIslandBlueprint& blueprint) {
    RemoveAllNodes();
    m_CurrentBlueprint = blueprint;
    m_NodeParent = SceneObject::Create("Nodes");
    BuildFloor(SceneObject::Create("Floor", m_NodeParent));
    BuildWalls(SceneObject::Create("Walls", m_NodeParent));
    LinkWalls();
}

void HomeIslandNodeManager::RemoveAllNodes() {
    // The registry is emptied before the loop, so a RemoveSurface call during it cannot disturb
    // the iteration. Surfaces need their own pass because AddSurface does not move them under
    // m_NodeParent.
    for (const auto& [key, surface] : std::exchange(m_Surfaces, {}))
        if (surface)
            Destroy(surface->GetObject());
    if (m_NodeParent) {
        // The walkable ground may be baked again before the end of this frame.
        m_NodeParent->SetActive(false);
        Destroy(m_NodeParent);
    }
    // The builders append to these lists, and wall indices count from the list's size, so both
    // must start empty. m_Cells is overwritten in BuildFloor, and the reserved surface keys stay
    // as they are.
    m_Floor.clear();
    m_Walls.clear();
}

void HomeIslandNodeManager::BuildFloor(Ref<SceneObject> parent) {
    const HomeIslandBlueprint& plan = m_CurrentBlueprint;
    // One entry for each flag, null where there is no floor. The index is y * width + x: with a
    // width of 4, cell (1, 2) is entry 9.
    m_Cells.assign(plan.m_NodeFlags.size(), nullptr);
    for (int x = 0; x < plan.m_Width; ++x) {
        for (int y = 0; y < plan.GetDepth(); ++y) {
            if (!plan.HasFloor({x, y}))
                continue;
            const Ref<FloorNode> node =
                Instantiate(m_FloorNodeTemplate, OnGround({x, y}), Quaternion::Identity, parent);
            node->Initialise({x, y});
            m_Cells[y * plan.m_Width + x] = node;
            m_Floor.push_back(node);
        }
    }
}

// Builds a wall on each listed side where the floor ends. Half the outward step puts it on the
// cell's edge: cell (0, 3) with outward (-1, 0) gets its wall at (-0.5, 0, 3).
void HomeIslandNodeManager::BuildWalls(Ref<SceneObject> parent) {
    for (const Ref<FloorNode>& cell : m_Floor) {
        for (const WallSide& side : WallSides) {
            if (m_CurrentBlueprint.HasFloor(cell->GetCoords() + side.outward))
                continue;
            const Ref<WallNode> wall =
                Instantiate(m_WallNodeTemplate, cell->GetPosition() + OnGround(side.outward) / 2,
                            Quaternion::Euler(0, float(side.facing) * 90, 0), parent);
            // The index is the wall's position in m_Walls, which GetWallNodeAtIndex relies on. It
            // follows the floor's order and then that of WallSides, so a change to either
            // renumbers the walls.
            wall->Initialise(int(m_Walls.size()), side.facing);
            m_Walls.push_back(wall);
            cell->SetWallFacing(side.facing, wall);
        }
    }
}

// Joins walls that continue each other in a straight line, which needs all walls to exist. Only
// walls of the same facing are linked, so a chain ends at every corner: the SouthEast wall of (0,
// 2) links to that of (0, 3), if both exist.
void HomeIslandNodeManager::LinkWalls() {
    for (const Ref<FloorNode>& cell : m_Floor) {
        for (const WallSide& side : WallSides) {
            const Ref<FloorNode> next = GetFloorNodeAtCoords(cell->GetCoords() + side.clockwise);
            const Ref<WallNode> wall = cell->GetWallFacing(side.facing);
            const Ref<WallNode> neighbour = next ? next->GetWallFacing(side.facing) : nullptr;
            if (wall && neighbour) {
                wall->ClockwiseNeighbour = neighbour;
                neighbour->CounterClockwiseNeighbour = wall;
            }
        }
    }
}

// The blueprint is asked first because callers pass coordinates beyond the grid, such as (-1, 0)
// from a piece at the edge, which would give a wrong index.
Ref<FloorNode> HomeIslandNodeManager::GetFloorNodeAtCoords(Vector2Int coords) const {
    if (!m_CurrentBlueprint.HasFloor(coords))
        return {};
    return m_Cells[coords.y * m_CurrentBlueprint.m_Width + coords.x];
}

Ref<WallNode> HomeIslandNodeManager::GetWallNodeAtIndex(int index) const {
    return index >= 0 && index < int(m_Walls.size()) ? m_Walls[index] : nullptr;
}

Ref<SurfaceNode> HomeIslandNodeManager::GetSurfaceNodeAtKey(int key) const {
    const auto found = m_Surfaces.find(key);
    return found != m_Surfaces.end() ? found->second : nullptr;
}

// Returns a copy of the list, so the caller may change the registry while going through it.
// Surfaces come in the order of their keys.
std::vector<Ref<FurnishingNode>>
HomeIslandNodeManager::GetNodesOfType(FurnishingNodeType type) const {
    if (type == FurnishingNodeType::Floor)
        return {m_Floor.begin(), m_Floor.end()};
    if (type == FurnishingNodeType::Wall)
        return {m_Walls.begin(), m_Walls.end()};
    std::vector<Ref<FurnishingNode>> surfaces;
    for (const auto& [key, surface] : m_Surfaces)
        surfaces.push_back(surface);
    return surfaces;
}

Ref<FurnishingNode> HomeIslandNodeManager::GetNearestNodeOfType(FurnishingNodeType type,
                                                                Vector3 point,
                                                                bool onlyActive) const {
    return FindNearestNode(GetNodesOfType(type), point, [&](Ref<FurnishingNode> node) {
        return !onlyActive || node->GetObject()->IsActive();
    });
}

Ref<FurnishingNode> HomeIslandNodeManager::GetNearestAcceptableNode(FurnishingNodeType type,
                                                                    const Furnishing& piece,
                                                                    Vector3 point) const {
    return FindNearestNode(GetNodesOfType(type), point,
                           [&](Ref<FurnishingNode> node) { return IsPlacementValid(piece, node); });
}

Ref<FurnishingNode> HomeIslandNodeManager::GetNearestAcceptableFloorNode(const Furnishing& piece,
                                                                         Vector3 point) const {
    return GetNearestAcceptableNode(FurnishingNodeType::Floor, piece, point);
}

Ref<FurnishingNode> HomeIslandNodeManager::GetNearestAcceptableWallNode(const Furnishing& piece,
                                                                        Vector3 point) const {
    return GetNearestAcceptableNode(FurnishingNodeType::Wall, piece, point);
}

bool HomeIslandNodeManager::IsNodeValidForType(Ref<FurnishingNode> node, FurnishingType type) {
    return node && node->AllowsFurnishingsOfType(type) && node->HasRoomFor(type);
}

// Every node of the footprint must exist, allow the type and have room for it. A null entry fails,
// so a piece that hangs over the room's edge is refused.
bool HomeIslandNodeManager::IsPlacementValid(const Furnishing& piece,
                                             Ref<FurnishingNode> node) const {
    return std::ranges::all_of(GetFootprint(piece, node), [&](Ref<FurnishingNode> covered) {
        return IsNodeValidForType(covered, piece.GetFurnishingType());
    });
}

std::vector<Ref<FurnishingNode>>
HomeIslandNodeManager::GetFootprint(const Furnishing& piece, Ref<FurnishingNode> root) const {
    const Vector2Int size = piece.GetDimensions();
    std::vector<Ref<FurnishingNode>> nodes;
    if (const Ref<FloorNode> cell = root.As<FloorNode>()) {
        // The root is the middle cell, and an even size reaches one cell further on the positive
        // side: size 3 covers -1 to 1, size 2 covers 0 to 1, size 4 covers -1 to 2.
        for (int x = -(size.x - 1) / 2; x <= size.x / 2; ++x)
            for (int y = -(size.y - 1) / 2; y <= size.y / 2; ++y)
                nodes.push_back(GetFloorNodeAtCoords(cell->GetCoords() + Vector2Int(x, y)));
    } else if (const Ref<WallNode> wall = root.As<WallNode>()) {
        const std::vector<Ref<WallNode>> span = wall->GetSpan(size.x);
        nodes.assign(span.begin(), span.end());
        // A span shorter than the piece is filled up with nulls, which makes the placement
        // invalid. At least one entry is kept, because an empty list would pass all_of.
        nodes.resize(std::max(size.x, 1));
    } else {
        nodes.push_back(root);
    }
    return nodes;
}

bool HomeIslandNodeManager::CheckSurroundingWallsForFurnishings(const FloorNode& node) {
    return std::ranges::any_of(WallSides, [&](const WallSide& side) {
        const Ref<WallNode> wall = node.GetWallFacing(side.facing);
        return wall && wall->GetCurrentFurnishing();
    });
}

// The piece needs a root where its whole footprint exists, as the nodes are used without a test
// for null.
void HomeIslandNodeManager::AssignNodesForFurnishing(Ref<Furnishing> piece) {
    for (const Ref<FurnishingNode>& node : GetFootprint(*piece, piece->GetCurrentRootNode()))
        node->AssignFurnishing(piece);
}

// Goes through all nodes of the root's type instead of the footprint, so the result does not
// depend on the piece's present dimensions. The root is cleared separately, which covers a surface
// that has already left the registry.
void HomeIslandNodeManager::ClearNodesForFurnishing(Ref<Furnishing> piece) {
    const Ref<FurnishingNode> root = piece->GetCurrentRootNode();
    if (!root)
        return;
    root->ClearFurnishing(piece);
    for (const Ref<FurnishingNode>& node : GetNodesOfType(root->GetNodeType()))
        node->ClearFurnishing(piece);
}

// A requested key that is free is granted even when it is reserved, so that a saved surface can
// return under its own. Otherwise the search starts at 0: with 0 and 1 in use and 2 reserved, the
// surface gets 3.
int HomeIslandNodeManager::AddSurface(Ref<SurfaceNode> surface, std::optional<int> key) {
    if (!key || m_Surfaces.contains(*key)) {
        key = 0;
        while (m_Surfaces.contains(*key) || IsSurfaceKeyReserved(*key))
            ++*key;
    }
    m_Surfaces[*key] = surface;
    surface->SetSurfaceIndex(*key);
    return *key;
}

void HomeIslandNodeManager::RemoveSurface(Ref<SurfaceNode> surface) {
    std::erase_if(m_Surfaces, [&](const auto& entry) { return entry.second == surface; });
}

// The flag changes first because the visibility test reads it. Markers stay as they are until
// ResetHighlightedNodes runs.
void HomeIslandNodeManager::ExitFurnishingMode() {
    m_isInFurnishingMode = false;
    TestWallVisibility();
}

void HomeIslandNodeManager::ResetHighlightedNodes() {
    using Marker = FurnishingNode::Marker;
    for (const FurnishingNodeType type : {FurnishingNodeType::Floor, FurnishingNodeType::Surface})
        for (const Ref<FurnishingNode>& node : GetNodesOfType(type))
            node->ShowMarker(m_isInFurnishingMode ? Marker::NotSelected : Marker::None);
}

void HomeIslandNodeManager::TestWallVisibility() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    for (const Ref<WallNode>& wall : m_Walls)
        wall->UpdateVisibility(camera->GetObject()->GetPosition(), m_isInFurnishingMode);
}

}
