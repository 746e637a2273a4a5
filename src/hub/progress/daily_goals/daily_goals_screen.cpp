/*
 * Shows the day's goals as rows, with a countdown to the next set. Opening the screen refreshes
 * the goals, builds a row for each and listens for a new set; while it is shown, each frame
 * refreshes again, so passing midnight rebuilds the rows. A row shares its goal with
 * `DailyGoalsManager`, and its button collects the reward there before opening the rewards screen.
 */
#include "hub/progress/daily_goals/daily_goals_screen.h"

#include "backend/login/login_manager.h"
#include "core/events/component_extentions.h"
#include "core/helpers/value_extensions.h"
#include "engine/base/format.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "hub/progress/rows.h"
#include "ui/screens/event_ui_screen.h"

LUM_DESCRIBE(Hub::Play_DailyGoals_UIScreen, Engine::Behaviour,
             Fields(m_ScreenCanvas, m_CloseButton, m_DailyGoalsParent, m_DailyGoalTemplate,
                    m_ResetTimer, m_RewardsScreen))
LUM_DESCRIBE(Hub::DailyGoalDisplay, Engine::Behaviour,
             Fields(m_IncompleteParent, m_CompleteParent, m_IncompleteIcon, m_CompletedIcon,
                    m_TokenLabel, m_IncompleteDescription, m_ProgressLabel, m_CompletedDescription,
                    m_ProgressBar, m_CompleteButton))

namespace Hub {

void Play_DailyGoals_UIScreen::OnCreate() {
    m_ScreenCanvas->OnOpenScreenEvent.Add(this, &Play_DailyGoals_UIScreen::OnOpened);
    m_ScreenCanvas->OnCloseScreenEvent.Add(this, &Play_DailyGoals_UIScreen::OnClosed);
}

void Play_DailyGoals_UIScreen::OnOpened() {
    // Drops any earlier subscription, so that opening twice in a row does not build the rows twice
    // for one change.
    OnClosed();
    DailyGoalsManager& goals = DailyGoalsManager::Shared();
    if (!goals.IsInitialised()) {
        Log::Error("[Play_DailyGoals_UIScreen] Daily Goals screen opened but DailyGoalsManager has "
                   "not been initialised - we probably shouldn't be here.");
        // The opening that is under way would undo a close made inside this call.
        RunAfterFrames(this, 1, {this, [this] { m_CloseButton->OnClick(); }});
        return;
    }
    // Done before subscribing: a set drawn here is picked up by the `BuildRows` below and not
    // built a second time through the event.
    goals.RefreshDailyGoals();
    BuildRows();
    goals.OnDailyGoalsChanged.Add(this, &Play_DailyGoals_UIScreen::BuildRows);
    m_IsShown = true;
}

void Play_DailyGoals_UIScreen::OnClosed() {
    DailyGoalsManager::Shared().OnDailyGoalsChanged.RemoveAllOf(this);
    m_IsShown = false;
}

void Play_DailyGoals_UIScreen::OnFrame() {
    // After a logout the reset time is the earliest date there is, which would give a meaningless
    // countdown.
    if (!m_IsShown || !LoginManager::IsLoggedIn())
        return;
    DailyGoalsManager& goals = DailyGoalsManager::Shared();
    // Comes before the subtraction, so that just after midnight the time left is measured to the
    // next reset and not to the one just passed. At 21:30 it is two and a half hours.
    goals.RefreshDailyGoals();
    const TimeSpan left = goals.GetNextReset() - Time::LocalNow();
    m_ResetTimer->SetText("Resets in " + TimeSpanExtensions::ToNiceLongString(left));
}

void Play_DailyGoals_UIScreen::BuildRows() {
    DestroyRows(m_DailyGoalDisplays);
    for (const auto& [id, goal] : DailyGoalsManager::Shared().GetCurrentGoals())
        m_DailyGoalDisplays.emplace_back(Instantiate(m_DailyGoalTemplate, m_DailyGoalsParent))
            ->Initialise(this, goal);
}

void Play_DailyGoals_UIScreen::OpenRewardsScreen() {
    if (m_RewardsScreen)
        m_RewardsScreen->Open(m_ScreenCanvas->GetScreenOwner());
}

void DailyGoalDisplay::Initialise(Ref<Play_DailyGoals_UIScreen> parent,
                                  std::shared_ptr<DailyGoalProgress> goal) {
    m_Parent = parent;
    // Shared ownership keeps the goal alive for this row even after the manager has moved on to
    // another set.
    m_Goal = std::move(goal);
    UpdateLook();
    // Removed before being added, so a row initialised again still collects once per press.
    m_CompleteButton->OnClick.RemoveAllOf(this);
    m_CompleteButton->OnClick.Add(this, &DailyGoalDisplay::Complete);
}

void DailyGoalDisplay::UpdateLook() {
    const DailyGoalProgress& goal = *m_Goal;
    m_IncompleteParent->SetActive(!goal.HasCompleted);
    m_CompleteParent->SetActive(goal.HasCompleted);
    m_IncompleteIcon->SetSprite(goal.Icon);
    m_CompletedIcon->SetSprite(goal.Icon);
    m_IncompleteDescription->SetText(goal.Description);
    m_CompletedDescription->SetText(goal.Description);
    m_TokenLabel->SetText(std::to_string(goal.TokenReward));
    // Progress shows at most one decimal: 2.5 of 5 reads "2.5/5", and 2 of 5 reads "2/5".
    m_ProgressLabel->SetText(
        Format::Composite("{0:0.#}/{1}", goal.GetCurrentProgress(), goal.RequiredProgress));
    // 3 of 4 gives 0.75. A requirement of zero counts as reached, so it takes the first branch and
    // is never divided by.
    const float share = goal.CanComplete() ? 1 : goal.GetCurrentProgress() / goal.RequiredProgress;
    // Only the right edge moves; the vertical anchor is kept.
    m_ProgressBar->SetAnchorMax({share, m_ProgressBar->GetAnchorMax().y});
    m_CompleteButton->SetInteractable(goal.CanComplete());
}

void DailyGoalDisplay::Complete() {
    if (const Ref<DailyGoalsManager> goals = DailyGoalsManager::Current())
        goals->CompleteGoal(m_Goal->UniqueID);
    // Opened after the goal has been paid, because paying is what adds the reward to that screen.
    m_Parent->OpenRewardsScreen();
    // The row listens to no progress event, so it must switch itself to the completed look.
    UpdateLook();
}

}
