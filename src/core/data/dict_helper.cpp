/*
 * Looks up a key in a map that may be missing and converts the value to the type asked for, or
 * falls back to the caller's default. Scalars pass through TryGet, which takes a value of the
 * exact kind first and then tries to parse numbers from text. Lists pass through FindList, and
 * their elements are converted one by one. The long and double getters are more lenient than the
 * template, and the int and float getters are built on them.
 */
#include "core/data/dict_helper.h"

#include "engine/base/text.h"

namespace Core::DictHelper {
namespace {

template <class T>
std::optional<T> IfExactly(const Value& value) {
    // The kind of a default-made T serves as the pattern, so nothing is converted between kinds
    // here.
    if (value.GetKind() != Value(T{}).GetKind())
        return std::nullopt;
    if constexpr (std::is_same_v<T, bool>)
        return value.AsBool();
    else if constexpr (std::is_integral_v<T>)
        return T(value.AsLong());
    else if constexpr (std::is_floating_point_v<T>)
        return T(value.AsDouble());
    else if constexpr (std::is_same_v<T, std::string>)
        return value.AsText();
    else
        return value.AsMap();
}

/// A number of another kind, or in a text, is parsed from its text form.
template <class T>
std::optional<T> TryGet(const Value* value) {
    // Null stands for an absent key as well as for a missing map, since Dict::Find gives null for
    // both.
    if (!value)
        return std::nullopt;
    if (std::optional<T> exact = IfExactly<T>(*value))
        return exact;
    // Only numbers have this second chance. A number asked for as std::string, or a text asked for
    // as bool, counts as not found.
    if constexpr (std::is_same_v<T, int32_t>)
        return Strings::TryParseInt(value->ToString());
    else if constexpr (std::is_same_v<T, int64_t>)
        return Strings::TryParseLong(value->ToString());
    else if constexpr (std::is_floating_point_v<T>)
        return Strings::TryParseDouble(value->ToString());
    else
        return std::nullopt;
}

/// The list under the key, or null after the warning.
const ValueList* FindList(Dict dict, const std::string& key, std::string_view what, bool warn) {
    // The list returned still belongs to the caller's map and is not a copy. A missing map gives
    // null without a warning, even when warnings are on.
    const Value* value = dict.Find(key);
    if (value && value->IsList())
        return &value->AsList();
    if (warn && dict && !value)
        Log::Warning("JSON Dict doesnt have key [{}]. Cant get {} array from this dict.", key,
                     what);
    else if (warn && value)
        Log::Warning("OBJ is unknown type - [{}]. Cant get {} array from it.",
                     value->IsNull() ? "NULL" : value->GetKindName(), what);
    return nullptr;
}

}

template <class T>
T GetValueFromDict(Dict a_Dict, const std::string& a_Key, T a_DefaultValue, bool a_DoDebug) {
    const Value* value = a_Dict.Find(a_Key);
    if (std::optional<T> found = TryGet<T>(value))
        return std::move(*found);
    if (!a_DoDebug)
        return a_DefaultValue;
    // Made only for the warnings, which need the default's text and the name of its kind.
    const Value fallback = a_DefaultValue;
    // The order matters: value is null for a missing map too, so the map has to be tested before
    // the key.
    if (!a_Dict)
        Log::Warning("Dictionary is NULL - cant get key [{}], returning default value.", a_Key);
    else if (!value)
        Log::Warning("Dictionary does not have key [{}], returning default value of [{}]...", a_Key,
                     fallback.ToString());
    else
        Log::Warning(
            "Dictionary DOES have the key [{}], but it is not of type [{}] - it is actually of type [{}] with value [{}]. Returning default value of [{}]...",
            a_Key, fallback.GetKindName(), value->IsNull() ? "NULL" : value->GetKindName(),
            value->ToString(), fallback.ToString());
    return a_DefaultValue;
}

template <class T>
std::vector<T> ConvertListOfObjectsToType(const Value& a_ListOfObjects) {
    std::vector<T> converted;
    // Anything but a list gives an empty result. Elements of another kind are left out, so
    // positions can shift: ["a", 5, "b"] read as std::string gives "a", "b".
    for (size_t i = 0; a_ListOfObjects.IsList() && i < a_ListOfObjects.AsList().size(); ++i) {
        if (const std::optional<T> element = IfExactly<T>(a_ListOfObjects[i]))
            converted.push_back(*element);
    }
    return converted;
}

#define LUM_INSTANTIATE(T)                                                                         \
    template T GetValueFromDict(Dict, const std::string&, T, bool);                                \
    template std::vector<T> ConvertListOfObjectsToType<T>(const Value&);
// The template bodies are in this source file, so a type that is not in this list compiles for
// callers but does not link. GetValue in the header depends on the same list.
LUM_EACH(LUM_INSTANTIATE, bool, int32_t, int64_t, float, double, std::string, ValueMap)

int64_t GetLongValueFromDict(Dict a_Dict, const std::string& a_Key, int64_t a_DefaultValue,
                             bool a_DoDebug) {
    // Whole numbers are tried first because a double cannot hold every integer above 2^53 exactly.
    if (const std::optional<int64_t> whole = TryGet<int64_t>(a_Dict.Find(a_Key)))
        return *whole;
    // A fraction is cut toward zero, so 2.9 gives 2 and -2.9 gives -2. The bound keeps the cast
    // defined: doubles from 2^63 up do not fit an int64_t, and NaN fails the comparison as well.
    if (const std::optional<double> fraction = TryGet<double>(a_Dict.Find(a_Key));
        fraction && std::abs(*fraction) < 0x1p63)
        return static_cast<int64_t>(*fraction);
    if (a_DoDebug)
        Log::Warning("Dictionary does not have key [{}], returning default long value of [{}]...",
                     a_Key, a_DefaultValue);
    return a_DefaultValue;
}

double GetDoubleValueFromDict(Dict a_Dict, const std::string& a_Key, double a_DefaultValue,
                              bool a_DoDebug) {
    // NaN, even when it is the stored value, is answered with the default; infinity is passed on.
    if (const std::optional<double> number = TryGet<double>(a_Dict.Find(a_Key));
        number && !std::isnan(*number))
        return *number;
    if (a_DoDebug)
        Log::Warning("Dictionary does not have key [{}], returning default float value of [{}]...",
                     a_Key, a_DefaultValue);
    return a_DefaultValue;
}

int32_t GetIntValueFromDict(Dict a_Dict, const std::string& a_Key, int32_t a_DefaultValue,
                            bool a_DoDebug) {
    // Going through the long getter means that 3.7 gives 3, where GetValueFromDict for int32_t
    // parses whole numbers only.
    return static_cast<int32_t>(GetLongValueFromDict(a_Dict, a_Key, a_DefaultValue, a_DoDebug));
}

float GetFloatValueFromDict(Dict a_Dict, const std::string& a_Key, float a_DefaultValue,
                            bool a_DoDebug) {
    return static_cast<float>(GetDoubleValueFromDict(a_Dict, a_Key, a_DefaultValue, a_DoDebug));
}

int64_t GetLongValue(Dict a_Dict, const std::string& a_Key, int64_t a_DefaultValue,
                     bool a_DoDebug) {
    // The map's presence is folded into the flag because GetLongValueFromDict gives the same
    // warning for a missing map as for a missing key.
    return GetLongValueFromDict(a_Dict, a_Key, a_DefaultValue, a_DoDebug && a_Dict);
}

int32_t GetIntValue(Dict a_Dict, const std::string& a_Key, int32_t a_DefaultValue, bool a_DoDebug) {
    return GetIntValueFromDict(a_Dict, a_Key, a_DefaultValue, a_DoDebug && a_Dict);
}

float GetFloatValue(Dict a_Dict, const std::string& a_Key, float a_DefaultValue, bool a_DoDebug) {
    return GetFloatValueFromDict(a_Dict, a_Key, a_DefaultValue, a_DoDebug && a_Dict);
}

DateTime GetDateTimeValue(Dict a_Dict, const std::string& a_Key, DateTime a_DefaultValue) {
    const Value* value = a_Dict.Find(a_Key);
    if (!value)
        return a_DefaultValue;
    // A value that is not a date is parsed from its text, and the default also covers text that
    // does not parse.
    return value->IsDate() ? value->AsDate()
                           : DateTime::TryParse(value->ToString()).value_or(a_DefaultValue);
}

std::vector<std::string> GetStringArrayValue(Dict a_Dict, const std::string& a_Key,
                                             std::vector<std::string> a_DefaultValue,
                                             bool a_DoDebug) {
    const ValueList* list = FindList(a_Dict, a_Key, "string", a_DoDebug);
    // Only a missing list leads to the default; a list that is there but empty gives an empty
    // result.
    if (!list)
        return a_DefaultValue;
    std::vector<std::string> texts;
    // Every element is kept in its text form, so the result has the list's length and order.
    for (const Value& element : *list)
        texts.push_back(element.ToString());
    return texts;
}

ValueList GetDictArrayValue(Dict a_Dict, const std::string& a_Key, ValueList a_DefaultValue,
                            bool a_DoDebug) {
    const ValueList* list = FindList(a_Dict, a_Key, "dict", a_DoDebug);
    if (!list)
        return a_DefaultValue;
    ValueList maps;
    // The null keeps the place of an element that is no map, so an index here matches the index in
    // the source list.
    for (const Value& element : *list)
        maps.push_back(element.IsMap() ? element : Value());
    return maps;
}

std::vector<std::string> GetStringArrayFromJsonDict(const ValueMap& a_JSONDict,
                                                    const std::string& a_Key,
                                                    std::vector<std::string> a_DefaultValue,
                                                    bool a_DoDebug) {
    // A ValueMap reference always makes a Dict that has a map, so the case of a missing map cannot
    // arise here.
    return GetStringArrayValue(a_JSONDict, a_Key, std::move(a_DefaultValue), a_DoDebug);
}

ValueList GetDictArrayFromJsonDict(const ValueMap& a_JSONDict, const std::string& a_Key,
                                   ValueList a_DefaultValue, bool a_DoDebug) {
    return GetDictArrayValue(a_JSONDict, a_Key, std::move(a_DefaultValue), a_DoDebug);
}

}
