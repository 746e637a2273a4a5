/*
 * Keeps one list of names per enumeration, keyed by its type, and searches it in listed order both
 * ways.
 */
#include "engine/object/enums.h"

#include <strings.h>
#include <typeindex>

namespace Engine {
namespace {

std::unordered_map<std::type_index, EnumTable>& Tables() {
    // Made on first use, since registrations run during static initialisation, and never deleted,
    // so that it outlasts other statics at exit.
    static auto& tables = *new std::unordered_map<std::type_index, EnumTable>;
    return tables;
}

}

const EnumTable& EnumTable::Of(const std::type_info& type) {
    static const EnumTable unnamed;
    const auto found = Tables().find(type);
    return found == Tables().end() ? unnamed : found->second;
}

bool EnumTable::Register(const std::type_info& type, std::initializer_list<Entry> entries) {
    Tables()[type].entries = entries;
    return true;
}

std::string EnumTable::NameOf(int64_t value) const {
    // When two names share a value, the one listed first is given.
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found == entries.end() ? std::to_string(value) : found->name;
}

std::optional<int64_t> EnumTable::Parse(std::string_view name, bool ignoreCase) const {
    // `strcasecmp` needs a terminating zero, which a view may lack.
    const std::string wanted(name);
    for (const Entry& entry : entries) {
        if (ignoreCase ? strcasecmp(entry.name, wanted.c_str()) == 0 : entry.name == name)
            return entry.value;
    }
    return std::nullopt;
}

}
