#pragma once

#include "engine/engine.h"

namespace World {

class IRandomPointGenerator;
class MapGame_PlayerBasedSelector;

/// Makes copies of a template at the places that a game is given.
class MapGame_AuthoritativeSpawner : public Behaviour {
public:
    /// The new objects and their count.
    Event<const std::vector<Ref<SceneObject>>&, int> OnSpawnComplete;

    /// Nothing: a game spawns through `Spawn_RPC` when its waves are due.
    void Spawn(int numToSpawn) {}
    /// Only for a player in the current game.
    void Spawn_RPC(const std::vector<Vector3>& positions);
    bool CheckCanSpawn();
    Ref<IRandomPointGenerator> GetPositionGenerator() const { return m_PositionGenerator; }

private:
    void OnStart() override;

    Ref<SceneObject> m_Template;
    Ref<MapGame_PlayerBasedSelector> m_SpawnSelection;
    Vector3 m_SpawnOffset;
    /// On this object, or on the selection for the number of players.
    Ref<IRandomPointGenerator> m_PositionGenerator;

    LUM_TYPE(MapGame_AuthoritativeSpawner)
};

/// The object's own box as 16 by 16 tiles, a byte each: the row in the high four bits, the column
/// in the low four, both counted from the +z and +x edges.
class MapGame_ByteTileGrid : public Behaviour {
public:
    static constexpr int NUM_ROWS_COLS = 16;

    void Init() { GetDimensionsOfTile(); }
    /// The height is ignored; a place beyond the grid gives the nearest edge tile.
    uint8_t GetTileForPosition(Vector3 position) const;
    /// The tile's centre, at height 0.
    Vector3 GetPositionForTile(uint8_t tile) const;
    bool IsValidPosition(Vector3 position) const;
    static int ClampToGrid(int number);
    Vector2 GetTileDimensions() const { return m_TileDimensions; }

private:
    void OnStart() override { Init(); }
    void GetDimensionsOfTile();

    /// Width along x, depth along z.
    Vector2 m_TileDimensions;

    LUM_TYPE(MapGame_ByteTileGrid)
};

}
