#pragma once

#include "engine/render/mesh.h"
#include "engine/render/mesh/still_meshes.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws a mesh at its object. Each sub-mesh is a material slot.
class MeshRenderer : public Renderer {
public:
    Ref<Mesh> GetMesh() const { return m_Mesh; }
    void SetMesh(Ref<Mesh> mesh) { m_Mesh = mesh; }
    bool CastsShadows() const { return m_CastsShadows; }
    void SetCastsShadows(bool casts) { m_CastsShadows = casts; }
    bool ReceivesShadows() const { return m_ReceivesShadows; }
    void SetReceivesShadows(bool receives) { m_ReceivesShadows = receives; }

    Bounds GetBounds() const override;

protected:
    void OnDisable() override;
    void Submit(DrawList& list) override;
    void SubmitSlots(DrawList& list, MeshSource& source, const Matrix4& transform);

private:
    void Skip() override;
    int GetOwnSlotCount() const override;
    Ref<Material> GetOwnMaterial(int slot) const override;
    Ref<Material> GetDefaultMaterial() const override { return Material::Toon(); }

    Ref<Mesh> m_Mesh;
    bool m_CastsShadows = true;
    bool m_ReceivesShadows = true;
    StillMeshes::Membership m_Membership;

    LUM_TYPE(MeshRenderer)
};

/// Draws a mesh that bones bend and blend shapes change. Vertices follow their bones wherever the
/// renderer's own object stands, and its bounds are always current.
class SkinnedMeshRenderer final : public MeshRenderer, private MeshSource {
public:
    /// In the order of the mesh's bind poses. Unless they are given, they are found by the names in
    /// the mesh, at any depth under `root` or else its own object; those that are missing are made.
    /// That happens when the component is created, or when they are first asked for.
    const std::vector<Ref<SceneObject>>& GetBones();
    void SetBones(std::vector<Ref<SceneObject>> bones) { m_Bones = std::move(bones); }
    Ref<SceneObject> GetRoot() const { return m_Root ? m_Root : GetObject(); }
    void SetRoot(Ref<SceneObject> root) { m_Root = root; }
    /// Finds or makes the bones of the current mesh afresh.
    void BindBones();

    /// Weights run from 0 to 100. Setting one that the mesh lacks throws.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// The mesh as it is posed now, in the world's space.
    MeshData Bake() const;
    Bounds GetBounds() const override;

    /// Makes ready the buffers of those submitted to be drawn since the last call, posing their
    /// vertices on the workers at once, so that their draws find them so.
    static void PoseSubmitted();

private:
    struct Pose {
        std::vector<Vector3> positions;
        std::vector<Vector3> normals;
    };

    void OnCreate() override;
    void Submit(DrawList& list) override;
    void Skip() override {}
    const MeshBuffer& PrepareBuffer() override;
    const MeshBuffer* GetBuffer() const override {
        const Ref<Mesh>& mesh = m_BufferedPose.mesh;
        return mesh && mesh == GetMesh() && m_BufferedPose.stamp == mesh->GetStamp() ? &m_Buffer
                                                                                     : nullptr;
    }
    bool PrepareAhead(WorkBudget& budget) override { return GetMesh()->PrepareAhead(budget); }
    /// Each bone's matrix with its bind pose, as the bones stand now: made afresh only once the
    /// mesh, a bone or the renderer's own object has changed, and counted in `m_MatricesChanges`
    /// where they then differ.
    const std::vector<Matrix4>& GetBoneMatrices() const;
    /// Poses every vertex.
    Pose ComputePose(std::span<const Matrix4> matrices) const;
    /// Makes the buffer ready for the pose that the bones stand in now, but for its vertices,
    /// which are still to be posed and uploaded where this is true.
    bool BeginPose();
    /// Poses the vertices that the buffer holds, as `BeginPose` left it to, and touches nothing
    /// but them: any thread may do it.
    void PoseVertices();
    /// Hands the posed vertices to the device, after which the pose counts as made.
    void UploadPose();
    /// Around the vertices that a bone moves, in the mesh's space.
    struct BoneBox {
        /// At rest.
        Bounds rest;
        /// Wherever the blend shapes may move them at any weights from none to full.
        Bounds full;
        /// How far each shape moves them at full weight, at the least and at the most along each
        /// axis, for the shapes that move any.
        struct Reach {
            size_t shape;
            Vector3 least, most;
        };
        std::vector<Reach> reaches;
    };
    /// For each bone, the box around the vertices that it moves, if any.
    const std::vector<std::optional<BoneBox>>& GetBoneBoxes() const;
    /// A bone's box with its vertices where the blend shapes' weights now move them.
    Bounds BoxAtWeights(const BoneBox& box) const;

    Ref<SceneObject> m_Root;
    std::vector<Ref<SceneObject>> m_Bones;
    std::vector<float> m_BlendShapeWeights;

    /// What the buffer holds.
    struct BufferedPose {
        Ref<Mesh> mesh;
        uint32_t stamp = 0;
        /// Whether its coarse triangles were drawn.
        bool isCoarse = false;
        bool isMirrored = false;
        /// `m_MatricesChanges` when it was posed.
        uint64_t matrices = 0;
        std::vector<float> weights;
        const MeshData* data = nullptr;
        /// Whether the device holds that pose, not only the triangles for it.
        bool isPosed = false;
    };

    MeshBuffer m_Buffer;
    BufferedPose m_BufferedPose;
    /// Those with a draw to come.
    static inline std::vector<Ref<SkinnedMeshRenderer>> s_Submitted;
    mutable std::vector<std::optional<BoneBox>> m_BoneBoxes;
    mutable std::pair<Ref<Mesh>, uint32_t> m_BoundedMesh;

    /// What the bone matrices were made from: the mesh and its stamp, then the renderer's own
    /// object and each bone with its pose stamp, where it still exists.
    struct PosedObject {
        Ref<SceneObject> object;
        std::optional<uint32_t> poseStamp;

        bool operator==(const PosedObject&) const = default;
    };
    mutable std::pair<Ref<Mesh>, uint32_t> m_MatricesMesh;
    mutable std::vector<PosedObject> m_MatricesPosed;
    mutable std::vector<Matrix4> m_Matrices;
    /// The matrices being made, which take the place of those before where they differ.
    mutable std::vector<Matrix4> m_NewMatrices;
    mutable uint64_t m_MatricesChanges = 0;

    LUM_TYPE(SkinnedMeshRenderer)
};

}
