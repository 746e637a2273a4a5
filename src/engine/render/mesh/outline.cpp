/*
 * Fills flat outlines with triangles, finds the rims of flat meshes and offsets paths sideways.
 * Filling cuts one corner at a time from a list of point numbers first put in clockwise order;
 * tracing cancels the edges that triangles share and follows the rest from vertex to vertex.
 */
#include "engine/render/mesh/outline.h"

#include <map>
#include <unordered_map>

namespace Engine::Outline {

namespace {

constexpr float MaxMitre = 2.5f;

// For a clockwise triangle. A point on an edge counts as inside, but one at the same place as a
// corner does not, so repeated points do not block an ear.
bool IsInside(Vector2 point, Vector2 a, Vector2 b, Vector2 c) {
    return point != a && point != b && point != c && Vector2::Cross(b - a, point - a) <= 0 &&
           Vector2::Cross(c - b, point - b) <= 0 && Vector2::Cross(a - c, point - c) <= 0;
}

}

// Sums the cross products of neighbours: the square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 +
// 0, halved to 1.
float SignedArea(std::span<const Vector2> points) {
    float doubled = 0;
    for (size_t i = 0; i < points.size(); ++i)
        doubled += Vector2::Cross(points[i], points[(i + 1) % points.size()]);
    return doubled / 2;
}

std::vector<uint32_t> Triangulate(std::span<const Vector2> points) {
    std::vector<uint32_t> left(points.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    if (SignedArea(points) > 0)
        std::ranges::reverse(left);

    size_t at = 0, misses = 0;
    while (left.size() >= 3) {
        at %= left.size();
        const uint32_t before = left[(at + left.size() - 1) % left.size()], tip = left[at],
                       after = left[(at + 1) % left.size()];
        const Vector2 a = points[before], b = points[tip], c = points[after];
        const bool isConvex = Vector2::Cross(b - a, c - b) < 0;
        const bool isEar = isConvex && std::ranges::none_of(left, [&](uint32_t other) {
                               return IsInside(points[other], a, b, c);
                           });
        // After a full round without an ear, the next corner is cut anyway, so the loop ends even
        // for an outline that crosses itself. It gives a triangle only if it is convex.
        if (!isEar && ++misses <= left.size()) {
            ++at;
            continue;
        }
        if (isConvex)
            triangles.insert(triangles.end(), {before, tip, after});
        left.erase(left.begin() + at);
        // Skipping a point gives plumper triangles than a fan from one corner would.
        ++at;
        misses = 0;
    }
    return triangles;
}

Vector2 LeftOffset(std::span<const Vector2> points, size_t index, bool isClosed) {
    const size_t count = points.size();
    const size_t before = index > 0 ? index - 1 : (isClosed ? count - 1 : 0);
    const size_t after = index + 1 < count ? index + 1 : (isClosed ? 0 : index);
    const Vector2 in = (points[index] - points[before]).Normalized();
    const Vector2 out = (points[after] - points[index]).Normalized();
    const Vector2 along = (in + out).Normalized();
    // At a right-angled corner this is about 0.71, so the offset is 1.41 long. The floor of 1 /
    // 2.5 holds sharper corners to 2.5.
    const float cosine = std::max(Vector2::Dot(along, in), Vector2::Dot(along, out));
    return along.Perpendicular() / std::max(cosine, 1 / MaxMitre);
}

std::vector<std::vector<uint32_t>> TraceRims(std::span<const uint32_t> triangles) {
    // An edge shared by two triangles lies inside; what is left once each pair cancels is the rim.
    std::map<std::pair<uint32_t, uint32_t>, std::pair<uint32_t, uint32_t>> edges;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        for (int side = 0; side < 3; ++side) {
            const uint32_t from = triangles[i + side];
            const uint32_t to = triangles[i + (side + 1) % 3];
            // Holds references to `from` and `to`, so both must stay named variables that outlive
            // it.
            const auto key = std::minmax(from, to);
            // The key ignores direction so that neighbours cancel, while the value keeps it for
            // tracing: triangles 0, 1, 2 and 0, 2, 3 lose edge 0-2 and leave the loop 0, 1, 2, 3.
            if (!edges.erase(key))
                edges.emplace(key, std::pair(from, to));
        }
    }
    std::unordered_map<uint32_t, uint32_t> next;
    for (const auto& [key, edge] : edges)
        next[edge.first] = edge.second;
    std::vector<std::vector<uint32_t>> rims;
    uint32_t start = 0;
    while (next.contains(start)) {
        std::vector<uint32_t> rim;
        uint32_t highest = start;
        uint32_t at = start;
        do {
            rim.push_back(at);
            highest = std::max(highest, at);
            const auto step = next.find(at);
            // Stops a trail that runs out, or one that circles without coming back to its start.
            if (step == next.end() || rim.size() > next.size())
                break;
            at = step->second;
        } while (at != start);
        rims.push_back(std::move(rim));
        start = highest + 1;
    }
    return rims;
}

}
