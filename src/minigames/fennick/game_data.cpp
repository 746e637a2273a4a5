/*
 * Answers questions about the ball puzzle's levels, keeps the player's record and works out
 * session results. The data asset is read-only here and is searched by level id, while the player
 * record is reached through one stored-record handle. GetPlayer returns the record by value, so
 * changes to it last only once SavePlayer is called. InvalidatePlayer should run before the ball
 * looks are read, since their lookup throws when one is absent. Session clay is given back here
 * when paths are removed, and the manager's event then tells its listeners.
 */
#include "minigames/fennick/game_data.h"

#include "minigames/fennick/clay.h"
#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/scene_environment.h"
#include "minigames/framework/data/names.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE_ENUM(Fennick::LevelUnlockRewardType, CHARACTER_CUSTOMISATION, LEVEL_BLUEPRINT)
LUM_DESCRIBE_ENUM(Fennick::CharacterFeatureType, NONE, OTHER, EYES, MOUTH)
LUM_DESCRIBE_ENUM(Fennick::CharacterBallType, RED, BLUE)
LUM_DESCRIBE_ENUM(Fennick::BallLauncherType, CAR, CANNON, CLAW)
LUM_DESCRIBE_ENUM(Fennick::DrawPathMode, CREATE, ERASE)
LUM_DESCRIBE_ENUM(Fennick::SuperColliderSessionResultType, UNKNOWN, FAILED, PASSED)
LUM_DESCRIBE_RECORD(Fennick::SuperColliderResultRewardData, Fields(passTarget, stars))
LUM_DESCRIBE_RECORD(Fennick::SuperColliderRewardUnlockItemData, Fields(rewardId, type, id))
LUM_DESCRIBE_RECORD(Fennick::SuperColliderLevelData,
                    Fields(isEnabled, isTutorial, difficulty, id, num, name, sceneName, clayAmount,
                           blueprintLevelName, hasResultRewards, isClayLimited, resultRewards,
                           rewardUnlockItems))
LUM_DESCRIBE_RECORD(Fennick::SuperColliderCharacterCustomisationData,
                    Fields(featureType, id, isAvailableAtStart))
LUM_DESCRIBE_RECORD(Fennick::SuperColliderLevelBlueprintData, Fields(id, isLocked))
LUM_DESCRIBE(Fennick::SuperColliderDataAsset, Engine::DataAsset,
             Fields(sceneFolderPath, levels, characterCustomisationOptions, blueprintOptions))
LUM_DESCRIBE_RECORD(Fennick::SuperColliderPlayerInventoryData, Fields(id, count))
LUM_DESCRIBE_RECORD(Fennick::SuperColliderPlayerCustomiseOptionStatsData, Fields(id, usedCount))
LUM_DESCRIBE_RECORD(Fennick::SuperColliderPlayerCharacterSettingsData,
                    Fields(type, eyes, mouth, other))
LUM_DESCRIBE_RECORD(Fennick::SuperColliderPlayerData, Base(Dudu::GamePlayerData),
                    Fields(selectedCharacterType, selectedFeatureType, levelBlueprints,
                           customisationOptions, customisationStats, characterCustomisationSettings,
                           collectedRewards))
LUM_DESCRIBE_RECORD(Fennick::SuperColliderSessionUnlockedCharacterCustomisationData,
                    Fields(featureType, id))
LUM_DESCRIBE_RECORD(Fennick::SuperColliderSessionUnlockedLevelBlueprintData, Fields(id))
LUM_DESCRIBE_RECORD(Fennick::SuperColliderSessionData,
                    Fields(resultType, stars, isTutorial, isBestScore, isActive, isStarted,
                           isCompleted, isClayLimited, clayUsed, clayTotal, clayPathCount,
                           newLevelPassed, levelId, unlockedCharacterCustomisations,
                           unlockedLevelBlueprints))

