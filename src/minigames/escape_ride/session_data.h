#pragma once

#include "minigames/escape_ride/game_data.h"

namespace Dudu::Gorvane::EscapeQuelmont {

enum class EscapeQuelmontSessionResultType { UNKNOWN = 0, FAILED = 1, PASSED = 2 };
/// Where the time bonus stands: full, falling, about to run out, gone.
enum class EscapeQuelmontBonusTimeStatus { NONE = 0, ACTIVE = 1, EXPIRING = 2, EXPIRED = 3 };

struct EscapeQuelmontTricksSessionData {
    int backFlips = 0;
    int frontFlips = 0;
    /// Feet.
    float wheelieDistance = 0;
    /// Seconds.
    float airTime = 0;

    void ResetToStart() { *this = {}; }

    LUM_RECORD(EscapeQuelmontTricksSessionData)
};

/// How often and when the Vorpuffs' bites and cries last sounded, so that a crowd does not drown
/// the ride.
struct EscapeQuelmontAudioSessionData {
    int vorpuffDamagePlayCount = 0;
    int vorpuffDeathPlayCount = 0;
    /// Unscaled seconds on `realTime`'s clock.
    float lastPlayVorpuffDeathRealTime = 0;
    float lastPlayVorpuffAttackRealTime = 0;
    /// Unscaled seconds since the level loaded, added up frame by frame from 0, so that which
    /// sounds are let through, and what they draw, goes alike however long the program ran first.
    float realTime = 0;

    void ResetToStart();
    /// The level's load: the clock and the sounds' last times start again from 0.
    void RestartClock();

    LUM_RECORD(EscapeQuelmontAudioSessionData)
};

/// The ride now being played, and the formulas that score it; never saved.
struct EscapeQuelmontGameSessionData {
    /// Seconds.
    float bonusTimeLimit = 0;
    /// Seconds played, at most `totalTime`.
    float passedTime = 0;
    /// The track parts' times and the level's extra time.
    float totalTime = 0;
    /// World units.
    float distanceToGoalRemain = 0;
    float distanceGoalTotal = 0;
    int stars = 0;
    EscapeQuelmontTricksSessionData tricks;
    EscapeQuelmontAudioSessionData audioInfo;
    CharacterType characterType = CharacterType::NONE;
    EscapeQuelmontSessionResultType resultType = EscapeQuelmontSessionResultType::UNKNOWN;
    EscapeQuelmontBonusTimeStatus bonusTimeStatus = EscapeQuelmontBonusTimeStatus::NONE;
    EscapeQuelmontGameScoreValueData scoreValues;
    float bonusLevelScore = 0;
    /// Crashes since the last checkpoint, and in the whole ride.
    int crashSectionCount = 0;
    int crashTotal = 0;
    /// The completion moved the selection on to the next level.
    bool newLevelPassed = false;
    bool isStarted = false;
    bool isTimerActive = true;
    bool isPlayerActive = true;
    bool isBestScore = false;
    bool isActive = true;
    /// The near-end music has started.
    bool isNearEnd = false;
    bool isCompleted = false;
    bool isTutorial = false;
    int passedLevelId = -1;
    /// Rides started since the scene opened.
    int playCount = 0;

    float RemainingTime() const { return totalTime - passedTime; }
    float BonusRemainTime() const;
    /// Full while the bonus time limit or more remains, then falling to 0; rounded up to 5.
    int BonusTimeScore() const;
    /// Each trick's term rounded up to 5 on its own.
    int TrickScore() const;
    /// Only for a ride without a single crash.
    int CrashBonusScore() const;
    int TotalScore() const { return BonusTimeScore() + TrickScore() + CrashBonusScore(); }
    bool IsResultPassed() const { return resultType == EscapeQuelmontSessionResultType::PASSED; }
    bool IsBonusTimeStatusExpiring() const {
        return bonusTimeStatus == EscapeQuelmontBonusTimeStatus::EXPIRING;
    }
    /// For a new ride: keeps the level's settings, the rider, the first-pass flag and the count
    /// of rides.
    void ResetToStart();

    LUM_RECORD(EscapeQuelmontGameSessionData)
};

/// The readouts' texts.
namespace SessionTexts {
/// World units as the distance units of the readouts.
float ToDistanceUnits(float worldDistance);
/// Distance units as whole feet, halves to even: "12 ft".
std::string DistanceText(float distanceUnits);
/// Seconds left rounded up: "1s" for anything above 0 up to a second.
std::string ClockText(float seconds);
}

}
