/*
 * Reads the list of daily goals into two static maps, by category name and by goal id, and keeps
 * the state and payout of a goal in play. A start asks for the asset, `OnListLoaded` fills the
 * maps, and `ListSettled` then releases whoever called `WhenSettled`. A `DailyGoalProgress` copies
 * what it needs from its goal and works out its reward when built, so the list must have loaded by
 * then.
 */
#include "hub/progress/daily_goals/daily_goal.h"

#include "backend/login/tokens.h"
#include "core/addressable_asset_api.h"
#include "engine/base/text.h"
#include "engine/content/catalogue.h"
#include "engine/render/sprite.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "hub/progress/waiting_line.h"
#include "world/tutorial/tutorial_flags.h"

LUM_DESCRIBE_ENUM(Hub::GoalDifficulty, Easy, Medium, Hard)
LUM_DESCRIBE_RECORD(Hub::DailyGoal, Fields(UniqueID, DisplayDescription, InternalDescription,
                                           Difficulty, RequiredProgress, AdditionalReward, Needs))
LUM_DESCRIBE(Hub::DailyGoalsCategory, Engine::DataAsset, Fields(Icon, Goals))
LUM_DESCRIBE(Hub::DailyGoalsList, Engine::DataAsset,
             Fields(EasyReward, MediumReward, HardReward, Categories))
LUM_AT_EVERY_START(BeforeFirstScene, &Hub::DailyGoalsList::SetupAddressableData)

namespace Hub {

namespace {
WaitingLine ListSettled;
/// The listing of the content that the list was read from.
std::optional<uint64_t> ReadInListing;
}

// With an Easy reward of 10 and 5 additional, the total is 15. Needs a loaded list, since
// `DifficultyReward` reads the instance.
int DailyGoal::GetTotalReward() const {
    return DailyGoalsList::DifficultyReward(Difficulty) + AdditionalReward;
}

void DailyGoalsList::SetupAddressableData() {
    // Read once in a run: a later start reads it again only where a test has listed the content
    // afresh, as one that writes a list of its own does.
    if (ReadInListing == Catalogue::GetListingsAsked())
        return;
    if (ReadInListing) {
        // Closed before the maps are emptied, so that later callers wait for the new list.
        ListSettled.Close();
        DailyGoalCategories.clear();
        DailyGoals.clear();
        m_Instance = nullptr;
    }
    // Noted before the load is asked for, so another start in the same listing does not ask again.
    ReadInListing = Catalogue::GetListingsAsked();
    AddressableAssetAPI::FireOnRemoteDownloadURLValid(&LoadAddressableData);
}

void DailyGoalsList::WhenSettled(const Action<>& action) {
    ListSettled.Run(action);
}

void DailyGoalsList::LoadAddressableData() {
    Assets::LoadLater<DailyGoalsList>(Address).WhenLoaded(&OnListLoaded);
}

void DailyGoalsList::OnListLoaded(Ref<DailyGoalsList> list) {
    // Set before the line opens, because those waiting test `IsLoaded` and build goals whose
    // rewards are read from it.
    m_Instance = list;
    if (list) {
        for (const Ref<DailyGoalsCategory>& category : list->Categories) {
            DailyGoalCategories.insert_or_assign(category->GetName(), category);
            // Copied, so filling in the category leaves the asset as it was. Of two goals with one
            // id, the later replaces the earlier.
            for (DailyGoal goal : category->Goals) {
                goal.Category = category->GetName();
                DailyGoals.insert_or_assign(goal.UniqueID, goal);
            }
        }
    } else {
        Log::Error("[DailyGoalsManager] Could not initialise daily goals list.");
    }
    // Opened after a failure too; those waiting must check `IsLoaded` themselves.
    ListSettled.Open();
}

int DailyGoalsList::DifficultyReward(GoalDifficulty difficulty) {
    switch (difficulty) {
    case GoalDifficulty::Easy:
        return m_Instance->EasyReward;
    case GoalDifficulty::Medium:
        return m_Instance->MediumReward;
    case GoalDifficulty::Hard:
        return m_Instance->HardReward;
    }
    return 0;
}

DailyGoalProgress::DailyGoalProgress(const DailyGoal& goal, float progress, bool completed,
                                     UniqueAmounts uniqueProgress)
    : UniqueID(goal.UniqueID), Description(goal.DisplayDescription),
      TokenReward(goal.GetTotalReward()), Category(goal.Category), Difficulty(goal.Difficulty),
      RequiredProgress(goal.RequiredProgress), HasCompleted(completed),
      UniqueProgress(std::move(uniqueProgress)) {
    if (const Ref<DailyGoalsCategory>* category =
            DailyGoalsList::DailyGoalCategories.Find(Category))
        Icon = (*category)->Icon;
    // Goes through the setter, so a saved 12 becomes 10 if the goal now requires 10.
    SetCurrentProgress(progress);
}

void DailyGoalProgress::SetCurrentProgress(float progress) {
    m_CurrentProgress = std::min(progress, RequiredProgress);
    OnProgressChanged();
}

bool DailyGoalProgress::TryAddUniqueProgress(const std::string& progressId, float amount) {
    if (World::TutorialFlags::TutorialActive)
        return false;
    if (!UniqueProgress)
        UniqueProgress.emplace();
    // An id already present adds nothing: "a", "b", "a" at 1 apiece give 2.
    if (!UniqueProgress->try_emplace(progressId, amount).second)
        return false;
    SetCurrentProgress(m_CurrentProgress + amount);
    return true;
}

void DailyGoalProgress::TryComplete() {
    if (World::TutorialFlags::TutorialActive || !CanComplete() || HasCompleted)
        return;
    // Set before paying, so that a call arriving during the payment finds the goal collected and
    // cannot pay it twice.
    HasCompleted = true;
    Tokens::AddOrRemoveTokens(TokenReward);
    Play_Rewards_UIScreen::AddReward(RewardScreenData::OfTokens(TokenReward));
    AdobeAnalyticsActions::OnDailyGoalComplete(Strings::ToLower(Category),
                                               Strings::ToLower(EnumName(Difficulty)));
}

}
