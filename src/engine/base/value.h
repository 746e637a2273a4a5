#pragma once

#include "engine/base/bytes.h"
#include "engine/base/date_time.h"
#include "engine/base/ordered_map.h"

#include <concepts>
#include <iosfwd>
#include <memory>
#include <variant>

namespace Engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = OrderedMap<std::string, Value>;

/// A value was read as a kind that it is not, or a number does not fit.
struct ValueError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The one dynamic value, for saves and JSON. Copies share their list or map; see Clone.
///
///     Value reply = ValueMap{{"name", "Ada"}, {"scores", ValueList{1, 2}}};
class Value {
public:
    enum class Kind { Null, Bool, Int, Long, Float, Double, Text, List, Map, Bytes, Date };

    Value() = default;
    Value(std::nullptr_t) {}
    /// A template, so that pointers do not turn into booleans.
    Value(std::same_as<bool> auto flag) : m_Data(flag) {}
    Value(int32_t number) : m_Data(number) {}
    Value(int64_t number) : m_Data(number) {}
    Value(long long number) : m_Data(int64_t(number)) {}
    Value(uint32_t number) : m_Data(int64_t(number)) {}
    Value(uint64_t number) : m_Data(int64_t(number)) {}
    Value(float number) : m_Data(number) {}
    Value(double number) : m_Data(number) {}
    Value(const char* text) : m_Data(std::string(text)) {}
    Value(std::string_view text) : m_Data(std::string(text)) {}
    Value(std::string text) : m_Data(std::move(text)) {}
    Value(DateTime date) : m_Data(date) {}
    Value(Bytes bytes);
    Value(ValueList list);
    Value(ValueMap map);
    /// Shares the caller's map; a null pointer gives a null value.
    Value(std::shared_ptr<ValueMap> map);
    template <class T>
        requires(!std::same_as<T, Value>)
    Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}

    /// A map that is declared to hold only floats, as stored vectors and colours are.
    static Value FloatMap(ValueMap map);
    template <class Range>
    static Value ListOf(const Range& items) {
        return ValueList(std::begin(items), std::end(items));
    }

    Kind GetKind() const { return Kind(m_Data.index()); }
    std::string_view GetKindName() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Int || GetKind() == Kind::Long; }
    bool IsNumber() const { return GetKind() >= Kind::Int && GetKind() <= Kind::Double; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }
    bool IsFloatMap() const;
    bool IsBytes() const { return GetKind() == Kind::Bytes; }
    bool IsDate() const { return GetKind() == Kind::Date; }

    /// Numbers and booleans convert to one another; fractions round to the nearest integer, halves
    /// to even. Any other kind, or a number that does not fit, throws ValueError.
    bool AsBool() const;
    int32_t AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    const Bytes& AsBytes() const;
    DateTime AsDate() const;
    /// The shared list or map: a change shows through every copy of this value.
    ValueList& AsList() const;
    ValueMap& AsMap() const;
    std::shared_ptr<ValueMap> ShareMap() const;

    /// The same readings with a fallback in place of the error.
    bool BoolOr(bool fallback) const;
    int32_t IntOr(int32_t fallback) const;
    int64_t LongOr(int64_t fallback) const;
    float FloatOr(float fallback) const;
    double DoubleOr(double fallback) const;
    std::string TextOr(std::string_view fallback = {}) const;

    /// A map's entry; null when it is absent or this is no map. Write through AsMap.
    const Value& operator[](std::string_view key) const;
    /// A list's element; null when it is out of range or this is no list.
    const Value& operator[](size_t index) const;
    bool Contains(std::string_view key) const;

    /// The text form: "" for null, "True", "12", "0.5", the text itself, JSON for lists and maps.
    std::string ToString() const;
    /// A deep copy that shares nothing.
    Value Clone() const;

    /// Deep. Numbers of different kinds are equal when their values are.
    bool operator==(const Value& other) const;

private:
    struct MapHandle {
        std::shared_ptr<ValueMap> entries;
        bool holdsFloats = false;
    };

    template <class T>
    const T& Expect(std::string_view wanted) const;
    std::optional<int64_t> TryLong() const;

    // In the order of Kind.
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                 std::shared_ptr<ValueList>, MapHandle, std::shared_ptr<const Bytes>, DateTime>
        m_Data;
};

/// Shows a value as JSON in a failed test.
void PrintTo(const Value& value, std::ostream* stream);

// Compiled once, in value.cpp, in place of in every unit that copies a map.
extern template class OrderedMap<std::string, Value>;

}
