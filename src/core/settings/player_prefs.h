#pragma once

#include "engine/engine.h"

namespace Core {

/// A store for device settings: small values that stay on the device, unlike the player's save.
class IPlayerPrefs {
public:
    virtual ~IPlayerPrefs() = default;

    virtual void _SetFloat(const std::string& a_Key, float a_Value) = 0;
    virtual void _SetInt(const std::string& a_Key, int a_Value) = 0;
    virtual void _SetString(const std::string& a_Key, const std::string& a_Value) = 0;
    virtual float _GetFloat(const std::string& a_Key, float a_DefaultValue = 0) = 0;
    virtual int _GetInt(const std::string& a_Key, int a_DefaultValue = 0) = 0;
    virtual std::string _GetString(const std::string& a_Key,
                                   const std::string& a_DefaultValue = {}) = 0;
    /// Unless a store knows better, bytes are kept as Base64 text.
    virtual void _SetBytes(const std::string& a_Key, const Bytes& a_Value);
    virtual std::optional<Bytes> _GetBytes(const std::string& a_Key);
    virtual bool _HasKey(const std::string& a_Key) = 0;
    virtual void _Save() = 0;
    virtual void _DeleteKey(const std::string& a_Key) = 0;
    virtual void _DeleteAll() = 0;
    /// Two stores with the same text write to the same place.
    virtual std::string_view _SaveLocationName() const = 0;
};

/// Over the engine's `DeviceSettings`.
class EnginePlayerPrefs : public IPlayerPrefs {
public:
    static constexpr std::string_view LocationName = "Engine Player Prefs";

    void _SetFloat(const std::string& a_Key, float a_Value) override;
    void _SetInt(const std::string& a_Key, int a_Value) override;
    void _SetString(const std::string& a_Key, const std::string& a_Value) override;
    float _GetFloat(const std::string& a_Key, float a_DefaultValue = 0) override;
    int _GetInt(const std::string& a_Key, int a_DefaultValue = 0) override;
    std::string _GetString(const std::string& a_Key,
                           const std::string& a_DefaultValue = {}) override;
    bool _HasKey(const std::string& a_Key) override;
    void _Save() override;
    void _DeleteKey(const std::string& a_Key) override;
    void _DeleteAll() override;
    std::string_view _SaveLocationName() const override { return LocationName; }

private:
    virtual std::string StoredKey(const std::string& key) const { return key; }
};

/// The same, with a per-user prefix in front of every key.
class UniqueUserPlayerPrefs final : public EnginePlayerPrefs {
public:
    static void SetKeyPrefix(std::string a_KeyPrefix) { m_KeyPrefix = std::move(a_KeyPrefix); }
    static void ClearKeyPrefix() { m_KeyPrefix.clear(); }

private:
    std::string StoredKey(const std::string& key) const override { return m_KeyPrefix + key; }

    static inline std::string m_KeyPrefix;
};

}
