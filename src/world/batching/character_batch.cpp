#include "world/batching/character_batch.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "core/mesh/skinned_mesh_combiner.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "world/player/island_player.h"

LUM_DESCRIBE(World::CharacterBatch, Engine::Behaviour, Watched(m_playerList))

namespace World {
namespace {

struct Atlas {
    Avatar::AVATARPIECE piece;
    const char* textureName;
    Vector2Int size;
};

/// An atlas's place here is the whole part of the u of the vertices that use it.
constexpr std::array<Atlas, 4> Atlases{{{Avatar::AVATARPIECE::HEAD, "_MainTex", {2048, 1024}},
                                        {Avatar::AVATARPIECE::TOP, "_TopTex", {2048, 2048}},
                                        {Avatar::AVATARPIECE::BOTTOM, "_BottomTex", {1024, 1024}},
                                        {Avatar::AVATARPIECE::SHOES, "_ShoeTex", {1024, 1024}}}};

Rect AreaOf(int cell) {
    constexpr int Grid = CharacterBatch::GridSize;
    return {Vector2Int(cell % Grid, cell / Grid).ToFloat() / Grid, Vector2::One / Grid};
}

}

void CharacterBatch::AddPlayer(Ref<IslandPlayer> player) {
    if (IsFull()) {
        Log::Error("[Character Batch Manager] AddPlayer method -{}- Batch already full!",
                   player->m_PlayerName);
    } else if (!HasPlayer(player)) {
        m_playerList.push_back(player);
        m_bDirty = true;
    }
}

void CharacterBatch::RemovePlayer(Ref<IslandPlayer> player) {
    if (std::erase(m_playerList, player) == 0)
        return;
    m_bDirty = true;
    const bool wasShowing = SetMemberVisible(player, false);
    for (std::vector<Share>* shares : {&m_playersInBatch, &m_VisibleShares}) {
        if (const auto share = std::ranges::find(*shares, player, &Share::player);
            share != shares->end())
            share->player = nullptr;
    }
    if (wasShowing && player->GetAvatarMesh())
        player->GetAvatarMesh()->ShowPlayerModel(player->IsModelWanted());
}

void CharacterBatch::RemoveAllPlayers() {
    while (!m_playerList.empty())
        RemovePlayer(m_playerList.back());
    m_bDirty = true;
}

void CharacterBatch::Clear() {
    RemoveAllPlayers();
    m_Build.Stop();
    m_playersInBatch.clear();
    m_bDirty = false;
}

bool CharacterBatch::HasPlayer(Ref<IslandPlayer> player) const {
    return std::ranges::count(m_playerList, player) > 0;
}

bool CharacterBatch::SetMemberVisible(Ref<IslandPlayer> player, bool visible) {
    const auto share = std::ranges::find(m_VisibleShares, player, &Share::player);
    if (share == m_VisibleShares.end())
        return false;
    if (std::exchange(share->isVisible, visible) != visible) {
        if (share->avatar)
            share->avatar->ShowPlayerAccessories(visible);
        ApplyVisibility();
    }
    return true;
}

void CharacterBatch::ApplyVisibility() {
    if (!m_VisibleRenderer || GetObject()->IsDoomed())
        return;
    std::vector<Ref<SceneObject>> bones;
    for (const Share& share : m_VisibleShares) {
        for (const Ref<SceneObject>& bone : share.bones)
            bones.push_back(share.isVisible ? bone : m_CollapsedBone);
    }
    m_VisibleRenderer->SetBones(std::move(bones));
}

bool CharacterBatch::RebuildBatch() {
    if (!m_renderer || !m_VisibleRenderer) {
        Log::Error("[Character Batch Manager] batch {} renderer should not be null",
                   m_renderer ? "visible" : "build");
        return false;
    }
    m_Build = StartRoutine(Build());
    return true;
}

Routine CharacterBatch::Build() {
    m_bDirty = false;
    m_playersInBatch.clear();
    CleanUpOldMesh(*m_renderer, std::exchange(m_material, nullptr));
    if (!m_playerList.empty()) {
        MergeMembers();
        for (const Atlas& atlas : Atlases) {
            BuildAtlas(atlas.textureName, atlas.size);
            co_await NextFrame();
        }
        for (int cell = 0; cell < std::ssize(m_playersInBatch); ++cell)
            co_await RemapShare(cell);
    }
    Show();
}

void CharacterBatch::MergeMembers() {
    std::vector<Ref<SkinnedMeshRenderer>> renderers;
    for (const Ref<IslandPlayer>& player : m_playerList) {
        player->SetEnabled(true);
        renderers.push_back(player->GetAvatarMesh()->GetCombinedMeshStage2());
        m_playersInBatch.push_back({.player = player,
                                    .avatar = player->GetAvatarMesh(),
                                    .bones = renderers.back()->GetBones()});
    }
    m_material = m_TemplateMaterial->Copy(this);
    const std::vector<int> firstVertices =
        m_playersInBatch[0].avatar->GetCombiner()->CombineMultipleCharacterMeshes(
            m_renderer, renderers, m_material);
    for (size_t i = 0; i < firstVertices.size(); ++i)
        m_playersInBatch[i].firstVertex = firstVertices[i];
}

void CharacterBatch::BuildAtlas(std::string_view textureName, Vector2Int size) {
    Ref<RenderTexture> atlas;
    for (int cell = 0; cell < std::ssize(m_playersInBatch); ++cell) {
        const Share& share = m_playersInBatch[cell];
        const Ref<Texture> texture =
            share.player ? share.avatar->GetCombinedMeshStage2()->GetSharedMaterial()->GetTexture(
                               textureName)
                         : nullptr;
        if (!texture)
            continue;
        if (!atlas) {
            atlas = RenderTexture::Create(size.x, size.y);
            DestroyWith(m_material, atlas);
        }
        atlas->Draw(*texture, AreaOf(cell));
    }
    if (atlas)
        m_material->SetTexture(textureName, atlas);
    else
        Log::Warning("[Character Batch Manager] Cannot atlas texture {} not found.", textureName);
}

Routine CharacterBatch::RemapShare(int cell) {
    const Share& share = m_playersInBatch[cell];
    for (int texture = 0; texture < std::ssize(Atlases) && share.player; ++texture) {
        const auto& sections = share.avatar->GetMeshSections();
        const auto section = std::ranges::find(sections, Atlases[texture].piece,
                                               &Avatar::BlankAvatarMesh::MeshSection::piece);
        if (section == sections.end())
            continue;
        const std::span<Vector2> uvs = m_renderer->GetMesh()->Edit().uvs[0];
        const int first = share.firstVertex + section->firstVertex;
        if (first + section->vertexCount > std::ssize(uvs))
            Log::Error("When remapping a subsection of a character in character combining, we were "
                       "passed a bad uv array");
        else
            RemapSubsection(uvs.subspan(first, section->vertexCount), cell, texture);
        co_await NextFrame();
    }
}

void CharacterBatch::RemapSubsection(std::span<Vector2> uvs, int cell, int texture) {
    const Rect area = AreaOf(cell);
    for (Vector2& uv : uvs) {
        const float within = uv.x - float(texture);
        if (within >= 0 && within <= 1)
            uv = {float(texture) + Math::Lerp(area.x, area.XMax(), within),
                  Math::Lerp(area.y, area.YMax(), uv.y)};
    }
}

void CharacterBatch::Show() {
    CleanUpOldMesh(*m_VisibleRenderer, m_VisibleMaterial);
    m_VisibleMaterial = std::exchange(m_material, nullptr);
    m_VisibleShares = std::exchange(m_playersInBatch, {});
    for (Share& share : m_VisibleShares) {
        share.isVisible = share.player && share.player->IsModelWanted();
        if (share.player) {
            share.avatar->ShowPlayerModel(false);
            share.avatar->ShowPlayerAccessories(share.isVisible);
        }
    }
    m_VisibleRenderer->SetMesh(m_renderer->GetMesh());
    m_VisibleRenderer->SetMaterial(m_VisibleMaterial);
    m_VisibleRenderer->SetEnabled(!m_VisibleShares.empty());
    m_renderer->SetMesh(nullptr);
    ApplyVisibility();
}

void CharacterBatch::CleanUpOldMesh(SkinnedMeshRenderer& renderer, Ref<Material> material) {
    Destroy(renderer.GetMesh());
    Destroy(material);
    renderer.SetMesh(nullptr);
    renderer.SetMaterial(nullptr);
    renderer.SetBones({});
}

}
