#pragma once

#include "engine/engine.h"

namespace Engine {
class Material;
class Mesh;
class RenderTexture;
class SkinnedMeshRenderer;
}

namespace Avatar {
class BlankAvatarMesh;
class ClothingMeshComponent;
}

namespace World {

class IslandPlayer;

/// Draws a crowd of avatars as one mesh with one material, whose textures are all one atlas with a
/// block for each member, which holds their head, clothes and accessories. A rebuild takes several
/// frames, during which the last mesh goes on showing. Where the quality level asks for less
/// detail, the crowd draws about half its triangles, and a member who stands small on screen
/// fewer still.
class CharacterBatch : public Behaviour {
public:
    static constexpr int GridSize = 8;
    static constexpr int Capacity = GridSize * GridSize;

    void AddPlayer(Ref<IslandPlayer> player);
    /// The player vanishes from the crowd at once.
    void RemovePlayer(Ref<IslandPlayer> player);
    void RemoveAllPlayers();
    void Clear();
    /// False while the player is not part of the mesh that shows.
    bool SetMemberVisible(Ref<IslandPlayer> player, bool visible);

    bool HasPlayer(Ref<IslandPlayer> player) const;
    bool IsFull() const { return std::ssize(m_playerList) >= Capacity; }
    bool IsRebuilding() const { return m_Build.IsRunning(); }
    bool NeedsRebuilding() const { return m_bDirty && !IsRebuilding(); }
    /// While the level asks for less detail and the mesh that shows has no coarse triangles yet.
    bool NeedsThinning() const;
    bool IsThinning() const { return m_Thinning.IsRunning(); }
    /// Gives the mesh that shows coarse triangles, a member a frame, when it needs them and no
    /// rebuild is under way, which would bring its own.
    void ThinIfNeeded();
    /// Where the mesh that shows has coarse triangles, gives each member the coarser ones while
    /// they stand small on screen, as the main camera sees them, and the others once they stand
    /// clearly larger, so that a member who walks at the border keeps to one.
    void PickDetail();
    bool RebuildBatch();
    /// Whether the mesh that shows draws the member from the coarser triangles.
    bool IsDrawnFar(const Ref<IslandPlayer>& player) const;

    /// In pixels of the main camera's picture, of a member's height: below the first a member gets
    /// the coarser triangles, above the second the others again.
    static constexpr float FarBelowPixels = 100;
    static constexpr float NearAbovePixels = 125;
    /// In metres, about as tall as a member stands.
    static constexpr float MemberHeight = 1.5f;

    /// The atlas has a row of blocks for each `GridSize` members, and at least one.
    static int RowsFor(int members);
    /// Moves coordinates into the texture's place in the cell's block of an atlas of `rows`. The
    /// whole part of u picks the texture, and stays; vertices that use another than `texture`,
    /// such as bare skin, are left alone.
    static void RemapSubsection(std::span<Vector2> uvs, int cell, int texture, int rows);
    /// Moves the coordinates of an accessory, which spans its own texture, into the place of its
    /// slot in the cell's block, with `WornPart` as their whole part.
    static void RemapWorn(std::span<Vector2> uvs, int cell, int slot, int rows);
    /// The whole part of u of the accessories in a crowd's mesh.
    static constexpr int WornPart = 4;

private:
    /// An accessory that a member wears, and its vertices in the merged mesh.
    struct Worn {
        int slot = 0;
        Ref<Avatar::ClothingMeshComponent> item;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    /// A player's share of a merged mesh: their own mesh's vertices, then their accessories'.
    struct Share {
        /// None once the player has left the batch.
        Ref<IslandPlayer> player;
        Ref<Avatar::BlankAvatarMesh> avatar;
        int firstVertex = 0;
        std::vector<Worn> worn;
        std::vector<Ref<SceneObject>> bones;
        bool isVisible = true;
        /// The player's own mesh as it was merged.
        Ref<Mesh> mesh;
        uint32_t meshStamp = 0;
        /// Once thinned, the member's coarse triangles, in the merged mesh, for when they stand
        /// large on screen and for when they stand small, and which of them are drawn.
        std::vector<uint32_t> nearTriangles;
        std::vector<uint32_t> farTriangles;
        bool isFar = false;
    };

    /// A member's coarse triangles, counted from its first vertex, for as long as its own mesh
    /// stays as it was, and its accessories' ones, counted from the first accessory's first
    /// vertex, for as long as it wears the same: a rebuild thins only those who are new or changed.
    struct Thinned {
        Ref<Mesh> mesh;
        uint32_t meshStamp = 0;
        std::vector<uint32_t> triangles;
        std::vector<uint32_t> farTriangles;
        /// Each accessory that the worn triangles were thinned for, with its count of vertices.
        std::vector<std::pair<Ref<Avatar::ClothingMeshComponent>, int>> worn;
        std::vector<uint32_t> wornTriangles;
        std::vector<uint32_t> wornFarTriangles;
    };

    Routine Build();
    void MergeMembers();
    void BuildAtlas(const Ref<RenderTexture>& atlas, int texture);
    Routine DrawWornTextures(Ref<RenderTexture> atlas);
    Routine RemapShare(int cell);
    /// Gives the mesh being put together, or the one that shows, coarse triangles, one member a
    /// frame.
    Routine ThinMembers(bool isVisibleMesh);
    /// Whether any member's pick changed.
    static bool PickDetailOf(std::vector<Share>& shares);
    static std::vector<uint32_t> CoarseTrianglesOf(const std::vector<Share>& shares);
    void Show();
    void ApplyVisibility();
    static void CleanUpOldMesh(SkinnedMeshRenderer& renderer, Ref<Material> material);
    static bool IsThinningWanted();

    Ref<Material> m_TemplateMaterial;
    /// Where the next mesh is put together, and its material and shares.
    Ref<SkinnedMeshRenderer> m_renderer;
    Ref<Material> m_material;
    std::vector<Share> m_playersInBatch;
    /// The same for the mesh that shows.
    Ref<SkinnedMeshRenderer> m_VisibleRenderer;
    Ref<Material> m_VisibleMaterial;
    std::vector<Share> m_VisibleShares;
    /// Whether the mesh being put together, and the one that shows, have coarse triangles.
    bool m_IsThinned = false;
    bool m_IsVisibleThinned = false;
    std::vector<Thinned> m_ThinnedMembers;
    /// Of no size: it stands in for the bones of whoever is not to be seen.
    Ref<SceneObject> m_CollapsedBone;

    std::vector<Ref<IslandPlayer>> m_playerList;
    bool m_bDirty = false;
    RoutineHandle m_Build;
    RoutineHandle m_Thinning;

    friend class CharacterBatchManager;

    LUM_TYPE(CharacterBatch)
};

}
