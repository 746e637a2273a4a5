#include "minigames/framework/platformer/points_keeper.h"

LUM_DESCRIBE(Dudu::Platformer::PointsKeeper, Engine::Behaviour, Watched(m_Points, m_Paused),
             Methods(Pause, Unpause, ResetPoints))

namespace Dudu::Platformer {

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

void PointsKeeper::ResetPoints() {
    m_Points = 0;
    Time::SetScale(1);
    m_ScaleBeforePause = m_ScaleBeforeChange = 1;
    if (std::exchange(m_Paused, false))
        OnPauseChanged(false);
    OnPointsChanged(m_Points);
}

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

void PointsKeeper::SetTimeScale(float scale) {
    m_ScaleBeforeChange = Time::GetScale();
    Time::SetScale(scale);
}

void PointsKeeper::ResetTimeScale() {
    Time::SetScale(m_ScaleBeforeChange);
}

}
