#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Value;

/// A fault in a content file. The text begins with the file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a content file, with the place where it stands. Every accessor throws a
/// `ContentError` that names that place when the value is of another kind.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    // Compiled once, in node.cpp: a tree of nodes is costly to copy and free inline.
    Node() = default;
    Node(const Node& other);
    Node(Node&& other) noexcept;
    Node& operator=(const Node& other);
    Node& operator=(Node&& other) noexcept;
    ~Node();

    /// A view of `value`, which must outlive it.
    static Node FromValue(const Value& value);

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsScalar() const { return m_Kind == Kind::Scalar; }
    bool IsList() const { return m_Kind == Kind::List; }
    bool IsMap() const { return m_Kind == Kind::Map; }
    bool IsNumber() const;
    /// Whether a scalar was written in quotes, which keeps it a text.
    bool IsQuoted() const { return m_IsQuoted; }

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    double AsDouble() const;
    /// Unquoted scalars become numbers and flags where they can.
    Value ToValue() const;

    /// The items of a list, or the entries of a map (each knows its key). None for null.
    const std::vector<Node>& Items() const;
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }
    size_t size() const { return Items().size(); }
    const Node& operator[](size_t index) const;
    /// A list's items; anything else but null counts as a list of one.
    std::vector<const Node*> OneOrMany() const;

    /// The key under which this node stands in its map.
    const std::string& GetKey() const { return m_Key; }
    /// Null when the key is absent.
    const Node* Find(std::string_view key) const;
    const Node& Require(std::string_view key) const;
    /// Fails at the first key that is not in `known`.
    void AllowOnly(std::initializer_list<std::string_view> known) const;

    /// A scalar that reports its faults at this node's place.
    Node ScalarHere(std::string text) const;
    /// "content/ui/button.template.yaml:12", or the key for JSON.
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    Kind m_Kind = Kind::Null;
    bool m_IsQuoted = false;
    int m_Line = 0;
    std::shared_ptr<const std::string> m_File;
    const Value* m_Source = nullptr;
    std::string m_Key;
    std::string m_Text;
    std::vector<Node> m_Items;

    friend class YamlParser;
};

}
