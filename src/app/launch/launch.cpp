/*
 * Turns command-line settings into a running game and takes it down again. The option callbacks
 * fill LaunchSettings; the constructor locks the data folder and sets the folders the game uses;
 * Start then brings up local services if no server was named, tells the game the address and loads
 * the first scene. On destruction the game shuts down before the services do.
 */
#include "app/launch/launch.h"

#include "backend/server/r2u_server_manager.h"
#include "engine/content/content_folder.h"
#include "engine/render/gpu/program_cache.h"
#include "engine/runtime/application.h"
#include "engine/scene/scenes.h"
#include "services/local_services.h"

#include <csignal>

namespace App {

using namespace Engine;

namespace {

std::string ParseAddress(const std::string& text) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (text.starts_with(scheme) && text.size() > scheme.size())
            return text;
    }
    throw UsageError(fmt::format("'{}' is not an address such as http://127.0.0.1:8080/", text));
}

std::filesystem::path ParseFolder(const std::string& text) {
    if (!std::filesystem::is_directory(text))
        throw UsageError(fmt::format("'{}' is not a folder", text));
    return std::filesystem::absolute(text);
}

}

// Each callback writes through this, so the settings must stay where they are until the options
// have been read. --content may come several times and adds a folder each time.
std::vector<Option> LaunchSettings::GetOptions() {
    return {
        {"--data", "DIR", "where saves and settings are kept (default: the XDG data folder)",
         [this](const std::string& value) { dataFolder = value; }},
        {"--cache", "DIR",
         "where compiled shaders are kept between runs (default: in the data folder)",
         [this](const std::string& value) { cacheFolder = std::filesystem::absolute(value); }},
        {"--server", "URL", "the lumtree-server to play on (default: services inside the game)",
         [this](const std::string& value) { server = ParseAddress(value); }},
        {"--scene", "NAME", "the first scene (default: Startup)",
         [this](const std::string& value) { scene = value; }},
        {"--content", "DIR", "a further content folder, searched first",
         [this](const std::string& value) { extraContent.push_back(ParseFolder(value)); }},
    };
}

// m_Settings is declared before m_DataFolder, so it is ready when the folder's path is read from
// it; the parameter has been moved from by then.
Launch::Launch(LaunchSettings settings)
    : m_Settings(std::move(settings)),
      m_DataFolder(m_Settings.dataFolder.empty() ? Application::GetDataFolder()
                                                 : m_Settings.dataFolder) {
    // Writing to a closed socket or pipe is an error to handle, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    Application::SetDataFolder(m_DataFolder.GetPath());
    Gpu::ProgramCache::SetFolder(m_Settings.cacheFolder.empty()
                                     ? Application::GetTemporaryFolder() / "Shaders"
                                     : m_Settings.cacheFolder);
    std::ranges::for_each(m_Settings.extraContent, ContentFolder::Add);
}

// The members go after this body, in reverse order of declaration: first the services, then the
// data folder, whose lock is thus held until the services are gone.
Launch::~Launch() {
    // Ahead of the services, which must still take the last saves.
    Application::ShutDown();
}

void Launch::Start() {
    // Checked before the services start, so a mistyped name costs no start-up and counts as a
    // usage error.
    if (!Scenes::Exists(m_Settings.scene))
        throw UsageError(
            fmt::format("there is no scene '{}'; --scene names the first one", m_Settings.scene));
    if (m_Settings.server.empty()) {
        Services::LocalServicesOptions options{.dataFolder = m_DataFolder.GetPath() / "services"};
        if (m_Settings.steppedFrom)
            options.heldAtSeconds = m_Settings.steppedFrom->ToUnixSeconds();
        m_Services = std::make_unique<Services::LocalServices>(options);
        Backend::R2UServerManager::SetBuiltInServer(m_Services->GetBaseUrl());
    }
    Application::SetServerAddress(m_Services ? m_Services->GetBaseUrl() : m_Settings.server);
    if (!Application::Start(m_Settings.scene))
        throw std::runtime_error(fmt::format("the scene '{}' cannot be loaded", m_Settings.scene));
}

}
