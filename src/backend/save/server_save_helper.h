#pragma once

#include "backend/models/player_models.h"
#include "backend/requests/server_callback.h"

/// Remembers each key's value as it was last sent or loaded, and drops a save that would tell the
/// server nothing new.
namespace Backend::ServerSaveHelper {

bool HasDataChanged(const std::string& key, const std::string& newValue);
/// With no value, the key's next save is sent whatever it holds.
void UpdateLastSavedData(const std::string& key, std::optional<std::string> value);
void ClearCache();
/// Null when the save was dropped; the callback then never runs.
ServerRequest SaveDataToServer(const std::string& name, const std::string& brand,
                               const UserAttributeModel& model, HttpServerCallback callback);

}
