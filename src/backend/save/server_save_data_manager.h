#pragma once

#include "backend/requests/server_callback.h"

namespace Backend {

/// The older form of the save: one compressed blob, in a file or in one server record. `SaveSystem`
/// has taken its place.
class ServerSaveDataManager : public Tracked {
public:
    static constexpr uint8_t SERVER_SAVE_COMPRESSION_ID = 1;
    static constexpr int SERVER_SAVE_DATA_VERSION = 12;
    static constexpr int MAX_SAVE_RETRIES = 5;
    static constexpr int MAX_LOAD_RETRIES = 3;
    static constexpr double WAIT_TIME_BEFORE_SAVING = 5;
    static constexpr double TIME_BEFORE_SAVE_OVERRIDE = 20;

    explicit ServerSaveDataManager(bool isOfflineSave) : m_IsOfflineSave(isOfflineSave) {}

    /// With the failure, or null after a success. Each listener hears one load.
    Event<std::exception_ptr> Event_OnDataLoaded;

    void LoadData();
    void MarkAsDirty();
    /// To be called in each frame.
    void Update();
    void SaveImmediately() { SaveGameData(); }

    void DisableSavingTemporarily();
    void DisableSavingPermanently();
    void EnableSavingAndSaveImmediately();
    bool IsSavingDisabled() const { return m_DisableSaving || m_PermanentlyDisableSaving; }

private:
    void SaveGameData();
    void OnSaveAnswered(const ServerRequest& request, const ServerResponse& response);
    void RequestLoad();
    void OnLoadAnswered(const ServerRequest& request, const ServerResponse& response);
    void LoadBlob(const Bytes& blob);
    void FinishLoad(std::exception_ptr failure);

    bool m_IsOfflineSave;
    bool m_HasLoadedData = false;
    Bytes m_FullRawBytes;
    int m_NumSaveRetries = 0;
    int m_NumLoadRetries = 0;
    ServerRequest m_SaveGameRequest;
    ServerRequest m_LoadGameRequest;
    /// In real time.
    std::optional<double> m_LastDirtyTime;
    std::optional<double> m_LastSaveTime;
    bool m_DisableSaving = false;
    bool m_PermanentlyDisableSaving = false;
};

/// A list of save keys, each of which stands once.
class KeyListSave {
public:
    /// False when it was there already.
    bool AddKey(const std::string& key);
    /// In place of those that it has.
    void AddKeys(std::vector<std::string> keys) { m_saveKeys = std::move(keys); }
    void RemoveKey(const std::string& key) { std::erase(m_saveKeys, key); }
    void DeleteAllKeys() { m_saveKeys.clear(); }
    std::vector<std::string> GetAllKeys() const { return m_saveKeys; }
    bool IsEmpty() const { return m_saveKeys.empty(); }

private:
    std::vector<std::string> m_saveKeys;
};

}
