/*
 * Turns a game type into a new rules object, which the caller then owns. MapGameRoomHost calls it
 * while it is being built, once for each game offered on its island, and keeps the results for
 * later rounds. A new kind of game needs a case here before any room can run it.
 */
#include "services/map_games/map_game_rules.h"

#include "services/map_games/chicken_chaser_rules.h"
#include "services/map_games/falling_cheese_rules.h"
#include "services/map_games/frozen_fight_rules.h"
#include "services/map_games/gem_hunt_rules.h"
#include "services/map_games/hot_dog_scramble_rules.h"
#include "services/map_games/spotlight_dodge_rules.h"
#include "services/map_games/trivia_rules.h"
#include "services/map_games/vorpuff_mania_rules.h"

namespace Services {

std::unique_ptr<MapGameRules> MakeMapGameRules(MapGameType type) {
    switch (type) {
    case MapGameType::BRKW_TRIVIA:
        return std::make_unique<TriviaRules>();
    case MapGameType::ZQVU_SPOTLIGHTDODGE:
        return std::make_unique<SpotlightDodgeRules>();
    case MapGameType::ZQVU_CHICKENCHASER:
        return std::make_unique<ChickenChaserRules>();
    case MapGameType::ZQVU_VORPUFFMANIA:
        return std::make_unique<VorpuffManiaRules>();
    case MapGameType::TLMR_FROZENFIGHT:
        return std::make_unique<FrozenFightRules>();
    case MapGameType::SKRL_SCAVENGER:
        return std::make_unique<GemHuntRules>();
    case MapGameType::VRNA_HOTDOGSCRAMBLE:
        return std::make_unique<HotDogScrambleRules>();
    case MapGameType::PLST_CHEESE:
        return std::make_unique<FallingCheeseRules>();
    // Not an error: the host leaves a game with no rules out of its list, so it never opens.
    default:
        return nullptr;
    }
}

}
