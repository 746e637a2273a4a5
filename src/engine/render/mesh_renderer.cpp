#include "engine/render/mesh_renderer.h"

#include "engine/base/workers.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"

LUM_DESCRIBE(Engine::MeshRenderer, Engine::Renderer,
             Fields(m_Mesh, m_CastsShadows, m_ReceivesShadows))
LUM_DESCRIBE(Engine::SkinnedMeshRenderer, Engine::MeshRenderer,
             Fields(m_Root, m_Bones, m_BlendShapeWeights))

namespace Engine {

namespace {

constexpr float FullBlendWeight = 100;

bool IsSkinned(const MeshData& mesh) {
    return !mesh.bindPoses.empty() && mesh.boneWeights.size() == mesh.positions.size();
}

/// Calls `visit(bone, weight)` for each bone that moves a vertex and exists.
template <class Visit>
void ForEachInfluence(const BoneWeight& influences, size_t boneCount, Visit visit) {
    for (size_t i = 0; i < influences.indices.size(); ++i) {
        if (influences.weights[i] != 0 && static_cast<size_t>(influences.indices[i]) < boneCount)
            visit(influences.indices[i], influences.weights[i]);
    }
}

/// How far each vertex may move, at the least and at the most along each axis, by the blend
/// shapes at any weights from none to full; none where the mesh has no shapes.
std::vector<std::pair<Vector3, Vector3>> ShapeReaches(const MeshData& mesh) {
    if (mesh.blendShapes.empty())
        return {};
    std::vector<std::pair<Vector3, Vector3>> reaches(mesh.positions.size());
    for (const BlendShape& shape : mesh.blendShapes) {
        for (size_t i = 0; i < std::min(shape.offsets.size(), reaches.size()); ++i) {
            reaches[i].first += Vector3::Min(shape.offsets[i], Vector3::Zero);
            reaches[i].second += Vector3::Max(shape.offsets[i], Vector3::Zero);
        }
    }
    return reaches;
}

/// Four floats that the compiler keeps in one register.
using Lanes = float __attribute__((vector_size(4 * sizeof(float))));

/// A bone's matrix as its columns, to move a vertex in a few instructions: lane by lane, and in the
/// same order of sums as `Matrix4::MultiplyPoint`, so to the same bits.
struct BoneColumns {
    Lanes x, y, z, w;

    Lanes MoveVector(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
    Lanes MovePoint(Vector3 point) const { return MoveVector(point) + w; }
};

BoneColumns ColumnsOf(const Matrix4& matrix) {
    static_assert(sizeof(BoneColumns) == sizeof(matrix.m));
    BoneColumns columns;
    std::memcpy(&columns, matrix.m, sizeof(columns));
    return columns;
}

/// Moves vertices of a mesh from their place at rest to a pose, one at a time: the blend shapes
/// first, each by its weight, then the bones, or the one matrix of a mesh without them. Mirrored,
/// it turns the pose over along x, as the renderer's object does when it is mirrored.
class Posing {
public:
    Posing(const MeshData& mesh, std::span<const Matrix4> matrices, bool isMirrored,
           std::span<const float> weights)
        : m_Mesh(mesh), m_IsSkinned(IsSkinned(mesh)) {
        m_Bones.reserve(matrices.size());
        for (const Matrix4& matrix : matrices)
            m_Bones.push_back(ColumnsOf(isMirrored ? Matrix4::Scale({-1, 1, 1}) * matrix : matrix));
        for (size_t shape = 0; shape < mesh.blendShapes.size(); ++shape) {
            const float share = shape < weights.size() ? weights[shape] / FullBlendWeight : 0;
            if (share != 0)
                m_Shapes.push_back({&mesh.blendShapes[shape].offsets, share});
        }
    }

