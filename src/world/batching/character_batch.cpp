#include "world/batching/character_batch.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "core/mesh/skinned_mesh_combiner.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh/thinning.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture/texture_content.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"
#include "world/player/island_player.h"

LUM_DESCRIBE(World::CharacterBatch, Engine::Behaviour, Watched(m_playerList))

namespace World {
namespace {

/// A piece of clothing and its place in a member's block of the atlas.
struct Atlas {
    Avatar::AVATARPIECE piece;
    const char* textureName;
    Rect place;
};

constexpr int Grid = CharacterBatch::GridSize;
/// In pixels. It holds the head and the top at 256 x 128, as their textures are, the bottom and
/// the shoes at 128 x 128, and each of three accessories at 128 x 64.
constexpr Vector2Int BlockSize(256, 512);

/// An atlas's place here is the whole part of the u of the vertices that use it.
constexpr std::array<Atlas, 4> Atlases{{
    {Avatar::AVATARPIECE::HEAD, "_MainTex", {0, 0.25f, 1, 0.25f}},
    {Avatar::AVATARPIECE::TOP, "_TopTex", {0, 0, 1, 0.25f}},
    {Avatar::AVATARPIECE::BOTTOM, "_BottomTex", {0, 0.5f, 0.5f, 0.25f}},
    {Avatar::AVATARPIECE::SHOES, "_ShoeTex", {0.5f, 0.5f, 0.5f, 0.25f}},
}};
/// The places of the accessories of the three slots.
constexpr std::array<Rect, 3> WornPlaces{{
    {0, 0.75f, 0.5f, 0.125f},
    {0.5f, 0.75f, 0.5f, 0.125f},
    {0, 0.875f, 0.5f, 0.125f},
}};
/// The members are small on screen where the level asks for less detail; the whole part of u,
/// which picks the texture, keeps its borders, and the avatars' colours are in their textures.
/// Hair lies a centimetre or two over the head, and sleeves over the arms: those layers keep apart,
/// where a tolerance below their gaps would keep most of the triangles. Sliding the texture counts
/// half as much as moving the surface as far, so that a stripe or a pocket drawn in it keeps its
/// place and its shape, and twice as much on the head and the top, by the order of `Atlases`, as a
/// slide shows the most on the face and on the neckline under it: at half, a thin mouth faded away
/// and a round neckline was notched. Hair and skin, the whole parts -2 and -1, are drawn in their
/// colours alone, and their sliding counts for nothing. A rim, as a sweater's collar's, keeps its
/// round within a few centimetres, where it lost every other corner and stood notched wherever a
/// turn of the head showed it.
constexpr std::array<float, 4> CrowdTextureWeights{0, 0, 2, 2};
constexpr Thinning CrowdThinning{.keep = 0.5f,
                                 .tolerance = 0.035f,
                                 .textureWeight = 0.5f,
                                 .textureWeights = CrowdTextureWeights,
                                 .firstTexture = -2,
                                 .keepsLayersApart = true,
                                 .mostAtCrease = 0.025f};
/// Thins those triangles further for a member who stands small on screen, whose face keeps all of
/// them, and whose texture and rims count for nothing: a slide of the one or a cut across the
/// other within the tolerance spans a few pixels.
constexpr Thinning FarThinning{.keep = 0.5f, .tolerance = 0.05f, .keepsLayersApart = true};

/// The fraction of u stays below 1 by half a pixel, so that its whole part names the piece still.
constexpr float HighestFraction = 1 - 0.5f / (BlockSize.x * Grid);

Rect AreaOf(int cell, const Rect& place, int rows) {
    const Vector2 block(1.0f / Grid, 1.0f / float(rows));
    const Vector2 corner = Vector2::Scale(Vector2Int(cell % Grid, cell / Grid).ToFloat(), block);
    return {corner + Vector2::Scale(place.Min(), block), Vector2::Scale(place.Size(), block)};
}

Rect AreaOf(int cell, int texture, int rows) {
    return AreaOf(cell, Atlases[texture].place, rows);
}

/// Draws members' own textures into an atlas. While the crowd shows them, their own meshes rest,
/// so their pictures let the device's copies go once all are drawn; the next rebuild, a member
/// shown alone or anyone else who wears the same reads them anew.
class AtlasDrawing {
public:
    explicit AtlasDrawing(RenderTexture& atlas) : m_Atlas(atlas) {}
    ~AtlasDrawing() {
        for (const std::shared_ptr<TextureContent>& content : m_Drawn)
            content->FreeDeviceCopy();
    }
    AtlasDrawing(const AtlasDrawing&) = delete;
    AtlasDrawing& operator=(const AtlasDrawing&) = delete;

