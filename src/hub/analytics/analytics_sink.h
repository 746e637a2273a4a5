#pragma once

#include "engine/engine.h"

namespace Hub {

/// Where usage reports end up: one line of JSON each in a file on this machine. The file holds the
/// present run only, and nothing is sent anywhere.
class AnalyticsSink {
public:
    using ContextData = OrderedMap<std::string, std::string>;

    struct Report {
        /// "action", "state" or "lifecycle".
        std::string kind;
        std::string name;
        ContextData data;
    };

    static constexpr std::string_view FileName = "analytics.jsonl";

    [[clang::no_destroy]] static inline constinit Event<const Report&> OnReport;

    /// Begins the run's file in `folder`.
    static void SetContext(const std::filesystem::path& folder);
    /// From now on the game's pauses and returns are recorded too.
    static void CollectLifecycleData();
    /// Whether reports are also named in the game's log.
    static void SetDebugLogging(bool enabled);
    static void SetUserIdentifier(std::string identifier);
    static void TrackAction(std::string name, ContextData data);
    static void TrackState(std::string name, ContextData data);
};

}
