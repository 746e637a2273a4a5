/*
 * Checks the ride's session record by filling its public fields by hand and reading the scores,
 * the reset and the on-screen texts back. Each test builds a fresh session, so no state passes
 * between them. The expected numbers pin down the rounding: bonuses for time and tricks go up to a
 * multiple of five, while the no-crash bonus drops its fraction.
 */
#include "minigames/escape_ride/session_data.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

using SessionTest = EngineTest;

TEST_F(SessionTest, TheTimeBonusIsFullUntilItsLimitThenFallsToNothing) {
    EscapeQuelmontGameSessionData session;
    session.totalTime = 60;
    session.bonusTimeLimit = 30;
    // Between the limit and the total time the bonus shrinks in a straight line. At 45 seconds
    // half of the 30 second stretch is left, so 2001 * 0.5 = 1000.5 goes up to 1005. At 59.9 about
    // 6.7 points remain and go up to 10.
    session.bonusLevelScore = 2001;
    for (const auto& [passed, bonus, bonusRemain] : std::vector<std::tuple<float, int, float>>{
             {15, 2005, 15}, {30, 2005, 0}, {45, 1005, 0}, {60, 0, 0}, {59.9f, 10, 0}}) {
        session.passedTime = passed;
        EXPECT_EQ(session.BonusTimeScore(), bonus) << passed;
        EXPECT_FLOAT_EQ(session.BonusRemainTime(), bonusRemain) << passed;
    }
}

TEST_F(SessionTest, TricksRoundUpEachOnTheirOwnAndAnyCrashLosesTheNoCrashBonus) {
    EscapeQuelmontGameSessionData session;
    session.scoreValues = {.backflipUnitScore = 120,
                           .frontflipUnitScore = 33,
                           .wheelieDistanceUnitScore = 2,
                           .airTimeUnitScore = 50,
                           .noCrashScore = 500.7f};
    session.tricks = {.backFlips = 3, .frontFlips = 1, .wheelieDistance = 10.2f, .airTime = 1.5f};
    // Each trick is rounded before the sum: 33 becomes 35 and 10.2 * 2 = 20.4 becomes 25. Rounding
    // the sum instead would give 490, not 495.
    EXPECT_EQ(session.TrickScore(), 360 + 35 + 25 + 75);
    EXPECT_EQ(session.CrashBonusScore(), 500);
    EXPECT_EQ(session.TotalScore(), 995);
    session.crashTotal = 1;
    session.crashSectionCount = 0;
    EXPECT_EQ(session.CrashBonusScore(), 0) << "a checkpoint since does not give it back";
}

TEST_F(SessionTest, AResetClearsTheRideButKeepsTheLevelRiderAndCounts) {
    EscapeQuelmontGameSessionData session;
    session.bonusTimeLimit = 30;
    session.bonusLevelScore = 2000;
    session.characterType = CharacterType::AGENT_VELLO;
    session.newLevelPassed = true;
    session.playCount = 4;
    session.stars = 3;
    session.crashTotal = 2;
    session.isCompleted = true;
    session.passedLevelId = 3;
    session.tricks.backFlips = 2;
    session.audioInfo.vorpuffDeathPlayCount = 5;
    session.audioInfo.lastPlayVorpuffDeathRealTime = 9;
    session.resultType = EscapeQuelmontSessionResultType::PASSED;
    session.ResetToStart();
    EXPECT_EQ(session.stars, 0);
    EXPECT_EQ(session.crashTotal, 0);
    EXPECT_FALSE(session.isCompleted);
    EXPECT_TRUE(session.isActive);
    EXPECT_EQ(session.passedLevelId, -1);
    EXPECT_EQ(session.tricks.backFlips, 0);
    EXPECT_EQ(session.audioInfo.vorpuffDeathPlayCount, 0);
    // The play count starts over, but the time of the last sound outlives the reset.
    EXPECT_EQ(session.audioInfo.lastPlayVorpuffDeathRealTime, 9);
    EXPECT_FALSE(session.IsResultPassed());
    EXPECT_EQ(session.bonusTimeLimit, 30);
    EXPECT_EQ(session.characterType, CharacterType::AGENT_VELLO);
    EXPECT_TRUE(session.newLevelPassed);
    EXPECT_EQ(session.playCount, 4);
}

TEST_F(SessionTest, ReadoutsShowFeetAndWholeSecondsAsPlayersReadThem) {
    using namespace SessionTexts;
    EXPECT_EQ(DistanceText(ToDistanceUnits(0.2f)), "1 ft");
    EXPECT_EQ(DistanceText(ToDistanceUnits(0.1f)), "0 ft");
    // Five units make a foot, so 12.5 units are 2.5 feet.
    EXPECT_EQ(DistanceText(12.5f), "2 ft") << "halves go to the even number";
    EXPECT_EQ(DistanceText(500 * 5), "500 ft");
    for (const auto& [seconds, text] : std::vector<std::pair<float, std::string>>{
             {0, "0s"}, {0.01f, "1s"}, {1, "1s"}, {1.2f, "2s"}, {59.5f, "60s"}})
        EXPECT_EQ(ClockText(seconds), text) << seconds;
}

}
}
