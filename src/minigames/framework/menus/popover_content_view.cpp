/*
 * Dims the screen while at least one menu is open, by counting the requests that menus send up the
 * object tree. The first request starts the fade in; the release that brings the count back to
 * zero starts the fade out, which ends by destroying the object. Each request therefore needs
 * exactly one release.
 */
#include "minigames/framework/menus/popover_content_view.h"

#include "minigames/framework/motion/property_motions.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE_RECORD(Dudu::PopoverAnimateRequestData, Fields(startDelay, duration))
LUM_DESCRIBE(Dudu::PopoverContentView, Engine::Behaviour,
             Fields(backgroundImage, contentsTransform, canvasGroup), Watched(contentCount),
             Methods(OnContentAnimateInRequest, OnContentAnimateOutRequest))

namespace Dudu {

namespace {

constexpr float DimAlpha = 0.6f;
constexpr float DimTime = 0.5f;
constexpr float RequestedInTime = 0.3f;
constexpr float RequestedOutTime = 0.4f;

}

// The message goes by name, so the constants in the header must match the names of the handler
// methods below.
void PopoverContentView::RequestDimming(Ref<Component> menu, float startDelay) {
    menu->GetObject()->SendMessageUpwards(
        PopoverContentViewMessageName::animateInRequest,
        Argument::Of(PopoverAnimateRequestData{startDelay, RequestedInTime}));
}

void PopoverContentView::ReleaseDimming(Ref<Component> menu) {
    menu->GetObject()->SendMessageUpwards(
        PopoverContentViewMessageName::animateOutRequest,
        Argument::Of(PopoverAnimateRequestData{0, RequestedOutTime}));
}

void PopoverContentView::SetInteractionEnabled(bool value) {
    canvasGroup->SetInteractable(value);
    canvasGroup->SetTakesPointer(value);
}

void PopoverContentView::AnimateIn(float startDelay, float duration) {
    Fade(DimAlpha, startDelay, DimTime)->onComplete = {this, [this] { onAnimateInComplete(); }};
}

void PopoverContentView::AnimateOut(float startDelay, float duration) {
    Fade(0, startDelay, duration)->onComplete = {this, [this] {
                                                     onAnimateOutComplete();
                                                     Destroy(GetObject());
                                                 }};
}

MotionPtr PopoverContentView::Fade(float alpha, float startDelay, float duration) {
    const MotionPtr fade = MakeMotion<AlphaImageMotion>(
        {.duration = duration, .startDelay = startDelay}, alpha, backgroundImage);
    // Old motions go before the new one is added; the other way round, the new fade would be
    // removed with them. This keeps a fade in and a fade out from working on the image together.
    ComponentExtensions::RemoveMotionBehaviours(this);
    ComponentExtensions::AddMotionBehaviour(this, fade);
    return fade;
}

void PopoverContentView::OnContentAnimateInRequest(PopoverAnimateRequestData requestData) {
    // Tests the count from before the increment: 0 to 1 starts the dimming, while 1 to 2 only
    // counts a further menu.
    if (contentCount++ == 0)
        AnimateIn(requestData.startDelay, requestData.duration);
}

void PopoverContentView::OnContentAnimateOutRequest(PopoverAnimateRequestData requestData) {
    // Again the count from before the change: 2 to 1 leaves the screen dimmed for the remaining
    // menu, and 1 to 0 clears it.
    if (contentCount-- == 1)
        AnimateOut(requestData.startDelay, requestData.duration);
}

}
