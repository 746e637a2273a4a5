/*
 * Turns a report's event and variables into analytics wrapper calls. Both Send forms go through
 * Compose, which sets the global variables, then the report's own, then adds the event; tracking
 * the action comes last. The helpers check islands and zones for the callers.
 */
#include "hub/analytics/reports/report.h"

#include "hub/analytics/analytics_tables.h"
#include "hub/analytics/analytics_wrapper.h"

namespace Hub::AdobeAnalyticsActions {

void Compose(const CountedEvent& event, EVars variables) {
    AdobeAnalyticsWrapper::SetGlobalVars();
    for (const auto& [number, value] : variables)
        if (value)
            AdobeAnalyticsWrapper::SetEVar(number, *value);
    AdobeAnalyticsWrapper::AddEvent(event.number, event.text);
}

void Send(const CountedEvent& event, std::string action, EVars variables) {
    Compose(event, variables);
    AdobeAnalyticsWrapper::TrackAction(std::move(action));
}

void Send(const CountedEvent& event, EVars variables) {
    // The action takes its own copy of the text, so moving it later leaves the event's text
    // intact.
    Send(event, event.text, variables);
}

std::string FindIsland(const char* sender, const std::string& sceneName) {
    std::string island = AdobeAnalyticsIslands::GetIslandEVar(sceneName);
    if (island.empty())
        Log::Warning("{} called from unrecognised island: {}", sender, sceneName);
    return island;
}

bool TestZone(const std::string& zone) {
    if (zone.empty() || AdobeAnalyticsIslands::ZoneExists(zone))
        return true;
    Log::Warning("Zone: {} is unrecognised", zone);
    return false;
}

std::optional<std::string> IfZone(const std::string& zone, std::string text) {
    // Compose skips a variable whose optional is empty.
    return zone.empty() ? std::nullopt : std::optional(std::move(text));
}

}
