#pragma once

#include "minigames/vornash/character_builder/scoring.h"

namespace Vornash::How2Make {

class Part;
class TargetPart;

/// The judging of the parts placed on a character, on the scene's objects.
namespace How2MakePartCheck {

/// Measures each part against the first outline of its id (a part of another character has
/// none), draws it where its outline is drawn, takes its border off, scores the round into the
/// session and sets the parts that are near and straight enough exactly onto their outlines.
/// Result i is that of parts[i]: a decoy may share a real part's id, so a result is found by its
/// place, never by the id.
void JudgeParts(const std::vector<Ref<Part>>& parts, const std::vector<Ref<TargetPart>>& targets,
                How2MakeCharacterType characterType,
                const std::vector<How2MakeResultRewardData>& rewards, How2MakeSessionData& session);

}

}
