/*
 * Builds solids and sheets as facets from flat outlines, profiles and paths. Each builder hands
 * AddGrid a function that gives the corner at a row and column; Box and Slab then close the top
 * and bottom with lids, and an open Strip gets fans at its ends. A shape that closes on itself
 * visits its first point again in a last column or row, so that the texture runs on to its end
 * there instead of jumping back to 0.
 */
#include "engine/render/mesh/recipe/solids.h"

#include "engine/render/mesh/outline.h"

namespace Engine::Solids {

namespace {

// Each half-round end is a fan of six triangles, 30 degrees apiece.
constexpr int StripEndSteps = 6;

Vector2 Heading(float degrees) {
    return {std::cos(degrees * Math::DegToRad), std::sin(degrees * Math::DegToRad)};
}

// The y of a flat point becomes z; height takes its place.
Vector3 Lifted(Vector2 ground, float height) {
    return {ground.x, height, ground.y};
}

// `steps` must be at least 1, since 0 / 0 would give a NaN that spreads into positions.
float Share(int index, size_t steps) {
    return static_cast<float>(index) / steps;
}

/// How far along the line each point lies, from 0 to 1.
std::vector<float> SharesOfLength(const Profile& line) {
    // Sums the lengths first and scales them afterwards: spans of 1 and 3 give 0, 1, 4 and then 0,
    // 0.25, 1.
    std::vector<float> shares{0};
    for (size_t i = 1; i < line.size(); ++i)
        shares.push_back(shares.back() + Vector2::Distance(line[i - 1], line[i]));
    const float length = shares.back();
    for (float& share : shares)
        share = Math::InverseLerp(0, length, share);
    return shares;
}

/// The side of a slab, as (how far in from the outline, height).
Profile EdgeProfile(float height, float rounding, int steps) {
    if (rounding <= 0)
        return {{0, 0}, {0, height}};
    // Runs from the bottom rim outward, up the side and back in. Height 10 with rounding 2 goes
    // from (2, 0) to (0, 2), then from (0, 8) to (2, 10); the straight side is the gap between the
    // two arcs.
    Profile edge = Arc({rounding, rounding}, rounding, 270, 180, steps);
    for (Vector2 point : Arc({rounding, height - rounding}, rounding, 180, 90, steps))
        edge.push_back(point);
    return edge;
}

// Fills the outline twice, with the texture stretched over its bounding box. The outline must not
// be empty.
void AddLids(Facets& facets, const std::vector<Vector2>& outline, float bottom, float top) {
    Vector2 min = outline.front(), max = min;
    for (Vector2 point : outline) {
        min = Vector2::Min(min, point);
        max = Vector2::Max(max, point);
    }
    const auto corner = [&](uint32_t index, float height) {
        const Vector2 point = outline[index];
        return FacetCorner{
            Lifted(point, height),
            {Math::InverseLerp(min.x, max.x, point.x), Math::InverseLerp(min.y, max.y, point.y)}};
    };
    const std::vector<uint32_t> indices = Outline::Triangulate(outline);
    for (size_t i = 0; i < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        facets.AddTriangle(corner(a, top), corner(b, top), corner(c, top));
        // b and c change places, so that the lower lid faces the other way from the upper one.
        facets.AddTriangle(corner(a, bottom), corner(c, bottom), corner(b, bottom));
    }
}

// `across` is a unit vector at right angles to `along`; together they fix where a ring's first
// side lies.
struct TubeRing {
    Vector3 center;
    Vector3 along;
    Vector3 across;
    float radius;
};

/// Each ring is turned from the one before as little as can be, so that the tube never twists.
std::vector<TubeRing> RingsAlong(const std::vector<Vector4>& path, bool isClosed) {
    const int count = static_cast<int>(path.size());
    const auto at = [&](int i) {
        // A closed path wraps around, with `count` added so that -1 gives the last point. On an
        // open path the end point stands in for its own missing neighbour.
        return path[isClosed ? (i + count) % count : Math::Clamp(i, 0, count - 1)];
    };
    std::vector<TubeRing> rings;
    for (int i = 0; i < count; ++i) {
        const Vector3 center = at(i).XYZ();
        // Adding unit directions makes both spans count alike, however long each is, so a ring at
        // a bend halves the angle.
        const Vector3 along =
            ((center - at(i - 1).XYZ()).Normalized() + (at(i + 1).XYZ() - center).Normalized())
                .Normalized();
        const Vector3 across =
            rings.empty()
                ? along.AnyPerpendicular()
                : Quaternion::FromToRotation(rings.back().along, along) * rings.back().across;
        rings.push_back({center, along, across, at(i).w});
    }
    return rings;
}

void RoundOffEnds(std::vector<TubeRing>& rings) {
    // Moves a ring out by the sine of the angle and shrinks it by the cosine. A radius of 1 at 45
    // degrees gives 0.71 for both; at 90 degrees the ring closes to a point one radius beyond the
    // end.
    const auto beyond = [](TubeRing ring, float degrees) {
        ring.center += ring.along * (ring.radius * Heading(degrees).y);
        ring.radius *= Heading(degrees).x;
        return ring;
    };
    // Copies, because the insertions move the rings and put a new one in front.
    const TubeRing first = rings.front(), last = rings.back();
    rings.insert(rings.begin(), {beyond(first, -90), beyond(first, -45)});
    rings.insert(rings.end(), {beyond(last, 45), beyond(last, 90)});
}

void AddStripEnd(Facets& facets, Vector3 center, Vector2 side) {
    // Turns half a circle from `side`, always in the same sense, so the caller picks by the sign
    // of `side` which way the end bulges.
    const auto rim = [&](int step) {
        return FacetCorner{center + Lifted(side.Rotated(-180 * Share(step, StripEndSteps)), 0)};
    };
    for (int step = 0; step < StripEndSteps; ++step)
        facets.AddTriangle({center}, rim(step), rim(step + 1));
}

}

std::vector<Vector2> Circle(int sides, float arcDegrees) {
    std::vector<Vector2> ring;
    // Makes `sides` + 1 points centred on 90 degrees, which is +z: two sides over 180 degrees lie
    // at 0, 90 and 180.
    for (int side = 0; side <= sides; ++side)
        ring.push_back(Heading(90 + (Share(side, sides) - 0.5f) * arcDegrees));
    // Rounding in the sine and cosine would leave the last point slightly off the first, and a
    // hairline gap in the surface.
    if (arcDegrees >= 360)
        ring.back() = ring.front();
    return ring;
}

std::vector<Vector2> Loop(std::vector<Vector2> outline) {
    if (Outline::SignedArea(outline) < 0)
        std::ranges::reverse(outline);
    outline.push_back(outline.front());
    return outline;
}

Profile Arc(Vector2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    Profile arc;
    for (int step = 0; step <= steps; ++step)
        arc.push_back(center +
                      Heading(Math::Lerp(fromDegrees, toDegrees, Share(step, steps))) * radius);
    return arc;
}

Profile Rounded(const Profile& profile, float radius, int steps) {
    if (radius <= 0 || profile.size() < 3)
        return profile;
    Profile rounded{profile.front()};
    for (size_t i = 1; i + 1 < profile.size(); ++i) {
        const Vector2 corner = profile[i];
        const auto toward = [&](Vector2 other) {
            // Stops at the middle of the edge, so that the curves of two neighbouring corners
            // cannot overlap: on an edge of length 4, a radius of 3 becomes 2.
            return corner + Vector2::ClampLength((other - corner) / 2, radius);
        };
        const Vector2 from = toward(profile[i - 1]), to = toward(profile[i + 1]);
        for (int step = 0; step <= steps; ++step) {
            const float t = Share(step, steps);
            // A quadratic Bezier curve with the corner as its control point. It starts and ends
            // along the two edges but does not pass through the corner.
            rounded.push_back(
                Vector2::Lerp(Vector2::Lerp(from, corner, t), Vector2::Lerp(corner, to, t), t));
        }
    }
    rounded.push_back(profile.back());
    return rounded;
}

Profile Divided(const Profile& profile, int pieces) {
    const auto [lowest, highest] = std::ranges::minmax(profile, {}, &Vector2::y);
    const float rowHeight = (highest.y - lowest.y) / pieces;
    Profile divided{profile.front()};
    for (size_t i = 1; i < profile.size(); ++i) {
        const Vector2 from = profile[i - 1], to = profile[i];
        for (int cut = 1; cut < pieces; ++cut) {
            // Cuts must follow the direction of the edge. With four pieces from 0 to 8, a rising
            // edge tries 2, 4, 6 and a falling one 6, 4, 2.
            const float height = lowest.y + rowHeight * (to.y > from.y ? cut : pieces - cut);
            const float t = Math::InverseLerp(from.y, to.y, height);
            // Strictly between the ends, so that a point already on a cut is not repeated.
            if (t > 0 && t < 1)
                divided.push_back(Vector2::Lerp(from, to, t));
        }
        divided.push_back(to);
    }
    return divided;
}

Facets Lathe(const Profile& profile, const std::vector<Vector2>& ring) {
    // The texture climbs by length along the profile, not by height, so that a level stretch gets
    // its share of it too.
    const std::vector<float> heights = SharesOfLength(profile);
    Facets facets;
    facets.AddGrid(profile.size() - 1, ring.size() - 1, [&](int row, int column) {
        return FacetCorner{Lifted(ring[column] * profile[row].x, profile[row].y),
                           {Share(column, ring.size() - 1), heights[row]}};
    });
    return facets;
}

Facets Box(Vector3 size, float rounding, int roundingSteps, int rows) {
    // At most half the shortest side, or the core below would turn negative.
    rounding = Math::Clamp(rounding, 0, std::min({size.x, size.y, size.z}) / 2);
    const Profile edge = Divided(EdgeProfile(size.y, rounding, roundingSteps), rows);
    // Half the size of the rectangle on which the centres of the rounded corners lie.
    const Vector2 core = size.XZ() / 2 - Vector2::One * rounding;
    const Vector2 signs[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const int pointsPerCorner = roundingSteps + 1;

    Facets facets;
    // Each corner has its own run of columns, and the step from one run to the next is a flat
    // side. With two rounding steps a run is 3 columns; column 12 is corner 4, which wraps to the
    // first corner after a full turn.
    facets.AddGrid(edge.size() - 1, 4 * pointsPerCorner, [&](int row, int column) {
        const int corner = column / pointsPerCorner;
        const float turns = corner + Share(column % pointsPerCorner, roundingSteps);
        const Vector2 ground = Vector2::Scale(core, signs[corner % 4]) +
                               Heading(90 * turns) * (rounding - edge[row].x);
        return FacetCorner{Lifted(ground, edge[row].y - size.y / 2),
                           {static_cast<float>(corner), edge[row].y / size.y}};
    });
    // Each side shows the whole texture.
    for (Facet& facet : facets) {
        // `u` holds the corner's number, so a flat side runs from 2 to 3, say; taking off the
        // smaller one makes that 0 to 1.
        const float start =
            std::ranges::min(facet.corners, {}, [](auto& c) { return c.uv.x; }).uv.x;
        for (FacetCorner& corner : facet.corners)
            corner.uv.x -= start;
    }
    // In the first and last rows the corner radius has shrunk to 0, so the rim there is the core
    // rectangle itself.
    AddLids(facets, {core, {-core.x, core.y}, -core, {core.x, -core.y}}, -size.y / 2, size.y / 2);
    return facets;
}

Facets Slab(std::vector<Vector2> outline, float height, float rounding, int roundingSteps) {
    // The order must be settled before any inset, because the left of an edge is the inside just
    // when the outline runs counterclockwise.
    if (Outline::SignedArea(outline) < 0)
        std::ranges::reverse(outline);
    // More than half the height would make the lower and upper arcs cross: height 0.2 with
    // rounding 0.3 uses 0.1.
    const Profile edge = EdgeProfile(height, std::min(rounding, height / 2), roundingSteps);
    const auto inset = [&](size_t index, float amount) {
        // The last column asks for the point after the last, which is the first again.
        index %= outline.size();
        return outline[index] + Outline::LeftOffset(outline, index, true) * amount;
    };

    Facets facets;
    facets.AddGrid(edge.size() - 1, outline.size(), [&](int row, int column) {
        return FacetCorner{Lifted(inset(column, edge[row].x), edge[row].y),
                           {Share(column, outline.size()), Share(row, edge.size() - 1)}};
    });
    std::vector<Vector2> lid;
    // The profile ends as far in as it starts, so one lid outline fits both bottom and top.
    for (size_t i = 0; i < outline.size(); ++i)
        lid.push_back(inset(i, edge.front().x));
    AddLids(facets, lid, 0, height);
    return facets;
}

Facets Tube(const std::vector<Vector4>& path, int sides, bool isClosed) {
    std::vector<TubeRing> rings = RingsAlong(path, isClosed);
    if (isClosed)
        rings.push_back(rings.front());
    else
        RoundOffEnds(rings);

    Facets facets;
    facets.AddGrid(rings.size() - 1, sides, [&](int row, int column) {
        const TubeRing& ring = rings[row];
        // The modulo puts the last column exactly on the first, while its texture coordinate still
        // reaches 1.
        const Vector2 around = Heading(360 * Share(column % sides, sides)) * ring.radius;
        return FacetCorner{ring.center + ring.across * around.x +
                               Vector3::Cross(ring.across, ring.along) * around.y,
                           {Share(column, sides), Share(row, rings.size() - 1)}};
    });
    return facets;
}

Facets Strip(const std::vector<Vector4>& path, bool isClosed) {
    std::vector<Vector2> ground;
    for (const Vector4& point : path)
        ground.push_back(point.XYZ().XZ());
    const auto leftOf = [&](size_t i) {
        return Outline::LeftOffset(ground, i, isClosed) * (path[i].w / 2);
    };

    // Four points make three rows when open and four when closed, where row 4 wraps to point 0.
    const size_t rows = isClosed ? path.size() : path.size() - 1;
    Facets facets;
    facets.AddGrid(rows, 1, [&](int row, int column) {
        const size_t i = row % path.size();
        return FacetCorner{path[i].XYZ() + Lifted(leftOf(i), 0) * (column == 0 ? 1 : -1),
                           {static_cast<float>(column), Share(row, rows)}};
    });
    if (!isClosed) {
        // The sides are opposite because the fan turns one way: from the right edge it goes around
        // behind the start, from the left edge around ahead of the end.
        AddStripEnd(facets, path.front().XYZ(), -leftOf(0));
        AddStripEnd(facets, path.back().XYZ(), leftOf(rows));
    }
    return facets;
}

Facets HeightField(Vector2 size, Vector2Int cells, const std::function<float(Vector2)>& heightAt) {
    Facets facets;
    facets.AddGrid(cells.y, cells.x, [&](int row, int column) {
        const Vector2 uv(Share(column, cells.x), Share(row, cells.y));
        // Moves the middle to the origin: for a width of 10, a share of 0 lies at -5 and a share
        // of 1 at 5.
        const Vector2 ground = Vector2::Scale(uv - Vector2::One / 2, size);
        return FacetCorner{Lifted(ground, heightAt(ground)), uv};
    });
    return facets;
}

}
