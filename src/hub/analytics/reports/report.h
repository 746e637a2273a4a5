#pragma once

// What the senders of analytics_actions.h are written with.

#include "floors.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace Hub::AdobeAnalyticsActions {

/// The numbers of the variables that say where something happened.
enum EVar { Area = 172, Island = 173, Zone = 174, Place = 175, Detail = 176 };

struct CountedEvent {
    int number;
    std::string text;
};

/// Set in this order. One without a value is left out.
using EVars = std::initializer_list<std::pair<EVar, std::optional<std::string>>>;

/// Sets a report's variables, for a sender that tracks several actions with them.
void Compose(const CountedEvent& event, EVars variables);
void Send(const CountedEvent& event, std::string action, EVars variables);
/// The action is named as the event is.
void Send(const CountedEvent& event, EVars variables);

/// The island's text; empty, after a warning in the sender's name, for an unknown island.
std::string FindIsland(const char* sender, const std::string& sceneName);
/// No zone passes; an unknown one fails with a warning.
bool TestZone(const std::string& zone);
/// `text` when there is a zone.
std::optional<std::string> IfZone(const std::string& zone, std::string text);

}
