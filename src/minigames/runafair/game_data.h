#pragma once

#include "minigames/framework/util/game_util.h"
#include "minigames/runafair/runafair_brand.h"

namespace RunAFair {

/// A crowd that arrives together in a sale frenzy, one entry a customer.
struct FrenzyCustomerGroupOption {
    std::vector<CustomerType> customerTypes;

    LUM_RECORD(FrenzyCustomerGroupOption)
};

/// One arrival: a customer of one of `customerTypes`, after a fixed or a drawn wait in seconds.
struct RunAFairLevelPaceCustomerData {
    std::vector<CustomerType> customerTypes;
    float waitTime = 0;
    bool isRandomWait = false;
    float waitMinTime = 0;
    float waitMaxTime = 0;

    LUM_RECORD(RunAFairLevelPaceCustomerData)
};

struct RunAFairLevelPaceSegmentData {
    /// In the order they come.
    std::vector<RunAFairLevelPaceCustomerData> customers;

    LUM_RECORD(RunAFairLevelPaceSegmentData)
};

/// A stretch of a level's pacing: its segments played through, and then again `repeatTotal` more
/// times. Below `minCustomers` in the shop the waits are halved; at `maxCustomers` nobody more is
/// sent.
struct RunAFairLevelPaceData {
    /// Only a label.
    std::string name;
    int repeatTotal = 0;
    int minCustomers = 0;
    int maxCustomers = 0;
    std::vector<RunAFairLevelPaceSegmentData> segments;

    LUM_RECORD(RunAFairLevelPaceData)
};

/// One shop to run: its scene, its clock in seconds and how its customers come.
struct RunAFairLevelData {
    /// Only enabled levels count toward a difficulty's levels passed.
    bool isEnabled = true;
    bool isTutorial = false;
    /// Without them a play is never judged.
    bool hasResultRewards = true;
    int id = 0;
    int num = 0;
    std::string name;
    std::string sceneName;
    float totalTime = 0;
    int frenzyCustomerMin = 0;
    int frenzyCustomerMax = 0;
    std::vector<FrenzyCustomerGroupOption> frenzyCustomerOptions;
    DifficultyOption difficulty = DifficultyOption::EASY;
    /// Walked in order, and from the first again after the last.
    std::vector<RunAFairLevelPaceData> pacingOptions;

    LUM_RECORD(RunAFairLevelData)
};

/// Serving `passTarget` customers passes, and records `medals`.
struct RunAFairResultRewardData {
    DifficultyOption difficulty = DifficultyOption::EASY;
    int passTarget = 0;
    int medals = 0;

    LUM_RECORD(RunAFairResultRewardData)
};

struct RunAFairLevelResultRewardData {
    int levelId = 0;
    /// One a difficulty.
    std::vector<RunAFairResultRewardData> items;

    LUM_RECORD(RunAFairLevelResultRewardData)
};

struct RunAFairDifficultySettingData {
    DifficultyOption option = DifficultyOption::EASY;

    LUM_RECORD(RunAFairDifficultySettingData)
};

/// How long a customer of `type` waits for its order, in seconds, and the books that it wants, one
/// entry a book.
struct RunAFairCustomerSettingData {
    CustomerType type = CustomerType::TYPE_1;
    float orderTotalTime = 0;
    std::vector<BookType> bookTypes;

    LUM_RECORD(RunAFairCustomerSettingData)
};

/// Everything that differs between the levels. A lookup that finds nothing is a fault of the data,
/// and throws.
class RunAFairDataAsset : public DataAsset {
public:
    /// "{0}" takes a level's `sceneName`; the last part of the path names the scene.
    std::string sceneFolderPath;
    std::vector<RunAFairLevelData> levels;
    std::vector<RunAFairDifficultySettingData> difficulties;
    std::vector<RunAFairLevelResultRewardData> levelRewards;
    std::vector<RunAFairCustomerSettingData> customerSettings;

    std::vector<RunAFairLevelData> GetEnabledLevels() const;
    int GetEnabledLevelsCount() const;
    int GetEnabledLevelsCount(DifficultyOption difficulty) const;
    int GetMaxLevelId() const;
    /// The first with that id, enabled or not.
    const RunAFairLevelData& GetLevel(int id) const;
    const RunAFairLevelData* FindLevel(int id) const;
    /// The first marked as the tutorial; none when there is none.
    const RunAFairLevelData* FindTutorialLevel() const;
    const RunAFairResultRewardData& GetLevelResultReward(int levelId,
                                                         DifficultyOption difficulty) const;
    const RunAFairCustomerSettingData& GetCustomerSetting(CustomerType type) const;
    /// The name of the level's scene, the last part of its path.
    std::string GetSceneName(const RunAFairLevelData& level) const;

    LUM_TYPE(RunAFairDataAsset)
};

struct SceneBookTemplateItem {
    BookType type = BookType::VORNASH;
    Ref<Template> Template;

