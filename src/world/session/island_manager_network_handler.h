#pragma once

#include "engine/engine.h"
#include "network/wire/object_models.h"

namespace World {

class IslandPlayer;

/// Turns a room's snapshot and announcements into island players, and announces the local one.
class IslandManagerNetworkHandler : public Tracked {
public:
    IslandManagerNetworkHandler();

    /// For one join.
    void ListenForJoin();
    void ResetMessages();

private:
    void OnRoomJoined();
    void SpawnSnapshot(const Lumtree_GameSpecificJoinDataModel& snapshot);
    void OnSnapshotPlayerSpawned(int join);
    void ApplyMapGameState() const;
    void AnnounceLocalPlayer();
    void AnnounceWithAppearance(const std::string& appearanceJson);
    void HandleCreateNetworkObject(const CreateNetworkObjectModel& model);
    void OnIslandTransition();

    /// The snapshot's players who have not finished spawning.
    int m_PlayerCount = 0;
    /// Counts the joins listened for: the spawns of a room that has been left finish unheeded.
    int m_Join = 0;
    MapGameStateModel m_MapGameState;
    bool m_AwaitsAppearance = false;
};

}
