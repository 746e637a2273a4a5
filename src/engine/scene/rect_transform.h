#pragma once

#include "engine/base/math/geometry.h"
#include "engine/scene/component.h"

#include <array>

namespace Engine {

/// Gives an object a rectangle that is placed against its parent's. The object's position is the
/// rectangle's pivot, and the two stay in step whichever is written, active or not.
///
/// Anchors and pivot are fractions, with (0, 0) at the bottom left. Where the two anchors differ
/// the rectangle stretches with its parent.
class RectTransform final : public Component {
public:
    ~RectTransform() override;

    Vector2 GetAnchorMin() const { return m_AnchorMin; }
    Vector2 GetAnchorMax() const { return m_AnchorMax; }
    Vector2 GetPivot() const { return m_Pivot; }
    /// From the anchors to the pivot.
    Vector2 GetAnchoredPosition() const { return m_AnchoredPosition; }
    /// The size beyond the span of the anchors.
    Vector2 GetSizeDelta() const { return m_SizeDelta; }
    /// From the lower anchor to the lower left corner, and from the upper to the upper right.
    Vector2 GetOffsetMin() const;
    Vector2 GetOffsetMax() const;

    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, m_AnchorMax); }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(m_AnchorMin, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 sizeDelta);
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, GetOffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(GetOffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);
    /// Anchors, position and size in one step.
    void Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta);
    /// Covers the parent.
    void Fill() { Place({0, 0}, {1, 1}, {}, {}); }

    Vector2 GetSize() const { return m_Size; }
    float GetWidth() const { return m_Size.x; }
    float GetHeight() const { return m_Size.y; }
    /// The real size, whatever the anchors.
    void SetSize(Vector2 size) { SetSizeDelta(m_SizeDelta + size - m_Size); }
    void SetWidth(float width) { SetSize({width, m_Size.y}); }
    void SetHeight(float height) { SetSize({m_Size.x, height}); }

    /// In the object's own space, around the pivot.
    Rect GetLocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;

    /// The `rect:` key of an object in content.
    void Read(const Node& node, Reader& reader);

private:
    void OnEnable() override;
    void OnFieldsChanged() override;

    Rect GetParentRect() const;
    Vector2 GetAnchorPoint() const;
    /// Works out the size and the object's position, here and below.
    void Refresh();
    void TakePositionFromObject();

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100, 100};

    Vector2 m_Size{100, 100};
    Vector2 m_PivotInUse{0.5f, 0.5f};

    friend class Cloner;
    friend class SceneObject;
    friend class TreeBuilder;

    LUM_TYPE(RectTransform)
};

}
