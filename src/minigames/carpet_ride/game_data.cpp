/*
 * Looks up levels, star targets and room scenes in the ride's data asset, and keeps the player's
 * stored record in step with them. Lookups by id, tutorial flag or difficulty share one search
 * that throws when nothing matches, so callers get no empty result to check. The utilities below
 * combine the two sides: the asset says which levels exist, the record says which were passed, and
 * together they give the progress and the next difficulty.
 */
#include "minigames/carpet_ride/game_data.h"

#include "minigames/framework/data/names.h"
#include "minigames/framework/data/stored_record.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE_ENUM(Tellmoor::MagicCarpetRide::CharacterType, NONE, MAELIS, PERRIN)
LUM_DESCRIBE_ENUM(Tellmoor::MagicCarpetRide::MagicCarpetRideTimeWarningType, WARNING_FINAL)
LUM_DESCRIBE_ENUM(Tellmoor::MagicCarpetRide::MagicCarpetRideSessionResultType, UNKNOWN, FAILED,
                  PASSED)
LUM_DESCRIBE_RECORD(Tellmoor::MagicCarpetRide::MagicCarpetRideResultRewardData,
                    Fields(score, stars))
LUM_DESCRIBE_RECORD(Tellmoor::MagicCarpetRide::MagicCarpetRideLevelData,
                    Fields(id, num, isEnabled, isTutorial, name, totalTime, noCrashBonus,
                           roomSceneNames, hasResultRewards, difficulty, resultRewards))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideDataAsset, Engine::DataAsset,
             Fields(sceneFolderPath, levels))
LUM_DESCRIBE_RECORD(Tellmoor::MagicCarpetRide::MagicCarpetRidePlayerGameData,
                    Base(Dudu::GamePlayerData), Fields(preferredCharacter))

