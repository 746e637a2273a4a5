#pragma once

#include "minigames/host/mini_game_base.h"

namespace KarvexHunt {

/// What the hub sees of the spy hunt. The hunt starts itself and works out its own result; the
/// hub's Replay on that result begins a new hunt, as the hunt's own Play Again does.
class KarvexHuntMinigame final : public Minigames::MiniGameBase {
public:
    bool UsePlayerAvatar() const override { return false; }

private:
    void DoLoadGame() override {}
    void DoStartGame() override;
    void DoEndGame() override {}
    void DoQuitGame() override {}
    void DoTogglePause(bool) override {}

    LUM_TYPE(KarvexHuntMinigame)
};

}
