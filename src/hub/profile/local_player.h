#pragma once

#include "backend/server/r2u_server_manager.h"

namespace Hub {

/// False while nobody is signed in.
inline bool IsLocalPlayerName(std::string_view userName) {
    const std::shared_ptr<User>& user = R2UServerManager::GetUser();
    return user && user->UserName() == userName;
}

/// Empty while nobody is signed in.
inline std::string LocalPlayerName() {
    const std::shared_ptr<User>& user = R2UServerManager::GetUser();
    return user ? user->UserName() : "";
}

}
