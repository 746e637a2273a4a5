#pragma once

#include "minigames/missions/codebreak/codebreak_data.h"

namespace Dudu::Codebreak {

/// Which level of an area the game plays, by the player's results of this game.
struct LevelChoice {
    int area = 0;
    int level = 0;
};

namespace CodebreakLevelSelection {

/// A training level of the first area, drawn at random among them.
LevelChoice Tutorial(const CodebreakDataAsset& data);
/// The lowest level of the area not yet passed; once all are, any of them.
LevelChoice Next(const CodebreakDataAsset& data, int area, const Vantrix::PlayerGameData& player);
/// Any level of the area not yet played; once all are, any of them.
LevelChoice Random(const CodebreakDataAsset& data, int area, const Vantrix::PlayerGameData& player);

}

}
