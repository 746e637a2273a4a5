/*
 * Keeps the logged-in player's goals for the day: loads them, draws new ones, counts progress,
 * pays and saves. Once the save and the goal list are both ready, `Start` restores the record,
 * draws a set if the reset has passed, and opens `m_Initialised`, for which progress and
 * completion wait. Changes then go through `Advance` or `CompleteGoal`, which raise
 * `OnDailyGoalUpdated`, and that schedules a delayed write. Logging out writes what is pending,
 * closes the line and forgets the goals, so the next player starts from their own record.
 */
#include "hub/progress/daily_goals/daily_goals_manager.h"

#include "backend/login/login_manager.h"
#include "backend/login/tokens.h"
#include "backend/save/save_system.h"
#include "core/events/static_component_events.h"
#include "core/save/vyx_prefs.h"
#include "hub/progress/offering.h"
#include "world/tutorial/tutorial_flags.h"

namespace Hub {

/// The stored form of a day's goals.
struct DailyGoalsSaveData {
    // Holds just what changes in play. Description, reward and requirement are taken from the goal
    // list again on loading, so edits to the list reach goals already under way.
    struct Goal {
        bool HasCompleted = false;
        float CurrentProgress = 0;
        DailyGoalProgress::UniqueAmounts UniqueProgress;

        LUM_RECORD(Goal)
    };

    // A record with a version other than `SAVE_VERSION` is passed over and a new set can be drawn.
    int SaveVersion = 0;
    DateTime NextReset;
    OrderedMap<std::string, Goal> GoalProgress;

    LUM_RECORD(DailyGoalsSaveData)
};

}

LUM_DESCRIBE_RECORD(Hub::DailyGoalsSaveData::Goal,
                    Fields(HasCompleted, CurrentProgress, UniqueProgress))
LUM_DESCRIBE_RECORD(Hub::DailyGoalsSaveData, Fields(SaveVersion, NextReset, GoalProgress))
// Ahead of the save system, so that a pending write is made before its last one.
LUM_START_UP(Setup, &Hub::DailyGoalsManager::Initialize)

