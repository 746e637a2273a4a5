/*
 * Returns a ride's counters to their declared defaults for a new play, keeping the four values
 * that outlast one, and lists the record's fields for its LUM description.
 */
#include "minigames/carpet_ride/session_data.h"

LUM_DESCRIBE_RECORD(Tellmoor::MagicCarpetRide::MagicCarpetRideSessionData,
                    Fields(playedLevelId, totalTime, passedTime, stars, crashCount, gemsCollected,
                           gemsTotal, roomIndex, gemStreakCount, gemStreakBest, isGemStreakRecord,
                           score, perfectRunBonusScore, timeBonusScore, totalScore, resultType,
                           characterType, isStarted, isActive, isTimerActive, isTutorial,
                           offScreenCollectableUIEnabled, isCompleted, isBestTime, isLevelPassed,
                           allLevelsPassed, newLevelPassed, playCount))

namespace Tellmoor::MagicCarpetRide {

void MagicCarpetRideSessionData::ResetToStart() {
    // The copy has to come first, since the next assignment wipes the kept values too. A new field
    // is reset unless it is copied back below.
    const MagicCarpetRideSessionData kept = *this;
    *this = {};
    playedLevelId = kept.playedLevelId;
    characterType = kept.characterType;
    isTutorial = kept.isTutorial;
    playCount = kept.playCount;
}

}
