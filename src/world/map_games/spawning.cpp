/*
 * Creates template copies at positions handed in by a game, and converts between world positions
 * and one-byte tile numbers. The spawner finds its point generator either on its own object at the
 * start or, when a selector is set, on the object chosen for the player count in CheckCanSpawn.
 * The grid takes its size from the object's scale, and its tile size must be computed by Init
 * before positions are converted.
 */
#include "world/map_games/spawning.h"

#include "engine/content/template.h"
#include "world/interaction/random_points.h"
#include "world/map_games/map_game_manager.h"
#include "world/map_games/play_area_components.h"

LUM_DESCRIBE(World::MapGame_AuthoritativeSpawner, Engine::Behaviour,
             Fields(m_Template, m_SpawnSelection, m_SpawnOffset))
LUM_DESCRIBE(World::MapGame_ByteTileGrid, Engine::Behaviour)

namespace World {

namespace {

constexpr int GridSize = MapGame_ByteTileGrid::NUM_ROWS_COLS;

}

void MapGame_AuthoritativeSpawner::OnStart() {
    // With a selector the generator depends on the number of players, so the search waits for
    // CheckCanSpawn.
    if (!m_SpawnSelection)
        m_PositionGenerator = GetComponent<IRandomPointGenerator>();
}

void MapGame_AuthoritativeSpawner::Spawn_RPC(const std::vector<Vector3>& positions) {
    const Ref<MapGameManager> manager = MapGameManager::Instance();
    const Ref<MapGameBase> game = manager ? manager->GetCurrentMapGame() : nullptr;
    if (!game || !game->IsLocalPlayerEnrolled() || !m_Template)
        return;
    std::vector<Ref<SceneObject>> spawned;
    for (const Vector3 position : positions)
        spawned.push_back(Instantiate(m_Template, position, Quaternion::Identity, GetObject()));
    // Fires for an empty list of positions too, with a count of 0.
    OnSpawnComplete(spawned, int(spawned.size()));
}

bool MapGame_AuthoritativeSpawner::CheckCanSpawn() {
    // A generator once found is kept, so later calls do not ask the selector again, even if the
    // number of players has changed.
    if (m_PositionGenerator)
        return true;
    if (!m_SpawnSelection) {
        Log::Warning(
            "[MapGame_AuthoritativeSpawner]: Position generator component not found and no "
            "PlayerBasedSelector. Missing component that implements IRandomPointGenerator.");
        return false;
    }
    const Ref<MapGameManager> manager = MapGameManager::Instance();
    // Without a manager the count is -1, which fits no range that starts at 0 or above.
    const Ref<SceneObject> selected =
        m_SpawnSelection->GetSelection(manager ? manager->GetNumPlayersEnrolled() : -1);
    m_PositionGenerator = selected ? selected->GetComponent<IRandomPointGenerator>() : nullptr;
    if (!m_PositionGenerator)
        Log::Warning("[MapGame_AuthoritativeSpawner]: Position generator component not found. Used "
                     "Player Based Selector but couldnt find IRandomPointGenerator.");
    return bool(m_PositionGenerator);
}

void MapGame_ByteTileGrid::GetDimensionsOfTile() {
    const Vector3 scale = GetObject()->GetLocalScale();
    m_TileDimensions = {scale.x / GridSize, scale.z / GridSize};
}

int MapGame_ByteTileGrid::ClampToGrid(int number) {
    return Math::Clamp(number, 0, GridSize - 1);
}

uint8_t MapGame_ByteTileGrid::GetTileForPosition(Vector3 position) const {
    const Vector3 centre = GetObject()->GetPosition();
    const Vector3 scale = GetObject()->GetLocalScale();
    // Distances are measured from the +z and +x edges. With the centre at 0, a scale of 32 and
    // tiles of 2, z = 5 gives 11 / 2, row 5, and x = -3 gives 19 / 2, column 9: tile 5 * 16 + 9 =
    // 89.
    const int row = ClampToGrid(int((centre.z + scale.z / 2 - position.z) / m_TileDimensions.y));
    const int column = ClampToGrid(int((centre.x + scale.x / 2 - position.x) / m_TileDimensions.x));
    return uint8_t(row * GridSize + column);
}

Vector3 MapGame_ByteTileGrid::GetPositionForTile(uint8_t tile) const {
    const Vector3 centre = GetObject()->GetPosition();
    const Vector3 scale = GetObject()->GetLocalScale();
    // Undoes the packing: 89 gives row 5 and column 9, and in the same grid x = 16 - (18 + 1) = -3
    // and z = 16 - (10 + 1) = 5.
    const int row = tile / GridSize, column = tile % GridSize;
    return {centre.x + scale.x / 2 - (m_TileDimensions.x * column + m_TileDimensions.x / 2), 0,
            centre.z + scale.z / 2 - (m_TileDimensions.y * row + m_TileDimensions.y / 2)};
}

bool MapGame_ByteTileGrid::IsValidPosition(Vector3 position) const {
    const Vector3 centre = GetObject()->GetPosition();
    const Vector3 half = GetObject()->GetLocalScale() / 2;
    for (const int axis : {0, 1, 2}) {
        // Height counts here, unlike in GetTileForPosition, and a point exactly on the border is
        // inside.
        if (std::abs(position[axis] - centre[axis]) > half[axis])
            return false;
    }
    return true;
}

}
