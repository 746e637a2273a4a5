#pragma once

#include "minigames/framework/brand/brand_manager.h"
#include "minigames/framework/brand/brand_util.h"
#include "minigames/framework/data/game_player_data.h"
#include "minigames/framework/data/names.h"

namespace Fennick {

using namespace Lumtree;
using Dudu::DifficultyOption;

/// The games of the Fennick craft-book brand.
enum class GameType { NONE = -1, SUPER_COLLIDER = 0 };

namespace StoryId {
/// Starts the keys of the ball game's played story scenes.
inline constexpr char SUPER_COLLIDER[] = "SM_SuperCollider";
}

/// The brand's record: the tutorials done, the story scenes told, the one-time messages shown.
using FennickPlayerGameData = Dudu::BrandPlayerGameData;

/// The brand record in the player's save, under "FennickPlayer"; its story keys are the ball
/// game's.
using FennickUtil = Dudu::BrandUtil<GameType, Dudu::PlayerPrefNames::FENNICK_PLAYER,
                                    Dudu::RecordStore::Save, StoryId::SUPER_COLLIDER>;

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
