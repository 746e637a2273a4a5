/*
 * Gives every store a way to keep bytes as text, and implements the store that sits on
 * `DeviceSettings`. Keyed calls first pass the name through the virtual `StoredKey`, so a derived
 * class can rename keys without overriding the calls themselves.
 */
#include "core/settings/player_prefs.h"

#include "engine/platform/device_settings.h"

namespace Core {

void IPlayerPrefs::_SetBytes(const std::string& a_Key, const Bytes& a_Value) {
    // An empty key is ignored without an error. `_SetString` is virtual, so a store that enciphers
    // its text does the same for bytes.
    if (!a_Key.empty())
        _SetString(a_Key, Base64::Encode(a_Value));
}

std::optional<Bytes> IPlayerPrefs::_GetBytes(const std::string& a_Key) {
    const std::string text = _GetString(a_Key);
    // Empty bytes encode to empty text, so they read back as `nullopt`, just like an absent key.
    return text.empty() ? std::nullopt : std::optional(Base64::Decode(text));
}

void EnginePlayerPrefs::_SetFloat(const std::string& a_Key, float a_Value) {
    // With a prefix of "u1_", for example, "volume" is stored as "u1_volume", and a read under
    // another prefix does not find it.
    DeviceSettings::SetFloat(StoredKey(a_Key), a_Value);
}

void EnginePlayerPrefs::_SetInt(const std::string& a_Key, int a_Value) {
    DeviceSettings::SetInt(StoredKey(a_Key), a_Value);
}

void EnginePlayerPrefs::_SetString(const std::string& a_Key, const std::string& a_Value) {
    DeviceSettings::SetText(StoredKey(a_Key), a_Value);
}

float EnginePlayerPrefs::_GetFloat(const std::string& a_Key, float a_DefaultValue) {
    return DeviceSettings::GetFloat(StoredKey(a_Key), a_DefaultValue);
}

int EnginePlayerPrefs::_GetInt(const std::string& a_Key, int a_DefaultValue) {
    return DeviceSettings::GetInt(StoredKey(a_Key), a_DefaultValue);
}

std::string EnginePlayerPrefs::_GetString(const std::string& a_Key,
                                          const std::string& a_DefaultValue) {
    return DeviceSettings::GetText(StoredKey(a_Key), a_DefaultValue);
}

bool EnginePlayerPrefs::_HasKey(const std::string& a_Key) {
    return DeviceSettings::Has(StoredKey(a_Key));
}

void EnginePlayerPrefs::_Save() {
    DeviceSettings::Flush();
}

void EnginePlayerPrefs::_DeleteKey(const std::string& a_Key) {
    DeviceSettings::Delete(StoredKey(a_Key));
}

void EnginePlayerPrefs::_DeleteAll() {
    // Takes no key, so a prefix does not narrow it: the settings of all users go.
    DeviceSettings::DeleteAll();
}

}
