#pragma once

#include "engine/engine.h"

namespace Dudu {

/// What was put right in one stored record as it was read back. A value that did not fit is
/// logged as a warning that names the record; every change asks for the record to be saved.
class RecordRepairs {
public:
    explicit RecordRepairs(std::string_view record) : m_Record(record) {}

    /// Something that did not fit, put right.
    void Fix(std::string_view what);
    /// A value that a new record lacks too, chosen as the game always chooses it: saved unlogged.
    void Fill() { m_NeedsSaving = true; }

    bool NeedsSaving() const { return m_NeedsSaving; }
    const std::vector<std::string>& GetFixes() const { return m_Fixes; }

private:
    std::string m_Record;
    std::vector<std::string> m_Fixes;
    bool m_NeedsSaving = false;
};

/// What a game's progress record is held to as it is read back: the game's own data.
struct RecordRules {
    /// Every level of the game, of any difficulty, enabled or not.
    std::vector<int> levelIds;
    /// The most stars, or medals, that one level gives.
    int mostStars = 3;

    /// The ids of a game's list of levels.
    template <class Levels>
    static RecordRules Of(const Levels& levels) {
        RecordRules rules;
        for (const auto& level : levels)
            rules.levelIds.push_back(level.id);
        return rules;
    }
    bool IsLevel(int level) const;
};

/// Reads a stored record as far as it fits. A value of the wrong kind keeps the field's first
/// value, an item of a list that does not fit is left out and an unknown key is dropped, each
/// noted in `repairs`; a missing key quietly keeps the first value, as in a record written before
/// its field was added. Text that is no JSON object gives a new record.
void ReadFitting(const FieldType& type, void* record, std::string_view text,
                 RecordRepairs& repairs);

template <class Data>
Data ReadFitting(std::string_view text, RecordRepairs& repairs) {
    Data data{};
    ReadFitting(FieldTypeOf<Data>(), &data, text, repairs);
    return data;
}

/// A count below zero becomes zero.
void RepairCount(int& count, std::string_view field, RecordRepairs& repairs);
/// A number that is not finite becomes zero.
void RepairFinite(float& number, std::string_view field, RecordRepairs& repairs);
void RepairRange(int& value, int lowest, int highest, std::string_view field,
                 RecordRepairs& repairs);

/// Whether the value is one that its enumeration names.
template <class E>
bool IsNamed(E value) {
    return std::ranges::any_of(EnumTable::Of(typeid(E)).entries,
                               [&](const auto& entry) { return entry.value == int64_t(value); });
}

/// An enumeration's value that has no name becomes `fallback`.
template <class E>
void RepairEnum(E& value, E fallback, std::string_view field, RecordRepairs& repairs) {
    if (IsNamed(value))
        return;
    repairs.Fix(fmt::format("{} {} is none of its kind, so it becomes {}", field, int64_t(value),
                            EnumName(fallback)));
    value = fallback;
}

/// Each value once, the first kept.
template <class T>
void RepairUnique(std::vector<T>& list, std::string_view field, RecordRepairs& repairs) {
    std::vector<T> kept;
    for (T& value : list) {
        if (std::ranges::find(kept, value) == kept.end())
            kept.push_back(std::move(value));
    }
    if (kept.size() != list.size())
        repairs.Fix(fmt::format("{} held {} values twice", field, list.size() - kept.size()));
    list = std::move(kept);
}

}
