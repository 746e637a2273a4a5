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

LUM_DESCRIBE(Hub::Play_TrophyOverlay, Engine::Behaviour,
             Fields(m_DisplayDuration, m_SortingOrder, m_CanvasGroup, m_Banner, m_Words,
                    m_TrophyIcon, m_TrophyText, m_TokenText, m_XPText, m_Sound),
             Watched(m_Displaying, m_Held))
LUM_START_UP(BeforeFirstScene, &Hub::Play_TrophyOverlay::Initialise)

namespace Hub {

namespace {

/// Where no place is free for the banner at its full width, as beside a screen's title in a
/// narrow corner, it tries them all again with the trophy's words this wide, in smaller letters.
constexpr float NarrowWords = 190;

/// Whether a game is being played, which holds back the trophies earned in it until its end: the
/// banner waits as well, so as not to lie over the game's play wherever its words and buttons
/// leave room.
bool IsGameOn() {
    return TrophyProgress::Shared().IsSuppressingTrophyUnlocks();
}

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
        const Ui::ToastSurroundings around = Ui::ToastSurroundings::Survey();
        m_Held = (m_Held || !Ui::IsFreeForToast(m_Banner->GetRect(), around)) &&
                 !MoveToFreePlace(around);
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
    if (!MoveToFreePlace(Ui::ToastSurroundings::Survey()))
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

bool Play_TrophyOverlay::MoveToFreePlace(const Ui::ToastSurroundings& around) {
    const Ref<RectTransform> rect = m_Banner->GetRect();
    const float wasWidth = m_Words ? m_Words->GetPreferredWidth() : LayoutElement::Unset;
    if (wasWidth != LayoutElement::Unset)
        SetWordsWidth(LayoutElement::Unset);
    if (Ui::MoveToastToFreePlace(rect, around))
        return true;
    // Words that are narrow already need no narrowing.
    if (m_Words && m_Words->GetObject()->GetRect()->GetSize().x > NarrowWords) {
        SetWordsWidth(NarrowWords);
        if (Ui::MoveToastToFreePlace(rect, around))
            return true;
    }
    if (m_Words && m_Words->GetPreferredWidth() != wasWidth)
        SetWordsWidth(wasWidth);
    return false;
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
