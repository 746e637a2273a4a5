#pragma once

#include "core/settings/player_prefs.h"

namespace Core {

/// The key material of `SecurePlayerPrefs`. Settings can be read only with the values that they
/// were written with.
class SecurePlayerPrefsConfig : public DataAsset {
public:
    /// Throws when the asset "vyxSecurePlayerPrefsConfig" is missing.
    static Ref<SecurePlayerPrefsConfig> Instance();

    const std::string& GetSecurePlayerPrefsKey() const { return m_SecurePlayerPrefsKey; }
    const std::string& GetSecurePlayerPrefsPrefix() const { return m_SecurePlayerPrefsPrefix; }

private:
    std::string m_SecurePlayerPrefsKey;
    std::string m_SecurePlayerPrefsPrefix;

    LUM_TYPE(SecurePlayerPrefsConfig)
};

/// Device settings that a player should not read or edit by hand: the name is stored as a digest
/// and the value enciphered. A damaged entry reads as "" or 0, not as the default.
class SecurePlayerPrefs final : public IPlayerPrefs {
public:
    static void SetInt(const std::string& a_Key, int a_Value);
    static void SetFloat(const std::string& a_Key, float a_Value);
    static void SetString(const std::string& a_Key, const std::string& a_Value);
    static int GetInt(const std::string& a_Key, int a_DefaultValue = 0);
    static float GetFloat(const std::string& a_Key, float a_DefaultValue = 0);
    static std::string GetString(const std::string& a_Key, const std::string& a_DefaultValue = {});
    static bool HasKey(const std::string& a_Key);
    static void DeleteKey(const std::string& a_Key);
    /// The plain settings too.
    static void DeleteAll();
    static void Save();

    static Bytes HashStringToByte(std::string_view stringToHash);
    static std::string HashString(std::string_view stringToHash);
    /// Both give "" after a failure.
    static std::string Encrypt(const std::string& stringToEncrypt);
    static std::string Decrypt(const std::string& stringToDecrypt);
    static std::string EncryptPlayerPrefsValue(const std::string& PlayerPrefsValue);
    static std::string DecryptPlayerPrefsValue(const std::string& encryptedPlayerPrefsValue);

    void _SetFloat(const std::string& a_Key, float a_Value) override { SetFloat(a_Key, a_Value); }
    void _SetInt(const std::string& a_Key, int a_Value) override { SetInt(a_Key, a_Value); }
    void _SetString(const std::string& a_Key, const std::string& a_Value) override {
        SetString(a_Key, a_Value);
    }
    float _GetFloat(const std::string& a_Key, float a_DefaultValue = 0) override {
        return GetFloat(a_Key, a_DefaultValue);
    }
    int _GetInt(const std::string& a_Key, int a_DefaultValue = 0) override {
        return GetInt(a_Key, a_DefaultValue);
    }
    std::string _GetString(const std::string& a_Key,
                           const std::string& a_DefaultValue = {}) override {
        return GetString(a_Key, a_DefaultValue);
    }
    bool _HasKey(const std::string& a_Key) override { return HasKey(a_Key); }
    void _Save() override { Save(); }
    void _DeleteKey(const std::string& a_Key) override { DeleteKey(a_Key); }
    void _DeleteAll() override { DeleteAll(); }
    std::string_view _SaveLocationName() const override { return EnginePlayerPrefs::LocationName; }
};

}
