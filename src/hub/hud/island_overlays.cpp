/*
 * Runs the loading overlay, and registers a few screen classes that add no code of their own. Open
 * resets the spinner and picks what is shown, and Close shrinks the spinner before it switches the
 * whole object off.
 */
#include "hub/hud/island_overlays.h"

#include "engine/animation/tween/tween.h"
#include "engine/ui/graphics/image.h"

LUM_DESCRIBE_ENUM(Hub::Play_LoadingScreen::Dudu, ProgressBar, Spinner, Blank)
LUM_DESCRIBE(Hub::Play_LoadingScreen, Engine::Behaviour,
             Fields(m_StartingMode, m_LoadPercentage, m_LoadingBarParent, m_LoadingBar, m_Spinner),
             Methods(Open, Close, SetMode, SetLoadPercentage))
LUM_DESCRIBE(Hub::Play_Chat_Overlay_UIScreen, Ui::GenericTween_UIScreen)
LUM_DESCRIBE(Hub::Play_HomeIsland_UIScreen, Ui::GenericTween_UIScreen)
LUM_DESCRIBE(Hub::Play_LotteryFountain_UIScreen, Ui::GenericTween_UIScreen)
LUM_DESCRIBE(Hub::Cheat_HideUI, Engine::Behaviour)

namespace Hub {

namespace {

constexpr float ShrinkSeconds = 0.7f;

}

void Play_LoadingScreen::Open(Dudu mode) {
    // A shrink still running from Close would otherwise switch the reopened overlay off when it
    // completes.
    Tween::KillAll(m_Spinner->GetObject());
    // Close leaves the spinner at scale zero.
    m_Spinner->GetObject()->SetLocalScale(Vector3::One);
    GetObject()->SetActive(true);
    // Or the start hook would take a first opening's mode back.
    m_StartingMode = mode;
    SetMode(mode);
}

void Play_LoadingScreen::Close() {
    Tween::Scale(m_Spinner->GetObject(), Vector3::Zero, ShrinkSeconds)
        .SetEase(Ease::InBack)
        .OnComplete({this, [this] { GetObject()->SetActive(false); }});
}

void Play_LoadingScreen::SetMode(Dudu mode) {
    // Blank matches neither test, so both the bar and the spinner are hidden.
    m_LoadingBarParent->GetObject()->SetActive(mode == Dudu::ProgressBar);
    m_Spinner->GetObject()->SetActive(mode == Dudu::Spinner);
}

void Play_LoadingScreen::SetLoadPercentage(float value) {
    m_LoadPercentage = Math::Clamp01(value);
    // In a parent 200 wide, a value of 0.25 leaves the bar 150 wide, and 1 leaves it no width.
    m_LoadingBar->GetRect()->SetWidth(m_LoadingBarParent->GetWidth() * (1 - m_LoadPercentage));
}

}
