#pragma once

#include "engine/ui/layout/alignment.h"
#include "engine/ui/layout/insets.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

/// Places the active children of its object, anchoring each at the top left. Switched off, it
/// leaves them where they are.
class LayoutGroup : public LayoutPart {
public:
    const Insets& GetPadding() const { return m_Padding; }
    void SetPadding(const Insets& padding) { SetAndLayOut(m_Padding, padding); }
    Alignment GetAlignment() const { return m_Alignment; }
    void SetAlignment(Alignment alignment) { SetAndLayOut(m_Alignment, alignment); }

    /// What the children need as they are now, with padding and spacing.
    float GetPreferredWidth() const { return Measure(0).preferred; }
    float GetPreferredHeight() const { return Measure(1).preferred; }

    WishStage GetWishStage() const final { return WishStage::Children; }
    void AmendWish(int axis, std::optional<SizeWish>& wish) const final { wish = Measure(axis); }

protected:
    void OnEnable() override;
    void OnChildrenChanged() override { MarkLayoutDirty(); }

    /// Without the padding.
    virtual SizeWish MeasureChildren(int axis) const = 0;

    std::vector<RectTransform*> GetMembers() const;
    /// The length inside the padding.
    float GetRoom(int axis) const;
    /// Where something of that length begins once it is aligned, from the left or from the top.
    float GetAlignedStart(int axis, float length) const;
    static void Place(RectTransform& member, int axis, float start, float length);

private:
    SizeWish Measure(int axis) const;

    Insets m_Padding;
    Alignment m_Alignment = Alignment::Center;

    LUM_TYPE(LayoutGroup)
};

/// How a row or a column sizes its children along one axis.
enum class ChildSizing {
    /// Each keeps its size, unless it has a `LayoutElement` or a `SizeFitter` for that axis.
    Own,
    /// Each gets what it wishes for, such as the room that its text takes.
    Preferred,
    /// The same, and they share out the rest of the room.
    Fill,
};

/// What rows and columns have in common.
class LineLayout : public LayoutGroup {
public:
    float GetSpacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { SetAndLayOut(m_Spacing, spacing); }
    void SetChildWidth(ChildSizing sizing) { SetAndLayOut(m_ChildWidth, sizing); }
    void SetChildHeight(ChildSizing sizing) { SetAndLayOut(m_ChildHeight, sizing); }
    void SetReversed(bool reversed) { SetAndLayOut(m_Reversed, reversed); }

    void PlaceChildren(int axis) final;

protected:
    explicit LineLayout(int mainAxis) : m_MainAxis(mainAxis) {}

private:
    SizeWish MeasureChildren(int axis) const final;
    SizeWish GetMemberWish(const RectTransform& member, int axis) const;
    std::vector<SizeWish> GetWishes(std::span<RectTransform* const> members, int axis) const;

    int m_MainAxis;
    float m_Spacing = 0;
    ChildSizing m_ChildWidth = ChildSizing::Own;
    ChildSizing m_ChildHeight = ChildSizing::Own;
    bool m_Reversed = false;

    LUM_TYPE(LineLayout)
};

/// Children from left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}

    LUM_TYPE(RowLayout)
};

/// Children from top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}

    LUM_TYPE(ColumnLayout)
};

/// Children in cells of one size, row by row from the top left; with a fixed number of rows,
/// column by column.
class GridLayout final : public LayoutGroup {
public:
    Vector2 GetCellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 size) { SetAndLayOut(m_CellSize, size); }
    Vector2 GetSpacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing) { SetAndLayOut(m_Spacing, spacing); }
    /// With neither columns nor rows fixed (0), a row holds as many cells as fit.
    int GetColumns() const { return m_Columns; }
    void SetColumns(int columns) { SetAndLayOut(m_Columns, columns); }
    int GetRows() const { return m_Rows; }
    void SetRows(int rows) { SetAndLayOut(m_Rows, rows); }
    /// A last row (or column) with fewer cells than the others stands in the middle of the line,
    /// rather than at its start.
    void SetCenterLastLine(bool center) { SetAndLayOut(m_CenterLastLine, center); }

    void PlaceChildren(int axis) override;

private:
    SizeWish MeasureChildren(int axis) const override;
    bool FillsColumnsFirst() const { return m_Columns <= 0 && m_Rows > 0; }
    /// The columns (axis 0) or rows that so many members take.
    int CountCells(int axis, int members) const;
    float GetSpan(int axis, int cells) const;

    Vector2 m_CellSize = {100, 100};
    Vector2 m_Spacing;
    int m_Columns = 0;
    int m_Rows = 0;
    bool m_CenterLastLine = false;

    LUM_TYPE(GridLayout)
};

}
