#pragma once

#include "minigames/framework/data/brand_record.h"
#include "minigames/framework/data/game_player_data.h"
#include "minigames/host/mini_game_base.h"

namespace TrapsAndStones {

using namespace Lumtree;
using Dudu::DifficultyOption;

/// The games of the Pellastro brand.
enum class GameType { NONE = -1, TRAPS_N_STONES = 0 };

namespace StoryId {
/// The game's story id, which starts the keys of its played story scenes.
inline constexpr char TRAPS_N_STONES[] = "TQ_VavavARevozs";
}

/// The brand's record: the tutorials done, the story scenes told, the one-time messages shown.
using PellastroPlayerGameData = Dudu::BrandPlayerGameData;

/// The brand record in the player's save. Every call reads the store anew.
namespace PellastroUtil {
bool HasPlayer();
/// A fresh record when none is stored, or what is stored cannot be read (that is logged).
PellastroPlayerGameData GetPlayer();
void SavePlayer(const PellastroPlayerGameData& playerData);
void ClearPlayer();
bool IsTutorialComplete(const PellastroPlayerGameData& playerData, GameType gameType);
void SetTutorialComplete(PellastroPlayerGameData& playerData, GameType gameType);
/// "TQ_VavavARevozs Tutorial Start", say.
std::string StoryKey(std::string_view nodeName);
}

/// What the brand's games share between the hub and their own managers: no common interface or
/// avatar of the hub's, and a pause of their own over the whole game.
class PellastroMiniGameBaseManager : public Minigames::MiniGameBase {
public:
    /// The game runs by itself, without the hub.
    bool isStandalone = false;

    bool UseCommonGUI() const override { return false; }
    bool UsePlayerAvatar() const override { return false; }

    /// Every active pausable of the game, collected first and then called once each.
    void Pause();
    void Resume();

    virtual void SetLevel(int area, int level) = 0;
    virtual void SetDifficulty(DifficultyOption difficulty) = 0;
    virtual void SetRandomLevel(int area) = 0;
    virtual void SetLevel(int area) = 0;
    virtual void SetTutorialLevel() = 0;

protected:
    void DoLoadGame() override {}
    void DoStartGame() override {}
    void DoEndGame() override {}
    void DoQuitGame() override {}
    /// The brand pauses through `Pause` and `Resume`; the hub's toggle is a programming error.
    void DoTogglePause(bool paused) override;

    LUM_TYPE(PellastroMiniGameBaseManager)
};

}
