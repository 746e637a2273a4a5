/*
 * Works out a UI object's size and local position from its anchors, pivot, anchored position and
 * size delta, measured against the parent's rectangle. The setters store these inputs and call
 * Refresh, which derives the results and passes a new size or pivot down to the children. Read
 * only stores the inputs, so they take effect at the next Refresh, such as the one in OnEnable.
 */
#include "engine/scene/rect_transform.h"

#include "engine/content/reader.h"
#include "engine/object/describe.h"
#include "engine/scene/lifecycle.h"

LUM_DESCRIBE(Engine::RectTransform, Engine::Component,
             Fields(m_AnchorMin, m_AnchorMax, m_Pivot, m_AnchoredPosition, m_SizeDelta),
             Watched(m_Size))

namespace Engine {
namespace {

struct NamedAnchor {
    std::string_view name;
    Vector2 min;
    Vector2 max;
};

// Fractions of the parent's rectangle, with y = 1 at the top. Where min and max differ on an axis,
// the rectangle stretches with its parent along it.
constexpr NamedAnchor NamedAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}},
    {"top-row", {0, 1}, {1, 1}},
    {"middle-row", {0, 0.5f}, {1, 0.5f}},
    {"bottom-row", {0, 0}, {1, 0}},
    {"left-column", {0, 0}, {0, 1}},
    {"middle-column", {0.5f, 0}, {0.5f, 1}},
    {"right-column", {1, 0}, {1, 1}},
};

const NamedAnchor& FindAnchor(const Node& node) {
    std::vector<std::string_view> names;
    for (const NamedAnchor& anchor : NamedAnchors) {
        if (anchor.name == node.AsText())
            return anchor;
        names.push_back(anchor.name);
    }
    node.Fail(
        fmt::format("unknown anchor '{}'; known are {}", node.AsText(), fmt::join(names, ", ")));
}

/// One number, [sides, top and bottom] or [left, top, right, bottom]; given back as the last.
Vector4 ReadMargin(const Node& node, Reader& reader) {
    if (!node.IsList() || node.size() != 2)
        return reader.Read<Vector4>(node);
    // [10, 20] becomes left 10, top 20, right 10, bottom 20.
    return {node[0].AsFloat(), node[1].AsFloat(), node[0].AsFloat(), node[1].AsFloat()};
}

bool IsSame(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

}

RectTransform::~RectTransform() = default;

void RectTransform::OnEnable() {
    Refresh();
}

void RectTransform::OnFieldsChanged() {
    Refresh();
}

// How far the lower-left corner lies from the lower-left anchor. Position (10, 0), size delta
// (100, 40) and a centred pivot give (-40, -20), and GetOffsetMax then gives (60, 20).
Vector2 RectTransform::GetOffsetMin() const {
    return m_AnchoredPosition - Vector2::Scale(m_SizeDelta, m_Pivot);
}

Vector2 RectTransform::GetOffsetMax() const {
    return GetOffsetMin() + m_SizeDelta;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Place(min, max, m_AnchoredPosition, m_SizeDelta);
}

void RectTransform::SetPivot(Vector2 pivot) {
    // The anchored position stays, so the rectangle itself shifts: at a width of 100 between equal
    // anchors, going from pivot x 0.5 to 0 moves it 50 to the right.
    m_Pivot = pivot;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Place(m_AnchorMin, m_AnchorMax, position, m_SizeDelta);
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    Place(m_AnchorMin, m_AnchorMax, m_AnchoredPosition, sizeDelta);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // Undoes GetOffsetMin and GetOffsetMax: (-40, -20) and (60, 20) with a centred pivot give back
    // position (10, 0) and size delta (100, 40).
    Place(m_AnchorMin, m_AnchorMax, min + Vector2::Scale(max - min, m_Pivot), max - min);
}

void RectTransform::Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition,
                          Vector2 sizeDelta) {
    m_AnchorMin = anchorMin;
    m_AnchorMax = anchorMax;
    m_AnchoredPosition = anchoredPosition;
    m_SizeDelta = sizeDelta;
    Refresh();
}

Rect RectTransform::GetLocalRect() const {
    return {-Vector2::Scale(m_Size, m_Pivot), m_Size};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect rect = GetLocalRect();
    const auto corner = [this](float x, float y) { return m_Object->TransformPoint({x, y, 0}); };
    return {corner(rect.x, rect.y), corner(rect.x, rect.YMax()), corner(rect.XMax(), rect.YMax()),
            corner(rect.XMax(), rect.y)};
}

Rect RectTransform::GetParentRect() const {
    const SceneObject* parent = m_Object->m_Parent;
    return parent && parent->m_Rect ? parent->m_Rect->GetLocalRect() : Rect();
}

