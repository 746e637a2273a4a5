/*
 * Keeps the rules of the saved mission progress and answers lookups in the hub's content. A stored
 * record passes through `Repair`, which holds its results to the areas and levels of
 * `MissionRecordRules`. After that the setters keep the lists of names, games and reward ids free
 * of repeats, which the counts taken from list sizes rely on. Totals for an area are summed from
 * `levelResults` on every call rather than stored. Whether the daily mission is open follows from
 * one stored server time, and content lookups give references into the asset or throw.
 */
#include "minigames/missions/hub/vantrix_data.h"

#include "backend/server/r2u_server_manager.h"

LUM_DESCRIBE_ENUM(Dudu::Vantrix::GameType, NONE, CODE_BREAK, MISSION_LASER, MINE_DIVE)
LUM_DESCRIBE_ENUM(Dudu::Vantrix::FamilyBranchType, NONE, SELWIC, DRAVOSKA, PELLION, BRUNDT,
                  ASHCOMBE)
LUM_DESCRIBE_RECORD(Dudu::Vantrix::PlayerGameLevelResultData,
                    Fields(gameType, area, level, playCount, bestScore, stars, hasPassed))
LUM_DESCRIBE_RECORD(Dudu::Vantrix::PlayerGameData,
                    Fields(clues, trainingProgress, storysPlayed, messagesShown, levelResults,
                           rewardsCollected, branchType, lastMissionGameType,
                           lastTimeMissionPlayed))
LUM_DESCRIBE_RECORD(Dudu::Vantrix::VantrixInfoData,
                    Fields(num, name, iconFileName, info, title, city, country, countryFileName,
                           gameType, branchType))
LUM_DESCRIBE_RECORD(Dudu::Vantrix::VantrixGameInfoData, Fields(gameType, name, challengeLevelTotal))
LUM_DESCRIBE_RECORD(Dudu::Vantrix::VantrixFamilyBranchData, Fields(branchType, name))
LUM_DESCRIBE_RECORD(Dudu::Vantrix::VantrixChallengeLevelRewardData,
                    Fields(gameType, id, levelsCompleted, medalNum))
LUM_DESCRIBE(Dudu::Vantrix::VantrixDataAsset, Engine::DataAsset,
             Fields(clues, games, familyBranches))

