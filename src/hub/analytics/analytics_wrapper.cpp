/*
 * Collects numbered variables for one report and hands them to one of three outlets: the local
 * sink, a web request or a call out to the page. The three dictionaries are shared by all reports
 * and no Track function empties them, so a report starts with SetGlobalVars or ClearVariables,
 * then adds its own values, then tracks. Tracking copies the values out, so the dictionaries can
 * be reused straight away. Page calls are spaced in time: one that comes too soon is queued, and a
 * routine sends it later.
 */
#include "hub/analytics/analytics_wrapper.h"

#include "backend/server/r2u_server_manager.h"
#include "core/build_info/vyx_build_info.h"
#include "core/events/static_component_events.h"
#include "engine/base/guid.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/web/web.h"
#include "hub/analytics/analytics_sink.h"
#include "hub/profile/experience/experience_manager.h"

#include <deque>

namespace Hub::AdobeAnalyticsWrapper {

namespace {

constexpr std::string_view STANDALONE_TRACKING_REPORT_SUITE_ID = "lumtree";
constexpr std::string_view STANDALONE_TRACKING_MCORGID = "000000000000000000000000@LocalOrg";
constexpr std::string_view STANDALONE_TRACKING_CH = "kids::no content type";
constexpr std::string_view STANDALONE_TRACKING_SERVER = "lumtree.example";

using Variables = OrderedMap<int, std::string>;

/// The three sets of variables, each as a JSON object.
struct WebGLTrackingData {
    std::string m_EventParameter;
    std::string m_EVarParameter;
    std::string m_PropParameter;
};

bool m_HasDoneFirstTimeInit = false;
Variables m_EventDict;
Variables m_EVarDict;
Variables m_PropDict;
// While empty, TrackStandalone does nothing.
std::string m_StandaloneBaseUrl;
// Has to be set before the first TrackWebGL, which may call it at once.
PageCallOut m_PageCallOut;
std::deque<WebGLTrackingData> m_WebGLTrackingQueue;
// Keeps a second routine from being started on the same queue.
bool m_IsWebGLRoutineRunning = false;
double m_LastWebGLTrackingSendTime = 0;

// Drops the space after a colon: "Quest: Part 2" becomes "Quest:Part 2". Every value passes
// through here on its way into a dictionary.
std::string SanitiseValue(std::string_view value) {
    return Strings::Replace(value, ": ", ":");
}

std::string RepeatedEntryMessage(std::string_view dictionary, int number) {
    return fmt::format("Analytics {} dictionary already contains an entry for {}! Make sure you "
                       "call Clear() on the dictionary before each new analytics call.",
                       dictionary, number);
}

// Puts the three dictionaries into one map. The prefixes keep equal numbers apart: event 17 and
// prop 17 become "cx.event17" and "cx.prop17".
AnalyticsSink::ContextData CreateFullDataDict() {
    AnalyticsSink::ContextData data;
    const auto add = [&](std::string_view prefix, const Variables& variables) {
        for (const auto& [number, value] : variables)
            data.insert_or_assign(fmt::format("{}{}", prefix, number), value);
    };
    add("cx.event", m_EventDict);
    add("cx.eVar", m_EVarDict);
    add("cx.prop", m_PropDict);
    return data;
}

std::string GetFixedStandaloneAddress() {
    // Made once, on the first call, so all requests of a run carry the same visitor and the next
    // run has a new one.
    static const std::string visitor = Guid::New().ToString();
    return fmt::format("{}{}/0?mcorgid={}&mid={}&ch={}&cc=USD&server={}", m_StandaloneBaseUrl,
                       STANDALONE_TRACKING_REPORT_SUITE_ID, STANDALONE_TRACKING_MCORGID, visitor,
                       Strings::Replace(STANDALONE_TRACKING_CH, " ", "%20"),
                       STANDALONE_TRACKING_SERVER);
}

// Gives a JSON object with the numbers as quoted keys, for example {"16": "Desktop"}, or {} when
// there are no variables. Json::Write quotes the value.
std::string GetWebGLTrackingString(const Variables& variables) {
    std::vector<std::string> members;
    for (const auto& [number, value] : variables)
        members.push_back(fmt::format("\"{}\": {}", number, Json::Write(value)));
    return "{" + Strings::Join(members, ", ") + "}";
}

bool MayFireWebGLTracking() {
    return Time::Now() >= m_LastWebGLTrackingSendTime + TIME_BETWEEN_WEBGL_TRACKING;
}

void FireNewWebGLTrackingData(const WebGLTrackingData& data) {
    m_PageCallOut("trackQO", {data.m_EventParameter, data.m_EVarParameter, data.m_PropParameter});
    // The wait is counted from the latest call, whether it came from TrackWebGL or from the
    // routine.
    m_LastWebGLTrackingSendTime = Time::Now();
}

Routine WebGLTracking_Routine() {
    m_IsWebGLRoutineRunning = true;
    while (!m_WebGLTrackingQueue.empty()) {
        // Taken off the queue before the wait, so TrackWebGL can add entries while this one is
        // held here.
        const WebGLTrackingData data = std::move(m_WebGLTrackingQueue.front());
        m_WebGLTrackingQueue.pop_front();
        // Checked again every frame, because a direct call from TrackWebGL may move the send time
        // on in the meantime.
        while (!MayFireWebGLTracking())
            co_await NextFrame();
        Guarded([&] { FireNewWebGLTrackingData(data); });
    }
    // Reached once the queue is empty; the next queued entry then starts a new routine.
    m_IsWebGLRoutineRunning = false;
}

}

void ClearVariables() {
    m_EventDict.clear();
    m_EVarDict.clear();
    m_PropDict.clear();
}

void Initialise() {
    if (m_HasDoneFirstTimeInit)
        return;
    // The file must be open before CollectLifecycleData, which records the launch immediately.
    AnalyticsSink::SetContext(Application::GetDataFolder());
    AnalyticsSink::CollectLifecycleData();
    AnalyticsSink::SetDebugLogging(true);
    ClearVariables();
    m_HasDoneFirstTimeInit = true;
}

bool HasDoneFirstTimeInit() {
    return m_HasDoneFirstTimeInit;
}

void SetVisitorID(std::string visitorID) {
    AnalyticsSink::SetUserIdentifier(std::move(visitorID));
}

// Begins a report with the values common to all. It clears the dictionaries first, so anything
// added before this call is lost.
void SetGlobalVars() {
    // Indexed by the platform's number, so the order must follow that enum.
    static constexpr const char* PlatformNames[] = {"Desktop", "Android", "Browser"};
    const DateTime now = Time::LocalNow();
    // Without a login the level is reported as 0 and ExperienceManager is not asked.
    const int level = R2UServerManager::IsLoggedIn() ? ExperienceManager::GetCurrentLevel() : 0;

    ClearVariables();
    SetEVar(16, PlatformNames[int(Application::GetPlatform())]);
    SetEVar(31, now.ToString("dddd"));
    SetEVar(30, std::to_string(now.GetHour()));
    SetProp(17, vyxBuildInfo::Instance()->GetFullBuildVersion());
    SetEVar(179, std::to_string(level));
    SetEVar(170, "Lumtree");
    SetEVar(171, "Platform - Mobile App");
}

void AddEvent(int a_EventNumber, std::string_view a_Value) {
    // A repeat usually means that the last report's variables were not cleared. It is logged, and
    // the new value still replaces the old.
    if (m_EventDict.contains(a_EventNumber))
        Log::Error(RepeatedEntryMessage("event", a_EventNumber));
    m_EventDict.insert_or_assign(a_EventNumber, SanitiseValue(a_Value));
}

// Replaces an earlier value without a message, unlike AddEvent and SetProp, so a report can
// override one set by SetGlobalVars.
void SetEVar(int a_EVarNumber, std::string_view a_Value) {
    m_EVarDict.insert_or_assign(a_EVarNumber, SanitiseValue(a_Value));
}

void SetProp(int a_PropNumber, std::string_view a_Value) {
    if (m_PropDict.contains(a_PropNumber))
        Log::Warning(RepeatedEntryMessage("Prop", a_PropNumber));
    m_PropDict.insert_or_assign(a_PropNumber, SanitiseValue(a_Value));
}

void TrackAction(std::string action) {
    AnalyticsSink::TrackAction(std::move(action), CreateFullDataDict());
}

void TrackState(std::string state) {
    AnalyticsSink::TrackState(std::move(state), CreateFullDataDict());
}

// Sends the report as one GET request. Event 5 with value "2" appears twice, as "event5" in the
// events list and as "&e5=2"; eVar 16 becomes "&v16=Desktop".
void TrackStandalone(std::string_view a_TrackStateOrAction) {
    if (m_StandaloneBaseUrl.empty())
        return;
    std::vector<std::string> events;
    for (const int number : m_EventDict.GetKeys())
        events.push_back(fmt::format("event{}", number));
    std::string address =
        fmt::format("{}&pageName={}&events={}", GetFixedStandaloneAddress(),
                    Strings::PercentEncode(a_TrackStateOrAction), Strings::Join(events, ","));

    // Values are percent-encoded because a raw "&" or "=" in one would be read as part of the
    // query.
    const auto append = [&](char letter, const Variables& variables) {
        for (const auto& [number, value] : variables)
            address += fmt::format("&{}{}={}", letter, number, Strings::PercentEncode(value));
    };
    append('e', m_EventDict);
    append('v', m_EVarDict);
    append('p', m_PropDict);
    Web::Get(std::move(address));
}

void SetStandaloneBaseUrl(std::string address) {
    m_StandaloneBaseUrl = std::move(address);
}

void TrackWebGL() {
    // Turned into text now, since the dictionaries may hold another report by the time a queued
    // entry is sent.
    WebGLTrackingData data{GetWebGLTrackingString(m_EventDict), GetWebGLTrackingString(m_EVarDict),
                           GetWebGLTrackingString(m_PropDict)};
    if (MayFireWebGLTracking()) {
        FireNewWebGLTrackingData(data);
        return;
    }
    m_WebGLTrackingQueue.push_back(std::move(data));
    if (!m_IsWebGLRoutineRunning)
        StaticComponentEvents::Instance()->StartRoutine(WebGLTracking_Routine());
}

void SetPageCallOut(PageCallOut callOut) {
    m_PageCallOut = std::move(callOut);
}

}
