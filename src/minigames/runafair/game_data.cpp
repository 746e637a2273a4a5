/*
 * Answers lookups in the level data and the template lists, and reads and writes the saved player
 * record. Lookups are linear searches in which the first match wins; most throw through `Missing`
 * when nothing matches, while the `Find` methods return null. `RunAFairUtils` joins the two sides,
 * measuring the saved results against the asset's enabled levels to find the next difficulty to
 * play.
 */
#include "minigames/runafair/game_data.h"

LUM_DESCRIBE_RECORD(RunAFair::FrenzyCustomerGroupOption, Fields(customerTypes))
LUM_DESCRIBE_RECORD(RunAFair::RunAFairLevelPaceCustomerData,
                    Fields(customerTypes, waitTime, isRandomWait, waitMinTime, waitMaxTime))
LUM_DESCRIBE_RECORD(RunAFair::RunAFairLevelPaceSegmentData, Fields(customers))
LUM_DESCRIBE_RECORD(RunAFair::RunAFairLevelPaceData,
                    Fields(name, repeatTotal, minCustomers, maxCustomers, segments))
LUM_DESCRIBE_RECORD(RunAFair::RunAFairLevelData,
                    Fields(isEnabled, isTutorial, hasResultRewards, id, num, name, sceneName,
                           totalTime, frenzyCustomerMin, frenzyCustomerMax, frenzyCustomerOptions,
                           difficulty, pacingOptions))
LUM_DESCRIBE_RECORD(RunAFair::RunAFairResultRewardData, Fields(difficulty, passTarget, medals))
LUM_DESCRIBE_RECORD(RunAFair::RunAFairLevelResultRewardData, Fields(levelId, items))
LUM_DESCRIBE_RECORD(RunAFair::RunAFairDifficultySettingData, Fields(option))
LUM_DESCRIBE_RECORD(RunAFair::RunAFairCustomerSettingData, Fields(type, orderTotalTime, bookTypes))
LUM_DESCRIBE(RunAFair::RunAFairDataAsset, Engine::DataAsset,
             Fields(sceneFolderPath, levels, difficulties, levelRewards, customerSettings))
LUM_DESCRIBE_RECORD(RunAFair::SceneBookTemplateItem, Fields(type, Template))
LUM_DESCRIBE_RECORD(RunAFair::BookRequestTemplateItem, Fields(type, Template))
LUM_DESCRIBE_RECORD(RunAFair::CustomerProfileTemplateItem, Fields(type, Template))
LUM_DESCRIBE_RECORD(RunAFair::CustomerPlayerTemplateItem, Fields(type, Template))
LUM_DESCRIBE(RunAFair::RunAFairTemplateManager, Engine::Behaviour,
             Fields(PlayerTemplate, CustomerSpawnerTemplate, ShoppingBagTemplate,
                    SceneBookTemplates, BookRequestTemplates, CustomerProfileTemplates,
                    CustomerPlayerTemplates))
LUM_DESCRIBE_RECORD(RunAFair::RunAFairPlayerData, Base(Dudu::GamePlayerData))
LUM_DESCRIBE_ENUM(RunAFair::RunAFairSessionResultType, UNKNOWN, FAILED, PASSED)
LUM_DESCRIBE_ENUM(RunAFair::RunAFairTimeWarningType, WARNING_1, WARNING_FINAL)
LUM_DESCRIBE_RECORD(RunAFair::RunAFairSessionData,
                    Fields(resultType, medals, ordersCompleted, booksBought, passedTime, totalTime,
                           isTutorial, isBestScore, isActive, isStarted, isCompleted,
                           newLevelPassed, timeWarniningValues))