    void Draw(const Texture& own, const Rect& area) {
        m_Atlas.Draw(own, area);
        m_Drawn.insert(own.GetContent());
    }

private:
    RenderTexture& m_Atlas;
    std::set<std::shared_ptr<TextureContent>> m_Drawn;
};

/// The triangles that thinning left a member's part, thinned further for when the member stands
/// small on screen, but for those wholly among the vertices that `isKept` keeps, which stay; it
/// keeps apart from those and from the triangles `beside` as the crowd's own thinning does.
std::vector<uint32_t> ThinFurther(MeshData& part, const std::vector<uint32_t>& near,
                                  const std::function<bool(uint32_t)>& isKept,
                                  std::span<const Vector3> beside) {
    std::vector<uint32_t> far;
    part.subMeshes[0].clear();
    for (size_t at = 0; at + 2 < near.size(); at += 3) {
        std::vector<uint32_t>& into =
            std::all_of(&near[at], &near[at] + 3, isKept) ? far : part.subMeshes[0];
        into.insert(into.end(), &near[at], &near[at] + 3);
    }
    if (!part.subMeshes[0].empty()) {
        // What stays, as the face, is kept apart from as what lies beside, as the hair from it.
        std::vector<Vector3> around(beside.begin(), beside.end());
        for (uint32_t index : far)
            around.push_back(part.positions[index]);
        Thinning thinning = FarThinning;
        thinning.layersBeside = around;
        const std::vector<uint32_t> thinned = ThinTriangles(part, thinning)[0];
        far.insert(far.end(), thinned.begin(), thinned.end());
    }
    return far;
}

/// Whether a vertex of a member's own mesh is of their head or nose: a face shows a change the
/// most.
bool IsOfFace(const Avatar::BlankAvatarMesh& avatar, uint32_t vertex) {
    return std::ranges::any_of(avatar.GetMeshSections(), [&](const auto& section) {
        return (section.piece == Avatar::AVATARPIECE::HEAD ||
                section.piece == Avatar::AVATARPIECE::NOSE) &&
               int(vertex) >= section.firstVertex &&
               int(vertex) < section.firstVertex + section.vertexCount;
    });
}

/// A member's triangles in the merged mesh: those of their own mesh and of their accessories,
/// each counted from its first vertex there.
std::vector<uint32_t> Placed(const std::vector<uint32_t>& own, uint32_t ownFirst,
                             const std::vector<uint32_t>& worn, uint32_t wornFirst) {
    std::vector<uint32_t> placed;
    placed.reserve(own.size() + worn.size());
    for (uint32_t index : own)
        placed.push_back(index + ownFirst);
    for (uint32_t index : worn)
        placed.push_back(index + wornFirst);
    return placed;
}

/// A device that cannot hold the whole atlas gets it at a smaller scale.
Vector2Int AtlasSizeFor(int rows, int largestSide) {
    const Vector2Int full(BlockSize.x * Grid, BlockSize.y * rows);
    const float scale = std::min(1.0f, float(largestSide) / float(std::max(full.x, full.y)));
    return {Math::FloorToInt(float(full.x) * scale), Math::FloorToInt(float(full.y) * scale)};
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
    m_Thinning.Stop();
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
    // The member's accessories are in the crowd's mesh, on the member's bones.
    if (std::exchange(share->isVisible, visible) != visible)
        ApplyVisibility();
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
    // The new mesh brings its own coarse triangles.
    m_Thinning.Stop();
    m_Build = StartRoutine(Build());
    return true;
}

Routine CharacterBatch::Build() {
    m_bDirty = false;
    m_IsThinned = false;
    m_playersInBatch.clear();
    CleanUpOldMesh(*m_renderer, std::exchange(m_material, nullptr));
    if (!m_playerList.empty()) {
        MergeMembers();
        const Vector2Int size =
            AtlasSizeFor(RowsFor(std::ssize(m_playersInBatch)), Gpu::MaxTextureSize());
        const Ref<RenderTexture> atlas = RenderTexture::Create(size.x, size.y, true);
        DestroyWith(m_material, atlas);
        for (int texture = 0; texture < std::ssize(Atlases); ++texture) {
            BuildAtlas(atlas, texture);
            co_await NextFrame();
        }
        co_await DrawWornTextures(atlas);
        atlas->UpdateMipmaps();
        for (int cell = 0; cell < std::ssize(m_playersInBatch); ++cell)
            co_await RemapShare(cell);
        if (IsThinningWanted())
            co_await ThinMembers(false);
    }
    Show();
}

bool CharacterBatch::IsThinningWanted() {
    return Quality::GetSettings().meshDetail < 1;
}

bool CharacterBatch::NeedsThinning() const {
    return IsThinningWanted() && !m_IsVisibleThinned && !m_VisibleShares.empty() &&
           m_VisibleRenderer && m_VisibleRenderer->GetMesh();
}

void CharacterBatch::ThinIfNeeded() {
    if (NeedsThinning() && !IsThinning() && !IsRebuilding())
        m_Thinning = StartRoutine(ThinMembers(true));
}

Routine CharacterBatch::ThinMembers(bool isVisibleMesh) {
    const Ref<Mesh> mesh = (isVisibleMesh ? m_VisibleRenderer : m_renderer)->GetMesh();
    std::vector<Share>& shares = isVisibleMesh ? m_VisibleShares : m_playersInBatch;
    const MeshData& merged = mesh->GetData();
    // Whatever comes of it, it is not tried again for this mesh.
    (isVisibleMesh ? m_IsVisibleThinned : m_IsThinned) = true;
    if (merged.subMeshes.size() != 1)
        co_return;
    // Each member's vertices follow the last one's, and so do its triangles.
    std::vector<Thinned> thinnedMembers;
    const std::vector<uint32_t>& triangles = merged.subMeshes[0];
    size_t triangle = 0;
    for (size_t cell = 0; cell < shares.size(); ++cell) {
        Share& share = shares[cell];
        const uint32_t first = share.firstVertex;
        const uint32_t end = cell + 1 < shares.size() ? shares[cell + 1].firstVertex
                                                      : uint32_t(merged.positions.size());
        // The accessories are thinned apart from the body, whose coarse triangles a change of
        // clothes leaves as they are.
        const uint32_t ownEnd = share.worn.empty() ? end : share.worn.front().firstVertex;
        const auto takeTriangles = [&](uint32_t from, uint32_t to) {
            const auto isWithin = [&](uint32_t index) { return index >= from && index < to; };
            MeshData part{.subMeshes = {{}}};
            for (; triangle + 2 < triangles.size() &&
                   std::all_of(&triangles[triangle], &triangles[triangle] + 3, isWithin);
                 triangle += 3) {
                for (int corner = 0; corner < 3; ++corner)
                    part.subMeshes[0].push_back(triangles[triangle + corner] - from);
            }
            return part;
        };
        const auto thin = [&](MeshData& part, uint32_t from, uint32_t to,
                              std::span<const Vector3> beside) {
            if (part.subMeshes[0].empty())
                return std::vector<uint32_t>();
            part.positions.assign(merged.positions.begin() + from, merged.positions.begin() + to);
            if (merged.uvs[0].size() == merged.positions.size())
                part.uvs[0].assign(merged.uvs[0].begin() + from, merged.uvs[0].begin() + to);
            if (merged.boneWeights.size() == merged.positions.size())
                part.boneWeights.assign(merged.boneWeights.begin() + from,
                                        merged.boneWeights.begin() + to);
            Thinning thinning = CrowdThinning;
            thinning.layersBeside = beside;
            return std::move(ThinTriangles(part, thinning)[0]);
        };
        const auto isWithin = [](const std::vector<uint32_t>& indices, uint32_t count) {
            return std::ranges::all_of(indices, [&](uint32_t index) { return index < count; });
        };
        MeshData own = takeTriangles(first, ownEnd);
        // Each accessory's triangles follow the one before's.
        std::vector<MeshData> worn;
        for (const Worn& item : share.worn)
            worn.push_back(
                takeTriangles(item.firstVertex, uint32_t(item.firstVertex + item.vertexCount)));
        std::vector<std::pair<Ref<Avatar::ClothingMeshComponent>, int>> wornItems;
        for (const Worn& item : share.worn)
            wornItems.emplace_back(item.item, item.vertexCount);
        const auto known = std::ranges::find_if(m_ThinnedMembers, [&](const Thinned& thinned) {
            return share.mesh && thinned.mesh == share.mesh && thinned.meshStamp == share.meshStamp;
        });
        Thinned& thinned = thinnedMembers.emplace_back(
            known != m_ThinnedMembers.end() ? *known : Thinned{share.mesh, share.meshStamp});
        const bool isKnown =
            known != m_ThinnedMembers.end() && isWithin(thinned.triangles, ownEnd - first);
        const bool isWornKnown =
            isKnown && thinned.worn == wornItems && isWithin(thinned.wornTriangles, end - ownEnd);
        if (!isKnown) {
            thinned.triangles = thin(own, first, ownEnd, {});
            thinned.farTriangles =
                ThinFurther(own, thinned.triangles,
                            [&](uint32_t vertex) { return IsOfFace(*share.avatar, vertex); }, {});
        }
        if (!isWornKnown) {
            thinned.worn = std::move(wornItems);
            // Each accessory is thinned alone, so that it keeps at least half of its triangles
            // however many the others have to give, and apart from the body that it lies on as
            // drawn and from the others, as a hat from the hair and the glasses under it: those
            // thinned before it as they came out, and the others as they are.
            const auto firstOf = [&](size_t item) {
                return uint32_t(share.worn[item].firstVertex);
            };
            const auto besideOf = [&](size_t item, const std::vector<uint32_t>& body,
                                      const std::vector<std::vector<uint32_t>>& done,
                                      const std::vector<std::vector<uint32_t>>& undone) {
                std::vector<Vector3> beside;
                for (uint32_t index : body)
                    beside.push_back(merged.positions[first + index]);
                for (size_t other = 0; other < worn.size(); ++other) {
                    if (other == item)
                        continue;
                    for (uint32_t index : other < item ? done[other] : undone[other])
                        beside.push_back(merged.positions[firstOf(other) + index]);
                }
                return beside;
            };
            std::vector<std::vector<uint32_t>> whole, near(worn.size()), far(worn.size());
            for (const MeshData& item : worn)
                whole.push_back(item.subMeshes[0]);
            for (size_t item = 0; item < worn.size(); ++item)
                near[item] =
                    thin(worn[item], firstOf(item), firstOf(item) + share.worn[item].vertexCount,
                         besideOf(item, thinned.triangles, near, whole));
            for (size_t item = 0; item < worn.size(); ++item)
                far[item] = ThinFurther(
                    worn[item], near[item], [](uint32_t) { return false; },
                    besideOf(item, thinned.farTriangles, far, near));
            thinned.wornTriangles.clear();
            thinned.wornFarTriangles.clear();
            for (size_t item = 0; item < worn.size(); ++item) {
                const uint32_t offset = firstOf(item) - ownEnd;
                for (uint32_t index : near[item])
                    thinned.wornTriangles.push_back(offset + index);
                for (uint32_t index : far[item])
                    thinned.wornFarTriangles.push_back(offset + index);
            }
        }
        share.nearTriangles = Placed(thinned.triangles, first, thinned.wornTriangles, ownEnd);
        share.farTriangles = Placed(thinned.farTriangles, first, thinned.wornFarTriangles, ownEnd);
        if (!isWornKnown)
            co_await NextFrame();
    }
    m_ThinnedMembers = std::move(thinnedMembers);
    // Triangles that came out of order are drawn as they are, at any size.
    if (!shares.empty()) {
        for (std::vector<uint32_t>* kept :
             {&shares.back().nearTriangles, &shares.back().farTriangles})
            kept->insert(kept->end(), triangles.begin() + triangle, triangles.end());
    }
    // A member who stands at the border keeps to the triangles that they are drawn with as the
    // new mesh comes to show, as the mesh that shows has picked them while this one was put
    // together.
    if (!isVisibleMesh) {
        for (Share& share : shares) {
            if (const auto shown = std::ranges::find(m_VisibleShares, share.player, &Share::player);
                share.player && shown != m_VisibleShares.end())
                share.isFar = shown->isFar;
        }
    }
    PickDetailOf(shares);
    mesh->SetCoarseTriangles({CoarseTrianglesOf(shares)});
}

bool CharacterBatch::IsDrawnFar(const Ref<IslandPlayer>& player) const {
    const auto share = std::ranges::find(m_VisibleShares, player, &Share::player);
    return share != m_VisibleShares.end() && share->isFar && m_VisibleRenderer &&
           m_VisibleRenderer->GetMesh() && m_VisibleRenderer->GetMesh()->HasCoarseTriangles();
}

void CharacterBatch::PickDetail() {
    if (!IsThinningWanted() || !m_IsVisibleThinned || IsThinning() || !m_VisibleRenderer ||
        !m_VisibleRenderer->GetMesh() || !m_VisibleRenderer->GetMesh()->HasCoarseTriangles())
        return;
    if (PickDetailOf(m_VisibleShares))
        m_VisibleRenderer->GetMesh()->SetCoarseTriangles({CoarseTrianglesOf(m_VisibleShares)});
}

bool CharacterBatch::PickDetailOf(std::vector<Share>& shares) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return false;
    const float halfHeight = camera->GetPixelRect().height / 2;
    const float halfView = std::tan(Math::DegToRad * camera->GetFieldOfView() / 2);
    const Vector3 eye = camera->GetObject()->GetPosition();
    bool isChanged = false;
    for (Share& share : shares) {
        if (!share.player)
            continue;
        // By the distance, not the depth, so that a member who comes into view from the side
        // already has the triangles that their size asks for.
        const float seenHeight =
            camera->IsOrthographic()
                ? camera->GetSize()
                : std::max(Vector3::Distance(eye, share.player->GetPosition()), 0.01f) * halfView;
        const float pixels = MemberHeight * halfHeight / seenHeight;
        const bool isFar = share.isFar ? pixels <= NearAbovePixels : pixels < FarBelowPixels;
        isChanged |= std::exchange(share.isFar, isFar) != isFar;
    }
    return isChanged;
}

std::vector<uint32_t> CharacterBatch::CoarseTrianglesOf(const std::vector<Share>& shares) {
    std::vector<uint32_t> coarse;
    for (const Share& share : shares) {
        const std::vector<uint32_t>& kept = share.isFar ? share.farTriangles : share.nearTriangles;
        coarse.insert(coarse.end(), kept.begin(), kept.end());
    }
    return coarse;
}

void CharacterBatch::MergeMembers() {
    std::vector<Core::SkinnedMeshCombiner::Character> characters;
    for (const Ref<IslandPlayer>& player : m_playerList) {
        player->SetEnabled(true);
        const Ref<Avatar::BlankAvatarMesh> avatar = player->GetAvatarMesh();
        const Ref<SkinnedMeshRenderer> body = avatar->GetCombinedMeshStage2();
        Share& share =
            m_playersInBatch.emplace_back(Share{.player = player,
                                                .avatar = avatar,
                                                .bones = body->GetBones(),
                                                .mesh = body->GetMesh(),
                                                .meshStamp = body->GetMesh()->GetStamp()});
        Core::SkinnedMeshCombiner::Character& character =
            characters.emplace_back(Core::SkinnedMeshCombiner::Character{body, {}});
        int vertex = body->GetMesh()->GetVertexCount();
        for (const Avatar::BlankAvatarMesh::WornAccessory& accessory :
             avatar->GetWornAccessories()) {
            const int count = accessory.renderer->GetMesh()->GetVertexCount();
            share.worn.push_back({accessory.slot, accessory.item, vertex, count});
            character.worn.push_back(accessory.renderer);
            vertex += count;
        }
    }
    m_material = m_TemplateMaterial->Copy(this);
    const std::vector<int> firstVertices =
        m_playersInBatch[0].avatar->GetCombiner()->CombineMultipleCharacterMeshes(
            m_renderer, characters, m_material);
    for (size_t i = 0; i < firstVertices.size(); ++i) {
        Share& share = m_playersInBatch[i];
        share.firstVertex = firstVertices[i];
        for (Worn& worn : share.worn)
            worn.firstVertex += share.firstVertex;
    }
}

void CharacterBatch::BuildAtlas(const Ref<RenderTexture>& atlas, int texture) {
    const char* textureName = Atlases[texture].textureName;
    AtlasDrawing drawing(*atlas);
    bool isFound = false;
    for (int cell = 0; cell < std::ssize(m_playersInBatch); ++cell) {
        const Share& share = m_playersInBatch[cell];
        const Ref<Texture> own =
            share.player ? share.avatar->GetCombinedMeshStage2()->GetSharedMaterial()->GetTexture(
                               textureName)
                         : nullptr;
        if (!own)
            continue;
        drawing.Draw(*own, AreaOf(cell, texture, RowsFor(std::ssize(m_playersInBatch))));
        isFound = true;
    }
    // Every piece names the one atlas, so that the shader fetches once for any of them.
    m_material->SetTexture(textureName, atlas);
    if (!isFound)
        Log::Warning("[Character Batch Manager] Cannot atlas texture {} not found.", textureName);
}

Routine CharacterBatch::DrawWornTextures(Ref<RenderTexture> atlas) {
    // Each accessory's texture, as its own renderer would show it; one that cannot be loaded
    // leaves its place clear, which shows the accessory plain, as on its own.
    struct Arrival {
        int cell;
        int slot;
        std::optional<Ref<Texture>> texture;
    };
    // All are asked for at once, and they arrive in any order.
    const auto arrivals = std::make_shared<std::vector<Arrival>>();
    for (int cell = 0; cell < std::ssize(m_playersInBatch); ++cell) {
        for (const Worn& worn : m_playersInBatch[cell].worn) {
            arrivals->push_back({cell, worn.slot, std::nullopt});
            worn.item->LoadTextureFromAddressables(
                {this, [arrivals, index = arrivals->size() - 1](Ref<Texture> texture) {
                     (*arrivals)[index].texture = texture;
                 }});
        }
    }
    while (!std::ranges::all_of(*arrivals,
                                [](const Arrival& arrival) { return arrival.texture.has_value(); }))
        co_await NextFrame();
    const int rows = RowsFor(std::ssize(m_playersInBatch));
    AtlasDrawing drawing(*atlas);
    for (const Arrival& arrival : *arrivals) {
        if (*arrival.texture && m_playersInBatch[arrival.cell].player)
            drawing.Draw(**arrival.texture,
                         AreaOf(arrival.cell, WornPlaces.at(arrival.slot), rows));
    }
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
            RemapSubsection(uvs.subspan(first, section->vertexCount), cell, texture,
                            RowsFor(std::ssize(m_playersInBatch)));
        co_await NextFrame();
    }
    if (!share.player)
        co_return;
    const std::span<Vector2> uvs = m_renderer->GetMesh()->Edit().uvs[0];
    for (const Worn& worn : share.worn) {
        if (worn.firstVertex + worn.vertexCount <= std::ssize(uvs))
            RemapWorn(uvs.subspan(worn.firstVertex, worn.vertexCount), cell, worn.slot,
                      RowsFor(std::ssize(m_playersInBatch)));
    }
}

