#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
    /// The calls that led to an error, innermost first; empty for the other levels.
    std::string trace;
};

/// The program's log. Any thread may write. One argument is logged as it stands; with more, the
/// first is a fmt pattern.
namespace Log {

void Write(LogLevel level, std::string_view text);
void WriteFormatted(LogLevel level, fmt::string_view pattern, fmt::format_args arguments);

inline void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
inline void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

template <class First, class... Rest>
void Info(fmt::string_view pattern, const First& first, const Rest&... rest) {
    WriteFormatted(LogLevel::Info, pattern, fmt::make_format_args(first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::string_view pattern, const First& first, const Rest&... rest) {
    WriteFormatted(LogLevel::Warning, pattern, fmt::make_format_args(first, rest...));
}

template <class First, class... Rest>
void Error(fmt::string_view pattern, const First& first, const Rest&... rest) {
    WriteFormatted(LogLevel::Error, pattern, fmt::make_format_args(first, rest...));
}

/// Inside a `catch`, logs the exception as an error.
void CurrentException();

/// Lines below `level` are not printed to standard error. Subscribers get every line.
void SetPrintLevel(LogLevel level);
void StopPrinting();

/// Hears every line, on the thread that wrote it and one line at a time, while it exists.
class Subscription {
public:
    explicit Subscription(std::function<void(const LogLine&)> listener);
    ~Subscription();
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

private:
    std::function<void(const LogLine&)> m_Listener;
};

}

}
