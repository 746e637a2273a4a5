#pragma once

#include "avatar/home/furniture_asset.h"
#include "avatar/home/home_island_save_data.h"

namespace Engine {
class Renderer;
class Texture;
}

namespace Avatar {

class Furnishing;

/// A place where a piece of furniture can sit.
class FurnishingNode : public Behaviour {
public:
    /// What edit mode shows on the node: nothing, the grid, or the selected piece's footprint.
    enum class Marker { None, NotSelected, Selected };

    virtual FurnishingNodeType GetNodeType() const = 0;
    virtual void SetTexture(Ref<Texture> texture) {}

    bool AllowsFurnishingsOfType(FurnishingType type) const {
        return (int(type) & int(GetNodeType())) != 0;
    }
    /// Whether the slot that takes this type is empty.
    bool HasRoomFor(FurnishingType type) { return !GetSlot(type); }
    /// An occupied slot keeps its piece, with an error logged.
    void AssignFurnishing(Ref<Furnishing> piece);
    /// Nothing happens unless the node holds that piece.
    void ClearFurnishing(Ref<Furnishing> piece);
    /// Never a rug.
    Ref<Furnishing> GetCurrentFurnishing() const { return m_CurrentFurnishing; }

    void ShowMarker(Marker marker);
    Vector3 GetPosition() const { return GetObject()->GetPosition(); }

protected:
    virtual Ref<Furnishing>& GetSlot(FurnishingType type) { return m_CurrentFurnishing; }

    Ref<Renderer> m_ModelRenderer;

private:
    Ref<SceneObject> m_EditorNotSelected;
    Ref<SceneObject> m_EditorSelected;

    Ref<Furnishing> m_CurrentFurnishing;

    LUM_TYPE(FurnishingNode)
};

/// One segment of wall. It faces into the room.
class WallNode : public FurnishingNode {
public:
    void Initialise(int wallIndex, Direction facing);

    FurnishingNodeType GetNodeType() const override { return FurnishingNodeType::Wall; }
    void SetTexture(Ref<Texture> texture) override;

    int GetWallIndex() const { return m_WallIndex; }
    Direction GetFacingDirection() const { return m_FacingDirection; }
    bool IsVisible() const { return m_IsVisible; }

    /// The segments that a piece of that width takes up from here, as far as this side goes.
    std::vector<Ref<WallNode>> GetSpan(int width);
    /// Shows the wall, and what hangs on it, only to a camera on the room's side.
    void UpdateVisibility(Vector3 cameraPosition, bool isInFurnishingMode);
    /// A window has taken the segment's place, or has left it.
    void SetHasObscuringFurnishing(bool covered);

    /// On the same side of the room; never round a corner.
    Ref<WallNode> ClockwiseNeighbour;
    Ref<WallNode> CounterClockwiseNeighbour;

private:
    int m_WallIndex = 0;
    Direction m_FacingDirection = Direction::SouthWest;
    bool m_IsVisible = true;
    bool m_HasObscuringFurnishing = false;

    LUM_TYPE(WallNode)
};

/// One cell of the floor. It holds a rug and one other piece.
class FloorNode : public FurnishingNode {
public:
    void Initialise(Vector2Int coords);

    FurnishingNodeType GetNodeType() const override { return FurnishingNodeType::Floor; }
    void SetTexture(Ref<Texture> texture) override;

    Vector2Int GetCoords() const { return m_Coords; }
    Ref<WallNode> GetWallFacing(Direction facing) const { return m_Walls[size_t(facing)]; }
    void SetWallFacing(Direction facing, Ref<WallNode> wall) { m_Walls[size_t(facing)] = wall; }

private:
    Ref<Furnishing>& GetSlot(FurnishingType type) override;

    Vector2Int m_Coords;
    std::array<Ref<WallNode>, 4> m_Walls;
    Ref<Furnishing> m_RugFurnishing;

    LUM_TYPE(FloorNode)
};

/// A spot on top of a piece of furniture; it is part of that piece's model.
class SurfaceNode : public FurnishingNode {
public:
    FurnishingNodeType GetNodeType() const override { return FurnishingNodeType::Surface; }

    /// Its key in the room's registry.
    int GetSurfaceIndex() const { return m_SurfaceIndex; }
    void SetSurfaceIndex(int key) { m_SurfaceIndex = key; }

private:
    int m_SurfaceIndex = -1;

    LUM_TYPE(SurfaceNode)
};

/// The nearest to `point` that `accepts` takes; of equally near ones, the first.
template <class Node, class Test>
Ref<Node> FindNearestNode(const std::vector<Ref<Node>>& nodes, Vector3 point, Test accepts) {
    Ref<Node> nearest;
    float least = Math::Infinity;
    for (const Ref<Node>& node : nodes) {
        const float distance = (node->GetPosition() - point).SquaredLength();
        if (distance < least && accepts(node)) {
            least = distance;
            nearest = node;
        }
    }
    return nearest;
}

}
