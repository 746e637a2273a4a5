#pragma once

#include "minigames/vornash/character_builder/game_data.h"

namespace Vornash::How2Make {

class PartSlot;

/// Lays a level's parts and decoys out in the machine's slots.
namespace How2MakeLevelSetup {

/// Puts each used part in a slot of its own, shuffled, some turned from their right angle, then
/// decoys of other characters in some of the slots left, never two alike; the other slots are
/// emptied. Each part rests small enough to fit its slot. A seeded level lays out the same every
/// time and leaves the game's chance as it was. Fills the session's part ids, part count and
/// character. Throws when no slot offers a part.
void LayOutParts(const How2MakeLevelData& level, const std::vector<Ref<PartSlot>>& slots,
                 How2MakeSessionData& session);
/// Puts the level's character in the machine, lays its parts out there, readies the progress
/// bar, and puts the menu away.
void SetupLevelContents(const How2MakeLevelData& level);

}

}
