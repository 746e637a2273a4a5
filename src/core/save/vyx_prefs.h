#pragma once

#include "core/save/vyx_save_parser.h"

namespace Core {

/// The one store for all that the game saves for the player. Keys are lower-cased. It is locked
/// until the player's data has been loaded.
class vyxPrefs {
public:
    /// Flags, numbers, texts, maps, vectors, colours and flat records. A map that is passed as a
    /// `Value` is kept, not copied. The custom data is the key's `StorageVisiblity`. While the
    /// store is locked the write is lost, with a warning.
    template <class T>
    static void Set(std::string_view a_key, const T& a_value, const std::any& a_CustomData = {}) {
        if (MayWrite(a_key))
            vyxSaveParser::Set(Lowered(a_key), a_value, a_CustomData);
    }

    /// Throws for an absent key. A `ValueMap` comes as a shallow copy.
    template <class T>
    static T GetValue(std::string_view a_key) {
        return vyxSaveParser::GetValue<T>(ExistingKey(a_key));
    }

    template <class T>
    static T GetValueOr(std::string_view key, T fallback) {
        return HasKey(key) ? GetValue<T>(key) : fallback;
    }

    static bool HasKey(std::string_view a_key);
    static bool DeleteKey(std::string_view a_key);
    static void DeleteAll();

    static void Lock() { m_Locked = true; }
    static void Unlock();
    static bool IsLocked() { return m_Locked; }
    /// Runs `callback` at the next unlock, or now when the store is not locked.
    static void OnUnlock(const Action<>& callback);

private:
    static bool MayWrite(std::string_view key);
    static std::string Lowered(std::string_view key);
    static std::string ExistingKey(std::string_view key);

    static inline bool m_Locked = false;
    [[clang::no_destroy]] static inline constinit Event<> m_onUnlock;
};

}
