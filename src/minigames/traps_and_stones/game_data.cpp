/*
 * Answers questions about the game's levels and medals from its data asset, and about the player's
 * progress from the saved record. A level is identified by its id together with its difficulty.
 * The lookups scan the lists in order; some report a missing entry by a null or empty result,
 * others by throwing. The progress functions combine both sources: they read the saved player and
 * check it against the asset's levels.
 */
#include "minigames/traps_and_stones/game_data.h"

#include "minigames/framework/data/names.h"
#include "minigames/framework/data/stored_record.h"

LUM_DESCRIBE_ENUM(TrapsAndStones::VavavARevozsSessionResultType, UNKNOWN, FAILED, PASSED)
LUM_DESCRIBE_ENUM(TrapsAndStones::VavavARevozsClueType, NONE, DEFAULT, CRYPTIC, FILL_GAPS)
LUM_DESCRIBE_ENUM(TrapsAndStones::VavavARevozsClueFormatType, DEFAULT, EMPHASISED, HINT, HIDDEN)
LUM_DESCRIBE_RECORD(TrapsAndStones::VavavARevozsLevelData,
                    Fields(isEnabled, isTutorial, hasResultRewards, id, num, name, sceneName,
                           attemptTotal, difficulty))
LUM_DESCRIBE_RECORD(TrapsAndStones::VavavARevozsResultRewardData, Fields(difficulty, medals))
LUM_DESCRIBE_RECORD(TrapsAndStones::VavavARevozsLevelResultRewardData, Fields(levelId, items))
LUM_DESCRIBE_RECORD(TrapsAndStones::VavavARevozsClueMessageData,
                    Fields(text, isNewLine, isNewContainer, formatType))
LUM_DESCRIBE(TrapsAndStones::VavavARevozsDataAsset, Engine::DataAsset,
             Fields(sceneFolderPath, levels, levelRewards))
LUM_DESCRIBE_RECORD(TrapsAndStones::VavavARevozsSessionData,
                    Fields(resultType, medals, currentWord, clueType, currentClueMessages,
                           completedLetters, completedWords, wordsCount, attemptTotal, attemptsUsed,
                           isTutorial, isBestScore, isStarted, isCompleted, newLevelPassed))

