#pragma once

#include "minigames/carpet_ride/game_data.h"

namespace Tellmoor::MagicCarpetRide {

/// The counters of the ride in progress: time, crashes, gems, streaks, score, bonuses and the
/// result. One lives as long as the scene; each play resets it.
struct MagicCarpetRideSessionData {
    int playedLevelId = 0;
    /// Seconds.
    float totalTime = 0;
    /// Seconds used, crash penalties included.
    float passedTime = 0;
    int stars = 0;
    int crashCount = 0;
    /// The level's gems taken so far and those of its rooms entered so far.
    int gemsCollected = 0;
    int gemsTotal = 0;
    /// The room of the level being flown, from 0.
    int roomIndex = 0;
    /// Gems since the last crash.
    int gemStreakCount = 0;
    /// The stored best at the start, raised at each crash.
    int gemStreakBest = 0;
    bool isGemStreakRecord = false;
    /// From gems and streak bonuses.
    int score = 0;
    int perfectRunBonusScore = 0;
    int timeBonusScore = 0;
    int totalScore = 0;
    MagicCarpetRideSessionResultType resultType = MagicCarpetRideSessionResultType::UNKNOWN;
    CharacterType characterType = CharacterType::NONE;
    bool isStarted = false;
    bool isActive = false;
    bool isTimerActive = false;
    bool isTutorial = false;
    bool offScreenCollectableUIEnabled = false;
    bool isCompleted = false;
    /// The play beat the level's stored score.
    bool isBestTime = false;
    bool isLevelPassed = false;
    bool allLevelsPassed = false;
    bool newLevelPassed = false;
    /// Levels other than the tutorial started since the scene was loaded; never reset.
    int playCount = 0;
    /// Which time warnings this play has given.
    std::map<MagicCarpetRideTimeWarningType, bool> timeWarniningValues = {
        {MagicCarpetRideTimeWarningType::WARNING_FINAL, false}};

    /// Clears the play's counters; keeps the level, the rider, the tutorial flag and the count.
    void ResetToStart();
    float RemainTime() const { return std::max(totalTime - passedTime, 0.0f); }
    int GemRemainCount() const { return gemsTotal - gemsCollected; }
    bool IsResultPassed() const { return resultType == MagicCarpetRideSessionResultType::PASSED; }

    LUM_RECORD(MagicCarpetRideSessionData)
};

}
