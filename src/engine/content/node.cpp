/*
 * Holds content values as a tree of nodes and turns each into the C++ type that a caller asks for.
 * A scalar keeps its text until an accessor parses it. The number accessors lean on one another:
 * `AsInt` on `AsLong`, that on `AsDouble` where the text is no plain integer, and both of those on
 * `AsText`, which turns away null, lists and maps. Refusals go through `Fail`, which puts the
 * place in front of the message and throws.
 */
#include "engine/content/node.h"

#include "engine/base/value.h"

namespace Engine {
namespace {

// Takes the text only if the number fills it, so `12px`, an empty text and a number too large for
// the type all give nothing.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    // `std::from_chars` accepts a minus sign but no plus sign.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::string ScalarText(const Value& value) {
    switch (value.GetKind()) {
    case Value::Kind::Bool:
        return value.AsBool() ? "true" : "false";
    case Value::Kind::Int:
    case Value::Kind::Long:
        return std::to_string(value.AsLong());
    case Value::Kind::Float:
        return fmt::to_string(value.AsFloat());
    case Value::Kind::Double:
        return fmt::to_string(value.AsDouble());
    default:
        return value.IsText() ? value.AsText() : "";
    }
}

}

Node::Node(const Node& other) = default;
Node::Node(Node&& other) noexcept = default;
Node& Node::operator=(const Node& other) = default;
Node& Node::operator=(Node&& other) noexcept = default;
Node::~Node() = default;

Node Node::FromValue(const Value& value) {
    Node node;
    // `ToValue` gives this value back as it was, instead of working out its type from the text.
    node.m_Source = &value;
    if (value.IsList()) {
        node.m_Kind = Kind::List;
        for (const Value& item : value.AsList())
            node.m_Items.push_back(FromValue(item));
    } else if (value.IsMap()) {
        node.m_Kind = Kind::Map;
        for (const auto& [key, item] : value.AsMap())
            node.m_Items.emplace_back(FromValue(item)).m_Key = key;
    } else if (!value.IsNull()) {
        node.m_Kind = Kind::Scalar;
        // A text in the value counts as quoted, so the text `12` is not taken for a number.
        node.m_IsQuoted = value.IsText();
        node.m_Text = ScalarText(value);
    }
    return node;
}

bool Node::IsNumber() const {
    return IsScalar() && !m_IsQuoted && ParseWhole<double>(m_Text);
}

const std::string& Node::AsText() const {
    if (IsNull())
        Fail("a value is missing (a text that begins with # needs quotes)");
    if (!IsScalar())
        Fail("expected a single value, not a list or map");
    return m_Text;
}

bool Node::AsBool() const {
    if (AsText() == "true" || m_Text == "True")
        return true;
    if (m_Text != "false" && m_Text != "False")
        Fail(fmt::format("expected true or false, not '{}'", m_Text));
    return false;
}

int Node::AsInt() const {
    const int64_t number = AsLong();
    if (!std::in_range<int>(number))
        Fail(fmt::format("{} is out of range", number));
    return static_cast<int>(number);
}

int64_t Node::AsLong() const {
    if (const std::optional<int64_t> number = ParseWhole<int64_t>(AsText()))
        return *number;
    // Forms such as `1e3` or `4.0` are no integer to the first parse but pass here as 1000 and 4.
    const double number = AsDouble();
    // NaN differs from itself and is stopped by the first test; infinity equals its own floor and
    // is stopped by the bound. From 2^63 on the cast would be undefined.
    if (number != std::floor(number) || std::abs(number) >= 0x1p63)
        Fail(fmt::format("expected a whole number, not '{}'", m_Text));
    return static_cast<int64_t>(number);
}

double Node::AsDouble() const {
    const std::optional<double> number = ParseWhole<double>(AsText());
    if (!number)
        Fail(fmt::format("expected a number, not '{}'", m_Text));
    return *number;
}

Value Node::ToValue() const {
    if (m_Source)
        return *m_Source;
    if (IsNull())
        return {};
    if (IsList()) {
        ValueList list;
        for (const Node& item : m_Items)
            list.push_back(item.ToValue());
        return list;
    }
    if (IsMap()) {
        ValueMap map;
        for (const Node& entry : m_Items)
            map[entry.m_Key] = entry.ToValue();
        return map;
    }
    // Only the lower case words become flags here; `True` stays a text, though `AsBool` accepts
    // it.
    if (!m_IsQuoted && (m_Text == "true" || m_Text == "false"))
        return AsBool();
    if (!IsNumber())
        return m_Text;
    // `7` becomes a 32-bit value and `5000000000` a 64-bit one, while `7.0` goes on to become a
    // double.
    if (const std::optional<int64_t> whole = ParseWhole<int64_t>(m_Text))
        return std::in_range<int32_t>(*whole) ? Value(int32_t(*whole)) : Value(*whole);
    return AsDouble();
}

const std::vector<Node>& Node::Items() const {
    if (IsScalar())
        Fail(fmt::format("expected a list or map, not '{}'", m_Text));
    return m_Items;
}

const Node& Node::operator[](size_t index) const {
    if (index >= size())
        Fail(fmt::format("expected at least {} values", index + 1));
    return m_Items[index];
}

// The pointers lead into this node, so they last no longer than it. A map counts as one item,
// itself.
std::vector<const Node*> Node::OneOrMany() const {
    if (!IsList() && !IsNull())
        return {this};
    std::vector<const Node*> items;
    for (const Node& item : m_Items)
        items.push_back(&item);
    return items;
}

const Node* Node::Find(std::string_view key) const {
    if (!IsMap() && !IsNull())
        Fail("expected a map, like {key: value}");
    const auto found = std::ranges::find(m_Items, key, &Node::m_Key);
    return found == m_Items.end() ? nullptr : &*found;
}

const Node& Node::Require(std::string_view key) const {
    const Node* node = Find(key);
    if (!node)
        Fail(fmt::format("'{}' is missing", key));
    return *node;
}

void Node::AllowOnly(std::initializer_list<std::string_view> known) const {
    for (const Node& entry : Items()) {
        if (std::ranges::find(known, entry.m_Key) == known.end())
            entry.Fail(
                fmt::format("unknown key '{}'; known are {}", entry.m_Key, fmt::join(known, ", ")));
    }
}

// Carries over line, file and key, so that a part cut from a longer text, as the 2 of `Type#2`,
// can be parsed and still name the right place.
Node Node::ScalarHere(std::string text) const {
    Node node;
    node.m_Kind = Kind::Scalar;
    node.m_Line = m_Line;
    node.m_File = m_File;
    node.m_Key = m_Key;
    node.m_Text = std::move(text);
    return node;
}

std::string Node::Where() const {
    return m_File ? fmt::format("{}:{}", *m_File, m_Line) : fmt::format("'{}'", m_Key);
}

void Node::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Where(), message));
}

}
