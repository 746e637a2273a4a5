/*
 * Keeps a player's progress through a game as a flat list of results, each found by area, level
 * and difficulty. Single lookups go through `FindLevelResult`, and the counts for one area and
 * difficulty come from one pass in `TallyOf`, so no totals are stored that could fall out of step.
 * `Repair` brings a loaded record in line with the game's levels and ranges, and `RecordLevel`
 * then enters each finished play and moves the selection on.
 */
#include "minigames/framework/data/game_player_data.h"

#include "core/helpers/collection_extensions.h"

LUM_DESCRIBE_ENUM(Dudu::DifficultyOption, NONE, EASY, MEDIUM, HARD)
LUM_DESCRIBE_ENUM(Dudu::LevelContentMode, Default, Demo)
LUM_DESCRIBE_RECORD(Dudu::GamePlayerLevelResultData,
                    Fields(area, level, difficulty, playCount, bestScore, otherScores, statusScore,
                           hasPassed))
LUM_DESCRIBE_RECORD(Dudu::GamePlayerData, Fields(gamePlayCount, selectedDifficulty, selectedLevelId,
                                                 levelResults, messagesShown))

namespace Dudu {

namespace {

using Result = GamePlayerLevelResultData;

/// What the results of one area and difficulty come to.
struct Tally {
    int results = 0;
    int passes = 0;
    int stars = 0;
    // Starts at -1, so that even a pass of level 0 raises it.
    int highestPassed = GamePlayerData::NoLevel;
};

// Stars and the highest level come from passed results only. Levels 1 (passed, 3 stars), 2
// (passed, 1 star) and 3 (failed, 2 stars) give 3 results, 2 passes, 4 stars and a highest level
// of 2.
Tally TallyOf(const std::vector<Result>& results, int area, DifficultyOption difficulty) {
    Tally tally;
    for (const Result& result : results) {
        if (result.area != area || result.difficulty != difficulty)
            continue;
        ++tally.results;
        if (!result.hasPassed)
            continue;
        ++tally.passes;
        tally.stars += result.statusScore;
        tally.highestPassed = std::max(tally.highestPassed, result.level);
    }
    return tally;
}

}

// Does not look for an existing result of the same level. A second one would be counted by the
// tallies but not reached by `FindLevelResult`, which stops at the first match, so
// `GetOrAddLevelResult` is the way to avoid doubles.
void GamePlayerData::AddLevelResult(Result result) {
    levelResults.push_back(std::move(result));
}

bool GamePlayerData::HasLevelResult(int area, int level, DifficultyOption difficulty) const {
    return FindLevelResult(area, level, difficulty) != nullptr;
}

const Result* GamePlayerData::FindLevelResult(int area, int level,
                                              DifficultyOption difficulty) const& {
    for (const Result& result : levelResults) {
        if (result.area == area && result.level == level && result.difficulty == difficulty)
            return &result;
    }
    return nullptr;
}

Result& GamePlayerData::GetLevelResult(int area, int level, DifficultyOption difficulty) & {
    const Result* result = FindLevelResult(area, level, difficulty);
    if (!result)
        throw std::out_of_range(fmt::format("No result for level {} of area {} at difficulty {}",
                                            level, area, int(difficulty)));
    // The const search gives a read-only pointer. Its distance from the start of the vector is the
    // index, which yields a writable reference without a cast: a pointer to the third result gives
    // index 2.
    return levelResults[result - levelResults.data()];
}

Result& GamePlayerData::GetOrAddLevelResult(int area, int level, DifficultyOption difficulty) & {
    if (!HasLevelResult(area, level, difficulty))
        AddLevelResult({area, level, difficulty});
    // Looked up after the addition, because growing the vector can move its elements.
    return GetLevelResult(area, level, difficulty);
}

bool GamePlayerData::HasPassedLevel(int area, int level, DifficultyOption difficulty) const {
    const Result* result = FindLevelResult(area, level, difficulty);
    return result && result->hasPassed;
}

bool GamePlayerData::HasPassedLevel(int area, DifficultyOption difficulty) const {
    return GetLevelCompleteCount(area, difficulty) > 0;
}

int GamePlayerData::GetMaxPassedLevel(int area, DifficultyOption difficulty) const {
    return TallyOf(levelResults, area, difficulty).highestPassed;
}

int GamePlayerData::GetLevelResultCount(int area, DifficultyOption difficulty) const {
    return TallyOf(levelResults, area, difficulty).results;
}

int GamePlayerData::GetLevelCompleteCount(int area, DifficultyOption difficulty) const {
    return TallyOf(levelResults, area, difficulty).passes;
}

int GamePlayerData::GetLevelCompleteCount() const {
    // Counts across all areas and difficulties, unlike the overload above.
    return int(std::ranges::count_if(levelResults, &Result::hasPassed));
}

int GamePlayerData::GetLevelStarsCollected(int area, DifficultyOption difficulty) const {
    return TallyOf(levelResults, area, difficulty).stars;
}

int GamePlayerData::GetDifficultyResultStatusScore(DifficultyOption difficulty) const {
    int sum = 0;
    for (const Result& result : levelResults)
        sum += result.difficulty == difficulty ? result.statusScore : 0;
    return sum;
}

int GamePlayerData::GetLevelResultStatusScore(int area, int level,
                                              DifficultyOption difficulty) const {
    const Result* result = FindLevelResult(area, level, difficulty);
    return result ? result->statusScore : 0;
}

void GamePlayerData::SetMessageShown(std::string_view name) {
    if (!HasMessageShown(name))
        messagesShown.emplace_back(name);
}

void GamePlayerData::RemoveMessageShown(const std::vector<std::string>& names) {
    CollectionExtensions::RemoveAll(messagesShown, names);
}

bool GamePlayerData::HasMessageShown(std::string_view name) const {
    return CollectionExtensions::Contains(messagesShown, name);
}

namespace {

// A stored number can lie outside the enum. `NONE` fails here too, since `Difficulties` does not
// list it.
bool IsDifficulty(DifficultyOption difficulty) {
    return std::ranges::find(Difficulties, difficulty) != Difficulties.end();
}

/// The game's level nearest to `level`, the lower of two as near.
int NearestLevel(const std::vector<int>& levelIds, int level) {
    // `levelIds` must not be empty, as the iterator is dereferenced unchecked. With levels 10 and
    // 20, level 14 gives 10 (gaps 4 and 6), and so does 15, where the gaps tie.
    return *std::ranges::min_element(levelIds, [level](int first, int second) {
        // Widened to 64 bits, because the difference of two far-apart ints can overflow an int.
        const int64_t firstGap = std::abs(int64_t(first) - level);
        const int64_t secondGap = std::abs(int64_t(second) - level);
        return firstGap != secondGap ? firstGap < secondGap : first < second;
    });
}

/// Whether the result belongs to the game; if it does, its numbers are brought into range.
bool RepairResult(Result& result, const std::string& name, const RecordRules& rules,
                  RecordRepairs& repairs) {
    // Level and difficulty identify the result, so a wrong one cannot be mended and drops it.
    // These checks come first, so that no time goes into repairing numbers of a result that is
    // thrown away.
    if (!rules.IsLevel(result.level)) {
        repairs.Fix(fmt::format("{} is of level {}, which the game does not have, so it is dropped",
                                name, result.level));
        return false;
    }
    if (!IsDifficulty(result.difficulty)) {
        repairs.Fix(fmt::format("{} is of difficulty {}, which the game does not have, so it is "
                                "dropped",
                                name, int(result.difficulty)));
        return false;
    }
    RepairCount(result.playCount, name + ".playCount", repairs);
    RepairFinite(result.bestScore, name + ".bestScore", repairs);
    for (float& score : result.otherScores)
        RepairFinite(score, name + ".otherScores", repairs);
    RepairRange(result.statusScore, 0, rules.mostStars, name + ".statusScore", repairs);
    return true;
}

}

void GamePlayerData::Repair(const RecordRules& rules, RecordRepairs& repairs) {
    RepairCount(gamePlayCount, "gamePlayCount", repairs);
    // A missing choice is filled in without a message, whereas a number outside the enum is
    // reported below.
    if (!HasSelectedDifficulty()) {
        selectedDifficulty = DifficultyOption::EASY;
        repairs.Fill();
    } else if (!IsDifficulty(selectedDifficulty)) {
        // `NONE` is already dealt with, so a stored 7 becomes `HARD` and a stored -5 becomes
        // `EASY`.
        const auto nearest =
            std::clamp(selectedDifficulty, Difficulties.front(), Difficulties.back());
        repairs.Fix(fmt::format("selectedDifficulty {} does not exist, so it becomes {}",
                                int(selectedDifficulty), EnumName(nearest)));
        selectedDifficulty = nearest;
    }
    // Remembered before the 0 goes in, so that a record without a choice is not reported as
    // holding a wrong level. In a game whose levels start at 101 it moves from `NoLevel` over 0 to
    // 101 without a message.
    const bool hadLevel = HasSelectedLevel();
    if (!hadLevel) {
        selectedLevelId = 0;
        repairs.Fill();
    }
    // Without any level ids the selection stays as it is; `NearestLevel` needs at least one.
    if (!rules.levelIds.empty() && !rules.IsLevel(selectedLevelId)) {
        const int nearest = NearestLevel(rules.levelIds, selectedLevelId);
        if (hadLevel)
            repairs.Fix(fmt::format("selectedLevelId {} is no level of the game, so it becomes {}",
                                    selectedLevelId, nearest));
        selectedLevelId = nearest;
    }
    std::vector<Result> kept;
    // The index in the message is the place in the list as loaded, before anything is dropped.
    for (size_t index = 0; index < levelResults.size(); ++index) {
        if (RepairResult(levelResults[index], fmt::format("levelResults[{}]", index), rules,
                         repairs))
            kept.push_back(std::move(levelResults[index]));
    }
    levelResults = std::move(kept);
    RepairUnique(messagesShown, "messagesShown", repairs);
}

LevelOutcome GamePlayerData::RecordLevel(const LevelPlay& play, const LevelRules& rules) {
    // Results are entered under area 0. The reference stays good to the end, because nothing below
    // adds another result.
    Result& result = GetOrAddLevelResult(0, play.level, play.difficulty);
    // Compares the count from before this play: 0 means a first play, and the count is then 1.
    const bool isFirstPlay = result.playCount++ == 0;

    LevelOutcome outcome;
    outcome.isFirstPass = play.hasPassed && !result.hasPassed;
    if (outcome.isFirstPass) {
        // Asked before this pass is marked: the highest level, passed at last, is its own next.
        const int next = std::min(play.level + 1, rules.highestLevel);
        // A first pass of level 3 selects 4, unless 4 is already passed; then the selection stays
        // and `nextLevel` is empty. With 10 as the highest level, a first pass of 10 gives 10
        // again.
        if (!HasPassedLevel(0, next, play.difficulty)) {
            outcome.nextLevel = selectedLevelId = next;
            if (rules.difficultyOfLevel)
                selectedDifficulty = rules.difficultyOfLevel(next);
        }
        result.hasPassed = true;
    }

    // The best stars stay, so a weaker replay takes none away.
    result.statusScore = std::max(result.statusScore, play.stars);
    // An equal score is not better.
    const bool isBetter = rules.betterScore == BetterScore::Higher ? play.score > result.bestScore
                                                                   : play.score < result.bestScore;
    outcome.isNewBest = isBetter && !isFirstPlay;
    // The first score is kept whatever it is, because `bestScore` starts at 0 and would win where
    // lower is better. A first time of 42.5 is stored without being a new best; a following 40
    // beats it and is one.
    if (isBetter || isFirstPlay)
        result.bestScore = play.score;
    return outcome;
}

}
