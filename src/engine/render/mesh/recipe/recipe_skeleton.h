#pragma once

#include "engine/content/node.h"
#include "engine/render/mesh/mesh_data.h"

namespace Engine::Recipe {

/// The bones of a recipe, and the chains of them that its shapes are bound to.
class Skeleton {
public:
    /// A map from each bone's name to `[x, y, z]` or `{at, parent}`, in the mesh's space.
    void Read(const Node& bones);
    bool IsEmpty() const { return m_Bones.empty(); }

    /// The number of the chain that a shape's `bone` names: one bone, or several along a limb.
    int ChainOf(const Node& names);
    /// The same chain with "Left" and "Right" swapped, where the skeleton has such bones.
    int Mirrored(int chain);

    /// A point without a chain follows the first bone.
    BoneWeight Weigh(int chain, Vector3 point) const;
    void WriteInto(MeshData& mesh) const;

private:
    int Find(std::string_view name) const;
    int Number(const std::vector<int>& chain);

    std::vector<MeshBone> m_Bones;
    std::vector<Vector3> m_Joints;
    std::vector<std::vector<int>> m_Chains;
};

}