    LUM_RECORD(SceneBookTemplateItem)
};

struct BookRequestTemplateItem {
    BookType type = BookType::VORNASH;
    Ref<Template> Template;

    LUM_RECORD(BookRequestTemplateItem)
};

struct CustomerProfileTemplateItem {
    CustomerType type = CustomerType::TYPE_1;
    Ref<Template> Template;

    LUM_RECORD(CustomerProfileTemplateItem)
};

struct CustomerPlayerTemplateItem {
    CustomerType type = CustomerType::TYPE_1;
    Ref<Template> Template;

    LUM_RECORD(CustomerPlayerTemplateItem)
};

/// Hands out the templates that the game makes while it runs: the player, the spawner, the books
/// of each brand, the order icons and portraits on the cards, and the customers. A type without a
/// template is a fault of the data, and throws.
class RunAFairTemplateManager : public Behaviour {
public:
    Ref<Template> PlayerTemplate;
    Ref<Template> CustomerSpawnerTemplate;
    Ref<Template> ShoppingBagTemplate;
    std::vector<SceneBookTemplateItem> SceneBookTemplates;
    std::vector<BookRequestTemplateItem> BookRequestTemplates;
    std::vector<CustomerProfileTemplateItem> CustomerProfileTemplates;
    std::vector<CustomerPlayerTemplateItem> CustomerPlayerTemplates;

    /// The one in the loaded scenes; null when there is none.
    static Ref<RunAFairTemplateManager> Instance();

    Ref<Template> GetSceneBookTemplate(BookType type) const;
    Ref<Template> GetBookRequestTemplate(BookType type) const;
    Ref<Template> GetCustomerProfileTemplate(CustomerType type) const;
    Ref<Template> GetCustomerPlayerTemplate(CustomerType type) const;

    LUM_TYPE(RunAFairTemplateManager)
};

/// The game's saved progress, under "RunAFairPlayer". Level results use area 0, the level's id,
/// the customers served as the best score and the medals as the status score.
struct RunAFairPlayerData : Dudu::GamePlayerData {
    LUM_RECORD(RunAFairPlayerData)
};

enum class RunAFairSessionResultType { UNKNOWN = 0, FAILED = 1, PASSED = 2 };
/// The warning a minute before the end, and the last one at fifteen seconds.
enum class RunAFairTimeWarningType { WARNING_1 = 0, WARNING_FINAL = 1 };

/// The play now running; never saved.
struct RunAFairSessionData {
    RunAFairSessionResultType resultType = RunAFairSessionResultType::UNKNOWN;
    /// None when the play failed.
    int medals = 0;
    int ordersCompleted = 0;
    int booksBought = 0;
    /// Of the play clock, in seconds.
    float passedTime = 0;
    float totalTime = 0;
    bool isTutorial = false;
    bool isBestScore = false;
    /// The clock runs and the shop's events count.
    bool isActive = false;
    bool isStarted = false;
    /// The clock has run out.
    bool isCompleted = false;
    bool newLevelPassed = false;
    /// Which warnings have been shown.
    std::map<RunAFairTimeWarningType, bool> timeWarniningValues = NewWarnings();

    float RemainingTime() const { return std::max(totalTime - passedTime, 0.0f); }
    bool IsResultPassed() const { return resultType == RunAFairSessionResultType::PASSED; }
    /// Everything back to nothing, the tutorial flag too, and no warning shown.
    void ResetToStart() { *this = {}; }

    static std::map<RunAFairTimeWarningType, bool> NewWarnings() {
        return {{RunAFairTimeWarningType::WARNING_1, false},
                {RunAFairTimeWarningType::WARNING_FINAL, false}};
    }

    LUM_RECORD(RunAFairSessionData)
};

/// The game record in the player's save, and what is worked out from it. Every call reads the
/// store anew.
namespace RunAFairUtils {
bool HasPlayer();
/// A new record when nothing, or nothing readable, is stored.
RunAFairPlayerData GetPlayer();
void SavePlayer(const RunAFairPlayerData& playerData);
void ClearPlayer();
/// Selects the easy level where nothing is selected and drops the results of levels that the asset
/// lacks; saves only when that changed something.
void InvalidatePlayer(const RunAFairDataAsset& gameData);
/// Each difficulty has one level, whose id is the difficulty's: easy and anything else give 0.
using Dudu::GameUtil::GetLevelForDifficulty;
/// The number of customers to serve.
std::string GetObjectiveLabel(const RunAFairDataAsset& gameData, int levelNum,
                              DifficultyOption difficulty);
/// The number of customers to serve with its unit, as the objectives' cards show it beside the
/// medal: "BRONZE 2 CUSTOMERS", where a bare number would not say what it counts.
std::string GetObjectiveText(const RunAFairDataAsset& gameData, int levelNum,
                             DifficultyOption difficulty);
/// The first difficulty with levels still to pass; `NONE`, and `allLevelsPassed`, when there is
/// none.
DifficultyOption GetNextDifficultyOption(const RunAFairDataAsset& gameData, bool& allLevelsPassed);
}

}
