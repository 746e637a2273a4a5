/*
 * Drives the controls around the newsfeed: the sliding filter panel, the blocker over the posts,
 * the create menu, the row of filter tags and the filter entries. Setters record the wanted state,
 * and the per-frame methods of the sidebar and the blocker move the panel and the fade towards it.
 * Presses that leave or refresh the feed are handed to the newsfeed screen. The tag and filter
 * entries receive that screen through Initialize, which also sets their label.
 */
#include "hub/newsfeed/newsfeed_sidebar.h"

#include "engine/runtime/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/toggle.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/newsfeed/newsfeed_screen.h"

LUM_DESCRIBE(Hub::Play_Newsfeed_BackgroundBlocker, Engine::Behaviour,
             Fields(m_Enabled, m_Image, m_Opacity, m_FadeDuration))
LUM_DESCRIBE(Hub::Play_Newsfeed_Sidebar, Engine::Behaviour,
             Fields(m_ShowCreateMenu, m_TheaterMode, m_ShowFilters, m_SlideDuration, m_Screen,
                    m_CreateMenu, m_PostsBlocker, m_SlidingPanel, m_HideInTheaterMode),
             Methods(FilterButtonPressed, CreateButtonPressed, PostsBackgroundBlockerPressed,
                     BackButtonPressed))
LUM_DESCRIBE(Hub::Play_Newsfeed_FilterTagList, Engine::Behaviour,
             Fields(m_ScrollRect, m_ScrollRectTransform, m_Viewport, m_Content, m_LeftArrow,
                    m_RightArrow),
             Methods(OnLeftArrowPressed, OnRightArrowPressed))
LUM_DESCRIBE_ENUM(Hub::Play_Newsfeed_FilterTag::FilterType, PostType, Brand)
LUM_DESCRIBE(Hub::Play_Newsfeed_FilterTag, Engine::Behaviour, Fields(m_Text), Methods(OnRemoved))
LUM_DESCRIBE(Hub::Play_Newsfeed_BrandFilter, Engine::Behaviour, Fields(m_Toggle, m_Text),
             Methods(OnToggled))
LUM_DESCRIBE_RECORD(Hub::Play_Newsfeed_PostTypeFilter::PostType, Fields(Name, ContentType))
LUM_DESCRIBE(Hub::Play_Newsfeed_PostTypeFilter, Engine::Behaviour, Fields(m_Toggle, m_Text),
             Methods(OnToggled))

namespace Hub {

// Pushes the initial flag through SetEnabled so that the image's pointer handling agrees with it
// from the start.
void Play_Newsfeed_BackgroundBlocker::OnCreate() {
    SetEnabled(m_Enabled);
}

// Pointer handling switches at once, while the visible fade follows in OnFrame.
void Play_Newsfeed_BackgroundBlocker::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    m_Image->SetTakesPointer(enabled);
}

void Play_Newsfeed_BackgroundBlocker::OnFrame() {
    const float alpha = m_Image->GetColor().a;
    // The step is this frame's share of the full opacity: with opacity 0.5, a 0.25 s fade and a
    // 0.05 s frame it is 0.1, so five frames. A duration of zero or less gives 1, which finishes
    // in one frame.
    const float step = m_FadeDuration > 0 ? m_Opacity * Time::Delta() / m_FadeDuration : 1;
    if (m_Enabled && alpha < m_Opacity)
        m_Image->SetAlpha(std::min(alpha + step, m_Opacity));
    else if (!m_Enabled && alpha > 0)
        m_Image->SetAlpha(std::max(alpha - step, 0.f));
}

// OnFrame reads this flag to choose the slide direction, so the panel starts moving on the next
// frame.
void Play_Newsfeed_Sidebar::SetShowFilters(bool show) {
    m_ShowFilters = show;
    if (m_PostsBlocker)
        m_PostsBlocker->SetEnabled(show);
}

void Play_Newsfeed_Sidebar::SetShowCreateMenu(bool show) {
    m_ShowCreateMenu = show;
    if (m_CreateMenu)
        m_CreateMenu->SetActive(show);
}

void Play_Newsfeed_Sidebar::CreateButtonPressed() {
    // The menu also closes by its own buttons, so the flip goes by what is on screen.
    SetShowCreateMenu(m_CreateMenu ? !m_CreateMenu->IsActiveSelf() : !m_ShowCreateMenu);
}

