#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

/// The names of one enumeration, as `LUM_DESCRIBE_ENUM` listed them.
struct EnumTable {
    struct Entry {
        const char* name;
        int64_t value;
    };
    std::vector<Entry> entries;

    /// Empty for an enumeration that was not described.
    static const EnumTable& Of(const std::type_info& type);
    static bool Register(const std::type_info& type, std::initializer_list<Entry> entries);

    /// The number itself when the value has no name.
    std::string NameOf(int64_t value) const;
    std::optional<int64_t> Parse(std::string_view name, bool ignoreCase) const;
};

template <class E>
std::string EnumName(E value) {
    return EnumTable::Of(typeid(E)).NameOf(static_cast<int64_t>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const std::optional<int64_t> value = EnumTable::Of(typeid(E)).Parse(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTable::Of(typeid(E)).entries)
        values.push_back(static_cast<E>(entry.value));
    return values;
}

}
