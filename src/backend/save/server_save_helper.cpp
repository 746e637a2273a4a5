/*
 * Keeps the last known value of each key in one map shared by all callers, and compares each save
 * with it before asking R2UServerManager to send.
 */
#include "backend/save/server_save_helper.h"

#include "backend/server/r2u_server_manager.h"

namespace Backend::ServerSaveHelper {
namespace {

std::map<std::string, std::optional<std::string>> LastSavedData;

}

bool HasDataChanged(const std::string& key, const std::string& newValue) {
    // An unknown key gets an entry with no value, which differs from every string, even an empty
    // one.
    return LastSavedData[key] != newValue;
}

void UpdateLastSavedData(const std::string& key, std::optional<std::string> value) {
    LastSavedData[key] = std::move(value);
}

void ClearCache() {
    LastSavedData.clear();
}

ServerRequest SaveDataToServer(const std::string& name, const std::string& brand,
                               const UserAttributeModel& model, HttpServerCallback callback) {
    if (!HasDataChanged(name, model.value)) {
        Log::Info(
            "Skipping sending request to save [{}] to the server because the server already has the same data",
            name);
        return nullptr;
    }
    // Recorded before the answer arrives, so an equal save made meanwhile is dropped. After a
    // failure, the entry must be reset for the same value to go out again.
    UpdateLastSavedData(name, model.value);
    return R2UServerManager::Storage_SetSaveGameData(name, brand, model, std::move(callback));
}

}