void Play_Newsfeed_Sidebar::SetTheaterMode(bool on) {
    // A repeated call must not touch the objects, since switching off activates each listed one,
    // whatever hid it.
    if (on == m_TheaterMode)
        return;
    m_TheaterMode = on;
    for (const Ref<SceneObject>& object : m_HideInTheaterMode) {
        if (object)
            object->SetActive(!on);
    }
}

// Each press undoes one layer: an open writer, then the filter panel, then the newsfeed itself.
// Only the last is reported as a menu close.
void Play_Newsfeed_Sidebar::BackButtonPressed() {
    // The way back would drop a post being written with the feed: the writer shuts first.
    if (m_Screen && m_Screen->CloseOpenWriter())
        return;
    if (m_ShowFilters) {
        SetShowFilters(false);
        m_Screen->RefreshNewsfeed();
        return;
    }
    m_Screen->OnExitPressed();
    AdobeAnalyticsActions::OnMenuClose("newsfeed");
}

void Play_Newsfeed_Sidebar::OnFrame() {
    if (!m_SlidingPanel)
        return;
    const float width = m_SlidingPanel->GetWidth();
    // The width divides below, so a panel without one yet is left where it is.
    if (width <= 0)
        return;
    const float step = m_SlideDuration > 0 ? Time::Delta() / m_SlideDuration : 1;
    // Progress is read back from the panel's position, so a reversal midway continues from there.
    // At width 400 and x 100 the fraction is 0.25; a step of 0.1 while opening moves x to 140.
    float fraction = m_SlidingPanel->GetAnchoredPosition().x / width;
    fraction = std::clamp(fraction + (m_ShowFilters ? step : -step), 0.f, 1.f);
    m_SlidingPanel->SetAnchoredPosition({fraction * width, 0});
}

void Play_Newsfeed_FilterTagList::OnFrame() {
    // Measured against the whole scroll area, not the viewport that the arrows narrow. Otherwise
    // content of 290 in an area of 300 would keep 20-wide arrows shown once they had appeared.
    const bool overflows = m_Content->GetWidth() > m_ScrollRectTransform->GetWidth();
    m_LeftArrow->GetObject()->SetActive(overflows);
    m_RightArrow->GetObject()->SetActive(overflows);
    const float left = overflows ? m_LeftArrow->GetWidth() : 0;
    const float right = overflows ? m_RightArrow->GetWidth() : 0;
    // Offsets are written only on a change, and the vertical ones are kept.
    if (m_Viewport->GetOffsetMin().x != left || m_Viewport->GetOffsetMax().x != -right)
        m_Viewport->SetOffsets({left, m_Viewport->GetOffsetMin().y},
                               {-right, m_Viewport->GetOffsetMax().y});
}

void Play_Newsfeed_FilterTagList::ScrollBy(float units) {
    const float overflow = m_Content->GetWidth() - m_ScrollRectTransform->GetWidth();
    if (overflow <= 0)
        return;
    // The scroll position runs from 0 to 1, so units become a share of the overflow: 50 units with
    // 200 overflowing add 0.25. Negative units scroll back.
    m_ScrollRect->SetHorizontalPosition(
        std::clamp(m_ScrollRect->GetHorizontalPosition() + units / overflow, 0.f, 1.f));
}

void Play_Newsfeed_FilterTag::Initialize(const std::string& filterId, const std::string& filterName,
                                         FilterType type, Ref<Play_Newsfeed_UIScreen> screen) {
    m_FilterId = filterId;
    m_FilterName = filterName;
    m_Type = type;
    m_Screen = screen;
    m_Text->SetText(filterName);
}

void Play_Newsfeed_BrandFilter::Initialize(const std::string& brandId, const std::string& brandName,
                                           Ref<Play_Newsfeed_UIScreen> screen) {
    m_BrandId = brandId;
    m_BrandName = brandName;
    m_Screen = screen;
    m_Text->SetText(brandName);
}

// The toggle itself holds the state, so no separate flag can drift from it.
bool Play_Newsfeed_BrandFilter::IsEnabled() const {
    return m_Toggle->IsOn();
}

void Play_Newsfeed_BrandFilter::SetEnabled(bool on) {
    m_Toggle->SetOn(on);
}

void Play_Newsfeed_PostTypeFilter::Initialize(const PostType& postType,
                                              Ref<Play_Newsfeed_UIScreen> screen) {
    m_PostType = postType;
    m_Screen = screen;
    m_Text->SetText(postType.Name);
}

bool Play_Newsfeed_PostTypeFilter::IsEnabled() const {
    return m_Toggle->IsOn();
}

void Play_Newsfeed_PostTypeFilter::SetEnabled(bool on) {
    m_Toggle->SetOn(on);
}

}