    void Move(size_t vertex, Vector3& position, Vector3& normal) const {
        Vector3 rest = m_Mesh.positions[vertex];
        for (const auto& [offsets, share] : m_Shapes) {
            if (vertex < offsets->size())
                rest += (*offsets)[vertex] * share;
        }
        const Vector3 facing =
            vertex < m_Mesh.normals.size() ? m_Mesh.normals[vertex] : Vector3::Up;
        constexpr BoneWeight Rigid{.weights = {1}};
        Lanes moved{}, turned{};
        ForEachInfluence(m_IsSkinned ? m_Mesh.boneWeights[vertex] : Rigid, m_Bones.size(),
                         [&](int bone, float weight) {
                             moved += m_Bones[bone].MovePoint(rest) * weight;
                             turned += m_Bones[bone].MoveVector(facing) * weight;
                         });
        position = {moved[0], moved[1], moved[2]};
        normal = {turned[0], turned[1], turned[2]};
    }

private:
    const MeshData& m_Mesh;
    bool m_IsSkinned;
    std::vector<BoneColumns> m_Bones;
    /// The blend shapes that move the vertices, and by how much of their offsets.
    std::vector<std::pair<const std::vector<Vector3>*, float>> m_Shapes;
};

}

Bounds MeshRenderer::GetBounds() const {
    return (m_Mesh ? m_Mesh->GetBounds() : Bounds()).Transformed(GetObject()->GetWorldMatrix());
}

void MeshRenderer::OnDisable() {
    Renderer::OnDisable();
    m_Membership.Leave();
}

int MeshRenderer::GetOwnSlotCount() const {
    return m_Mesh ? std::max(m_Mesh->GetSubMeshCount(), 1) : 1;
}

Ref<Material> MeshRenderer::GetOwnMaterial(int slot) const {
    return m_Mesh ? m_Mesh->GetOwnMaterial(slot) : nullptr;
}

void MeshRenderer::Submit(DrawList& list) {
    if (!m_Membership.Update(*this) && m_Mesh)
        SubmitSlots(list, *m_Mesh, GetObject()->GetWorldMatrix());
}

void MeshRenderer::Skip() {
    // It may have left a layer that the camera does see.
    m_Membership.Update(*this);
}

void MeshRenderer::SubmitSlots(DrawList& list, MeshSource& source, const Matrix4& transform) {
    const int lastSubMesh = m_Mesh->GetSubMeshCount() - 1;
    const Bounds bounds = GetBounds();
    std::optional<MeshDraw> run;
    for (int slot = 0; lastSubMesh >= 0 && slot < GetSlotCount(); ++slot) {
        const int subMesh = std::min(slot, lastSubMesh);
        const MeshDraw draw{&source,
                            subMesh,
                            &*GetSharedMaterial(slot),
                            transform,
                            bounds,
                            GetObject()->GetLayer(),
                            m_Mesh->IsTranslucent(subMesh),
                            m_CastsShadows,
                            m_ReceivesShadows};
        // Opaque neighbours with one material are one draw, of the same triangles in the same
        // order.
        if (run && draw.material == run->material && subMesh == run->subMesh + run->subMeshCount &&
            DrawList::IsOpaque(draw) && DrawList::IsOpaque(*run)) {
            ++run->subMeshCount;
            continue;
        }
        if (run)
            list.AddMesh(this, *run);
        run = draw;
    }
    if (run)
        list.AddMesh(this, *run);
}

void SkinnedMeshRenderer::OnCreate() {
    MeshRenderer::OnCreate();
    GetBones();
}

const std::vector<Ref<SceneObject>>& SkinnedMeshRenderer::GetBones() {
    if (m_Bones.empty())
        BindBones();
    return m_Bones;
}

void SkinnedMeshRenderer::BindBones() {
    m_Bones.clear();
    if (!GetMesh())
        return;
    const MeshData& mesh = GetMesh()->GetData();
    for (const MeshBone& bone : mesh.bones) {
        Ref<SceneObject> object = GetRoot()->FindDescendant(bone.name);
        if (!object) {
            const bool isRoot = bone.parent < 0;
            const Matrix4 rest = (isRoot ? Matrix4::Identity : mesh.bindPoses.at(bone.parent)) *
                                 mesh.bindPoses.at(m_Bones.size()).Inverse();
            object = SceneObject::Create(bone.name, isRoot ? GetRoot() : m_Bones.at(bone.parent));
            object->SetLocalPosition(rest.GetPosition());
            object->SetLocalRotation(rest.GetRotation());
            object->SetLayer(GetObject()->GetLayer());
        }
        m_Bones.push_back(object);
    }
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return static_cast<size_t>(index) < m_BlendShapeWeights.size() ? m_BlendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    const size_t count = GetMesh()->GetData().blendShapes.size();
    if (static_cast<size_t>(index) >= count)
        throw std::out_of_range(fmt::format("'{}' has no blend shape {}", GetName(), index));
    m_BlendShapeWeights.resize(count);
    m_BlendShapeWeights[index] = weight;
}

const std::vector<Matrix4>& SkinnedMeshRenderer::GetBoneMatrices() const {
    const MeshData& data = GetMesh()->GetData();
    const bool isSkinned = IsSkinned(data);
    const size_t bones = isSkinned ? std::min(data.bindPoses.size(), m_Bones.size()) : 0;
    // The bounds and each draw of a frame ask for them: the bones are checked, and multiplied
    // out only where one of them moved.
    const auto posed = [](const Ref<SceneObject>& object) {
        const SceneObject* alive = object.Get();
        return PosedObject{object, alive ? std::optional(alive->GetPoseStamp()) : std::nullopt};
    };
    const std::pair mesh(GetMesh(), GetMesh()->GetDataStamp());
    bool isCurrent =
        std::exchange(m_MatricesMesh, mesh) == mesh && m_MatricesPosed.size() == bones + 1;
    m_MatricesPosed.resize(bones + 1);
    for (size_t i = 0; i <= bones; ++i) {
        PosedObject now = posed(i == 0 ? Ref<SceneObject>(GetObject()) : m_Bones[i - 1]);
        isCurrent &= m_MatricesPosed[i] == now;
        m_MatricesPosed[i] = std::move(now);
    }
    if (isCurrent)
        return m_Matrices;

    const Matrix4& own = GetObject()->GetWorldMatrix();
    m_NewMatrices.assign(isSkinned ? data.bindPoses.size() : 1, own);
    for (size_t i = 0; i < bones; ++i) {
        if (const SceneObject* bone = m_Bones[i].Get())
            m_NewMatrices[i] = bone->GetWorldMatrix() * data.bindPoses[i];
    }
    if (m_NewMatrices != m_Matrices) {
        std::swap(m_NewMatrices, m_Matrices);
        ++m_MatricesChanges;
    }
    return m_Matrices;
}

SkinnedMeshRenderer::Pose
SkinnedMeshRenderer::ComputePose(std::span<const Matrix4> matrices) const {
    const Posing posing(GetMesh()->GetData(), matrices, false, m_BlendShapeWeights);
    const size_t count = GetMesh()->GetData().positions.size();
    Pose pose{std::vector<Vector3>(count), std::vector<Vector3>(count)};
    for (size_t i = 0; i < count; ++i)
        posing.Move(i, pose.positions[i], pose.normals[i]);
    return pose;
}

MeshData SkinnedMeshRenderer::Bake() const {
    Pose pose = ComputePose(GetBoneMatrices());
    for (Vector3& normal : pose.normals)
        normal = normal.Normalized();
    const MeshData& mesh = GetMesh()->GetData();
    return {.positions = std::move(pose.positions),
            .normals = std::move(pose.normals),
            .colors = mesh.colors,
            .uvs = mesh.uvs,
            .subMeshes = mesh.subMeshes};
}

const std::vector<std::optional<SkinnedMeshRenderer::BoneBox>>&
SkinnedMeshRenderer::GetBoneBoxes() const {
    const std::pair current(GetMesh(), GetMesh()->GetDataStamp());
    if (std::exchange(m_BoundedMesh, current) == current)
        return m_BoneBoxes;
    const MeshData& mesh = GetMesh()->GetData();
    const bool isSkinned = IsSkinned(mesh);
    if (!isSkinned && mesh.blendShapes.empty()) {
        const Bounds all = GetMesh()->GetBounds();
        return m_BoneBoxes = {BoneBox{.rest = all, .full = all}};
    }
    const std::vector<std::pair<Vector3, Vector3>> reaches = ShapeReaches(mesh);
    const size_t shapes = mesh.blendShapes.size();
    m_BoneBoxes.assign(isSkinned ? mesh.bindPoses.size() : 1, std::nullopt);
    // For each bone, how far each shape moves its vertices; one beyond a shape's offsets stays.
    std::vector<std::pair<Vector3, Vector3>> shapeReaches(
        m_BoneBoxes.size() * shapes,
        {Vector3::One * Math::Infinity, Vector3::One * -Math::Infinity});
    const auto addVertex = [&](size_t bone, size_t i) {
        const Vector3 at = mesh.positions[i];
        const auto [least, most] = reaches.empty() ? std::pair<Vector3, Vector3>() : reaches[i];
        std::optional<BoneBox>& box = m_BoneBoxes[bone];
        if (!box)
            box = BoneBox{.rest = {at}, .full = {at + least}};
        box->rest.Encapsulate(at);
        box->full.Encapsulate(at + least);
        box->full.Encapsulate(at + most);
        for (size_t shape = 0; shape < shapes; ++shape) {
            const std::vector<Vector3>& offsets = mesh.blendShapes[shape].offsets;
            const Vector3 offset = i < offsets.size() ? offsets[i] : Vector3::Zero;
            auto& [shapeLeast, shapeMost] = shapeReaches[bone * shapes + shape];
            shapeLeast = Vector3::Min(shapeLeast, offset);
            shapeMost = Vector3::Max(shapeMost, offset);
        }
    };
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        if (isSkinned)
            ForEachInfluence(mesh.boneWeights[i], m_BoneBoxes.size(),
                             [&](int bone, float) { addVertex(bone, i); });
        else
            addVertex(0, i);
    }
    for (size_t bone = 0; bone < m_BoneBoxes.size(); ++bone) {
        for (size_t shape = 0; m_BoneBoxes[bone] && shape < shapes; ++shape) {
            const auto [least, most] = shapeReaches[bone * shapes + shape];
            if (least != Vector3::Zero || most != Vector3::Zero)
                m_BoneBoxes[bone]->reaches.push_back({shape, least, most});
        }
    }
    if (!isSkinned && !m_BoneBoxes[0]) {
        const Bounds all = GetMesh()->GetBounds();
        m_BoneBoxes[0] = BoneBox{.rest = all, .full = all};
    }
    return m_BoneBoxes;
}

Bounds SkinnedMeshRenderer::BoxAtWeights(const BoneBox& box) const {
    // Each shape moves the vertices by its share of its offsets, which for any of them lie within
    // the shape's reach: a share below none or beyond full turns or stretches it.
    Vector3 least = box.rest.Min(), most = box.rest.Max();
    bool isMoved = false, isWithinFull = true;
    for (const auto& [shape, shapeLeast, shapeMost] : box.reaches) {
        const float share = GetBlendShapeWeight(int(shape)) / FullBlendWeight;
        if (share == 0)
            continue;
        isMoved = true;
        isWithinFull &= share > 0 && share <= 1;
        least += Vector3::Min(shapeLeast * share, shapeMost * share);
        most += Vector3::Max(shapeLeast * share, shapeMost * share);
    }
    if (!isMoved)
        return box.rest;
    // Between none and full, the vertices also lie wherever all the shapes may move them, which
    // is the nearer bound where shapes move different vertices.
    if (isWithinFull) {
        least = Vector3::Max(least, box.full.Min());
        most = Vector3::Min(most, box.full.Max());
    }
    return Bounds::FromMinMax(least, most);
}

Bounds SkinnedMeshRenderer::GetBounds() const {
    std::optional<Bounds> all;
    if (GetMesh()) {
        const std::vector<Matrix4>& matrices = GetBoneMatrices();
        const std::vector<std::optional<BoneBox>>& boxes = GetBoneBoxes();
        for (size_t bone = 0; bone < std::min(matrices.size(), boxes.size()); ++bone) {
            if (!boxes[bone])
                continue;
            const Bounds moved = BoxAtWeights(*boxes[bone]).Transformed(matrices[bone]);
            (all ? *all : all.emplace(moved)).Encapsulate(moved);
        }
    }
    return all.value_or(Bounds{GetObject()->GetPosition()});
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!GetMesh())
        return;
    s_Submitted.push_back(this);
    // The vertices arrive in the world's space; only a mirroring must still be told, for culling.
    const bool isMirrored = GetObject()->GetWorldMatrix().Determinant() < 0;
    SubmitSlots(list, *this, Matrix4::Scale({isMirrored ? -1.0f : 1.0f, 1, 1}));
}

