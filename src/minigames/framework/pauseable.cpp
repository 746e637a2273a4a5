/*
 * Pairs each pause with one resume through isPaused, so that a repeated or unmatched call returns
 * before it touches the enabled state.
 */
#include "minigames/framework/pauseable.h"

LUM_DESCRIBE(Dudu::DisabledWhilePaused, Engine::Behaviour, Methods(Pause, Resume))
LUM_DESCRIBE(Dudu::FlaggedWhilePaused, Engine::Behaviour, Fields(isPaused), Methods(Pause, Resume))
LUM_DESCRIBE(Dudu::RestoredAfterPause, Engine::Behaviour, Fields(isPaused, wasPauseEnabled),
             Methods(Pause, Resume))

namespace Dudu {

void RestoredAfterPause::Pause() {
    if (isPaused)
        return;
    isPaused = true;
    // Must be read before disabling, or Resume would restore false.
    wasPauseEnabled = IsEnabled();
    SetEnabled(false);
    OnPaused();
}

void RestoredAfterPause::Resume() {
    if (!isPaused)
        return;
    isPaused = false;
    SetEnabled(wasPauseEnabled);
    OnResumed();
}

}
