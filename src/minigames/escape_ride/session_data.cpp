/*
 * Holds the running figures of a ride, turns them into points, and formats distances and times for
 * display. Scores are worked out on demand from the current counts and times, so nothing has to be
 * refreshed when those change. A reset clears one attempt's progress but keeps the level's
 * settings, and the audio clock is restarted separately.
 */
#include "minigames/escape_ride/session_data.h"

#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/math_util.h"

LUM_DESCRIBE_ENUM(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontSessionResultType, UNKNOWN, FAILED,
                  PASSED)
LUM_DESCRIBE_ENUM(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontBonusTimeStatus, NONE, ACTIVE,
                  EXPIRING, EXPIRED)
LUM_DESCRIBE_RECORD(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontTricksSessionData,
                    Fields(backFlips, frontFlips, wheelieDistance, airTime))
LUM_DESCRIBE_RECORD(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontAudioSessionData,
                    Fields(vorpuffDamagePlayCount, vorpuffDeathPlayCount,
                           lastPlayVorpuffDeathRealTime, lastPlayVorpuffAttackRealTime, realTime))
LUM_DESCRIBE_RECORD(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontGameSessionData,
                    Fields(bonusTimeLimit, passedTime, totalTime, distanceToGoalRemain,
                           distanceGoalTotal, stars, tricks, audioInfo, characterType, resultType,
                           bonusTimeStatus, scoreValues, bonusLevelScore, crashSectionCount,
                           crashTotal, newLevelPassed, isStarted, isTimerActive, isPlayerActive,
                           isBestScore, isActive, isNearEnd, isCompleted, isTutorial, passedLevelId,
                           playCount))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

/// Scores are shown in steps of this.
constexpr float SessionScoreStep = 5;
/// The clock reads time in steps of a tenth of a microsecond before it rounds up.
constexpr double ClockTicksPerSecond = 1e7;

int RoundUpScore(float value) {
    return int(GameUtil::RoundTo(value, SessionScoreStep));
}

}

// Clears the counts only. The clock and the times of the last plays carry on over a reset, until
// RestartClock.
void EscapeQuelmontAudioSessionData::ResetToStart() {
    vorpuffDamagePlayCount = 0;
    vorpuffDeathPlayCount = 0;
}

// The clock and the stamps go back together: with the clock alone at 0, a stamp of 85 would lie 85
// seconds ahead of it.
void EscapeQuelmontAudioSessionData::RestartClock() {
    realTime = 0;
    lastPlayVorpuffDeathRealTime = 0;
    lastPlayVorpuffAttackRealTime = 0;
}

float EscapeQuelmontGameSessionData::BonusRemainTime() const {
    return std::max(totalTime - bonusTimeLimit - passedTime, 0.0f);
}

int EscapeQuelmontGameSessionData::BonusTimeScore() const {
    // The time left, as a share of bonusTimeLimit, scales the level's bonus: 10 seconds left of a
    // limit of 40, with a bonus of 200, gives 0.25 and so 50 points.
    const float share = FloatExtensions::Normalize(RemainingTime(), 0, bonusTimeLimit, 0, 1, true);
    return RoundUpScore(share * bonusLevelScore);
}

int EscapeQuelmontGameSessionData::TrickScore() const {
    // Each kind of trick is brought to a step of 5 on its own before the sum, so the total can
    // differ from rounding the raw sum once.
    return RoundUpScore(scoreValues.backflipUnitScore * float(tricks.backFlips)) +
           RoundUpScore(scoreValues.frontflipUnitScore * float(tricks.frontFlips)) +
           RoundUpScore(tricks.wheelieDistance * scoreValues.wheelieDistanceUnitScore) +
           RoundUpScore(tricks.airTime * scoreValues.airTimeUnitScore);
}

int EscapeQuelmontGameSessionData::CrashBonusScore() const {
    // All or nothing: a single crash in crashTotal loses the whole bonus. The value is cut to a
    // whole number and not brought to the step of 5.
    return crashTotal == 0 ? int(scoreValues.noCrashScore) : 0;
}

// The bonus limit and score, the unit scores, the character and the play count are left alone, so
// they last from one attempt to the next. The session comes out active with its timer on, but not
// yet started.
void EscapeQuelmontGameSessionData::ResetToStart() {
    distanceToGoalRemain = 0;
    distanceGoalTotal = 0;
    passedTime = 0;
    totalTime = 0;
    stars = 0;
    isActive = true;
    isTimerActive = true;
    isPlayerActive = true;
    isNearEnd = false;
    isStarted = false;
    isBestScore = false;
    isCompleted = false;
    resultType = EscapeQuelmontSessionResultType::UNKNOWN;
    bonusTimeStatus = EscapeQuelmontBonusTimeStatus::NONE;
    crashSectionCount = 0;
    crashTotal = 0;
    passedLevelId = -1;
    tricks.ResetToStart();
    audioInfo.ResetToStart();
}

namespace SessionTexts {

float ToDistanceUnits(float worldDistance) {
    return worldDistance * GameConstants::distanceToUnits;
}

// Takes distance units, as ToDistanceUnits returns them, not a world distance. In the default
// rounding mode a half goes to the even number: 2.5 shows as "2 ft" and 3.5 as "4 ft".
std::string DistanceText(float distanceUnits) {
    const double feet = double(distanceUnits) / double(GameConstants::distanceScaleFactor);
    return fmt::format("{} ft", int64_t(std::nearbyint(feet)));
}

std::string ClockText(float seconds) {
    // Dropping what is below one tick keeps a tiny remainder from counting as a whole second:
    // 0.00000005 seconds is half a tick and shows as "0s". Anything larger rounds up, so 3.2 shows
    // as "4s" and 3 as "3s".
    const double ticks = std::trunc(double(seconds) * ClockTicksPerSecond);
    return fmt::format("{}s", int64_t(std::ceil(ticks / ClockTicksPerSecond)));
}

}

}
