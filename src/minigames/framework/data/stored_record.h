#pragma once

#include "engine/engine.h"

namespace Dudu {

enum class RecordStore {
    /// The settings of this device.
    Device,
    /// The player's save, `vyxPrefs`.
    Save,
};

/// One text under one key of a store.
class StoredText {
public:
    constexpr StoredText(std::string_view key, RecordStore store) : m_Key(key), m_Store(store) {}

    bool Exists() const;
    void Clear() const;

protected:
    /// Hands the text, if there is one, to `parse`. What that throws is logged.
    void Read(const std::function<void(std::string_view)>& parse) const;
    void Write(std::string text) const;

private:
    std::string_view m_Key;
    RecordStore m_Store;
};

/// Where a game or a brand keeps its record, as JSON. Nothing is cached:
/// `constexpr StoredRecord<MazeData> MazeRecord{PlayerPrefNames::..., RecordStore::Device};`
template <class Data>
class StoredRecord : public StoredText {
public:
    using StoredText::StoredText;

    /// None when nothing is stored, or what is stored cannot be read.
    std::optional<Data> Find() const {
        std::optional<Data> data;
        Read([&](std::string_view text) { data = FromJson<Data>(text); });
        return data;
    }
    /// A new record in those cases.
    Data Get() const { return Find().value_or(Data()); }
    void Save(const Data& data) const { Write(ToJson(data)); }

    /// Gets, changes and saves the record, and passes on what `change` returns.
    template <class Change>
    auto Update(Change change) const {
        Data data = Get();
        if constexpr (std::is_void_v<decltype(change(data))>) {
            change(data);
            Save(data);
        } else {
            auto result = change(data);
            Save(data);
            return result;
        }
    }

    /// A progress record after its `Repair`, saved if that changed it.
    Data GetRepaired(const std::function<bool(int level)>& isLevel) const {
        Data data = Get();
        if (data.Repair(isLevel))
            Save(data);
        return data;
    }
};

/// The sound settings that all minigames share.
struct PlayerPreferenceData {
    static constexpr std::string_view playerPrefName = "playerPrefs";

    /// The volumes of a version 0 record mean nothing.
    int version = 0;
    bool isMusicEnabled = true;
    bool isSfxEnabled = true;
    float musicVolume = 1;
    float sfxVolume = 1;

    /// A repaired copy of what is stored.
    static PlayerPreferenceData Current();
    void Invalidate();
    void Save() const;

    LUM_RECORD(PlayerPreferenceData)
};

}
