#pragma once

#include "minigames/vornash/character_builder/game_data.h"

namespace Vornash::How2Make {

/// What recording a play leaves for the manager to do.
struct PlayRecordOutcome {
    /// The level that a first pass moved the save on to, which becomes the current level.
    std::optional<int> nextLevel;
};

/// The game's saved progress as plays change it.
namespace How2MakeProgress {

/// Counts a finished play of `played` in the game's save: the play counts, the best score and
/// stars, a first pass with the move to the next level, the characters that the pass unlocks and
/// the three-star events, and for the tutorial level its end in the brand save. Marks the
/// session's first pass and new best.
PlayRecordOutcome RecordPlay(const How2MakeDataAsset& gameData, const How2MakeLevelData& played,
                             int currentLevel, DifficultyOption difficulty,
                             How2MakeSessionData& session);
/// Forgets the one-time help, the tutorial's end and its story nodes, so the tutorial plays
/// again. The menu's own stories stay played.
void ResetTutorialProgress();
/// Whether every enabled level's character is unlocked.
bool AreAllCharactersUnlocked(const How2MakeDataAsset& gameData, const How2MakePlayerData& player);

}

}
