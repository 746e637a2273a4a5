/*
 * Builds the facets of a single shape from its options. MakeShape finds the kind in the Kinds
 * table and calls its maker, which reads sizes and options through Shape. Round kinds turn a side
 * profile around the y axis, upright ones extrude an outline, and others go straight to a box,
 * grid, tube or strip. Texture projection, deformation and normals follow in that order, since
 * each relies on the corners as the step before left them.
 */
#include "engine/render/mesh/recipe/recipe_shapes.h"

#include "engine/render/mesh/outline.h"
#include "engine/render/mesh/recipe/recipe_values.h"
#include "engine/render/mesh/recipe/solids.h"

namespace Engine::Recipe {

namespace {

constexpr int MaxSides = 128;
constexpr int SmoothingSteps = 4;
// A straight side has no corners between its ends, so a bend needs added rows to show as a curve.
constexpr int RowsForBending = 6;
// In degrees. The right angles of a box lie above the crisp limit and stay sharp, but below the
// soft one, which smooths them.
constexpr float CrispCrease = 50, SoftCrease = 100, FlatCrease = 0.5f;

using Solids::Profile;

/// One shape of a recipe, with the options that several kinds share.
struct Shape {
    // Both nodes are borrowed and must outlive the Shape. The first holds the whole map of the
    // shape, the second the entry under its kind, such as the sizes of a box.
    const Node& options;
    const Node& value;
    Fineness fineness;

    int SidesFor(float radius, float share = 1) const {
        if (const Node* sides = options.Find("sides"))
            return Count(*sides, 3, MaxSides);
        // Grows with the square root of the radius, so large shapes do not get too many sides. At
        // radius 1 and detail 1 this gives 9, doubled to 18, and a multiple of 4 rounds that up to
        // 20. The rounding comes after the clamp, so the result can pass 48. A count given as
        // sides skips all of this.
        const int wanted = Math::RoundToInt((4 + 5 * std::sqrt(radius)) * fineness.detail * share);
        const int multiple = fineness.sideMultiple;
        return (Math::Clamp(wanted * 2, 6, 48) + multiple - 1) / multiple * multiple;
    }

    int GetRows() const {
        if (const Node* rows = options.Find("rows"))
            return Count(*rows, 1, MaxSides);
        return fineness.rows == 1 && options.Find("bend") ? RowsForBending : fineness.rows;
    }

    float GetRounding() const { return NumberOr(options, "round", 0); }

    /// For a curve smoothed by default or by `smooth: true`, and for a lathe's `outline`.
    int GetSmoothingSteps() const {
        return std::max(2, Math::RoundToInt(SmoothingSteps * fineness.curveDetail));
    }

    int GetRoundingSteps() const {
        const float size = GetRounding() * fineness.detail;
        // A rounding of 0.1 takes two steps at full detail but one at half detail, where its size
        // counts as 0.05.
        return size >= 0.25f ? 3 : (size >= 0.06f ? 2 : 1);
    }

    template <class Point>
    std::vector<Point> Smoothed(const std::vector<Point>& points, bool isClosed,
                                bool byDefault = false) const {
        const Node* smooth = options.Find("smooth");
        // A number sets the steps itself, while true or false switches between the usual steps and
        // one. Without the option the caller's default decides.
        const int steps = !smooth              ? (byDefault ? GetSmoothingSteps() : 1)
                          : smooth->IsNumber() ? Count(*smooth, 1, 16)
                                               : (smooth->AsBool() ? GetSmoothingSteps() : 1);
        return Outline::Smoothed(points, steps, isClosed);
    }

    Facets Turned(const Profile& profile) const {
        // The rows are cut in before turning, so that bends, gradients and bands find corners
        // along the height.
        const Profile cut = Solids::Divided(profile, GetRows());
        // A custom outline takes the place of the circle, so sides and arc have no effect with it.
        if (const Node* outline = options.Find("outline"))
            return Solids::Lathe(cut, Solids::Loop(Outline::Smoothed(FlatPoints(*outline, 3),
                                                                     GetSmoothingSteps(), true)));
        const float radius = std::ranges::max(profile, {}, &Vector2::x).x;
        return Solids::Lathe(cut, Solids::Circle(SidesFor(radius), NumberOr(options, "arc", 360)));
    }

