#pragma once

#include "minigames/framework/data/brand_record.h"
#include "minigames/framework/data/game_player_data.h"
#include "minigames/host/mini_game_base.h"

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

/// The brand record in the player's save, under "FennickPlayer". Every call reads the store anew.
namespace FennickUtil {
bool HasPlayer();
/// A fresh record when none is stored, or what is stored cannot be read (that is logged).
FennickPlayerGameData GetPlayer();
void SavePlayer(const FennickPlayerGameData& playerData);
void ClearPlayer();
bool IsTutorialComplete(const FennickPlayerGameData& playerData, GameType gameType);
void SetTutorialComplete(FennickPlayerGameData& playerData, GameType gameType);
/// "SM_SuperCollider Tutorial Start", say.
std::string StoryKey(std::string_view nodeName);
/// Whether the node's key is in the stored brand record.
bool HasPlayedStory(std::string_view nodeName);
/// Records the node's key in the stored brand record and saves it.
void SetStoryPlayed(std::string_view nodeName);
/// Marks the ball game's tutorial done in the stored brand record and saves it.
void SaveTutorialComplete();
}

/// What the brand's games share between the hub and their own managers: no common interface or
/// avatar of the hub's, and a pause of their own over the whole game.
class FennickMiniGamesBaseManager : public Minigames::MiniGameBase {
public:
    /// The game runs by itself, without the hub.
    bool isStandalone = false;

    bool UseCommonGUI() const override { return false; }
    bool UsePlayerAvatar() const override { return false; }

    /// Every pausable under the scene's roots, hidden ones too, collected first and then called.
    void Pause();
    void Resume();

    virtual void SetLevel(int area, int level) = 0;
    virtual void SetDifficulty(int difficulty) = 0;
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

    LUM_TYPE(FennickMiniGamesBaseManager)
};

}
