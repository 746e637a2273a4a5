/*
 * Answers questions about the level list, resets a session, and keeps the player's saved record
 * with its queue of events and unlocked characters. Levels come from the data asset and are
 * searched in list order, so the first match wins. The saved record is handled by value: GetPlayer
 * hands out a copy, the caller changes it, and SavePlayer writes it back. InvalidatePlayer mends a
 * stored record against the level list, restoring rules that the other methods count on.
 */
#include "minigames/vornash/character_builder/game_data.h"

#include "minigames/framework/data/stored_record.h"

LUM_DESCRIBE_ENUM(Vornash::How2Make::How2MakeCharacterType, NONE, LIL_NUBBIN, VORNASH, NUBBIN,
                  COMMANDER_CRUMPET, CHIEF, BLOATFIN, BRISTLECAP, TABBET, SPARKBOLT, TUPPET,
                  DELPHA_ROOKE)
LUM_DESCRIBE_ENUM(Vornash::How2Make::How2MakeSessionResultType, UNKNOWN, FAILED, PASSED)
LUM_DESCRIBE_ENUM(Vornash::How2Make::How2MakeResultStatusType, UNKNOWN, BAD, GOOD, PERFECT)
LUM_DESCRIBE_ENUM(Vornash::How2Make::How2MakePartStatusType, NONE, BAD, GOOD, PERFECT)
LUM_DESCRIBE_ENUM(Vornash::How2Make::How2MakePlayerEventType, CHARACTER_UNLOCKED,
                  CHARACTER_COMPLETED, CHARACTERS_COMPLETE_CHANGED, ALL_CHARACTERS_COMPLETED)
LUM_DESCRIBE_RECORD(Vornash::How2Make::How2MakeResultRewardData, Fields(passTarget, stars))
LUM_DESCRIBE_RECORD(Vornash::How2Make::How2MakeResultMessageData,
                    Fields(statusType, characterType, message))
LUM_DESCRIBE_RECORD(Vornash::How2Make::How2MakeLevelData,
                    Fields(isEnabled, id, difficulty, contentMode, num, name, isSeedRandomInit,
                           seededRandom, characterType, unlockedByCharacter, partsUsed,
                           randomPartTotal, angleNumLimit, isAnglesEnabled, hasResultRewards,
                           resultRewards, resultMessages, isTutorial))
LUM_DESCRIBE(Vornash::How2Make::How2MakeDataAsset, Engine::DataAsset, Fields(levels))
LUM_DESCRIBE_RECORD(Vornash::How2Make::How2MakePartResultData,
                    Fields(id, statusType, distance, angle, score))
LUM_DESCRIBE_RECORD(Vornash::How2Make::How2MakeSessionData,
                    Fields(stars, resultType, scoreStatusType, characterType, partResults,
                           partsAdded, partIds, partsTotal, score, isBestScore, isActive, isStarted,
                           isCompleted, newLevelPassed, playCount))
LUM_DESCRIBE_RECORD(Vornash::How2Make::How2MakePlayerEvent, Fields(id, type, value))
LUM_DESCRIBE_RECORD(Vornash::How2Make::How2MakePlayerData, Base(Dudu::GamePlayerData),
                    Fields(events, unlockedCharacters, eventId))

