/*
 * Holds settings in four static maps, one per value type, and turns them into versioned bytes and
 * back. The bytes hold the version and then the int, float, string and bytes sections, each a
 * count followed by its pairs. Loading replaces the contents, marks the store as ready and then
 * runs the callbacks that were waiting for it. The getters and setters work on the maps alone, so
 * they can also be used before loading.
 */
#include "core/settings/in_memory_player_prefs.h"

#include "core/data/engine_serializer.h"

namespace Core {
namespace {

// Older data ends after the string section.
constexpr int FirstVersionWithBytes = 2;
// Applies to the keys of all sections as well as to the string values.
constexpr int FirstVersionWithUtf8 = 3;

template <class T>
T FindOr(const OrderedMap<std::string, T>& section, const std::string& key, const T& fallback) {
    const T* value = section.Find(key);
    return value ? *value : fallback;
}

// The count comes first because `ReadSections` has no other sign of where a section ends.
template <class T>
void WriteSection(EngineSerializer& writer, const OrderedMap<std::string, T>& section) {
    writer.Serialize(int32_t(section.size()));
    for (const auto& [key, value] : section) {
        writer.Serialize(key);
        writer.Serialize(value);
    }
}

}

// The order of the sections is part of the format and must stay the same as in `ReadSections`; a
// new layout needs a new version number.
void InMemoryPlayerPrefs::SerializePlayerPrefs(EngineSerializer& a_US) {
    a_US.Serialize(SERIALIZE_VERSION);
    WriteSection(a_US, m_IntDictionary);
    WriteSection(a_US, m_FloatDictionary);
    WriteSection(a_US, m_StringDictionary);
    WriteSection(a_US, m_BytesDictionary);
}

void InMemoryPlayerPrefs::DeserializePlayerPrefs(EngineSerializer& a_US) {
    // No bytes at all means that nothing was stored yet, so the store becomes empty and still
    // counts as ready. The temporary object is enough to clear it, as the maps are static.
    if (a_US.GetByteArray().empty())
        InMemoryPlayerPrefs()._DeleteAll();
    else
        ReadSections(a_US);
    // An exception while reading skips this line and the callbacks. The flag is set first, so a
    // callback that calls `RunWhenPlayerPrefsReady` gets its answer at once; the event is emptied
    // before it is raised, so each callback runs for one load only.
    m_HasDeserialized = true;
    std::exchange(OnPlayerPrefsDeserialized, {})();
}

void InMemoryPlayerPrefs::ReadSections(EngineSerializer& reader) {
    const int version = reader.DeserializeInt();
    if (version < 1 || version > SERIALIZE_VERSION)
        Log::Warning("Unsupported In Memory Player Prefs serialized version of [{}].", version);

    // Version 2, for example, reads text in the old format but does have a bytes section; version
    // 1 has neither the new text nor the bytes.
    const auto readText = [&] {
        return version < FirstVersionWithUtf8 ? reader.DeserializeStringOldFormat()
                                              : reader.DeserializeString().value_or("");
    };
    const auto readSection = [&](auto& section, const auto& readValue) {
        int count = reader.DeserializeInt();
        // A count of zero or less leaves the section empty. For a repeated key the last value
        // stays.
        for (section.clear(); count > 0; --count) {
            // The key needs its own statement: in a single assignment C++ would evaluate the right
            // side first and read the value before the key.
            const std::string key = readText();
            section[key] = readValue();
        }
    };
    readSection(m_IntDictionary, [&] { return reader.DeserializeInt(); });
    readSection(m_FloatDictionary, [&] { return reader.DeserializeFloat(); });
    readSection(m_StringDictionary, readText);
    // `readSection` clears its own map, but it is not called for version 1, where old bytes would
    // otherwise survive the load.
    m_BytesDictionary.clear();
    if (version >= FirstVersionWithBytes)
        readSection(m_BytesDictionary,
                    [&] { return reader.DeserializeByteArray().value_or(Bytes()); });
}

void InMemoryPlayerPrefs::RunWhenPlayerPrefsReady(const Action<>& a_Callback) {
    if (m_HasDeserialized)
        a_Callback();
    else
        OnPlayerPrefsDeserialized.Add(a_Callback);
}

void InMemoryPlayerPrefs::_SetFloat(const std::string& a_Key, float a_Value) {
    m_FloatDictionary[a_Key] = a_Value;
}

void InMemoryPlayerPrefs::_SetInt(const std::string& a_Key, int a_Value) {
    m_IntDictionary[a_Key] = a_Value;
}

void InMemoryPlayerPrefs::_SetString(const std::string& a_Key, const std::string& a_Value) {
    m_StringDictionary[a_Key] = a_Value;
}

void InMemoryPlayerPrefs::_SetBytes(const std::string& a_Key, const Bytes& a_Value) {
    m_BytesDictionary[a_Key] = a_Value;
}

float InMemoryPlayerPrefs::_GetFloat(const std::string& a_Key, float a_DefaultValue) {
    return FindOr(m_FloatDictionary, a_Key, a_DefaultValue);
}

// Looks at ints only: a key that was set as a float gives the default here, although `_HasKey` is
// true for it.
int InMemoryPlayerPrefs::_GetInt(const std::string& a_Key, int a_DefaultValue) {
    return FindOr(m_IntDictionary, a_Key, a_DefaultValue);
}

std::string InMemoryPlayerPrefs::_GetString(const std::string& a_Key,
                                            const std::string& a_DefaultValue) {
    return FindOr(m_StringDictionary, a_Key, a_DefaultValue);
}

std::optional<Bytes> InMemoryPlayerPrefs::_GetBytes(const std::string& a_Key) {
    const Bytes* bytes = m_BytesDictionary.Find(a_Key);
    // A stored empty value is returned as such, distinct from the `nullopt` of an absent key.
    return bytes ? std::optional(*bytes) : std::nullopt;
}

bool InMemoryPlayerPrefs::_HasKey(const std::string& a_Key) {
    return m_FloatDictionary.contains(a_Key) || m_IntDictionary.contains(a_Key) ||
           m_StringDictionary.contains(a_Key) || m_BytesDictionary.contains(a_Key);
}

void InMemoryPlayerPrefs::_DeleteKey(const std::string& a_Key) {
    m_FloatDictionary.erase(a_Key);
    m_IntDictionary.erase(a_Key);
    m_StringDictionary.erase(a_Key);
    m_BytesDictionary.erase(a_Key);
}

void InMemoryPlayerPrefs::_DeleteAll() {
    m_FloatDictionary.clear();
    m_IntDictionary.clear();
    m_StringDictionary.clear();
    m_BytesDictionary.clear();
}

}
