#pragma once

#include "minigames/framework/data/record_repair.h"

namespace Dudu {

enum class DifficultyOption { NONE = -1, EASY, MEDIUM, HARD };

inline constexpr std::array Difficulties = {DifficultyOption::EASY, DifficultyOption::MEDIUM,
                                            DifficultyOption::HARD};

/// Which set of levels a game offers.
enum class LevelContentMode { Default, Demo };

/// How the player has done on one level at one difficulty.
struct GamePlayerLevelResultData {
    int area = 0;
    int level = 0;
    DifficultyOption difficulty = DifficultyOption::EASY;
    int playCount = 0;
    /// In the game's own measure: points, seconds, what was left.
    float bestScore = 0;
    std::vector<float> otherScores = {};
    /// The most stars or medals.
    int statusScore = 0;
    bool hasPassed = false;

    bool HasOtherScores() const { return !otherScores.empty(); }

    LUM_RECORD(GamePlayerLevelResultData)
};

/// One finished play of a level.
struct LevelPlay {
    int level = 0;
    DifficultyOption difficulty = DifficultyOption::EASY;
    bool hasPassed = false;
    int stars = 0;
    float score = 0;
};

enum class BetterScore { Higher, Lower };

/// What `RecordLevel` needs to know of a game.
struct LevelRules {
    /// Of the play's difficulty, where the levels are grouped by it.
    int highestLevel = 0;
    BetterScore betterScore = BetterScore::Higher;
    /// Only for a game whose level ids run on through the difficulties.
    std::function<DifficultyOption(int level)> difficultyOfLevel = {};
};

struct LevelOutcome {
    bool isFirstPass = false;
    /// An earlier play exists and this one beat it.
    bool isNewBest = false;
    /// The level that the record has now selected, which the game makes its current one.
    std::optional<int> nextLevel;
};

/// The base of every minigame's progress record. See `StoredRecord` for keeping one.
struct GamePlayerData {
    static constexpr int NoLevel = -1;

    int gamePlayCount = 0;
    DifficultyOption selectedDifficulty = DifficultyOption::NONE;
    int selectedLevelId = NoLevel;
    std::vector<GamePlayerLevelResultData> levelResults;
    /// The one-time messages that the player has seen.
    std::vector<std::string> messagesShown;

    bool HasSelectedDifficulty() const { return selectedDifficulty != DifficultyOption::NONE; }
    /// The difficulty that the player chose last time, or Easy where none was chosen.
    DifficultyOption SelectedDifficultyOrEasy() const {
        return HasSelectedDifficulty() ? selectedDifficulty : DifficultyOption::EASY;
    }
    bool HasSelectedLevel() const { return selectedLevelId != NoLevel; }

    void AddLevelResult(GamePlayerLevelResultData result);
    bool HasLevelResult(int area, int level, DifficultyOption difficulty) const;
    /// Null without a match. These three point into the record, good until the next result is
    /// added, so a record that is about to go (a fresh copy from its store) cannot be asked.
    const GamePlayerLevelResultData* FindLevelResult(int area, int level,
                                                     DifficultyOption difficulty) const&;
    const GamePlayerLevelResultData* FindLevelResult(int, int, DifficultyOption) && = delete;
    /// Throws without a match.
    GamePlayerLevelResultData& GetLevelResult(int area, int level, DifficultyOption difficulty) &;
    GamePlayerLevelResultData& GetLevelResult(int, int, DifficultyOption) && = delete;
    GamePlayerLevelResultData& GetOrAddLevelResult(int area, int level,
                                                   DifficultyOption difficulty) &;
    GamePlayerLevelResultData& GetOrAddLevelResult(int, int, DifficultyOption) && = delete;

    bool HasPassedLevel(int area, int level, DifficultyOption difficulty) const;
    /// Any level.
    bool HasPassedLevel(int area, DifficultyOption difficulty) const;
    /// `NoLevel` when none is passed.
    int GetMaxPassedLevel(int area, DifficultyOption difficulty) const;
    int GetLevelResultCount(int area, DifficultyOption difficulty) const;
    int GetLevelCompleteCount(int area, DifficultyOption difficulty) const;
    int GetLevelCompleteCount() const;
    /// Over the passed levels.
    int GetLevelStarsCollected(int area, DifficultyOption difficulty) const;
    /// Over all results of the difficulty, passed or not.
    int GetDifficultyResultStatusScore(DifficultyOption difficulty) const;
    int GetLevelResultStatusScore(int area, int level, DifficultyOption difficulty) const;

    void SetMessageShown(std::string_view name);
    void RemoveMessageShown(const std::vector<std::string>& names);
    void ClearMessagesShown() { messagesShown.clear(); }
    bool HasMessageShown(std::string_view name) const;

    /// For a game's start: selects the first difficulty and level where none is, drops the
    /// results of levels and difficulties that the game does not have, and brings every count,
    /// score and star back into its range.
    void Repair(const RecordRules& rules, RecordRepairs& repairs);
    /// Counts the play, keeps its stars and score if they are better, and after a first pass
    /// selects the next level. The caller saves the record.
    LevelOutcome RecordLevel(const LevelPlay& play, const LevelRules& rules);

    LUM_RECORD(GamePlayerData)
};

}
