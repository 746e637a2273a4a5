/*
 * Turns a console colour into a log level and passes the prefixed line to the program's log.
 */
#include "network/wire/network_log.h"

#include "engine/base/log.h"

namespace Network::Logger {

namespace {

LogLevel LevelOf(ConsoleColor colour) {
    switch (colour) {
    case ConsoleColor::DarkRed:
    case ConsoleColor::Red:
        return LogLevel::Error;
    case ConsoleColor::DarkYellow:
    case ConsoleColor::Yellow:
        return LogLevel::Warning;
    // White and any colour not listed above end up as Info.
    default:
        return LogLevel::Info;
    }
}

}

void WriteLine(std::string_view text, ConsoleColor colour) {
    Log::Write(LevelOf(colour), fmt::format("[VYX_NETWORK2] {}", text));
}

void CatchException(std::string_view exceptionText) {
    // Only logs, at Error level; nothing is rethrown.
    WriteLine(exceptionText, ConsoleColor::Red);
}

}
