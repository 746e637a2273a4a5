/*
 * Gives this game its level choice as thin wrappers over the shared MissionLevelSelection: Next
 * and Random add GameType::CODE_BREAK to the player's data, while Tutorial passes the data asset
 * alone, because no player result enters its choice.
 */
#pragma once

#include "minigames/missions/codebreak/codebreak_data.h"
#include "minigames/missions/shared/mission_levels.h"

namespace Dudu::Codebreak {

using Vantrix::LevelChoice;

namespace CodebreakLevelSelection {

inline LevelChoice Tutorial(const CodebreakDataAsset& data) {
    return Vantrix::MissionLevelSelection::Tutorial(data);
}
inline LevelChoice Next(const CodebreakDataAsset& data, int area,
                        const Vantrix::PlayerGameData& player) {
    return Vantrix::MissionLevelSelection::Next(data, Vantrix::GameType::CODE_BREAK, area, player);
}
inline LevelChoice Random(const CodebreakDataAsset& data, int area,
                          const Vantrix::PlayerGameData& player) {
    return Vantrix::MissionLevelSelection::Random(data, Vantrix::GameType::CODE_BREAK, area,
                                                  player);
}

}

}
