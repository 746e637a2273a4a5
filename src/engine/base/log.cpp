/*
 * Prints log lines to standard error and passes them to the subscribed listeners, all under one
 * mutex. Write is the centre: the formatting and exception helpers end there, and it adds a stack
 * trace to errors. A Subscription registers the address of its own listener and removes it when
 * destroyed.
 */
#include "engine/base/log.h"

#include "engine/base/code_names.h"

#include <cxxabi.h>
#include <execinfo.h>

namespace Engine::Log {
namespace {

constexpr int MaxTraceDepth = 16;

// The mutex is recursive because a listener runs while it is held and may itself log or subscribe
// on the same thread. An empty printLevel prints nothing.
struct State {
    std::recursive_mutex mutex;
    std::vector<const std::function<void(const LogLine&)>*> listeners;
    std::optional<LogLevel> printLevel = LogLevel::Warning;
    bool notifying = false;
};

/// Never destroyed: threads and static destructors may log while the program ends.
State& GetState() {
    static State& state = *new State;
    return state;
}

/// A function's name without its parameters; an unnamed namespace keeps its own brackets.
std::string_view WithoutParameters(std::string_view name) {
    static constexpr std::string_view Unnamed = "(anonymous namespace)";
    size_t bracket = name.find('(');
    // Skips the brackets of unnamed namespaces: "(anonymous namespace)::Run(int)" is cut to
    // "(anonymous namespace)::Run".
    while (bracket != std::string_view::npos && name.substr(bracket).starts_with(Unnamed))
        bracket = name.find('(', bracket + Unnamed.size());
    return name.substr(0, bracket);
}

std::string CaptureTrace() {
    void* frames[MaxTraceDepth];
    const int depth = backtrace(frames, MaxTraceDepth);
    std::string trace;
    for (const std::string& symbol : CodeNamesOf(std::span(frames, size_t(depth)))) {
        if (symbol.empty())
            continue;
        // Returns null for names that are not mangled, such as "main", which are then used raw.
        // Otherwise the buffer is ours to free, and only after the last use of `name`, which
        // points into it.
        char* readable = abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, nullptr);
        const std::string_view name =
            readable ? std::string_view(readable) : std::string_view(symbol);
        if (!name.starts_with("Engine::Log::"))
            trace += fmt::format("{}\n", WithoutParameters(name));
        free(readable);
    }
    return trace;
}

}

void Write(LogLevel level, std::string_view text) {
    static constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    // The trace is captured before the lock is taken, so other threads do not wait for it.
    const LogLine line{level, std::string(text), level == LogLevel::Error ? CaptureTrace() : ""};
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    if (state.printLevel && level >= *state.printLevel)
        fprintf(stderr, "%s%s\n", Prefixes[static_cast<int>(level)], line.text.c_str());

    // A listener that logs would otherwise hear itself without end.
    if (std::exchange(state.notifying, true))
        return;
    // Goes by index because a listener may subscribe another one meanwhile, and growing the vector
    // would invalidate iterators.
    for (size_t i = 0; i < state.listeners.size(); ++i) {
        try {
            (*state.listeners[i])(line);
        } catch (...) {
            // Reenters Write while `notifying` is set, so the failure can be printed but reaches
            // no listener. The remaining listeners still get the original line.
            CurrentException();
        }
    }
    state.notifying = false;
}

void WriteFormatted(LogLevel level, fmt::string_view pattern, fmt::format_args arguments) {
    Write(level, fmt::vformat(pattern, arguments));
}

void CurrentException() {
    try {
        // Rethrows the exception being handled to learn its type. Outside a `catch` this would end
        // the program.
        throw;
    } catch (const std::exception& error) {
        Error("Exception: {}", error.what());
    } catch (...) {
        Error("Exception of an unknown kind");
    }
}

void SetPrintLevel(LogLevel level) {
    const std::lock_guard lock(GetState().mutex);
    GetState().printLevel = level;
}

void StopPrinting() {
    const std::lock_guard lock(GetState().mutex);
    GetState().printLevel.reset();
}

Subscription::Subscription(std::function<void(const LogLine&)> listener)
    : m_Listener(std::move(listener)) {
    const std::lock_guard lock(GetState().mutex);
    GetState().listeners.push_back(&m_Listener);
}

Subscription::~Subscription() {
    // Waits for a Write running on another thread, so that thread cannot call the listener once it
    // is gone.
    const std::lock_guard lock(GetState().mutex);
    std::erase(GetState().listeners, &m_Listener);
}

}
