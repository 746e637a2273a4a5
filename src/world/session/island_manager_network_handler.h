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
    void OnSnapshotPlayerSpawned();
    void ApplyMapGameState() const;
    void AnnounceLocalPlayer();
    void AnnounceWithAppearance(const std::string& appearanceJson);
    void HandleCreateNetworkObject(const CreateNetworkObjectModel& model);
    void OnIslandTransition();

    /// The snapshot's players who have not finished spawning.
    int m_PlayerCount = 0;
    MapGameStateModel m_MapGameState;
    bool m_AwaitsAppearance = false;
};

}
