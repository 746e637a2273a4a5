#pragma once

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace Avatar {

/// Finds a bone of the body's skeleton by its name.
class BoneMap {
public:
    /// Throws when two bones share a name. With `useShortcut`, any name of four letters that ends
    /// in "d" is taken for the head, and one that ends in "k" for the neck.
    BoneMap(Ref<SkinnedMeshRenderer> body, bool useShortcut);

    /// Built from the first body that it is asked with: all avatars have one skeleton.
    static const BoneMap& Shared(Ref<SkinnedMeshRenderer> body);

    /// -1 when there is none.
    int RemapBone(const std::string& name) const;

private:
    int BoneShortcut(std::string_view name) const;

    std::unordered_map<std::string, int> m_Indices;
    int m_HeadBonePos = -1;
    int m_NeckBonePos = -1;
};

/// Parts are modelled with bone lists of their own, and are moved onto the body's to be worn.
namespace PartSkinning {

/// The part's mesh with its weights pointing into the body's bones, as one sub-mesh without
/// colours. None when its bones do not fit.
std::optional<MeshData> RemapSkinnedMeshRendererBones(Ref<SkinnedMeshRenderer> body,
                                                      Ref<SkinnedMeshRenderer> part,
                                                      const BoneMap& bones);

/// Shows the part on a slot's renderer; with no part the slot is emptied. After a failure the slot
/// shows what it did before.
bool Wear(Ref<SkinnedMeshRenderer> slot, Ref<SkinnedMeshRenderer> part,
          Ref<SkinnedMeshRenderer> body, const BoneMap& bones);

/// Whether every weight of the renderer's mesh points at one of its bones.
bool CheckBoneWeights(Ref<SkinnedMeshRenderer> renderer);

}

}
