#pragma once

#include "engine/engine.h"

/// Turns program values into their stored form (flags, numbers, texts and maps) and back. A type
/// that cannot be stored does not compile.
namespace Core::vyxSaveParseMethods {

Value Set_ParseVector2(Vector2 vector);
Value Set_ParseVector3(Vector3 vector);
Value Set_ParseVector4(Vector4 vector);
Value SET_ParseEngineColor(Color color);
Vector2 Get_ParseIntoVec2(const Value& stored);
Vector3 Get_ParseIntoVec3(const Value& stored);
Vector4 Get_ParseIntoVec4(const Value& stored);
Color GET_ParseIntoColor(const Value& stored);

/// A record's member map. Records are flat: a list, a map or a nested record is skipped.
Value ParseToDict(const Type& type, const void* record);
void ParseFromDict(const Type& type, void* record, const Value& stored);

/// Text is parsed; anything else is left for `Value` to convert or refuse.
Value ParsedIfText(const Value& stored);

template <class T>
Value ParseObjectForDict(const T& value) {
    if constexpr (std::is_same_v<T, Vector2>)
        return Set_ParseVector2(value);
    else if constexpr (std::is_same_v<T, Vector3>)
        return Set_ParseVector3(value);
    else if constexpr (std::is_same_v<T, Vector4>)
        return Set_ParseVector4(value);
    else if constexpr (OneOf<T, Color, Color32>)
        return SET_ParseEngineColor(value);
    else if constexpr (std::is_enum_v<T>)
        return static_cast<int32_t>(value);
    else if constexpr (Record<T>)
        return ParseToDict(T::StaticType(), &value);
    else
        return Value(value);
}

/// Null gives the default. A map comes as a shallow copy. Throws when the value does not fit.
template <class T>
T ParseObjectFromDict(const Value& stored) {
    if (stored.IsNull())
        return T{};
    if constexpr (std::is_same_v<T, Vector2>)
        return Get_ParseIntoVec2(stored);
    else if constexpr (std::is_same_v<T, Vector3>)
        return Get_ParseIntoVec3(stored);
    else if constexpr (std::is_same_v<T, Vector4>)
        return Get_ParseIntoVec4(stored);
    else if constexpr (OneOf<T, Color, Color32>)
        return GET_ParseIntoColor(stored);
    else if constexpr (std::is_same_v<T, bool>)
        return ParsedIfText(stored).AsBool();
    else if constexpr (std::is_same_v<T, int32_t> || std::is_enum_v<T>)
        return static_cast<T>(ParsedIfText(stored).AsInt());
    else if constexpr (std::is_same_v<T, int64_t>)
        return ParsedIfText(stored).AsLong();
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<T>(ParsedIfText(stored).AsDouble());
    else if constexpr (std::is_same_v<T, DateTime>)
        return stored.IsText() ? DateTime::Parse(stored.AsText()) : stored.AsDate();
    else if constexpr (std::is_same_v<T, std::string>)
        return stored.ToString();
    else if constexpr (std::is_same_v<T, ValueMap>)
        return stored.AsMap();
    else {
        T record{};
        ParseFromDict(T::StaticType(), &record, stored);
        return record;
    }
}

}
