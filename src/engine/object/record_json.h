#pragma once

#include "engine/object/field_types.h"

namespace Engine {

namespace Detail {
std::string WriteJson(const FieldType& type, const void* value, JsonStyle style, bool pretty);
void ReadJson(const FieldType& type, void* value, std::string_view json);
void ReadValue(const FieldType& type, void* value, const Value& source);
}

/// A record, or a list or map of records, as JSON: base fields first, then in the order of the
/// description, with enumerations as numbers.
template <class T>
std::string ToJson(const T& record, JsonStyle style = JsonStyle::Plain, bool pretty = false) {
    return Detail::WriteJson(FieldTypeOf<T>(), &record, style, pretty);
}

template <class T>
Value ToValue(const T& record, JsonStyle style = JsonStyle::Plain) {
    return FieldTypeOf<T>().Write(&record, style);
}

/// Unknown keys are ignored and absent ones keep the field's value; a key may differ in case.
/// Throws `JsonError` when the text is not JSON or a value does not fit its field.
template <class T>
void OverwriteFromJson(T& record, std::string_view json) {
    Detail::ReadJson(FieldTypeOf<T>(), &record, json);
}

template <class T>
T FromJson(std::string_view json) {
    T record{};
    OverwriteFromJson(record, json);
    return record;
}

template <class T>
T FromValue(const Value& value) {
    T record{};
    Detail::ReadValue(FieldTypeOf<T>(), &record, value);
    return record;
}

/// None where `FromJson` would throw.
template <class T>
std::optional<T> TryFromJson(std::string_view json) {
    try {
        return FromJson<T>(json);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}
