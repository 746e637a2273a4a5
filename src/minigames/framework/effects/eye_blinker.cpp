/*
 * Runs a two-state timer: frame time adds up until the drawn wait has passed, then the eyes flip,
 * which draws the next wait and restarts the count. A call to `SetOpen` or `SetClosed` from
 * outside therefore restarts the wait too.
 */
#include "minigames/framework/effects/eye_blinker.h"

LUM_DESCRIBE(Dudu::EyeBlinker, Dudu::DisabledWhilePaused, Fields(canBlink), Watched(isEyesOpen))

namespace Dudu {

void EyeBlinker::OnCreate() {
    blinkWaitTime = Random::Range(openMinTime, openMaxTime);
}

void EyeBlinker::OnFrame() {
    if (!canBlink)
        return;
    blinkPassedTime += Time::Delta();
    if (blinkPassedTime <= blinkWaitTime)
        return;
    if (isEyesOpen)
        SetClosed();
    else
        SetOpen();
}

void EyeBlinker::SetOpen() {
    isEyesOpen = true;
    ShowEyes(true);
    blinkWaitTime = Random::Range(openMinTime, openMaxTime);
    blinkPassedTime = 0;
}

void EyeBlinker::SetClosed() {
    isEyesOpen = false;
    ShowEyes(false);
    blinkWaitTime = Random::Range(closedMinTime, closedMaxTime);
    blinkPassedTime = 0;
}

}
