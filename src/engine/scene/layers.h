#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class Node;
class Reader;
class Value;

/// The 32 layers, named in content/layers.yaml.
namespace Layers {

constexpr int Count = 32;
constexpr int Default = 0;

/// -1 when no layer has that name.
int FromName(std::string_view name);
/// Empty for an unnamed layer.
std::string NameOf(int layer);
/// A name or a number in content.
int Read(const Node& node);

}

/// A set of layers. In content: a name, a list of names, `all`, or `{except: [names]}`.
struct LayerMask {
    uint32_t bits = 0;

    static const LayerMask All;

    static constexpr LayerMask Of(int layer) { return {layer >= 0 ? 1u << layer : 0}; }
    /// Unknown names add nothing.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    void Read(const Node& node, Reader& reader);
    Value Write() const;
};

inline constexpr LayerMask LayerMask::All{~0u};

}
