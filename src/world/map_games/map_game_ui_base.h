#pragma once

#include "engine/base/date_time.h"
#include "engine/engine.h"

namespace Engine {
class Text;
}

namespace World {

/// The base of every map game's HUD: its timers, and what only the players see.
class MapGame_UI_Base : public Behaviour {
public:
    float GetTimer() const { return m_CurrentTime; }
    /// Seconds; counted down on the server's clock.
    void SetTimer(float seconds);

    virtual void StartPreGame();
    virtual void StartGame();
    virtual void EndGame();
    virtual void ShowUIIfEnrolled();
    virtual void HideAllUI();
    /// Whether the local player's enrolment has changed since it was last asked.
    virtual bool HasEnrolledStatusChanged();

    /// "m:ss" of the whole seconds.
    static std::string FormatTime(float seconds);

protected:
    void OnStart() override;
    void OnFrame() override;
    void UpdateTime();

    Ref<Text> m_PreGameTimerText, m_TimerText, m_MapGameNameDisplay;
    Ref<SceneObject> m_ActiveDuringPregameOnly, m_ActiveDuringPlayingOnly, m_ActiveDuringGame;

    bool m_isPlaying = false;
    bool m_isPregame = false;
    bool m_isEnrolled = false;
    float m_CurrentTime = 0;
    DateTime m_lastTimeChecked;

    LUM_TYPE(MapGame_UI_Base)
};

}
