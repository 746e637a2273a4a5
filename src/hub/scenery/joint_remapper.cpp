/*
 * Makes one skinned mesh use another's skeleton by matching joints by name. The main renderer's
 * bones are first numbered in a static map, and each vertex weight is then translated through it
 * on a copy of the mesh data. The renderer gets the new mesh and bones only once every weight has
 * passed, and its old skeleton goes last. The map is shared by all callers and holds just the
 * skeleton analysed most recently.
 */
#include "hub/scenery/joint_remapper.h"

#include "engine/render/mesh_renderer.h"

LUM_DESCRIBE(Hub::SkinnedMeshJointRemapper, Engine::Behaviour, Fields(m_main, m_onetoremap),
             Methods(EditorRemapSkinnedMeshRendererJoints))

namespace Hub {

namespace {

/// A vertex can do without the last of its four joints.
constexpr size_t OptionalInfluence = 3;

bool HasJoints(Ref<SkinnedMeshRenderer> renderer, Ref<SceneObject> object) {
    const bool hasJoints = renderer && renderer->GetMesh() && !renderer->GetBones().empty();
    if (!hasJoints)
        Log::Error("[SkinnedMeshJointRemapper] {} has no joints.", object->GetName());
    return hasJoints;
}

// Rewrites the indices in place, going by name: if index 2 is "Arm" here and the main skeleton has
// "Arm" at 7, the 2 becomes 7. The old indices are looked up in the renderer's own bones, so those
// must not be replaced before every weight is done.
bool RemapWeight(BoneWeight& weight, SkinnedMeshRenderer& renderer, const std::string& mainName) {
    for (size_t influence = 0; influence < weight.indices.size(); ++influence) {
        const std::string& joint = renderer.GetBones().at(weight.indices[influence])->GetName();
        if (const int index = SkinnedMeshJointRemapper::RemapJoint(joint); index >= 0) {
            weight.indices[influence] = index;
            continue;
        }
        Log::Error("[SkinnedMeshJointRemapper] {} lacks the joint {} of {}.", mainName, joint,
                   renderer.GetName());
        if (influence != OptionalInfluence)
            return false;
    }
    return true;
}

void DestroyOwnSkeleton(Ref<SceneObject> object) {
    const Ref<SceneObject> parent = object->GetParent();
    if (const Ref<SceneObject> root = parent ? parent->FindChild("Root") : nullptr)
        DestroyNow(root);
    else
        Log::Error("[SkinnedMeshJointRemapper] There is no Root beside {} to delete.",
                   object->GetName());
}

}

void SkinnedMeshJointRemapper::AnalyseSkinMeshes(Ref<SkinnedMeshRenderer> main) {
    jointMap.clear();
    int index = 0;
    // Of two joints with the same name the first stays in the map, but the count still goes up, so
    // later indices keep matching the bone list.
    for (const Ref<SceneObject>& joint : main->GetBones())
        jointMap.emplace(joint->GetName(), index++);
}

int SkinnedMeshJointRemapper::RemapJoint(const std::string& jointName) {
    if (const auto found = jointMap.find(jointName); found != jointMap.end())
        return found->second;
    Log::Info("[SkinnedMeshJointRemapper] No joint is named {}.", jointName);
    return -1;
}

bool SkinnedMeshJointRemapper::RemapSkinnedMeshRendererJoints(Ref<SceneObject> main,
                                                              Ref<SceneObject> toRemap) {
    const auto source = main->GetComponent<SkinnedMeshRenderer>();
    const auto renderer = toRemap->GetComponent<SkinnedMeshRenderer>();
    if (!HasJoints(source, main) || !HasJoints(renderer, toRemap))
        return false;
    AnalyseSkinMeshes(source);

    // A copy, since other renderers share the mesh.
    MeshData data = renderer->GetMesh()->GetData();
    for (BoneWeight& weight : data.boneWeights)
        if (!RemapWeight(weight, *renderer, main->GetName()))
            return false;
    // The indices now count the main skeleton's joints, so the bind poses must come in that order
    // too.
    data.bindPoses = source->GetMesh()->GetData().bindPoses;
    data.bones = source->GetMesh()->GetData().bones;
    renderer->SetMaterials(renderer->GetSharedMaterials());
    renderer->SetMesh(Mesh::Create(std::move(data), renderer));
    renderer->SetBones(source->GetBones());
    // Must follow SetBones, which lets go of these joints. A missing Root is only logged, and the
    // remap still succeeds.
    DestroyOwnSkeleton(toRemap);
    return true;
}

void SkinnedMeshJointRemapper::EditorRemapSkinnedMeshRendererJoints() {
    Log::Info("running editor version");
    RemapSkinnedMeshRendererJoints(m_main->GetObject(), m_onetoremap->GetObject());
}

}
