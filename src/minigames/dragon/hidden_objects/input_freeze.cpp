/*
 * Counts new taps and, when too many fall in one window, freezes the scene's input behind an
 * overlay. The handler's OnFrame leads to Freeze, which charges the penalty, creates the overlay
 * and disables the view and the container. The overlay pulses, fades, and calls back to Thaw,
 * which restores input and opens a new window. While isActive is set the handler neither counts
 * taps nor advances its window.
 */
#include "minigames/dragon/hidden_objects/input_freeze.h"
#include "minigames/dragon/base/skarnel_base.h"

#include "engine/base/math/scalar.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/dragon/hidden_objects/scene_objects.h"
#include "minigames/dragon/hidden_objects/scene_view.h"

LUM_DESCRIBE(Camouflage::CamouflageInputFreezeHandler, Engine::Behaviour,
             Fields(overlayTemplate, overlayContainer),
             Watched(currentClickNum, passedTime, isActive))
LUM_DESCRIBE(Camouflage::CamouflageInputFreezeOverlay, Engine::Behaviour,
             Fields(pulseSpeed, canvasGroup), Watched(passedTime, waitTime, pulsePosition, alpha))

namespace Camouflage {
namespace {

constexpr float FadeRate = 10;
// The fade closes a share of what is left each frame and would not reach 0 exactly, so this is
// where it counts as finished.
constexpr float GoneBelow = 0.05f;
constexpr float PulseDepth = 0.2f;

}

void CamouflageInputFreezeHandler::OnCreate() {
    if (!scrollableView)
        scrollableView = GetComponent<SceneScrollableView>();
    if (!sceneContainer)
        sceneContainer = FindComponent<HiddenObjectSceneContainer>();
}

// Only the count is cleared; the current window keeps its elapsed time.
void CamouflageInputFreezeHandler::OnItemFound(const CamouflageHiddenSceneItemData&) {
    currentClickNum = 0;
}

void CamouflageInputFreezeHandler::OnFrame() {
    if (isActive)
        return;
    passedTime += Time::Delta();
    // The window's end is tested first, so it wins if the limit is also reached. Taps are added
    // after both tests, so a find before the next frame can still cancel a freeze.
    if (passedTime >= GameConstants::freezeClearWaitTime) {
        currentClickNum = 0;
        passedTime = 0;
    } else if (currentClickNum >= GameConstants::freezeMaxClickNum) {
        Freeze();
    }
    // Every new finger counts, as does a click.
    currentClickNum += int(TapsBegunThisFrame().size());
}

void CamouflageInputFreezeHandler::Freeze() {
    // Set before anything else because Thaw may run within this call and must have the last word.
    isActive = true;
    if (onPenalty)
        onPenalty(GameConstants::freezePenaltyTime);
    if (overlayTemplate) {
        const auto overlay = Instantiate(overlayTemplate, overlayContainer)
                                 ->GetComponent<CamouflageInputFreezeOverlay>();
        if (overlay)
            overlay->onComplete = {this, &CamouflageInputFreezeHandler::Thaw};
        else
            Thaw();
    } else {
        Thaw();
    }
    // Without an overlay Thaw has already run. Disabling input then would leave nothing to enable
    // it again.
    if (isActive) {
        if (scrollableView) {
            scrollableView->SetInteractionEnabled(false);
            scrollableView->ClearVelocity();
        }
        if (sceneContainer)
            sceneContainer->SetInteractionEnabled(false);
    }
}

void CamouflageInputFreezeHandler::Thaw() {
    isActive = false;
    currentClickNum = 0;
    passedTime = 0;
    if (sceneContainer)
        sceneContainer->SetInteractionEnabled(true);
    if (scrollableView)
        scrollableView->SetInteractionEnabled(true);
}

// Removes an overlay still showing if the handler goes in the middle of a freeze; inactive ones
// are found too.
void CamouflageInputFreezeHandler::OnDestroy() {
    for (const Ref<CamouflageInputFreezeOverlay>& overlay :
         FindComponents<CamouflageInputFreezeOverlay>(Search::WithInactive))
        Destroy(overlay->GetObject());
}

void CamouflageInputFreezeOverlay::OnCreate() {
    waitTime = GameConstants::freezeDuration;
    if (!canvasGroup)
        canvasGroup = GetComponent<CanvasGroup>();
    SetAlpha(0);
    if (const Ref<Skarnel::SkarnelMiniGameBaseManager> manager =
            Minigames::MiniGameBase::Instance().As<Skarnel::SkarnelMiniGameBaseManager>())
        manager->PlayAudio("freeze", 1, 1);
}

void CamouflageInputFreezeOverlay::SetAlpha(float value) {
    alpha = value;
    if (canvasGroup)
        canvasGroup->SetAlpha(value);
}

void CamouflageInputFreezeOverlay::OnFrame() {
    if (passedTime < waitTime) {
        passedTime += Time::Delta();
        pulsePosition += pulseSpeed * Time::Delta();
        // The opacity swings between 0.8 and 1: a cosine of 0 gives 0.8, and 1 or -1 gives 1.
        SetAlpha(std::abs(std::cos(pulsePosition)) * PulseDepth + (1 - PulseDepth));
        return;
    }
    SetAlpha(Math::Lerp(alpha, 0, Time::Delta() * FadeRate));
    // Input returns only here, after the fade, not when the pulsing stops.
    if (alpha < GoneBelow) {
        if (onComplete)
            onComplete();
        Destroy(GetObject());
    }
}

}
