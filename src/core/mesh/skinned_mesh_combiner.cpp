/*
 * Appends the vertex data of several skinned renderers into one mesh and gives that mesh to an
 * output renderer. CombineMeshes stays on one skeleton, so bone indices are kept and the bones and
 * bind poses come from the main part. CombineMultipleCharacterMeshes strings whole skeletons
 * together, so it shifts the bone indices and rebuilds the bind poses. Both return the vertex
 * offsets at which the pieces start. The bone map stands apart from this: AnalyseSkinMeshes has to
 * fill it before RemapBone can find a name.
 */
#include "core/mesh/skinned_mesh_combiner.h"

LUM_DESCRIBE(Core::SkinnedMeshCombiner, Engine::Behaviour, Fields(m_combineMain, m_combineExtras))

namespace Core {

namespace {

// Logs and repairs nothing. With 30 bones the indices 0 to 29 pass; an index is checked even where
// its weight is zero, and a vertex with two bad indices gives two lines.
void ReportBadBoneWeights(const MeshData& mesh, int boneCount) {
    for (size_t vertex = 0; vertex < mesh.boneWeights.size(); ++vertex) {
        for (const int index : mesh.boneWeights[vertex].indices) {
            if (index < 0 || index >= boneCount)
                Log::Error("Bad boneweight at vertex {} value of {}", vertex, index);
        }
    }
}

void ReportTime(double start) {
    Log::Info("SK Combiner took: {} secs", Time::SinceSceneLoad() - start);
}

}

std::vector<int> SkinnedMeshCombiner::CombineMeshes(Ref<SkinnedMeshRenderer> a_outputMesh,
                                                    Ref<SkinnedMeshRenderer> a_mainSmr,
                                                    Renderers a_subSections, bool a_Stagger,
                                                    bool a_RequiresLocalToWorldMatrix) {
    // A staggered call leaves the flag set; the next call without stagger clears it.
    m_MeshCombining = a_Stagger;
    const double start = Time::SinceSceneLoad();

    // The main part goes first, so the first offset in the result is 0.
    std::vector parts{a_mainSmr};
    parts.insert(parts.end(), a_subSections.begin(), a_subSections.end());
    std::vector<int> firstVertices;
    std::vector<BoneWeight> weights;
    MeshData merged;
    for (const Ref<SkinnedMeshRenderer>& part : parts) {
        const MeshData& data = part->GetMesh()->GetData();
        // Must be taken before Append grows the array: a main part of 100 vertices and sections of
        // 40 and 25 give 0, 100 and 140.
        firstVertices.push_back(int(merged.positions.size()));
        weights.insert(weights.end(), data.boneWeights.begin(), data.boneWeights.end());
        merged.Append(data, a_RequiresLocalToWorldMatrix ? part->GetObject()->GetWorldMatrix()
                                                         : Matrix4::Identity);
    }
    // The mesh is created without weights. They were gathered apart, and go in below only if their
    // number fits.
    merged.boneWeights.clear();
    const Ref<Mesh> output = Mesh::Create(std::move(merged), a_outputMesh);
    a_outputMesh->SetMesh(output);
    if (a_Stagger)
        return {};

    MeshData& mesh = output->Edit();
    a_outputMesh->SetBones(a_mainSmr->GetBones());
    mesh.bindPoses = a_mainSmr->GetMesh()->GetData().bindPoses;
    // A vertex needs exactly one entry. A section of 40 vertices without weights, after a main
    // part of 100, would leave 100 entries for 140 vertices. The output renderer already has the
    // new mesh and bones when this fails.
    if (weights.size() != mesh.positions.size()) {
        Log::Error("after combining, boneweight array was a different length to the combined "
                   "vertex totals");
        return {};
    }
    mesh.boneWeights = std::move(weights);
    ReportBadBoneWeights(mesh, int(a_mainSmr->GetBones().size()));

    a_outputMesh->SetCastsShadows(false);
    a_outputMesh->SetReceivesShadows(false);
    ReportTime(start);
    return firstVertices;
}

std::vector<int> SkinnedMeshCombiner::CombineMultipleCharacterMeshes(
    Ref<SkinnedMeshRenderer> a_outputMesh, Renderers a_smrsToCombine, Ref<Material> a_Material) {
    std::vector<Character> characters;
    for (const Ref<SkinnedMeshRenderer>& renderer : a_smrsToCombine)
        characters.push_back({renderer, {}});
    return CombineMultipleCharacterMeshes(a_outputMesh, characters, a_Material);
}

std::vector<int>
SkinnedMeshCombiner::CombineMultipleCharacterMeshes(Ref<SkinnedMeshRenderer> a_outputMesh,
                                                    std::span<const Character> a_characters,
                                                    Ref<Material> a_Material) {
    if (a_characters.empty())
        throw std::invalid_argument("There are no characters to combine");
    const double start = Time::SinceSceneLoad();
    const Ref<SkinnedMeshRenderer> first = a_characters.front().body;
    // The first character's bind poses serve all the characters. The output renderer is not
    // touched until the loop has ended, so an exception in the loop leaves it as it was.
    const std::vector<Matrix4>& bindPoses = first->GetMesh()->GetData().bindPoses;

    std::vector<int> firstVertices;
    std::vector<Ref<SceneObject>> bones;
    MeshData merged;
    for (const Character& character : a_characters) {
        const size_t firstVertex = merged.positions.size();
        firstVertices.push_back(int(firstVertex));
        const Matrix4 toWorld = character.body->GetObject()->GetWorldMatrix();
        const std::vector<Ref<SceneObject>>& ownBones = character.body->GetBones();
        merged.Append(character.body->GetMesh()->GetData(), toWorld);
        for (const Ref<SkinnedMeshRenderer>& part : character.worn) {
            const size_t firstOfPart = merged.positions.size();
            const MeshData& data = part->GetMesh()->GetData();
            // Worn parts are placed by the body's matrix, not by their own.
            merged.Append(data, toWorld);
            // Nothing needs filling while no mesh merged so far has colours. Starting at
            // firstOfPart keeps the colours of earlier pieces.
            if (data.colors.empty() && !merged.colors.empty())
                std::fill(merged.colors.begin() + firstOfPart, merged.colors.end(), Color::White);
            // Runs before the repair below, so the log shows the index as the part has it, with
            // the vertex counted from the part's own start.
            ReportBadBoneWeights(data, int(ownBones.size()));
        }
        // Covers the body and its worn parts together. Starting at firstVertex keeps the indices
        // of earlier characters from being shifted twice.
        for (size_t vertex = firstVertex; vertex < merged.boneWeights.size(); ++vertex) {
            BoneWeight& weight = merged.boneWeights[vertex];
            for (size_t i = 0; i < weight.indices.size(); ++i) {
                // Its own renderer leaves out a bone that it does not have; here that index would
                // name a bone of another character.
                if (weight.indices[i] < 0 || weight.indices[i] >= int(ownBones.size())) {
                    weight.indices[i] = 0;
                    weight.weights[i] = 0;
                }
                // At this point bones holds the earlier characters' bones only, which is why this
                // character's are added after the loop. With 30 bones before it, index 4 becomes
                // 34, and a bad index becomes 30 with no weight.
                weight.indices[i] += int(bones.size());
            }
        }

        // The vertices are in world space now, while a bind pose expects them in the character's
        // own space. Undoing the world matrix first makes up for that.
        const Matrix4 toLocal = toWorld.Inverse();
        // Adds one bind pose for each bone, in bone order, so that both lists share their indices.
        // A character with more bones than the first has bind poses makes at() throw.
        for (size_t bone = 0; bone < ownBones.size(); ++bone)
            merged.bindPoses.push_back(bindPoses.at(bone) * toLocal);
        bones.insert(bones.end(), ownBones.begin(), ownBones.end());
    }

    a_outputMesh->SetMesh(Mesh::Create(std::move(merged), a_outputMesh));
    a_outputMesh->SetMaterial(a_Material);
    a_outputMesh->SetCastsShadows(first->CastsShadows());
    a_outputMesh->SetReceivesShadows(first->ReceivesShadows());
    a_outputMesh->SetBones(std::move(bones));
    ReportTime(start);
    return firstVertices;
}

void SkinnedMeshCombiner::BakeColourIntoVertices(Ref<Mesh> a_mesh, Color a_color) {
    if (!a_mesh) {
        Log::Error("Baking colours into a mesh, but the mesh passed in is null");
        return;
    }
    MeshData& mesh = a_mesh->Edit();
    // Replaces the colours that were there, and sizes the list to one colour for each vertex.
    mesh.colors.assign(mesh.positions.size(), a_color);
}

void SkinnedMeshCombiner::AnalyseSkinMeshes(Ref<SceneObject> a_combineMain) {
    boneMap.clear();
    for (const Ref<SceneObject>& bone :
         a_combineMain->GetComponentInChildren<SkinnedMeshRenderer>()->GetBones()) {
        // A bone's number is the map's size before it goes in, which is its place in the
        // renderer's list: the third bone gets 2. A repeated name would not grow the map, and the
        // numbers after it would no longer match the list.
        if (!boneMap.emplace(bone->GetName(), int(boneMap.size())).second)
            throw std::invalid_argument(fmt::format("Two bones are named '{}'", bone->GetName()));
    }
}

int SkinnedMeshCombiner::RemapBone(const std::string& a_BoneName) const {
    if (const auto found = boneMap.find(a_BoneName); found != boneMap.end())
        return found->second;
    Log::Error("Could not remap bone: {}", a_BoneName);
    return -1;
}

void SkinnedMeshCombiner::AddToExtras(std::span<const Ref<SceneObject>> a_Extras) {
    m_combineExtras.insert(m_combineExtras.end(), a_Extras.begin(), a_Extras.end());
}

}
