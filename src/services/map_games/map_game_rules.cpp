#include "services/map_games/map_game_rules.h"

#include "services/map_games/trivia_rules.h"

namespace Services {

std::unique_ptr<MapGameRules> MakeMapGameRules(MapGameType type) {
    switch (type) {
    case MapGameType::BRKW_TRIVIA:
        return std::make_unique<TriviaRules>();
    default:
        return nullptr;
    }
}

}
