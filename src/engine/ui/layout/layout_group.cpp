/*
 * Measures and places the children of rows, columns and grids. Measuring feeds `Layout::GetWish`
 * through `AmendWish`, so nested groups are measured from the inside out, while placing runs from
 * the outside in, one axis per call. Lines collect a wish per member and share out the room along
 * the main axis; grids work from cell counts alone. Both turn a start and a length into a
 * rectangle through `Place`.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/object/describe.h"
#include "engine/ui/layout/fitters.h"

LUM_DESCRIBE_ENUM(Engine::ChildSizing, Own, Preferred, Fill)
LUM_DESCRIBE(Engine::LayoutGroup, Engine::LayoutPart, Fields(m_Padding, m_Alignment))
LUM_DESCRIBE(Engine::LineLayout, Engine::LayoutGroup,
             Fields(m_Spacing, m_ChildWidth, m_ChildHeight, m_Reversed))
LUM_DESCRIBE(Engine::RowLayout, Engine::LineLayout)
LUM_DESCRIBE(Engine::ColumnLayout, Engine::LineLayout)
LUM_DESCRIBE(Engine::GridLayout, Engine::LayoutGroup,
             Fields(m_CellSize, m_Spacing, m_Columns, m_Rows, m_CenterLastLine))

namespace Engine {

namespace {

/// Cells that were sized to fill a row exactly must fit it, in spite of rounding.
constexpr float FitTolerance = 0.001f;

// Rounds up: 7 members at 3 per line take 3 lines. `perLine` must be at least 1.
int DivideUp(int count, int perLine) {
    return (count + perLine - 1) / perLine;
}

}

void LayoutGroup::OnEnable() {
    RequireRect();
    LayoutPart::OnEnable();
}

SizeWish LayoutGroup::Measure(int axis) const {
    const SizeWish inner = MeasureChildren(axis);
    const float padding = m_Padding.GetSum(axis);
    return {inner.min + padding, inner.preferred + padding, inner.flexible};
}

std::vector<RectTransform*> LayoutGroup::GetMembers() const {
    std::vector<RectTransform*> members;
    for (const SceneObject* child : GetObject()->ChildrenInPlace()) {
        // Only a running element can take its object out; one that is switched off leaves the
        // child a member.
        const auto* element = FindRunning<LayoutElement>(*child);
        if (child->IsActiveSelf() && child->GetRect() && !(element && element->IsIgnored()))
            members.push_back(child->GetRect().Get());
    }
    return members;
}

float LayoutGroup::GetRoom(int axis) const {
    // Negative when the padding is larger than the rectangle.
    return (GetRect() ? GetRect()->GetSize()[axis] : 0) - m_Padding.GetSum(axis);
}

float LayoutGroup::GetAlignedStart(int axis, float length) const {
    // With a room of 180 after a leading padding of 10, a centred length of 100 starts at 10 + 80
    // * 0.5 = 50. A length beyond the room makes the spare part negative, so centred content
    // sticks out equally at both ends.
    return m_Padding.GetLeading(axis) +
           (GetRoom(axis) - length) * GetLeadingShare(m_Alignment)[axis];
}

void LayoutGroup::Place(RectTransform& member, int axis, float start, float length) {
    constexpr Vector2 TopLeft(0, 1);
    Vector2 size = member.GetSize();
    Vector2 position = member.GetAnchoredPosition();
    const float pivot = member.GetPivot()[axis];
    size[axis] = length;
    // The position is that of the pivot, and y points up while `start` counts down from the top.
    // Start 20, length 50 and pivot 0.5 give x = 45 or y = -45. The other axis keeps its old
    // number, which fits the new anchors only after that axis has been placed too.
    position[axis] = axis == 0 ? start + length * pivot : -start - length * (1 - pivot);
    member.Place(TopLeft, TopLeft, position, size);
}

SizeWish LineLayout::GetMemberWish(const RectTransform& member, int axis) const {
    const SceneObject& object = *member.GetObject();
    const auto* fitter = FindRunning<SizeFitter>(object);
    // A fitter's length comes first, because it sets that same length again when the pass reaches
    // the child; any other length given here would be overwritten.
    if (const auto fitted = fitter ? fitter->GetFittedLength(axis) : std::nullopt)
        return {*fitted, *fitted};

    const ChildSizing sizing = axis == 0 ? m_ChildWidth : m_ChildHeight;
    const auto* element = FindRunning<LayoutElement>(object);
    const bool isSized = sizing != ChildSizing::Own || (element && element->HasSay(axis));
    const auto wish = isSized ? Layout::GetWish(object, axis) : std::nullopt;
    if (sizing == ChildSizing::Fill) {
        SizeWish filling = wish.value_or(SizeWish{});
        // A filling member gets a weight of at least 1, unless its element sets a weight itself; a
        // weight of 0 there keeps it from growing.
        if (!element || !element->HasFlexibility(axis))
            filling.flexible = std::max(filling.flexible, 1.0f);
        return filling;
    }
    return wish.value_or(SizeWish{member.GetSize()[axis], member.GetSize()[axis]});
}

std::vector<SizeWish> LineLayout::GetWishes(std::span<RectTransform* const> members,
                                            int axis) const {
    std::vector<SizeWish> wishes;
    for (const RectTransform* member : members)
        wishes.push_back(GetMemberWish(*member, axis));
    return wishes;
}

SizeWish LineLayout::MeasureChildren(int axis) const {
    const std::vector<SizeWish> wishes = GetWishes(GetMembers(), axis);
    SizeWish total = axis == m_MainAxis ? AddUp(wishes, m_Spacing) : GetLargest(wishes);
    // Filling its own room is no reason for a group to ask for more of it.
    total.flexible = 0;
    return total;
}

void LineLayout::PlaceChildren(int axis) {
    std::vector<RectTransform*> members = GetMembers();
    if (m_Reversed)
        std::ranges::reverse(members);
    const std::vector<SizeWish> wishes = GetWishes(members, axis);
    const float room = GetRoom(axis);
    // Across the line, members don't compete: each takes from the full room and is aligned by
    // itself.
    if (axis != m_MainAxis) {
        for (size_t i = 0; i < members.size(); ++i) {
            const float length = wishes[i].Take(room);
            Place(*members[i], axis, GetAlignedStart(axis, length), length);
        }
        return;
    }

    // The signed size matters: with no members this is minus one spacing rather than a huge
    // number, and nothing is placed.
    const float gaps = m_Spacing * (std::ssize(members) - 1);
    const std::vector<float> lengths = ShareOut(wishes, room - gaps);
    const float total = std::reduce(lengths.begin(), lengths.end()) + gaps;
    float start = GetAlignedStart(axis, total);
    for (size_t i = 0; i < members.size(); ++i) {
        Place(*members[i], axis, start, lengths[i]);
        start += lengths[i] + m_Spacing;
    }
}

int GridLayout::CountCells(int axis, int members) const {
    int perLine = FillsColumnsFirst() ? m_Rows : m_Columns;
    if (perLine <= 0) {
        const float pitch = m_CellSize.x + m_Spacing.x;
        // The last cell needs no gap after it, so one spacing is added to the room: (320 + 10) /
        // 110 makes 3 cells of 100 with gaps of 10.
        perLine = Math::FloorToInt((GetRoom(0) + m_Spacing.x) / pitch + FitTolerance);
    }
    // Capping at the member count lets a single short line be aligned by its real length.
    perLine = std::clamp(perLine, 1, std::max(members, 1));
    const int fillingAxis = FillsColumnsFirst() ? 1 : 0;
    return axis == fillingAxis ? std::min(perLine, members) : DivideUp(members, perLine);
}

float GridLayout::GetSpan(int axis, int cells) const {
    return cells > 0 ? cells * m_CellSize[axis] + (cells - 1) * m_Spacing[axis] : 0;
}

SizeWish GridLayout::MeasureChildren(int axis) const {
    const int members = static_cast<int>(GetMembers().size());
    // The number of columns depends on the width, so the width can't be derived from it. The wish
    // is one cell at least and preferably a square: 7 members ask for 3 columns. The height is
    // asked for later, when the width is known.
    if (axis == 0 && m_Columns <= 0 && m_Rows <= 0) {
        const int squareSide = Math::CeilToInt(std::sqrt(members));
        return {GetSpan(0, std::min(members, 1)), GetSpan(0, squareSide)};
    }
    const float span = GetSpan(axis, CountCells(axis, members));
    return {span, span};
}

void GridLayout::PlaceChildren(int axis) {
    const std::vector<RectTransform*> members = GetMembers();
    const int count = static_cast<int>(members.size());
    const int fillingAxis = FillsColumnsFirst() ? 1 : 0;
    const int perLine = CountCells(fillingAxis, count);
    const float start = GetAlignedStart(axis, GetSpan(axis, CountCells(axis, count)));
    const float pitch = m_CellSize[axis] + m_Spacing[axis];
    // An empty grid has 0 per line, so the divisor is raised to 1. For 8 members at 3 per line the
    // last line starts at 6; its 2 members leave one cell free and, when centred, shift by half a
    // pitch.
    const int lastLineStart = (count - 1) / std::max(perLine, 1) * perLine;
    const float lastLineShift = m_CenterLastLine && axis == fillingAxis
                                    ? (perLine - (count - lastLineStart)) * pitch / 2
                                    : 0;
    for (int i = 0; i < count; ++i) {
        const int cell = axis == fillingAxis ? i % perLine : i / perLine;
        const float shift = i >= lastLineStart ? lastLineShift : 0;
        Place(*members[i], axis, start + cell * pitch + shift, m_CellSize[axis]);
    }
}

}
