#pragma once

#include "minigames/vornash/character_builder/game_data.h"

namespace Vornash::How2Make {

/// How one part lies against its outline on the character.
struct PartMeasure {
    std::string id;
    /// A part of another character has no outline to be measured against.
    bool hasTarget = false;
    float distance = 0;
    /// Degrees, 0 to 180.
    float angle = 0;
};

struct PartScore {
    How2MakePartResultData result;
    /// Close and straight enough to be set exactly onto its outline.
    bool snaps = false;
};

/// The judging of a built character: distance earns most of a part's points, the angle the rest
/// once the part is near, and the stars come from the first target the round's score reaches.
namespace How2MakeScoring {

/// The absolute shortest difference between two angles about z, in degrees, 0 to 180.
float AngleBetween(float fromDegrees, float toDegrees);
PartScore ScorePart(const PartMeasure& measure);
/// Appends one result for each part, in order, and sets the session's score, stars, result and
/// grade by the level's targets, which are listed highest first. Returns which parts snap.
std::vector<bool> ScoreRound(const std::vector<PartMeasure>& parts,
                             const std::vector<How2MakeResultRewardData>& rewards,
                             How2MakeSessionData& session);

}

}
