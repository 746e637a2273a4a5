/*
 * Describes the ride's data types for storage, looks up levels and rewards in the asset, and works
 * out from the saved record what the player may ride next. The asset's lookups feed the helper
 * functions below them, which take the asset and a player record as arguments and keep no state of
 * their own. Records are handed out by value, so a change to one reaches the store only through a
 * save. Stored records should be repaired against the asset before they are used, as the level ids
 * in them may no longer exist.
 */
#include "minigames/escape_ride/game_data.h"

#include "engine/input/input.h"
#include "minigames/framework/data/stored_record.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/host/mini_game_type.h"

LUM_DESCRIBE_ENUM(Dudu::Gorvane::GameType, NONE, ESCAPE_QUELMONT)
LUM_DESCRIBE_ENUM(Dudu::Gorvane::EscapeQuelmont::CharacterType, NONE, AGENT_VELLO, MR_TORVIN)
LUM_DESCRIBE_RECORD(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontLevelTrackPartData,
                    Fields(id, canRepeatScenes, isLimited, isRandom, limitMin, limitMax, sceneNames,
                           betweenSceneNames))
LUM_DESCRIBE_RECORD(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontLevelData,
                    Fields(isEnabled, isTutorial, id, name, num, startSceneName, endSceneName,
                           extraTime, bonusTimeLimit, bonusScore, trackParts, isLocked, sceneNames,
                           randomSeed, trackLength, hasResultRewards))
LUM_DESCRIBE_RECORD(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontGameScoreValueData,
                    Fields(backflipUnitScore, frontflipUnitScore, wheelieDistanceUnitScore,
                           airTimeUnitScore, noCrashScore))
LUM_DESCRIBE_RECORD(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontResultRewardData,
                    Fields(score, stars))
LUM_DESCRIBE_RECORD(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontLevelResultRewardDifficultyData,
                    Fields(difficulty, items))
LUM_DESCRIBE_RECORD(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontLevelResultRewardData,
                    Fields(levelId, items))
LUM_DESCRIBE_RECORD(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontPlayerGameData,
                    Base(Dudu::GamePlayerData),
                    Fields(preferredCharacter, tapToReplayInteractionCount))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontDataAsset, Engine::DataAsset,
             Fields(sceneFilePath, levels, scoreValues, levelRewards))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

// Reading, saving, clearing and repairing all go through this one key and store, so changing
// either leaves records already saved unread.
constexpr StoredRecord<EscapeQuelmontPlayerGameData> Record{
    PlayerPrefNames::ZV_ESCAPE_QUELMONT_PLAYER, RecordStore::Device};

// Every result lookup here passes this area beside the level id and difficulty, so results have to
// be filed under the same area to count.
constexpr int DataArea = 0;

}

// The result holds copies, and a level's position in it, not its id, is what the level menu's
// unlocking is measured against.
std::vector<EscapeQuelmontLevelData> EscapeQuelmontDataAsset::GetPlayableLevels() const {
    std::vector<EscapeQuelmontLevelData> playable;
    for (const EscapeQuelmontLevelData& level : levels) {
        if (level.isEnabled && !level.isTutorial)
            playable.push_back(level);
    }
    return playable;
}

int EscapeQuelmontDataAsset::GetEnabledLevelsCount() const {
    return int(std::ranges::count_if(levels, &EscapeQuelmontLevelData::isEnabled));
}

// The pointer leads into `levels` and holds only while that list is unchanged. With duplicate ids
// the first in list order wins, and an unknown id gives null.
const EscapeQuelmontLevelData* EscapeQuelmontDataAsset::FindLevel(int id) const {
    const auto found = std::ranges::find(levels, id, &EscapeQuelmontLevelData::id);
    return found == levels.end() ? nullptr : &*found;
}

const EscapeQuelmontLevelData& EscapeQuelmontDataAsset::GetLevel(int id) const {
    if (const EscapeQuelmontLevelData* level = FindLevel(id))
        return *level;
    throw std::runtime_error(fmt::format("The escape ride's data has no level {}", id));
}

const EscapeQuelmontLevelData* EscapeQuelmontDataAsset::FindTutorialLevel() const {
    const auto found = std::ranges::find_if(levels, &EscapeQuelmontLevelData::isTutorial);
    return found == levels.end() ? nullptr : &*found;
}