namespace Hub {

namespace {

// Easy and Medium goals share one pool, so a day may have two of the same difficulty.
constexpr int GentleGoalsPerDay = 2;
constexpr int HardGoalsPerDay = 1;
constexpr float SaveDelaySeconds = 0.5f;

// Takes the pool by value because it removes each goal as it is drawn, so none comes up twice. A
// pool smaller than `count` simply gives fewer goals.
void DrawInto(DailyGoalsManager::Goals& drawn, std::vector<DailyGoal> pool, int count) {
    for (; count > 0 && !pool.empty(); --count) {
        const auto goal = pool.begin() + Random::Range(0, int(pool.size()));
        drawn.insert_or_assign(goal->UniqueID, std::make_shared<DailyGoalProgress>(*goal));
        pool.erase(goal);
    }
}

// Both goals receive the full amount: a gain of 50 adds 50 to each. `Advance` ignores whichever is
// not among today's.
void CountTokensGained(int amount) {
    DailyGoalsManager::Add("TOKENS_100", float(amount));
    DailyGoalsManager::Add("TOKENS_300", float(amount));
}

}

DailyGoalsManager& DailyGoalsManager::Shared() {
    // Never deleted, so it stays valid for listeners and for the flush at quitting, whatever the
    // order in which statics are destroyed.
    static DailyGoalsManager& shared = *new DailyGoalsManager;
    return shared;
}

Ref<DailyGoalsManager> DailyGoalsManager::Current() {
    if (LoginManager::IsLoggedIn())
        return &Shared();
    Log::Error("[LoginManager] Tried to access DailyGoals, but no player is logged in.");
    return {};
}

void DailyGoalsManager::Add(const std::string& goalId, float amount) {
    if (const Ref<DailyGoalsManager> goals = Current())
        goals->AddProgress(goalId, amount);
}

void DailyGoalsManager::AddUnique(const std::string& goalId, const std::string& progressId,
                                  float amount) {
    if (const Ref<DailyGoalsManager> goals = Current())
        goals->AddProgressUnique(goalId, progressId, amount);
}

void DailyGoalsManager::Initialize() {
    DailyGoalsManager* self = &Shared();
    self->OnDailyGoalUpdated.Add(self, &DailyGoalsManager::SaveDailyGoalsProgress);
    SaveSystem::FireOnInitialised({self, &DailyGoalsManager::OnSaveLoaded});
    // The flush belongs to the step before logout because `OnLogout` empties the goals; a write
    // after that would store an empty set.
    LoginManager::SubscribeOnPreLogout({self, &DailyGoalsManager::FlushPendingSave});
    Application::OnQuit.Add(self, &DailyGoalsManager::FlushPendingSave);
    LoginManager::SubscribeOnLogout({self, &DailyGoalsManager::OnLogout});
    Tokens::OnTokensGained.Add(&CountTokensGained);
}

void DailyGoalsManager::OnSaveLoaded() {
    // The record names its goals by id, so it cannot be read without the list.
    DailyGoalsList::WhenSettled({this, &DailyGoalsManager::Start});
}

void DailyGoalsManager::Start() {
    // The list may settle long after the save loaded, so the player may have logged out by now.
    if (!LoginManager::IsLoggedIn() || !SaveSystem::IsInitialLoadComplete())
        return;
    if (DailyGoalsList::IsLoaded()) {
        LoadRecord();
        if (Time::LocalNow() > m_NextReset)
            SetNewDailyGoals();
    }
    // Opened last, so that progress held back until now is counted towards the restored or newly
    // drawn goals. It opens even without a list; there are then no goals, and progress finds
    // nothing to change.
    m_Initialised.Open();
}

void DailyGoalsManager::LoadRecord() {
    if (!vyxPrefs::HasKey(SAVE_KEY))
        return;
    try {
        const auto record = FromJson<DailyGoalsSaveData>(vyxPrefs::GetValue<std::string>(SAVE_KEY));
        if (record.SaveVersion != SAVE_VERSION)
            return;
        m_NextReset = record.NextReset;
        m_CurrentGoals.clear();
        for (const auto& [id, saved] : record.GoalProgress) {
            const DailyGoal* goal = DailyGoalsList::DailyGoals.Find(id);
            // One unknown id rejects the whole record: the handler below forgets the goals
            // restored so far, and `Start` draws a full new set instead of keeping a partial one.
            if (!goal)
                throw std::runtime_error("Goal '" + id + "' does not exist!");
            m_CurrentGoals.insert_or_assign(
                id, std::make_shared<DailyGoalProgress>(*goal, saved.CurrentProgress,
                                                        saved.HasCompleted, saved.UniqueProgress));
        }
    } catch (const std::exception& failure) {
        Log::Error("[DailyGoalsManager] Exception caught while loading daily goals progress: {}",
                   failure.what());
        Forget();
    }
}

void DailyGoalsManager::Forget() {
    m_CurrentGoals.clear();
    // Earlier than the present time, so the next check in `Start` draws a set unless a record
    // supplies a later reset.
    m_NextReset = DateTime::Min();
}

void DailyGoalsManager::OnLogout() {
    // Closed first, so progress reported from here on waits for the next login.
    m_Initialised.Close();
    Forget();
}

void DailyGoalsManager::RefreshDailyGoals() {
    if (IsInitialised() && DailyGoalsList::IsLoaded() && Time::LocalNow() > m_NextReset)
        SetNewDailyGoals();
}

void DailyGoalsManager::SetNewDailyGoals() {
    std::vector<DailyGoal> gentle, hard;
    // `m_CurrentGoals` still holds the old set here, which keeps its goals from being drawn twice
    // running. It is replaced only in `BeginDay`, once the draw is finished.
    for (const auto& [id, goal] : DailyGoalsList::DailyGoals)
        if (!m_CurrentGoals.contains(id) && IsOffered(goal.Needs))
            (goal.Difficulty == GoalDifficulty::Hard ? hard : gentle).push_back(goal);

    Goals drawn;
    DrawInto(drawn, std::move(gentle), GentleGoalsPerDay);
    DrawInto(drawn, std::move(hard), HardGoalsPerDay);
    BeginDay(std::move(drawn));
}

void DailyGoalsManager::SetDebugDailyGoal(const DailyGoal& goal) {
    // Replaces the whole set with this one goal, until the next reset.
    BeginDay({{goal.UniqueID, std::make_shared<DailyGoalProgress>(goal)}});
}

void DailyGoalsManager::BeginDay(Goals goals) {
    m_CurrentGoals = std::move(goals);
    // Midnight at the end of the local day: a set begun at 18:30 on the 4th lasts until 00:00 on
    // the 5th.
    m_NextReset = Time::LocalNow().GetDate().AddDays(1);
    OnDailyGoalsChanged();
}

void DailyGoalsManager::Advance(const std::string& goalId,
                                std::function<bool(DailyGoalProgress&)> change) {
    if (World::TutorialFlags::TutorialActive)
        return;
    // The id and the change are captured by value, since this may run long after the caller has
    // returned.
    FireOnInitialised({this, [this, goalId, change] {
                           // Refreshed first, so progress made after midnight counts towards the
                           // new day's goals and not the old ones.
                           RefreshDailyGoals();
                           const GoalPointer* goal = m_CurrentGoals.Find(goalId);
                           // A goal that has reached its requirement takes no more changes.
                           // `change` returning false, as for an id already counted, means no
                           // event and so no write.
                           if (goal && !(*goal)->CanComplete() && change(**goal))
                               OnDailyGoalUpdated(GoalPointer(*goal));
                       }});
}

void DailyGoalsManager::AddProgress(const std::string& a_GoalID, float a_Progress) {
    if (a_Progress <= 0)
        return;
    Advance(a_GoalID, [a_Progress](DailyGoalProgress& goal) {
        goal.SetCurrentProgress(goal.GetCurrentProgress() + a_Progress);
        return true;
    });
}

void DailyGoalsManager::AddProgressUnique(const std::string& a_GoalID,
                                          const std::string& progressId, float a_Progress) {
    if (a_Progress <= 0 || progressId.empty())
        return;
    Advance(a_GoalID, [progressId, a_Progress](DailyGoalProgress& goal) {
        return goal.TryAddUniqueProgress(progressId, a_Progress);
    });
}

// Unlike `AddProgress`, this may lower the progress or set it to zero, but not once the goal has
// been reached, as `Advance` then skips it.
void DailyGoalsManager::SetProgress(const std::string& a_GoalID, float value) {
    Advance(a_GoalID, [value](DailyGoalProgress& goal) {
        goal.SetCurrentProgress(value);
        return true;
    });
}

void DailyGoalsManager::CompleteGoal(const std::string& a_GoalID) {
    if (World::TutorialFlags::TutorialActive)
        return;
    // Does not refresh first, so a reached goal can still be collected after midnight while its
    // set is in place.
    FireOnInitialised({this, [this, a_GoalID] {
                           if (!m_CurrentGoals.contains(a_GoalID))
                               return;
                           // Held, because paying counts towards other goals and so may draw a new
                           // set.
                           const GoalPointer goal = m_CurrentGoals.at(a_GoalID);
                           goal->TryComplete();
                           OnDailyGoalUpdated(goal);
                       }});
}

bool DailyGoalsManager::CheckInitialised() const {
    if (!IsInitialised())
        Log::Error(
            "[DailyGoalsManager] Tried to use daily goal system before user's save data is ready.");
    return IsInitialised();
}

bool DailyGoalsManager::HasGoal(const std::string& a_GoalID) const {
    return CheckInitialised() && m_CurrentGoals.contains(a_GoalID);
}

float DailyGoalsManager::GetProgress(const std::string& a_GoalID) const {
    if (!CheckInitialised())
        return -1;
    if (const GoalPointer* goal = m_CurrentGoals.Find(a_GoalID))
        return (*goal)->GetCurrentProgress();
    Log::Error(
        "[DailyGoalsManager] Tried to get progress of a goal that isn't active! [a_GoalID={}]",
        a_GoalID);
    return -1;
}

void DailyGoalsManager::SaveDailyGoalsProgress() {
    // The write reads the goals when it happens, so later changes are included: updates at 0, 0.2
    // and 0.4 seconds share the write at 0.5.
    if (m_PendingSave)
        return;
    if (const Ref<StaticComponentEvents> host = StaticComponentEvents::Instance())
        m_PendingSave = host->StartRoutine(SaveAfterDelay());
}

Routine DailyGoalsManager::SaveAfterDelay() {
    co_await RealSeconds(SaveDelaySeconds);
    // Cleared before writing, so that `FlushPendingSave` does not try to stop a routine that is
    // already finishing, and the next update starts a new delay.
    m_PendingSave.reset();
    SaveDailyGoalsProgressNow();
}

/// A write after a logout or the game's end would be lost, or land in the next player's save.
void DailyGoalsManager::FlushPendingSave() {
    if (!m_PendingSave)
        return;
    // The routine is stopped as well as cleared; otherwise its delayed write would still follow.
    std::exchange(m_PendingSave, std::nullopt)->Stop();
    SaveDailyGoalsProgressNow();
}

void DailyGoalsManager::SaveDailyGoalsProgressNow() {
    DailyGoalsSaveData record{.SaveVersion = SAVE_VERSION, .NextReset = m_NextReset};
    for (const auto& [id, goal] : m_CurrentGoals)
        record.GoalProgress.insert_or_assign(
            id, {goal->HasCompleted, goal->GetCurrentProgress(), goal->UniqueProgress});
    vyxPrefs::Set(SAVE_KEY, ToJson(record, JsonStyle::General));
}

}
