/*
 * Refreshes the run's counters every frame from values polled off the manager, while the power-up
 * lamps change only when a Toggle call pushes a new state. Each display is optional, so a scene
 * may leave one out without stopping the others.
 */
#include "minigames/arcade_runners/runner/play_screen.h"

#include "engine/ui/text/text.h"
#include "minigames/arcade_runners/runner/runner_manager.h"

LUM_DESCRIBE(ArcadeRunners::KRVRunner::KRV_Play_Screen, Engine::Behaviour,
             Fields(m_Manager, m_ScoreDisplay, m_DistanceDisplay, m_NumEggsCollected,
                    m_DistToCheckpointsDisplay, m_MagnetOn, m_MagnetOff, m_BoostOn, m_BoostOff,
                    m_ShieldOn, m_ShieldOff))

namespace ArcadeRunners::KRVRunner {

void KRV_Play_Screen::OnFrame() {
    if (!m_Manager)
        return;
    if (m_ScoreDisplay)
        m_ScoreDisplay->SetText(std::to_string(m_Manager->GetScore()));
    // The track's units are metres, and the counters say so.
    if (m_DistanceDisplay)
        m_DistanceDisplay->SetText(
            fmt::format("{} m", int(std::ceil(m_Manager->GetDistanceTraveled()))));
    if (m_NumEggsCollected)
        m_NumEggsCollected->SetText(std::to_string(m_Manager->GetPointsCollected()));
    if (m_DistToCheckpointsDisplay) {
        // A long indoor run can take the guess below zero; the sign shows no less than nothing.
        const int distance = std::max(0, int(m_Manager->EstimateNextCheckpointDistance()));
        // While the manager has no next checkpoint the figure is marked as a guess: 41.8 then
        // shows as "approx. 41 m". The distance counter above rounds up instead.
        m_DistToCheckpointsDisplay->SetText(
            fmt::format("{}{} m", m_Manager->GetNextCheckpoint() ? "" : "approx. ", distance));
    }
}

// Exactly one object of the pair ends up active; if either is missing, both stay as they were.
void KRV_Play_Screen::Toggle(const Ref<SceneObject>& on, const Ref<SceneObject>& off,
                             bool enabled) {
    if (!on || !off)
        return;
    on->SetActive(enabled);
    off->SetActive(!enabled);
}

}
