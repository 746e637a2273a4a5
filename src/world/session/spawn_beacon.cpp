#include "world/session/spawn_beacon.h"

#include "backend/login/login_manager.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/render/camera.h"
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
    // their heads do not run into each other, and beside them as the camera sees them, not hidden
    // behind one or hiding one: of a few places drawn on the ring, the first that is far enough
    // from all of them. Where none of them is, as when the others fill much of the ring, the ring
    // is gone round in even steps from a drawn angle, at its edges and its middle, so that a clear
    // place is found wherever there is one: the first clear one, or else the one with most room.
    const Ref<IslandPlayerManager> players = IslandManager::Players();
    const std::vector<Vector3> others =
        players ? players->FindPlacesOfOthers() : std::vector<Vector3>();
    // The camera's way along the ground; none when it looks straight down.
    const Ref<Camera> camera = Camera::Main();
    const Vector2 facing = camera ? camera->GetObject()->GetForward().XZ() : Vector2();
    const std::optional<Vector2> along =
        facing.Length() > LevelEnough ? std::optional(facing.Normalized()) : std::nullopt;
    const Room clear(Apart, Beside, 0);
    Vector3 best;
    std::optional<Room> bestRoom;
    const auto consider = [&](const Vector3& place) {
        if (const Room room = FindRoom(place, others, along); !bestRoom || room > *bestRoom) {
            best = place;
            bestRoom = room;
        }
        return *bestRoom >= clear;
    };
    for (int draw = 0; draw < Draws; ++draw)
        if (consider(DrawPlace()))
            return best;
    const float start = float(m_Chance->NextDouble()) * 360;
    for (int step = 0; step < SweepSteps; ++step)
        for (const float along : {0.5f, 0.f, 1.f})
            if (consider(PlaceAt(start + 360.f * float(step) / SweepSteps, along)))
                return best;
    return best;
}

SpawnBeacon::Room SpawnBeacon::FindRoom(const Vector3& place, std::span<const Vector3> others,
                                        std::optional<Vector2> along) {
    float nearest = Math::Infinity, across = Math::Infinity;
    for (const Vector3& other : others) {
        const Vector2 way = place.XZ() - other.XZ();
        nearest = std::min(nearest, way.Length());
        if (along && std::abs(Vector2::Dot(way, *along)) < InLine)
            across = std::min(across, std::abs(Vector2::Cross(*along, way)));
    }
    return {std::min(nearest, Apart), std::min(across, Beside), nearest};
}

Vector3 SpawnBeacon::DrawPlace() const {
    const float degrees = float(m_Chance->NextDouble()) * 360;
    return PlaceAt(degrees, float(m_Chance->NextDouble()));
}

Vector3 SpawnBeacon::PlaceAt(float degrees, float across) const {
    const Vector2 direction = Vector2(1, 0).Rotated(degrees);
    const float distance = std::lerp(m_InnerSpawnRadius, m_OuterSpawnRadius, across);
    return GetObject()->GetPosition() + Vector3(direction.x, 0, direction.y) * distance;
}

}
