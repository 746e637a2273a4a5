#pragma once

#include "backend/requests/server_callback.h"

/// Other players' saved values. Each is asked for once while a player is signed in, and its answer,
/// even an error, is shared by all who ask.
namespace Hub::RemotePlayerDataCache {

/// The value of a key that the player does not have, or does not show.
constexpr std::string_view EmptyValue = "#EMPTY";

/// A success is an `HttpServerResponse_Storage_GetAttribute`. A known answer comes inside the call.
void GetSaveDataForPlayer(const std::string& userName, const std::string& saveKey,
                          const std::string& group, const HttpServerCallback& callback);

}
