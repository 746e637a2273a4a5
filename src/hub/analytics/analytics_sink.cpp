/*
 * Each report becomes one JSON line in the run's file: the static entry points all funnel into
 * Record, which writes the line, echoes it to the log if asked and then raises OnReport. File,
 * debug switch and user identifier are shared by the whole process.
 */
#include "hub/analytics/analytics_sink.h"

#include "engine/base/json.h"

#include <fstream>

namespace Hub {

namespace {

std::ofstream File;
bool IsDebugLogging = false;
std::string UserIdentifier;

void Record(const AnalyticsSink::Report& report) {
    ValueMap data;
    for (const auto& [key, value] : report.data)
        data.insert_or_assign(key, value);
    ValueMap line{{"kind", report.kind}, {"name", report.name}, {"data", std::move(data)}};
    if (!UserIdentifier.empty())
        line.insert_or_assign("user", UserIdentifier);
    // std::endl flushes, so lines already written do not wait in the stream's buffer.
    File << Json::Write(std::move(line)) << std::endl;

    if (IsDebugLogging)
        Log::Info("[Analytics] {}: {}", report.kind, report.name);
    AnalyticsSink::OnReport(report);
}

void RecordPause(bool paused) {
    Record({"lifecycle", paused ? "pause" : "resume", {}});
}

}

void AnalyticsSink::SetContext(const std::filesystem::path& folder) {
    // Opening truncates, so a second call empties the file.
    File = std::ofstream(folder / FileName);
}

void AnalyticsSink::CollectLifecycleData() {
    // Recorded at once, so SetContext must come first.
    Record({"lifecycle", "launch", {}});
    Application::OnPause.Add(&RecordPause);
}

void AnalyticsSink::SetDebugLogging(bool enabled) {
    IsDebugLogging = enabled;
}

void AnalyticsSink::SetUserIdentifier(std::string identifier) {
    UserIdentifier = std::move(identifier);
}

void AnalyticsSink::TrackAction(std::string name, ContextData data) {
    Record({"action", std::move(name), std::move(data)});
}

void AnalyticsSink::TrackState(std::string name, ContextData data) {
    Record({"state", std::move(name), std::move(data)});
}

}
