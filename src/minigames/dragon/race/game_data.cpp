/*
 * Holds the race's level, track and dragon data, the results of a session, and the player's stored
 * record. Lookups search the data lists and throw when nothing matches, so callers get a valid
 * entry or an exception. Session laps are summed or compared for their times, and the best results
 * are merged into the player's statistics. The utilities read and write the stored record, turn
 * places into labels and medals, and draw the list of parts from which a course is built.
 */
#include "minigames/dragon/race/game_data.h"

#include "engine/render/camera.h"
#include "minigames/framework/data/stored_record.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE_ENUM(DragonRacing::DragonCharacterType, SELVANE, PELLIM, OSTRABEL, VARNELLE, TUSKARI,
                  MORWENNA)
LUM_DESCRIBE_ENUM(DragonRacing::TrackType, RAINFOREST, VILLAGE, EARTHQUAKE, CRYSTALS, TEMPLE)
LUM_DESCRIBE_RECORD(DragonRacing::DragonRacingLevelRewardData, Fields(position, medals))
LUM_DESCRIBE_RECORD(DragonRacing::DragonRacingLevelData,
                    Fields(id, trackType, difficulty, contentMode, isEnabled, num, name,
                           sceneFilePath, startEndSceneName, trackSceneNames, trackLength,
                           opponentTotal, opponentSpeedFactor, startVelocity, lapTotal,
                           hasResultRewards, isTutorial, isSeedRandomInit, seededRandom,
                           resultRewards))
LUM_DESCRIBE_RECORD(DragonRacing::DragonRacingTrackData, Fields(type, name))
LUM_DESCRIBE_RECORD(DragonRacing::DragonRacingCharacterData,
                    Fields(type, characterName, categoryName, speed, acceleration, recovery,
                           strength))
LUM_DESCRIBE(DragonRacing::DragonRacingDataAsset, Engine::DataAsset,
             Fields(levels, tracks, characters))
LUM_DESCRIBE_RECORD(DragonRacing::PlayerLapRaceInfo,
                    Fields(num, position, startTime, endTime, isComplete))
LUM_DESCRIBE_RECORD(DragonRacing::DragonRacingGameSessionData,
                    Fields(raceLapsInfo, hasBestLapTime, hasBestRaceTime, passedTime, position,
                           medals, isStarted, isCompleted, playCount, newLevelPassed))
LUM_DESCRIBE_RECORD(DragonRacing::DragonRacingPlayerRaceStatData,
                    Fields(area, level, difficulty, bestFinishTime, bestLapTime, bestPosition))
LUM_DESCRIBE_RECORD(DragonRacing::DragonRacingPlayerData, Base(Dudu::GamePlayerData),
                    Fields(preferredCharacter, stats))