namespace Fennick {
namespace {

// Every load, save, clear and repair below goes through this handle, so they all share one key and
// one store.
constexpr Dudu::StoredRecord<SuperColliderPlayerData> Record{
    Dudu::PlayerPrefNames::FK_SUPER_COLLIDER, Dudu::RecordStore::Save};

// Level results are looked up by area, level and difficulty, and this game keeps all of its levels
// in area 0. The developer menu passes the same number to SetLevel.
constexpr int Area = 0;

// Returns the error rather than throwing it, so that the throw stands in GetLevel itself and the
// compiler sees that path end.
std::runtime_error NoLevel(int id) {
    return std::runtime_error(fmt::format("The ball puzzle's data has no level {}", id));
}

// The pointer leads into the vector, so it holds only until the vector grows or is replaced. When
// ids repeat, the first entry wins.
template <class Entry>
Entry* FindById(std::vector<Entry>& entries, std::string_view id) {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
const Entry* FindById(const std::vector<Entry>& entries, std::string_view id) {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? nullptr : &*found;
}

}

// Returns copies in the data's own order; changing them does not touch the asset.
std::vector<SuperColliderLevelData> SuperColliderDataAsset::GetEnabledLevels() const {
    std::vector<SuperColliderLevelData> found;
    std::ranges::copy_if(levels, std::back_inserter(found), &SuperColliderLevelData::isEnabled);
    return found;
}

int SuperColliderDataAsset::GetEnabledLevelsCount() const {
    return int(std::ranges::count_if(levels, &SuperColliderLevelData::isEnabled));
}

int SuperColliderDataAsset::GetEnabledLevelsCount(int difficulty) const {
    return int(std::ranges::count_if(levels, [difficulty](const SuperColliderLevelData& level) {
        return level.isEnabled && level.difficulty == difficulty;
    }));
}

int SuperColliderDataAsset::GetMaxLevelId() const {
    // Empty rather than zero at the start, so negative ids compare correctly: with -3 and -1 the
    // answer is -1.
    std::optional<int> highest;
    for (const SuperColliderLevelData& level : levels) {
        if (level.isEnabled)
            highest = std::max(highest.value_or(level.id), level.id);
    }
    if (!highest)
        throw std::runtime_error("The ball puzzle's data has no enabled level");
    return *highest;
}

// Disabled levels are found too. Null means there is no such id; use GetLevel where a missing
// level is an error.
const SuperColliderLevelData* SuperColliderDataAsset::FindLevel(int id) const {
    const auto found = std::ranges::find(levels, id, &SuperColliderLevelData::id);
    return found == levels.end() ? nullptr : &*found;
}

const SuperColliderLevelData& SuperColliderDataAsset::GetLevel(int id) const {
    if (const SuperColliderLevelData* level = FindLevel(id))
        return *level;
    throw NoLevel(id);
}

const std::vector<SuperColliderResultRewardData>&
SuperColliderDataAsset::GetLevelRewards(int levelId) const {
    return GetLevel(levelId).resultRewards;
}

// The first level marked as a tutorial, whether or not it is enabled.
const SuperColliderLevelData* SuperColliderDataAsset::FindTutorialLevel() const {
    const auto found = std::ranges::find_if(levels, &SuperColliderLevelData::isTutorial);
    return found == levels.end() ? nullptr : &*found;
}

std::string SuperColliderDataAsset::GetScenePath(const SuperColliderLevelData& level) const {
    // The folder path comes from data, so its format is checked at run time and a malformed one
    // throws. A path of "Levels/{}" with the scene "Ramp1" gives "Levels/Ramp1".
    return fmt::format(fmt::runtime(sceneFolderPath), level.sceneName);
}

void SuperColliderPlayerCharacterSettingsData::SetFeature(CharacterFeatureType featureType,
                                                          std::string id) {
    switch (featureType) {
    case CharacterFeatureType::OTHER:
        other = std::move(id);
        break;
    case CharacterFeatureType::EYES:
        eyes = std::move(id);
        break;
    case CharacterFeatureType::MOUTH:
        mouth = std::move(id);
        break;
    // There is nowhere to store this one, so the id is dropped.
    case CharacterFeatureType::NONE:
        break;
    }
}

const std::string&
SuperColliderPlayerCharacterSettingsData::GetFeature(CharacterFeatureType featureType) const {
    // Static because the method returns a reference, which must outlive the call when no stored
    // feature is chosen.
    static const std::string plain = CharacterCustomisationIds::DEFAULT;
    switch (featureType) {
    case CharacterFeatureType::OTHER:
        return other;
    case CharacterFeatureType::EYES:
        return eyes;
    case CharacterFeatureType::MOUTH:
        return mouth;
    case CharacterFeatureType::NONE:
        break;
    }
    return plain;
}

void SuperColliderPlayerData::AddCollectedRewards(const std::vector<int>& values) {
    for (const int value : values) {
        // Checked against the growing list, so an id repeated within the values is also added just
        // once.
        if (!HasCollectedReward(value))
            collectedRewards.push_back(value);
    }
}

bool SuperColliderPlayerData::HasCollectedReward(int id) const {
    return std::ranges::find(collectedRewards, id) != collectedRewards.end();
}

void SuperColliderPlayerData::AddLevelBlueprintInventory(std::string_view id, int count) {
    SuperColliderPlayerInventoryData* entry = FindById(levelBlueprints, id);
    // The pointer is taken from the new entry after the vector has grown, so it is valid for the
    // sum below. Even a count of zero leaves an entry behind, and HasLevelBlueprintOption is then
    // true.
    if (!entry)
        entry = &levelBlueprints.emplace_back(SuperColliderPlayerInventoryData{std::string(id)});
    entry->count += count;
}

// Customisations are owned or not, so adding one twice changes nothing; blueprints add up instead.
void SuperColliderPlayerData::AddCustomisationInventory(std::string_view id) {
    if (!HasCustomisationOption(id))
        customisationOptions.push_back({std::string(id)});
}

// Usage is kept apart from ownership: this neither checks nor grants the option.
void SuperColliderPlayerData::AddCustomisationUsedCount(std::string_view id, int amount) {
    SuperColliderPlayerCustomiseOptionStatsData* entry = FindById(customisationStats, id);
    if (!entry)
        entry = &customisationStats.emplace_back(
            SuperColliderPlayerCustomiseOptionStatsData{std::string(id)});
    entry->usedCount += amount;
}

int SuperColliderPlayerData::GetCustomisationUsedCount(std::string_view id) const {
    const SuperColliderPlayerCustomiseOptionStatsData* entry = FindById(customisationStats, id);
    return entry ? entry->usedCount : 0;
}

SuperColliderPlayerCharacterSettingsData&
SuperColliderPlayerData::GetCharacterCustomisationSettings(CharacterBallType type) & {
    const auto& self = *this;
    // The search is written once, in the const overload. Casting const away is legal because this
    // overload is chosen only for a record that is not const.
    return const_cast<SuperColliderPlayerCharacterSettingsData&>(
        self.GetCharacterCustomisationSettings(type));
}

const SuperColliderPlayerCharacterSettingsData&
SuperColliderPlayerData::GetCharacterCustomisationSettings(CharacterBallType type) const& {
    const auto found = std::ranges::find(characterCustomisationSettings, type,
                                         &SuperColliderPlayerCharacterSettingsData::type);
    // RepairOwnFields leaves one entry for each ball, so this is reached only with a record that
    // has not been through it.
    if (found == characterCustomisationSettings.end())
        throw std::runtime_error(fmt::format(
            "The ball puzzle's record has no settings for the {} ball", EnumName(type)));
    return *found;
}

bool SuperColliderPlayerData::HasCustomisationOption(std::string_view id) const {
    return FindById(customisationOptions, id) != nullptr;
}

bool SuperColliderPlayerData::HasLevelBlueprintOption(std::string_view id) const {
    return FindById(levelBlueprints, id) != nullptr;
}

// Adds up the pieces, not the kinds: two levers and one ramp make 3.
int SuperColliderPlayerData::GetLevelBlueprintCollectedCount() const {
    int total = 0;
    for (const SuperColliderPlayerInventoryData& entry : levelBlueprints)
        total += entry.count;
    return total;
}

int SuperColliderPlayerData::GetLevelBlueprintCollectedCount(std::string_view id) const {
    const SuperColliderPlayerInventoryData* entry = FindById(levelBlueprints, id);
    return entry ? entry->count : 0;
}

// Results are not checked against the game data, so a pass on a level since disabled still counts.
int SuperColliderPlayerData::GetPassedLevelCount() const {
    return int(std::ranges::count_if(levelResults, &Dudu::GamePlayerLevelResultData::hasPassed));
}

float SuperColliderSessionData::ClayUsedFactor() const {
    // Avoids dividing by zero when a level grants no clay: any use then counts as all of it.
    if (clayTotal <= 0)
        return clayUsed > 0 ? 1.0f : 0.0f;
    // 30 of 120 gives 0.25 and 150 of 120 gives 1. The lower bound also catches a total left
    // slightly below zero by float error after paths are refunded.
    return std::clamp(clayUsed / clayTotal, 0.0f, 1.0f);
}

void SuperColliderSessionData::ResetToStart() {
    // Read before the assignment below, which sets every field back to its default.
    const bool keepClayLimited = isClayLimited;
    *this = {};
    isClayLimited = keepClayLimited;
}

bool SuperColliderUtils::HasPlayer() {
    return Record.Exists();
}

SuperColliderPlayerData SuperColliderUtils::GetPlayer() {
    return Record.Get();
}

void SuperColliderUtils::SavePlayer(const SuperColliderPlayerData& playerData) {
    Record.Save(playerData);
}

void SuperColliderUtils::ClearPlayer() {
    Record.Clear();
}

namespace {

/// The ball puzzle's own fields: what every player starts with, and one look for each ball.
void RepairOwnFields(SuperColliderPlayerData& player, const SuperColliderDataAsset& gameData,
                     Dudu::RecordRepairs& repairs) {
    Dudu::RepairEnum(player.selectedCharacterType, CharacterBallType::RED, "selectedCharacterType",
                     repairs);
    Dudu::RepairEnum(player.selectedFeatureType, CharacterFeatureType::EYES, "selectedFeatureType",
                     repairs);
    // Both lists hold the same entry type, so one loop mends the counts of both.
    for (auto* inventory : {&player.levelBlueprints, &player.customisationOptions}) {
        for (SuperColliderPlayerInventoryData& entry : *inventory)
            Dudu::RepairCount(entry.count, entry.id + " count", repairs);
    }
    for (SuperColliderPlayerCustomiseOptionStatsData& entry : player.customisationStats)
        Dudu::RepairCount(entry.usedCount, entry.id + " usedCount", repairs);
    for (const SuperColliderCharacterCustomisationData& option :
         gameData.characterCustomisationOptions) {
        // Options already owned are skipped, which keeps a repeated repair from raising their used
        // count again.
        if (!option.isAvailableAtStart || player.HasCustomisationOption(option.id))
            continue;
        player.AddCustomisationInventory(option.id);
        player.AddCustomisationUsedCount(option.id, 1);
        repairs.Fill();
    }
    std::vector<SuperColliderPlayerCharacterSettingsData>& looks =
        player.characterCustomisationSettings;
    // Rebuilt in a fixed order, red then blue, taking the first look found for each. Stored looks
    // of blue, red, blue become red and the first blue; a ball without one gets a fresh look.
    std::vector<SuperColliderPlayerCharacterSettingsData> kept;
    for (const CharacterBallType type : {CharacterBallType::RED, CharacterBallType::BLUE}) {
        const auto found =
            std::ranges::find(looks, type, &SuperColliderPlayerCharacterSettingsData::type);
        kept.push_back(found != looks.end() ? *found
                                            : SuperColliderPlayerCharacterSettingsData{type});
    }
    // An empty list is a record not yet filled in, while a wrong one is reported as a fix. The
    // sizes are compared first, so the second look is read only when there are two.
    if (looks.empty())
        repairs.Fill();
    else if (looks.size() != kept.size() || looks[0].type != kept[0].type ||
             looks[1].type != kept[1].type)
        repairs.Fix(fmt::format("characterCustomisationSettings holds {} looks where one for each "
                                "ball belongs",
                                looks.size()));
    // Last, because the message above reports the old size.
    looks = std::move(kept);
}

}

// Nothing is cleared: the record goes through the shared repair, with rules drawn from the levels,
// and the callback adds this game's own fields.
void SuperColliderUtils::InvalidatePlayer(const SuperColliderDataAsset& gameData) {
    Record.GetRepaired(Dudu::RecordRules::Of(gameData.levels),
                       [&](SuperColliderPlayerData& player, Dudu::RecordRepairs& repairs) {
                           RepairOwnFields(player, gameData, repairs);
                       });
}

// A share of 0.332 gives 34, while one that comes to 33.0001 after the multiplication gives 33.
// Zero stays zero.
int SuperColliderUtils::RoundUpPercent(float share) {
    // The small allowance keeps float error in the division from lifting an exact share to the
    // next whole number.
    return int(std::ceil(share * 100 - 1e-3f));
}

std::array<std::string, 3>
SuperColliderUtils::GetObjectiveLabels(const SuperColliderDataAsset& gameData, int levelId) {
    // A copy, because the sort below would otherwise reorder the asset's own list.
    std::vector<SuperColliderResultRewardData> rewards = gameData.GetLevelRewards(levelId);
    if (rewards.size() < 3)
        throw std::runtime_error(
            fmt::format("Level {} of the ball puzzle has fewer than three star targets", levelId));
    // Most stars first, whatever order the data uses; targets after the third are ignored.
    std::ranges::stable_sort(rewards, std::greater<>(), &SuperColliderResultRewardData::stars);
    const auto number = [](int value) { return Dudu::StringUtil::ToNumber(float(value)); };
    const int first = rewards[0].passTarget;
    const int second = rewards[1].passTarget;
    const int third = rewards[2].passTarget;
    // Each lower range starts one below the target above it. Targets of 70, 40 and 10 give "70% or
    // more", "69% - 40%" and "39% - 10%", if the numbers are printed plainly.
    return {fmt::format("{}% or more", number(first)),
            fmt::format("{}% - {}%", number(first - 1), number(second)),
            fmt::format("{}% - {}%", number(second - 1), number(third))};
}

std::string SuperColliderUtils::GetBlueprintName(std::string_view id) {
    static const std::pair<std::string_view, std::string_view> names[] = {
        {BlueprintIds::LEVER, "Lever"}, {BlueprintIds::PULLEY, "Pulley"},
        {BlueprintIds::RAMP, "Ramp"},   {BlueprintIds::SCREW, "Screw"},
        {BlueprintIds::WEDGE, "Wedge"}, {BlueprintIds::WHEEL, "Wheel"}};
    for (const auto& [key, name] : names) {
        if (key == id)
            return std::string(name);
    }
    // An unknown id gives an empty name, not an error.
    return {};
}

// Compares the number of levels passed at this difficulty with the num of the first special level
// in the list. If that num is 5, any five enabled levels will do, not just those before it. With
// no special level the answer is false.
bool SuperColliderUtils::HasUnlockedBLueprintLevel(const SuperColliderDataAsset& gameData,
                                                   int difficulty) {
    const auto firstBlueprint =
        std::ranges::find_if(gameData.levels, &SuperColliderLevelData::IsSpecialLevel);
    if (firstBlueprint == gameData.levels.end())
        return false;
    const SuperColliderPlayerData player = GetPlayer();
    int passed = 0;
    for (const SuperColliderLevelData& level : gameData.levels) {
        if (!level.isEnabled)
            continue;
        const Dudu::GamePlayerLevelResultData* result =
            player.FindLevelResult(Area, level.id, DifficultyOption(difficulty));
        // A pass counts only with a status score of at least 1 as well.
        if (result && result->hasPassed && result->statusScore >= 1)
            ++passed;
    }
    return passed >= firstBlueprint->num;
}

// Takes the first difficulty, in the order of the shared list, with fewer completed levels than
// enabled ones. A difficulty without enabled levels is never chosen, since zero is not below zero.
// The flag is written on both ways out, so its earlier value does not matter.
DifficultyOption SuperColliderUtils::GetNextDifficultyOption(const SuperColliderDataAsset& gameData,
                                                             bool& allLevelsPassed) {
    const SuperColliderPlayerData player = GetPlayer();
    allLevelsPassed = false;
    for (const DifficultyOption difficulty : Dudu::Difficulties) {
        if (player.GetLevelCompleteCount(Area, difficulty) <
            gameData.GetEnabledLevelsCount(int(difficulty)))
            return difficulty;
    }
    allLevelsPassed = true;
    return DifficultyOption::NONE;
}

void SuperColliderUtils::ClearClayPaths() {
    const Ref<SuperColliderGameManager> manager = SuperColliderGameManager::Instance();
    if (!manager || !manager->sceneEnvironment)
        return;
    RemoveClayPath(manager->sceneEnvironment->ClayPaths());
}

// Expects a manager to exist, which ClearClayPaths checks before it calls. Null entries are
// skipped.
void SuperColliderUtils::RemoveClayPath(const std::vector<Ref<ClayPath>>& clayPaths) {
    const Ref<SuperColliderGameManager> manager = SuperColliderGameManager::Instance();
    SuperColliderSessionData& session = manager->sessionData;
    for (const Ref<ClayPath>& path : clayPaths) {
        if (!path)
            continue;
        // The effects are placed before the path is destroyed, since their points are read from
        // its curve.
        if (manager->EraseEffectTemplate) {
            for (const Vector3 point : path->EraseEffectPoints())
                Instantiate(manager->EraseEffectTemplate, point, Quaternion::Identity);
        }
        // Gives back the straight-line length that was charged, not the length of the curve. With
        // 12.5 used, removing paths of 4 and 3.5 leaves 5.
        session.clayUsed -= path->totalLength;
        Destroy(path->GetObject());
    }
    // Raised once after the whole batch, so listeners see only the final amount; an empty list
    // raises it too.
    manager->onClayUsedChanged(session.clayUsed);
}

}
