// lumtree-server: the web API, the game server and chat for a family or a class, and the commands
// of the person who runs them.

#include "app/server/operator_commands.h"
#include "engine/base/text.h"
#include "services/local_services.h"

#include <csignal>

namespace {

using namespace Services;

constexpr int UsageExitCode = 2;
constexpr int HighestPort = 65535;

constexpr std::string_view Usage = R"(Usage: lumtree-server --data DIR [OPTION...]
       lumtree-server --data DIR COMMAND

Options:
  --port N              the web API's port; 0 (the default) picks a free one
  --listen ADDRESS      a numeric IPv4 address; by default only this machine can connect
  --seeds DIR           in place of content/services
  --approve-names       new nicknames and signatures wait for the approve command
  --start-map-games     lets a developer's game start a map game at any time
  --clock-control       lets tests on this machine set the clock
  --hold-clock SECONDS  starts with the clock standing at this Unix time

Commands, which also work while the server runs:
  staff NAME on|off     staff run events and post announcements
  ban NAME on|off
  alert NAME TEXT       shows a message to the player
  pending               lists the nicknames and signatures that wait
  approve NAME          approves the player's
  reports               lists what players have reported
)";

struct Arguments {
    LocalServicesOptions options;
    std::vector<std::string> command;
};

int ReadPort(const std::string& text) {
    const std::optional<int> port = Engine::Strings::TryParseInt(text);
    if (!port || *port < 0 || *port > HighestPort)
        throw UsageError(fmt::format("{} is not a port", text));
    return *port;
}

Arguments ReadArguments(const std::vector<std::string>& words) {
    Arguments arguments;
    LocalServicesOptions& options = arguments.options;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const auto value = [&] {
            if (++i == words.size())
                throw UsageError(fmt::format("{} needs a value", word));
            return words[i];
        };
        if (word == "--data")
            options.dataFolder = value();
        else if (word == "--port")
            options.port = ReadPort(value());
        else if (word == "--listen")
            options.listenAddress = value();
        else if (word == "--seeds")
            options.seedFolder = value();
        else if (word == "--approve-names")
            options.holdTextsForApproval = true;
        else if (word == "--start-map-games")
            options.clientsMayStartMapGames = true;
        else if (word == "--clock-control")
            options.allowClockControl = true;
        else if (word == "--hold-clock")
            options.heldAtSeconds = Engine::Strings::ParseLong(value());
        else if (word.starts_with("--"))
            throw UsageError(fmt::format("There is no option {}", word));
        else
            arguments.command.push_back(word);
    }
    if (options.dataFolder.empty())
        throw UsageError("--data is missing");
    return arguments;
}

void ServeUntilStopped(const LocalServicesOptions& options) {
    // Blocked before any thread starts, so that the signals reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const LocalServices services(options);
    fmt::print("listening on {}\n", services.GetBaseUrl());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (std::ranges::count(words, "--help") > 0) {
        fmt::print("{}", Usage);
        return 0;
    }
    try {
        const Arguments arguments = ReadArguments(words);
        if (arguments.command.empty())
            ServeUntilStopped(arguments.options);
        else
            RunOperatorCommand(arguments.options.dataFolder, arguments.command);
        return 0;
    } catch (const UsageError& error) {
        fmt::print(stderr, "{}\n\n{}", error.what(), Usage);
        return UsageExitCode;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumtree-server: {}\n", error.what());
        return 1;
    }
}
