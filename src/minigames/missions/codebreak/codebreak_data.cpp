/*
 * Registers the game's data types and their fields with the engine, finds areas and levels by id,
 * and clears a session for a new play. A level is reached through its area, so a failed area
 * lookup throws before any level is searched.
 */
#include "minigames/missions/codebreak/codebreak_data.h"

LUM_DESCRIBE_ENUM(Dudu::Codebreak::CodebreakPhraseSymbolType, NUMBERS, SYMBOLS)
LUM_DESCRIBE_ENUM(Dudu::Codebreak::CodebreakSessionResultType, UNKNOWN, FAILED, PASSED)
LUM_DESCRIBE_RECORD(Dudu::Codebreak::CodebreakLevelResultRewardData, Fields(progress, stars))
LUM_DESCRIBE_RECORD(Dudu::Codebreak::CodebreakLevelData,
                    Fields(id, name, clueName, bookName, chapterName, label, symbolType,
                           encryptOption, colorsUsed, placedChars, extraChars, seed,
                           placedCharsIncludeVowels, hintsTotal, mistakesTotal, extraCharsFactor,
                           placedFactor, isTutorial, resultRewards))
LUM_DESCRIBE_RECORD(Dudu::Codebreak::CodebreakAreaData,
                    Fields(id, name, hasClues, hasResultRewards, levels))
LUM_DESCRIBE_RECORD(Dudu::Codebreak::CodebreakBookData, Fields(titleName, seriesName))
LUM_DESCRIBE(Dudu::Codebreak::CodebreakDataAsset, Engine::DataAsset,
             Fields(areas, books, clueWaitTime))
LUM_DESCRIBE_RECORD(Dudu::Codebreak::CodebreakSessionData,
                    Fields(stars, passedTime, progress, filledLetterCount, letterFillTotal,
                           mistakes, mistakesTotal, hintCount, hintsTotal, hintWaitTime,
                           hintPassedTime, isStarted, isActive, isCompleted, resultType))

namespace Dudu::Codebreak {

// Matches the id field, not the position in the list, and the first match wins. The reference
// points into areas, so it lasts only while that list is unchanged.
const CodebreakAreaData& CodebreakDataAsset::GetArea(int id) const {
    const auto found = std::ranges::find(areas, id, &CodebreakAreaData::id);
    if (found == areas.end())
        throw std::out_of_range(fmt::format("The code-breaking game has no area {}", id));
    return *found;
}

// Level ids are searched within one area only, so two areas can use the same id for different
// levels.
const CodebreakLevelData& CodebreakDataAsset::GetLevel(int area, int level) const {
    const auto& levels = GetArea(area).levels;
    const auto found = std::ranges::find(levels, level, &CodebreakLevelData::id);
    if (found == levels.end())
        throw std::out_of_range(
            fmt::format("The code-breaking game's area {} has no level {}", area, level));
    return *found;
}

// Clears the counts, times and result of a play. The limits letterFillTotal, mistakesTotal,
// hintsTotal and hintWaitTime keep their values, as does stars.
void CodebreakSessionData::Reset() {
    mistakes = 0;
    hintCount = 0;
    filledLetterCount = 0;
    progress = 0;
    hintPassedTime = 0;
    passedTime = 0;
    resultType = CodebreakSessionResultType::UNKNOWN;
    isStarted = false;
    isActive = true;
    isCompleted = false;
}

}
