#pragma once

#include "hub/progress/daily_goals/daily_goal.h"
#include "hub/progress/waiting_line.h"

namespace Hub {

/// Today's three goals, drawn afresh after each local midnight. One serves the whole run. Progress
/// waits for the player's save and the goal list, and is dropped during the tutorial.
class DailyGoalsManager : public Tracked {
public:
    using GoalPointer = std::shared_ptr<DailyGoalProgress>;
    using Goals = OrderedMap<std::string, GoalPointer>;

    static constexpr const char* SAVE_KEY = "DailyGoalsData";
    static constexpr int SAVE_VERSION = 1;

    /// None, with an error logged, while nobody is logged in.
    static Ref<DailyGoalsManager> Current();
    /// For listeners, which may subscribe whether or not anybody is logged in.
    static DailyGoalsManager& Shared();
    /// `AddProgress` and `AddProgressUnique` of `Current()`, if there is one.
    static void Add(const std::string& goalId, float amount = 1);
    static void AddUnique(const std::string& goalId, const std::string& progressId,
                          float amount = 1);
    static void Initialize();

    /// A new set was drawn.
    Event<> OnDailyGoalsChanged;
    Event<const GoalPointer&> OnDailyGoalUpdated;

    const Goals& GetCurrentGoals() const { return m_CurrentGoals; }
    bool IsInitialised() const { return m_Initialised.IsOpen(); }
    /// In local time.
    DateTime GetNextReset() const { return m_NextReset; }
    void FireOnInitialised(const Action<>& callback) { m_Initialised.Run(callback); }

    void AddProgress(const std::string& a_GoalID, float a_Progress);
    /// Each `progressId` (a seat, a book, a post) counts once a day.
    void AddProgressUnique(const std::string& a_GoalID, const std::string& progressId,
                           float a_Progress);
    void SetProgress(const std::string& a_GoalID, float value);
    void CompleteGoal(const std::string& a_GoalID);

    bool HasGoal(const std::string& a_GoalID) const;
    /// -1, with an error logged, for a goal that is not one of today's.
    float GetProgress(const std::string& a_GoalID) const;

    /// Draws new goals when the reset time has passed.
    void RefreshDailyGoals();
    void SetDebugDailyGoal(const DailyGoal& goal);

    /// Requests that come close together share one write.
    void SaveDailyGoalsProgress();
    void SaveDailyGoalsProgressNow();

private:
    DailyGoalsManager() = default;

    void OnSaveLoaded();
    void Start();
    void LoadRecord();
    void FlushPendingSave();
    void Forget();
    void OnLogout();

    void SetNewDailyGoals();
    void BeginDay(Goals goals);
    /// `change` says whether it changed the goal.
    void Advance(const std::string& goalId, std::function<bool(DailyGoalProgress&)> change);
    bool CheckInitialised() const;
    Routine SaveAfterDelay();

    Goals m_CurrentGoals;
    DateTime m_NextReset;
    WaitingLine m_Initialised;
    std::optional<RoutineHandle> m_PendingSave;
};

}
