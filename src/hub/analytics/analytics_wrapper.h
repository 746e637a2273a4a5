#pragma once

#include "engine/engine.h"

/// The one way by which usage is reported. A report is a name and three sets of numbered variables:
/// call `SetGlobalVars`, set the report's own, then track it. Game code uses analytics_actions.h.
namespace Hub::AdobeAnalyticsWrapper {

/// Seconds of game time.
constexpr float TIME_BETWEEN_WEBGL_TRACKING = 0.5f;

/// Only the first call has an effect.
void Initialise();
bool HasDoneFirstTimeInit();
void SetVisitorID(std::string visitorID);

/// Forgets the last report's variables and sets those that every report carries.
void SetGlobalVars();
/// Forgets the variables set so far, as `SetGlobalVars` does first.
void ClearVariables();
void AddEvent(int a_EventNumber, std::string_view a_Value);
void SetEVar(int a_EVarNumber, std::string_view a_Value);
void SetProp(int a_PropNumber, std::string_view a_Value);

// Tracking leaves the variables as they are.

void TrackAction(std::string action);
void TrackState(std::string state);

/// One GET to the collection address; nothing while there is none, which is the default.
void TrackStandalone(std::string_view a_TrackStateOrAction);
/// The address ends in "/b/ss/".
void SetStandaloneBaseUrl(std::string address);

/// Hands the variables to the hosting page, no more often than `TIME_BETWEEN_WEBGL_TRACKING`.
void TrackWebGL();
/// Calls a script function of the page, by name and with text arguments.
using PageCallOut = Action<const std::string&, const std::vector<std::string>&>;
void SetPageCallOut(PageCallOut callOut);

}