namespace TrapsAndStones {
namespace {

constexpr Dudu::StoredRecord<VavavARevozsPlayerData> Record{
    Dudu::PlayerPrefNames::TQ_TRAPS_N_STONES_PLAYER, Dudu::RecordStore::Save};

// The area passed whenever a passed level is looked up here.
constexpr int Area = 0;

std::string Describe(int id, DifficultyOption difficulty) {
    return fmt::format("level {} at {}", id, EnumName(difficulty));
}

}

// Both id and difficulty must match, since an id may occur at several difficulties; the first
// match wins. The pointer leads into levels, so it holds only while that list is unchanged.
const VavavARevozsLevelData* VavavARevozsDataAsset::FindLevel(int id,
                                                              DifficultyOption difficulty) const {
    for (const VavavARevozsLevelData& level : levels) {
        if (level.id == id && level.difficulty == difficulty)
            return &level;
    }
    return nullptr;
}

// For callers that can't go on without the level: it throws where FindLevel returns null.
const VavavARevozsLevelData& VavavARevozsDataAsset::GetLevel(int id,
                                                             DifficultyOption difficulty) const {
    if (const VavavARevozsLevelData* level = FindLevel(id, difficulty))
        return *level;
    throw std::runtime_error(fmt::format("The game's data has no {}", Describe(id, difficulty)));
}

// Leaves tutorials out and returns copies in the asset's order. The list is empty when nothing
// matches.
std::vector<VavavARevozsLevelData>
VavavARevozsDataAsset::GetEnabledLevels(DifficultyOption difficulty) const {
    std::vector<VavavARevozsLevelData> found;
    for (const VavavARevozsLevelData& level : levels) {
        if (level.isEnabled && !level.isTutorial && level.difficulty == difficulty)
            found.push_back(level);
    }
    return found;
}

// Counts enabled tutorials as well, so it can exceed the size of GetEnabledLevels: three ordinary
// levels and one tutorial give 4 here and 3 there.
int VavavARevozsDataAsset::GetEnabledLevelsCount(DifficultyOption difficulty) const {
    return int(std::ranges::count_if(levels, [difficulty](const VavavARevozsLevelData& level) {
        return level.isEnabled && level.difficulty == difficulty;
    }));
}

int VavavARevozsDataAsset::GetEnabledLevelsCount() const {
    return int(std::ranges::count_if(levels, &VavavARevozsLevelData::isEnabled));
}

bool VavavARevozsDataAsset::HasEnabledLevels(DifficultyOption difficulty) const {
    return GetEnabledLevelsCount(difficulty) > 0;
}

// Compares ids, not positions in the list: 4, 2, 7 give 2. It throws when the difficulty has no
// enabled level, so ask HasEnabledLevels first where that can happen.
int VavavARevozsDataAsset::GetMinLevel(DifficultyOption difficulty) const {
    std::optional<int> lowest;
    for (const VavavARevozsLevelData& level : levels) {
        if (level.isEnabled && level.difficulty == difficulty)
            lowest = std::min(lowest.value_or(level.id), level.id);
    }
    if (!lowest)
        throw std::runtime_error(
            fmt::format("The game's data has no levels at {}", EnumName(difficulty)));
    return *lowest;
}

int VavavARevozsDataAsset::GetMaxLevel(DifficultyOption difficulty) const {
    std::optional<int> highest;
    for (const VavavARevozsLevelData& level : levels) {
        // Disabled levels don't count, so disabling the highest one makes the next lower id the
        // difficulty's last level, which GetNextDifficultyOption then goes by.
        if (level.isEnabled && level.difficulty == difficulty)
            highest = std::max(highest.value_or(level.id), level.id);
    }
    if (!highest)
        throw std::runtime_error(
            fmt::format("The game's data has no levels at {}", EnumName(difficulty)));
    return *highest;
}

const VavavARevozsResultRewardData&
VavavARevozsDataAsset::GetLevelResultReward(int levelId, DifficultyOption difficulty) const {
    for (const VavavARevozsLevelResultRewardData& entry : levelRewards) {
        if (entry.levelId != levelId)
            continue;
        for (const VavavARevozsResultRewardData& item : entry.items) {
            if (item.difficulty == difficulty)
                return item;
        }
        // Only the first entry for a level is searched. If it lacks the difficulty, the function
        // throws even when a later entry has the same id.
        break;
    }
    throw std::runtime_error(
        fmt::format("The game's data has no medals for {}", Describe(levelId, difficulty)));
}

std::string VavavARevozsDataAsset::GetScenePath(const VavavARevozsLevelData& level) const {
    // The folder path is itself a format string that receives the scene's name. As it comes from
    // data, it can only be checked at run time, and a malformed one throws.
    return fmt::format(fmt::runtime(sceneFolderPath), level.sceneName);
}

bool VavavARevozsUtils::HasPlayer() {
    return Record.Exists();
}

// Returned by value, so changes to it are kept only once they go through SavePlayer.
VavavARevozsPlayerData VavavARevozsUtils::GetPlayer() {
    return Record.Get();
}

void VavavARevozsUtils::SavePlayer(const VavavARevozsPlayerData& playerData) {
    Record.Save(playerData);
}

void VavavARevozsUtils::ClearPlayer() {
    Record.Clear();
}

void VavavARevozsUtils::InvalidatePlayer(const VavavARevozsDataAsset& gameData) {
    Record.GetRepaired(Dudu::RecordRules::Of(gameData.levels));
}

// Returns the id that follows the highest passed one, or that one itself when none is higher. With
// ids 1, 2 and 3, having passed 2 gives 3, having passed 3 also gives 3, and having passed none
// gives 0.
int VavavARevozsUtils::GetMaxPassedLevel(const VavavARevozsDataAsset& gameData,
                                         DifficultyOption difficulty) {
    const VavavARevozsPlayerData player = GetPlayer();
    std::vector<int> ids;
    for (const VavavARevozsLevelData& level : gameData.levels)
        ids.push_back(level.id);
    // Needed twice: the loop takes its last hit as the highest, and upper_bound requires sorted
    // input.
    std::ranges::stable_sort(ids);
    std::optional<int> highest;
    for (const int id : ids) {
        if (player.HasPassedLevel(Area, id, difficulty))
            highest = id;
    }
    if (!highest)
        return 0;
    // Skips repeats of the same id, which arise because ids are gathered from every difficulty: in
    // 1, 1, 2, 2 the id after 1 is 2. Gaps are fine too, as 10 is followed by 20.
    const auto above = std::ranges::upper_bound(ids, *highest);
    return above != ids.end() ? *above : *highest;
}

DifficultyOption VavavARevozsUtils::GetNextDifficultyOption(const VavavARevozsDataAsset& gameData,
                                                            bool& allLevelsPassed) {
    // A difficulty is finished once its last level is passed. Its next level to play is the last
    // one already when only the one before has been passed.
    allLevelsPassed = false;
    const VavavARevozsPlayerData player = GetPlayer();
    for (const DifficultyOption difficulty : Dudu::Difficulties) {
        // Returns the first unfinished difficulty in the order of the list, with the flag still
        // false. GetMaxLevel throws for a difficulty without enabled levels, so each one checked
        // here needs at least one.
        if (!player.HasPassedLevel(Area, gameData.GetMaxLevel(difficulty), difficulty))
            return difficulty;
    }
    allLevelsPassed = true;
    return DifficultyOption::NONE;
}

// Gives "1 try" for one attempt and the plural otherwise, as in "3 tries" or "0 tries". An unknown
// level throws in GetLevel.
std::string VavavARevozsUtils::GetObjectiveLabel(const VavavARevozsDataAsset& gameData, int levelId,
                                                 DifficultyOption difficulty) {
    const int tries = gameData.GetLevel(levelId, difficulty).attemptTotal;
    return fmt::format("{} {}", tries, tries == 1 ? "try" : "tries");
}

}
