/*
 * Converts vectors, colours and flat records to maps and back. Vectors and colours become float
 * maps with one entry for each component, while a record becomes a map from field name to value.
 * Fields that cannot be converted are logged and passed over, so the rest of the record survives.
 */
#include "core/save/vyx_save_parse_methods.h"

#include "engine/base/json.h"
#include "engine/base/text.h"

namespace Core::vyxSaveParseMethods {
namespace {

float Part(const Value& stored, const std::string& name) {
    return stored.AsMap().at(name).AsFloat();
}

// Compares addresses, which relies on one shared FieldType object for each type.
bool IsVectorOrColor(const FieldType* type) {
    return type == &FieldTypeOf<Vector2>() || type == &FieldTypeOf<Vector3>() ||
           type == &FieldTypeOf<Vector4>() || type == &FieldTypeOf<Color>();
}

}

// The float map mark makes the NRBF writer declare the values as Single instead of as objects.
Value Set_ParseVector2(Vector2 vector) {
    return Value::FloatMap(ToValue(vector).AsMap());
}
Value Set_ParseVector3(Vector3 vector) {
    return Value::FloatMap(ToValue(vector).AsMap());
}
Value Set_ParseVector4(Vector4 vector) {
    return Value::FloatMap(ToValue(vector).AsMap());
}
Value SET_ParseEngineColor(Color color) {
    return Value::FloatMap(ToValue(color).AsMap());
}

Vector2 Get_ParseIntoVec2(const Value& stored) {
    return {Part(stored, "x"), Part(stored, "y")};
}

Vector3 Get_ParseIntoVec3(const Value& stored) {
    return {Part(stored, "x"), Part(stored, "y"), Part(stored, "z")};
}

Vector4 Get_ParseIntoVec4(const Value& stored) {
    return {Get_ParseIntoVec3(stored), Part(stored, "w")};
}

Color GET_ParseIntoColor(const Value& stored) {
    return {Part(stored, "r"), Part(stored, "g"), Part(stored, "b"), Part(stored, "a")};
}

Value ParseToDict(const Type& type, const void* record) {
    ValueMap members;
    for (const Field& field : type.GetFields()) {
        // Vectors and colours also arrive as maps here, so they must be picked out before the test
        // that skips maps.
        const Value value = field.type->Write(field.In(record), JsonStyle::General);
        if (IsVectorOrColor(field.type))
            members[field.name] = Value::FloatMap(value.AsMap());
        else if (value.IsNull() || value.IsList() || value.IsMap())
            Log::Warning("[vyxSaveParser] Skipping parsing {}", field.name);
        else
            members[field.name] = value;
    }
    return members;
}

// A field that is not in the map keeps what the record already holds, which is its default when
// called from ParseObjectFromDict.
void ParseFromDict(const Type& type, void* record, const Value& stored) {
    for (const Field& field : type.GetFields()) {
        const Value* value = stored.AsMap().Find(field.name);
        if (!value) {
            Log::Warning("[vyxSaveParser] Skipping unfound field: {}", field.name);
            continue;
        }
        try {
            Engine::Detail::ReadValue(*field.type, field.In(record), *value);
        } catch (const JsonError&) {
            Log::Error("[vyxSaveParser] Unable to parse {} on retrieval!", field.name);
        }
    }
}

// The order matters: "true" becomes a flag, "12" a whole number and "1.5" a double. Trying whole
// numbers first keeps those above 2^53 exact, which a double could not.
Value ParsedIfText(const Value& stored) {
    if (!stored.IsText())
        return stored;
    if (const std::optional<bool> flag = Strings::TryParseBool(stored.AsText()))
        return *flag;
    if (const std::optional<int64_t> whole = Strings::TryParseLong(stored.AsText()))
        return *whole;
    return Strings::ParseDouble(stored.AsText());
}

}
