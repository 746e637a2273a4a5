#pragma once

#include "engine/engine.h"

/// Typed values out of the maps of web replies and saves, where a number may have arrived in any
/// form. Nothing here throws: a missing map, an absent key or a value that does not fit gives the
/// default, with a warning when `a_DoDebug` is set.
namespace Core::DictHelper {

/// A map, or none: a `ValueMap`, or a `Value` that may hold one.
class Dict {
public:
    Dict(std::nullptr_t) {}
    Dict(const ValueMap& map) : m_Map(&map) {}
    Dict(const Value& value) : m_Map(value.IsMap() ? &value.AsMap() : nullptr) {}

    explicit operator bool() const { return m_Map != nullptr; }
    const Value* Find(const std::string& key) const { return m_Map ? m_Map->Find(key) : nullptr; }

private:
    const ValueMap* m_Map = nullptr;
};

/// For bool, int32_t, int64_t, float, double, std::string and ValueMap (a shallow copy).
template <class T>
T GetValueFromDict(Dict a_Dict, const std::string& a_Key, T a_DefaultValue, bool a_DoDebug = true);

int64_t GetLongValueFromDict(Dict a_Dict, const std::string& a_Key, int64_t a_DefaultValue,
                             bool a_DoDebug = true);
int32_t GetIntValueFromDict(Dict a_Dict, const std::string& a_Key, int32_t a_DefaultValue,
                            bool a_DoDebug = true);
double GetDoubleValueFromDict(Dict a_Dict, const std::string& a_Key, double a_DefaultValue,
                              bool a_DoDebug = true);
float GetFloatValueFromDict(Dict a_Dict, const std::string& a_Key, float a_DefaultValue,
                            bool a_DoDebug = true);

// The same, but silent when the map itself is missing.

template <class T>
T GetValue(Dict a_Dict, const std::string& a_Key, T a_DefaultValue, bool a_DoDebug = true) {
    return GetValueFromDict(a_Dict, a_Key, std::move(a_DefaultValue), a_DoDebug && a_Dict);
}

int64_t GetLongValue(Dict a_Dict, const std::string& a_Key, int64_t a_DefaultValue,
                     bool a_DoDebug = true);
int32_t GetIntValue(Dict a_Dict, const std::string& a_Key, int32_t a_DefaultValue,
                    bool a_DoDebug = true);
float GetFloatValue(Dict a_Dict, const std::string& a_Key, float a_DefaultValue,
                    bool a_DoDebug = true);
/// Never warns.
DateTime GetDateTimeValue(Dict a_Dict, const std::string& a_Key, DateTime a_DefaultValue);

std::vector<std::string> GetStringArrayFromJsonDict(const ValueMap& a_JSONDict,
                                                    const std::string& a_Key,
                                                    std::vector<std::string> a_DefaultValue = {},
                                                    bool a_DoDebug = true);
std::vector<std::string> GetStringArrayValue(Dict a_Dict, const std::string& a_Key,
                                             std::vector<std::string> a_DefaultValue = {},
                                             bool a_DoDebug = true);
/// Each element is a map, or null where the list held something else.
ValueList GetDictArrayFromJsonDict(const ValueMap& a_JSONDict, const std::string& a_Key,
                                   ValueList a_DefaultValue = {}, bool a_DoDebug = true);
ValueList GetDictArrayValue(Dict a_Dict, const std::string& a_Key, ValueList a_DefaultValue = {},
                            bool a_DoDebug = true);

template <class Map>
auto ToArray(const Map& a_Dict) {
    return std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>>(a_Dict.begin(),
                                                                                     a_Dict.end());
}

/// The elements that are a `T`, in order. For the types of `GetValueFromDict`.
template <class T>
std::vector<T> ConvertListOfObjectsToType(const Value& a_ListOfObjects);

}