namespace RunAFair {
namespace {

// Key and store are chosen once here, so reading, saving, clearing and repairing all reach the
// same record.
constexpr Dudu::StoredRecord<RunAFairPlayerData> Record{Dudu::PlayerPrefNames::SM_RUN_A_FAIR,
                                                        Dudu::RecordStore::Save};

// Must be the area that level results are saved under, or the completed counts below would miss
// them.
constexpr int Area = 0;

// Shared cache behind `RunAFairTemplateManager::Instance`, filled on first use.
Ref<RunAFairTemplateManager> TemplateManager;

// Returns the exception instead of throwing it, so that callers write `throw` themselves and the
// compiler sees that the path ends there. `Missing("level 7")` reads "The book fair's data has no
// level 7".
std::runtime_error Missing(std::string_view what) {
    return std::runtime_error(fmt::format("The book fair's data has no {}", what));
}

// Serves all four template lists, since their items share the member names `type` and `Template`.
// Only a missing entry throws; an entry whose `Template` was left empty is returned as it is.
template <class Items, class Key>
Ref<Template> TemplateOf(const Items& items, Key type, std::string_view kind) {
    const auto found = std::ranges::find(items, type, &Items::value_type::type);
    if (found == items.end())
        throw Missing(fmt::format("{} template for {}", kind, EnumName(type)));
    return found->Template;
}

}

// Returns copies in the asset's order, so changes to the result don't reach the asset.
std::vector<RunAFairLevelData> RunAFairDataAsset::GetEnabledLevels() const {
    std::vector<RunAFairLevelData> found;
    std::ranges::copy_if(levels, std::back_inserter(found), &RunAFairLevelData::isEnabled);
    return found;
}

int RunAFairDataAsset::GetEnabledLevelsCount() const {
    return int(std::ranges::count_if(levels, &RunAFairLevelData::isEnabled));
}

int RunAFairDataAsset::GetEnabledLevelsCount(DifficultyOption difficulty) const {
    return int(std::ranges::count_if(levels, [&](const RunAFairLevelData& level) {
        return level.isEnabled && level.difficulty == difficulty;
    }));
}

int RunAFairDataAsset::GetMaxLevelId() const {
    // Empty until an enabled level is seen, which keeps "none" apart from the valid id 0. With ids
    // 0, 1 and 2, where 2 is disabled, the result is 1.
    std::optional<int> highest;
    for (const RunAFairLevelData& level : levels) {
        if (level.isEnabled)
            highest = std::max(highest.value_or(level.id), level.id);
    }
    if (!highest)
        throw Missing("enabled level");
    return *highest;
}

// The pointer leads into `levels` itself, so it must not be kept across a change to that list.
const RunAFairLevelData* RunAFairDataAsset::FindLevel(int id) const {
    const auto found = std::ranges::find(levels, id, &RunAFairLevelData::id);
    return found == levels.end() ? nullptr : &*found;
}

// For ids that the data must contain; use `FindLevel` where a missing level is an expected case.
// The reference has the same lifetime as that pointer.
const RunAFairLevelData& RunAFairDataAsset::GetLevel(int id) const {
    const RunAFairLevelData* level = FindLevel(id);
    if (!level)
        throw Missing(fmt::format("level {}", id));
    return *level;
}

const RunAFairLevelData* RunAFairDataAsset::FindTutorialLevel() const {
    // `isEnabled` isn't looked at, so a disabled tutorial is found too.
    const auto found = std::ranges::find_if(levels, &RunAFairLevelData::isTutorial);
    return found == levels.end() ? nullptr : &*found;
}

const RunAFairResultRewardData&
RunAFairDataAsset::GetLevelResultReward(int levelId, DifficultyOption difficulty) const {
    // Only the first entry for the level is searched. A second entry with the same id is never
    // consulted, even if it alone has the difficulty.
    const auto entry =
        std::ranges::find(levelRewards, levelId, &RunAFairLevelResultRewardData::levelId);
    if (entry != levelRewards.end()) {
        const auto item =
            std::ranges::find(entry->items, difficulty, &RunAFairResultRewardData::difficulty);
        if (item != entry->items.end())
            return *item;
    }
    // Reached both when the level has no entry and when its entry lacks the difficulty.
    throw Missing(fmt::format("reward for level {} at {}", levelId, EnumName(difficulty)));
}

const RunAFairCustomerSettingData& RunAFairDataAsset::GetCustomerSetting(CustomerType type) const {
    const auto found =
        std::ranges::find(customerSettings, type, &RunAFairCustomerSettingData::type);
    if (found == customerSettings.end())
        throw Missing(fmt::format("settings for customer {}", EnumName(type)));
    return *found;
}

std::string RunAFairDataAsset::GetSceneName(const RunAFairLevelData& level) const {
    // The pattern is data, so it is checked only when it runs, and a malformed one throws. With
    // "Scenes/Fair/{0}" and the scene name "Shop" the path is "Scenes/Fair/Shop", of which "Shop"
    // is returned.
    const std::string path = fmt::format(fmt::runtime(sceneFolderPath), level.sceneName);
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Ref<RunAFairTemplateManager> RunAFairTemplateManager::Instance() {
    // Inactive objects are searched as well. A search that finds nothing leaves the cache empty,
    // so the next call tries again.
    if (!TemplateManager)
        TemplateManager = FindComponent<RunAFairTemplateManager>(Search::WithInactive);
    return TemplateManager;
}

Ref<Template> RunAFairTemplateManager::GetSceneBookTemplate(BookType type) const {
    // The last argument, here and in the three getters below, only words the exception's message.
    return TemplateOf(SceneBookTemplates, type, "book");
}

Ref<Template> RunAFairTemplateManager::GetBookRequestTemplate(BookType type) const {
    return TemplateOf(BookRequestTemplates, type, "order icon");
}

Ref<Template> RunAFairTemplateManager::GetCustomerProfileTemplate(CustomerType type) const {
    return TemplateOf(CustomerProfileTemplates, type, "portrait");
}

Ref<Template> RunAFairTemplateManager::GetCustomerPlayerTemplate(CustomerType type) const {
    return TemplateOf(CustomerPlayerTemplates, type, "customer");
}

bool RunAFairUtils::HasPlayer() {
    return Record.Exists();
}

// Gives a copy: a change to it is lost unless it goes back through `SavePlayer`.
RunAFairPlayerData RunAFairUtils::GetPlayer() {
    return Record.Get();
}

void RunAFairUtils::SavePlayer(const RunAFairPlayerData& playerData) {
    Record.Save(playerData);
}

void RunAFairUtils::ClearPlayer() {
    Record.Clear();
}

void RunAFairUtils::InvalidatePlayer(const RunAFairDataAsset& gameData) {
    // Called for its effect on the store; the repaired record is not used here. The rules come
    // from the full list of levels, disabled ones included.
    Record.GetRepaired(Dudu::RecordRules::Of(gameData.levels));
}

std::string RunAFairUtils::GetObjectiveLabel(const RunAFairDataAsset& gameData, int levelNum,
                                             DifficultyOption difficulty) {
    // Despite its name, `levelNum` is matched against the reward's `levelId`, not against a
    // level's `num`. Throws when there is no such reward.
    return std::to_string(gameData.GetLevelResultReward(levelNum, difficulty).passTarget);
}

std::string RunAFairUtils::GetObjectiveText(const RunAFairDataAsset& gameData, int levelNum,
                                            DifficultyOption difficulty) {
    const int customers = gameData.GetLevelResultReward(levelNum, difficulty).passTarget;
    // Only exactly 1 takes the singular: "1 CUSTOMER", but "0 CUSTOMERS".
    return fmt::format("{} {}", customers, customers == 1 ? "CUSTOMER" : "CUSTOMERS");
}

// Each difficulty has levels of its own, so each is measured against its own count: against the
// count of all levels no difficulty could ever be done.
DifficultyOption RunAFairUtils::GetNextDifficultyOption(const RunAFairDataAsset& gameData,
                                                        bool& allLevelsPassed) {
    // Read once, so that every difficulty is compared against the same record.
    const RunAFairPlayerData player = GetPlayer();
    for (const DifficultyOption difficulty : Dudu::Difficulties) {
        // The order of `Dudu::Difficulties` decides which unfinished one is returned. With one
        // enabled level each, 1 passed on the first and 0 on the second returns the second. A
        // difficulty without enabled levels counts as done, as no count is below 0.
        if (player.GetLevelCompleteCount(Area, difficulty) <
            gameData.GetEnabledLevelsCount(difficulty)) {
            allLevelsPassed = false;
            return difficulty;
        }
    }
    // Set on both ways out, so the caller's initial value doesn't matter. An asset with no enabled
    // level ends here too.
    allLevelsPassed = true;
    return DifficultyOption::NONE;
}

}
