#include "world/session/spawn_beacon.h"

#include "backend/login/login_manager.h"
#include "backend/server/r2u_server_manager.h"

#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE(World::SpawnBeacon, Engine::Behaviour,
             Fields(m_InnerSpawnRadius, m_OuterSpawnRadius, m_AutoSpawn))

namespace World {

void SpawnBeacon::OnCreate() {
    // Players who share a test's seed still appear in places of their own.
    const std::shared_ptr<Backend::User>& user = Backend::R2UServerManager::GetUser();
    const std::string who =
        Backend::LoginManager::IsGuestAccount() || !user ? "Guest" : user->UserName();
    const Ref<Scene> scene = GetObject()->GetScene();
    m_Chance = Random::Stream(
        fmt::format("Spawn {} {} {}", scene ? scene->GetName() : "", GetObject()->GetName(), who));
}

void SpawnBeacon::OnStart() {
    if (m_AutoSpawn)
        IslandManager::Players()->SetSpawnBeacon(this);
}

Vector3 SpawnBeacon::GetRandomSpawnLocation() const {
    const Vector2 direction = Vector2(1, 0).Rotated(float(m_Chance.NextDouble()) * 360);
    const float distance =
        std::lerp(m_InnerSpawnRadius, m_OuterSpawnRadius, float(m_Chance.NextDouble()));
    return GetObject()->GetPosition() + Vector3(direction.x, 0, direction.y) * distance;
}

}
