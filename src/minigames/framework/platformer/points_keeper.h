#pragma once

#include "core/singletons/component_singleton.h"

namespace Dudu::Platformer {

using namespace Lumtree;

/// The points of a platform game's run, which outlive its level scenes, with the game's pause and
/// its time scale. It stands beside the game's hub hooks, which outlive the scenes too; a copy that
/// a later scene brings takes itself away. A game that counts more derives from it.
class PointsKeeper : public ComponentSingleton<PointsKeeper> {
public:
    /// For the points display.
    Event<int> OnPointsChanged;
    /// For the pause screen.
    Event<bool> OnPauseChanged;
    /// For a game's named panels: the panel, and whether it shows.
    Event<std::string, bool> OnPanelChanged;

    int GetPoints() const { return m_Points; }
    virtual void AddPoints(int points);
    virtual void SetPoints(int points);
    /// No points, time running at its usual pace, and no pause.
    virtual void ResetPoints();

    bool IsPaused() const { return m_Paused; }
    /// Stops the game's time; when it stands still already, starts it again.
    void Pause();
    void Unpause();
    /// The same, showing or hiding the panel of that name ("" is the pause screen), and pausing
    /// or freeing the characters too.
    void PausePanel(const std::string& panel);
    void UnpausePanel(const std::string& panel);
    /// Changes the pace of the game's time, as a slow-time pickup does, until `ResetTimeScale`.
    /// Changes that overlap give the pace from before the first back when the last one ends.
    void SetTimeScale(float scale);
    void ResetTimeScale();

protected:
    void OnCreate() override;
    void PauseCharacters(bool paused);

private:
    int m_Points = 0;
    bool m_Paused = false;
    float m_ScaleBeforePause = 1;
    float m_ScaleBeforeChange = 1;
    /// The pace changes in force.
    int m_TimeChanges = 0;

    LUM_TYPE(PointsKeeper)
};

}
