#include "hub/progress/trophies/trophy_overlay.h"

#include "backend/login/login_manager.h"
#include "core/events/static_component_events.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text.h"
#include "hub/audio/audio_manager.h"
#include "hub/progress/trophies/trophy_progress.h"

LUM_DESCRIBE(Hub::Play_TrophyOverlay, Engine::Behaviour,
             Fields(m_DisplayDuration, m_SortingOrder, m_CanvasGroup, m_TrophyIcon, m_TrophyText,
                    m_TokenText, m_XPText, m_Sound),
             Watched(m_Displaying))
LUM_START_UP(BeforeFirstScene, &Hub::Play_TrophyOverlay::Initialise)

namespace Hub {

void Play_TrophyOverlay::Initialise() {
    TrophyProgress::Shared().OnTrophyEarned.Add(&AddTrophyToQueue);
    LoginManager::SubscribeOnLogout([] { m_TrophyQueue.clear(); });
}

void Play_TrophyOverlay::OnCreate() {
    m_Canvas = GetComponent<Canvas>();
    m_CurrentDisplayDuration = m_DisplayDuration;
}

void Play_TrophyOverlay::OnFrame() {
    if (m_TrophyQueue.empty() || m_Displaying)
        return;
    const Trophy trophy = std::move(m_TrophyQueue.front());
    m_TrophyQueue.pop_front();
    OnTrophyEarned(trophy);
}

void Play_TrophyOverlay::OnTrophyEarned(const Trophy& trophy) {
    if (m_Canvas)
        m_Canvas->SetSortingOrder(m_SortingOrder);
    m_CurrentDisplayDuration = 0;
    m_TrophyText->SetText(trophy.Name);
    m_TrophyIcon->SetSprite(trophy.UnlockedImage);
    m_TokenText->SetText(std::to_string(trophy.TokenReward));
    m_XPText->SetText(std::to_string(trophy.XPReward));
    Layout::Rebuild(m_CanvasGroup->GetObject());
    AudioManager::Play(m_Sound);
    if (!m_Displaying)
        StaticComponentEvents::Instance()->StartRoutine(Fade());
}

Routine Play_TrophyOverlay::Fade() {
    m_Displaying = true;
    while (m_CanvasGroup && m_CurrentDisplayDuration < m_DisplayDuration) {
        m_CurrentDisplayDuration += Time::Delta();
        const float left = Math::Clamp01(m_DisplayDuration - m_CurrentDisplayDuration);
        m_CanvasGroup->SetAlpha(left * left);
        co_await NextFrame();
    }
    m_Displaying = false;
}

}
