#pragma once

#include "engine/engine.h"

namespace Engine {
class Sprite;
}

namespace Hub {

enum class GoalDifficulty { Easy, Medium, Hard };

struct DailyGoal {
    /// Progress is reported and saved under this.
    std::string UniqueID;
    std::string DisplayDescription;
    /// A designer's note.
    std::string InternalDescription;
    GoalDifficulty Difficulty = GoalDifficulty::Easy;
    float RequiredProgress = 1;
    /// Tokens on top of the difficulty's.
    int AdditionalReward = 0;
    /// Filled in when the list loads.
    std::string Category;
    /// See `IsOffered`.
    std::vector<std::string> Needs;

    int GetTotalReward() const;

    LUM_RECORD(DailyGoal)
};

/// Goals that share a picture. The asset's name is the category's.
class DailyGoalsCategory : public DataAsset {
public:
    Ref<Sprite> Icon;
    std::vector<DailyGoal> Goals;

    LUM_TYPE(DailyGoalsCategory)
};

/// Every goal that may be drawn, and what each difficulty pays.
class DailyGoalsList : public DataAsset {
public:
    static constexpr std::string_view Address = "Misc/Daily Goals.asset";

    /// At every start; the list is read at the first.
    static void SetupAddressableData();
    /// Once the load has ended, whether or not it succeeded.
    static void WhenSettled(const Action<>& action);
    static bool IsLoaded() { return bool(m_Instance); }
    static int DifficultyReward(GoalDifficulty difficulty);

    // These are empty until the list has loaded.
    static inline OrderedMap<std::string, Ref<DailyGoalsCategory>> DailyGoalCategories;
    static inline OrderedMap<std::string, DailyGoal> DailyGoals;

private:
    static void LoadAddressableData();
    static void OnListLoaded(Ref<DailyGoalsList> list);

    static inline Ref<DailyGoalsList> m_Instance;

    int EasyReward = 0;
    int MediumReward = 0;
    int HardReward = 0;
    std::vector<Ref<DailyGoalsCategory>> Categories;

    LUM_TYPE(DailyGoalsList)
};

/// One of today's goals.
class DailyGoalProgress {
public:
    /// What each distinct thing has added.
    using UniqueAmounts = std::optional<OrderedMap<std::string, float>>;

    explicit DailyGoalProgress(const DailyGoal& goal, float progress = 0, bool completed = false,
                               UniqueAmounts uniqueProgress = {});

    float GetCurrentProgress() const { return m_CurrentProgress; }
    /// Stops at the requirement.
    void SetCurrentProgress(float progress);
    bool CanComplete() const { return m_CurrentProgress >= RequiredProgress; }
    /// False when `progressId` has been counted already.
    bool TryAddUniqueProgress(const std::string& progressId, float amount);
    /// Pays the reward, once, when the goal has been reached.
    void TryComplete();

    bool operator==(const DailyGoalProgress& other) const { return UniqueID == other.UniqueID; }

    std::string UniqueID;
    Ref<Sprite> Icon;
    std::string Description;
    int TokenReward;
    std::string Category;
    GoalDifficulty Difficulty;
    float RequiredProgress;
    /// The reward has been collected.
    bool HasCompleted;
    UniqueAmounts UniqueProgress;
    Event<> OnProgressChanged;

private:
    float m_CurrentProgress = 0;
};

}
