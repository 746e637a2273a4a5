#pragma once

#include "hub/progress/daily_goals/daily_goal.h"

namespace Engine {
class Button;
class Image;
class Text;
}

namespace Ui {
class vyxEventUI_ScreenCanvas;
class vyxEventUI_ScreenObject;
}

namespace Hub {

class DailyGoalDisplay;

/// Lists today's goals, pays those that are done and counts down to the next set.
class Play_DailyGoals_UIScreen : public Behaviour {
public:
    void OpenRewardsScreen();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnOpened();
    void OnClosed();
    void BuildRows();

    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    Ref<Button> m_CloseButton;
    Ref<SceneObject> m_DailyGoalsParent;
    Ref<DailyGoalDisplay> m_DailyGoalTemplate;
    Ref<Text> m_ResetTimer;
    Ref<vyxEventUI_ScreenObject> m_RewardsScreen;

    std::vector<Ref<DailyGoalDisplay>> m_DailyGoalDisplays;
    bool m_IsShown = false;

    LUM_TYPE(Play_DailyGoals_UIScreen)
};

/// One goal's row: a bar and a button until its reward has been collected, then a tick.
class DailyGoalDisplay : public Behaviour {
public:
    void Initialise(Ref<Play_DailyGoals_UIScreen> parent, std::shared_ptr<DailyGoalProgress> goal);

private:
    void UpdateLook();
    void Complete();

    Ref<SceneObject> m_IncompleteParent, m_CompleteParent;
    Ref<Image> m_IncompleteIcon, m_CompletedIcon;
    Ref<Text> m_TokenLabel, m_IncompleteDescription, m_ProgressLabel, m_CompletedDescription;
    /// Its right edge is the fill.
    Ref<RectTransform> m_ProgressBar;
    Ref<Button> m_CompleteButton;

    Ref<Play_DailyGoals_UIScreen> m_Parent;
    std::shared_ptr<DailyGoalProgress> m_Goal;

    LUM_TYPE(DailyGoalDisplay)
};

}
