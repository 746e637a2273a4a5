#include "world/session/spawn_beacon.h"

#include "backend/login/login_manager.h"
#include "backend/server/r2u_server_manager.h"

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
    // Players who share a test's seed still appear in places of their own: the chance is named
    // after the player as the first place is drawn, once the sign-in that may follow the island's
    // loading is known, and not as the beacon is made.
    if (!m_Chance) {
        const std::shared_ptr<Backend::User>& user = Backend::R2UServerManager::GetUser();
        const std::string who =
            Backend::LoginManager::IsGuestAccount() || !user ? "Guest" : user->UserName();
        const Ref<Scene> scene = GetObject()->GetScene();
        m_Chance = Random::Stream(fmt::format("Spawn {} {} {}", scene ? scene->GetName() : "",
                                              GetObject()->GetName(), who));
    }
    // The one who arrives stands apart from the others already there, so that the names over
    // their heads do not run into each other: of a few places drawn on the ring, the first that
    // is far enough from all of them, or else the one furthest from the nearest of them.
    const Ref<IslandPlayerManager> players = IslandManager::Players();
    const std::vector<Vector3> others =
        players ? players->FindPlacesOfOthers() : std::vector<Vector3>();
    const auto roomAt = [&others](const Vector3& place) {
        float nearest = Math::Infinity;
        for (const Vector3& other : others)
            nearest = std::min(nearest, Vector2::Distance(place.XZ(), other.XZ()));
        return nearest;
    };
    Vector3 best;
    float bestRoom = -1;
    for (int draw = 0; draw < Draws && bestRoom < Apart; ++draw) {
        const Vector3 place = DrawPlace();
        if (const float room = roomAt(place); room > bestRoom) {
            best = place;
            bestRoom = room;
        }
    }
    return best;
}

Vector3 SpawnBeacon::DrawPlace() const {
    const Vector2 direction = Vector2(1, 0).Rotated(float(m_Chance->NextDouble()) * 360);
    const float distance =
        std::lerp(m_InnerSpawnRadius, m_OuterSpawnRadius, float(m_Chance->NextDouble()));
    return GetObject()->GetPosition() + Vector3(direction.x, 0, direction.y) * distance;
}

}
