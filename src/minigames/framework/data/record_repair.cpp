/*
 * Reads a stored JSON text into a record field by field, so that one bad value costs only itself
 * and not the whole record. ReadFitting parses the text and hands its map to ReadFields, which
 * calls Fits for each field it finds; Fits goes back into ReadFields for nested records and into
 * ListFits for lists. Whatever is changed on the way goes through RecordRepairs::Fix, which also
 * marks the record for saving. The Repair functions apply the same reporting to values that were
 * read but break a rule.
 */
#include "minigames/framework/data/record_repair.h"

#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/object/record_json.h"

namespace Dudu {

namespace {

/// Takes `source` into `value` whole, or leaves `value` as it was.
bool TryRead(const FieldType& type, void* value, const Value& source) {
    // Reading goes into a scratch object first, because ReadValue may throw halfway; the copy
    // below runs only after a complete read.
    const std::shared_ptr<void> read = type.Create();
    try {
        Detail::ReadValue(type, read.get(), source);
    } catch (const std::exception&) {
        return false;
    }
    type.Copy(value, read.get(), CloneMap());
    return true;
}

// An exact spelling wins over one that differs only in case, whatever the map's order. The result
// points into `map`, so it is good only while the map lives.
const Value* FindKey(const ValueMap& map, std::string_view key) {
    if (const auto found = map.find(std::string(key)); found != map.end())
        return &found->second;
    for (const auto& [name, value] : map) {
        if (Strings::EqualsIgnoreCase(name, key))
            return &value;
    }
    return nullptr;
}

// Declared ahead because ReadFields and ListFits call it and it calls them, to follow records
// nested in lists and the reverse.
bool Fits(const FieldType& type, void* value, const Value& source, const std::string& path,
          RecordRepairs& repairs);

void ReadFields(const Type& record, void* value, const ValueMap& source, const std::string& path,
                RecordRepairs& repairs) {
    for (const Field& field : record.GetFields()) {
        // The path grows with the nesting, so a note can read "levels[2].stars" for a field inside
        // a list item.
        const std::string name = path.empty() ? field.name : fmt::format("{}.{}", path, field.name);
        // A missing key keeps the first value: a record from before its field was added.
        const Value* found = FindKey(source, field.name);
        // Fits leaves the field untouched when it returns false, which is what makes the "first
        // value" in the note true.
        if (found && !Fits(*field.type, field.In(value), *found, name, repairs))
            repairs.Fix(fmt::format("{} does not fit, so it takes its first value", name));
    }
    // Compares without case as FindKey does, so a key "Stars" that was read into a field "stars"
    // is not reported as dropped.
    for (const auto& [key, unused] : source) {
        if (!std::ranges::any_of(record.GetFields(), [&](const Field& field) {
                return Strings::EqualsIgnoreCase(field.name, key);
            }))
            repairs.Fix(fmt::format("{} has no field \"{}\", which is dropped",
                                    path.empty() ? "the record" : path, key));
    }
}

/// A list keeps the items that fit, in their order; one of fixed length keeps its length.
bool ListFits(const ListFieldType& type, void* value, const Value& source, const std::string& path,
              RecordRepairs& repairs) {
    if (!source.IsList())
        return false;
    const FieldType& itemType = type.GetItemType();
    std::vector<std::shared_ptr<void>> kept;
    const ValueList& items = source.AsList();
    for (size_t index = 0; index < items.size(); ++index) {
        std::shared_ptr<void> item = itemType.Create();
        // Items that fit close up: when the second of three is left out, the third ends at index
        // 1.
        if (Fits(itemType, item.get(), items[index], fmt::format("{}[{}]", path, index), repairs))
            kept.push_back(std::move(item));
        else
            repairs.Fix(fmt::format("{}[{}] does not fit, so it is left out", path, index));
    }
    // A list of fixed length may not take the size asked for, so the count is read back. With 3
    // places and 4 kept items, the first 3 are copied and the mismatch is noted.
    type.Reset(value, kept.size());
    const size_t count = type.GetCount(value);
    if (count != kept.size())
        repairs.Fix(fmt::format("{} holds {} values where {} belong", path, kept.size(), count));
    for (size_t index = 0; index < std::min(count, kept.size()); ++index)
        itemType.Copy(type.GetItem(value, index), kept[index].get(), CloneMap());
    return true;
}

// False means that the value as a whole has the wrong kind and was not touched. A record given a
// map returns true even if some of its fields were repaired, so a list keeps such an item.
bool Fits(const FieldType& type, void* value, const Value& source, const std::string& path,
          RecordRepairs& repairs) {
    if (const Type* record = type.GetRecordType()) {
        if (!source.IsMap())
            return false;
        ReadFields(*record, value, source.AsMap(), path, repairs);
        return true;
    }
    if (const auto* list = dynamic_cast<const ListFieldType*>(&type))
        return ListFits(*list, value, source, path, repairs);
    return TryRead(type, value, source);
}

}

// Every fix does three things: it warns, is kept for GetFixes, and makes NeedsSaving true, which
// stays so.
void RecordRepairs::Fix(std::string_view what) {
    Log::Warning("The saved record \"{}\" is put right: {}", m_Record, what);
    m_Fixes.emplace_back(what);
    m_NeedsSaving = true;
}

void ReadFitting(const FieldType& type, void* record, std::string_view text,
                 RecordRepairs& repairs) {
    Value source;
    try {
        source = Json::Parse(text);
    } catch (const std::exception& error) {
        // `record` is left as the caller made it, so starting afresh relies on the caller passing
        // a new one.
        repairs.Fix(fmt::format("its text is no JSON ({}), so it starts afresh", error.what()));
        return;
    }
    if (!source.IsMap() || !type.GetRecordType()) {
        repairs.Fix(fmt::format("it holds {} where a record belongs, so it starts afresh",
                                source.GetKindName()));
        return;
    }
    ReadFields(*type.GetRecordType(), record, source.AsMap(), "", repairs);
}

bool RecordRules::IsLevel(int level) const {
    return std::ranges::find(levelIds, level) != levelIds.end();
}

void RepairCount(int& count, std::string_view field, RecordRepairs& repairs) {
    if (count >= 0)
        return;
    // The note is built before the assignment, so that it shows the old count.
    repairs.Fix(fmt::format("{} {} is below zero, so it becomes 0", field, count));
    count = 0;
}

// Catches both infinities as well as NaN.
void RepairFinite(float& number, std::string_view field, RecordRepairs& repairs) {
    if (std::isfinite(number))
        return;
    repairs.Fix(fmt::format("{} is not a number, so it becomes 0", field));
    number = 0;
}

// `lowest` must not exceed `highest`, as std::clamp requires. A value of 7 in the range 0 to 3
// becomes 3; one already inside returns without a note, so it causes no save.
void RepairRange(int& value, int lowest, int highest, std::string_view field,
                 RecordRepairs& repairs) {
    const int kept = std::clamp(value, lowest, highest);
    if (kept == value)
        return;
    repairs.Fix(fmt::format("{} {} lies outside {} to {}, so it becomes {}", field, value, lowest,
                            highest, kept));
    value = kept;
}

}
