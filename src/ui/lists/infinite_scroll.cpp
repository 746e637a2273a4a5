/*
 * Shows a long column of models with a small pool of rows by sliding a window of model indices,
 * first to last, over the data. Once rows are bound, Settle measures them, places the block of
 * rows after the models above it and sizes the content. A scroll report moves the window through
 * OnScrollDown or OnScrollUp, which recycle rows, rebind them and settle, in that order. The code
 * relies on the i-th active child of the layout group showing model first + i.
 */
#include "ui/lists/infinite_scroll.h"

#include "engine/ui/layout/layout_group.h"
#include "ui/lists/vyx_scroll_rect.h"

LUM_DESCRIBE(Ui::InfiniteScrollBase, Engine::Behaviour,
             Fields(m_ScrollRect, m_Viewport, m_LayoutGroup, m_ElementTemplate, m_NumberOfElements),
             Watched(m_FirstElementDataIndex, m_LastElementDataIndex))

namespace Ui {

void InfiniteScrollBase::AddOnReachedFinalElementCallback(const Action<>& a_Callback) {
    m_OnReachedFinalElement.Remove(a_Callback);
    m_OnReachedFinalElement.Add(a_Callback);
}

void InfiniteScrollBase::RemoveOnReachedFinalElementCallback(const Action<>& a_Callback) {
    m_OnReachedFinalElement.Remove(a_Callback);
}

// Data may arrive while the list is still inactive, ahead of its create hook.
void InfiniteScrollBase::CreatePool() {
    if (!m_Elements.empty())
        return;
    for (int i = 0; i < m_NumberOfElements; ++i) {
        m_Elements.push_back(Instantiate(m_ElementTemplate, m_LayoutGroup->GetObject()));
        // A row stays inactive until ShowModel finds a model for it; active rows are what the rest
        // of the code counts as in use.
        m_Elements.back()->SetActive(false);
    }
    m_ElementTemplate->SetActive(false);
}

void InfiniteScrollBase::OnStart() {
    // The starting point against which the first scroll report is compared.
    m_PreviousY = GetRect()->GetAnchoredPosition().y;
    m_ScrollRect->AddVerticalScrollValidation({this, &Self::VerticalScrollValidation});
    m_ScrollRect->OnValueChanged.Add(this, &Self::OnScrollRectValueChanged);
}

void InfiniteScrollBase::OnDestroy() {
    if (m_ScrollRect)
        m_ScrollRect->RemoveVerticalScrollValidation({this, &Self::VerticalScrollValidation});
}

void InfiniteScrollBase::ShowModels(bool resetScrollPosition) {
    CreatePool();
    if (resetScrollPosition) {
        // A reset brings the window, the positions and the child order back to the start together.
        // Remembered heights go too, as they may belong to other models.
        m_FirstElementDataIndex = 0;
        GetRect()->SetAnchoredPosition({});
        m_LayoutGroup->GetRect()->SetAnchoredPosition({});
        m_PreviousY = 0;
        m_ModelHeights.clear();
        ResetElementHierachy();
    }
    int count = 0;
    for (int i = 0; i < int(m_Elements.size()); ++i)
        count += ShowModel(i, m_FirstElementDataIndex + i);
    // With no model shown the last index ends up one below the first, so after a reset of an empty
    // list it is -1, and the count of rows in use comes out as 0.
    m_LastElementDataIndex = m_FirstElementDataIndex + count - 1;
    Settle();
}

void InfiniteScrollBase::ShowAddedModels() {
    CreatePool();
    // Taken before the loop, which moves the last index. With a pool of 8 and models 0 to 4 shown,
    // children 5 to 7 are filled and the last index becomes 7.
    const int rowsInUse = m_LastElementDataIndex - m_FirstElementDataIndex + 1;
    for (int i = rowsInUse; i < int(m_Elements.size()); ++i)
        m_LastElementDataIndex += ShowModel(i, m_FirstElementDataIndex + i);
    // Needed even when no row was free, as the content must grow for the new models to be scrolled
    // to.
    Settle();
}

bool InfiniteScrollBase::ShowModel(int child, int index) {
    const Ref<SceneObject> row = m_LayoutGroup->GetObject()->GetChild(child);
    const bool exists = HasModel(index);
    row->SetActive(exists);
    if (exists)
        Bind(*row, index);
    return exists;
}

void InfiniteScrollBase::UpdateTransformHeight() {
    const int count = GetModelCount();
    const float spacing = m_LayoutGroup->GetSpacing();
    // The span counts a spacing after each model, and the last one has none: three models of 40
    // with a spacing of 10 give 150 - 10 = 140, plus the padding. An empty list keeps just the
    // padding.
    GetRect()->SetHeight(m_LayoutGroup->GetPadding().GetSum(1) + GetSpanBefore(count) -
                         (count > 0 ? spacing : 0));
}

float InfiniteScrollBase::GetModelHeight(int index) const {
    if (index >= 0 && index < int(m_ModelHeights.size()) && m_ModelHeights[index] >= 0)
        return m_ModelHeights[index];
    return m_ElementTemplate->GetRect()->GetHeight();
}

float InfiniteScrollBase::GetSpanBefore(int index) const {
    // Adds up from the first model each time, so the cost grows with the index. Models not yet
    // shown count at the template's height, which makes the result an estimate until they are
    // measured.
    float span = 0;
    for (int i = 0; i < index; ++i)
        span += GetModelHeight(i) + m_LayoutGroup->GetSpacing();
    return span;
}

void InfiniteScrollBase::Settle() {
    // The top is read here, before the other overload measures the rows, so that it can tell how
    // far the anchor has moved.
    Settle(m_FirstElementDataIndex, GetSpanBefore(m_FirstElementDataIndex));
}

void InfiniteScrollBase::Settle(int anchor, float anchorTop) {
    // Fits the heights to the current number of models; new entries start at -1, which marks them
    // as not measured.
    m_ModelHeights.resize(size_t(std::max(GetModelCount(), 0)), -1.f);
    const std::vector<Ref<SceneObject>> rows = GetActiveChildren();
    for (int i = 0; i < int(rows.size()); ++i) {
        const int index = m_FirstElementDataIndex + i;
        if (index >= 0 && index < int(m_ModelHeights.size()))
            m_ModelHeights[size_t(index)] = rows[size_t(i)]->GetRect()->GetHeight();
    }
    const Ref<RectTransform> rowsRect = m_LayoutGroup->GetRect();
    rowsRect->SetAnchoredPosition(
        {rowsRect->GetAnchoredPosition().x, -GetSpanBefore(m_FirstElementDataIndex)});
    // Models above it that came out taller or shorter than was counted would move it.
    if (const float moved = GetSpanBefore(anchor) - anchorTop; moved != 0) {
        // If the anchor's top was 100 and is now 130, the content moves by 30 to hide the change.
        // The previous position moves along, or the next report would take the correction for
        // scrolling.
        GetRect()->SetAnchoredPosition(GetRect()->GetAnchoredPosition() + Vector2(0, moved));
        m_PreviousY += moved;
    }
    UpdateTransformHeight();
}

void InfiniteScrollBase::OnLateFrame() {
    const std::vector<Ref<SceneObject>> rows = GetActiveChildren();
    for (int i = 0; i < int(rows.size()); ++i) {
        const int index = m_FirstElementDataIndex + i;
        // An exact comparison will do, as the remembered value came from the same getter. One
        // difference is enough, since Settle measures all active rows again.
        if (index >= 0 && index < int(m_ModelHeights.size()) &&
            m_ModelHeights[size_t(index)] != rows[size_t(i)]->GetRect()->GetHeight())
            return Settle();
    }
}

void InfiniteScrollBase::ResetElementHierachy() {
    // After this, child i is element i again, whatever order recycling had left.
    for (int i = 0; i < int(m_Elements.size()); ++i)
        m_Elements[i]->SetSiblingIndex(i);
}

void InfiniteScrollBase::OnScrollRectValueChanged(Vector2) {
    const float y = GetRect()->GetAnchoredPosition().y;
    // Stored even when the report is skipped, so the next one is compared with the position as it
    // is now. A growing y means scrolling towards later models; an unchanged y does nothing.
    const float previous = std::exchange(m_PreviousY, y);
    if (std::exchange(m_BlockNextUpdate, false))
        return;
    if (y < previous)
        OnScrollUp();
    else if (y > previous)
        OnScrollDown();
}

void InfiniteScrollBase::OnScrollDown() {
    // The model at the top before the window moves serves as the anchor, and its top is measured
    // with the heights known so far.
    const int anchor = m_FirstElementDataIndex;
    const float anchorTop = GetSpanBefore(anchor);
    Rebindings rebindings;
    while (const Ref<SceneObject> row = GetFirstActiveChild()) {
        // The top row can go once it lies wholly above the view, with its spacing. With a pitch of
        // 50 and an overhang of 120, two rows are recycled, leaving 120, 70, then 20. It also
        // stops when the last model is in the window.
        if (GetRowsOverhang() <= GetPitch(m_FirstElementDataIndex) ||
            m_LastElementDataIndex >= GetModelCount() - 1)
            break;
        Recycle(row, +1, rebindings);
    }
    // Binding comes before settling because it may change the rows' heights, which Settle reads.
    Rebind(rebindings);
    if (!rebindings.empty())
        Settle(anchor, anchorTop);
}

void InfiniteScrollBase::OnScrollUp() {
    const int anchor = m_FirstElementDataIndex;
    const float anchorTop = GetSpanBefore(anchor);
    Rebindings rebindings;
    while (const Ref<SceneObject> row = GetLastActiveChild()) {
        // What hangs below the view's lower edge. With rows spanning 240, an overhang of 20 and a
        // view of 150, that is 70; at a pitch of 50 the last row moves to the top, which leaves
        // 20.
        const float belowView = GetRowsSpan() - GetRowsOverhang() - m_Viewport->GetHeight();
        if (belowView <= GetPitch(m_LastElementDataIndex) || m_FirstElementDataIndex < 1)
            break;
        Recycle(row, -1, rebindings);
    }
    Rebind(rebindings);
    if (!rebindings.empty())
        Settle(anchor, anchorTop);
}

void InfiniteScrollBase::Recycle(Ref<SceneObject> row, int direction, Rebindings& rebindings) {
    // By the model that leaves the top or comes to it, as the rows will stand once settled: a row
    // passed over in a long jump still holds the height of the model it showed before.
    const float pitch =
        GetPitch(direction > 0 ? m_FirstElementDataIndex : m_FirstElementDataIndex - 1);
    const Ref<RectTransform> rows = m_LayoutGroup->GetRect();
    // Offsets the change in the column: when a row of pitch 50 leaves the top, the others close up
    // by 50, and the rows' parent moves down by 50 to keep them in place on the screen.
    rows->SetAnchoredPosition(rows->GetAnchoredPosition() - Vector2(0, float(direction) * pitch));
    m_FirstElementDataIndex += direction;
    m_LastElementDataIndex += direction;
    // Keyed by row, so a row recycled several times in one long jump keeps just its final model
    // and is bound once.
    rebindings[row] = direction > 0 ? m_LastElementDataIndex : m_FirstElementDataIndex;
    // Child order is what the loops read next to find the first and last active row.
    direction > 0 ? row->SetAsLastSibling() : row->SetAsFirstSibling();
}

void InfiniteScrollBase::Rebind(const Rebindings& rebindings) {
    for (const auto& [row, index] : rebindings) {
        if (HasModel(index))
            Bind(*row, index);
    }
}

void InfiniteScrollBase::VerticalScrollValidation(Vector2 a_CurrentPosition,
                                                  Vector2& a_ScrollDelta) {
    const Ref<SceneObject> last = GetLastActiveChild();
    // Acts just on a downward step while the last active row shows the last model. The step itself
    // is passed on unchanged.
    if (a_ScrollDelta.y <= 0 || !last || !ShowsLastModel(*last))
        return;
    if (a_CurrentPosition.y + a_ScrollDelta.y >
        m_LayoutGroup->GetPreferredHeight() - m_Viewport->GetHeight())
        m_OnReachedFinalElement();
}

float InfiniteScrollBase::GetPitch(int index) const {
    return GetModelHeight(index) + m_LayoutGroup->GetSpacing();
}

float InfiniteScrollBase::GetRowsSpan() const {
    // Starts one spacing short, as the sum below counts one after the last row too: five rows of
    // 40 with a spacing of 10 make 250 - 10 = 240 without padding.
    float span = m_LayoutGroup->GetPadding().GetSum(1) - m_LayoutGroup->GetSpacing();
    for (int index = m_FirstElementDataIndex; index <= m_LastElementDataIndex; ++index)
        span += GetPitch(index);
    return span;
}

float InfiniteScrollBase::GetRowsOverhang() const {
    // The rows' own offset is negative once models have left the top: content at 120 and rows at
    // -50 give 70.
    return GetRect()->GetAnchoredPosition().y + m_LayoutGroup->GetRect()->GetAnchoredPosition().y;
}

std::vector<Ref<SceneObject>> InfiniteScrollBase::GetActiveChildren() const {
    std::vector<Ref<SceneObject>> rows = m_LayoutGroup->GetObject()->GetChildren();
    // Tests the row's own flag, so the rows in use are also found while a parent is inactive.
    std::erase_if(rows, [](const Ref<SceneObject>& row) { return !row->IsActiveSelf(); });
    return rows;
}

Ref<SceneObject> InfiniteScrollBase::GetFirstActiveChild() const {
    const std::vector<Ref<SceneObject>> rows = GetActiveChildren();
    return rows.empty() ? nullptr : rows.front();
}

Ref<SceneObject> InfiniteScrollBase::GetLastActiveChild() const {
    const std::vector<Ref<SceneObject>> rows = GetActiveChildren();
    return rows.empty() ? nullptr : rows.back();
}

int InfiniteScrollBase::GetNumberOfActiveChildren() const {
    return int(GetActiveChildren().size());
}

}
