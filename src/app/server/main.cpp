// lumtree-server: the web API, the game server and chat for a family or a class, and the commands
// of the person who runs them.

#include "app/server/operator_commands.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "services/local_services.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

using namespace Services;

constexpr int UsageExitCode = 2;
constexpr int HighestPort = 65535;
/// Far beyond any date a test needs, as the web API's clock control also allows.
constexpr double LongestAdvance = 100'000'000'000;
/// Longer than any command of the clock's input.
constexpr size_t LongestClockLine = 256;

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
  --clock-input         with --clock-control, reads lines `advance SECONDS` on the standard
                        input and answers each with `now SECONDS` once the game server and chat
                        have handled all that had come in and all that fell due
  --seed N              deals the map games from this seed, so that a test's rounds go alike

Commands, which also work while the server runs:
  staff NAME on|off     staff run events and post announcements
  ban NAME on|off
  alert NAME TEXT       shows a message to the player
  pending               lists the nicknames and signatures that wait
  approve NAME          approves the player's
  reports               lists what players have reported
)";

// An empty command means serve; otherwise main runs the command on the data folder and ends.
struct Arguments {
    LocalServicesOptions options;
    bool readsClock = false;
    std::optional<int32_t> seed;
    std::vector<std::string> command;
};

int ReadPort(const std::string& text) {
    const std::optional<int> port = Engine::Strings::TryParseInt(text);
    if (!port || *port < 0 || *port > HighestPort)
        throw UsageError(fmt::format("{} is not a port", text));
    return *port;
}

int32_t ReadSeed(const std::string& text) {
    const std::optional<int32_t> seed = Engine::Strings::TryParseInt(text);
    if (!seed)
        throw UsageError(fmt::format("{} is not a seed", text));
    return *seed;
}

// Options and command words may be mixed: a word that is no option's value and does not begin with
// two dashes joins the command, in order. An option given twice keeps its last value. The checks
// on what is missing or must go together wait until the loop is over, so the order of the options
// does not matter.
Arguments ReadArguments(const std::vector<std::string>& words) {
    Arguments arguments;
    LocalServicesOptions& options = arguments.options;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Moves i on to the value, so the loop does not read it again as an option. word still
        // refers to the option itself, so the error names the option that lacks its value.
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
        else if (word == "--clock-input")
            arguments.readsClock = true;
        else if (word == "--seed")
            arguments.seed = ReadSeed(value());
        else if (word.starts_with("--"))
            throw UsageError(fmt::format("There is no option {}", word));
        else
            arguments.command.push_back(word);
    }
    if (options.dataFolder.empty())
        throw UsageError("--data is missing");
    if (arguments.readsClock && !options.allowClockControl)
        throw UsageError("--clock-input needs --clock-control");
    return arguments;
}

/// The answer to one line of the clock's input.
std::string StepClock(LocalServices& services, std::string_view line) {
    const std::vector<std::string> words =
        Engine::Strings::Split(line, ' ', Engine::Strings::EmptyParts::Drop);
    if (words.size() != 2 || words[0] != "advance")
        return "error: say advance SECONDS";
    const std::optional<double> seconds = Engine::Strings::TryParseDouble(words[1]);
    // Infinity and NaN are refused first; the limit is then on the absolute value, so it bounds
    // negative numbers as well.
    if (!seconds || !std::isfinite(*seconds) || std::abs(*seconds) >= LongestAdvance)
        return fmt::format("error: {} is not a number of seconds", words[1]);
    services.Step(*seconds);
    // The clock is read after the step. It counts milliseconds, so 1500 is answered as "now
    // 1.500".
    return fmt::format("now {:.3f}", double(services.GetClock().NowMs()) / 1000);
}

/// Answers the lines that have come in whole, and keeps the rest for later.
void AnswerClockLines(LocalServices& services, std::string& pending) {
    // Input can arrive in pieces of any length: from "advance 1\nadv" the first line is answered
    // and adv stays for the next call. A whole line, even an empty one, gets exactly one answer,
    // so the other side can match answers to lines.
    for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        fmt::print("{}\n", StepClock(services, line));
    }
    // Only an unfinished line is left by now. Dropping it from 257 characters on keeps pending
    // from growing without end when no line break comes.
    if (pending.size() > LongestClockLine) {
        fmt::print("error: a line of the clock's input is too long\n");
        pending.clear();
    }
    // Standard output to a pipe is buffered in blocks, so without this the other side could wait
    // for an answer that has not left the program.
    std::fflush(stdout);
}

// Runs the services until SIGTERM or SIGINT. One poll waits on both the signal descriptor and,
// when asked for, the standard input, so the clock is stepped on this thread and a stop is noticed
// between steps. The services are a local object and are taken down as the function returns or
// throws.
void ServeUntilStopped(const Arguments& arguments) {
    // Blocked before any thread starts, so that the signals come only to the descriptor below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    const int signals = signalfd(-1, &stopSignals, SFD_CLOEXEC);
    if (signals < 0)
        throw std::runtime_error("cannot wait for the stop signals");

    // Any thread made from here on inherits the blocked mask; one with the signals open could take
    // a SIGTERM and end the process without the loop below.
    LocalServices services(arguments.options);
    fmt::print("listening on {}\n", services.GetBaseUrl());
    std::fflush(stdout);
    // A test steps the clock over the standard input; without it only a signal is awaited.
    int input = arguments.readsClock ? STDIN_FILENO : -1;
    std::string pending;
    while (true) {
        // poll passes over a negative descriptor and sets its revents to 0, so an input of -1 does
        // not wake the loop.
        std::array<pollfd, 2> waits{{{signals, POLLIN, 0}, {input, POLLIN, 0}}};
        if (poll(waits.data(), waits.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error("cannot wait for the stop signals");
        }
        // Looked at before the input, so a stop wins over lines that came in at the same time.
        if (waits[0].revents != 0)
            break;
        if (waits[1].revents == 0)
            continue;
        std::array<char, 4096> chunk{};
        const ssize_t count = read(input, chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR)
            continue;
        // The test has gone; the services go on until they are stopped.
        if (count <= 0) {
            // At end of file poll would report the input as ready again and again, and the loop
            // would spin; -1 takes it out of the wait.
            input = -1;
            continue;
        }
        pending.append(chunk.data(), size_t(count));
        AnswerClockLines(services, pending);
    }
    close(signals);
}

}

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    // Looked for before parsing, so --help works anywhere on the line, even without --data.
    if (std::ranges::count(words, "--help") > 0) {
        fmt::print("{}", Usage);
        return 0;
    }
    try {
        const Arguments arguments = ReadArguments(words);
        // Seeded before the services exist, so that nothing they draw comes ahead of the seed.
        if (arguments.seed)
            Engine::Random::SeedRun(*arguments.seed);
        if (arguments.command.empty())
            ServeUntilStopped(arguments);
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
