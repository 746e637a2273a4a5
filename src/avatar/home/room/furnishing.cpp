/*
 * Moves one piece of furniture through its life in the room: loading its model, finding a node for
 * it, turning it and settling it there. A restored piece goes from RestorePlacement straight to
 * FinalizePlacement, while a piece in the player's hand goes through UpdateRootNode and Rotate
 * until it is deselected. These methods share m_CurrentRootNode, m_Dimensions and m_Direction:
 * they set them first, then have AlignToRootNode work out the pose from them. The node manager
 * judges which nodes are acceptable, and the furnishing manager keeps the selection and the list
 * of placed pieces.
 */
#include "avatar/home/room/furnishing.h"

#include "avatar/home/home_island_asset_loader.h"
#include "avatar/home/home_island_manager.h"
#include "avatar/home/room/home_island_furnishing_manager.h"
#include "avatar/home/room/home_island_node_manager.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "hub/audio/audio_manager.h"

LUM_DESCRIBE(Avatar::Furnishing, Avatar::Draggable, Fields(m_SurfaceMask, m_MoveSound, m_TurnSound),
             Watched(m_Direction))

namespace Avatar {

namespace {

constexpr int DirectionCount = 4;
constexpr float QuarterTurn = 90;
constexpr Vector3 WallModelPosition{0, 1, 0};

Vector2Int Turned(Vector2Int dimensions) {
    return {dimensions.y, dimensions.x};
}

/// A side with an even number of cells has its middle between two of them.
Vector3 OffsetFromRoot(Vector2Int dimensions) {
    // Dimensions of 2 by 3 give (0.5, 0, 0): the even side shifts by half a cell, and the odd one
    // stays centred on its root cell.
    return {dimensions.x % 2 == 0 ? 0.5f : 0, 0, dimensions.y % 2 == 0 ? 0.5f : 0};
}

/// Where the ray meets the ground; its origin if it never does.
Vector3 PointOnGround(const Ray& ray) {
    // The ground is the plane y = 0. From a height of 10 with direction.y at -0.5 the distance is
    // 20. A level or rising ray takes 0, which also avoids dividing by zero.
    const float distance = ray.direction.y < 0 ? -ray.origin.y / ray.direction.y : 0;
    return ray.origin + ray.direction * distance;
}

}

void Furnishing::Initialise(Ref<FurnitureAsset> asset, Ref<HomeIslandFurnishingManager> manager,
                            std::vector<int> surfaceKeys, const Action<>& onLoaded) {
    m_Asset = asset;
    m_FurnishingManager = manager;
    m_NodeManager = manager->GetNodeManager();
    // Taken from the asset and not from the model, so a new piece can look for a node while its
    // model is still loading.
    m_Dimensions = asset->GetDimensions();
    GetObject()->SetName(asset->GetName());
    HomeIslandAssetLoader::LoadMesh(*asset, {this, [=, this](Ref<Template> model) {
                                                 // The piece may have been discarded during the load.
                                                 // In that case onLoaded is not called either.
                                                 if (IsDoomed())
                                                     return;
                                                 if (model)
                                                     AdoptModel(model, surfaceKeys);
                                                 // Runs after a failed load too; the caller tells the
                                                 // two apart with HasModel.
                                                 onLoaded();
                                             }});
}

void Furnishing::AdoptModel(Ref<Template> model, const std::vector<int>& surfaceKeys) {
    m_Mesh = Instantiate(model, GetObject());
    if (m_Asset->HangsOnWall())
        m_Mesh->SetLocalPosition(WallModelPosition);
    // Both lists are read from the model, so they must follow Instantiate. Until then they are
    // empty, and the methods that loop over them do nothing.
    m_SurfaceNodes = GetComponentsInChildren<SurfaceNode>();
    m_Colliders = GetComponentsInChildren<Collider>();
    for (size_t i = 0; i < m_SurfaceNodes.size(); ++i) {
        // Keys are matched by position: with keys {7, 9} and three surfaces, the third passes
        // none. GetSaveData writes them in the same order, which is how a carried piece finds its
        // surface again.
        m_NodeManager->AddSurface(m_SurfaceNodes[i], i < surfaceKeys.size()
                                                         ? std::optional(surfaceKeys[i])
                                                         : std::nullopt);
    }
}

bool Furnishing::RestorePlacement(const FurnishingRecord& record) {
    if (const auto* floor = std::get_if<FloorFurnishingSaveData>(&record)) {
        m_CurrentRootNode = m_NodeManager->GetFloorNodeAtCoords(floor->m_Coords);
        m_Direction = floor->m_CurrentDirection;
        // An odd direction is a quarter turn away from the asset's own layout, so 2 by 1 becomes 1
        // by 2. This relies on m_Dimensions still being as Initialise left it, so a second call
        // would swap the sides back.
        if (int(m_Direction) % 2 != 0)
            m_Dimensions = Turned(m_Dimensions);
    } else if (const auto* wall = std::get_if<WallFurnishingSaveData>(&record)) {
        m_CurrentRootNode = m_NodeManager->GetWallNodeAtIndex(wall->m_WallIndex);
    } else {
        const auto& surface = std::get<SurfaceFurnishingSaveData>(record);
        m_CurrentRootNode = m_NodeManager->GetSurfaceNodeAtKey(surface.m_SurfaceIndex);
        m_Direction = surface.m_CurrentDirection;
    }
    return FinalizePlacement();
}

std::optional<FurnishingRecord> Furnishing::GetSaveData() const {
    if (!m_CurrentRootNode) {
        Log::Error("Attempted to save a furnishing that isn't present in the room!");
        return std::nullopt;
    }
    FurnishingSaveData base{m_Asset->GetName(), m_CurrentRootNode->GetNodeType()};
    for (const Ref<SurfaceNode>& surface : m_SurfaceNodes)
        base.m_SurfaceKeys.push_back(surface->GetSurfaceIndex());

    // The node decides the kind of record, not the piece, because a placeable piece may stand on
    // the floor or on a surface.
    if (const Ref<FloorNode> cell = m_CurrentRootNode.As<FloorNode>())
        return FloorFurnishingSaveData{base, cell->GetCoords(), m_Direction};
    if (const Ref<WallNode> wall = m_CurrentRootNode.As<WallNode>())
        return WallFurnishingSaveData{base, wall->GetWallIndex()};
    return SurfaceFurnishingSaveData{base, m_CurrentRootNode.As<SurfaceNode>()->GetSurfaceIndex(),
                                     m_Direction};
}

bool Furnishing::UpdateRootNode(bool usePointer) {
    // Must come before the root changes, since the covered segments are worked out from the old
    // root.
    SetNodesHasObscuringFurnishing(false);
    const Ref<Camera> camera = Camera::Main();
    const Ref<FurnishingNode> node =
        FindNodeAlong(usePointer ? camera->ScreenPointToRay(CurrentInputPosition())
                                 : camera->ViewportPointToRay(Vector2::One / 2));
    // The piece keeps its old root and pose when nothing accepts it.
    if (!node)
        return false;

    const Ref<FurnishingNode> previous = std::exchange(m_CurrentRootNode, node);
    AlignToRootNode();
    UpdateNodeVisuals();
    // A new piece has no previous root, so its first placement makes no sound here; a drag that
    // stays on the same node makes none either.
    if (previous && previous != node) {
        m_FurnishingManager->IsDirty = true;
        Hub::AudioManager::Play(m_MoveSound);
    }
    return true;
}

Ref<FurnishingNode> Furnishing::FindNodeAlong(const Ray& ray) const {
    if (m_Asset->HangsOnWall())
        return m_NodeManager->GetNearestAcceptableWallNode(*this, PointOnGround(ray));
    if (const Ref<SurfaceNode> surface = FindFreeSurfaceAlong(ray))
        return surface;
    return m_NodeManager->GetNearestAcceptableFloorNode(*this, PointOnGround(ray));
}

Ref<SurfaceNode> Furnishing::FindFreeSurfaceAlong(const Ray& ray) const {
    if ((int(GetFurnishingType()) & int(FurnishingType::Placeable)) == 0)
        return {};
    // The first hit on another piece settles the search. If that piece has no free surface the
    // result is empty, and FindNodeAlong turns to the floor. Hits on the dragged piece itself are
    // skipped, or it could end its own search.
    for (const RayHit& hit : Physics3D::RaycastAll(ray, Math::Infinity, m_SurfaceMask)) {
        const Ref<Furnishing> carrier = hit.collider->GetComponentInParent<Furnishing>();
        if (!carrier || carrier == this)
            continue;
        return FindNearestNode(carrier->m_SurfaceNodes, hit.point, [&](Ref<SurfaceNode> node) {
            return m_NodeManager->IsPlacementValid(*this, node);
        });
    }
    return {};
}

void Furnishing::AlignToRootNode() {
    Vector3 offset = OffsetFromRoot(m_Dimensions);
    // Direction 1 gives -90 degrees, so a step down in number adds a quarter turn, which is how
    // GetNextRotation counts clockwise.
    Quaternion rotation = Quaternion::Euler(0, float(m_Direction) * -QuarterTurn, 0);
    if (const Ref<WallNode> wall = m_CurrentRootNode.As<WallNode>()) {
        rotation = Quaternion::Euler(0, float(wall->GetFacingDirection()) * QuarterTurn, 0);
        // A wall piece takes its rotation from the wall and ignores m_Direction. Only its width
        // shifts it, along the wall; its depth is left out.
        offset = rotation * Vector3(-offset.x, 0, 0);
    }
    GetObject()->SetPose(m_CurrentRootNode->GetPosition() + offset, rotation);
    // Comes after SetPose because carried pieces read their position from surfaces that have just
    // moved. Each keeps the yaw of its own m_Direction, and brings along its own load in turn.
    for (const Ref<Furnishing>& carried : GetCarriedPieces())
        carried->AlignToRootNode();
}

void Furnishing::UpdateNodeVisuals() {
    m_NodeManager->ResetHighlightedNodes();
    for (const Ref<FurnishingNode>& node : m_NodeManager->GetFootprint(*this, m_CurrentRootNode))
        if (node)
            node->ShowMarker(FurnishingNode::Marker::Selected);
}

Direction Furnishing::GetNextRotation(Direction direction, RotationDirection rotation) {
    if (int(direction) < 0 || int(direction) >= DirectionCount)
        return Direction::SouthEast;
    // Adding 3 modulo 4 steps back by one without going negative: 0 becomes 3, and 2 becomes 1.
    const int step = rotation == RotationDirection::Clockwise ? DirectionCount - 1 : 1;
    return Direction((int(direction) + step) % DirectionCount);
}

// Needs a root node. Each try swaps the sides and steps the direction, then asks for the nearest
// floor node that accepts the result. If all four tries fail, direction and dimensions are back
// where they began and the root is unchanged.
void Furnishing::Rotate(RotationDirection rotation) {
    if (m_Asset->HangsOnWall())
        return;
    m_FurnishingManager->IsDirty = true;
    const Vector3 place = m_CurrentRootNode->GetPosition();
    for (int turn = 0; turn < DirectionCount; ++turn) {
        m_Dimensions = Turned(m_Dimensions);
        m_Direction = GetNextRotation(m_Direction, rotation);
        if (const auto node = m_NodeManager->GetNearestAcceptableFloorNode(*this, place)) {
            m_CurrentRootNode = node;
            break;
        }
    }
    AlignToRootNode();
    UpdateNodeVisuals();
    Hub::AudioManager::Play(m_TurnSound);
}

bool Furnishing::FinalizePlacement() {
    // Checked before anything is changed, so a refusal leaves the lists and nodes as they were.
    if (!m_NodeManager->IsPlacementValid(*this, m_CurrentRootNode))
        return false;
    m_FurnishingManager->PlaceFurnishing(this);
    m_NodeManager->AssignNodesForFurnishing(this);
    AlignToRootNode();
    SetNodesHasObscuringFurnishing(true);
    return true;
}

void Furnishing::OnStartInteraction() {
    // Cancelling keeps the release from reaching OnEndInteraction, which could otherwise turn the
    // piece.
    if (!HomeIslandManager::IsInFurnishingMode())
        return CancelInteractionEvent();
    // Must be read before SelectFurnishing makes this piece the selected one.
    m_InitialSelection = HomeIslandFurnishingManager::GetSelectedFurnishing() != this;
    m_IsDragging = true;
    m_StartedDrag = false;
    m_FurnishingManager->SelectFurnishing(this);
    // Follows SelectFurnishing, which may deselect a piece and so wipe the markers.
    UpdateNodeVisuals();
    if (m_InitialSelection)
        Hub::AudioManager::Play(m_MoveSound);
}

void Furnishing::OnDrag(Vector2) {
    // A second finger may have chosen another piece, which leaves this one placed.
    if (HomeIslandFurnishingManager::GetSelectedFurnishing() == this)
        UpdateRootNode(true);
    // Set even when the piece found no new node, so that the release after a drag is not taken for
    // a tap.
    m_StartedDrag = true;
}

void Furnishing::OnEndInteraction() {
    m_IsDragging = false;
    // The tap that selects a piece does not turn it; only a later tap without a drag does.
    if (!m_StartedDrag && !m_InitialSelection &&
        HomeIslandFurnishingManager::GetSelectedFurnishing() == this)
        Rotate(RotationDirection::Clockwise);
}

std::vector<Ref<Furnishing>> Furnishing::GetCarriedPieces() const {
    std::vector<Ref<Furnishing>> pieces;
    for (const Ref<SurfaceNode>& surface : m_SurfaceNodes)
        if (const Ref<Furnishing> piece = surface->GetCurrentFurnishing())
            pieces.push_back(piece);
    return pieces;
}

void Furnishing::SetColliderEnabled(bool enabled) {
    for (const Ref<Collider>& collider : m_Colliders)
        collider->SetEnabled(enabled);
}

void Furnishing::SetVisibility(bool shown) {
    // Only the model is switched, and the piece's own object stays active. Before the model has
    // loaded this does nothing.
    if (m_Mesh)
        m_Mesh->SetActive(shown);
}

void Furnishing::SetSurfaceNodesVisibility(bool shown) {
    for (const Ref<Furnishing>& carried : GetCarriedPieces())
        carried->GetObject()->SetActive(shown);
}

void Furnishing::SetNodesHasObscuringFurnishing(bool covered) {
    // Empty for a piece on the floor or on a surface, which then leaves the walls alone.
    const Ref<WallNode> root = m_CurrentRootNode.As<WallNode>();
    if (root && m_Asset->IsWallReplacement())
        for (const Ref<WallNode>& wall : root->GetSpan(m_Dimensions.x))
            wall->SetHasObscuringFurnishing(covered);
}

}
