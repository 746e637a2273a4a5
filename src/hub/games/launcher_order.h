#pragma once

#include "minigames/host/minigame_info.h"

namespace Hub {

struct LauncherCard {
    enum class Kind { GameOfTheDay, Plain, CamouflageGroup };

    const Minigames::MinigameInfoData* row = nullptr;
    Kind kind = Kind::Plain;
};

/// The launcher's cards, in order. Hidden rows, and games that do not exist, get none.
std::vector<LauncherCard> ListLauncherCards(const Minigames::MinigameInfo& catalogue,
                                            Minigames::MiniGameType gameOfTheDay);

}
