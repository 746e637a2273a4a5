#pragma once

#include "core/settings/player_prefs.h"

namespace Core {

class EngineSerializer;

/// Settings that live in memory, shared by every object of the class, and that can be turned into
/// bytes and back. One key may hold a value of each type at once.
class InMemoryPlayerPrefs final : public IPlayerPrefs {
public:
    static constexpr int SERIALIZE_VERSION = 3;

    [[clang::no_destroy]] static inline constinit Event<> OnPlayerPrefsDeserialized;

    static void SerializePlayerPrefs(EngineSerializer& a_US);
    /// Throws for bytes that end too soon; the store is then not ready.
    static void DeserializePlayerPrefs(EngineSerializer& a_US);
    /// Now when the store has been deserialised, else after the next time that it is.
    static void RunWhenPlayerPrefsReady(const Action<>& a_Callback);

    void _SetFloat(const std::string& a_Key, float a_Value) override;
    void _SetInt(const std::string& a_Key, int a_Value) override;
    void _SetString(const std::string& a_Key, const std::string& a_Value) override;
    void _SetBytes(const std::string& a_Key, const Bytes& a_Value) override;
    float _GetFloat(const std::string& a_Key, float a_DefaultValue = 0) override;
    int _GetInt(const std::string& a_Key, int a_DefaultValue = 0) override;
    std::string _GetString(const std::string& a_Key,
                           const std::string& a_DefaultValue = {}) override;
    std::optional<Bytes> _GetBytes(const std::string& a_Key) override;
    bool _HasKey(const std::string& a_Key) override;
    void _Save() override {}
    void _DeleteKey(const std::string& a_Key) override;
    void _DeleteAll() override;
    std::string_view _SaveLocationName() const override { return "In Memory Player Prefs"; }

private:
    static void ReadSections(EngineSerializer& reader);

    static inline OrderedMap<std::string, int> m_IntDictionary;
    static inline OrderedMap<std::string, float> m_FloatDictionary;
    static inline OrderedMap<std::string, std::string> m_StringDictionary;
    static inline OrderedMap<std::string, Bytes> m_BytesDictionary;
    static inline bool m_HasDeserialized = false;
};

}
