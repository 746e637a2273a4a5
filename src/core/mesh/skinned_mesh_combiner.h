#pragma once

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace Core {

/// Merges skinned meshes to save draw calls and skinning passes: the parts of one character on
/// their shared skeleton, or whole characters with a skeleton each.
class SkinnedMeshCombiner : public Behaviour {
public:
    using Renderers = std::span<const Ref<SkinnedMeshRenderer>>;

    /// One of a crowd: its mesh, and the parts that it wears on the same bones, in the same place.
    struct Character {
        Ref<SkinnedMeshRenderer> body;
        std::vector<Ref<SkinnedMeshRenderer>> worn;
    };

    /// Gives `a_outputMesh` a new mesh, which it owns. All parts must be skinned to the main part's
    /// bones. The result is the first vertex of the main part and of each sub-section; it is empty
    /// after a failure, and with `a_Stagger`, which leaves the bones and weights to the caller.
    std::vector<int> CombineMeshes(Ref<SkinnedMeshRenderer> a_outputMesh,
                                   Ref<SkinnedMeshRenderer> a_mainSmr, Renderers a_subSections,
                                   bool a_Stagger = false,
                                   bool a_RequiresLocalToWorldMatrix = false);

    /// Gives `a_outputMesh` a new mesh, which it owns. Every character has the skeleton layout of
    /// the first. The result is each character's first vertex; the parts that it wears follow its
    /// own vertices in their order, and are white where they have no colours.
    std::vector<int> CombineMultipleCharacterMeshes(Ref<SkinnedMeshRenderer> a_outputMesh,
                                                    std::span<const Character> a_characters,
                                                    Ref<Material> a_Material);
    std::vector<int> CombineMultipleCharacterMeshes(Ref<SkinnedMeshRenderer> a_outputMesh,
                                                    Renderers a_smrsToCombine,
                                                    Ref<Material> a_Material);

    static void BakeColourIntoVertices(Ref<Mesh> a_mesh, Color a_color);

    /// Learns the bone names of the first skinned renderer under the object.
    void AnalyseSkinMeshes(Ref<SceneObject> a_combineMain);
    /// -1, with an error, for an unknown name.
    int RemapBone(const std::string& a_BoneName) const;

    void AddToExtras(std::span<const Ref<SceneObject>> a_Extras);
    const std::vector<Ref<SceneObject>>& GetExtras() const { return m_combineExtras; }
    bool IsMeshCombining() const { return m_MeshCombining; }

private:
    Ref<SceneObject> m_combineMain;
    std::vector<Ref<SceneObject>> m_combineExtras;
    std::map<std::string, int> boneMap;
    bool m_MeshCombining = false;

    LUM_TYPE(SkinnedMeshCombiner)
};

}