int EscapeQuelmontDataAsset::GetMaxLevel() const {
    // Starting empty instead of at 0 lets negative ids count: if the tutorial, -1, is the only
    // enabled level, the answer is -1. With ids -1, 0, 1 and 2 where 2 is disabled, it is 1.
    std::optional<int> highest;
    for (const EscapeQuelmontLevelData& level : levels) {
        if (level.isEnabled)
            highest = std::max(highest.value_or(level.id), level.id);
    }
    if (!highest)
        throw std::runtime_error("The escape ride's data has no enabled level");
    return *highest;
}

// Searches by level, then by difficulty within that level's table; a miss at either step ends in
// the same exception. The reference leads into the asset, so a caller that wants to reorder the
// rows must copy them first.
const std::vector<EscapeQuelmontResultRewardData>&
EscapeQuelmontDataAsset::GetLevelRewards(int levelId, DifficultyOption difficulty) const {
    const auto table =
        std::ranges::find(levelRewards, levelId, &EscapeQuelmontLevelResultRewardData::levelId);
    if (table != levelRewards.end()) {
        const auto row = std::ranges::find(
            table->items, difficulty, &EscapeQuelmontLevelResultRewardDifficultyData::difficulty);
        if (row != table->items.end())
            return row->items;
    }
    throw std::runtime_error(fmt::format("The escape ride's data has no rewards for level {} at {}",
                                         levelId, EnumName(difficulty)));
}