const MeshBuffer& SkinnedMeshRenderer::PrepareBuffer() {
    if (BeginPose()) {
        PoseVertices();
        UploadPose();
    }
    return m_Buffer;
}

bool SkinnedMeshRenderer::BeginPose() {
    const Ref<Mesh> mesh = GetMesh();
    const MeshData& data = mesh->GetData();
    const std::vector<std::vector<uint32_t>>& triangles = mesh->GetPosedTriangles();
    const bool isCoarse = &triangles != &data.subMeshes;
    const bool isMirrored = GetObject()->GetWorldMatrix().Determinant() < 0;
    // Made anew where a bone moved, which counts as a change of pose.
    GetBoneMatrices();
    BufferedPose& buffered = m_BufferedPose;
    const bool hasTriangles = buffered.mesh == mesh && buffered.stamp == mesh->GetStamp() &&
                              buffered.isCoarse == isCoarse;
    if (hasTriangles && buffered.isPosed && buffered.isMirrored == isMirrored &&
        buffered.matrices == m_MatricesChanges && buffered.weights == m_BlendShapeWeights)
        return false;
    if (!hasTriangles) {
        // Until the triangles are laid, the buffer holds nothing that can be drawn or posed again.
        buffered.mesh = {};
        m_Buffer.Lay(data, triangles);
    }
    buffered.mesh = mesh;
    buffered.stamp = mesh->GetStamp();
    buffered.isCoarse = isCoarse;
    buffered.isMirrored = isMirrored;
    buffered.matrices = m_MatricesChanges;
    buffered.weights = m_BlendShapeWeights;
    buffered.data = &data;
    // Walking moves only the vertices; the triangles and colours stay until the mesh changes, and
    // only the vertices that they use, which coarse triangles leave a third of unused, are posed,
    // on the workers with the other meshes'. Other coarse triangles over the same vertices, as a
    // crowd's member gets who comes nearer, are laid anew, and the bounds and the bones' boxes
    // stay. A pose counts only once it is uploaded: one that failed on the way, as when memory ran
    // out, is posed again in the next view.
    buffered.isPosed = false;
    return true;
}

void SkinnedMeshRenderer::PoseVertices() {
    const BufferedPose& buffered = m_BufferedPose;
    const Posing posing(*buffered.data, m_Matrices, buffered.isMirrored, buffered.weights);
    m_Buffer.Pose([&](uint32_t vertex, Vector3& position, Vector3& normal) {
        posing.Move(vertex, position, normal);
    });
}

void SkinnedMeshRenderer::UploadPose() {
    m_Buffer.UploadPose();
    m_BufferedPose.isPosed = true;
}

void SkinnedMeshRenderer::PoseSubmitted() {
    std::vector<SkinnedMeshRenderer*> posing;
    for (const Ref<SkinnedMeshRenderer>& renderer : std::exchange(s_Submitted, {})) {
        if (renderer && renderer->GetMesh())
            Guarded([&] {
                if (renderer->BeginPose())
                    posing.push_back(renderer.Get());
            });
    }
    // Where a piece throws, none is uploaded and the error goes on to the view, which draws no
    // more: every one of them stays unposed, for the next view to pose again.
    Workers::Share(posing.size(), [&](size_t i) { posing[i]->PoseVertices(); });
    for (SkinnedMeshRenderer* renderer : posing)
        Guarded([&] { renderer->UploadPose(); });
}

}
