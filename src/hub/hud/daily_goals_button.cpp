/*
 * Keeps the daily goals button locked until the goals manager is initialised, then unlocks it with
 * its timer and badge. The manager's two events refresh the badge between OnEnable and OnDisable,
 * while the timer is worked out anew each frame.
 */
#include "hub/hud/daily_goals_button.h"

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

LUM_DESCRIBE(Hub::DailyGoalsUIButton, Engine::Behaviour,
             Fields(m_Button, m_NotificationIcon, m_ResetTimerParent, m_ResetTimerText))

namespace Hub {

void DailyGoalsUIButton::OnEnable() {
    // Locks before registering, so that a callback that runs at once is not undone.
    ShowReady(false);
    DailyGoalsManager& goals = DailyGoalsManager::Shared();
    goals.FireOnInitialised({this, [this] { ShowReady(true); }});
    goals.OnDailyGoalUpdated.Add(this, &Self::OnDailyGoalUpdated);
    goals.OnDailyGoalsChanged.Add(this, &Self::RefreshBadge);
}

void DailyGoalsUIButton::OnDisable() {
    DailyGoalsManager::Shared().OnDailyGoalUpdated.RemoveAllOf(this);
    DailyGoalsManager::Shared().OnDailyGoalsChanged.RemoveAllOf(this);
}

void DailyGoalsUIButton::OnFrame() {
    const DailyGoalsManager& goals = DailyGoalsManager::Shared();
    if (!goals.IsInitialised())
        return;
    // Stops at zero once the reset time has passed. With 5 hours and 7 minutes left, the text
    // reads 05:07.
    const TimeSpan left = std::max(goals.GetNextReset() - Time::LocalNow(), TimeSpan());
    m_ResetTimerText->SetText(fmt::format("{:02}:{:02}", left.GetHours(), left.GetMinutes()));
}

void DailyGoalsUIButton::ShowReady(bool isReady) {
    m_Button->SetInteractable(isReady);
    m_ResetTimerParent->SetActive(isReady);
    m_NotificationIcon->SetActive(false);
    if (isReady)
        RefreshBadge();
}

void DailyGoalsUIButton::RefreshBadge() {
    bool hasReward = false;
    // One goal that can be completed and has not been is enough for the badge.
    for (const auto& [id, goal] : DailyGoalsManager::Shared().GetCurrentGoals())
        hasReward |= goal->CanComplete() && !goal->HasCompleted;
    m_NotificationIcon->SetActive(hasReward);
}

}
