/*
 * Shows or hides the touch action button through the alpha of its canvas group, plays its caption
 * in and out, and returns it all to a hidden start state.
 */
#include "minigames/brinkwell/fire_rescue/touch_controls.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/controls/press_button.h"

LUM_DESCRIBE(Brinkwell::FireRescue::FireRescuePlayerControls, Engine::Behaviour,
             Fields(actionButton, canvasGroup), Watched(isVisible))

namespace Brinkwell::FireRescue {

void FireRescuePlayerControls::SetVisible(bool value) {
    // isVisible begins as true, so the first hide still reaches the canvas group.
    if (value == isVisible)
        return;
    isVisible = value;
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

void FireRescuePlayerControls::ShowInfoLabels() {
    if (!actionButton)
        return;
    actionButton->AnimateInInfoLabel(0);
    actionButton->AnimateOutInfoLabel(InfoLabelSeconds);
}

void FireRescuePlayerControls::ResetToStart() {
    if (actionButton)
        actionButton->ResetToStart();
    SetVisible(false);
}

}
