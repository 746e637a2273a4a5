/*
 * Passes each setting to the one store behind `Store()` and keeps track of unsaved changes. Every
 * change ends in `MarkAsDirty`, which, with auto save on, starts a single delayed routine that
 * calls `Save`. `Save` writes the store, clears the dirty state and drops the waiting routine,
 * whether game code or the routine called it.
 */
#include "core/settings/console_player_prefs.h"

#include "core/data/engine_serializer.h"
#include "core/events/static_component_events.h"
#include "core/settings/in_memory_player_prefs.h"

namespace Core {

// Made on first use and then shared by all calls. The `IsUsing...` tests look at the type of this
// object, so they follow a change made here.
IPlayerPrefs& ConsolePlayerPrefs::Store() {
    static EnginePlayerPrefs store;
    return store;
}

void ConsolePlayerPrefs::SetFloat(const std::string& key, float value) {
    Store()._SetFloat(key, value);
    MarkAsDirty();
}

void ConsolePlayerPrefs::SetInt(const std::string& key, int value) {
    Store()._SetInt(key, value);
    MarkAsDirty();
}

void ConsolePlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store()._SetString(key, value);
    MarkAsDirty();
}

void ConsolePlayerPrefs::SetBytes(const std::string& key, const Bytes& value) {
    Store()._SetBytes(key, value);
    MarkAsDirty();
}

void ConsolePlayerPrefs::DeleteKey(const std::string& key) {
    Store()._DeleteKey(key);
    MarkAsDirty();
}

void ConsolePlayerPrefs::DeleteAll() {
    Store()._DeleteAll();
    MarkAsDirty();
}

void ConsolePlayerPrefs::Save() {
    Store()._Save();
    m_IsDirty = false;
    // The handle is emptied before the stop, as this may be running inside that very routine. The
    // listeners below therefore find no save waiting, and a change that they make can start a new
    // one.
    std::exchange(m_SaveRoutine, {}).Stop();
    OnConsolePlayerPrefsSaved();
}

bool ConsolePlayerPrefs::IsUsingInMemoryPlayerPrefs() {
    return dynamic_cast<InMemoryPlayerPrefs*>(&Store()) != nullptr;
}

bool ConsolePlayerPrefs::IsUsingEnginePlayerPrefs() {
    // A class derived from `EnginePlayerPrefs` passes this test too.
    return dynamic_cast<EnginePlayerPrefs*>(&Store()) != nullptr;
}

Bytes ConsolePlayerPrefs::SerializePlayerPrefsToBytes() {
    EngineSerializer writer;
    SerializePlayerPrefs(writer);
    return writer.GetByteArray();
}

void ConsolePlayerPrefs::SerializePlayerPrefs(EngineSerializer& a_US) {
    if (IsUsingInMemoryPlayerPrefs())
        InMemoryPlayerPrefs::SerializePlayerPrefs(a_US);
}

void ConsolePlayerPrefs::DeserializePlayerPrefs(const Bytes& a_ByteData) {
    EngineSerializer reader(a_ByteData, 0);
    DeserializePlayerPrefs(reader);
}

void ConsolePlayerPrefs::DeserializePlayerPrefs(EngineSerializer& a_US) {
    if (IsUsingInMemoryPlayerPrefs())
        InMemoryPlayerPrefs::DeserializePlayerPrefs(a_US);
}

void ConsolePlayerPrefs::RunWhenPlayerPrefsReady(const Action<>& a_Callback) {
    // Only the in-memory store has to wait for its data; for another store the callback runs
    // before this returns.
    if (IsUsingInMemoryPlayerPrefs())
        InMemoryPlayerPrefs::RunWhenPlayerPrefsReady(a_Callback);
    else
        a_Callback();
}

void ConsolePlayerPrefs::MarkAsDirty() {
    m_IsDirty = true;
    // A waiting routine is not restarted, so a burst of changes shares one save: with 5 seconds,
    // changes at 0, 2 and 4 are all written at about 5.
    if (!m_AutoSaveEnabled || m_SaveRoutine)
        return;
    Log::Info("ConsolePlayerPrefs: Starting auto save...");
    OnAutoSaveStarted();
    // Without a host no routine starts, the dirty flag stays set, and the next change tries again.
    if (const Ref<StaticComponentEvents> host = StaticComponentEvents::Instance())
        m_SaveRoutine = host->StartRoutine(SaveRoutine(m_AutoSaveInterval));
}

// The wait is a copy taken at the start, so a new interval applies from the next routine on.
Routine ConsolePlayerPrefs::SaveRoutine(float a_WaitTimer) {
    if (a_WaitTimer > 0)
        co_await RealSeconds(a_WaitTimer);
    Save();
}

void ConsolePlayerPrefs::EnableAutoSave() {
    m_AutoSaveEnabled = true;
    Log::Info("ConsolePlayerPrefs: AUTO SAVE enabled");
    // Changes made while auto save was off have started no routine; this starts one for them.
    if (m_IsDirty)
        MarkAsDirty();
}

void ConsolePlayerPrefs::DisableAutoSave() {
    m_AutoSaveEnabled = false;
    Log::Info("ConsolePlayerPrefs: AUTO SAVE disabled");
}

void ConsolePlayerPrefs::SetAutoSaveTime(float a_Time) {
    m_AutoSaveInterval = a_Time;
    Log::Info("ConsolePlayerPrefs: AUTO SAVE timer set to {} seconds", a_Time);
}

}
