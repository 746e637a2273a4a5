#pragma once

#include "engine/content/asset.h"
#include "engine/content/node.h"
#include "engine/render/mesh/mesh_buffer.h"

namespace Engine {

class Material;

/// Triangles to draw or collide with: from a recipe of shapes (docs/content/art.md), or from code.
class Mesh final : public Asset, public MeshSource {
public:
    /// It is destroyed with `owner`, or without one when told to.
    static Ref<Mesh> Create(MeshData data = {}, Ref<Tracked> owner = {});
    /// The mesh of a mesh file as the build made it, read without parsing the file; none when
    /// there is no current one. Its recipe is parsed only if a lower quality level asks for it.
    static Asset* ReadBaked(const std::filesystem::path& file);

    const MeshData& GetData() const { return m_Data; }
    /// What is drawn: the data, or at a quality level that asks for less detail, the recipe made
    /// again with fewer sides and thinned out by up to a centimetre, or the coarse triangles over
    /// the data's vertices. Bounds, colliders and skinning keep to the data.
    const MeshData& GetDrawnData() const;
    /// The triangles drawn over the data's vertices where the mesh is posed vertex by vertex, one
    /// list for each sub-mesh: the data's, or at a quality level that asks for less detail, the
    /// coarse triangles, never a recipe made again.
    const std::vector<std::vector<uint32_t>>& GetPosedTriangles() const;
    /// To change it; do so before the next draw, and ask again for later changes. Drops the recipe
    /// and the coarse triangles.
    MeshData& Edit();
    /// Triangles over the same vertices, one list for each sub-mesh, that a quality level that asks
    /// for less detail draws in place of the data's: for a mesh made in code. Throws when they do
    /// not fit the data.
    void SetCoarseTriangles(std::vector<std::vector<uint32_t>> subMeshes);
    bool HasCoarseTriangles() const { return m_CoarseTriangles.has_value(); }
    /// Differs after every `Edit` and every `SetCoarseTriangles`.
    uint32_t GetStamp() const { return m_Stamp; }
    /// Differs after every `Edit` alone: the vertices, and what is made of them, such as the
    /// bounds, stay as they were while only the coarse triangles change.
    uint32_t GetDataStamp() const { return m_DataStamp; }

    const Bounds& GetBounds() const;
    int GetVertexCount() const { return static_cast<int>(m_Data.positions.size()); }
    int GetSubMeshCount() const { return static_cast<int>(m_Data.subMeshes.size()); }
    /// -1 when there is none of that name.
    int FindBlendShape(std::string_view name) const;

    /// What the recipe asked for a sub-mesh; usually none.
    Ref<Material> GetOwnMaterial(int subMesh) const;
    void AddHeld(std::vector<ObjectId>& into) const override;
    /// Whether a vertex colour of the sub-mesh is see-through.
    bool IsTranslucent(int subMesh) const;

    const MeshBuffer& PrepareBuffer() override;
    const MeshBuffer* GetBuffer() const override {
        return m_BufferStamp == m_Stamp ? &m_Buffer : nullptr;
    }
    bool PrepareAhead(WorkBudget& budget) override;

private:
    void Read(const Node& node, Reader& reader) override;
    void Survey() const;
    /// Whether what is drawn at `detail` is the data itself or was already made.
    bool HasDrawnData(float detail) const;
    bool HasRecipe() const { return m_Recipe || !m_RecipeFile.empty(); }

    MeshData m_Data;
    /// While the data is still what the recipe made, and nothing skins it.
    mutable std::optional<Node> m_Recipe;
    /// The file of a recipe that is not parsed yet; empty once it is, or where there is none.
    mutable std::filesystem::path m_RecipeFile;
    std::optional<std::vector<std::vector<uint32_t>>> m_CoarseTriangles;
    mutable std::optional<MeshData> m_Coarse;
    mutable float m_CoarseDetail = 1;
    std::vector<Ref<Material>> m_OwnMaterials;
    uint32_t m_Stamp = 1;
    uint32_t m_DataStamp = 1;
    MeshBuffer m_Buffer;
    uint32_t m_BufferStamp = 0;
    float m_BufferDetail = 1;

    mutable Bounds m_Bounds;
    mutable std::vector<bool> m_Translucent;
    mutable uint32_t m_SurveyStamp = 0;

    LUM_TYPE(Mesh)
};

}
