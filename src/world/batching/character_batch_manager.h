#pragma once

#include "engine/engine.h"

namespace Engine {
class Material;
}

namespace World {

class CharacterBatch;
class IslandPlayer;

/// Merges avatars, one at a time, into a mesh each, and remote ones further into crowds.
class CharacterBatchManager : public Behaviour {
public:
    /// False for no player, and for one who is waiting already. A merge that fails is tried again.
    bool RequestCombineSkinnedMeshesToOneAsync(Ref<IslandPlayer> player, Action<> callback);
    /// Whether no merge and no rebuild is due or under way.
    bool IsIdle() const;

    void AddPlayerToCharacterBatcher(Ref<IslandPlayer> player);
    void RemovePlayer(Ref<IslandPlayer> player);
    void RemoveAllPlayers();
    void Clear();
    /// False when no crowd draws the player, so that their own mesh has to.
    bool SetMemberVisible(Ref<IslandPlayer> player, bool visible);

    Ref<CharacterBatch> GetBatch(Ref<IslandPlayer> player) const;
    /// The first that is not full, or a new one.
    Ref<CharacterBatch> GetEmptyBatch();

private:
    struct CharacterToBuild {
        Ref<IslandPlayer> m_player;
        Action<> m_callback;
    };

    void OnFrame() override;
    void StartNextCombine();
    void WatchCombine();
    void StartRebuilds();
    void WatchRebuild();

    Ref<Material> m_MaterialForBatch;

    std::vector<Ref<IslandPlayer>> m_globalPlayerList;
    std::vector<Ref<CharacterBatch>> m_batches;
    /// While `m_characterCombining`, the first is under way.
    std::deque<CharacterToBuild> m_requestsForCombiningIntoOneCharacterMesh;
    bool m_characterCombining = false;
    /// The batch that is watched; -1 for none.
    int m_BatchRebuilding = -1;

    LUM_TYPE(CharacterBatchManager)
};

}
