#pragma once

#include "engine/render/mesh/mesh_data.h"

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

}
