#pragma once

#include "app/launch/data_folder.h"
#include "app/launch/options.h"
#include "engine/base/date_time.h"

#include <memory>
#include <optional>

namespace Services {
class LocalServices;
}

namespace App {

/// What the game and the driver are both told on the command line.
struct LaunchSettings {
    /// Empty for the default.
    std::filesystem::path dataFolder;
    /// Where linked shader programs are kept between runs; empty for the data folder's own.
    std::filesystem::path cacheFolder;
    /// Empty for the local services.
    std::string server;
    std::string scene = "Startup";
    std::vector<std::filesystem::path> extraContent;
    /// When set, the local services' clock starts here and moves only when it is stepped.
    std::optional<Engine::DateTime> steppedFrom;

    /// The options that fill these settings in.
    std::vector<Option> GetOptions();
};

/// One run of the game: its data folder, its services and its first scene. Each step throws when
/// it cannot be done.
class Launch {
public:
    /// Takes the data folder.
    explicit Launch(LaunchSettings settings);
    ~Launch();

    /// Starts the local services unless there is a server, and then the game.
    void Start();

    /// Null when a server was given.
    Services::LocalServices* GetLocalServices() const { return m_Services.get(); }

private:
    LaunchSettings m_Settings;
    DataFolder m_DataFolder;
    std::unique_ptr<Services::LocalServices> m_Services;
};

}