// The point in the parent's space from which the anchored position counts. With anchors at x 0 and
// 1, pivot x 0.25 and a parent reaching from -100 to 100, it lies at -100 + 200 * 0.25 = -50.
Vector2 RectTransform::GetAnchorPoint() const {
    const Rect parent = GetParentRect();
    const Vector2 fraction = m_AnchorMin + Vector2::Scale(m_AnchorMax - m_AnchorMin, m_Pivot);
    return parent.Min() + Vector2::Scale(parent.Size(), fraction);
}

void RectTransform::Refresh() {
    SceneObject& object = *m_Object;
    const Vector2 position = GetAnchorPoint() + m_AnchoredPosition;
    if (!IsSame(position, object.m_LocalPosition.XY())) {
        object.m_LocalPosition = {position.x, position.y, object.m_LocalPosition.z};
        object.InvalidatePose();
        TreeWatch::Report(object);
    }

    const Vector2 size =
        Vector2::Scale(GetParentRect().Size(), m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    // A mere move ends here, as children are placed relative to this rectangle. A new pivot does
    // not, since it shifts the local rectangle that they are anchored to.
    if (IsSame(size, m_Size) && IsSame(m_Pivot, m_PivotInUse))
        return;
    // Stored before the children refresh, because they read both through GetLocalRect.
    m_Size = size;
    m_PivotInUse = m_Pivot;
    // By index, since a child's refresh can run hooks that change this list.
    for (size_t i = 0; i < object.m_Children.size(); ++i) {
        if (RectTransform* child = object.m_Children[i]->m_Rect)
            child->Refresh();
    }
    Lifecycle::ReportRectChanged(object);
}

void RectTransform::TakePositionFromObject() {
    // The reverse of the sum in Refresh, so that the next Refresh keeps a position set on the
    // object instead of undoing it.
    m_AnchoredPosition = m_Object->m_LocalPosition.XY() - GetAnchorPoint();
}

void RectTransform::Read(const Node& node, Reader& reader) {
    if (node.IsMap())
        node.AllowOnly({"anchor", "pivot", "at", "size", "width", "height", "margin"});
    const Node* anchor = node.IsMap() ? node.Find("anchor") : &node;
    if (anchor && anchor->IsList()) {
        m_AnchorMin = {(*anchor)[0].AsFloat(), (*anchor)[1].AsFloat()};
        // Two numbers are one point for both anchors; four are min and then max. Unlike a named
        // anchor, a list leaves the pivot alone.
        m_AnchorMax = anchor->size() == 2 ? m_AnchorMin
                                          : Vector2((*anchor)[2].AsFloat(), (*anchor)[3].AsFloat());
    } else if (anchor) {
        m_AnchorMin = FindAnchor(*anchor).min;
        m_AnchorMax = FindAnchor(*anchor).max;
        // A named anchor brings its own pivot: "top-left" gives (0, 1) and "fill" gives (0.5,
        // 0.5).
        m_Pivot = (m_AnchorMin + m_AnchorMax) / 2;
    }
    const auto stretches = [this](int axis) { return m_AnchorMin[axis] != m_AnchorMax[axis]; };
    for (int axis = 0; anchor && axis < 2; ++axis) {
        m_AnchoredPosition[axis] = 0;
        // A size delta left from before would add to the stretched size. On an axis that does not
        // stretch it is the size itself, and is kept.
        if (stretches(axis))
            m_SizeDelta[axis] = 0;
    }
    if (!node.IsMap())
        return;

    m_Pivot = reader.ReadOr(node, "pivot", m_Pivot);
    m_AnchoredPosition = reader.ReadOr(node, "at", m_AnchoredPosition);
    m_SizeDelta = reader.ReadOr(node, "size", m_SizeDelta);
    // Read after "size", so that either one can override a single axis of it.
    m_SizeDelta = {reader.ReadOr(node, "width", m_SizeDelta.x),
                   reader.ReadOr(node, "height", m_SizeDelta.y)};
    if (const Node* marginNode = node.Find("margin")) {
        const Vector4 margin = ReadMargin(*marginNode, reader);
        const Vector2 low(margin.x, margin.w);
        const Vector2 high(margin.z, margin.y);
        // Read again with zero as the default, so that a position held from before is not added to
        // the margin.
        const Vector2 shift = reader.ReadOr(node, "at", Vector2());
        for (int axis = 0; axis < 2; ++axis) {
            if (stretches(axis))
                m_SizeDelta[axis] = -(low[axis] + high[axis]);
            // Keeps both edges at their margins on a stretched axis: left 10, right 30 and pivot
            // 0.5 give size delta -40 and position 5 - 15 = -10, so the offsets are 10 and -30.
            m_AnchoredPosition[axis] =
                shift[axis] + low[axis] * (1 - m_Pivot[axis]) - high[axis] * m_Pivot[axis];
        }
    }
}

}