int CharacterBatch::RowsFor(int members) {
    return std::max(1, (members + Grid - 1) / Grid);
}

void CharacterBatch::RemapSubsection(std::span<Vector2> uvs, int cell, int texture, int rows) {
    const Rect area = AreaOf(cell, texture, rows);
    for (Vector2& uv : uvs) {
        const float within = uv.x - float(texture);
        if (within >= 0 && within <= 1)
            uv = {float(texture) +
                      std::min(Math::Lerp(area.x, area.XMax(), within), HighestFraction),
                  Math::Lerp(area.y, area.YMax(), uv.y)};
    }
}

void CharacterBatch::RemapWorn(std::span<Vector2> uvs, int cell, int slot, int rows) {
    const Rect area = AreaOf(cell, WornPlaces.at(slot), rows);
    for (Vector2& uv : uvs)
        uv = {float(WornPart) + std::min(Math::Lerp(area.x, area.XMax(), uv.x), HighestFraction),
              Math::Lerp(area.y, area.YMax(), uv.y)};
}

void CharacterBatch::Show() {
    CleanUpOldMesh(*m_VisibleRenderer, m_VisibleMaterial);
    m_VisibleMaterial = std::exchange(m_material, nullptr);
    m_VisibleShares = std::exchange(m_playersInBatch, {});
    m_IsVisibleThinned = m_IsThinned;
    for (Share& share : m_VisibleShares) {
        share.isVisible = share.player && share.player->IsModelWanted();
        // The crowd draws their accessories too.
        if (share.player) {
            share.avatar->ShowPlayerModel(false);
            share.avatar->ShowPlayerAccessories(false);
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
