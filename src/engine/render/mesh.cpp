/*
 * Fills a mesh from a recipe, from what the build made of it, or from code, and makes from it what
 * is drawn at the current quality. The full data stays in place; a coarser copy is made beside it
 * when first asked for and kept for one level of detail at a time. Stamps tie the parts together:
 * a change raises them, and the survey of bounds and colours, and the buffer, are renewed when
 * their own stamp no longer matches. Both ways of reading store the data through `Edit` first and
 * note the recipe afterwards, since `Edit` drops it.
 */
#include "engine/render/mesh.h"

#include "engine/content/catalogue.h"
#include "engine/content/reader.h"
#include "engine/content/yaml.h"
#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh/recipe/baked_recipes.h"
#include "engine/render/mesh/thinning.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"

#include <new>

LUM_DESCRIBE(Engine::Mesh, Engine::Asset)
LUM_ASSET_FILES(Engine::Mesh, ".mesh.yaml")
LUM_AT_LOAD(::Engine::Catalogue::AddBakedKind(&Engine::Mesh::StaticType, &Engine::Mesh::ReadBaked))

namespace Engine {

namespace {

/// In metres: a recipe drawn with less detail also gives up the vertices whose loss bends it less.
constexpr float CoarseTolerance = 0.01f;

/// A picture on a shape is cut out along its outline.
constexpr float PictureCutoff = 0.5f;

// Gives the material that a surface names, which may be none, or a textured copy of it.
Ref<Material> MaterialOf(const Recipe::Surface& surface, Reader& reader, Ref<Mesh> mesh) {
    const auto named = reader.Read<Ref<Material>>(surface.material);
    if (surface.texture.IsNull())
        return named;
    // The texture is set on a copy, so other users of the named material keep theirs. A surface
    // with a texture but no material starts from the toon one.
    const Ref<Material> textured = (named ? named : Material::Toon())->Copy(mesh);
    textured->SetTexture(reader.Read<Ref<Texture>>(surface.texture));
    // Only an opaque material needs the cutoff; a blended one shows the picture's partial alpha by
    // itself.
    if (textured->GetBlend() == Gpu::Blend::Opaque)
        textured->SetFloat("_CutoutThresh", PictureCutoff);
    return textured;
}

}

// Sets the data without `Edit`: the stamps start at 1 and those of the survey and the buffer at 0,
// so the first use of either still does its work.
Ref<Mesh> Mesh::Create(MeshData data, Ref<Tracked> owner) {
    const Ref<Mesh> mesh = owner ? CreateAsset<Mesh>(owner) : CreateAsset<Mesh>();
    mesh->m_Data = std::move(data);
    return mesh;
}

Asset* Mesh::ReadBaked(const std::filesystem::path& file) {
    std::optional<Recipe::BuiltMesh> built = Recipe::Baked::FindForFile(file);
    if (!built)
        return nullptr;
    Mesh& mesh = *static_cast<Mesh*>(StaticType().Create());
    mesh.Edit() = std::move(built->data);
    // Bind poses and blend shapes belong to the data's own vertices, which a recipe built again
    // with fewer sides would not keep, so such a mesh notes no recipe and is never rebuilt
    // coarser.
    if (mesh.m_Data.bindPoses.empty() && mesh.m_Data.blendShapes.empty())
        mesh.m_RecipeFile = file;
    Reader reader;
    for (const Recipe::Surface& surface : built->surfaces)
        mesh.m_OwnMaterials.push_back(MaterialOf(surface, reader, &mesh));
    return &mesh;
}

// The stamps rise when this is called, not when the data is written. If a draw uploads the mesh at
// stamp 5 and the caller then writes through the reference it still holds, the stamp stays 5 and
// the old buffer goes on being drawn. The mesh's own materials stay.
MeshData& Mesh::Edit() {
    ++m_Stamp;
    ++m_DataStamp;
    m_Recipe.reset();
    m_RecipeFile.clear();
    m_CoarseTriangles.reset();
    m_Coarse.reset();
    return m_Data;
}

// All checks come before the first change, so when it throws, the mesh is as it was.
void Mesh::SetCoarseTriangles(std::vector<std::vector<uint32_t>> subMeshes) {
    if (subMeshes.size() != m_Data.subMeshes.size())
        throw std::invalid_argument(
            fmt::format("A mesh of {} sub-meshes was given coarse triangles for {}",
                        m_Data.subMeshes.size(), subMeshes.size()));
    for (const std::vector<uint32_t>& indices : subMeshes) {
        if (indices.size() % 3 != 0)
            throw std::invalid_argument("Coarse triangles need three indices each");
        // Indices count from 0, so with 8 vertices 7 is the last that passes.
        if (std::ranges::any_of(indices,
                                [&](uint32_t index) { return index >= m_Data.positions.size(); }))
            throw std::out_of_range("A coarse triangle has a vertex that the mesh lacks");
    }
    // `m_DataStamp` stays, as the vertices do, which spares a new survey.
    ++m_Stamp;
    m_CoarseTriangles = std::move(subMeshes);
    // A copy made for the same detail would otherwise still be returned with the old triangles.
    m_Coarse.reset();
}

void Mesh::Survey() const {
    // The exchange notes the current stamp and hands back the one before, so the work runs once
    // for each state of the data, on the first question about it.
    if (std::exchange(m_SurveyStamp, m_DataStamp) == m_DataStamp)
        return;
    m_Bounds = m_Data.ComputeBounds();
    m_Translucent.clear();
    for (const std::vector<uint32_t>& indices : m_Data.subMeshes)
        m_Translucent.push_back(std::ranges::any_of(indices, [this](uint32_t index) {
            // A vertex without a colour of its own counts as opaque, so a mesh with no colours is
            // never translucent.
            return index < m_Data.colors.size() && m_Data.colors[index].a < 1;
        }));
}

const Bounds& Mesh::GetBounds() const {
    Survey();
    return m_Bounds;
}

// Throws `std::out_of_range` for a sub-mesh that the data lacks.
bool Mesh::IsTranslucent(int subMesh) const {
    Survey();
    return m_Translucent.at(subMesh);
}

int Mesh::FindBlendShape(std::string_view name) const {
    const auto found = std::ranges::find(m_Data.blendShapes, name, &BlendShape::name);
    return found == m_Data.blendShapes.end() ? -1 : found - m_Data.blendShapes.begin();
}

// None for a sub-mesh beyond the recipe's surfaces, as code may have added some through `Edit`.
// The index must not be negative.
Ref<Material> Mesh::GetOwnMaterial(int subMesh) const {
    return subMesh < std::ssize(m_OwnMaterials) ? m_OwnMaterials[subMesh] : nullptr;
}

void Mesh::AddHeld(std::vector<ObjectId>& into) const {
    // One that the build made ahead asks for them before it is known, so they are not noted as its.
    for (const Ref<Material>& material : m_OwnMaterials)
        into.push_back(material.GetObjectId());
}

// Coarse triangles set by code do not count as missing, since nothing has to be built for them.
// Details are compared exactly, which holds because the kept one is a copy of the setting.
bool Mesh::HasDrawnData(float detail) const {
    return detail >= 1 || !HasRecipe() || (m_Coarse && m_CoarseDetail == detail);
}

// The reference is to the mesh's own list, and `PrepareBuffer` tells by its address whether the
// full triangles are meant.
const std::vector<std::vector<uint32_t>>& Mesh::GetPosedTriangles() const {
    const bool isCoarse = m_CoarseTriangles && Quality::GetDrawnSettings().meshDetail < 1;
    return isCoarse ? *m_CoarseTriangles : m_Data.subMeshes;
}

bool Mesh::PrepareAhead(WorkBudget& budget) {
    if (HasDrawnData(Quality::GetDrawnSettings().meshDetail))
        return true;
    // The budget is asked only when there is something to build; false leaves the mesh for a later
    // call.
    if (!budget.Take())
        return false;
    GetDrawnData();
    return true;
}

// The reference may be to the one kept copy, which a call at another detail below 1 replaces.
const MeshData& Mesh::GetDrawnData() const {
    const float detail = Quality::GetDrawnSettings().meshDetail;
    if (detail >= 1 || (!HasRecipe() && !m_CoarseTriangles))
        return m_Data;
    // Coarse triangles win over a recipe where the mesh has both.
    if (m_CoarseTriangles && (!m_Coarse || m_CoarseDetail != detail)) {
        m_CoarseDetail = detail;
        m_Coarse = m_Data;
        m_Coarse->subMeshes = *m_CoarseTriangles;
    } else if (!m_Coarse || m_CoarseDetail != detail) {
        m_CoarseDetail = detail;
        try {
            // The path is emptied before the file is parsed, so a file that fails is not tried
            // again: later calls find no recipe and return the full data.
            if (!m_Recipe)
                m_Recipe = Yaml::ParseFile(std::exchange(m_RecipeFile, {}));
            m_Coarse = Recipe::Build(*m_Recipe, detail).data;
        } catch (const ContentError&) {
            // A copy made for another detail may still be here, and would pass the check below as
            // if it were the new one.
            m_Coarse.reset();
        }
        // The sub-meshes go with the recipe's own materials, so the count must stay.
        if (!m_Coarse || m_Coarse->subMeshes.size() != m_Data.subMeshes.size())
            m_Coarse = m_Data;
        // This also thins the full data where that stands in for a recipe that could not be built.
        m_Coarse->subMeshes = ThinTriangles(*m_Coarse, {.keep = 0, .tolerance = CoarseTolerance});
    }
    return *m_Coarse;
}

const MeshBuffer& Mesh::PrepareBuffer() {
    // Coarse triangles go over the data's own vertices, which need no copy to be drawn.
    const MeshData& drawn = m_CoarseTriangles ? m_Data : GetDrawnData();
    const std::vector<std::vector<uint32_t>>& triangles =
        m_CoarseTriangles ? GetPosedTriangles() : drawn.subMeshes;
    // The data's own triangles count as detail 1 whatever the setting. A mesh with neither recipe
    // nor coarse triangles thus keeps its buffer when the setting goes from 1 to 0.5, while one
    // with a recipe is uploaded again.
    const float detail =
        &triangles == &m_Data.subMeshes ? 1 : Quality::GetDrawnSettings().meshDetail;
    if (m_BufferStamp == m_Stamp && m_BufferDetail == detail)
        return m_Buffer;
    try {
        m_Buffer.Upload(drawn, triangles);
    } catch (const std::bad_alloc&) {
        // The buffer kept the mesh before, and the upload is tried again next time, when memory
        // may be back; a mesh whose triangles are wrong stays so until it changes.
        throw;
    } catch (...) {
        // Noting the stamp and detail despite the failure keeps the same upload from failing anew
        // at each draw: the next call returns the buffer as it stands, until the mesh or its
        // detail changes.
        m_BufferStamp = m_Stamp;
        m_BufferDetail = detail;
        throw;
    }
    m_BufferStamp = m_Stamp;
    m_BufferDetail = detail;
    return m_Buffer;
}

void Mesh::Read(const Node& node, Reader& reader) {
    // The node is built here only when the build made no mesh for it ahead.
    std::optional<Recipe::BuiltMesh> baked = Recipe::Baked::Find(node);
    Recipe::BuiltMesh built = baked ? std::move(*baked) : Recipe::Build(node);
    Edit() = std::move(built.data);
    // The node is kept even when the mesh was made ahead, since a coarser copy is built from it.
    if (m_Data.bindPoses.empty() && m_Data.blendShapes.empty())
        m_Recipe = node;
    // Materials are added in the order of the surfaces, and `GetOwnMaterial` finds them by the
    // index of the sub-mesh, so the two orders must agree.
    for (const Recipe::Surface& surface : built.surfaces)
        m_OwnMaterials.push_back(MaterialOf(surface, reader, this));
}

}
