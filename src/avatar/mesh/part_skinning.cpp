/*
 * Lets a part that was modelled with its own bone list move with the body's skeleton. A `BoneMap`
 * turns bone names into positions in the body's list, the remapping step rewrites a copy of the
 * part's weights with them, and `Wear` puts that copy on a slot's renderer together with the
 * body's bones. The part's own mesh is only read.
 */
#include "avatar/mesh/part_skinning.h"

namespace Avatar {

BoneMap::BoneMap(Ref<SkinnedMeshRenderer> body, bool useShortcut) {
    for (const Ref<SceneObject>& bone : body->GetBones()) {
        const int index = int(m_Indices.size());
        // The size before insertion is the bone's position in the body's list, which holds only
        // while no name is refused as a duplicate.
        if (!m_Indices.emplace(bone->GetName(), index).second)
            throw std::invalid_argument(fmt::format("Two bones are named '{}'", bone->GetName()));
        if (useShortcut && bone->GetName() == "Head")
            m_HeadBonePos = index;
        if (useShortcut && bone->GetName() == "Neck")
            m_NeckBonePos = index;
    }
}

const BoneMap& BoneMap::Shared(Ref<SkinnedMeshRenderer> body) {
    static const BoneMap shared(body, true);
    return shared;
}

// Gives -1 for a map built without the shortcut, as both positions then keep their initial -1, and
// `RemapBone` goes on to the full lookup.
int BoneMap::BoneShortcut(std::string_view name) const {
    if (name.size() != 4)
        return -1;
    return name.back() == 'd' ? m_HeadBonePos : name.back() == 'k' ? m_NeckBonePos : -1;
}

int BoneMap::RemapBone(const std::string& name) const {
    if (const int shortcut = BoneShortcut(name); shortcut >= 0)
        return shortcut;
    const auto found = m_Indices.find(name);
    return found == m_Indices.end() ? -1 : found->second;
}

namespace PartSkinning {

std::optional<MeshData> RemapSkinnedMeshRendererBones(Ref<SkinnedMeshRenderer> body,
                                                      Ref<SkinnedMeshRenderer> part,
                                                      const BoneMap& bones) {
    if (!body || part->GetBones().empty() || part->GetBones().size() > body->GetBones().size())
        return std::nullopt;
    // Indexed by the part's bone number. If the part's bone 1 is found as bone 5 of the body,
    // `onBody[1]` is 5 and a weight index of 1 becomes 5.
    std::vector<int> onBody;
    for (const Ref<SceneObject>& bone : part->GetBones())
        onBody.push_back(bones.RemapBone(bone->GetName()));

    const MeshData& source = part->GetMesh()->GetData();
    // The bind poses come from the body because the new indices count in its bone list.
    MeshData copy{.positions = source.positions,
                  .normals = source.normals,
                  .uvs = source.uvs,
                  .boneWeights = source.boneWeights,
                  .subMeshes = {source.GetTriangles()},
                  .bindPoses = body->GetMesh()->GetData().bindPoses};
    for (BoneWeight& weight : copy.boneWeights) {
        for (int& index : weight.indices) {
            // The cast turns a negative index into a huge one, so a single comparison covers both
            // ends of the range.
            const int remapped = size_t(index) < onBody.size() ? onBody[index] : -1;
            if (remapped >= 0)
                index = remapped;
            else if (&index != &weight.indices.back()) // The weakest bone may be missing.
                return std::nullopt;
        }
    }
    return copy;
}

bool Wear(Ref<SkinnedMeshRenderer> slot, Ref<SkinnedMeshRenderer> part,
          Ref<SkinnedMeshRenderer> body, const BoneMap& bones) {
    if (!part) {
        slot->SetEnabled(false);
        slot->SetMesh(nullptr);
        return true;
    }
    // Remapped before the slot is touched, which is what keeps the slot unchanged on failure.
    std::optional<MeshData> copy = RemapSkinnedMeshRendererBones(body, part, bones);
    if (!copy)
        return false;
    slot->SetEnabled(true);
    // A slot has one mesh of its own, which each new part overwrites.
    if (slot->GetMesh())
        slot->GetMesh()->Edit() = std::move(*copy);
    else
        slot->SetMesh(Mesh::Create(std::move(*copy), slot));
    // The weights now count in the body's list, so the renderer must use that same list.
    slot->SetBones(body->GetBones());
    return true;
}

// A renderer without a mesh passes, having no weights to check.
bool CheckBoneWeights(Ref<SkinnedMeshRenderer> renderer) {
    if (!renderer->GetMesh())
        return true;
    const size_t count = renderer->GetBones().size();
    return std::ranges::all_of(
        renderer->GetMesh()->GetData().boneWeights, [&](const BoneWeight& weight) {
            return std::ranges::all_of(weight.indices, [&](int i) { return size_t(i) < count; });
        });
}

}

}
