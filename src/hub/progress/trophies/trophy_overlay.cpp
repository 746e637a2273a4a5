#include "hub/progress/trophies/trophy_overlay.h"

#include "backend/login/login_manager.h"
#include "core/events/static_component_events.h"
#include "engine/runtime/application.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text.h"
#include "hub/audio/audio_manager.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "ui/screens/toast.h"
#include "world/fading/fade_under_interface.h"

LUM_DESCRIBE(Hub::Play_TrophyOverlay, Engine::Behaviour,
             Fields(m_DisplayDuration, m_SortingOrder, m_CanvasGroup, m_Banner, m_Words,
                    m_TrophyIcon, m_TrophyText, m_TokenText, m_XPText, m_Sound),
             Watched(m_Displaying, m_Held))
LUM_START_UP(BeforeFirstScene, &Hub::Play_TrophyOverlay::Initialise)

namespace Hub {

namespace {

/// The places the banner may take, in the order it tries them: its anchor and pivot, and its
/// distance in from the screen's edge. All lie at the edge, where a screen's play and reading
/// least often are.
struct Place {
    Vector2 anchor;
    Vector2 position;
};
constexpr float Inset = 10;
constexpr Place Places[] = {
    {{0.5f, 1}, {0, -Inset}},   {{0.5f, 0}, {0, Inset}},  {{0, 1}, {Inset, -Inset}},
    {{1, 1}, {-Inset, -Inset}}, {{0, 0}, {Inset, Inset}}, {{1, 0}, {-Inset, Inset}},
};
/// Where no place is free for the banner at its full width, as beside a screen's title in a
/// narrow corner, it tries them all again with the trophy's words this wide, in smaller letters.
constexpr float NarrowWords = 190;
/// Fainter than this, another screen's graphic is not there to be covered.
constexpr float Faint = 0.3f;
/// At least this strong, a backdrop hides what lies behind it; a fainter veil only dims it, and
/// its words and buttons still show through for the player to see.
constexpr float Opaque = 0.9f;

float GetShownAlpha(const Graphic& graphic) {
    return CanvasGroup::GetEffectOn(graphic.GetObject()).alpha * graphic.GetAlpha();
}

/// Whether a game is being played, which holds back the trophies earned in it until its end: the
/// banner waits as well, so as not to lie over the game's play wherever its words and buttons
/// leave room.
bool IsGameOn() {
    return TrophyProgress::Shared().IsSuppressingTrophyUnlocks();
}

bool IsLarge(const Rect& rect) {
    const Vector2 half = Screen::GetSize() / 2;
    return rect.width >= half.x && rect.height >= half.y;
}

/// Whether a picture or a box spreads over most of the screen and all of the banner's place, at
/// least at this strength: a backdrop or a veil.
bool IsVeil(const ShownGraphic& shown, const Rect& banner, float alpha) {
    constexpr float Slack = 1;
    const Vector2 lost = banner.Size() - shown.screenRect.Intersection(banner).Size();
    if (!IsLarge(shown.screenRect) || lost.x > Slack || lost.y > Slack)
        return false;
    const Ref<Image> image = shown.graphic.As<Image>();
    return image && !image->GetStyle().hollow && GetShownAlpha(*image) >= alpha;
}

/// Whether a graphic of another screen, drawn over the banner, would hide some of it.
bool Hides(const ShownGraphic& shown) {
    const Ref<Image> image = shown.graphic.As<Image>();
    return GetShownAlpha(*shown.graphic) >= Faint && !(image && image->GetStyle().hollow);
}

}

struct Play_TrophyOverlay::Surroundings {
    std::vector<ShownGraphic> interface;
    /// Where the names and icons over the world stand, with the room they keep.
    std::vector<Rect> names;
};

Play_TrophyOverlay::Surroundings Play_TrophyOverlay::Survey() {
    Surroundings around{Canvas::GetShownInterface()};
    around.names = World::FadeUnderInterface::FindShownRooms(around.interface);
    return around;
}

void Play_TrophyOverlay::Initialise() {
    TrophyProgress::Shared().OnTrophyEarned.Add(&AddTrophyToQueue);
    LoginManager::SubscribeOnLogout([] {
        m_TrophyQueue.clear();
        m_FrontShownFor = 0;
        ++m_Logouts;
    });
}

void Play_TrophyOverlay::OnCreate() {
    m_Canvas = GetComponent<Canvas>();
    m_CurrentDisplayDuration = m_DisplayDuration;
}

void Play_TrophyOverlay::OnLateFrame() {
    if (!m_Displaying)
        return;
    // After the frame's fades and motions, so that a screen coming in this frame is seen at once.
    // A held banner comes back as soon as a place comes free: a popup coming in over its screen,
    // say, puts that screen out of play.
    if (IsGameOn()) {
        m_Held = true;
    } else {
        const Surroundings around = Survey();
        m_Held = (m_Held || !IsFree(around)) && !MoveToFreePlace(around);
    }
    if (m_Held && m_CanvasGroup)
        m_CanvasGroup->SetAlpha(0);
}

void Play_TrophyOverlay::OnFrame() {
    if (m_Displaying)
        return;
    if (m_TrophyQueue.empty())
        return;
    if (IsGameOn())
        return;
    // Its place is judged at the order it shows at, over or under the other screens.
    if (m_Canvas)
        m_Canvas->SetSortingOrder(m_SortingOrder);
    Fill(m_TrophyQueue.front());
    // With no place free, the trophy waits in the queue for one.
    if (!MoveToFreePlace(Survey()))
        return;
    const Trophy trophy = std::move(m_TrophyQueue.front());
    m_TrophyQueue.pop_front();
    const float shownFor = std::exchange(m_FrontShownFor, 0.f);
    OnTrophyEarned(trophy);
    m_CurrentDisplayDuration = shownFor;
}

void Play_TrophyOverlay::OnDestroy() {
    // Its display ends with it: a trophy that it held unseen would be lost.
    if (!m_Displaying || !m_Held || !m_Shown || m_ShownSince != m_Logouts ||
        m_CurrentDisplayDuration >= m_DisplayDuration)
        return;
    m_TrophyQueue.push_front(std::move(*m_Shown));
    m_FrontShownFor = m_CurrentDisplayDuration;
}

void Play_TrophyOverlay::Fill(const Trophy& trophy) {
    m_TrophyText->SetText(trophy.Name);
    m_TrophyIcon->SetSprite(trophy.UnlockedImage);
    m_TokenText->SetText(std::to_string(trophy.TokenReward));
    m_XPText->SetText(std::to_string(trophy.XPReward));
    SetWordsWidth(LayoutElement::Unset);
}

void Play_TrophyOverlay::SetWordsWidth(float width) {
    if (m_Words)
        m_Words->SetPreferredWidth(width);
    Layout::Rebuild(m_Banner);
}

bool Play_TrophyOverlay::MoveToFreePlace(const Surroundings& around) {
    const Ref<RectTransform> rect = m_Banner->GetRect();
    const Place was{rect->GetAnchorMin(), rect->GetAnchoredPosition()};
    const float wasWidth = m_Words ? m_Words->GetPreferredWidth() : LayoutElement::Unset;
    const auto tryPlaces = [&] {
        return std::ranges::any_of(Places, [&](const Place& place) {
            rect->SetAnchors(place.anchor, place.anchor);
            rect->SetPivot(place.anchor);
            rect->SetAnchoredPosition(place.position);
            return IsFree(around);
        });
    };
    if (wasWidth != LayoutElement::Unset)
        SetWordsWidth(LayoutElement::Unset);
    if (tryPlaces())
        return true;
    // Words that are narrow already need no narrowing.
    if (m_Words && m_Words->GetObject()->GetRect()->GetSize().x > NarrowWords) {
        SetWordsWidth(NarrowWords);
        if (tryPlaces())
            return true;
    }
    if (m_Words && m_Words->GetPreferredWidth() != wasWidth)
        SetWordsWidth(wasWidth);
    rect->SetAnchors(was.anchor, was.anchor);
    rect->SetPivot(was.anchor);
    rect->SetAnchoredPosition(was.position);
    return false;
}

bool Play_TrophyOverlay::IsFree(const Surroundings& around) const {
    const Rect banner = ScreenPoints::GetScreenRect(m_Banner->GetRect());
    const Ref<Canvas> own = m_Canvas ? m_Canvas->GetRootCanvas() : nullptr;
    // The world's names stand behind all the interface, which may hide them in turn.
    bool free = std::ranges::none_of(around.names,
                                     [&banner](const Rect& name) { return name.Overlaps(banner); });
    for (const ShownGraphic& shown : around.interface) {
        const Ref<Canvas>& canvas = shown.canvas;
        if (canvas->GetRootCanvas() == own)
            continue;
        // Ranked only for what may lie over the banner.
        const auto inFront = [&] { return own && canvas->IsDrawnOver(*own); };
        // A veil drawn over the banner, as a dialog's or a flash is, would dim it wherever it
        // stood, even as it fades away. A backdrop behind it that hides what lies behind that
        // leaves nothing there to be covered; a popup's veil only dims the screen under it, whose
        // words and buttons are still seen.
        if (IsVeil(shown, banner, 0) && inFront())
            free = false;
        else if (IsVeil(shown, banner, Opaque))
            free = true;
        else if (const Rect both = banner.Intersection(shown.screenRect);
                 both.width > 0 && both.height > 0 &&
                 (Ui::IsMustSee(shown) || (inFront() && Hides(shown))))
            free = false;
    }
    return free;
}

void Play_TrophyOverlay::OnTrophyEarned(const Trophy& trophy) {
    if (m_Canvas)
        m_Canvas->SetSortingOrder(m_SortingOrder);
    m_CurrentDisplayDuration = 0;
    m_Held = false;
    m_Shown = trophy;
    m_ShownSince = m_Logouts;
    Fill(trophy);
    AudioManager::Play(m_Sound);
    if (!m_Displaying)
        StaticComponentEvents::Instance()->StartRoutine(Fade());
}

Routine Play_TrophyOverlay::Fade() {
    m_Displaying = true;
    while (m_CanvasGroup && m_CurrentDisplayDuration < m_DisplayDuration) {
        if (!m_Held)
            m_CurrentDisplayDuration += Time::Delta();
        const float left = Math::Clamp01(m_DisplayDuration - m_CurrentDisplayDuration);
        m_CanvasGroup->SetAlpha(m_Held ? 0 : left * left);
        co_await NextFrame();
    }
    m_Held = false;
    m_Displaying = false;
    m_Shown.reset();
}

}
