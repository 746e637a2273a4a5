#pragma once

#include "minigames/host/mini_game_base.h"

namespace KarvexHunt {

/// What the hub sees of the spy hunt. The hunt starts itself and works out its own result, whose
/// medal stands in front of the hub's board until its Play Again, which goes to the hunt's first
/// screen, or its Quit; the board's Replay then leaves the child there, to start a new hunt.
class KarvexHuntMinigame final : public Minigames::MiniGameBase {
public:
    bool UsePlayerAvatar() const override { return false; }

private:
    void DoLoadGame() override {}
    void DoStartGame() override {}
    void DoEndGame() override {}
    void DoQuitGame() override {}
    void DoTogglePause(bool) override {}

    LUM_TYPE(KarvexHuntMinigame)
};

}
