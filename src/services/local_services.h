#pragma once

#include "services/clock.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Services {

class Operator;

struct LocalServicesOptions {
    /// Holds the database, the token key and the sinks; made when missing.
    std::filesystem::path dataFolder;
    /// The folder of seeds and served files; empty for `services/` in the content folder.
    std::filesystem::path seedFolder;
    /// A numeric IPv4 address.
    std::string listenAddress = "127.0.0.1";
    /// The web API's port; 0 picks a free one.
    int port = 0;
    /// Lets a caller on this machine set the clock through `/test/clock`.
    bool allowClockControl = false;
    /// Starts with the clock held at this Unix time, so that a new world is dated from it.
    std::optional<int64_t> heldAtSeconds;
    /// New nicknames and signatures wait for the operator instead of showing at once.
    bool holdTextsForApproval = false;
    /// Lets a developer's game open a map game out of its schedule.
    bool clientsMayStartMapGames = false;
};

/// The web API, the game server and chat, running on threads of their own while this object lives.
class LocalServices {
public:
    /// Returns once all three listen. Throws std::runtime_error when one cannot start.
    explicit LocalServices(const LocalServicesOptions& options);
    ~LocalServices();

    /// "http://127.0.0.1:PORT/", which serves as all five bases of the web API.
    const std::string& GetBaseUrl() const;
    Clock& GetClock();
    /// Advances the clock, then lets the game server and chat handle all that they have received
    /// and all that has fallen due. Returns once their replies are written.
    void Step(double seconds);
    /// The operator's commands: flags, names, alerts and reports.
    Operator& GetOperator();

private:
    struct Parts;
    std::unique_ptr<Parts> m_Parts;
};

}
