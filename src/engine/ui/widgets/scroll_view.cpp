/*
 * Moves a content rectangle within a viewport by changing its anchored position. Drag, wheel and
 * bar input move it at once; the late frame step then lets it coast or spring back, or, during a
 * drag, measures the velocity for the coasting to come. Limits and the reported position are
 * worked out from `m_ViewBounds` and `m_ContentBounds`, so `UpdateBounds` has to run after a move
 * and before `GetOffset` or `GetPositionFromBounds`. Bars and listeners hear of a change at the
 * end of the late step.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/ui/layout/layout.h"
#include "engine/ui/widgets/slider.h"

LUM_DESCRIBE_ENUM(Engine::ScrollMovement, Unrestricted, Elastic, Clamped)
LUM_DESCRIBE(Engine::ScrollView, Engine::Behaviour,
             Fields(m_Content, m_Viewport, m_Horizontal, m_Vertical, m_Movement, m_Elasticity,
                    m_Inertia, m_DecelerationRate, m_WheelSensitivity, m_HorizontalBar,
                    m_VerticalBar, m_HidesIdleBars, OnValueChanged),
             Watched(m_Velocity), Methods(SetHorizontalPosition, SetVerticalPosition, StopMovement))

namespace Engine {

namespace {

constexpr float RubberStiffness = 0.55f;
/// Units a second below which the content stops.
constexpr float RestSpeed = 1;
/// How quickly, each second, the velocity follows the dragging pointer.
constexpr float VelocityResponse = 10;
/// Smaller lengths are rounding, not room to scroll.
constexpr float Slack = 0.01f;

}

Ref<RectTransform> ScrollView::GetViewport() const {
    return m_Viewport ? m_Viewport : GetRect();
}

Vector2 ScrollView::GetPosition() {
    Layout::Update();
    UpdateBounds();
    return GetPositionFromBounds();
}

void ScrollView::SetPosition(Vector2 position) {
    SetPositionOn(0, position.x);
    SetPositionOn(1, position.y);
}

bool ScrollView::PrepareDrag(const PointerEvent& pointer) {
    if (pointer.IsPrimary())
        StopMovement();
    return false;
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
    if (!pointer.IsPrimary() || !m_Content)
        return;
    // A taker runs the whole drag: `OnDrag` and `OnEndDrag` pass to it, and `m_IsDragged` stays
    // false here.
    m_DragTaker = FindDragTaker(pointer);
    if (m_DragTaker)
        return m_DragTaker->OnBeginDrag(pointer);
    m_IsDragged = true;
    m_DragStartPointer = pointer.PositionIn(*GetViewport()).value_or(Vector2());
    m_DragStartContent = m_Content->GetAnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    if (m_DragTaker)
        return m_DragTaker->OnDrag(pointer);
    const std::optional<Vector2> point = pointer.PositionIn(*GetViewport());
    if (!m_IsDragged || !pointer.IsPrimary() || !point || !m_Content)
        return;
    UpdateBounds();
    // Counted from the start of the drag and not from the last event, so the rubber's give does
    // not add up and the content comes back in step with the pointer.
    Vector2 position = m_DragStartContent + *point - m_DragStartPointer;
    const Vector2 offset = GetOffset(m_ViewBounds, position - m_Content->GetAnchoredPosition());
    position += offset;
    for (int axis = 0; axis < 2; ++axis) {
        // `position` is at the edge by now, and taking off the shortened offset lets it hang over.
        // With a view of 200 and a pull of 100 past the low end, the offset is -100, `RubberDelta`
        // gives about -43, and the content ends 43 past the edge.
        if (m_Movement == ScrollMovement::Elastic && offset[axis] != 0)
            position[axis] -= RubberDelta(offset[axis], m_ViewBounds.Size()[axis]);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& pointer) {
    if (!pointer.IsPrimary())
        return;
    m_IsDragged = false;
    if (const Ref<ScrollView> taker = std::exchange(m_DragTaker, {}))
        taker->OnEndDrag(pointer);
}

void ScrollView::OnWheel(const PointerEvent& pointer) {
    if (!m_Content)
        return;
    UpdateBounds();
    StopMovement();
    const Vector2 delta = GetWheelDelta(pointer);
    // `GetOffset` trims the step at the edge, so the wheel does not stretch even elastic content.
    SetContentPosition(m_Content->GetAnchoredPosition() + delta + GetOffset(m_ViewBounds, delta));
}

float ScrollView::RubberDelta(float overStretch, float viewSize) {
    return (1 - 1 / (std::abs(overStretch) * RubberStiffness / viewSize + 1)) * viewSize *
           Math::Sign(overStretch);
}

void ScrollView::OnEnable() {
    if (m_HorizontalBar)
        m_HorizontalBar->OnValueChanged.Add(this, &ScrollView::SetHorizontalPosition);
    if (m_VerticalBar)
        m_VerticalBar->OnValueChanged.Add(this, &ScrollView::SetVerticalPosition);
}

void ScrollView::OnDisable() {
    for (const Ref<Scrollbar>& bar : {m_HorizontalBar, m_VerticalBar}) {
        if (bar)
            bar->OnValueChanged.RemoveAllOf(this);
    }
    // A drag cut off here must not hold back `Coast` once the view is enabled again.
    m_IsDragged = false;
    m_DragTaker = {};
    StopMovement();
}

void ScrollView::OnLateFrame() {
    if (!m_Content)
        return;
    Layout::Update();
    UpdateBounds();
    const float seconds = Time::UnscaledDelta();
    if (seconds > 0 && !m_IsDragged) {
        Coast(seconds);
    } else if (seconds > 0 && m_Inertia) {
        const Vector2 speed = (m_Content->GetAnchoredPosition() - m_LastPosition) / seconds;
        // Smooths the speed, so that one uneven frame does not decide the fling: at 0.02 seconds a
        // frame, the velocity goes a fifth of the way to the measured speed.
        m_Velocity = Vector2::Lerp(m_Velocity, speed, seconds * VelocityResponse);
    }
    m_LastPosition = m_Content->GetAnchoredPosition();
    ShowMovement();
}

void ScrollView::ShowMovement() {
    // Compares bounds and not positions, so a resized view or content also updates the bars.
    if (m_ViewBounds == m_LastViewBounds && m_ContentBounds == m_LastContentBounds)
        return;
    m_LastViewBounds = m_ViewBounds;
    m_LastContentBounds = m_ContentBounds;
    ShowOnBar(m_HorizontalBar, 0);
    ShowOnBar(m_VerticalBar, 1);
    OnValueChanged(GetPositionFromBounds());
}

void ScrollView::UpdateBounds() {
    const Ref<RectTransform> view = GetViewport();
    m_ViewBounds = m_ContentBounds = view->GetLocalRect();
    if (!m_Content)
        return;
    // By local poses, so that a panel which is scaled to nothing as it opens can be scrolled.
    const Rect own = m_Content->GetLocalRect();
    Vector3 a = own.Min();
    Vector3 b = own.Max();
    for (Ref<SceneObject> object = m_Content->GetObject(); object && object != view->GetObject();
         object = object->GetParent()) {
        a = object->GetLocalMatrix().MultiplyPoint(a);
        b = object->GetLocalMatrix().MultiplyPoint(b);
    }
    const Rect content =
        Rect::FromMinMax(Vector2::Min(a.XY(), b.XY()), Vector2::Max(a.XY(), b.XY()));
    // The padding goes to the side away from the pivot: in a view 300 high, content of 200 with
    // its pivot at the top gains 100 below, and nothing counts as hidden.
    const Vector2 spare = Vector2::Max(m_ViewBounds.Size() - content.Size(), {});
    m_ContentBounds = {content.Min() - Vector2::Scale(spare, m_Content->GetPivot()),
                       content.Size() + spare};
}

Vector2 ScrollView::GetOffset(const Rect& view, Vector2 delta) const {
    Vector2 offset;
    for (int axis = 0; axis < 2 && m_Movement != ScrollMovement::Unrestricted; ++axis) {
        const float lowGap = (view.Min() - m_ContentBounds.Min() - delta)[axis];
        const float highGap = (view.Max() - m_ContentBounds.Max() - delta)[axis];
        // A gap counts only where the content has come away from an edge. With a view from 0 to
        // 100, content from 0 to 300 and a delta of 20, `lowGap` is -20, which undoes the move.
        // `UpdateBounds` makes the content at least as large as the view, so both ends cannot be
        // open at once.
        if (Scrolls(axis))
            offset[axis] = lowGap < -Slack ? lowGap : (highGap > Slack ? highGap : 0);
    }
    return offset;
}

Vector2 ScrollView::GetWheelDelta(const PointerEvent& pointer) const {
    const Vector2 turn = -pointer.wheel * m_WheelSensitivity;
    const bool isSideways = std::abs(turn.x) > std::abs(turn.y);
    if (m_Horizontal == m_Vertical)
        return turn;
    // With one scrolling axis, the stronger turn drives it, whichever way it goes. The sign flips
    // between axes because content moves up to show what is below but left to show what is on the
    // right: in a horizontal view, a turn of (0, 60) becomes (-60, 0).
    return m_Vertical ? Vector2(0, isSideways ? -turn.x : turn.y)
                      : Vector2(isSideways ? turn.x : -turn.y, 0);
}

void ScrollView::SetContentPosition(Vector2 anchoredPosition) {
    const Vector2 before = m_Content->GetAnchoredPosition();
    const Vector2 after(m_Horizontal ? anchoredPosition.x : before.x,
                        m_Vertical ? anchoredPosition.y : before.y);
    if (after == before)
        return;
    m_Content->SetAnchoredPosition(after);
    UpdateBounds();
}

void ScrollView::SetPositionOn(int axis, float position) {
    if (!m_Content || !std::isfinite(position))
        return;
    Layout::Update();
    UpdateBounds();
    const float hidden = (m_ContentBounds.Size() - m_ViewBounds.Size())[axis];
    Vector2 place = m_Content->GetAnchoredPosition();
    // Puts the content's low end `position * hidden` before the view's: a view of 100, content of
    // 300 and position 0.25 leave 50 hidden at that end.
    place[axis] += (m_ViewBounds.Min() - m_ContentBounds.Min())[axis] - position * hidden;
    m_Content->SetAnchoredPosition(place);
    m_Velocity[axis] = 0;
    UpdateBounds();
}

Vector2 ScrollView::GetPositionFromBounds() const {
    const Vector2 hidden = m_ContentBounds.Size() - m_ViewBounds.Size();
    const Vector2 passed = m_ViewBounds.Min() - m_ContentBounds.Min();
    // Content that fits is at its start: the left and the top.
    return {hidden.x > Slack ? passed.x / hidden.x : 0, hidden.y > Slack ? passed.y / hidden.y : 1};
}

void ScrollView::Coast(float seconds) {
    const Vector2 offset = GetOffset(m_ViewBounds, {});
    if (offset == Vector2() && m_Velocity == Vector2())
        return;
    const Vector2 before = m_Content->GetAnchoredPosition();
    Vector2 position = before;
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = m_Velocity[axis];
        if (m_Movement == ScrollMovement::Elastic && offset[axis] != 0) {
            position[axis] = Math::SmoothDamp(before[axis], before[axis] + offset[axis], speed,
                                              m_Elasticity, Math::Infinity, seconds);
        } else {
            // The power makes the slowdown independent of the frame rate: at a rate of 0.135, 1000
            // units a second drop to 135 after one second.
            speed = m_Inertia ? speed * std::pow(m_DecelerationRate, seconds) : 0;
            position[axis] += speed * seconds;
        }
        // Decay only creeps toward zero; cutting it off here lets the early return above take
        // effect.
        if (std::abs(speed) < RestSpeed)
            speed = 0;
    }
    if (m_Movement == ScrollMovement::Clamped)
        position += GetOffset(m_ViewBounds, position - before);
    SetContentPosition(position);
}

void ScrollView::ShowOnBar(Ref<Scrollbar> bar, int axis) {
    if (!bar)
        return;
    const float view = m_ViewBounds.Size()[axis];
    const float content = m_ContentBounds.Size()[axis];
    bar->SetSize(content > 0 ? view / content : 1);
    // Quietly, since the bar's `OnValueChanged` leads back to `SetPositionOn`, which would stop
    // the coasting on this axis.
    bar->SetValueQuietly(GetPositionFromBounds()[axis]);
    if (m_HidesIdleBars)
        bar->GetObject()->SetActive(content > view + Slack);
}

Ref<ScrollView> ScrollView::FindDragTaker(const PointerEvent& pointer) const {
    const Vector2 travel = pointer.position - pointer.pressPosition;
    const int axis = std::abs(travel.y) > std::abs(travel.x);
    for (const Ref<ScrollView>& view : GetComponentsInParent<ScrollView>()) {
        // The first running view that scrolls along the drag's main axis gets it. Null means that
        // this view keeps the drag, also when none of them fits.
        if (view->IsRunning() && view->Scrolls(axis))
            return view == this ? nullptr : view;
    }
    return {};
}

}
