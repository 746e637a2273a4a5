#include "engine/render/mesh/outline.h"

namespace Engine::Outline {

namespace {

constexpr float MaxMitre = 2.5f;

bool IsInside(Vector2 point, Vector2 a, Vector2 b, Vector2 c) {
    return point != a && point != b && point != c && Vector2::Cross(b - a, point - a) <= 0 &&
           Vector2::Cross(c - b, point - b) <= 0 && Vector2::Cross(a - c, point - c) <= 0;
}

}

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
    const float cosine = std::max(Vector2::Dot(along, in), Vector2::Dot(along, out));
    return along.Perpendicular() / std::max(cosine, 1 / MaxMitre);
}

}