namespace Vornash::How2Make {

namespace {

// The functions of How2MakeUtils share this one record, so they read and write the same entry on
// the device.
constexpr Dudu::StoredRecord<How2MakePlayerData> Record{Dudu::PlayerPrefNames::VN_HOW_2_MAKE,
                                                        Dudu::RecordStore::Device};

// The one definition of a playable level, shared by the list, the count and the highest id. The
// GetLevel lookups don't use it and can return a disabled level.
bool IsPlayable(const How2MakeLevelData& level) {
    return level.isEnabled && level.IsContentMode(LevelContentMode::Default);
}

/// The shortest form that reads back as the same number: 90, 89.5, 33.33333.
std::string ShortNumber(float value) {
    return fmt::format("{}", value);
}

}

// Returns copies in list order, so changing them leaves the asset as it was.
std::vector<How2MakeLevelData> How2MakeDataAsset::GetPlayableLevels() const {
    std::vector<How2MakeLevelData> playable;
    for (const How2MakeLevelData& level : levels)
        if (IsPlayable(level))
            playable.push_back(level);
    return playable;
}

// Counts entries, not distinct ids: an id listed at two difficulties counts twice.
int How2MakeDataAsset::GetPlayableLevelsCount() const {
    return int(std::ranges::count_if(levels, IsPlayable));
}

int How2MakeDataAsset::GetMaxLevelId() const {
    // Kept empty until a playable level is found, so that an empty list can be told from a real id
    // and negative ids compare correctly. Ids 3, 7 and 5 give 7.
    std::optional<int> most;
    for (const How2MakeLevelData& level : levels)
        if (IsPlayable(level))
            most = std::max(most.value_or(level.id), level.id);
    if (!most)
        throw std::runtime_error("The character builder has no playable level");
    return *most;
}

// The reference points into the levels list and holds only as long as that list isn't changed.
// Neither isEnabled nor the content mode is checked, and an unknown pair throws.
const How2MakeLevelData& How2MakeDataAsset::GetLevel(int id, DifficultyOption difficulty) const {
    for (const How2MakeLevelData& level : levels)
        if (level.id == id && level.difficulty == difficulty)
            return level;
    throw std::runtime_error(
        fmt::format("The character builder has no level {} at {}", id, EnumName(difficulty)));
}

// A character may also have levels in other content modes, so this lookup accepts the default mode
// alone. The result refers into the levels list, as with the lookup by id.
const How2MakeLevelData& How2MakeDataAsset::GetLevel(How2MakeCharacterType characterType,
                                                     DifficultyOption difficulty) const {
    for (const How2MakeLevelData& level : levels)
        if (level.characterType == characterType && level.difficulty == difficulty &&
            level.IsContentMode(LevelContentMode::Default))
            return level;
    throw std::runtime_error(fmt::format("The character builder has no level of {} at {}",
                                         EnumName(characterType), EnumName(difficulty)));
}

// Throws through GetLevel when the level doesn't exist, so an empty list means a level without
// rewards.
const std::vector<How2MakeResultRewardData>&
How2MakeDataAsset::GetLevelRewards(int id, DifficultyOption difficulty) const {
    return GetLevel(id, difficulty).resultRewards;
}

bool How2MakeDataAsset::HasLevelResultRewards(int id, DifficultyOption difficulty) const {
    return GetLevel(id, difficulty).hasResultRewards;
}

// Clears the results of a round but leaves characterType, isActive, newLevelPassed and playCount
// alone. Replaying a level finds it by that characterType, so clearing it here would break the
// lookup.
void How2MakeSessionData::Reset() {
    resultType = How2MakeSessionResultType::UNKNOWN;
    scoreStatusType = How2MakeResultStatusType::UNKNOWN;
    stars = 0;
    partsAdded = 0;
    partsTotal = 0;
    score = 0;
    isStarted = false;
    isCompleted = false;
    isBestScore = false;
    partResults.clear();
    partIds.clear();
}

// Makes no check for an equal event already waiting; a caller that wants one per type and value
// has to ask HasEvent first.
void How2MakePlayerData::QueueEvent(How2MakePlayerEventType type, int value) {
    AddEvent({GetNextEventId(), type, value});
}

// Type and value must match on the same event.
bool How2MakePlayerData::HasEvent(How2MakePlayerEventType type, int value) const {
    return std::ranges::any_of(events, [&](const How2MakePlayerEvent& event) {
        return event.type == type && event.value == value;
    });
}

// True when one of the types is queued with this value; an empty list of types gives false.
bool How2MakePlayerData::HasEvent(const EventTypes& types, int value) const {
    return std::ranges::any_of(types,
                               [&](How2MakePlayerEventType type) { return HasEvent(type, value); });
}

bool How2MakePlayerData::HasEvent(const EventTypes& types) const {
    return std::ranges::any_of(events, [&](const How2MakePlayerEvent& event) {
        return std::ranges::find(types, event.type) != types.end();
    });
}

// The order of the queue decides, not the order of the types: asked for A or B with B queued ahead
// of A, it returns B. The event is returned as a copy and stays queued until RemoveEvents takes it
// out. Having none throws, so check HasEvent with the same types first.
How2MakePlayerEvent How2MakePlayerData::NextEvent(const EventTypes& types) const {
    for (const How2MakePlayerEvent& event : events)
        if (std::ranges::find(types, event.type) != types.end())
            return event;
    throw std::logic_error("The character builder's save has no event of the types asked for");
}

// Removes every event that carries this id; an id that isn't queued changes nothing.
void How2MakePlayerData::RemoveEvents(int id) {
    std::erase_if(events, [&](const How2MakePlayerEvent& event) { return event.id == id; });
}

void How2MakePlayerData::RemoveEvents(How2MakePlayerEventType type) {
    std::erase_if(events, [&](const How2MakePlayerEvent& event) { return event.type == type; });
}

void How2MakePlayerData::RemoveEvents(const std::vector<How2MakePlayerEvent>& removed) {
    // Records are values here, so an event is the one given when its id and content match.
    std::erase_if(events, [&](const How2MakePlayerEvent& event) {
        // An event that shares an id but differs in type or value stays queued.
        return std::ranges::any_of(removed, [&](const How2MakePlayerEvent& other) {
            return other.id == event.id && other.type == event.type && other.value == event.value;
        });
    });
}

bool How2MakePlayerData::HasUnlockedCharacter(How2MakeCharacterType type) const {
    return std::ranges::find(unlockedCharacters, type) != unlockedCharacters.end();
}

// Keeps the list free of duplicates and in the order of unlocking.
void How2MakePlayerData::AddUnlockedCharacter(How2MakeCharacterType type) {
    if (!HasUnlockedCharacter(type))
        unlockedCharacters.push_back(type);
}

bool How2MakeUtils::HasPlayer() {
    return Record.Exists();
}

How2MakePlayerData How2MakeUtils::GetPlayer() {
    return Record.Get();
}

// Replaces the stored record with the one given, so start from a fresh GetPlayer; saving an older
// copy would undo changes saved since.
void How2MakeUtils::SavePlayer(const How2MakePlayerData& playerData) {
    Record.Save(playerData);
}

void How2MakeUtils::ClearPlayer() {
    Record.Clear();
}

void How2MakeUtils::InvalidatePlayer(const How2MakeDataAsset& gameData) {
    Record.GetRepaired(Dudu::RecordRules::Of(gameData.levels), [](How2MakePlayerData& player,
                                                                  Dudu::RecordRepairs& repairs) {
        // Done before the duplicates are handled, because this step can create them: LIL_NUBBIN,
        // an invalid value and VORNASH become LIL_NUBBIN twice and VORNASH.
        for (How2MakeCharacterType& type : player.unlockedCharacters)
            Dudu::RepairEnum(type, How2MakeCharacterType::LIL_NUBBIN, "unlockedCharacters",
                             repairs);
        Dudu::RepairUnique(player.unlockedCharacters, "unlockedCharacters", repairs);
        const size_t events = player.events.size();
        // Events with an unnamed type are dropped, not given a default one, which would stand for
        // something that didn't happen. The size taken beforehand tells whether a repair has to be
        // reported.
        std::erase_if(player.events,
                      [](const How2MakePlayerEvent& event) { return !Dudu::IsNamed(event.type); });
        if (player.events.size() != events)
            repairs.Fix("events of no kind are dropped");
    });
}

// Builds the percentage bands from the best star count down. Targets of 90, 70 and 50 for three,
// two and one stars give "100 - 90%", "89 - 70%" and "69 - 50%".
std::array<std::string, 3> How2MakeUtils::GetObjectiveLabels(const How2MakeDataAsset& gameData,
                                                             int levelId,
                                                             DifficultyOption difficulty) {
    // A copy, because it is sorted below and the asset's own order must stay.
    std::vector<How2MakeResultRewardData> rewards = gameData.GetLevelRewards(levelId, difficulty);
    if (rewards.size() < 3)
        throw std::runtime_error(fmt::format(
            "Level {} of the character builder has fewer than three star targets", levelId));
    // The bands rely on this order by stars, not by passTarget, so the targets are expected to
    // fall as the stars do. Entries past the third are ignored.
    std::ranges::stable_sort(rewards, std::greater<>(), &How2MakeResultRewardData::stars);
    const auto band = [](float upper, float lower) {
        return fmt::format("{} - {}%", ShortNumber(upper), ShortNumber(lower));
    };
    return {band(100, rewards[0].passTarget),
            band(rewards[0].passTarget - 1, rewards[1].passTarget),
            band(rewards[1].passTarget - 1, rewards[2].passTarget)};
}

// Picks the first difficulty, in the order of Difficulties, with fewer completed levels than there
// are playable ones. With 10 playable and counts of 10 and 7, it returns the second. NONE comes
// back together with allLevelsPassed set to true.
DifficultyOption How2MakeUtils::GetNextDifficultyOption(const How2MakeDataAsset& gameData,
                                                        bool& allLevelsPassed) {
    // Cleared up front because the loop can return early. With no playable level, a count of 0
    // isn't below 0, so the flag ends up true.
    allLevelsPassed = false;
    const How2MakePlayerData player = GetPlayer();
    const int playable = gameData.GetPlayableLevelsCount();
    for (const DifficultyOption difficulty : Dudu::Difficulties)
        if (player.GetLevelCompleteCount(0, difficulty) < playable)
            return difficulty;
    allLevelsPassed = true;
    return DifficultyOption::NONE;
}

std::string How2MakeUtils::GetCharacterName(How2MakeCharacterType type) {
    // Built on the first call and kept for later ones.
    static const std::map<How2MakeCharacterType, std::string_view> Names = {
        {How2MakeCharacterType::LIL_NUBBIN, "Li'l Nubbin"},
        {How2MakeCharacterType::VORNASH, "Vornash"},
        {How2MakeCharacterType::NUBBIN, "Nubbin"},
        {How2MakeCharacterType::COMMANDER_CRUMPET, "Commander Crumpet"},
        {How2MakeCharacterType::CHIEF, "Chief"},
        {How2MakeCharacterType::BLOATFIN, "Bloatfin"},
        {How2MakeCharacterType::BRISTLECAP, "The Bristlecap"},
        {How2MakeCharacterType::TABBET, "Tabbet"},
        {How2MakeCharacterType::SPARKBOLT, "Sparkbolt"},
        {How2MakeCharacterType::TUPPET, "Tuppet"},
    };
    const auto found = Names.find(type);
    // A type without an entry, such as NONE, gives an empty string instead of an error, so callers
    // must be ready for a blank name.
    return found == Names.end() ? std::string() : std::string(found->second);
}

}