namespace EscapeQuelmontUtils {

EscapeQuelmontPlayerGameData GetPlayer() {
    return Record.Get();
}

bool HasPlayer() {
    return Record.Exists();
}

void SavePlayer(const EscapeQuelmontPlayerGameData& playerData) {
    Record.Save(playerData);
}

void ClearPlayer() {
    Record.Clear();
}

namespace {

/// The fields that this game adds to every game's record.
void RepairOwn(EscapeQuelmontPlayerGameData& player, RecordRepairs& repairs) {
    RepairEnum(player.preferredCharacter, CharacterType::MR_TORVIN, "preferredCharacter", repairs);
    RepairCount(player.tapToReplayInteractionCount, "tapToReplayInteractionCount", repairs);
    // A rider alone is no reason to write: it goes with the next save.
    if (!player.HasPreferredCharacter())
        player.preferredCharacter = CharacterType::MR_TORVIN;
}

}

void InvalidatePlayer(const EscapeQuelmontDataAsset& gameData) {
    Record.GetRepaired(RecordRules::Of(gameData.levels), &RepairOwn);
}

// Applies the same rules as `InvalidatePlayer`, but to the caller's record and without touching
// the store, so saving is left to the caller. The shared fields are repaired before the ride's
// own.
void RepairPlayer(EscapeQuelmontPlayerGameData& playerData, const EscapeQuelmontDataAsset& gameData,
                  RecordRepairs& repairs) {
    playerData.Repair(RecordRules::Of(gameData.levels), repairs);
    RepairOwn(playerData, repairs);
}

std::array<std::string, 3> GetObjectiveLabels(const EscapeQuelmontDataAsset& gameData, int levelId,
                                              DifficultyOption difficulty) {
    // A copy, since the sort below must not reorder the asset's own rows.
    std::vector<EscapeQuelmontResultRewardData> rows =
        gameData.GetLevelRewards(levelId, difficulty);
    if (rows.size() < 3)
        throw std::runtime_error(
            fmt::format("The escape ride's level {} needs three reward rows", levelId));
    // The asset lists one star first, while the labels start at three. Should there be more than
    // three rows, only those with the most stars are shown.
    std::ranges::stable_sort(rows, std::greater(), &EscapeQuelmontResultRewardData::stars);
    const auto points = [](int value) { return StringUtil::ToNumber(float(value)); };
    // Each lower range ends one point under the row above it, so whole scores neither overlap nor
    // fall between. Scores of 3000, 2000 and 1000 give 3000 or more, 2999 to 2000, and 1999 to
    // 1000.
    return {fmt::format("{}pts or more", points(rows[0].score)),
            fmt::format("{}pts - {}pts", points(rows[0].score - 1), points(rows[1].score)),
            fmt::format("{}pts - {}pts", points(rows[1].score - 1), points(rows[2].score))};
}

// Only the highest passed id matters; unpassed levels below it are not looked for. With ids -1, 0,
// 1 and 2, passing 1 gives 2, and passing 2 gives 2 again.
int GetMaxPassedLevel(const EscapeQuelmontDataAsset& gameData,
                      const EscapeQuelmontPlayerGameData& playerData, DifficultyOption difficulty) {
    std::vector<int> ids;
    for (const EscapeQuelmontLevelData& level : gameData.levels)
        ids.push_back(level.id);
    std::ranges::sort(ids);
    std::optional<int> highest;
    for (const int id : ids) {
        if (playerData.HasPassedLevel(DataArea, id, difficulty))
            highest = id;
    }
    if (!highest)
        return 0;
    // Needs the ids sorted. It finds the first id greater than the highest passed one, so gaps in
    // the numbering and repeated ids are stepped over.
    const auto after = std::ranges::upper_bound(ids, *highest);
    return after == ids.end() ? *highest : *after;
}

bool IsDifficultyCompleted(const EscapeQuelmontDataAsset& gameData,
                           const EscapeQuelmontPlayerGameData& playerData,
                           DifficultyOption difficulty) {
    // Tests the last enabled level alone, not those before it, and throws when the asset has no
    // enabled level.
    return playerData.HasPassedLevel(DataArea, gameData.GetMaxLevel(), difficulty);
}

DifficultyOption GetNextDifficultyOption(const EscapeQuelmontDataAsset& gameData,
                                         const EscapeQuelmontPlayerGameData& playerData,
                                         bool& allLevelsPassed) {
    // Reaching the last level is not finishing it: the difficulty is done once it is passed.
    for (const DifficultyOption difficulty : Difficulties) {
        if (!IsDifficultyCompleted(gameData, playerData, difficulty)) {
            // The flag is written on both ways out, so the caller need not set it beforehand.
            allLevelsPassed = false;
            return difficulty;
        }
    }
    allLevelsPassed = true;
    return DifficultyOption::NONE;
}

int GetUnlockedCount(const EscapeQuelmontDataAsset& gameData,
                     const EscapeQuelmontPlayerGameData& playerData, DifficultyOption difficulty) {
    int unlocked = 0;
    for (const EscapeQuelmontLevelData& level : gameData.GetPlayableLevels()) {
        const GamePlayerLevelResultData* result =
            playerData.FindLevelResult(DataArea, level.id, difficulty);
        // A pass that earned no stars does not count, so it opens no further level.
        if (result && result->hasPassed && result->statusScore > 0)
            ++unlocked;
    }
    return unlocked;
}

int GetLevelMenuSelection(const EscapeQuelmontDataAsset& gameData,
                          const EscapeQuelmontPlayerGameData& playerData,
                          DifficultyOption difficulty) {
    // Brings a saved id into range first: the tutorial's -1 becomes 0, and an id past the last
    // enabled level becomes that level's.
    const int selected = std::clamp(playerData.selectedLevelId, 0, gameData.GetMaxLevel());
    const std::vector<EscapeQuelmontLevelData> playable = gameData.GetPlayableLevels();
    // Without this the index at the end would be taken from an empty list.
    if (playable.empty())
        return selected;
    const int unlocked = GetUnlockedCount(gameData, playerData, difficulty);
    const auto position = std::ranges::find(playable, selected, &EscapeQuelmontLevelData::id);
    // Position 0 is open even with nothing passed, and each counted pass opens one more: two
    // passes open positions 0, 1 and 2. A level that is not playable has no position and falls
    // through as well.
    if (position != playable.end() && int(position - playable.begin()) <= unlocked)
        return selected;
    // The saved level is locked at this difficulty: offer the last one that is open.
    return playable[size_t(std::min(unlocked, int(playable.size()) - 1))].id;
}

// Level 2 with three stars ends in "2_3Star". The text is a key in saved data, so a change to its
// form would leave flags already set unfound.
std::string GetStarFlagKey(int levelId, int stars) {
    // By this game's own type, so that no other game's level shares the flags.
    return fmt::format("{}{}_{}Star", EnumName(Minigames::MiniGameType::ZQVU_RIDE_EscapeRide),
                       levelId, stars);
}

std::string GetPressTypeString() {
    return Input::IsTouchSupported() ? "Tap" : "Press";
}

std::string GetPressVerbString() {
    return Input::IsTouchSupported() ? "Tapping" : "Pressing";
}

}

}
