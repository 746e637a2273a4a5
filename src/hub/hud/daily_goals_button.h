#pragma once

#include "hub/progress/daily_goals/daily_goals_manager.h"

namespace Engine {
class Button;
class Text;
}

namespace Hub {

/// Counts down to the next goals, and wears a badge while a reward waits to be collected.
class DailyGoalsUIButton : public Behaviour {
public:
    void OnDailyGoalUpdated(const DailyGoalsManager::GoalPointer& a_Progress) { RefreshBadge(); }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void ShowReady(bool isReady);
    void RefreshBadge();

    Ref<Button> m_Button;
    Ref<SceneObject> m_NotificationIcon;
    Ref<SceneObject> m_ResetTimerParent;
    Ref<Text> m_ResetTimerText;

    LUM_TYPE(DailyGoalsUIButton)
};

}
