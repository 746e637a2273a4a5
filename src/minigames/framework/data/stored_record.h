#pragma once

#include "minigames/framework/data/record_repair.h"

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
    std::string_view GetKey() const { return m_Key; }

protected:
    /// Hands the text, if there is one and it is not empty, to `parse`. What that throws is
    /// logged.
    void Read(const std::function<void(std::string_view)>& parse) const;
    void Write(std::string text) const;

private:
    std::string_view m_Key;
    RecordStore m_Store;
};

/// Where a game or a brand keeps its record, as JSON. Nothing is cached:
/// `constexpr StoredRecord<MazeData> MazeRecord{PlayerPrefNames::..., RecordStore::Device};`
/// What is read back keeps every part that fits (see `ReadFitting`), and says what did not.
template <class Data>
class StoredRecord : public StoredText {
public:
    using StoredText::StoredText;

    /// None when nothing, or only empty text, is stored.
    std::optional<Data> Find() const {
        RecordRepairs repairs(GetKey());
        return Find(repairs);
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

    /// A game's progress record, read back and put right, for the game's start: besides what did
    /// not fit, the record's `Repair` holds it to the game's data, and `repairOwn(data, repairs)`
    /// puts right the game's own fields. Saved only when something changed.
    template <class RepairOwn = void (*)(Data&, RecordRepairs&)>
    Data GetRepaired(
        const RecordRules& rules, RepairOwn repairOwn = [](Data&, RecordRepairs&) {}) const {
        RecordRepairs repairs(GetKey());
        Data data = Find(repairs).value_or(Data());
        data.Repair(rules, repairs);
        repairOwn(data, repairs);
        if (repairs.NeedsSaving())
            Save(data);
        return data;
    }

private:
    std::optional<Data> Find(RecordRepairs& repairs) const {
        std::optional<Data> data;
        Read([&](std::string_view text) { data = ReadFitting<Data>(text, repairs); });
        return data;
    }
};

/// A whole number that a game keeps under a key of the player's save, such as a set of flags;
/// `fallback` where there is none. One of another kind is put right to `fallback`, with a
/// warning, and left for the game's next write.
int GetSavedInt(std::string_view key, int fallback = 0);
/// The same for a map of values kept under a key, such as one entry for each game: an empty one
/// where there is none or where what is there is no map.
ValueMap GetSavedMap(std::string_view key);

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
