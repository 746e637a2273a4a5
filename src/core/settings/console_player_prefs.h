/*
 * Declares a static front for settings in which reads go straight to the store, while changes also
 * pass through the dirty flag and the optional auto save. All state is static, so every caller
 * shares one store, one flag and at most one waiting save.
 */
#pragma once

#include "core/settings/player_prefs.h"

namespace Core {

class EngineSerializer;

/// The front of the current settings store. It notes every change, and can save a little later.
class ConsolePlayerPrefs {
public:
    // Raised just before the delayed routine is started, not when it writes. Constant
    // initialisation lets code that runs before `main` add listeners to both events.
    [[clang::no_destroy]] static inline constinit Event<> OnAutoSaveStarted;
    // Raised at the end of each `Save`, called by hand or by the routine, when the dirty flag is
    // already clear.
    [[clang::no_destroy]] static inline constinit Event<> OnConsolePlayerPrefsSaved;

    static void SetFloat(const std::string& key, float value);
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static void SetBytes(const std::string& key, const Bytes& value);
    static float GetFloat(const std::string& key, float fallback = 0) {
        return Store()._GetFloat(key, fallback);
    }
    static int GetInt(const std::string& key, int fallback = 0) {
        return Store()._GetInt(key, fallback);
    }
    static std::string GetString(const std::string& key, const std::string& fallback = {}) {
        return Store()._GetString(key, fallback);
    }
    static std::optional<Bytes> GetBytes(const std::string& key) { return Store()._GetBytes(key); }
    static bool HasKey(const std::string& key) { return Store()._HasKey(key); }
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    static bool IsUsingInMemoryPlayerPrefs();
    static bool IsUsingEnginePlayerPrefs();
    /// These do something only with the in-memory store.
    static Bytes SerializePlayerPrefsToBytes();
    static void SerializePlayerPrefs(EngineSerializer& a_US);
    static void DeserializePlayerPrefs(const Bytes& a_ByteData);
    static void DeserializePlayerPrefs(EngineSerializer& a_US);
    static void RunWhenPlayerPrefsReady(const Action<>& a_Callback);

    // Can be called again while a save is waiting: it then only sets the flag.
    static void MarkAsDirty();
    static void EnableAutoSave();
    /// A save that is already waiting still happens.
    static void DisableAutoSave();
    /// In real seconds from the first change.
    static void SetAutoSaveTime(float a_Time);

private:
    static IPlayerPrefs& Store();
    static Routine SaveRoutine(float a_WaitTimer);

    // While false, changes set the dirty flag but stay unsaved until `Save` or `EnableAutoSave` is
    // called.
    static inline bool m_AutoSaveEnabled = false;
    static inline float m_AutoSaveInterval = 5;
    // Set by every setter and delete, and cleared by `Save` once the store has written.
    static inline bool m_IsDirty = false;
    // Holds a routine while a delayed save is waiting, which is what keeps a second one from
    // starting.
    static inline RoutineHandle m_SaveRoutine;
};

}
