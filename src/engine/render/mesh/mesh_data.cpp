/*
 * Joins, measures and merges meshes held as plain arrays. Merging transforms the other mesh's
 * vertices, adds them at the end, pads each vertex channel to the new count and shifts the added
 * indices by the old one. Normals go through a matrix of their own, since an uneven scale would
 * tilt them off their faces.
 */
#include "engine/render/mesh/mesh_data.h"

namespace Engine {

namespace {

// Keeps a channel either empty or as long as the positions. With 4 vertices that have no colours
// and 3 added that do, the list grows to 4 defaults and then to 7 entries.
template <class T>
void AppendChannel(std::vector<T>& channel, const std::vector<T>& added, size_t countBefore,
                   size_t countAfter) {
    if (channel.empty() && added.empty())
        return;
    channel.resize(countBefore);
    channel.insert(channel.end(), added.begin(), added.end());
    channel.resize(countAfter);
}

}

Matrix4 NormalMatrixOf(const Matrix4& transform) {
    // The cofactors serve where an inverse would not exist: on a mesh that is squashed flat.
    const Vector3 axes[] = {transform.GetColumn(0).XYZ(), transform.GetColumn(1).XYZ(),
                            transform.GetColumn(2).XYZ()};
    // Under a uniform scale of 2 each cofactor is 4 long and this is 12, so the result's columns
    // are a third long, as for any uniform scale.
    const float size = axes[0].SquaredLength() + axes[1].SquaredLength() + axes[2].SquaredLength();
    // Mirroring flips the cofactors; the sign flips them back, as dividing by the determinant
    // would.
    const float sign = Math::Sign(Vector3::Dot(Vector3::Cross(axes[0], axes[1]), axes[2]));
    Matrix4 result;
    for (int column = 0; size > 0 && column < 3; ++column) {
        const Vector3 cofactor = Vector3::Cross(axes[(column + 1) % 3], axes[(column + 2) % 3]);
        for (int row = 0; row < 3; ++row)
            result.At(row, column) = cofactor[row] * sign / size;
    }
    return result;
}

std::vector<uint32_t> MeshData::GetTriangles() const {
    std::vector<uint32_t> all;
    for (const std::vector<uint32_t>& indices : subMeshes)
        all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

size_t MeshData::GetTriangleCount() const {
    size_t count = 0;
    for (const std::vector<uint32_t>& indices : subMeshes)
        count += indices.size() / 3;
    return count;
}

Bounds MeshData::ComputeBounds() const {
    if (positions.empty())
        return {};
    // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
    Vector3 min = positions.front(), max = min;
    for (const Vector3& position : positions) {
        for (int axis = 0; axis < 3; ++axis) {
            min[axis] = std::min(min[axis], position[axis]);
            max[axis] = std::max(max[axis], position[axis]);
        }
    }
    return Bounds::FromMinMax(min, max);
}

void MeshData::ComputeNormals() {
    normals.assign(positions.size(), {});
    const std::vector<uint32_t> indices = GetTriangles();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 first = positions.at(indices[i]);
        // Left unnormalised: its length is twice the triangle's area, so larger faces weigh more
        // in a shared normal.
        const Vector3 normal = Vector3::Cross(positions.at(indices[i + 1]) - first,
                                              positions.at(indices[i + 2]) - first);
        for (size_t corner = i; corner < i + 3; ++corner)
            normals[indices[corner]] += normal;
    }
    for (Vector3& normal : normals) {
        // A vertex whose faces cancel out has no length to divide by and is left as it is.
        if (const float length = normal.Length(); length > 0)
            normal /= length;
    }
}

void MeshData::Append(const MeshData& other, const Matrix4& transform, int subMesh) {
    const size_t first = positions.size(), count = first + other.positions.size();
    for (const Vector3& position : other.positions)
        positions.push_back(transform.MultiplyPoint(position));
    AppendChannel(normals, other.normals, first, count);
    AppendChannel(colors, other.colors, first, count);
    AppendChannel(boneWeights, other.boneWeights, first, count);
    for (size_t set = 0; set < uvs.size(); ++set)
        AppendChannel(uvs[set], other.uvs[set], first, count);

    const Matrix4 normalMatrix = NormalMatrixOf(transform);
    for (size_t i = first; i < normals.size(); ++i)
        normals[i] = normalMatrix.MultiplyVector(normals[i]).Normalized();

    if (subMeshes.empty())
        subMeshes.emplace_back();
    const std::vector<uint32_t> added =
        subMesh < 0 ? other.GetTriangles() : other.subMeshes.at(subMesh);
    // Mirroring reverses the winding, so corners 0, 1, 2 go in as 0, 2, 1 and front faces stay
    // clockwise.
    const bool isMirrored = transform.Determinant() < 0;
    for (size_t i = 0; i + 2 < added.size(); i += 3) {
        for (size_t corner : {i, i + (isMirrored ? 2 : 1), i + (isMirrored ? 1 : 2)})
            subMeshes.front().push_back(first + added[corner]);
    }
}

}