namespace DragonRacing {
namespace {

// Reading, saving, clearing and repairing all go through this one accessor, so they share the same
// key and store.
constexpr Dudu::StoredRecord<DragonRacingPlayerData> Record{
    Dudu::PlayerPrefNames::SKN_DRAGON_RACING_PLAYER, Dudu::RecordStore::Device};

// Returns a reference into the list itself, const when the list is const, which holds only while
// the list is not resized. Among several matches the first wins.
template <class List, class Match>
auto& FindOrThrow(List& list, Match match, std::string_view what) {
    const auto found = std::ranges::find_if(list, match);
    if (found == list.end())
        throw std::out_of_range(fmt::format("The dragon race has no {}", what));
    return *found;
}

// Sorts its own copy, so the order in the data asset stays as it was.
std::vector<DragonRacingLevelRewardData> ByPlace(std::vector<DragonRacingLevelRewardData> rewards) {
    std::ranges::stable_sort(rewards, {}, &DragonRacingLevelRewardData::position);
    return rewards;
}

std::array<std::string, 3> FirstThreeLabels(const std::vector<DragonRacingLevelRewardData>& rewards,
                                            int levelId) {
    // Checked before indexing, since operator[] on a vector does not check its range.
    if (rewards.size() < 3)
        throw std::out_of_range(
            fmt::format("The race's level {} has fewer than three rewards", levelId));
    return {DragonRacingUtils::GetPlaceLabel(rewards[0].position),
            DragonRacingUtils::GetPlaceLabel(rewards[1].position),
            DragonRacingUtils::GetPlaceLabel(rewards[2].position)};
}

}

// Tutorials and levels of other content modes are left out here, so the lowest and highest level
// searches skip them too.
bool DragonRacingLevelData::IsPlayable() const {
    return isEnabled && IsContentMode(LevelContentMode::Default) && !isTutorial;
}

// An unfinished lap adds nothing, so the total grows lap by lap and not continuously.
float SumCompletedLaps(const std::vector<PlayerLapRaceInfo>& laps) {
    float total = 0;
    for (const PlayerLapRaceInfo& lap : laps)
        if (lap.isComplete)
            total += lap.PassedTime();
    return total;
}

const DragonRacingTrackData& DragonRacingDataAsset::GetTrack(TrackType type) const {
    return FindOrThrow(
        tracks, [&](const auto& track) { return track.type == type; },
        fmt::format("track of type {}", int(type)));
}

const DragonRacingCharacterData&
DragonRacingDataAsset::GetCharacter(DragonCharacterType type) const {
    return FindOrThrow(
        characters, [&](const auto& character) { return character.type == type; },
        fmt::format("dragon of type {}", int(type)));
}

// Matches by id alone: if several difficulties share an id, the first in the list is returned. The
// overload below tells them apart.
const DragonRacingLevelData& DragonRacingDataAsset::GetLevel(int id) const {
    return FindOrThrow(
        levels, [&](const auto& level) { return level.id == id; }, fmt::format("level {}", id));
}

const DragonRacingLevelData& DragonRacingDataAsset::GetLevel(int id,
                                                             DifficultyOption difficulty) const {
    return FindOrThrow(
        levels, [&](const auto& level) { return level.id == id && level.difficulty == difficulty; },
        fmt::format("level {} at difficulty {}", id, int(difficulty)));
}

const std::vector<DragonRacingLevelRewardData>&
DragonRacingDataAsset::GetLevelRewards(int id, DifficultyOption difficulty) const {
    return GetLevel(id, difficulty).resultRewards;
}

// The pointers lead into levels and keep its order; they become invalid if that vector is changed.
std::vector<const DragonRacingLevelData*> DragonRacingDataAsset::GetPlayableLevels() const {
    std::vector<const DragonRacingLevelData*> playable;
    for (const DragonRacingLevelData& level : levels)
        if (level.IsPlayable())
            playable.push_back(&level);
    return playable;
}

// Applies the tests of IsPlayable with the tutorial flag reversed, so the level returned is never
// among the playable ones.
int DragonRacingDataAsset::GetTutorialLevel(DifficultyOption difficulty) const {
    return FindOrThrow(
               levels,
               [&](const DragonRacingLevelData& level) {
                   return level.difficulty == difficulty && level.isEnabled &&
                          level.IsContentMode(LevelContentMode::Default) && level.isTutorial;
               },
               fmt::format("tutorial at difficulty {}", int(difficulty)))
        .id;
}

// Only the content mode counts here; isEnabled is not looked at.
int DragonRacingDataAsset::GetDemoLevel() const {
    return FindOrThrow(
               levels,
               [](const DragonRacingLevelData& level) {
                   return level.IsContentMode(LevelContentMode::Demo);
               },
               "demo level")
        .id;
}

// The optional tells "none found yet" from a real id, so no start value is needed. Ids 4, 2 and 7
// give 2, and no playable level at this difficulty throws.
int DragonRacingDataAsset::GetMinLevel(DifficultyOption difficulty) const {
    std::optional<int> lowest;
    for (const DragonRacingLevelData* level : GetPlayableLevels())
        if (level->difficulty == difficulty)
            lowest = std::min(lowest.value_or(level->id), level->id);
    if (!lowest)
        throw std::out_of_range(
            fmt::format("The dragon race has no playable level at difficulty {}", int(difficulty)));
    return *lowest;
}

// The counterpart of GetMinLevel. Nothing here makes the ids between the two consecutive, so a
// number in that range need not be a level.
int DragonRacingDataAsset::GetMaxLevel(DifficultyOption difficulty) const {
    std::optional<int> highest;
    for (const DragonRacingLevelData* level : GetPlayableLevels())
        if (level->difficulty == difficulty)
            highest = std::max(highest.value_or(level->id), level->id);
    if (!highest)
        throw std::out_of_range(
            fmt::format("The dragon race has no playable level at difficulty {}", int(difficulty)));
    return *highest;
}

// True for an id at any difficulty, including disabled levels and tutorials, so it does not mean
// that the level can be played.
bool DragonRacingDataAsset::HasLevel(int id) const {
    return std::ranges::find(levels, id, &DragonRacingLevelData::id) != levels.end();
}

// Sets every field but playCount back to its default. The new value is built in full before it is
// assigned, so the old count is still there to be read.
void DragonRacingGameSessionData::Reset() {
    *this = DragonRacingGameSessionData{.playCount = playCount};
}

float DragonRacingGameSessionData::RaceTime() const {
    return SumCompletedLaps(raceLapsInfo);
}

// Takes the shortest completed lap: 41.5, 39.0 and one still being flown give 39.0. It throws when
// no lap is complete, so callers need at least one.
float DragonRacingGameSessionData::BestLapTime() const {
    std::optional<float> best;
    for (const PlayerLapRaceInfo& lap : raceLapsInfo)
        if (lap.isComplete)
            best = std::min(best.value_or(lap.PassedTime()), lap.PassedTime());
    if (!best)
        throw std::out_of_range("The race has no completed lap");
    return *best;
}

// Lets a caller ask first, because GetLevelStats throws when there is no entry.
bool DragonRacingPlayerData::HasLevelStats(int area, int level, DifficultyOption difficulty) const {
    return std::ranges::any_of(stats, [&](const DragonRacingPlayerRaceStatData& entry) {
        return entry.area == area && entry.level == level && entry.difficulty == difficulty;
    });
}

// The reference points into this record's stats. DragonRacingUtils::GetPlayer returns a copy, so
// keep that copy in a variable for as long as the reference is used.
const DragonRacingPlayerRaceStatData&
DragonRacingPlayerData::GetLevelStats(int area, int level, DifficultyOption difficulty) const& {
    return FindOrThrow(
        stats,
        [&](const DragonRacingPlayerRaceStatData& entry) {
            return entry.area == area && entry.level == level && entry.difficulty == difficulty;
        },
        fmt::format("statistics of level {}", level));
}

// Changes only the record in memory; it lasts once it is passed to DragonRacingUtils::SavePlayer.
void DragonRacingPlayerData::AddLevelStats(int area, int level, DifficultyOption difficulty,
                                           float finishTime, float bestLapTime, int position) {
    const auto entry = std::ranges::find_if(stats, [&](const DragonRacingPlayerRaceStatData& stat) {
        return stat.area == area && stat.level == level && stat.difficulty == difficulty;
    });
    if (entry == stats.end()) {
        stats.push_back({.level = level,
                         .difficulty = difficulty,
                         .bestFinishTime = finishTime,
                         .bestLapTime = bestLapTime,
                         .bestPosition = position});
        return;
    }
    // Each best is kept on its own, so the three may come from different races, and lower is
    // better for the place too. A stored 120 seconds in place 2 followed by 125 seconds in place 1
    // leaves 120 seconds and place 1.
    entry->bestFinishTime = std::min(entry->bestFinishTime, finishTime);
    entry->bestLapTime = std::min(entry->bestLapTime, bestLapTime);
    entry->bestPosition = std::min(entry->bestPosition, position);
}

// Returns the record by value, so changes to it reach the store only through SavePlayer.
DragonRacingPlayerData DragonRacingUtils::GetPlayer() {
    return Record.Get();
}
bool DragonRacingUtils::HasPlayer() {
    return Record.Exists();
}
void DragonRacingUtils::SavePlayer(const DragonRacingPlayerData& record) {
    Record.Save(record);
}
void DragonRacingUtils::ClearPlayer() {
    Record.Clear();
}

// The rules come from the race's levels, and the callback adds the one check particular to this
// record. The preferred character of a freshly made record is the fallback.
void DragonRacingUtils::InvalidatePlayer(const DragonRacingDataAsset& gameData) {
    Record.GetRepaired(Dudu::RecordRules::Of(gameData.levels), [](DragonRacingPlayerData& player,
                                                                  Dudu::RecordRepairs& repairs) {
        Dudu::RepairEnum(player.preferredCharacter, DragonRacingPlayerData().preferredCharacter,
                         "preferredCharacter", repairs);
    });
}

std::string DragonRacingUtils::GetTime(float seconds) {
    return Dudu::GameUtil::GetTime(seconds);
}

std::string DragonRacingUtils::GetPlaceString(int num) {
    switch (num) {
    case 1:
        return "ST";
    case 2:
        return "ND";
    case 3:
        return "RD";
    default:
        return "TH";
    }
}

// The rich text tags raise the suffix by 0.3 em and draw it at 70 percent size, so 2 reads as a 2
// with a small raised ND.
std::string DragonRacingUtils::GetPlaceLabel(int num) {
    return fmt::format("{}<voffset=0.3em><size=70%>{}</size></voffset>", num, GetPlaceString(num));
}

// Sorts the rewards by place first, so the labels run from the best place up whatever order the
// data has.
std::array<std::string, 3>
DragonRacingUtils::GetObjectiveLabels(const DragonRacingDataAsset& gameData, int levelId,
                                      DifficultyOption difficulty) {
    return FirstThreeLabels(ByPlace(gameData.GetLevelRewards(levelId, difficulty)), levelId);
}

// Keeps the order in which the level stores its rewards, unlike GetObjectiveLabels.
std::array<std::string, 3>
DragonRacingUtils::GetStoredObjectiveLabels(const DragonRacingLevelData& level) {
    return FirstThreeLabels(level.resultRewards, level.id);
}

// Gives 1 at the middle of the screen, falling evenly to 0 at half the longer side. On a 2048 x
// 1536 screen a point 512 pixels away gives 1 - 512 / 1024 = 0.5. The distance takes in the screen
// point's z as well, and without a main camera the result is 0.
float DragonRacingUtils::GetDistanceRange(Vector3 position) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return 0;
    const Vector2 size = Dudu::GameUtil::GetScreenSize();
    const Vector3 screen = camera->WorldToScreenPoint(position);
    const float distance = Vector3::Distance({size.x / 2, size.y / 2, 0}, screen);
    return std::max(1 - distance / std::max(size.x / 2, size.y / 2), 0.0f);
}

