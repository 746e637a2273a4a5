#include "engine/render/mesh/still_meshes.h"

#include "engine/render/draw_list.h"
#include "engine/render/material/surface_look.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/runtime/time.h"

namespace Engine {

struct StillMeshes::Batch final : MeshSource {
    struct Member {
        const Membership* membership;
        const MeshRenderer* renderer;
        Bounds bounds;
    };

    std::vector<Member> members;
    MeshBuffer buffer;
    bool isStale = true;
    float builtDetail = 1;

    const MeshBuffer& PrepareBuffer() override {
        const float detail = Quality::GetDrawnSettings().meshDetail;
        const bool detailChanged = std::exchange(builtDetail, detail) != detail;
        if (std::exchange(isStale, false) || detailChanged) {
            MeshData merged;
            for (const Member& member : members)
                merged.Append(member.renderer->GetMesh()->GetDrawnData(),
                              member.renderer->GetObject()->GetWorldMatrix());
            buffer.Upload(merged);
        }
        return buffer;
    }

    const MeshBuffer* GetBuffer() const override { return isStale ? nullptr : &buffer; }

    bool PrepareAhead(WorkBudget& budget) override {
        return std::ranges::all_of(members, [&](const Member& member) {
            return member.renderer->GetMesh()->PrepareAhead(budget);
        });
    }
};

namespace {

constexpr float RegionSize = 16;
constexpr int MostVertices = 1500;
constexpr int LongestPatienceFrames = 1 << 16;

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

std::map<BatchKey, StillMeshes::Batch> batches;

bool CanMerge(const MeshRenderer& renderer, const Mesh& mesh, const Material& material) {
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
    if (std::exchange(m_State, state) != state || !mesh || !CanMerge(renderer, *mesh, *material)) {
        Leave();
        return false;
    }
    if (!m_Batch && Time::FrameCount() - m_StillSinceFrame >= m_PatienceFrames) {
        const Bounds bounds = renderer.GetBounds();
        const Vector3 region = bounds.center / RegionSize;
        m_Batch = &batches[{
            material,
            {Math::RoundToInt(region.x), Math::RoundToInt(region.y), Math::RoundToInt(region.z)},
            state.layer,
            state.castsShadows,
            state.receivesShadows}];
        m_Batch->members.push_back({this, &renderer, bounds});
        m_Batch->isStale = true;
    }
    return m_Batch != nullptr;
}

void StillMeshes::Membership::Leave() {
    m_StillSinceFrame = Time::FrameCount();
    if (!m_Batch)
        return;
    std::erase_if(m_Batch->members, [this](auto& member) { return member.membership == this; });
    std::exchange(m_Batch, nullptr)->isStale = true;
    m_PatienceFrames = std::min(m_PatienceFrames * 2, LongestPatienceFrames);
}

void StillMeshes::Submit(DrawList& list) {
    std::erase_if(batches, [](const auto& entry) { return entry.second.members.empty(); });
    for (auto& [key, batch] : batches) {
        if (!list.GetView().layers.Contains(key.layer) || !key.material)
            continue;
        Bounds bounds = batch.members.front().bounds;
        for (const Batch::Member& member : batch.members)
            bounds.Encapsulate(member.bounds);
        list.AddMesh(nullptr, {.source = &batch,
                               .material = key.material.Get(),
                               .bounds = bounds,
                               .layer = key.layer,
                               .castsShadows = key.castsShadows,
                               .receivesShadows = key.receivesShadows});
    }
}

}
