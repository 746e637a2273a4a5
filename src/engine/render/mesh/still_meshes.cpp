/*
 * Draws meshes that have kept still from shared, merged buffers. Membership::Update compares a
 * renderer with its last recorded state, leaves the batch on a difference, and joins one after
 * enough quiet frames. Joining and leaving just mark a batch as stale; the merge waits until its
 * buffer is asked for. Submit runs after those updates and lists the batches that still have
 * members. Batches keep plain pointers to the renderer and its Membership, so Leave must be called
 * before either is destroyed or moved.
 */
#include "engine/render/mesh/still_meshes.h"

#include "engine/render/draw_list.h"
#include "engine/render/material/surface_look.h"
#include "engine/render/material/surface_painter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/runtime/time.h"

namespace Engine {

// One merged mesh, which the draw list sees as a mesh source. Once merged, a member's index is
// also that of its sub-mesh, and RunsInView relies on this.
struct StillMeshes::Batch final : MeshSource {
    struct Member {
        const Membership* membership;
        const MeshRenderer* renderer;
        /// As it joined.
        Bounds bounds;
        /// Around its vertices as the buffer has them, and how far they sway, from 0 to 1 of the
        /// wind's full sway.
        Bounds mergedBounds;
        float sway = 0;
    };

    std::vector<Member> members;
    MeshBuffer buffer;
    bool isStale = true;
    float builtDetail = 1;

    const MeshBuffer& PrepareBuffer() override {
        const float detail = Quality::GetDrawnSettings().meshDetail;
        // Kept out of the condition below, where a stale batch would skip the exchange, keep the
        // old detail and be merged a second time on the next call.
        const bool detailChanged = std::exchange(builtDetail, detail) != detail;
        if (std::exchange(isStale, false) || detailChanged)
            Merge();
        return buffer;
    }

    const MeshBuffer* GetBuffer() const override { return isStale ? nullptr : &buffer; }

    bool PrepareAhead(WorkBudget& budget) override {
        // Stops at the first member that is not ready; those after it wait for a later call.
        return std::ranges::all_of(members, [&](const Member& member) {
            return member.renderer->GetMesh()->PrepareAhead(budget);
        });
    }

    /// Those of the members that the view may see, in runs, or none where it sees all, or where
    /// the buffer is still to be merged anew and their boxes are unknown.
    /// A hologram's glitch and the bend toward the horizon move vertices by more than a box tells.
    std::shared_ptr<const std::vector<MeshDraw::Run>> RunsInView(const View& view,
                                                                 const Material& material) const {
        if (isStale || builtDetail != Quality::GetDrawnSettings().meshDetail ||
            material.GetShader() == Shader::Hologram || SurfacePainter::Bends())
            return nullptr;
        const Vector3 fullSway = SurfacePainter::GetFullSway();
        auto runs = std::make_shared<std::vector<MeshDraw::Run>>();
        for (int member = 0; member < std::ssize(members); ++member) {
            Bounds reach = members[member].mergedBounds;
            // Extents reach to both sides of the centre, so a member with a sway of 0.5 is widened
            // by half the full sway each way.
            reach.extents += fullSway * members[member].sway;
            if (!view.frustum.Intersects(reach))
                continue;
            // Neighbours in view share a run: members 0, 1 and 3 give {0, 2} and {3, 1}.
            if (!runs->empty() && runs->back().first + runs->back().count == member)
                ++runs->back().count;
            else
                runs->push_back({member, 1});
        }
        // Null stands for the whole batch. An empty list is something else: no member is in view.
        if (runs->size() == 1 && runs->front().count == std::ssize(members))
            return nullptr;
        return runs;
    }

private:
    /// Each member becomes a sub-mesh of its own, in the order in which they joined, so that the
    /// buffer's triangles are in the same order however many of them a view leaves out.
    void Merge() {
        MeshData merged;
        std::vector<size_t> ends;
        for (Member& member : members) {
            const size_t first = merged.positions.size();
            merged.Append(member.renderer->GetMesh()->GetDrawnData(),
                          member.renderer->GetObject()->GetWorldMatrix());
            // Notes where each member's indices end. Members of 6, 12 and 6 indices give 6, 18 and
            // 24, which are cut below into 0 to 6, 6 to 18 and 18 to 24.
            ends.push_back(merged.subMeshes.front().size());
            Measure(member, merged, first);
        }
        if (!merged.subMeshes.empty()) {
            // Moved out first, since clearing the sub-meshes would destroy the indices that are
            // about to be cut up.
            const std::vector<uint32_t> all = std::move(merged.subMeshes.front());
            merged.subMeshes.clear();
            size_t start = 0;
            for (const size_t end : ends) {
                merged.subMeshes.emplace_back(all.begin() + start, all.begin() + end);
                start = end;
            }
        }
        buffer.Upload(merged);
    }

