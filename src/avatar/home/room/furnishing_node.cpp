/*
 * Keeps track of which piece occupies a wall segment, floor cell or surface, and switches what the
 * node shows. Assigning and clearing both go through the virtual GetSlot, which lets a floor cell
 * hold a rug beside another piece. A wall is drawn according to two separate states, the camera's
 * side and whether a window covers it. Initialise has to run before a wall or floor node takes a
 * texture, because it finds the renderer.
 */
#include "avatar/home/room/furnishing_node.h"

#include "avatar/home/room/furnishing.h"
#include "engine/render/renderer.h"

LUM_DESCRIBE(Avatar::FurnishingNode, Engine::Behaviour,
             Fields(m_EditorNotSelected, m_EditorSelected))
LUM_DESCRIBE(Avatar::WallNode, Avatar::FurnishingNode)
LUM_DESCRIBE(Avatar::FloorNode, Avatar::FurnishingNode)
LUM_DESCRIBE(Avatar::SurfaceNode, Avatar::FurnishingNode)

namespace Avatar {

namespace {

constexpr int WallpaperSlot = 1;

}

void FurnishingNode::AssignFurnishing(Ref<Furnishing> piece) {
    // A reference, so the assignment below writes into the node's own field.
    Ref<Furnishing>& slot = GetSlot(piece->GetFurnishingType());
    if (slot)
        Log::Error("Already a furnishing on this node");
    else
        slot = piece;
}

void FurnishingNode::ClearFurnishing(Ref<Furnishing> piece) {
    // The comparison keeps a piece that was refused the slot from emptying it for the one that
    // holds it.
    if (Ref<Furnishing>& slot = GetSlot(piece->GetFurnishingType()); slot == piece)
        slot = nullptr;
}

void FurnishingNode::ShowMarker(Marker marker) {
    // Marker::None matches neither test, so it switches both objects off.
    if (m_EditorNotSelected)
        m_EditorNotSelected->SetActive(marker == Marker::NotSelected);
    if (m_EditorSelected)
        m_EditorSelected->SetActive(marker == Marker::Selected);
}

void WallNode::Initialise(int wallIndex, Direction facing) {
    m_WallIndex = wallIndex;
    m_FacingDirection = facing;
    m_ModelRenderer = GetComponentInChildren<Renderer>();
}

void WallNode::SetTexture(Ref<Texture> texture) {
    m_ModelRenderer->GetMaterial(WallpaperSlot)->SetTexture(texture);
}

// Starts with this segment, then lists the counter-clockwise ones, then the clockwise ones. Width
// 4 takes one counter-clockwise and two clockwise. A missing neighbour ends the walk, so near a
// corner the span can be shorter than the width.
std::vector<Ref<WallNode>> WallNode::GetSpan(int width) {
    std::vector<Ref<WallNode>> span{this};
    const auto walk = [&](Ref<WallNode> WallNode::* neighbour, int steps) {
        for (Ref<WallNode> wall = this->*neighbour; wall && steps-- > 0; wall = (*wall).*neighbour)
            span.push_back(wall);
    };
    walk(&WallNode::CounterClockwiseNeighbour, (width - 1) / 2);
    walk(&WallNode::ClockwiseNeighbour, width / 2);
    return span;
}

void WallNode::UpdateVisibility(Vector3 cameraPosition, bool isInFurnishingMode) {
    // Positive when the camera is in front of the wall. With forward (0, 0, 1), the wall at the
    // origin and the camera at z = -5, the result is -5 and the wall is hidden.
    m_IsVisible = Vector3::Dot(GetObject()->GetForward(), cameraPosition - GetPosition()) > 0;
    // Outside edit mode an unseen wall still stands in the avatar's way.
    GetObject()->SetActive(!m_HasObscuringFurnishing && (m_IsVisible || !isInFurnishingMode));
    m_ModelRenderer->SetEnabled(m_IsVisible && !m_HasObscuringFurnishing);
    if (const Ref<Furnishing> piece = GetCurrentFurnishing()) {
        // Passes m_IsVisible alone, because a window covers its own segment and must still be
        // drawn.
        piece->SetVisibility(m_IsVisible);
        piece->SetSurfaceNodesVisibility(m_IsVisible);
    }
}

void WallNode::SetHasObscuringFurnishing(bool covered) {
    m_HasObscuringFurnishing = covered;
    // Switches the object at once; the renderer follows at the next UpdateVisibility.
    GetObject()->SetActive(!covered);
}

void FloorNode::Initialise(Vector2Int coords) {
    m_Coords = coords;
    m_ModelRenderer = GetComponentInChildren<Renderer>();
}

void FloorNode::SetTexture(Ref<Texture> texture) {
    m_ModelRenderer->GetMaterial()->SetTexture(texture);
}

Ref<Furnishing>& FloorNode::GetSlot(FurnishingType type) {
    return type == FurnishingType::Rug ? m_RugFurnishing : FurnishingNode::GetSlot(type);
}

}