namespace Dudu::Vantrix {

namespace {

// Compares with `==`, so a `std::string_view` can be looked up in a list of strings without
// building a string first.
template <class List, class Item>
bool Holds(const List& list, const Item& item) {
    return std::ranges::find(list, item) != list.end();
}

// A repeated value leaves the list as it was, so values stay in the order in which they were first
// added and callers need not check beforehand.
template <class List, class Item>
void AddOnce(List& list, const Item& item) {
    if (!Holds(list, item))
        list.push_back(item);
}

/// What `measure` gives, summed over the results of one game's area.
template <class Measure>
int SumOver(const std::vector<PlayerGameLevelResultData>& results, GameType gameType, int area,
            Measure measure) {
    int sum = 0;
    for (const PlayerGameLevelResultData& result : results) {
        // A measure that answers yes or no adds 1 or 0, so the same loop serves for counting
        // results and for adding up their stars. An area without results gives 0.
        if (result.gameType == gameType && result.area == area)
            sum += measure(result);
    }
    return sum;
}

/// The most stars that one level gives.
constexpr int MostMissionStars = 3;

// `NONE` is itself a named value of the enum, so it has to be ruled out apart from numbers that
// the enum does not name, such as 7.
bool IsGame(GameType gameType) {
    return gameType != GameType::NONE && IsNamed(gameType);
}

/// Whether the result belongs to a game and is its level's first; if so its numbers are brought
/// into range.
bool RepairResult(PlayerGameLevelResultData& result, const std::string& name,
                  const MissionRecordRules& rules,
                  const std::vector<PlayerGameLevelResultData>& kept, RecordRepairs& repairs) {
    // The game is checked before the area, and the area before the level, so each message can name
    // what has already been found good. Here the game is written as a number, since it may have no
    // name.
    if (!IsGame(result.gameType)) {
        repairs.Fix(fmt::format("{} is of game {}, which the hub does not have, so it is dropped",
                                name, int(result.gameType)));
        return false;
    }
    if (!rules.IsArea(result.gameType, result.area)) {
        repairs.Fix(fmt::format("{} is of area {} of {}, which the game does not have, so it is "
                                "dropped",
                                name, result.area, EnumName(result.gameType)));
        return false;
    }
    if (!rules.IsLevel(result.gameType, result.area, result.level)) {
        repairs.Fix(fmt::format("{} is of level {} of area {} of {}, which the game does not "
                                "have, so it is dropped",
                                name, result.level, result.area, EnumName(result.gameType)));
        return false;
    }
    // Only results already kept are compared, so the first good one of a level wins: of two
    // results for level 4 of the same area and game, the second goes even if it has more stars. A
    // result dropped for another reason never displaces a later one.
    if (std::ranges::any_of(kept, [&](const PlayerGameLevelResultData& earlier) {
            return earlier.gameType == result.gameType && earlier.area == result.area &&
                   earlier.level == result.level;
        })) {
        repairs.Fix(fmt::format("{} is a second result of its level, so it is dropped", name));
        return false;
    }
    RepairCount(result.playCount, name + ".playCount", repairs);
    RepairCount(result.bestScore, name + ".bestScore", repairs);
    RepairRange(result.stars, 0, MostMissionStars, name + ".stars", repairs);
    return true;
}

// The reference points into `list`, so it holds only while that list is neither changed nor
// destroyed. If several entries match, the first is given.
template <class List, class Match>
const auto& FirstOf(const List& list, Match match, std::string_view what) {
    const auto found = std::ranges::find_if(list, match);
    if (found == list.end())
        throw std::out_of_range(fmt::format("The mission data has no {}", what));
    return *found;
}

}

bool MissionRecordRules::IsArea(GameType game, int area) const {
    return std::ranges::any_of(
        areas, [&](const Area& each) { return each.game == game && each.id == area; });
}

// The area must match as well, since a level id counts only within its own area: level 5 listed
// under area 1 does not make level 5 of area 2 valid.
bool MissionRecordRules::IsLevel(GameType game, int area, int level) const {
    return std::ranges::any_of(areas, [&](const Area& each) {
        return each.game == game && each.id == area && Holds(each.levelIds, level);
    });
}

// Changes the record in place and reports what it mends through `repairs`. `rules` must already
// hold the areas of every game, because a result whose area is not listed there is dropped.
void PlayerGameData::Repair(const MissionRecordRules& rules, RecordRepairs& repairs) {
    RepairUnique(clues, "clues", repairs);
    const size_t trained = trainingProgress.size();
    // Values of no game must go, and repeats after them, because `IsTrainingComplete` compares
    // only the list's size with the number of games. A stored list of 0, 0 and 7 has three entries
    // and would pass for finished training; after both steps only game 0 is left.
    std::erase_if(trainingProgress, [](GameType gameType) { return !IsGame(gameType); });
    if (trainingProgress.size() != trained)
        repairs.Fix(fmt::format("trainingProgress held {} games of no kind, which are dropped",
                                trained - trainingProgress.size()));
    RepairUnique(trainingProgress, "trainingProgress", repairs);
    RepairUnique(storysPlayed, "storysPlayed", repairs);
    RepairUnique(messagesShown, "messagesShown", repairs);
    RepairUnique(rewardsCollected, "rewardsCollected", repairs);
    RepairEnum(branchType, FamilyBranchType::NONE, "branchType", repairs);
    RepairEnum(lastMissionGameType, GameType::NONE, "lastMissionGameType", repairs);
    // Results are gathered in a new list so that each can be checked against those kept before it,
    // while `index` still gives its place in the stored record for the messages.
    std::vector<PlayerGameLevelResultData> kept;
    for (size_t index = 0; index < levelResults.size(); ++index) {
        if (RepairResult(levelResults[index], fmt::format("levelResults[{}]", index), rules, kept,
                         repairs))
            kept.push_back(levelResults[index]);
    }
    levelResults = std::move(kept);
}

void PlayerGameData::AddClue(const std::string& name) {
    AddOnce(clues, name);
}

bool PlayerGameData::HasClue(std::string_view name) const {
    return Holds(clues, name);
}

// An empty list of names gives true.
bool PlayerGameData::HasClues(const std::vector<std::string>& names) const {
    return std::ranges::all_of(names, [this](const std::string& name) { return HasClue(name); });
}

// The measure gives 1 for each result of this level, so the sum is the number of such results. A
// level that was played but not passed counts too.
bool PlayerGameData::HasLevelResult(GameType gameType, int area, int level) const {
    return SumOver(levelResults, gameType, area,
                   [level](const auto& result) { return result.level == level; }) > 0;
}

// The caller may change the result through the reference. `AddLevelResult` can move the list's
// storage, so fetch the reference again after adding a result.
PlayerGameLevelResultData& PlayerGameData::GetLevelResult(GameType gameType, int area,
                                                          int level) & {
    for (PlayerGameLevelResultData& result : levelResults) {
        if (result.gameType == gameType && result.area == area && result.level == level)
            return result;
    }
    throw std::out_of_range(
        fmt::format("No result of level {} of area {} of game {}", level, area, int(gameType)));
}

int PlayerGameData::GetLevelsPassed(GameType gameType, int area) const {
    return SumOver(levelResults, gameType, area,
                   [](const auto& result) { return int(result.hasPassed); });
}

// Looks at stars alone, apart from `hasPassed`, so this count and that of `GetLevelsPassed` can
// differ.
int PlayerGameData::GetLevelsHasStars(GameType gameType, int area) const {
    return SumOver(levelResults, gameType, area,
                   [](const auto& result) { return int(result.stars > 0); });
}

int PlayerGameData::GetStarsAwarded(GameType gameType, int area) const {
    return SumOver(levelResults, gameType, area, [](const auto& result) { return result.stars; });
}

void PlayerGameData::SetTrainingComplete(GameType gameType) {
    AddOnce(trainingProgress, gameType);
}

bool PlayerGameData::GetTrainingComplete(GameType gameType) const {
    return Holds(trainingProgress, gameType);
}

// The name is copied into a string because the list owns its text, and a `std::string_view` does
// not turn into a string by itself.
void PlayerGameData::SetStoryPlayed(std::string_view name) {
    AddOnce(storysPlayed, std::string(name));
}

bool PlayerGameData::HasPlayedStory(std::string_view name) const {
    return Holds(storysPlayed, name);
}

void PlayerGameData::SetMessageShown(std::string_view name) {
    AddOnce(messagesShown, std::string(name));
}

bool PlayerGameData::HasMessageShown(std::string_view name) const {
    return Holds(messagesShown, name);
}

void PlayerGameData::AddLevelReward(int id) {
    AddOnce(rewardsCollected, id);
}

bool PlayerGameData::HasLevelReward(int id) const {
    return Holds(rewardsCollected, id);
}

// Uses the server's clock, as `CanPlayMission` does, so both ends of the wait are measured by the
// same clock. Only the record in memory changes; saving is up to the caller.
void PlayerGameData::UpdateLastTimeMissionPlayed() {
    lastTimeMissionPlayed = Backend::R2UServerManager::ServerTimeNow().ToString("o");
}

void PlayerGameData::SetMissionLastPlayedTimeAsAvailable() {
    // Going back by the same constant that `CanPlayMission` waits for keeps the two in step if the
    // wait is ever changed.
    const DateTime dayAgo = Backend::R2UServerManager::ServerTimeNow() -
                            TimeSpan::FromHours(GameConstants::MISSION_WAIT_HOURS);
    lastTimeMissionPlayed = dayAgo.ToString("o");
}

std::optional<DateTime> PlayerGameData::LastTimeMissionPlayedDateTime() const {
    if (!lastTimeMissionPlayed)
        return std::nullopt;
    return DateTime::TryParse(*lastTimeMissionPlayed);
}

// Not const, because a stored time in the future is replaced in the record.
bool PlayerGameData::CanPlayMission() {
    if (!lastTimeMissionPlayed && CluesEarned() < GameConstants::CLUE_TOTAL)
        return true;
    const std::optional<DateTime> last = LastTimeMissionPlayedDateTime();
    // Nothing stored and text that cannot be read both arrive here as none, so an unreadable time
    // cannot lock the player out.
    if (!last)
        return true;
    const DateTime now = Backend::R2UServerManager::ServerTimeNow();
    // Taken before the stored time may be replaced below. With a time 2 hours ahead this is -2
    // hours, so the mission stays closed for this call, and the wait then runs 24 hours from now
    // instead of 26.
    const TimeSpan since = now - *last;
    if (*last > now)
        UpdateLastTimeMissionPlayed();
    // Exactly 24 hours is enough; 23.5 hours is not.
    return since.GetTotalHours() >= GameConstants::MISSION_WAIT_HOURS;
}

const VantrixInfoData& VantrixDataAsset::GetClueInfo(std::string_view name) const {
    return FirstOf(
        clues, [name](const auto& clue) { return clue.name == name; },
        fmt::format("clue named {}", name));
}

const VantrixInfoData& VantrixDataAsset::GetClueInfo(int num) const {
    return FirstOf(
        clues, [num](const auto& clue) { return clue.num == num; },
        fmt::format("clue number {}", num));
}

const VantrixGameInfoData& VantrixDataAsset::GetGameInfo(GameType type) const {
    return FirstOf(
        games, [type](const auto& game) { return game.gameType == type; },
        fmt::format("game {}", int(type)));
}

const VantrixFamilyBranchData& VantrixDataAsset::GetFamilyBranch(FamilyBranchType type) const {
    return FirstOf(
        familyBranches, [type](const auto& branch) { return branch.branchType == type; },
        fmt::format("family branch {}", int(type)));
}

// A game without clues gives an empty list. `NONE` gives the entries that no mission awards.
std::vector<std::string> VantrixDataAsset::GetClues(GameType gameType) const {
    std::vector<std::string> names;
    for (const VantrixInfoData& clue : clues) {
        if (clue.gameType == gameType)
            names.push_back(clue.name);
    }
    return names;
}

std::vector<std::string> VantrixDataAsset::ClueNames() const {
    std::vector<std::string> names;
    for (const VantrixInfoData& clue : clues) {
        if (clue.gameType != GameType::NONE)
            names.push_back(clue.name);
    }
    return names;
}

}
