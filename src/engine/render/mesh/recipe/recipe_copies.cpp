/*
 * Works out where the copies of a shape stand. PlaceCopies takes the starting spots from Spots,
 * then multiplies that list by Scatter, Row and Ring in turn, nesting the new transforms inside
 * those found so far. Last, it lowers the results onto the ground if asked and gives each kept
 * copy a seed. The layout functions read their settings through Option, which takes a map or a
 * short list.
 */
#include "engine/render/mesh/recipe/recipe_copies.h"

#include "engine/base/random.h"
#include "engine/render/mesh/recipe/recipe_values.h"

namespace Engine::Recipe {

namespace {

// Limits a single count as well as the product of nested layouts.
constexpr int MaxCopies = 2000;
constexpr int TriesForAFreeSpot = 40;

using Transforms = std::vector<Matrix4>;

/// The entry of a map, or the item of its short form, a list.
const Node* Option(const Node& node, std::string_view key, size_t place) {
    if (node.IsMap())
        return node.Find(key);
    // In a short list the place stands for the key: a repeat of [5, [1, 0, 0]] has count 5 and
    // step (1, 0, 0). Null means the setting was left out, and the caller picks a default or
    // fails.
    const std::vector<const Node*> items = node.OneOrMany();
    return place < items.size() ? items[place] : nullptr;
}

const Node* Option(const Node& node, std::string_view key) {
    return node.IsMap() ? node.Find(key) : nullptr;
}

int CopyCount(const Node& node) {
    const Node* count = Option(node, "count", 0);
    if (!count)
        node.Fail("expected a count");
    return Count(*count, 0, MaxCopies);
}

template <class T>
T ReadOr(const Node* node, T (*read)(const Node&), T fallback) {
    return node ? read(*node) : fallback;
}

float Number(const Node& node) {
    return node.AsFloat();
}

Transforms Spots(const Node& shape) {
    const Node* spots = shape.Find("base") ? shape.Find("base") : shape.Find("at");
    if (!spots)
        return {Matrix4::Identity};
    // [1, 0, 2] is one point, while [[1, 0, 2], [4, 0, 0, 90, 2]] is two spots, the second turned
    // by 90 degrees and doubled in size.
    if (!spots->IsList() || spots->size() == 0 || !(*spots)[0].IsList())
        return {Matrix4::Translate(Point(*spots))};
    Transforms transforms;
    for (const Node& spot : *spots) {
        std::vector<float> numbers = Numbers(spot, 3, 5);
        const float yaw = numbers.size() > 3 ? numbers[3] : 0;
        const float size = numbers.size() > 4 ? numbers[4] : 1;
        transforms.push_back(Matrix4::TRS({numbers[0], numbers[1], numbers[2]},
                                          Quaternion::Euler(0, yaw, 0), Vector3::One * size));
    }
    return transforms;
}

Transforms Row(const Node& repeat) {
    if (repeat.IsMap())
        repeat.AllowOnly({"count", "step", "turn", "scale"});
    const Vector3 step = ReadOr(Option(repeat, "step", 1), Point, {});
    const Vector3 turn = ReadOr(Option(repeat, "turn"), Angles, {});
    const float growth = ReadOr(Option(repeat, "scale"), Number, 1.0f);
    Transforms transforms;
    // Each copy follows from its number, not from the copy before it, so a turn does not curve the
    // row. Copy 0 keeps its place and size; with a scale of 0.5 the next two are 0.5 and 0.25 as
    // large.
    for (int i = 0; i < CopyCount(repeat); ++i)
        transforms.push_back(Matrix4::TRS(step * i, Quaternion::Euler(turn * i),
                                          Vector3::One * std::pow(growth, i)));
    return transforms;
}

Transforms Ring(const Node& ring) {
    if (ring.IsMap())
        ring.AllowOnly({"count", "radius", "arc", "start", "axis", "rise"});
    const int count = CopyCount(ring);
    const float radius = ReadOr(Option(ring, "radius", 1), Number, 0.0f);
    const float arc = ReadOr(Option(ring, "arc"), Number, 360.0f);
    const float start = ReadOr(Option(ring, "start"), Number, 0.0f);
    const float rise = ReadOr(Option(ring, "rise"), Number, 0.0f);
    const Node* axisNode = Option(ring, "axis");
    const std::string axisName = axisNode ? axisNode->AsText() : "y";
    if (axisName != "x" && axisName != "y" && axisName != "z")
        axisNode->Fail("expected x, y or z");

    Vector3 axis;
    // The check above leaves x, y or z, so the index is 0, 1 or 2.
    axis[axisName[0] - 'x'] = 1;
    // Must be at right angles to the axis, or the ring would be narrower than its radius.
    const Vector3 outward = axisName == "y" ? Vector3::Forward : Vector3::Up;
    // A full circle ends where it starts, so 4 copies stand 90 degrees apart. A shorter arc has a
    // copy at both ends, so 4 copies over 180 degrees stand 60 apart.
    const float step = arc / (arc == 360 ? count : std::max(count - 1, 1));
    Transforms transforms;
    for (int i = 0; i < count; ++i)
        transforms.push_back(Matrix4::Rotate(Quaternion::AngleAxis(start + step * i, axis)) *
                             Matrix4::Translate(outward * radius + axis * (rise * i)));
    return transforms;
}

Transforms Scatter(const Node& scatter) {
    if (scatter.IsMap())
        scatter.AllowOnly({"count", "radius", "area", "scale", "apart", "tilt", "seed"});
    // A fixed default seed repeats the same layout on each build. Adding or reordering draws below
    // would change the layouts of existing recipes.
    RandomGenerator chance(Math::RoundToInt(ReadOr(Option(scatter, "seed"), Number, 1.0f)));
    const auto between = [&](float a, float b) { return Math::Lerp(a, b, chance.NextDouble()); };
    const Node* area = Option(scatter, "area");
    const Node* radius = Option(scatter, "radius", 1);
    if (!area && !radius)
        scatter.Fail("expected a radius or an area");

    const auto anySpot = [&] {
        if (area) {
            const std::vector<float> size = Sizes(*area, 2, 3);
            const float x = between(-0.5f, 0.5f), y = between(-0.5f, 0.5f),
                        z = between(-0.5f, 0.5f);
            return Vector3(x * size.front(), size.size() == 3 ? y * size[1] : 0, z * size.back());
        }
        const Vector2 radii = radius->IsList() ? Pair(*radius) : Vector2(0, radius->AsFloat());
        // Drawing the squared distance spreads copies evenly over the area. With radii 0 and 2 a
        // draw of 0.25 gives distance 1, and that inner circle holds a quarter of the area.
        const float distance = std::sqrt(between(radii.x * radii.x, radii.y * radii.y));
        return Quaternion::Euler(0, between(0, 360), 0) * Vector3(0, 0, distance);
    };

    const Vector2 sizes = ReadOr(Option(scatter, "scale"), Pair, {0.8f, 1.2f});
    const float apart = ReadOr(Option(scatter, "apart"), Number, 0.0f);
    const float tilt = ReadOr(Option(scatter, "tilt"), Number, 0.0f);
    Transforms transforms;
    // Ends at the wanted count or when the tries run out, so a crowded area gets fewer copies. A
    // count of 10 allows 400 tries.
    for (int tries = CopyCount(scatter) * TriesForAFreeSpot;
         tries > 0 && std::ssize(transforms) < CopyCount(scatter); --tries) {
        const Vector3 spot = anySpot();
        if (std::ranges::any_of(transforms, [&](const Matrix4& other) {
                return Vector3::Distance(other.GetPosition(), spot) < apart;
            }))
            continue;
        const Vector3 angles{between(-tilt, tilt), between(0, 360), between(-tilt, tilt)};
        transforms.push_back(Matrix4::TRS(spot, Quaternion::Euler(angles),
                                          Vector3::One * between(sizes.x, sizes.y)));
    }
    return transforms;
}

/// The highest point of the ground over (x, z).
std::optional<float> GroundHeight(const Facets& ground, Vector2 spot) {
    std::optional<float> highest;
    for (const Facet& facet : ground) {
        float area = 0, height = 0;
        bool isInside = true;
        for (int i = 0; i < 3 && isInside; ++i) {
            // A share is twice the area, seen from above, between the spot and the two other
            // corners, and it weighs this corner's height. Shares 1, 1 and 2 with heights 0, 0 and
            // 4 give 8 / 4 = 2. A negative share rules the facet out.
            const float share = Vector2::Cross(facet.corners[(i + 2) % 3].position.XZ() - spot,
                                               facet.corners[(i + 1) % 3].position.XZ() - spot);
            isInside = share >= 0;
            area += share;
            height += share * facet.corners[i].position.y;
        }
        // A facet seen edge-on has no area to divide by.
        if (isInside && area > 0)
            highest = std::max(highest.value_or(-Math::Infinity), height / area);
    }
    return highest;
}

}

std::vector<Placement> PlaceCopies(const Node& shape, const Facets& ground) {
    Transforms transforms = Spots(shape);
    // The order sets the nesting: rings stand inside the copies of a row, and rows inside
    // scattered ones. Two spots, a repeat of 3 and a ring of 4 make 24 copies.
    for (const auto& [key, make] :
         {std::pair("scatter", &Scatter), {"repeat", &Row}, {"ring", &Ring}}) {
        const Node* node = shape.Find(key);
        if (!node)
            continue;
        const Transforms inner = make(*node);
        if (inner.size() * transforms.size() > MaxCopies)
            node->Fail(fmt::format("more than {} copies", MaxCopies));
        // Empties the list for the products while the loop runs over the old one.
        for (const Matrix4& outer : std::exchange(transforms, {})) {
            for (const Matrix4& copy : inner)
                transforms.push_back(outer * copy);
        }
    }

    RandomGenerator chance(Math::RoundToInt(NumberOr(shape, "seed", 0)));
    std::vector<Placement> placements;
    for (Matrix4& transform : transforms) {
        // Without drop the lift is 0 and the copy stays. With it, no ground below gives no lift,
        // and the copy is left out without drawing a seed.
        const std::optional<float> lift =
            IsOn(shape, "drop") ? GroundHeight(ground, transform.GetPosition().XZ()) : 0.0f;
        if (lift)
            placements.push_back(
                {Matrix4::Translate(Vector3::Up * *lift) * transform, chance.Next()});
    }
    return placements;
}

}
