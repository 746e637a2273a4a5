#pragma once

#include "minigames/missions/codebreak/codebreak_cipher.h"
#include "minigames/missions/hub/vantrix_data.h"

namespace Dudu::Codebreak {

enum class CodebreakPhraseSymbolType { NUMBERS = 0, SYMBOLS = 1 };
enum class CodebreakSessionResultType { UNKNOWN = 0, FAILED = 1, PASSED = 2 };

/// One star tier: the part of the letters to fill, from 0 to 1, that earns its stars.
struct CodebreakLevelResultRewardData {
    float progress = 0;
    int stars = 0;

    LUM_RECORD(CodebreakLevelResultRewardData)
};

/// One phrase to decode, and how its puzzle is set up.
struct CodebreakLevelData {
    int id = 0;
    std::string name;
    /// The clue that the level awards, or "None".
    std::string clueName;
    std::string bookName;
    std::string chapterName;
    /// The plain phrase; it holds no digits, which would read as codes.
    std::string label;
    CodebreakPhraseSymbolType symbolType = CodebreakPhraseSymbolType::NUMBERS;
    CodeEncryptOption encryptOption = CodeEncryptOption::MATCHED_ALPHA;
    /// The palette colours that the codes are drawn from; 0 makes every code white.
    int colorsUsed = 0;
    /// The different letters filled in at the start, and the decoys that the tray adds.
    int placedChars = 0;
    int extraChars = 0;
    int seed = 0;
    bool placedCharsIncludeVowels = false;
    int hintsTotal = 0;
    int mistakesTotal = 5;
    float extraCharsFactor = 0.1f;
    float placedFactor = 0.1f;
    bool isTutorial = false;
    /// Best first.
    std::vector<CodebreakLevelResultRewardData> resultRewards;

    bool HasClue() const {
        return !clueName.empty() && clueName != Vantrix::ClueNameConstants::NONE;
    }
    bool HasBookTitle() const { return !bookName.empty() && bookName != "None"; }
    bool HasResultRewards() const { return !resultRewards.empty(); }

    LUM_RECORD(CodebreakLevelData)
};

struct CodebreakAreaData {
    int id = 0;
    std::string name;
    bool hasClues = false;
    bool hasResultRewards = false;
    std::vector<CodebreakLevelData> levels;

    LUM_RECORD(CodebreakAreaData)
};

struct CodebreakBookData {
    std::string titleName;
    std::string seriesName;

    LUM_RECORD(CodebreakBookData)
};

/// The game's areas and levels. Asking for an area or a level that it lacks is a fault of its
/// data, and throws.
class CodebreakDataAsset : public DataAsset {
public:
    std::vector<CodebreakAreaData> areas;
    std::vector<CodebreakBookData> books;
    /// Seconds without a letter placed before the game places one.
    float clueWaitTime = 60;

    const CodebreakAreaData& GetArea(int id) const;
    const CodebreakLevelData& GetLevel(int area, int level) const;

    LUM_TYPE(CodebreakDataAsset)
};

/// One play of a level.
struct CodebreakSessionData {
    int stars = 0;
    float passedTime = 0;
    float progress = 0;
    /// The different letters placed so far, by the player or the hint, of those to fill.
    int filledLetterCount = 0;
    int letterFillTotal = 0;
    int mistakes = 0;
    int mistakesTotal = 0;
    int hintCount = 0;
    int hintsTotal = 0;
    /// Seconds.
    float hintWaitTime = 0;
    float hintPassedTime = 0;
    /// The intro is over and the puzzle can be played.
    bool isStarted = false;
    bool isActive = true;
    /// Over: the manager moves on to the completion.
    bool isCompleted = false;
    CodebreakSessionResultType resultType = CodebreakSessionResultType::UNKNOWN;

    void Reset();
    float LetterFillProgress() const {
        return letterFillTotal == 0 ? 0 : float(filledLetterCount) / float(letterFillTotal);
    }
    bool IsResultPassed() const { return resultType == CodebreakSessionResultType::PASSED; }

    LUM_RECORD(CodebreakSessionData)
};

/// The names under which the record marks this game's stories as told.
struct StoryNames {
    static constexpr std::string_view TUTORIAL = "codebreak_tutorial";
    static constexpr std::string_view TUTORIAL_COMPLETED = "codebreak_tutorial_completed";
    static constexpr std::string_view COMPLETED_CLUE_LEVEL = "codebreak_completed_clue_level";
    static constexpr std::string_view ALL_CLUES_COLLECTED = "codebreak_all_clues_collected";
    static constexpr std::string_view GOT_FULL_MEDALS = "codebreak_got_full_medals";
    static constexpr std::string_view FIRST_TIME_MISSION = "codebreak_first_time_mission";
    static constexpr std::string_view FAILED_MISSION = "codebreak_failed_mission";
    static constexpr std::string_view CODE_ENTER_MISTAKE = "codebreak_code_enter_mistake";
};

struct AudioNames {
    static constexpr std::string_view TILE_BROKEN = "tileBroken";
    static constexpr std::string_view TILE_PLACED = "tilePlaced";
};

}
