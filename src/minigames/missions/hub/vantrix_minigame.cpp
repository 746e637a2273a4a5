/*
 * Connects the hub's saved progress with the host and with the games that share it. Loading reads
 * the record and mends it against the levels that the three games really have, and only then is it
 * marked as loaded. The functions of `VantrixPlayerUtil` go through `GetHub`, so a game reaches
 * the live record without holding the hub itself.
 */
#include "minigames/missions/hub/vantrix_minigame.h"

#include "engine/platform/device_settings.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/missions/codebreak/codebreak_data.h"
#include "minigames/missions/laser/laser_data.h"
#include "minigames/missions/submarine/submarine_data.h"

LUM_DESCRIBE(Dudu::Vantrix::VantrixMiniGameMenuBase, Minigames::MiniGameBase,
             Watched(hasLoadedPlayerData))

namespace Dudu::Vantrix {

namespace {

/// The areas and levels of the three games, from the data that their scenes play.
MissionRecordRules GamesLevels() {
    // `Add` copies the ids, so the rules do not depend on the assets staying loaded. A game left
    // out here would have no areas, and `Repair` would drop all its stored results.
    MissionRecordRules rules;
    rules.Add(GameType::CODE_BREAK, *Assets::Load<Codebreak::CodebreakDataAsset>(
                                        "minigames/missions/codebreak/codebreak_data"));
    rules.Add(GameType::MISSION_LASER, *Assets::Load<MissionLaser::MissionLaserDataAsset>(
                                           "minigames/missions/laser/laser_data"));
    rules.Add(GameType::MINE_DIVE, *Assets::Load<Minedive::MinediveDataAsset>(
                                       "minigames/missions/submarine/minedive_data"));
    return rules;
}

}

void VantrixMiniGameMenuBase::DoLoadGame() {
    m_PlayerData.Load(m_InputData, m_OutputData, "[CLUES] The saved mission progress",
                      [](PlayerGameData& record, RecordRepairs& repairs) {
                          record.Repair(GamesLevels(), repairs);
                      });
    // Set after `Load` returns, so code that sees it true does not come before the record has been
    // read.
    hasLoadedPlayerData = true;
}

void VantrixMiniGameMenuBase::ListenToPlayerDataLoad(Action<> callback) {
    m_PlayerData.Listen(std::move(callback));
}

void VantrixMiniGameMenuBase::StopListeningToPlayerDataLoad(const Action<>& callback) {
    m_PlayerData.StopListening(callback);
}

PlayerGameData& VantrixMiniGameMenuBase::GetPlayerData() {
    return m_PlayerData.Get();
}

void VantrixMiniGameMenuBase::SavePlayerData() {
    m_PlayerData.Save(m_OutputData);
}

namespace VantrixPlayerUtil {

Ref<VantrixMiniGameMenuBase> GetHub() {
    // The cast gives nothing when the running minigame is not this hub, in which case one is made
    // below.
    if (const auto hub = Minigames::MiniGameBase::Instance().As<VantrixMiniGameMenuBase>())
        return hub;
    Log::Warning("[CLUES] No mission hub is running, so one is made for this game alone");
    const Ref<SceneObject> object = SceneObject::Create("VantrixMiniGameMenuBase_AutoCreated");
    return object->AddComponent<VantrixMiniGameMenuBase>();
}

PlayerGameData& GetPlayer() {
    return GetHub()->GetPlayerData();
}

// The argument is not read, so changes have to be made through the reference that `GetPlayer`
// gives; those made to a copy are not saved.
void SavePlayer(const PlayerGameData&) {
    GetHub()->SavePlayerData();
}

bool HasPlayer() {
    return DeviceSettings::Has(std::string(VANTRIX_PLAYER));
}

// Deletes the device setting only; the hub's live record and its save slot stay as they are.
void ClearPlayer() {
    DeviceSettings::Delete(std::string(VANTRIX_PLAYER));
}

}

}
