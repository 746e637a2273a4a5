#pragma once

#include "minigames/fennick/fennick_brand.h"
#include "minigames/framework/brand/brand_manager.h"

namespace Fennick {

/// The brand's games pause hidden menus and messages too; at their end the hub hears of it, and
/// when they are quit they leave.
class FennickMiniGamesBaseManager : public Dudu::BrandMiniGameBaseManager {
public:
    virtual void SetDifficulty(int difficulty) = 0;

protected:
    Search PauseSearch() const override { return Search::WithInactive; }
    void DoEndGame() override { RaiseGameEnd(); }
    void DoQuitGame() override { LeaveGame(); }

    LUM_TYPE(FennickMiniGamesBaseManager)
};

}
