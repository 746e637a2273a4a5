/*
 * Turns recipe nodes into numbers and vectors, and reports a wrong count or range on the node that
 * holds it. The readers of lists go through Numbers, so that the check of their length lies in one
 * place.
 */
#include "engine/render/mesh/recipe/recipe_values.h"

namespace Engine::Recipe {

std::vector<float> Numbers(const Node& node, size_t least, size_t most) {
    std::vector<float> numbers;
    for (const Node* item : node.OneOrMany())
        numbers.push_back(item->AsFloat());
    if (numbers.size() < least || numbers.size() > most)
        node.Fail(least == most ? fmt::format("expected {} numbers", least)
                                : fmt::format("expected {} to {} numbers", least, most));
    return numbers;
}

std::vector<float> Sizes(const Node& node, size_t least, size_t most) {
    std::vector<float> sizes = Numbers(node, least, most);
    // The minimum of an empty list is undefined, so `least` must be 1 or more.
    if (std::ranges::min(sizes) < 0)
        node.Fail("a size cannot be negative");
    return sizes;
}

Vector3 Point(const Node& node) {
    const std::vector<float> numbers = Numbers(node, 3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

Vector3 Triple(const Node& node) {
    // A list must have all three numbers: 2 gives (2, 2, 2), but `[2]` fails in Point.
    return node.IsList() ? Point(node) : Vector3::One * node.AsFloat();
}

Vector2 Pair(const Node& node) {
    const std::vector<float> numbers = Numbers(node, 1, 2);
    // With one number, front and back are the same element: 3 gives (3, 3), and `[3, 5]` gives (3,
    // 5).
    return {numbers.front(), numbers.back()};
}

Vector3 Angles(const Node& node) {
    // 90 gives (0, 90, 0).
    return node.IsList() ? Point(node) : Vector3::Up * node.AsFloat();
}

std::vector<Vector2> FlatPoints(const Node& node, size_t least) {
    std::vector<Vector2> points;
    for (const Node& item : node) {
        const std::vector<float> numbers = Numbers(item, 2, 2);
        points.emplace_back(numbers[0], numbers[1]);
    }
    if (points.size() < least)
        node.Fail(fmt::format("expected at least {} points", least));
    return points;
}

int Count(const Node& node, int least, int most) {
    const int count = node.AsInt();
    if (count < least || count > most)
        node.Fail(fmt::format("expected a count from {} to {}", least, most));
    return count;
}

float NumberOr(const Node& map, std::string_view key, float fallback) {
    const Node* node = map.Find(key);
    return node ? node->AsFloat() : fallback;
}

bool IsOn(const Node& map, std::string_view key) {
    const Node* node = map.Find(key);
    // An absent key counts as off.
    return node && node->AsBool();
}

}