namespace Tellmoor::MagicCarpetRide {

namespace {

// Every read, write and clear of the player below goes through this one record, so they all share
// the same key and store.
constexpr Dudu::StoredRecord<MagicCarpetRidePlayerGameData> Record{
    Dudu::PlayerPrefNames::TM_MAGIC_CARPET_RIDE_PLAYER, Dudu::RecordStore::Save};

// The first match wins. The result refers into `levels`, so it lasts only as long as that vector
// is left unchanged. `matches` may be a lambda or a pointer to a bool member, since the ranges
// algorithm invokes either.
template <class Matches>
const MagicCarpetRideLevelData& FindOrThrow(const std::vector<MagicCarpetRideLevelData>& levels,
                                            Matches matches, std::string_view what) {
    const auto found = std::ranges::find_if(levels, matches);
    if (found == levels.end())
        throw std::runtime_error(fmt::format("The carpet ride's levels have no {}", what));
    return *found;
}

bool IsPlayable(const MagicCarpetRideLevelData& level) {
    return level.isEnabled && !level.isTutorial;
}

}

// Goes by the tutorial flag alone; isEnabled is not looked at.
const MagicCarpetRideLevelData& MagicCarpetRideDataAsset::GetTutorialLevel() const {
    return FindOrThrow(levels, &MagicCarpetRideLevelData::isTutorial, "tutorial");
}

// Returns copies in the asset's order, without the tutorial, so changing them leaves the asset as
// it was.
std::vector<MagicCarpetRideLevelData> MagicCarpetRideDataAsset::GetEnabledLevels() const {
    std::vector<MagicCarpetRideLevelData> enabled;
    std::ranges::copy_if(levels, std::back_inserter(enabled), IsPlayable);
    return enabled;
}

int MagicCarpetRideDataAsset::GetEnabledLevelsCount() const {
    return int(std::ranges::count_if(levels, &MagicCarpetRideLevelData::isEnabled));
}

const MagicCarpetRideLevelData& MagicCarpetRideDataAsset::GetLevel(int id) const {
    return FindOrThrow(
        levels, [id](const MagicCarpetRideLevelData& level) { return level.id == id; },
        fmt::format("level {}", id));
}

int MagicCarpetRideDataAsset::GetMaxLevel() const {
    std::optional<int> highest;
    for (const MagicCarpetRideLevelData& level : levels) {
        // An empty `highest` takes the level's own id first, so no starting value has to lie below
        // every id. Playable ids 3 and 5 beside a disabled 7 give 5.
        if (IsPlayable(level))
            highest = std::max(highest.value_or(level.id), level.id);
    }
    if (!highest)
        throw std::runtime_error("The carpet ride has no enabled level");
    return *highest;
}

const std::vector<MagicCarpetRideResultRewardData>&
MagicCarpetRideDataAsset::GetLevelRewards(int levelId, DifficultyOption difficulty) const {
    return FindOrThrow(
               levels,
               [&](const MagicCarpetRideLevelData& level) {
                   // Both must match: an id that exists only at another difficulty throws.
                   return level.id == levelId && level.difficulty == difficulty;
               },
               fmt::format("rewards for level {} at {}", levelId, EnumName(difficulty)))
        .resultRewards;
}

std::string MagicCarpetRideDataAsset::GetScenePath(const MagicCarpetRideLevelData& level,
                                                   int room) const {
    if (level.roomSceneNames.empty())
        throw std::runtime_error(fmt::format("Carpet level {} has no room", level.id));
    // Rooms count from 0 here but from 1 in the message: room 2 of a two-room level reports "no
    // room 3 of its 2".
    if (room < 0 || room >= level.RoomsCount())
        throw std::runtime_error(fmt::format("Carpet level {} has no room {} of its {}", level.id,
                                             room + 1, level.RoomsCount()));
    // The folder pattern is data, so it needs fmt::runtime and is checked only when used; a
    // malformed one throws here.
    return std::string(Dudu::PathNames::SCENES_PATH) +
           fmt::format(fmt::runtime(sceneFolderPath), level.roomSceneNames[size_t(room)]);
}

namespace MagicCarpetRideUtils {

bool HasPlayer() {
    return Record.Exists();
}

MagicCarpetRidePlayerGameData GetPlayer() {
    return Record.Get();
}

void SavePlayer(const MagicCarpetRidePlayerGameData& playerData) {
    Record.Save(playerData);
}

void ClearPlayer() {
    Record.Clear();
}

// Rules drawn from the levels are joined by the ride's own rule for the rider. The returned copy
// is the one to use, as it can hold a default rider that the store lacks.
MagicCarpetRidePlayerGameData InvalidatePlayer(const MagicCarpetRideDataAsset& gameData) {
    return Record.GetRepaired(
        Dudu::RecordRules::Of(gameData.levels),
        [](MagicCarpetRidePlayerGameData& player, Dudu::RecordRepairs& repairs) {
            Dudu::RepairEnum(player.preferredCharacter, CharacterType::MAELIS, "preferredCharacter",
                             repairs);
            // Chosen in the copy read only: a record whose only want is a rider is not written.
            if (!player.HasPreferredCharacter())
                player.preferredCharacter = CharacterType::MAELIS;
        });
}

std::array<std::string, 3> GetObjectiveLabels(const MagicCarpetRideDataAsset& gameData, int levelId,
                                              DifficultyOption difficulty) {
    // A copy, because the sort below reorders it and the asset is const.
    std::vector<MagicCarpetRideResultRewardData> rewards =
        gameData.GetLevelRewards(levelId, difficulty);
    if (rewards.size() < 3)
        throw std::runtime_error(
            fmt::format("Carpet level {} has fewer than three star targets", levelId));
    // Most stars first. The ranges below read properly only if the scores fall along with the
    // stars; entries past the third are ignored.
    std::ranges::stable_sort(rewards, std::greater<>(), &MagicCarpetRideResultRewardData::stars);
    const auto points = [](int value) { return Dudu::StringUtil::ToNumber(float(value)); };
    // Each range ends one point under the tier above. Targets of 3000, 2000 and 1000 give 3000 or
    // more, 2999 to 2000, and 1999 to 1000.
    return {fmt::format("{}pts or More", points(rewards[0].score)),
            fmt::format("{}pts - {}pts", points(rewards[0].score - 1), points(rewards[1].score)),
            fmt::format("{}pts - {}pts", points(rewards[1].score - 1), points(rewards[2].score))};
}

// Gives the id that follows the highest passed one, or that id itself when it is the last, and 0
// when nothing was passed. With ids 1, 2 and 3, passing 1 gives 2 and passing 3 gives 3.
int GetMaxPassedLevel(const MagicCarpetRideDataAsset& gameData,
                      const MagicCarpetRidePlayerGameData& playerData,
                      DifficultyOption difficulty) {
    std::vector<int> ids;
    for (const MagicCarpetRideLevelData& level : gameData.levels)
        ids.push_back(level.id);
    // Both the loop, which keeps the last passed id, and upper_bound rely on ascending order.
    // Disabled and tutorial levels are in the list too.
    std::ranges::sort(ids);
    std::optional<int> maxPassed;
    for (const int id : ids) {
        if (playerData.HasPassedLevel(0, id, difficulty))
            maxPassed = id;
    }
    if (!maxPassed)
        return 0;
    // upper_bound steps past repeated ids: in 1, 2, 2, 3 with 2 passed, the next is 3.
    const auto next = std::ranges::upper_bound(ids, *maxPassed);
    return next == ids.end() ? *maxPassed : *next;
}

DifficultyOption GetNextDifficultyOption(const MagicCarpetRideDataAsset& gameData,
                                         const MagicCarpetRidePlayerGameData& playerData,
                                         bool& allLevelsPassed) {
    // Set before the search so that the early return leaves it false; it turns true only along
    // with NONE.
    allLevelsPassed = false;
    // Throws when the data has no playable level.
    const int maxLevel = gameData.GetMaxLevel();
    for (const DifficultyOption difficulty : Dudu::Difficulties) {
        // Difficulties are tried in the order of the list, and the first whose progress differs
        // from the highest playable id is returned.
        if (GetMaxPassedLevel(gameData, playerData, difficulty) != maxLevel)
            return difficulty;
    }
    allLevelsPassed = true;
    return DifficultyOption::NONE;
}

}

}
