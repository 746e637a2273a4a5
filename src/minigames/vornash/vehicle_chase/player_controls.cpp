/*
 * Shows and hides the drop button by canvas alpha and pointer input together, so that the
 * invisible button takes no touches from the game.
 */
#include "minigames/vornash/vehicle_chase/player_controls.h"

#include "engine/ui/canvas/canvas.h"

LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersPlayerControls, Engine::Behaviour,
             Fields(canvasGroup, dropButton))

namespace Vornash::ZoboRacers {

void ZoboRacersPlayerControls::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
    canvasGroup->SetTakesPointer(value);
}

void ZoboRacersPlayerControls::ResetToStart() {
    if (dropButton)
        dropButton->ResetToStart();
}

}
