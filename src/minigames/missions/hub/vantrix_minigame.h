#pragma once

#include "minigames/framework/data/hub_saved_record.h"
#include "minigames/host/mini_game_base.h"
#include "minigames/missions/hub/vantrix_data.h"

namespace Dudu::Vantrix {

/// The mission hub as the island's host sees it. It holds the player's mission progress for the
/// whole visit: its object outlives the hub's scene and every game scene, so the games read and
/// change the same record, which it writes to the hub's save slot. The hub never ends a round:
/// the games show their results themselves.
class VantrixMiniGameMenuBase final : public Minigames::MiniGameBase {
public:
    bool hasLoadedPlayerData = false;

    bool UseCommonGUI() const override { return false; }
    bool UsePlayerAvatar() const override { return false; }

    /// Runs `callback` once the record has been loaded: at once if it has, or else at the load,
    /// after those that came before it.
    void ListenToPlayerDataLoad(Action<> callback);
    void StopListeningToPlayerDataLoad(const Action<>& callback);
    /// The live record, made fresh if there is none yet.
    PlayerGameData& GetPlayerData();
    /// Writes the whole record to the store at once.
    void SavePlayerData();

private:
    void DoLoadGame() override;
    void DoStartGame() override {}
    void DoEndGame() override {}
    void DoQuitGame() override { SavePlayerData(); }
    void DoTogglePause(bool) override {}

    HubSavedRecord<PlayerGameData> m_PlayerData;

    LUM_TYPE(VantrixMiniGameMenuBase)
};

/// How the hub and its games reach the player's record.
namespace VantrixPlayerUtil {

inline constexpr std::string_view VANTRIX_PLAYER = "VantrixPlayer";

/// The running hub; a game scene opened by itself makes one, and says so in the log.
Ref<VantrixMiniGameMenuBase> GetHub();
PlayerGameData& GetPlayer();
/// Saves the hub's live record, which is the one that `GetPlayer` gives.
void SavePlayer(const PlayerGameData& record);
/// A device setting of old that nothing writes any more; only the developer menu clears it.
bool HasPlayer();
void ClearPlayer();

}

}
