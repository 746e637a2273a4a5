/*
 * Holds all settings in one map in memory, loaded from JSON on first use. Setters change the map
 * and, if something really changed, set a due time; the step at the end of each frame writes the
 * whole map once that time has come. The due time doubles as the mark of unwritten changes, so
 * Flush does nothing without it.
 */
#include "engine/platform/device_settings.h"

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/runtime/application.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"

namespace Engine::DeviceSettings {

namespace {

// Seconds from the first unwritten change. Later changes do not postpone the write, so they share
// it.
constexpr double FlushDelay = 1;
constexpr double RetryDelay = 30;

/// Null until the first use.
Value Stored;
/// The real time at which unwritten changes are due; none while there are none.
std::optional<double> FlushTime;

Value Load() {
    // No file is a normal first start. An unreadable one is moved aside, so that the next write
    // does not replace it.
    if (!Files::Exists(GetFile()))
        return ValueMap();
    const auto parsed = Json::TryParse(Files::ReadAll(GetFile()).value_or(""));
    if (parsed && parsed->IsMap())
        return *parsed;
    Log::Warning("The settings cannot be read; they are kept as {}",
                 Files::MoveAside(GetFile()).string());
    return ValueMap();
}

const Value& Settings() {
    if (Stored.IsNull())
        Stored = Load();
    return Stored;
}

void MarkChanged() {
    if (!FlushTime)
        FlushTime = Time::RealNow() + FlushDelay;
}

void Set(const std::string& key, Value value) {
    Value& entry = Settings().AsMap()[key];
    // Swapping an integer for an equal float is a change too, since GetInt and GetFloat tell them
    // apart.
    if (entry != value || entry.IsInteger() != value.IsInteger())
        MarkChanged();
    entry = std::move(value);
}

void FlushWhenDue() {
    if (FlushTime && Time::RealNow() >= *FlushTime)
        Flush();
}

void HookIntoApplication() {
    Application::OnPause.Add([] { Flush(); });
    // Before the wait for web calls, which a player may cut short, and again after the last hooks.
    Application::OnQuit.Add([] { Flush(); });
    Application::OnShutDown.Add([] { Flush(); });
}

}

LUM_FRAME_STEP(FrameEnd, &FlushWhenDue)
LUM_START_UP(Setup, &HookIntoApplication)

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void SetText(const std::string& key, std::string value) {
    Set(key, std::move(value));
}

int GetInt(const std::string& key, int fallback) {
    const Value& value = Settings()[key];
    return value.IsInteger() ? value.IntOr(fallback) : fallback;
}

float GetFloat(const std::string& key, float fallback) {
    const Value& value = Settings()[key];
    return value.IsInteger() ? fallback : value.FloatOr(fallback);
}

std::string GetText(const std::string& key, std::string_view fallback) {
    return Settings()[key].TextOr(fallback);
}

bool Has(const std::string& key) {
    return Settings().Contains(key);
}

void Delete(const std::string& key) {
    if (Settings().AsMap().erase(key))
        MarkChanged();
}

void DeleteAll() {
    Settings().AsMap().clear();
    MarkChanged();
}

bool Flush() {
    if (!FlushTime)
        return true;
    try {
        Files::WriteAtomically(GetFile(), Json::Write(Stored, true));
        FlushTime.reset();
        return true;
    } catch (const std::system_error& error) {
        Log::Error("The settings were not saved. {}", error.what());
        // Changes made meanwhile keep this later time, but a direct Flush tries at once.
        FlushTime = Time::RealNow() + RetryDelay;
        return false;
    }
}

void Reload() {
    Stored = nullptr;
    // Must go along with the map, or the next Flush would write a null value over the file.
    FlushTime.reset();
}

std::filesystem::path GetFile() {
    return Application::GetDataFolder() / "settings.json";
}

}
