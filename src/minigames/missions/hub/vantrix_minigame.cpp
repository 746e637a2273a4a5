#include "minigames/missions/hub/vantrix_minigame.h"

#include "engine/platform/device_settings.h"
#include "minigames/host/mini_game_manager.h"

LUM_DESCRIBE(Dudu::Vantrix::VantrixMiniGameMenuBase, Minigames::MiniGameBase,
             Watched(hasLoadedPlayerData))

namespace Dudu::Vantrix {

void VantrixMiniGameMenuBase::DoLoadGame() {
    m_OutputData = Minigames::MinigameOutputData(Minigames::MiniGameManager::GetMinigameSaveID(), 0,
                                                 Minigames::MinigameMedal::NONE);
    const ValueMap saved = m_InputData.GetSavedData();
    if (const auto found = saved.find(std::string(PlayerDataKey)); found != saved.end()) {
        try {
            m_PlayerData = FromJson<PlayerGameData>(found->second.AsText());
        } catch (const std::exception& error) {
            Log::Error("[CLUES] The saved mission progress cannot be read, so it starts afresh: {}",
                       error.what());
            m_PlayerData = PlayerGameData();
        }
    }
    for (const Action<>& callback : std::exchange(m_OnPlayerDataRetrieved, {}))
        callback();
    hasLoadedPlayerData = true;
}

void VantrixMiniGameMenuBase::ListenToPlayerDataLoad(Action<> callback) {
    if (hasLoadedPlayerData)
        callback();
    else
        m_OnPlayerDataRetrieved.push_back(std::move(callback));
}

void VantrixMiniGameMenuBase::StopListeningToPlayerDataLoad(const Action<>& callback) {
    std::erase_if(m_OnPlayerDataRetrieved,
                  [&](const Action<>& each) { return each.IsSameAs(callback); });
}

PlayerGameData& VantrixMiniGameMenuBase::GetPlayerData() {
    if (!m_PlayerData)
        m_PlayerData = PlayerGameData();
    return *m_PlayerData;
}

void VantrixMiniGameMenuBase::SavePlayerData() {
    m_OutputData.SetSavedValue(std::string(PlayerDataKey), ToJson(GetPlayerData()));
    m_OutputData.SaveData();
}

namespace VantrixPlayerUtil {

Ref<VantrixMiniGameMenuBase> GetHub() {
    if (const auto hub = Minigames::MiniGameBase::Instance().As<VantrixMiniGameMenuBase>())
        return hub;
    Log::Warning("[CLUES] No mission hub is running, so one is made for this game alone");
    const Ref<SceneObject> object = SceneObject::Create("VantrixMiniGameMenuBase_AutoCreated");
    return object->AddComponent<VantrixMiniGameMenuBase>();
}

PlayerGameData& GetPlayer() {
    return GetHub()->GetPlayerData();
}

void SavePlayer(const PlayerGameData&) {
    GetHub()->SavePlayerData();
}

bool HasPlayer() {
    return DeviceSettings::Has(std::string(VANTRIX_PLAYER));
}

void ClearPlayer() {
    DeviceSettings::Delete(std::string(VANTRIX_PLAYER));
}

}

}
