#pragma once

#include "engine/base/math/scalar.h"
#include "engine/render/mesh/mesh_data.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Testing {

/// Positive only if the surface is closed and faces outward.
inline float VolumeOf(const Engine::MeshData& mesh) {
    const std::vector<uint32_t> indices = mesh.GetTriangles();
    const auto corner = [&](size_t i) {
        return mesh.positions[indices[i]] + Engine::Vector3(3, 5, 7);
    };
    double volume = 0;
    for (size_t i = 0; i < indices.size(); i += 3)
        volume +=
            Engine::Vector3::Dot(corner(i), Engine::Vector3::Cross(corner(i + 1), corner(i + 2))) /
            6;
    return float(volume);
}

/// Where a line from a point meets a mesh's triangle: how far along it, the first of the
/// triangle's indices, and how far the point lies towards its second and third corners.
struct Hit {
    float distance = 0;
    size_t first = 0;
    float towardsSecond = 0;
    float towardsThird = 0;

    /// The texture's coordinates at the point, from those of the triangle's corners.
    Engine::Vector2 UvIn(const Engine::MeshData& mesh, const std::vector<uint32_t>& indices) const {
        const std::vector<Engine::Vector2>& uvs = mesh.uvs[0];
        return uvs[indices[first]] * (1 - towardsSecond - towardsThird) +
               uvs[indices[first + 1]] * towardsSecond + uvs[indices[first + 2]] * towardsThird;
    }
};

/// Where the line from `origin` along `way` meets, at the nearest, the triangles among `indices`
/// whose first corner is one of the vertices `from` to `to`, from their front.
inline std::optional<Hit> HitAlong(const std::vector<Engine::Vector3>& positions,
                                   const std::vector<uint32_t>& indices, Engine::Vector3 origin,
                                   Engine::Vector3 way, uint32_t from, uint32_t to) {
    using Engine::Vector3;
    std::optional<Hit> nearest;
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        if (indices[first] < from || indices[first] >= to)
            continue;
        const Vector3 a = positions[indices[first]] - origin;
        const Vector3 ab = positions[indices[first + 1]] - origin - a,
                      ac = positions[indices[first + 2]] - origin - a;
        const Vector3 normal = Vector3::Cross(ab, ac);
        const float facing = Vector3::Dot(normal, way);
        if (facing <= 0)
            continue;
        const float distance = Vector3::Dot(normal, a) / facing;
        const Vector3 met = way * distance - a;
        const float u = Vector3::Dot(Vector3::Cross(met, ac), normal) / normal.SquaredLength();
        const float v = Vector3::Dot(Vector3::Cross(ab, met), normal) / normal.SquaredLength();
        if (u >= 0 && v >= 0 && u + v <= 1 && distance > 0 &&
            (!nearest || distance < nearest->distance))
            nearest = Hit{distance, first, u, v};
    }
    return nearest;
}

/// How far from `origin` the line from it along `way` meets, at the nearest, the triangles among
/// `indices` whose first corner is one of the vertices `from` to `to`.
inline std::optional<float> ReachAlong(const std::vector<Engine::Vector3>& positions,
                                       const std::vector<uint32_t>& indices, Engine::Vector3 origin,
                                       Engine::Vector3 way, uint32_t from, uint32_t to) {
    const std::optional<Hit> hit = HitAlong(positions, indices, origin, way, from, to);
    return hit ? std::optional(hit->distance) : std::nullopt;
}

/// `count` ways out from a point, spread evenly over the ball around it.
inline std::vector<Engine::Vector3> WaysOverABall(int count) {
    std::vector<Engine::Vector3> ways;
    for (int way = 0; way < count; ++way) {
        const float height = 1 - 2 * (float(way) + 0.5f) / float(count);
        const float around = float(way) * Engine::Math::Pi * (3 - std::sqrt(5.0f));
        const float across = std::sqrt(1 - height * height);
        ways.emplace_back(across * std::cos(around), height, across * std::sin(around));
    }
    return ways;
}

}