    /// Closes both ends of the side, unless the shape is `open`.
    Facets TurnedSolid(Profile side) const {
        if (!IsOn(options, "open")) {
            // An end that is off the axis gets a point on the axis at the same height, which
            // becomes a flat cap. A cylinder of radius 1 and height 2 runs (0, -1), (1, -1), (1,
            // 1), (0, 1). A cone's tip is on the axis already and needs none.
            if (side.front().x > 0)
                side.insert(side.begin(), side.front().WithX(0));
            if (side.back().x > 0)
                side.push_back(side.back().WithX(0));
        }
        // Rounding comes after closing, because the rims are corners of the profile only once the
        // caps are there.
        return Turned(Solids::Rounded(side, GetRounding(), GetRoundingSteps()));
    }

    /// Stands an outline of (x, y) upright, centred in z.
    Facets Extruded(const std::vector<Vector2>& outline, float depth) const {
        Facets facets = Solids::Slab(outline, depth, GetRounding(), GetRoundingSteps());
        // Turns the slab's thickness onto z, then shifts it by half the depth to put its middle at
        // z = 0.
        facets.Transform(
            Matrix4::TRS({0, 0, depth / 2}, Quaternion::Euler(-90, 0, 0), Vector3::One));
        return facets;
    }

    /// Points whose fourth number, where they lack one, runs between the two of `sizes`.
    std::vector<Vector4> ReadPath(Vector2 sizes) const {
        std::vector<Vector4> path;
        // One point would make the division by size - 1 below a division by zero.
        if (value.size() < 2)
            value.Fail("expected at least 2 points");
        for (const Node& point : value) {
            std::vector<float> numbers = Numbers(point, 2, 4);
            // Two numbers are x and z on the ground: [3, 5] becomes (3, 0, 5).
            if (numbers.size() == 2)
                numbers.insert(numbers.begin() + 1, 0);
            // Added even when the point has its own fourth number, which then comes first and is
            // the one used. For three points and sizes 0.1 to 0.3 the values are 0.1, 0.2 and 0.3.
            numbers.push_back(Math::Lerp(sizes.x, sizes.y, path.size() / (value.size() - 1.0f)));
            path.emplace_back(numbers[0], numbers[1], numbers[2], numbers[3]);
        }
        return path;
    }
};

Facets MakeBox(const Shape& shape) {
    return Solids::Box(Triple(shape.value), shape.GetRounding(), shape.GetRoundingSteps(),
                       shape.GetRows());
}

// Makes a sphere of the largest radius and squeezes it to the three radii, so one profile serves
// for ellipsoids too. An angle of -90 gives a full ball and 0 the upper half, with its base at y =
// 0.
Facets MakeBallFrom(const Shape& shape, float fromDegrees) {
    const Vector3 radii = Triple(shape.value);
    const float radius = std::max({radii.x, radii.y, radii.z});
    if (std::min({radii.x, radii.y, radii.z}) <= 0)
        shape.value.Fail("a radius must be above 0");
    // Keeps the steps up the side in proportion to those around: 20 sides give a ball 10 steps and
    // a dome 5.
    const int steps =
        std::max(2, Math::RoundToInt(shape.SidesFor(radius) * (90 - fromDegrees) / 360));
    Profile side = Solids::Arc({}, radius, fromDegrees, 90, steps);
    // Starting at the centre adds the floor of the dome.
    if (fromDegrees == 0 && !IsOn(shape.options, "open"))
        side.insert(side.begin(), Vector2::Zero);
    Facets facets = shape.Turned(side);
    facets.Transform(Matrix4::Scale(radii / radius));
    return facets;
}

Facets MakeCylinder(const Shape& shape) {
    const std::vector<float> sizes = Sizes(shape.value, 2, 3);
    const float topRadius = sizes.size() == 3 ? sizes[2] : sizes[0];
    return shape.TurnedSolid({{sizes[0], -sizes[1] / 2}, {topRadius, sizes[1] / 2}});
}

Facets MakeCone(const Shape& shape) {
    const std::vector<float> sizes = Sizes(shape.value, 2, 2);
    return shape.TurnedSolid({{sizes[0], -sizes[1] / 2}, {0, sizes[1] / 2}});
}

Facets MakeCapsule(const Shape& shape) {
    const std::vector<float> sizes = Sizes(shape.value, 2, 2);
    // The given height includes both round ends: radius 0.5 and height 2 leave a reach of 0.5 on
    // either side of the middle. A height below the diameter gives a ball.
    const float radius = sizes[0], reach = std::max(sizes[1] / 2 - radius, 0.0f);
    const int steps = std::max(2, shape.SidesFor(radius) / 4);
    Profile side = Solids::Arc({0, -reach}, radius, -90, 0, steps);
    for (Vector2 point : Solids::Arc({0, reach}, radius, 0, 90, steps))
        side.push_back(point);
    return shape.Turned(side);
}

Facets MakeTorus(const Shape& shape) {
    const std::vector<float> sizes = Sizes(shape.value, 2, 2);
    const int steps = Math::Clamp(Math::RoundToInt(5 + 7 * std::sqrt(sizes[1])), 6, 12);
    // The profile is a full circle that meets itself, so it goes to Turned directly; TurnedSolid
    // would add caps towards the axis.
    return shape.Turned(Solids::Arc({sizes[0], 0}, sizes[1], -180, 180, steps));
}

Facets MakeDisc(const Shape& shape) {
    const std::vector<float> radii = Sizes(shape.value, 1, 2);
    // The profile runs inward, as the top of a cylinder does. A second radius leaves a hole of
    // that size.
    return shape.Turned({{radii[0], 0}, {radii.size() == 2 ? radii[1] : 0, 0}});
}

Facets MakeLathe(const Shape& shape) {
    Profile side = shape.Smoothed(FlatPoints(shape.value, 2), false);
    Profile closed = side;
    closed.insert(closed.end(), {side.back().WithX(0), side.front().WithX(0)});
    // Lets the points be listed from either end. Joined up along the axis, a side listed from
    // bottom to top has a positive area, and one listed the other way is reversed to match. An
    // open lathe keeps the order given.
    if (!IsOn(shape.options, "open") && Outline::SignedArea(closed) < 0)
        std::ranges::reverse(side);
    return shape.TurnedSolid(side);
}

Facets MakePlane(const Shape& shape) {
    const int cells = shape.GetRows();
    return Solids::HeightField(Pair(shape.value), {cells, cells}, [](Vector2) { return 0.0f; });
}

Facets MakeQuad(const Shape& shape) {
    Facets facets = MakePlane(shape);
    facets.Transform(Matrix4::Rotate(Quaternion::Euler(-90, 0, 0)));
    return facets;
}

Facets MakeExtrusion(const Shape& shape) {
    return shape.Extruded(shape.Smoothed(FlatPoints(shape.value, 3), true),
                          NumberOr(shape.options, "depth", 0.1f));
}

Facets MakeSlab(const Shape& shape) {
    return Solids::Slab(shape.Smoothed(FlatPoints(shape.value, 3), true),
                        NumberOr(shape.options, "height", 0.1f), shape.GetRounding(),
                        shape.GetRoundingSteps());
}

Facets MakeStar(const Shape& shape) {
    const std::vector<float> sizes = Sizes(shape.value, 1, 3);
    const float inner = sizes.size() > 1 ? sizes[1] : sizes[0] / 2;
    // Tips and notches alternate, so five tips make 10 corners, 36 degrees apart, the first
    // pointing straight up.
    const int corners = 2 * Math::Clamp(sizes.size() > 2 ? Math::RoundToInt(sizes[2]) : 5, 2, 32);
    std::vector<Vector2> outline;
    for (int i = 0; i < corners; ++i)
        outline.push_back(Vector2(0, i % 2 ? inner : sizes[0]).Rotated(360.0f * i / corners));
    return shape.Extruded(shape.Smoothed(outline, true),
                          NumberOr(shape.options, "depth", sizes[0] * 0.4f));
}

Facets MakeRoof(const Shape& shape) {
    const Vector3 size = Triple(shape.value), half = size / 2;
    return shape.Extruded({{-half.x, -half.y}, {half.x, -half.y}, {0, half.y}}, size.z);
}

/// An arch-topped door or window.
Facets MakeArch(const Shape& shape) {
    const Vector3 size = Triple(shape.value), half = size / 2;
    // The half circle is as wide as the arch and its centre lies half a width below the top. A
    // size of 1 by 2 puts the centre at y = 0.5 and the feet at y = -1.
    std::vector<Vector2> outline =
        Solids::Arc({0, half.y - half.x}, half.x, 0, 180, std::max(2, shape.SidesFor(half.x) / 2));
    // If the height is no more than the radius there is no room for straight legs, and the curve
    // alone is the outline.
    if (size.y > half.x)
        outline.insert(outline.end(), {{-half.x, -half.y}, {half.x, -half.y}});
    return shape.Extruded(outline, size.z);
}

Facets MakeTube(const Shape& shape) {
    const bool isClosed = IsOn(shape.options, "closed");
    const std::vector<Vector4> path =
        shape.ReadPath(ValueOr(shape.options, "radius", Pair, {0.1f, 0.1f}));
    // The widest point sets the sides for the whole tube, as its rings must match to be joined.
    const float radius = std::ranges::max(path, {}, &Vector4::w).w;
    return Solids::Tube(shape.Smoothed(path, isClosed, true), shape.SidesFor(radius, 0.75f),
                        isClosed);
}

Facets MakePath(const Shape& shape) {
    const bool isClosed = IsOn(shape.options, "closed");
    const std::vector<Vector4> path = shape.ReadPath(ValueOr(shape.options, "width", Pair, {1, 1}));
    return Solids::Strip(shape.Smoothed(path, isClosed, true), isClosed);
}

/// Rows of heights, the first at the far (+z) edge, sampled at (u, v).
float SampleHeights(const std::vector<std::vector<float>>& rows, Vector2 uv) {
    const auto sample = [](size_t count, float share, auto valueAt) {
        const float place = Math::Clamp01(share) * (count - 1);
        const size_t first = static_cast<size_t>(place);
        // Used first between rows and then between columns. With three rows, a v of 0.75 becomes
        // share 0.25 and place 0.5, halfway between the first row and the second. Each row is
        // sampled by its own length, so rows may differ.
        return Math::SmoothStep(valueAt(first), valueAt(std::min(first + 1, count - 1)),
                                place - first);
    };
    return sample(rows.size(), 1 - uv.y, [&](size_t row) {
        return sample(rows[row].size(), uv.x, [&](size_t column) { return rows[row][column]; });
    });
}

Facets MakeTerrain(const Shape& shape) {
    const Vector2 size = Pair(shape.value);
    const auto readRows = [&](std::string_view key, size_t least, size_t most) {
        std::vector<std::vector<float>> rows;
        if (const Node* list = shape.options.Find(key)) {
            for (const Node& row : *list)
                rows.push_back(Numbers(row, least, most));
        }
        return rows;
    };
    const auto heights = readRows("heights", 1, MaxSides), hills = readRows("hills", 4, 4);
    // The ground has its own default of 24 cells each way, whatever rows the fineness asks for, so
    // that hills have corners to show on.
    const int cells = shape.options.Find("rows") ? shape.GetRows() : 24;
    return Solids::HeightField(size, {cells, cells}, [&](Vector2 at) {
        const Vector2 uv(at.x / size.x + 0.5f, at.y / size.y + 0.5f);
        float height = heights.empty() ? 0 : SampleHeights(heights, uv);
        // A hill is x, z, radius and height, added to the ground and to other hills. [0, 0, 2, 1]
        // adds 1 at its centre, 0.5 at distance 1 and 0 at distance 2.
        for (const std::vector<float>& hill : hills)
            height +=
                Math::SmoothStep(hill[3], 0, Vector2::Distance(at, {hill[0], hill[1]}) / hill[2]);
        return height;
    });
}

Facets MakeSurface(const Shape& shape) {
    const Node& rows = shape.value;
    if (!rows.IsList() || rows.size() < 2 || rows[0].size() < 2)
        rows.Fail("expected at least two rows of two points");
    // These count cells, one fewer than the points. The check above keeps both at 1 or more, so
    // the divisions below hold.
    const int lastRow = rows.size() - 1, lastColumn = rows[0].size() - 1;
    for (const Node& row : rows) {
        if (!row.IsList() || row.size() != rows[0].size())
            row.Fail("every row needs as many points as the first");
    }
    Facets facets;
    facets.AddGrid(lastRow, lastColumn, [&](int row, int column) {
        const std::vector<float> point = Numbers(rows[row][column], 3, 5);
        const Vector2 even(float(column) / lastColumn, float(row) / lastRow);
        // A texture position needs both extra numbers; a point with four falls back to even
        // spacing.
        return FacetCorner{{point[0], point[1], point[2]},
                           point.size() == 5 ? Vector2(point[3], point[4]) : even};
    });
    return facets;
}

struct Kind {
    std::string_view name;
    Facets (*make)(const Shape&);
    float creaseDegrees;
};

// IsShapeKind and MakeShape both search this table, so a new kind needs a maker and a row here.
constexpr Kind Kinds[] = {
    {"box", MakeBox, CrispCrease},
    {"ball", [](const Shape& shape) { return MakeBallFrom(shape, -90); }, SoftCrease},
    {"dome", [](const Shape& shape) { return MakeBallFrom(shape, 0); }, 70},
    {"cylinder", MakeCylinder, CrispCrease},
    {"cone", MakeCone, CrispCrease},
    {"capsule", MakeCapsule, SoftCrease},
    {"torus", MakeTorus, SoftCrease},
    {"disc", MakeDisc, CrispCrease},
    {"lathe", MakeLathe, CrispCrease},
    {"plane", MakePlane, SoftCrease},
    {"quad", MakeQuad, SoftCrease},
    {"extrude", MakeExtrusion, CrispCrease},
    {"slab", MakeSlab, CrispCrease},
    {"star", MakeStar, CrispCrease},
    {"roof", MakeRoof, CrispCrease},
    {"arch", MakeArch, CrispCrease},
    {"tube", MakeTube, SoftCrease},
    {"path", MakePath, SoftCrease},
    {"terrain", MakeTerrain, SoftCrease},
    {"surface", MakeSurface, SoftCrease},
};

/// Depends on the position alone, so corners that meet stay together.
Vector3 Lump(Vector3 at, float seed) {
    Vector3 offset;
    for (int axis = 0; axis < 3; ++axis) {
        // Gives each axis its own part of the noise, so the three offsets differ, and another seed
        // moves them all elsewhere.
        const float shift = seed * 7.31f + axis * 19.7f + 0.37f;
        offset[axis] = Math::Noise(at.x + shift, at.y - at.z * 0.6f + 0.5f) +
                       Math::Noise(at.z - shift, at.y * 0.8f + at.x * 0.6f + shift) - 1;
    }
    return offset * 2;
}

void Deform(const Node& options, Facets& facets) {
    // Taken before any corner moves, so that all corners are measured against the same box.
    const Bounds bounds = facets.ComputeBounds();
    const Vector2 taper = ValueOr(options, "taper", Pair, Vector2::One);
    const Vector2 bend = ValueOr(options, "bend", Pair, {});
    const Vector3 lumps = ValueOr(options, "lumpy", Triple, {});
    const float lumpSize = NumberOr(options, "grain", 0.45f * bounds.extents.Length());
    const float seed = NumberOr(options, "seed", 0);
    facets.ForEachCorner([&](FacetCorner& corner) {
        Vector3& at = corner.position;
        // Has to be read before the lumps move the corner, or they would also change how far it
        // tapers and bends.
        const float height = Math::InverseLerp(bounds.Min().y, bounds.Max().y, at.y);
        if (lumps != Vector3::Zero)
            at += Vector3::Scale(Lump(at / lumpSize, seed), lumps);
        // The base keeps its width and place. A taper of 0.5 leaves 0.75 of the width halfway up
        // and half at the top; a bend of 1 shifts by 0.25 halfway up and by 1 at the top.
        at.x = at.x * Math::Lerp(1, taper.x, height) + bend.x * height * height;
        at.z = at.z * Math::Lerp(1, taper.y, height) + bend.y * height * height;
    });
}

void MapTexture(const Node& options, Facets& facets) {
    if (const Node* side = options.Find("project")) {
        const bool isTop = side->AsText() == "top";
        if (!isTop && side->AsText() != "front" && side->AsText() != "back")
            side->Fail("expected front, back or top");
        const Bounds bounds = facets.ComputeBounds();
        const Vector3 min = bounds.Min(), max = bounds.Max();
        // The index of the axis that runs up the picture: z when seen from above, otherwise y.
        const int up = isTop ? 2 : 1;
        facets.ForEachCorner([&](FacetCorner& corner) {
            const float across = Math::InverseLerp(min.x, max.x, corner.position.x);
            // Left and right change places between the front and the back view, so the front is
            // mirrored.
            corner.uv = {side->AsText() == "front" ? 1 - across : across,
                         Math::InverseLerp(min[up], max[up], corner.position[up])};
        });
    }
}

}

bool IsShapeKind(std::string_view key) {
    return std::ranges::find(Kinds, key, &Kind::name) != std::end(Kinds);
}

Facets MakeShape(const Node& options, const Node& kindNode, const Fineness& fineness) {
    // The key must be one that IsShapeKind accepts, as the entry found is used directly.
    const Kind& kind = *std::ranges::find(Kinds, kindNode.GetKey(), &Kind::name);
    Facets facets = kind.make({options, kindNode, fineness});
    // Before the deformation, so the picture bends and tapers along with the shape.
    MapTexture(options, facets);
    Deform(options, facets);
    const bool isSoftened = options.Find("round") || options.Find("smooth");
    // Raises a crisp limit of 50 to 65, so that the small steps of a rounded edge shade as one
    // curve. Soft kinds stay at 100.
    const float crease = isSoftened ? std::max(kind.creaseDegrees, 65.0f) : kind.creaseDegrees;
    // Comes last because the deformation moves corners. The flat option overrides crease, which in
    // turn overrides the limit of the kind.
    facets.ComputeNormals(IsOn(options, "flat") ? FlatCrease : NumberOr(options, "crease", crease));
    return facets;
}

}
