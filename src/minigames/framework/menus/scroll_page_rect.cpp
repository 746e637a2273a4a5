/*
 * Scrolls a strip of pages sideways and settles it on one of them, with page n at rest at x =
 * -pageSize * n. Drags, dots and page turns change targetPosition, and OnFrame moves the content
 * towards it, works out the nearest page and eases the strip back from beyond its ends. ShowPage
 * keeps the page number, the dots and the listeners in step. OnCreate has to come first, because
 * it sets the page size that the rest divide by.
 */
#include "minigames/framework/menus/scroll_page_rect.h"

#include "engine/ui/canvas/screen_points.h"
#include "minigames/framework/util/math_util.h"

LUM_DESCRIBE(Dudu::LevelSelectPageButton, Dudu::ClickableWidget, Fields(num, selectedObject))
LUM_DESCRIBE(Dudu::ScrollPageRect, Engine::Behaviour,
             Fields(scrollSpeed, snapSpeed, scrollDamping, snapDistance, contentTransform),
             Watched(currentPageNum, isDragging), Methods(NextPage, PreviousPage))

namespace Dudu {

namespace {

constexpr float DampingRate = 8;
constexpr float LeastVelocityKept = 0.3f;
constexpr float ArrivalDistance = 1;
/// A finger that is slower than this for so many seconds counts as lifted.
constexpr float RestingSpeed = 0.05f;
constexpr float RestingTime = 1;
constexpr float OverscrollReturnRate = 10;
/// Keeps rounding from losing a whole page.
constexpr float PageTolerance = 0.001f;

}

// The dot of the page on show has its interaction switched off, and gets it back when another page
// is chosen.
void LevelSelectPageButton::SetIsSelected(bool value) {
    selectedObject->SetActive(value);
    isInteractionEnabled = !value;
}

void LevelSelectPageButton::OnPointerClick(const PointerEvent& pointer) {
    if (!MayClick(pointer))
        return;
    PlaySound();
    onClicked();
}

void ScrollPageRect::OnCreate() {
    targetPosition = contentTransform->GetAnchoredPosition();
    pageSize = GetRect()->GetWidth();
}

int ScrollPageRect::GetPagesTotal() const {
    // The tolerance is for widths that fall just short: 2999.9 over pages of 1000 gives 2.9999,
    // which would round down to 2 but with 0.001 added gives 3.
    return Math::FloorToInt(contentTransform->GetWidth() / pageSize + PageTolerance);
}

// The content moves towards negative x, hence the sign: at -1500 with pages of 1000, 1.5 pages
// have passed. Positions beyond either end count as that end.
float ScrollPageRect::GetPagesPassed(float x) const {
    return -Math::Clamp(x, GetMaxScroll(), 0) / pageSize;
}

int ScrollPageRect::ClampPage(int page) const {
    // The lower bound is applied last, so that a strip with no pages gives 0 and not -1.
    return std::max(std::min(page, GetPagesTotal() - 1), 0);
}

void ScrollPageRect::SetPage(int value, bool isAnimated) {
    if (value == currentPageNum)
        return;
    const int page = ClampPage(value);
    targetPosition.x = -pageSize * float(page);
    // Without this the content would glide to the target over the following frames.
    if (!isAnimated)
        contentTransform->SetAnchoredPosition(targetPosition);
    ShowPage(page);
}

void ScrollPageRect::TurnPage(int step) {
    const float passed = GetPagesPassed(contentTransform->GetAnchoredPosition().x);
    const int from = ClampPage(Math::FloorToInt(passed + PageTolerance));
    const int page = MathUtil::Mod(from + step, std::max(GetPagesTotal(), 1));
    targetPosition.x = -pageSize * float(page);
    ShowPage(page);
}

// Only records and announces the page; moving the content is up to the caller. The number and the
// dots are updated before listeners hear of it.
void ScrollPageRect::ShowPage(int page) {
    currentPageNum = page;
    for (const Ref<LevelSelectPageButton>& dot : m_PageButtons)
        dot->SetIsSelected(dot->num == page);
    onPageChanged(page);
}

// Makes a dot for each page there is now, so the content must have its full width by this time. A
// second call would add a second set.
void ScrollPageRect::AddPageButtons(Ref<Template> dotTemplate, Ref<SceneObject> container) {
    for (int page = 0; page < GetPagesTotal(); ++page) {
        const auto dot = Instantiate<LevelSelectPageButton>(dotTemplate, container);
        dot->GetObject()->SetName(fmt::format("Dot {}", page));
        dot->num = page;
        dot->SetIsSelected(page == currentPageNum);
        dot->onClicked.Add(this, [this, page] { SetPage(page, true); });
        m_PageButtons.push_back(dot);
    }
}

void ScrollPageRect::OnBeginDrag(const PointerEvent& pointer) {
    // A drag that begins during another leaves its velocity alone.
    if (std::exchange(isDragging, true))
        return;
    scrollVelocity = {};
    m_LastDragTime = 0;
}

void ScrollPageRect::OnDrag(const PointerEvent& pointer) {
    if (!isDragging)
        return;
    m_LastDragTime = 0;
    // Turns pointer movement from screen pixels into the rect's own units: if a width of 1000 is
    // drawn on 500 pixels, 10 pixels count as 20. The movements add up until the next frame uses
    // them.
    const float pixelWidth = ScreenPoints::GetScreenRect(GetRect()).width;
    if (pixelWidth > 0)
        scrollVelocity.x += pointer.movement.x * GetRect()->GetWidth() / pixelWidth;
}

void ScrollPageRect::OnEndDrag(const PointerEvent& pointer) {
    m_LastDragTime = 0;
    isDragging = false;
}

// During a drag the velocity pushes the target along and the content follows at scrollSpeed. After
// it the target stands still and snapSpeed applies.
Vector2 ScrollPageRect::FollowTarget(Vector2 position) {
    const float seconds = Time::Delta();
    if (isDragging) {
        targetPosition += scrollVelocity;
        scrollVelocity *= std::max(scrollDamping * DampingRate * seconds, LeastVelocityKept);
        m_LastDragTime += seconds;
        return Vector2::Lerp(position, targetPosition, scrollSpeed * seconds);
    }
    position = Vector2::Lerp(position, targetPosition, snapSpeed * seconds);
    // Each step covers only a share of the remaining distance, so the last unit is closed by
    // jumping to the target.
    return Vector2::Distance(position, targetPosition) < ArrivalDistance ? targetPosition
                                                                         : position;
}

void ScrollPageRect::OnFrame() {
    Vector2 position = FollowTarget(contentTransform->GetAnchoredPosition());
    const int page = ClampPage(Math::RoundToInt(GetPagesPassed(position.x)));
    if (page != currentPageNum)
        ShowPage(page);

    const bool isLetGo =
        !isDragging || (scrollVelocity.Length() < RestingSpeed && m_LastDragTime > RestingTime);
    // Waits until the content is near its target before settling on the nearest page; otherwise a
    // turn across several pages would be cut short at the first. Near -1600 with pages of 1000 it
    // settles at -2000, near -1400 at -1000.
    if (isLetGo && std::abs(position.x - targetPosition.x) < snapDistance)
        targetPosition.x = -pageSize * float(page);

    const float inside = Math::Clamp(position.x, GetMaxScroll(), GetMinScroll());
    // Past an end, position and target are eased back together, so the old target cannot pull the
    // strip out again.
    if (std::abs(position.x - inside) > ArrivalDistance)
        targetPosition.x = position.x =
            Math::Lerp(position.x, inside, OverscrollReturnRate * Time::Delta());
    contentTransform->SetAnchoredPosition(position);
}

}
