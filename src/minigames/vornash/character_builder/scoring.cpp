/*
 * Turns measured part placements into points, part grades and a session result. ScoreRound passes
 * the measures one by one to ScorePart, sums an equal share of the points for each part, rounds
 * the sum and only then compares it with the reward targets. Results are written into the caller's
 * session, while the snap flags are returned in the same order as the parts.
 */
#include "minigames/vornash/character_builder/scoring.h"

#include <cfenv>

namespace Vornash::How2Make {

namespace {

/// The grade boundary of a part that is not perfect.
constexpr float GoodPartScore = 50;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Two decimals, halves to the even neighbour.
float RoundToHundredths(float value) {
    // nearbyint follows the thread's current rounding mode, so the mode is set for this one call
    // and then put back for other code. 12.125 becomes 1212.5, which goes to the even 1212 and
    // gives 12.12.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float rounded = std::nearbyint(value * 100.0f) / 100.0f;
    std::fesetround(mode);
    return rounded;
}

}

float How2MakeScoring::AngleBetween(float fromDegrees, float toDegrees) {
    return std::abs(Math::DeltaAngle(fromDegrees, toDegrees));
}

PartScore How2MakeScoring::ScorePart(const PartMeasure& measure) {
    using namespace GameConstants;
    PartScore scored;
    scored.result.id = measure.id;
    // Without a target the result carries just the id and the BAD grade; distance, angle and score
    // are left at their defaults.
    if (!measure.hasTarget) {
        scored.result.statusType = How2MakePartStatusType::BAD;
        return scored;
    }
    const float distance = measure.distance;
    const float angle = measure.angle;
    // Single-precision products, as the weights were tuned with: the angle share is 30.000002.
    const float distanceShare = partDistanceScoreWeight * partMaxScore;
    const float angleShare = partAngleScoreWeight * partMaxScore;
    // Below partNearDistance the quotient is negative and clamps to 0, giving the full share. The
    // points then fall evenly and reach 0 at partNearDistance + partMaxDistance.
    float score = (1 - Clamp01((distance - partNearDistance) / partMaxDistance)) * distanceShare;
    if (distance < partNearDistance) {
        score += (1 - Clamp01((angle - partNearAngle) / partMaxAngle)) * angleShare;
        scored.snaps = angle < partNearAngle;
    }
    // PERFECT is an exact comparison, so the clamp must first cut a sum above the maximum down to
    // partMaxScore itself.
    score = std::clamp(score, 0.0f, partMaxScore);
    scored.result.statusType = score == partMaxScore    ? How2MakePartStatusType::PERFECT
                               : score >= GoodPartScore ? How2MakePartStatusType::GOOD
                                                        : How2MakePartStatusType::BAD;
    scored.result.distance = distance;
    scored.result.angle = angle;
    scored.result.score = score;
    return scored;
}

std::vector<bool> How2MakeScoring::ScoreRound(const std::vector<PartMeasure>& parts,
                                              const std::vector<How2MakeResultRewardData>& rewards,
                                              How2MakeSessionData& session) {
    std::vector<bool> snaps;
    float total = 0;
    // An empty round makes this 0, but the division sits inside the loop and is then not reached,
    // so the total stays 0.
    const float count = float(parts.size());
    for (const PartMeasure& measure : parts) {
        const PartScore scored = ScorePart(measure);
        total += scored.result.score / count;
        session.partResults.push_back(scored.result);
        snaps.push_back(scored.snaps);
    }
    // Rounding comes before the comparisons so that small errors from dividing by the count, as
    // with three parts of 100, do not keep a full score from equalling perfectScore.
    total = RoundToHundredths(std::clamp(total, 0.0f, GameConstants::partMaxScore));
    session.score = total;

    session.stars = 0;
    session.resultType = How2MakeSessionResultType::FAILED;
    // The first target reached ends the search: with targets 90, 70 and 50, a total of 75 takes
    // the stars of 70. If none is reached, the FAILED result and 0 stars set above remain.
    for (const How2MakeResultRewardData& reward : rewards)
        if (total >= reward.passTarget) {
            session.stars = reward.stars;
            session.resultType = How2MakeSessionResultType::PASSED;
            break;
        }
    session.scoreStatusType = !session.IsResultPassed() ? How2MakeResultStatusType::BAD
                              : total == GameConstants::perfectScore
                                  ? How2MakeResultStatusType::PERFECT
                                  : How2MakeResultStatusType::GOOD;
    return snaps;
}

}
