/*
 * Counts points and controls the game's time scale, telling listeners through events. Pausing and
 * changing the pace each remember the scale to go back to in a field of their own, and ResetPoints
 * clears both along with the count of changes.
 */
#include "minigames/framework/platformer/points_keeper.h"

#include "minigames/framework/platformer/character.h"

LUM_DESCRIBE(Dudu::Platformer::PointsKeeper, Engine::Behaviour, Watched(m_Points, m_Paused),
             Methods(Pause, Unpause, ResetPoints, PausePanel, UnpausePanel))

namespace Dudu::Platformer {

// The comparison follows the base's OnCreate. A keeper that isn't the instance removes itself, so
// the points counted so far stay with the one that is.
void PointsKeeper::OnCreate() {
    ComponentSingleton::OnCreate();
    if (Instance() != this)
        Destroy(Ref<PointsKeeper>(this));
}

void PointsKeeper::AddPoints(int points) {
    m_Points += points;
    OnPointsChanged(m_Points);
}

void PointsKeeper::SetPoints(int points) {
    m_Points = points;
    OnPointsChanged(m_Points);
}

// Both remembered scales go back to 1, so a ResetTimeScale that arrives late, from a change begun
// before the reset, still gives the usual pace.
void PointsKeeper::ResetPoints() {
    m_Points = 0;
    Time::SetScale(1);
    m_ScaleBeforePause = m_ScaleBeforeChange = 1;
    m_TimeChanges = 0;
    if (std::exchange(m_Paused, false))
        OnPauseChanged(false);
    OnPointsChanged(m_Points);
}

// Works as a toggle, judged by the time scale and not by `m_Paused`. The scale must be saved
// before it is set to 0, or Unpause would restore a standstill.
void PointsKeeper::Pause() {
    if (Time::GetScale() <= 0) {
        Unpause();
        return;
    }
    m_ScaleBeforePause = Time::GetScale();
    Time::SetScale(0);
    m_Paused = true;
    OnPauseChanged(true);
}

void PointsKeeper::Unpause() {
    Time::SetScale(m_ScaleBeforePause);
    m_Paused = false;
    OnPauseChanged(false);
}

void PointsKeeper::PausePanel(const std::string& panel) {
    if (Time::GetScale() <= 0) {
        UnpausePanel(panel);
        return;
    }
    m_ScaleBeforePause = Time::GetScale();
    Time::SetScale(0);
    m_Paused = true;
    PauseCharacters(true);
    OnPanelChanged(panel, true);
}

void PointsKeeper::UnpausePanel(const std::string& panel) {
    Time::SetScale(m_ScaleBeforePause);
    m_Paused = false;
    PauseCharacters(false);
    OnPanelChanged(panel, false);
}

// Only characters that are in the Paused state are released; others keep the condition they are
// in.
void PointsKeeper::PauseCharacters(bool paused) {
    for (const Ref<Character>& character : FindComponents<Character>()) {
        StateMachine<ConditionState>& condition = character->Condition();
        if (paused && condition.GetCurrentState() != ConditionState::Paused)
            condition.ChangeState(ConditionState::Paused);
        else if (!paused && condition.GetCurrentState() == ConditionState::Paused)
            condition.RestorePreviousState();
    }
}

// Only the first of overlapping changes saves the pace. From 1, changes to 0.5 and then 0.25 save
// just the 1; the first reset leaves 0.25 and the second restores 1.
void PointsKeeper::SetTimeScale(float scale) {
    if (m_TimeChanges++ == 0)
        m_ScaleBeforeChange = Time::GetScale();
    Time::SetScale(scale);
}

void PointsKeeper::ResetTimeScale() {
    if (m_TimeChanges > 0 && --m_TimeChanges > 0)
        return;
    Time::SetScale(m_ScaleBeforeChange);
}

}
