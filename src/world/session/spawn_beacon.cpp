#include "world/session/spawn_beacon.h"

#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE(World::SpawnBeacon, Engine::Behaviour,
             Fields(m_InnerSpawnRadius, m_OuterSpawnRadius, m_AutoSpawn))

namespace World {

void SpawnBeacon::OnStart() {
    if (m_AutoSpawn)
        IslandManager::Players()->SetSpawnBeacon(this);
}

Vector3 SpawnBeacon::GetRandomSpawnLocation() const {
    const Vector3 direction = Random::OnUnitSphere().WithY(0).Normalized();
    return GetObject()->GetPosition() +
           direction * Random::Range(m_InnerSpawnRadius, m_OuterSpawnRadius);
}

}
