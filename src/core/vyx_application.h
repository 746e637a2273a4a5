/*
 * Forwards the data folder and the opening of addresses to the engine's platform layer; `width`
 * and `height` have no effect.
 */
#pragma once

#include "engine/platform/desktop.h"
#include "engine/runtime/application.h"
#include "floors.h"

namespace Core::VyxApplication {

inline const std::filesystem::path& GetConsoleSafePersistentDataPath() {
    return Application::GetDataFolder();
}

inline void OpenURLInNewTab(const std::string& url) {
    Desktop::OpenAddress(url);
}

/// The browser chooses the window's size.
inline void OpenDataUrl(const std::string& url, int width, int height) {
    Desktop::OpenAddress(url);
}

}
