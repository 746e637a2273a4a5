#pragma once

#include "avatar/home/room/furnishing_node.h"

namespace Avatar {

/// The room's grid: builds floor and walls from a blueprint, keeps the registry of surfaces, and
/// knows where a piece fits and which nodes it takes up.
class HomeIslandNodeManager : public Behaviour {
public:
    /// Replaces every node, and empties the surface registry.
    void LoadBlueprint(const HomeIslandBlueprint& blueprint);
    const HomeIslandBlueprint& GetCurrentBlueprint() const { return m_CurrentBlueprint; }
    /// By x, then by y; cells without a floor are left out.
    const std::vector<Ref<FloorNode>>& GetFloor() const { return m_Floor; }
    const std::vector<Ref<WallNode>>& GetWalls() const { return m_Walls; }

    // These give none where there is no such node.
    Ref<FloorNode> GetFloorNodeAtCoords(Vector2Int coords) const;
    Ref<WallNode> GetWallNodeAtIndex(int index) const;
    Ref<SurfaceNode> GetSurfaceNodeAtKey(int key) const;
    Ref<FurnishingNode> GetNearestNodeOfType(FurnishingNodeType type, Vector3 point,
                                             bool onlyActive) const;

    static bool IsNodeValidForType(Ref<FurnishingNode> node, FurnishingType type);
    bool IsPlacementValid(const Furnishing& piece, Ref<FurnishingNode> node) const;
    /// The nodes under a piece rooted at `root`, with none for each that the room lacks.
    std::vector<Ref<FurnishingNode>> GetFootprint(const Furnishing& piece,
                                                  Ref<FurnishingNode> root) const;
    Ref<FurnishingNode> GetNearestAcceptableFloorNode(const Furnishing& piece, Vector3 point) const;
    Ref<FurnishingNode> GetNearestAcceptableWallNode(const Furnishing& piece, Vector3 point) const;
    static bool CheckSurroundingWallsForFurnishings(const FloorNode& node);

    void AssignNodesForFurnishing(Ref<Furnishing> piece);
    void ClearNodesForFurnishing(Ref<Furnishing> piece);

    /// Registers it under `key`; without one, or with one in use, under the lowest that is neither
    /// in use nor reserved. Returns the key.
    int AddSurface(Ref<SurfaceNode> surface, std::optional<int> key = {});
    void RemoveSurface(Ref<SurfaceNode> surface);
    /// The keys of surfaces that are saved but not in the room.
    void SetReservedSurfaceKeys(std::set<int> keys) { m_ReservedKeys = std::move(keys); }
    bool IsSurfaceKeyReserved(int key) const { return m_ReservedKeys.contains(key); }

    void EnterFurnishingMode() { m_isInFurnishingMode = true; }
    void ExitFurnishingMode();
    /// Shows the plain grid in edit mode, and no markers otherwise.
    void ResetHighlightedNodes();
    void TestWallVisibility();

private:
    void OnFrame() override { TestWallVisibility(); }

    void RemoveAllNodes();
    void BuildFloor(Ref<SceneObject> parent);
    void BuildWalls(Ref<SceneObject> parent);
    void LinkWalls();
    std::vector<Ref<FurnishingNode>> GetNodesOfType(FurnishingNodeType type) const;
    Ref<FurnishingNode> GetNearestAcceptableNode(FurnishingNodeType type, const Furnishing& piece,
                                                 Vector3 point) const;

    Ref<FloorNode> m_FloorNodeTemplate;
    Ref<WallNode> m_WallNodeTemplate;

    HomeIslandBlueprint m_CurrentBlueprint;
    Ref<SceneObject> m_NodeParent;
    std::vector<Ref<FloorNode>> m_Floor;
    /// In the order of the blueprint's flags.
    std::vector<Ref<FloorNode>> m_Cells;
    std::vector<Ref<WallNode>> m_Walls;
    std::map<int, Ref<SurfaceNode>> m_Surfaces;
    std::set<int> m_ReservedKeys;
    bool m_isInFurnishingMode = false;

    LUM_TYPE(HomeIslandNodeManager)
};

}
