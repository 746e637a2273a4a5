#pragma once

#include <cstdint>

// Which map game, and how far its round has come: all that most of the game needs of the map games'
// messages, which are in control_models.h.

namespace Network {

enum class MapGameType : uint8_t {
    BRKW_TRIVIA = 1,
    ZQVU_SPOTLIGHTDODGE,
    ZQVU_CHICKENCHASER,
    ZQVU_VORPUFFMANIA,
    SKRL_SCAVENGER,
    TLMR_FROZENFIGHT,
    TLMR_SNOWWHITEANDSEEK,
    VRNA_HOTDOGSCRAMBLE,
    PLST_CHEESE,
    INVALID,
};

enum class MapGameState : int32_t { PREGAME, PLAYING, ENDED, INACTIVE };

}
