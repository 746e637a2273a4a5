// How numbers, text and the maths values are read from content and JSON, and written to JSON.

#include "engine/base/math/curve.h"
#include "engine/base/math/geometry.h"
#include "engine/base/math/quaternion.h"
#include "engine/content/reader.h"
#include "engine/object/describe.h"
#include "engine/render/palette.h"

LUM_DESCRIBE_ENUM(Engine::WrapMode, Clamp, Loop, PingPong)

namespace Engine {
namespace {

// JSON may give a bool as a number, so 0 is false and 2 is true; content must give what `AsBool`
// takes.
void ReadInto(bool& value, const Node& node, Reader& reader) {
    value = reader.IsJson() && node.IsNumber() ? node.AsDouble() != 0 : node.AsBool();
}

// `bool` and `char` have overloads of their own, which win over this template. A number that does
// not fit fails instead of wrapping: 300 for a `uint8_t`, or -1 for a `uint32_t`.
template <std::integral T>
void ReadInto(T& value, const Node& node, Reader&) {
    const int64_t number = node.AsLong();
    if (!std::in_range<T>(number))
        node.Fail(fmt::format("{} is out of range", number));
    value = static_cast<T>(number);
}

template <std::floating_point T>
void ReadInto(T& value, const Node& node, Reader&) {
    value = static_cast<T>(node.AsDouble());
}

void ReadInto(char& value, const Node& node, Reader&) {
    // Counts bytes, so a character beyond ASCII, which UTF-8 spells in two or more, is refused.
    if (node.AsText().size() != 1)
        node.Fail("expected one character");
    value = node.AsText()[0];
}

void ReadInto(std::string& value, const Node& node, Reader&) {
    value = node.AsText();
}
void ReadInto(Value& value, const Node& node, Reader&) {
    value = node.ToValue();
}
void ReadInto(Node& value, const Node& node, Reader&) {
    value = node;
}

void ReadInto(DateTime& value, const Node& node, Reader&) {
    const std::optional<DateTime> date = DateTime::TryParse(node.AsText());
    if (!date)
        node.Fail(fmt::format("'{}' is not a date", node.AsText()));
    value = *date;
}

/// A list, a map by the parts' names, or one number for all of them. A list may leave out a z.
template <class T>
void ReadParts(const Node& node, Reader& reader,
               std::initializer_list<std::pair<std::string_view, T*>> parts) {
    // A part with no source keeps the value it had, so [1, 2] for three parts sets x and y and
    // leaves z alone. Two for three is the one short form: four parts need four numbers.
    if (node.IsList() && node.size() != parts.size() && !(node.size() == 2 && parts.size() == 3))
        node.Fail(fmt::format("expected {} numbers", parts.size()));
    size_t index = 0;
    size_t named = 0;
    for (const auto& [name, part] : parts) {
        // A map is searched by name and a list by place; anything else goes to every part, so 2
        // for a `Vector3` gives 2, 2, 2.
        const Node* source = node.IsMap()          ? node.Find(name)
                             : !node.IsList()      ? &node
                             : index < node.size() ? &node[index]
                                                   : nullptr;
        if (source) {
            reader.Read(*source, *part);
            ++named;
        }
        ++index;
    }
    // Found keys are counted against the size: {x: 1, q: 2} finds 1 of 2 and fails in content,
    // while JSON may carry unknown keys.
    if (node.IsMap() && named != node.size() && !reader.IsJson())
        node.Fail("a key here is unknown");
}

template <OneOf<Vector2, Vector2Int> T>
void ReadInto(T& value, const Node& node, Reader& reader) {
    ReadParts<decltype(T::x)>(node, reader, {{"x", &value.x}, {"y", &value.y}});
}

template <OneOf<Vector3, Vector3Int> T>
void ReadInto(T& value, const Node& node, Reader& reader) {
    ReadParts<decltype(T::x)>(node, reader, {{"x", &value.x}, {"y", &value.y}, {"z", &value.z}});
}

void ReadInto(Vector4& value, const Node& node, Reader& reader) {
    ReadParts<float>(node, reader,
                     {{"x", &value.x}, {"y", &value.y}, {"z", &value.z}, {"w", &value.w}});
}

/// Content gives Euler angles; JSON gives the four numbers.
void ReadInto(Quaternion& value, const Node& node, Reader& reader) {
    // A bare number is refused in content, since `ReadParts` would give it to all three angles,
    // and so is a list of two, which it would take as a `Vector3` without z.
    if (reader.IsJson())
        ReadParts<float>(node, reader,
                         {{"x", &value.x}, {"y", &value.y}, {"z", &value.z}, {"w", &value.w}});
    else if (node.IsScalar() || (node.IsList() && node.size() != 3))
        node.Fail("a rotation is three angles, like [0, 90, 0]");
    else
        value = Quaternion::Euler(reader.Read<Vector3>(node));
}

Color ReadColor(const Node& node) {
    if (node.IsList())
        return {node[0].AsFloat(), node[1].AsFloat(), node[2].AsFloat(),
                node.size() > 3 ? node[3].AsFloat() : 1};
    const std::optional<Color> color = Palette::Parse(node.AsText());
    if (!color)
        node.Fail(fmt::format("unknown colour '{}'; see docs/content/art.md", node.AsText()));
    return *color;
}

template <OneOf<Color, Color32> T>
void ReadInto(T& value, const Node& node, Reader& reader) {
    // A map sets the channels in their own type and leaves those it does not name as they were. A
    // list or text is read as a whole `Color`, with alpha 1 for a list of three, and converted
    // where the field is a `Color32`.
    if (node.IsMap())
        ReadParts<decltype(T::r)>(
            node, reader, {{"r", &value.r}, {"g", &value.g}, {"b", &value.b}, {"a", &value.a}});
    else
        value = ReadColor(node);
}

void ReadInto(Rect& value, const Node& node, Reader& reader) {
    ReadParts<float>(
        node, reader,
        {{"x", &value.x}, {"y", &value.y}, {"width", &value.width}, {"height", &value.height}});
}

void ReadInto(Bounds& value, const Node& node, Reader& reader) {
    node.AllowOnly({"center", "size"});
    value = Bounds::FromSize(reader.ReadOr(node, "center", Vector3()),
                             reader.Read<Vector3>(node.Require("size")));
}

/// A number, a list of [time, value] or [time, value, in, out] keys, or {keys, wrap, linear}.
/// Keys without tangents make a smooth curve.
void ReadInto(Curve& value, const Node& node, Reader& reader) {
    value = {};
    if (node.IsScalar()) {
        value = Curve::Constant(0, 1, node.AsFloat());
        return;
    }
    if (node.IsMap()) {
        node.AllowOnly({"keys", "wrap", "linear"});
        value.wrap = reader.ReadOr(node, "wrap", WrapMode::Clamp);
    }
    bool hasTangents = false;
    const Node& keys = node.IsMap() ? node.Require("keys") : node;
    for (const Node& key : keys) {
        // [5, 7, 9] puts its keys at 0, 0.5 and 1: the count of keys so far over one less than the
        // total. The floor of 1 keeps a lone key from dividing by zero and puts it at 0.
        if (key.IsScalar()) {
            // Bare values are spread evenly over 0..1.
            value.AddKey({value.keys.size() / std::max(keys.size() - 1.0f, 1.0f), key.AsFloat()});
            continue;
        }
        const bool isFull = key.size() > 2;
        value.AddKey({key[0].AsFloat(), key[1].AsFloat(), isFull ? key[2].AsFloat() : 0,
                      isFull ? key[3].AsFloat() : 0});
        // One key with tangents turns smoothing off for the whole curve, so the keys beside it
        // that give none stay flat, at 0, unless `linear` is set.
        hasTangents |= isFull;
    }
    if (node.IsMap() && reader.ReadOr(node, "linear", false))
        value.StraightenTangents();
    else if (!hasTangents)
        value.SmoothTangents();
}

/// One colour, a list of evenly spread colours, or a list of [time, colour].
void ReadInto(Gradient& value, const Node& node, Reader& reader) {
    value = {};
    const std::vector<const Node*> keys = node.OneOrMany();
    for (const Node* key : keys) {
        const float spread = float(value.keys.size()) / std::max(float(keys.size()) - 1, 1.0f);
        // A colour as a list has at least three numbers, so a list of two is taken as [time,
        // colour]. A key without a time goes by its index: three colours fall at 0, 0.5 and 1.
        if (key->IsList() && key->size() == 2)
            value.keys.push_back({(*key)[0].AsFloat(), reader.Read<Color>((*key)[1])});
        else
            value.keys.push_back({spread, reader.Read<Color>(*key)});
    }
}

template <class T>
Value Written(const T& value) {
    if constexpr (OneOf<T, int8_t, uint8_t, int16_t, uint16_t>)
        return int32_t(value);
    else if constexpr (OneOf<T, Vector2, Vector2Int>)
        return ValueMap{{"x", value.x}, {"y", value.y}};
    else if constexpr (OneOf<T, Vector3, Vector3Int>)
        return ValueMap{{"x", value.x}, {"y", value.y}, {"z", value.z}};
    else if constexpr (OneOf<T, Vector4, Quaternion>)
        return ValueMap{{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}};
    else if constexpr (OneOf<T, Color, Color32>)
        return ValueMap{{"r", Written(value.r)},
                        {"g", Written(value.g)},
                        {"b", Written(value.b)},
                        {"a", Written(value.a)}};
    else
        return value;
}

Value Written(char value) {
    return std::string(1, value);
}
Value Written(const Node& value) {
    return value.ToValue();
}

Value Written(const Rect& value) {
    return ValueMap{
        {"x", value.x}, {"y", value.y}, {"width", value.width}, {"height", value.height}};
}

Value Written(const Bounds& value) {
    // Written as the full size, twice the extents, which is what the reader hands to `FromSize`:
    // extents of 1 are written as 2.
    return ValueMap{{"center", Written(value.center)}, {"size", Written(value.extents * 2)}};
}

Value Written(const Curve& value) {
    ValueList keys;
    for (const Keyframe& key : value.keys)
        keys.push_back(ValueList{key.time, key.value, key.inTangent, key.outTangent});
    return ValueMap{{"keys", keys}, {"wrap", int32_t(value.wrap)}};
}

Value Written(const Gradient& value) {
    ValueList keys;
    for (const GradientKey& key : value.keys)
        keys.push_back(ValueList{key.time, Written(key.color)});
    return keys;
}

// Serves every type in the list at the end. Overloads of `ReadInto` and `Written` must stand above
// it, since a template finds names in an unnamed namespace only if they are declared before it.
template <class T>
class PlainField final : public TypedField<T> {
    void Read(void* field, const Node& node, Reader& reader) const override {
        // A null in JSON leaves the field as it was. A `Value` can hold the null itself, and in
        // content a null goes to the reader like any other node.
        if (!node.IsNull() || !reader.IsJson() || std::is_same_v<T, Value>)
            ReadInto(this->Cast(field), node, reader);
    }
    Value Write(const void* field, JsonStyle) const override { return Written(this->Cast(field)); }
    // The clone map goes unused, so these fields note no references in `Detail::AddReferencesIn`.
    void Copy(void* to, const void* from, const CloneMap&) const override {
        if constexpr (std::is_same_v<T, Value>)
            this->Cast(to) = this->Cast(from).Clone();
        else
            this->Cast(to) = this->Cast(from);
    }
};

}

template <class T>
const FieldType& ValueField<T>::Get() {
    // One object for each type, whose address stands for the type: field tables keep it and
    // `Argument::ConvertedTo` compares it.
    static constexpr PlainField<T> type;
    return type;
}

#define LUM_INSTANTIATE(T) template struct ValueField<T>;
// `Get` is defined in this file, so other files can link to it just for the types listed. A new
// one also needs a `ReadInto` above, and a `Written` where the general one does not serve.
LUM_EACH(LUM_INSTANTIATE, bool, char, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t,
         int64_t, uint64_t, float, double, std::string, Vector2, Vector3, Vector4, Vector2Int,
         Vector3Int, Quaternion, Color, Color32, Rect, Bounds, Curve, Gradient, DateTime, Value,
         Node)

}