// Picks the first reward, in order of place, that reaches at least as far as the given place. With
// 3 medals for place 1 and 1 for place 3, place 2 earns 1 and place 4 earns 0.
int DragonRacingUtils::MedalsFor(const DragonRacingLevelData& level, int position) {
    if (!level.hasResultRewards)
        return 0;
    // The rewards must be sorted here, or a reward for a worse place could be met before the
    // nearest one.
    for (const DragonRacingLevelRewardData& reward : ByPlace(level.resultRewards))
        if (reward.position >= position)
            return reward.medals;
    return 0;
}

// With a length below 1 the level's names are used as they stand, in order. Otherwise that many
// are drawn at random, with no name twice in a row where there is a choice.
std::vector<std::string> DragonRacingUtils::MakeTrackPartList(const DragonRacingLevelData& level) {
    if (level.trackLength < 1)
        return level.trackSceneNames;
    // Two unequal neighbours exist exactly when the list holds at least two distinct names.
    // Without this test a list such as A, A would keep the loop below rejecting draws for ever.
    const bool canAlternate =
        std::ranges::adjacent_find(level.trackSceneNames, std::not_equal_to{}) !=
        level.trackSceneNames.end();
    // With one distinct name a part may follow itself; without any the course cannot be drawn.
    if (level.trackSceneNames.empty())
        throw std::invalid_argument(
            fmt::format("The race's level {} draws parts from an empty list", level.id));
    // The seed is set before the first draw and removed after the last, so that it governs these
    // draws and not later ones.
    if (level.isSeedRandomInit)
        Dudu::RandomUtil::SetInitStateSeed(level.seededRandom);
    std::vector<std::string> parts;
    std::string last;
    // Counts accepted parts, not draws. For length 3, the draws A, A, B, A give A, B, A, the
    // second A being thrown away.
    while (int(parts.size()) < level.trackLength) {
        std::string name = Dudu::RandomUtil::GetValue(level.trackSceneNames);
        if (canAlternate && name == last)
            continue;
        last = name;
        parts.push_back(std::move(name));
    }
    Dudu::RandomUtil::RemoveInitStateSeed();
    return parts;
}

}
