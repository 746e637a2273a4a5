#pragma once

#include "engine/base/math/vector.h"
#include "engine/content/node.h"

/// Reading the numbers of a mesh recipe. Faults throw `ContentError`.
namespace Engine::Recipe {

/// A list of `least` to `most` numbers; one number alone counts as a list of one.
std::vector<float> Numbers(const Node& node, size_t least, size_t most);
/// Like `Numbers`, but none may be negative.
std::vector<float> Sizes(const Node& node, size_t least, size_t most);

/// `[x, y, z]`.
Vector3 Point(const Node& node);
/// `[x, y, z]`, or one number for all three.
Vector3 Triple(const Node& node);
/// `[a, b]`, or one number for both.
Vector2 Pair(const Node& node);
/// Euler angles, or one number for a turn about y.
Vector3 Angles(const Node& node);
/// At least `least` points of `[a, b]`.
std::vector<Vector2> FlatPoints(const Node& node, size_t least);
/// A whole number in `least`..`most`.
int Count(const Node& node, int least, int most);

float NumberOr(const Node& map, std::string_view key, float fallback);
bool IsOn(const Node& map, std::string_view key);

/// `read` of the value under `key`, or `fallback` when the key is absent.
template <class T>
T ValueOr(const Node& map, std::string_view key, T (*read)(const Node&), T fallback) {
    const Node* node = map.Find(key);
    return node ? read(*node) : fallback;
}

}
