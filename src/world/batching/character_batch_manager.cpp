/*
 * Runs two kinds of job from `OnFrame`: merges of single avatars, taken from a queue, and rebuilds
 * of the batches that draw several players together. The front request of the queue is started,
 * then watched until its mesh stops combining, and no batch rebuild starts meanwhile. A frame with
 * no merge to run may start rebuilds, and `m_BatchRebuilding` then holds back further starts until
 * the watched batch is done. Adding and removing players changes the batches and the player list,
 * but not the merge queue.
 */
#include "world/batching/character_batch_manager.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "engine/render/mesh_renderer.h"
#include "world/batching/character_batch.h"
#include "world/player/island_player.h"

LUM_DESCRIBE(World::CharacterBatchManager, Engine::Behaviour, Fields(m_MaterialForBatch),
             Watched(m_globalPlayerList))

namespace World {

bool CharacterBatchManager::RequestCombineSkinnedMeshesToOneAsync(Ref<IslandPlayer> player,
                                                                  Action<> callback) {
    // The running request stays at the front until `WatchCombine` pops it, so the search for
    // duplicates skips it. With A running and B waiting, another request for A is accepted and
    // gives A, B, A, while one for B is refused and its callback dropped.
    auto& requests = m_requestsForCombiningIntoOneCharacterMesh;
    // The merge that is under way may already have read the old appearance.
    const auto waiting = requests.begin() + (m_characterCombining ? 1 : 0);
    if (!player ||
        std::ranges::count(waiting, requests.end(), player, &CharacterToBuild::m_player) > 0)
        return false;
    requests.push_back({player, std::move(callback)});
    return true;
}

bool CharacterBatchManager::IsIdle() const {
    // A running merge needs no test of its own, since its request stays in the queue until it
    // ends.
    return m_requestsForCombiningIntoOneCharacterMesh.empty() &&
           std::ranges::none_of(m_batches, [](const Ref<CharacterBatch>& batch) {
               return batch && (batch->NeedsRebuilding() || batch->IsRebuilding() ||
                                batch->NeedsThinning() || batch->IsThinning());
           });
}

void CharacterBatchManager::AddPlayerToCharacterBatcher(Ref<IslandPlayer> player) {
    // The two checks are separate, so a player who is listed but has lost their batch is given one
    // again.
    if (std::ranges::count(m_globalPlayerList, player) == 0)
        m_globalPlayerList.push_back(player);
    if (!GetBatch(player))
        GetEmptyBatch()->AddPlayer(player);
}

void CharacterBatchManager::RemovePlayer(Ref<IslandPlayer> player) {
    std::erase(m_globalPlayerList, player);
    // The batch itself stays in `m_batches`, even when this was its last player, and
    // `GetEmptyBatch` can hand it out again.
    if (const Ref<CharacterBatch> batch = GetBatch(player))
        batch->RemovePlayer(player);
}

void CharacterBatchManager::RemoveAllPlayers() {
    m_globalPlayerList.clear();
    for (const Ref<CharacterBatch>& batch : m_batches)
        batch->RemoveAllPlayers();
}

void CharacterBatchManager::Clear() {
    m_globalPlayerList.clear();
    // The member is emptied before the loop, so whatever looks for a batch during the clean-up
    // finds none.
    for (const Ref<CharacterBatch>& batch : std::exchange(m_batches, {})) {
        batch->Clear();
        Destroy(batch->GetObject());
    }
    // The index refers to the list that has just been emptied; if it were kept, `WatchRebuild`
    // would read past the end. Waiting merges are left in their queue.
    m_BatchRebuilding = -1;
}

bool CharacterBatchManager::SetMemberVisible(Ref<IslandPlayer> player, bool visible) {
    const Ref<CharacterBatch> batch = GetBatch(player);
    return batch && batch->SetMemberVisible(player, visible);
}

Ref<CharacterBatch> CharacterBatchManager::GetBatch(Ref<IslandPlayer> player) const {
    for (const Ref<CharacterBatch>& batch : m_batches) {
        if (batch && batch->HasPlayer(player))
            return batch;
    }
    return {};
}

Ref<CharacterBatch> CharacterBatchManager::GetEmptyBatch() {
    for (const Ref<CharacterBatch>& batch : m_batches) {
        if (batch && !batch->IsFull())
            return batch;
    }
    // Batches are appended and leave only when `Clear` drops them all, so the size gives a new
    // number each time and an index in `m_BatchRebuilding` stays valid as the list grows.
    const size_t number = m_batches.size();
    const auto object = SceneObject::Create(fmt::format("Stage03Batch{}", number), GetObject());
    const auto builder = SceneObject::Create(fmt::format("Stage03BatchBuilder{}", number), object);
    const Ref<CharacterBatch> batch = object->AddComponent<CharacterBatch>();
    // Each batch has two renderers: this one on the child object, which starts disabled, and the
    // visible one on the batch's own object.
    batch->m_renderer = builder->AddComponent<SkinnedMeshRenderer>();
    batch->m_renderer->SetEnabled(false);
    batch->m_VisibleRenderer = object->AddComponent<SkinnedMeshRenderer>();
    batch->m_CollapsedBone = SceneObject::Create("Collapsed Bone", object);
    // Vertices skinned wholly to a bone of zero scale fall onto a single point, so their triangles
    // cover no area.
    batch->m_CollapsedBone->SetLocalScale(Vector3::Zero);
    batch->m_TemplateMaterial = m_MaterialForBatch;
    return m_batches.emplace_back(batch);
}

void CharacterBatchManager::OnFrame() {
    // A merge started here is also watched in the same frame, so one that ends at once does not
    // hold up the queue for another frame.
    if (!m_characterCombining && !m_requestsForCombiningIntoOneCharacterMesh.empty())
        StartNextCombine();
    if (m_characterCombining)
        WatchCombine();
    else if (m_BatchRebuilding < 0)
        StartRebuilds();
    if (m_BatchRebuilding >= 0)
        WatchRebuild();
    // Thinning and the choice of detail go on in each frame, whatever merge or rebuild is running.
    for (const Ref<CharacterBatch>& batch : m_batches) {
        if (batch) {
            batch->ThinIfNeeded();
            batch->PickDetail();
        }
    }
}

void CharacterBatchManager::StartNextCombine() {
    // A copy, because `pop_front` below destroys the queued element while its player is still
    // needed.
    const CharacterToBuild request = m_requestsForCombiningIntoOneCharacterMesh.front();
    if (request.m_player && request.m_player->GetAvatarMesh()) {
        // Set before the call, so that a new request for the same player made during it counts as
        // a later one and is not refused.
        m_characterCombining = true;
        request.m_player->GetAvatarMesh()->CombineSkinnedMeshesToOneAsync(request.m_callback);
        return;
    }
    if (request.m_player)
        Log::Error(
            "[Characterbatchmanager] AvatarMesh = null? Cant merge from stage1 -> 2, ignoring");
    // Reached when the player is gone or has no avatar mesh. The request is dropped without a
    // retry, and the callback is not called from here.
    m_requestsForCombiningIntoOneCharacterMesh.pop_front();
}

void CharacterBatchManager::WatchCombine() {
    auto& requests = m_requestsForCombiningIntoOneCharacterMesh;
    const CharacterToBuild request = requests.front();
    const auto mesh = request.m_player ? request.m_player->GetAvatarMesh() : nullptr;
    // If the player or the mesh has vanished, the merge counts as over, so that it cannot block
    // the queue for good.
    if (mesh && mesh->IsCombining())
        return;
    // The request must be popped and the flag cleared before the retry below, or the failed
    // request would stay at the front. The retry joins the back of the queue, behind the other
    // players, and is refused if the same player has asked again in the meantime.
    requests.pop_front();
    m_characterCombining = false;
    if (mesh && !mesh->IsSuccessfulCombine())
        RequestCombineSkinnedMeshesToOneAsync(request.m_player, request.m_callback);
}

void CharacterBatchManager::StartRebuilds() {
    for (int index = 0; index < std::ssize(m_batches); ++index) {
        const Ref<CharacterBatch> batch = m_batches[index];
        // The loop goes on after a successful start, so one pass can start several batches; the
        // index then names the last of them.
        if (batch && batch->NeedsRebuilding() && batch->RebuildBatch())
            m_BatchRebuilding = index;
    }
}

void CharacterBatchManager::WatchRebuild() {
    const Ref<CharacterBatch> batch = m_batches[m_BatchRebuilding];
    if (!batch)
        Log::Error("CharacterBatchManager: checking if current batch that is rebuilding is "
                   "complete, & batch = null.");
    // A batch that has disappeared also frees the index, otherwise no rebuild could start again.
    if (!batch || !batch->IsRebuilding())
        m_BatchRebuilding = -1;
}

}
