/*
 * Moves text between a record and one of two stores, the device's settings or the player's save,
 * chosen by m_Store on each call. Reading never lets a standard exception out: a failure is logged
 * and the caller gets a default instead. The sound preferences are built on top of this, as a
 * record in the device store whose volumes are checked each time it is fetched.
 */
#include "minigames/framework/data/stored_record.h"

#include "core/save/vyx_prefs.h"
#include "engine/platform/device_settings.h"

LUM_DESCRIBE_RECORD(Dudu::PlayerPreferenceData,
                    Fields(version, isMusicEnabled, isSfxEnabled, musicVolume, sfxVolume))

namespace Dudu {

namespace {

constexpr StoredRecord<PlayerPreferenceData> Preferences{PlayerPreferenceData::playerPrefName,
                                                         RecordStore::Device};

}

// True for a stored empty text too, although Read passes nothing on for it.
bool StoredText::Exists() const {
    return m_Store == RecordStore::Save ? vyxPrefs::HasKey(m_Key)
                                        : DeviceSettings::Has(std::string(m_Key));
}

void StoredText::Clear() const {
    if (m_Store == RecordStore::Save)
        vyxPrefs::DeleteKey(m_Key);
    else
        DeviceSettings::Delete(std::string(m_Key));
}

void StoredText::Read(const std::function<void(std::string_view)>& parse) const {
    if (!Exists())
        return;
    // Covers `parse` as well as the store. After a failure before `parse` has delivered anything,
    // Find returns no record and Get a new one.
    try {
        const std::string text = m_Store == RecordStore::Save
                                     ? vyxPrefs::GetValue<std::string>(m_Key)
                                     : DeviceSettings::GetText(std::string(m_Key));
        if (!text.empty())
            parse(text);
    } catch (const std::exception& error) {
        Log::Warning("The stored record \"{}\" cannot be read: {}", m_Key, error.what());
    }
}

void StoredText::Write(std::string text) const {
    if (m_Store == RecordStore::Save)
        vyxPrefs::Set(m_Key, text);
    else
        DeviceSettings::SetText(std::string(m_Key), std::move(text));
}

int GetSavedInt(std::string_view key, int fallback) {
    if (!vyxPrefs::HasKey(key))
        return fallback;
    try {
        return vyxPrefs::GetValue<int>(key);
    } catch (const std::exception& error) {
        // The RecordRepairs is a temporary that serves only to log; its request to save goes with
        // it, so the stored value stays until something writes the key.
        RecordRepairs(key).Fix(
            fmt::format("it is no whole number ({}), so it counts as {}", error.what(), fallback));
        return fallback;
    }
}

ValueMap GetSavedMap(std::string_view key) {
    if (!vyxPrefs::HasKey(key))
        return {};
    try {
        return vyxPrefs::GetValue<ValueMap>(key);
    } catch (const std::exception& error) {
        RecordRepairs(key).Fix(fmt::format("it is no map ({}), so it starts afresh", error.what()));
        return {};
    }
}

PlayerPreferenceData PlayerPreferenceData::Current() {
    PlayerPreferenceData preferences = Preferences.Get();
    // Works on the copy alone; nothing is written back until Save is called.
    preferences.Invalidate();
    return preferences;
}

// A version 0 record with a music volume of 0.3 comes out at 1, while the same volume in version 1
// is kept. The version is raised after the loop, because the loop tests it for both volumes.
void PlayerPreferenceData::Invalidate() {
    for (float* volume : {&musicVolume, &sfxVolume}) {
        if (version == 0 || std::isnan(*volume))
            *volume = 1;
    }
    if (version == 0)
        version = 1;
}

// Stores the version as it stands. A freshly constructed object has version 0, so its volumes
// would be read back as 1; start from Current to keep changed ones.
void PlayerPreferenceData::Save() const {
    Preferences.Save(*this);
}

}