    static void Measure(Member& member, const MeshData& merged, size_t first) {
        // A member that added no vertices has no first position to start from.
        if (first == merged.positions.size()) {
            member.mergedBounds = {};
            member.sway = 0;
            return;
        }
        Vector3 min = merged.positions[first], max = min;
        for (size_t i = first; i < merged.positions.size(); ++i) {
            min = Vector3::Min(min, merged.positions[i]);
            max = Vector3::Max(max, merged.positions[i]);
        }
        member.mergedBounds = Bounds::FromMinMax(min, max);
        const std::vector<Vector2>& traits = merged.uvs[MeshData::TraitSet];
        member.sway = 0;
        // Traits share the index of their vertex. Where the list ends before `first`, the loop
        // does not run and the sway stays 0.
        for (size_t i = first; i < traits.size(); ++i)
            member.sway = std::max(member.sway, std::clamp(traits[i].y, 0.0f, 1.0f));
    }
};

namespace {

constexpr float RegionSize = 16;
// The limit for one member, not for the merged mesh.
constexpr int MostVertices = 1500;
// Also keeps the doubling from overflowing: from 20 frames, the twelfth doubling would give 81920
// and is held at 65536.
constexpr int LongestPatienceFrames = 1 << 16;

// What the members of a batch must have in common, as they go out in one entry of the draw list. A
// field left out of the comparison would merge renderers that differ in it.
struct BatchKey {
    Ref<Material> material;
    Vector3Int region;
    int layer;
    bool castsShadows;
    bool receivesShadows;

    bool operator<(const BatchKey& other) const {
        return std::tie(material, region, layer, castsShadows, receivesShadows) <
               std::tie(other.material, other.region, other.layer, other.castsShadows,
                        other.receivesShadows);
    }
};

// A map leaves its entries in place as others come and go, which the `m_Batch` pointers depend on.
std::map<BatchKey, StillMeshes::Batch> batches;

bool CanMerge(const MeshRenderer& renderer, const Mesh& mesh, const Material& material) {
    // Merge keeps a single list of indices per member, hence one slot and one sub-mesh. Blended
    // surfaces stay out because merged triangles keep the order of joining and cannot be sorted by
    // depth.
    return renderer.GetSlotCount() == 1 && mesh.GetSubMeshCount() == 1 &&
           mesh.GetVertexCount() <= MostVertices && !mesh.GetData().normals.empty() &&
           !mesh.IsTranslucent(0) && material.GetOwner() != &renderer &&
           material.GetBlend() == Gpu::Blend::Opaque && material.GetLook().color.a >= 1;
}

}

bool StillMeshes::Membership::Update(const MeshRenderer& renderer) {
    const SceneObject& object = *renderer.GetObject();
    const Ref<Mesh> mesh = renderer.GetMesh();
    const Ref<Material> material = renderer.GetSharedMaterial();
    const State state{mesh,
                      material,
                      mesh ? mesh->GetStamp() : 0,
                      object.GetPoseStamp(),
                      object.GetLayer(),
                      renderer.CastsShadows(),
                      renderer.ReceivesShadows()};
    // The new state is stored even when it differs, so the next call compares against it and the
    // wait runs from the last change.
    if (std::exchange(m_State, state) != state || !mesh || !CanMerge(renderer, *mesh, *material)) {
        Leave();
        return false;
    }
    if (!m_Batch && Time::FrameCount() - m_StillSinceFrame >= m_PatienceFrames) {
        const Bounds bounds = renderer.GetBounds();
        // Rounding centres the regions on multiples of 16: an x of 20 gives 1.25 and so region 1,
        // which spans 8 to 24.
        const Vector3 region = bounds.center / RegionSize;
        m_Batch = &batches[{
            material,
            {Math::RoundToInt(region.x), Math::RoundToInt(region.y), Math::RoundToInt(region.z)},
            state.layer,
            state.castsShadows,
            state.receivesShadows}];
        // The bounds can be kept as they are now, because a new pose or mesh stamp makes the
        // renderer leave.
        m_Batch->members.push_back({this, &renderer, bounds});
        m_Batch->isStale = true;
    }
    return m_Batch != nullptr;
}

void StillMeshes::Membership::Leave() {
    // The wait starts over even without a batch, but the patience below grows just when a merged
    // mesh is really given up.
    m_StillSinceFrame = Time::FrameCount();
    if (!m_Batch)
        return;
    std::erase_if(m_Batch->members, [this](auto& member) { return member.membership == this; });
    std::exchange(m_Batch, nullptr)->isStale = true;
    m_PatienceFrames = std::min(m_PatienceFrames * 2, LongestPatienceFrames);
}

void StillMeshes::Submit(DrawList& list) {
    // Must come before the loop, which takes the first member of each batch.
    std::erase_if(batches, [](const auto& entry) { return entry.second.members.empty(); });
    for (auto& [key, batch] : batches) {
        if (!list.GetView().layers.Contains(key.layer) || !key.material)
            continue;
        Bounds bounds = batch.members.front().bounds;
        for (const Batch::Member& member : batch.members)
            bounds.Encapsulate(member.bounds);
        // The sub-meshes are counted from the members, because the buffer may not have been merged
        // yet.
        list.AddMesh(nullptr, {.source = &batch,
                               .material = key.material.Get(),
                               .bounds = bounds,
                               .layer = key.layer,
                               .castsShadows = key.castsShadows,
                               .receivesShadows = key.receivesShadows,
                               .subMeshCount = static_cast<int>(batch.members.size()),
                               .runs = batch.RunsInView(list.GetView(), *key.material)});
    }
}

}
