/*
 * Reads, compares, prints and copies a dynamic value kept in one variant. The variant's index is
 * the kind, so the enum, the variant and the table of kind names must keep the same order. The
 * strict readers end in Expect, which throws for a wrong kind, while those with a fallback go
 * through DoubleOr and TryLong. Lists and maps sit behind shared pointers, so a write through one
 * copy reaches the others until Clone parts them.
 */
#include "engine/base/value.h"

#include "engine/base/format.h"
#include "engine/base/json.h"

#include <ostream>

namespace Engine {

template class OrderedMap<std::string, Value>;

namespace {

// Lookups that find nothing return a reference to this, so it must outlive them. It also lets a
// chain such as value["a"]["b"] run through a missing entry.
const Value NullValue;

bool FitsInt(int64_t number) {
    return std::in_range<int32_t>(number);
}

}

Value::Value(Bytes bytes) : m_Data(std::make_shared<const Bytes>(std::move(bytes))) {}

Value::Value(ValueList list) : m_Data(std::make_shared<ValueList>(std::move(list))) {}

Value::Value(ValueMap map) : m_Data(MapHandle{std::make_shared<ValueMap>(std::move(map))}) {}

Value::Value(std::shared_ptr<ValueMap> map) {
    // A null pointer leaves the value null, so a value of kind Map holds a real map and AsMap can
    // dereference it unchecked.
    if (map)
        m_Data = MapHandle{std::move(map)};
}

Value Value::FloatMap(ValueMap map) {
    Value value(std::move(map));
    // The mark belongs to the handle, not to the shared map: copies of this value carry it, but a
    // value built from ShareMap doesn't. The entries themselves aren't checked.
    std::get<MapHandle>(value.m_Data).holdsFloats = true;
    return value;
}

std::string_view Value::GetKindName() const {
    constexpr std::string_view Names[] = {"Null", "Bool", "Int", "Long",  "Float", "Double",
                                          "Text", "List", "Map", "Bytes", "Date"};
    return Names[m_Data.index()];
}

bool Value::IsFloatMap() const {
    return IsMap() && std::get<MapHandle>(m_Data).holdsFloats;
}

template <class T>
const T& Value::Expect(std::string_view wanted) const {
    if (const T* held = std::get_if<T>(&m_Data))
        return *held;
    throw ValueError(fmt::format("Expected {}, but the value is {}", wanted, GetKindName()));
}

std::optional<int64_t> Value::TryLong() const {
    // Read directly, because a double holds whole numbers exactly only up to 2^53.
    if (const int64_t* whole = std::get_if<int64_t>(&m_Data))
        return *whole;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. A value that is neither number nor
    // boolean gives NaN, which fails both comparisons below.
    const double rounded = std::nearbyint(DoubleOr(NAN));
    // The upper bound is excluded: 2^63 is an exact double but one more than the largest int64_t.
    if (rounded >= -0x1p63 && rounded < 0x1p63)
        return int64_t(rounded);
    return std::nullopt;
}

bool Value::AsBool() const {
    return IsNumber() ? AsDouble() != 0 : Expect<bool>("a boolean");
}

int32_t Value::AsInt() const {
    const int64_t number = AsLong();
    if (!FitsInt(number))
        throw ValueError(fmt::format("{} does not fit a 32-bit integer", number));
    return int32_t(number);
}

int64_t Value::AsLong() const {
    if (const auto number = TryLong())
        return *number;
    // For a text or a list, AsDouble throws its own error about the wrong kind first, so this
    // message appears only for numbers out of range.
    throw ValueError(fmt::format("{} does not fit a 64-bit integer", AsDouble()));
}

float Value::AsFloat() const {
    return float(AsDouble());
}

double Value::AsDouble() const {
    switch (GetKind()) {
    case Kind::Bool:
        return std::get<bool>(m_Data);
    case Kind::Int:
        return std::get<int32_t>(m_Data);
    case Kind::Long:
        return double(std::get<int64_t>(m_Data));
    case Kind::Float:
        return std::get<float>(m_Data);
    // Takes in Double itself as well as the kinds that aren't numbers, for which Expect throws.
    default:
        return Expect<double>("a number");
    }
}

const std::string& Value::AsText() const {
    return Expect<std::string>("a text");
}

const Bytes& Value::AsBytes() const {
    return *Expect<std::shared_ptr<const Bytes>>("bytes");
}

DateTime Value::AsDate() const {
    return Expect<DateTime>("a date");
}

// Const covers only the handle, so the list can be changed even through a const value.
ValueList& Value::AsList() const {
    return *Expect<std::shared_ptr<ValueList>>("a list");
}

ValueMap& Value::AsMap() const {
    return *Expect<MapHandle>("a map").entries;
}

std::shared_ptr<ValueMap> Value::ShareMap() const {
    return Expect<MapHandle>("a map").entries;
}

bool Value::BoolOr(bool fallback) const {
    return DoubleOr(fallback) != 0;
}

int32_t Value::IntOr(int32_t fallback) const {
    const int64_t number = LongOr(fallback);
    // A number too large counts as unreadable: 3000000000 with a fallback of 7 gives 7.
    return FitsInt(number) ? int32_t(number) : fallback;
}

int64_t Value::LongOr(int64_t fallback) const {
    return TryLong().value_or(fallback);
}

float Value::FloatOr(float fallback) const {
    return float(DoubleOr(fallback));
}

double Value::DoubleOr(double fallback) const {
    // Booleans pass as 0 or 1; TryLong, and through it the integer readers, depends on that.
    return IsNumber() || IsBool() ? AsDouble() : fallback;
}

std::string Value::TextOr(std::string_view fallback) const {
    return IsText() ? AsText() : std::string(fallback);
}

const Value& Value::operator[](std::string_view key) const {
    const Value* entry = IsMap() ? AsMap().Find(std::string(key)) : nullptr;
    return entry ? *entry : NullValue;
}

const Value& Value::operator[](size_t index) const {
    return IsList() && index < AsList().size() ? AsList()[index] : NullValue;
}

bool Value::Contains(std::string_view key) const {
    return IsMap() && AsMap().contains(std::string(key));
}

std::string Value::ToString() const {
    switch (GetKind()) {
    case Kind::Null:
        return "";
    case Kind::Bool:
        return Format::Bool(AsBool());
    case Kind::Float:
        return Format::Number(AsFloat());
    case Kind::Double:
        return Format::Number(AsDouble());
    case Kind::Text:
        return AsText();
    case Kind::Bytes:
        return Base64::Encode(AsBytes());
    case Kind::Date:
        return AsDate().ToString();
    // Integers come here too, along with lists and maps.
    default:
        return Json::Write(*this);
    }
}

Value Value::Clone() const {
    if (IsList()) {
        // This copy still shares any nested lists and maps with the original; cloning each element
        // separates them.
        ValueList list = AsList();
        for (Value& element : list)
            element = element.Clone();
        return list;
    }
    if (IsMap()) {
        ValueMap map = AsMap();
        for (auto& [key, entry] : map)
            entry = entry.Clone();
        // Building a value from the map alone would lose the float mark.
        return IsFloatMap() ? FloatMap(std::move(map)) : Value(std::move(map));
    }
    // Bytes remain shared, but they are const, so neither value can change them for the other.
    return *this;
}

bool Value::operator==(const Value& other) const {
    // Integers are compared before doubles come in, which would take 2^53 and 2^53 + 1 for equal.
    if (IsInteger() && other.IsInteger())
        return AsLong() == other.AsLong();
    // Int 1 equals Double 1.0, but true doesn't equal 1, since a boolean isn't a number here.
    if (IsNumber() && other.IsNumber())
        return AsDouble() == other.AsDouble();
    if (GetKind() != other.GetKind())
        return false;
    switch (GetKind()) {
    case Kind::Bool:
        return AsBool() == other.AsBool();
    case Kind::Text:
        return AsText() == other.AsText();
    case Kind::List:
        return AsList() == other.AsList();
    case Kind::Map:
        return AsMap() == other.AsMap();
    case Kind::Bytes:
        return AsBytes() == other.AsBytes();
    case Kind::Date:
        return AsDate() == other.AsDate();
    // Only two nulls get this far, as numbers were settled above.
    default:
        return true;
    }
}

void PrintTo(const Value& value, std::ostream* stream) {
    *stream << Json::Write(value);
}

}
