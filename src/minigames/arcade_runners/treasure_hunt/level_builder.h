#pragma once

#include "minigames/arcade_runners/treasure_hunt/coordinator.h"
#include "minigames/arcade_runners/treasure_hunt/element_pool.h"
#include "minigames/arcade_runners/treasure_hunt/rows.h"

namespace Dudu::Platformer {
class LevelManager;
}

namespace ArcadeRunners::TreasureHunt {

class MainLight;

/// Builds each level as its scene opens: the level number becomes a difficulty, which picks the
/// four rows' settings, the light's dimming and the level's box from one table; then the walls
/// and the start, the rows one by one, and the floor, all of the level's season.
class LevelBuilder : public Behaviour {
public:
    static constexpr int Rows = 4;
    static constexpr int FloorSegments = 5;

    static int Difficulty(int levelsPlayed);
    void SetSeason(SEASON season);
    void SetRowParameters(int levelsPlayed);
    void PlaceLevelBounds(float min, float max);
    void BuildFloor();

    SEASON GetSeason() const { return season; }
    int GetLevelsPlayed() const { return levelsPlayed; }
    const std::array<RowParameters, Rows>& GetRowParameters() const { return rowParameters; }
    Ref<SceneObject> GetStart() const { return m_Start; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Keeps each health that the player reports for the levels after this one.
    void StoreHealth(float health, float damage);
    Routine BuildRows();

    Ref<Dudu::Platformer::LevelManager> levelManager;
    Ref<MainLight> mainLight;
    Ref<ElementPool> elementPool;
    std::array<Ref<SceneObject>, Rows> rows;
    RoutineHandle routine;
    SEASON season = SEASON::SUMMER;
    RANDOMELEMENT platformSeason = RANDOMELEMENT::PLATFORM_SUMMER;
    ITEM exitSeason = ITEM::EXIT_SUMMER;
    RANDOMELEMENT floorSeason = RANDOMELEMENT::FLOOR_SUMMER;
    int levelsPlayed = 0;
    std::array<RowParameters, Rows> rowParameters;
    Ref<SceneObject> m_Start;
    Ref<SceneObject> Row1;
    Ref<SceneObject> Row2;
    Ref<SceneObject> Row3;
    Ref<SceneObject> Row4;
    Ref<SceneObject> Floor;
    RandomGenerator random;

    LUM_TYPE(LevelBuilder)
};

/// A wall at one end of the level, with a look for each season.
class LevelBounds : public Behaviour {
public:
    void SetBoundSeason(SEASON season);

private:
    void OnCreate() override;

    Ref<SceneObject> Summer;
    Ref<SceneObject> Winter;
    Ref<SceneObject> Autum;

    LUM_TYPE(LevelBounds)
};

}
