#pragma once

#include "minigames/traps_and_stones/pellastro_brand.h"

namespace TrapsAndStones {

class MapLetterStone;

enum class VavavARevozsSessionResultType { UNKNOWN = 0, FAILED = 1, PASSED = 2 };
enum class VavavARevozsClueType { NONE = -1, DEFAULT = 0, CRYPTIC = 1, FILL_GAPS = 2 };
enum class VavavARevozsClueFormatType { DEFAULT = 0, EMPHASISED = 1, HINT = 2, HIDDEN = 3 };

namespace GameConstants {
/// World units to the right of a zone's start at which the view comes to rest.
inline constexpr float sceneStartOffsetDistance = 5;
}

namespace SceneObjectName {
inline constexpr char SCENE_CONTENT[] = "Scene Content";
inline constexpr char MAP_BACKGROUND[] = "Map Background";
}

namespace SortingLayerName = Dudu::SortingLayerName;

namespace GameTagName {
inline constexpr char CHARACTER[] = "Character";
}

namespace CameraName = Dudu::CameraName;

namespace SharedStrings {
inline constexpr char OBJECTIVES_INFO[] =
    "Catch up to Trap by crossing perilous paths in search of the Quoranth! Using the clues, spell "
    "the correct words to find a safe path across the pit and earn a medal";
}

/// One level at one difficulty. A level exists once for each difficulty, with the same id.
struct VavavARevozsLevelData {
    bool isEnabled = true;
    bool isTutorial = false;
    /// The level can earn a medal.
    bool hasResultRewards = false;
    int id = 0;
    /// As the level menu shows it; 1, 3, 6 and 10 have story scenes, and 10 is the last.
    int num = 0;
    std::string name;
    std::string sceneName;
    /// Wrong picks allowed before the level fails.
    int attemptTotal = 0;
    DifficultyOption difficulty = DifficultyOption::NONE;

    LUM_RECORD(VavavARevozsLevelData)
};

struct VavavARevozsResultRewardData {
    DifficultyOption difficulty = DifficultyOption::NONE;
    /// 0: no medal.
    int medals = 0;

    LUM_RECORD(VavavARevozsResultRewardData)
};

struct VavavARevozsLevelResultRewardData {
    int levelId = 0;
    std::vector<VavavARevozsResultRewardData> items;

    LUM_RECORD(VavavARevozsLevelResultRewardData)
};

/// One piece of a clue's text.
struct VavavARevozsClueMessageData {
    std::string text;
    bool isNewLine = false;
    bool isNewContainer = false;
    VavavARevozsClueFormatType formatType = VavavARevozsClueFormatType::DEFAULT;

    LUM_RECORD(VavavARevozsClueMessageData)
};

/// The game's levels and medals. A pair that the asset lacks is a fault of its data, and throws.
class VavavARevozsDataAsset : public DataAsset {
public:
    /// "{0}" takes a level's `sceneName`.
    std::string sceneFolderPath;
    std::vector<VavavARevozsLevelData> levels;
    std::vector<VavavARevozsLevelResultRewardData> levelRewards;

    /// Enabled or not.
    const VavavARevozsLevelData& GetLevel(int id, DifficultyOption difficulty) const;
    const VavavARevozsLevelData* FindLevel(int id, DifficultyOption difficulty) const;
    /// Without the tutorials: the level menu's list.
    std::vector<VavavARevozsLevelData> GetEnabledLevels(DifficultyOption difficulty) const;
    /// These two count the tutorials.
    int GetEnabledLevelsCount(DifficultyOption difficulty) const;
    int GetEnabledLevelsCount() const;
    bool HasEnabledLevels(DifficultyOption difficulty) const;
    /// Among the enabled levels, tutorials included.
    int GetMinLevel(DifficultyOption difficulty) const;
    int GetMaxLevel(DifficultyOption difficulty) const;
    const VavavARevozsResultRewardData& GetLevelResultReward(int levelId,
                                                             DifficultyOption difficulty) const;
    std::string GetScenePath(const VavavARevozsLevelData& level) const;

    LUM_TYPE(VavavARevozsDataAsset)
};

/// The game's saved progress: area 0 always, the level's id as its level, and the medals of the
/// best pass as its status score.
using VavavARevozsPlayerData = Dudu::GamePlayerData;

/// What the states know of the level being played. One record serves every level.
struct VavavARevozsSessionData {
    VavavARevozsSessionResultType resultType = VavavARevozsSessionResultType::UNKNOWN;
    int medals = 0;
    std::string currentWord;
    VavavARevozsClueType clueType = VavavARevozsClueType::NONE;
    std::vector<VavavARevozsClueMessageData> currentClueMessages;
    /// Lower case.
    std::vector<std::string> completedLetters;
    std::vector<std::string> completedWords;
    int wordsCount = 0;
    int attemptTotal = 0;
    int attemptsUsed = 0;
    bool isTutorial = false;
    bool isBestScore = false;
    bool isStarted = false;
    bool isCompleted = false;
    bool newLevelPassed = false;

    bool IsResultPassed() const { return resultType == VavavARevozsSessionResultType::PASSED; }
    int AttemptRemain() const { return attemptTotal - attemptsUsed; }
    bool HasAttempts() const { return attemptsUsed < attemptTotal; }
    int LetterCount() const { return int(completedLetters.size()); }
    /// The next letter to place.
    std::string CurrentLetter() const { return currentWord.substr(LetterCount(), 1); }
    int WordLetterCount() const { return int(currentWord.size()); }
    int RemainingLetterCount() const { return WordLetterCount() - LetterCount(); }
    bool IsWordCompleted() const { return LetterCount() == WordLetterCount(); }
    int WordCompletedCount() const { return int(completedWords.size()); }
    bool AllWordsCompleted() const { return WordCompletedCount() == wordsCount; }

    void Reset() { *this = {}; }
    void AddWord(std::string word) { completedWords.push_back(std::move(word)); }
    void AddLetter(std::string letter) { completedLetters.push_back(std::move(letter)); }
    void ClearLetters() { completedLetters.clear(); }

    LUM_RECORD(VavavARevozsSessionData)
};

/// The game's progress record in the player's save. Every call reads the store anew.
namespace VavavARevozsUtils {
bool HasPlayer();
/// A new record when nothing (or nothing readable) is stored.
VavavARevozsPlayerData GetPlayer();
void SavePlayer(const VavavARevozsPlayerData& playerData);
void ClearPlayer();
/// Selects easy and level 0 where nothing is selected, and drops the results of levels that the
/// asset does not have; saves only when that changed something.
void InvalidatePlayer(const VavavARevozsDataAsset& gameData);
/// The level to go on with at a difficulty: the one after the highest passed, or 0.
int GetMaxPassedLevel(const VavavARevozsDataAsset& gameData, DifficultyOption difficulty);
/// The first difficulty whose last level is not yet reached; NONE when all are.
DifficultyOption GetNextDifficultyOption(const VavavARevozsDataAsset& gameData,
                                         bool& allLevelsPassed);
/// The level's tries, as the medal's card words them: "5 tries".
std::string GetObjectiveLabel(const VavavARevozsDataAsset& gameData, int levelId,
                              DifficultyOption difficulty);
}

}
