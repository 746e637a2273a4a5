#pragma once

#include "engine/base/math/color.h"
#include "engine/base/math/geometry.h"
#include "engine/base/math/matrix.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// The bones that move one vertex, and by how much.
struct BoneWeight {
    std::array<int, 4> indices{};
    std::array<float, 4> weights{};

    bool operator==(const BoneWeight&) const = default;
};

struct MeshBone {
    std::string name;
    /// An earlier bone, or -1.
    int parent = -1;
};

/// Where each vertex goes when the shape's weight is 100.
struct BlendShape {
    std::string name;
    std::vector<Vector3> offsets;
};

/// The contents of a mesh. A vertex channel is empty or has one entry for each position. Front
/// faces are clockwise.
struct MeshData {
    /// In this set of `uvs`, x is how much a vertex glows and y how much it sways in the wind.
    static constexpr int TraitSet = 1;

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::array<std::vector<Vector2>, 4> uvs;
    std::vector<BoneWeight> boneWeights;
    /// Three indices a triangle; one list for each material slot.
    std::vector<std::vector<uint32_t>> subMeshes;

    /// For each bone, from the mesh's space to the bone's.
    std::vector<Matrix4> bindPoses;
    std::vector<MeshBone> bones;
    std::vector<BlendShape> blendShapes;

    /// The indices of all sub-meshes in a row.
    std::vector<uint32_t> GetTriangles() const;
    size_t GetTriangleCount() const;
    Bounds ComputeBounds() const;
    void ComputeNormals();

    /// Adds all the vertices of `other`, transformed, and its triangles to the first sub-mesh:
    /// those of `subMesh`, or all. A channel that only one side has is filled up with defaults.
    /// Bone weights are copied unchanged; bones and blend shapes are not copied.
    void Append(const MeshData& other, const Matrix4& transform = {}, int subMesh = -1);
};

/// Carries normals along with `transform`; the results need normalising.
Matrix4 NormalMatrixOf(const Matrix4& transform);

}
