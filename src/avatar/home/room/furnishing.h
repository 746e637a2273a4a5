#pragma once

#include "avatar/home/room/draggable.h"
#include "avatar/home/room/furnishing_node.h"
#include "engine/ui/pointer/pointer_event.h"

namespace Engine {
class Collider;
}

namespace Hub {
class SoundDefinition;
}

namespace Avatar {

class HomeIslandFurnishingManager;
class HomeIslandNodeManager;

enum class RotationDirection { Clockwise, CounterClockwise };

/// A piece of furniture in the room. In edit mode a tap selects it, a further tap turns it, and a
/// drag moves it from node to node.
class Furnishing : public Draggable, public PressHandler {
public:
    /// Starts loading the model, and calls back when that has come or failed. The model's surfaces
    /// take `surfaceKeys` in order, and free keys beyond those.
    void Initialise(Ref<FurnitureAsset> asset, Ref<HomeIslandFurnishingManager> manager,
                    std::vector<int> surfaceKeys, const Action<>& onLoaded);
    /// Takes the place that a record names. False where that is gone or taken.
    bool RestorePlacement(const FurnishingRecord& record);
    /// None, with an error logged, for a piece that has no place.
    std::optional<FurnishingRecord> GetSaveData() const;

    Ref<FurnitureAsset> GetAsset() const { return m_Asset; }
    FurnishingType GetFurnishingType() const { return m_Asset->GetFurnishingType(); }
    /// Width and depth in cells, as it is turned now.
    Vector2Int GetDimensions() const { return m_Dimensions; }
    Direction GetDirection() const { return m_Direction; }
    Ref<FurnishingNode> GetCurrentRootNode() const { return m_CurrentRootNode; }
    const std::vector<Ref<SurfaceNode>>& GetSurfaceNodes() const { return m_SurfaceNodes; }
    bool HasModel() const { return bool(m_Mesh); }
    /// From a press on it to the release.
    bool IsDragging() const { return m_IsDragging; }

    /// Moves to the free place nearest to the pointer, or else to the middle of the view. False
    /// when it fits nowhere.
    bool UpdateRootNode(bool usePointer);
    /// Turns until it fits somewhere on the floor. Wall pieces do not turn.
    void Rotate(RotationDirection rotation);
    static Direction GetNextRotation(Direction direction, RotationDirection rotation);
    /// Takes up its nodes and joins the placed pieces. False when its place is not valid.
    bool FinalizePlacement();

    void SetColliderEnabled(bool enabled);
    void SetVisibility(bool shown);
    void SetSurfaceNodesVisibility(bool shown);
    /// For a window: hides or brings back the wall segments that it spans.
    void SetNodesHasObscuringFurnishing(bool covered);

private:
    void OnPointerDown(const PointerEvent& pointer) override { BeginInteractionEvent(false); }
    void OnPointerUp(const PointerEvent& pointer) override { EndInteractionEvent(); }
    void OnStartInteraction() override;
    void OnDrag(Vector2 current) override;
    void OnEndInteraction() override;

    void AdoptModel(Ref<Template> model, const std::vector<int>& surfaceKeys);
    Ref<FurnishingNode> FindNodeAlong(const Ray& ray) const;
    Ref<SurfaceNode> FindFreeSurfaceAlong(const Ray& ray) const;
    /// Brings along what stands on it.
    void AlignToRootNode();
    void UpdateNodeVisuals();
    std::vector<Ref<Furnishing>> GetCarriedPieces() const;

    /// The layers on which a dragged piece looks for something to stand on.
    LayerMask m_SurfaceMask;
    Ref<Hub::SoundDefinition> m_MoveSound;
    Ref<Hub::SoundDefinition> m_TurnSound;

    Ref<FurnitureAsset> m_Asset;
    Ref<HomeIslandFurnishingManager> m_FurnishingManager;
    Ref<HomeIslandNodeManager> m_NodeManager;
    Ref<FurnishingNode> m_CurrentRootNode;
    Vector2Int m_Dimensions{1, 1};
    Direction m_Direction = Direction::SouthWest;
    Ref<SceneObject> m_Mesh;
    std::vector<Ref<SurfaceNode>> m_SurfaceNodes;
    std::vector<Ref<Collider>> m_Colliders;
    bool m_IsDragging = false;
    bool m_StartedDrag = false;
    bool m_InitialSelection = false;

    LUM_TYPE(Furnishing)
};

}
