#pragma once

#include "minigames/arcade_runners/treasure_hunt/element_pool.h"

namespace Engine {
class Animator;
}

namespace ArcadeRunners::TreasureHunt {

class LevelBuilder;

/// One row's settings for a level.
struct RowParameters {
    int RowSize = 0;
    int NumEnemies = 0;
    int NumTreasure = 0;
    int MinGapSize = 1;
    int MaxGapSize = 1;
    bool RandomGap = false;
    bool ExitRow = false;

    LUM_RECORD(RowParameters)
};

/// A row of a level that lays itself left to right out of platform pieces, with gaps between
/// them, none sticking out past its end, and in the exit row the exit in time. The base lays
/// summer platforms and would place the winter exit.
class Build : public Behaviour {
public:
    static constexpr int MostPlacements = 31;
    /// The exit comes before the pieces pass this far from the row's end.
    static constexpr int ExitRoom = 30;

    virtual void NewRow() {}
    virtual Ref<SceneObject> GetSceneObject();
    virtual Ref<SceneObject> GetEXIT();
    int GetRowSize() const { return RowSize; }
    void Exit() { exitRow = true; }
    const std::vector<Ref<SceneObject>>& GetMyElements() const { return MyElements; }
    bool HasExit() const { return hasExit; }
    void DestroyElements();

protected:
    void OnCreate() override;
    void OnDisable() override { DestroyElements(); }
    virtual void SetExit(Ref<SceneObject>& element, Ref<Dudu::Platformer::ElementData>& data,
                         float x) {}
    void BuildElements();
    /// Keeps a laid piece that fits; takes away one that does not, or that must give way to the
    /// exit, and steps the cursor back to its left edge.
    void CheckBoundary(const Ref<SceneObject>& element,
                       const Ref<Dudu::Platformer::ElementData>& data, float& next);

    Ref<ElementPool> elementPool;
    Ref<LevelBuilder> levelBuilder;
    Vector3 pos;
    int RowSize = 3;
    bool RandomGap = false;
    int MaxGapSize = 1;
    int MinGapSize = 1;
    RandomGenerator random;
    std::vector<Ref<SceneObject>> MyElements;
    bool exitRow = false;
    bool hasExit = false;
    bool forceExit = false;

    LUM_TYPE(Build)
};

/// A row of platforms of the level's season, with its treasures and rats on shuffled spots.
class BuildRow : public Build {
public:
    void SetSeason(RANDOMELEMENT platform, ITEM exit);
    void RowConstruction(const RowParameters& parameters);
    void NewRow() override;
    Ref<SceneObject> GetSceneObject() override;
    Ref<SceneObject> GetEXIT() override;
    int GetNumTreasure() const { return numTreasure; }
    int GetNumEnemies() const { return numEnemies; }

protected:
    void SetExit(Ref<SceneObject>& element, Ref<Dudu::Platformer::ElementData>& data,
                 float x) override;

private:
    void PlaceItem();
    void PlaceEnemies();
    template <class T>
    void Randomize(std::vector<T>& list);

    int numEnemies = 0;
    int numTreasure = 0;
    RANDOMELEMENT platformSeason = RANDOMELEMENT::PLATFORM_SUMMER;
    ITEM exitSeason = ITEM::EXIT_SUMMER;

    LUM_TYPE(BuildRow)
};

/// The level's floor: five segments of its season 25 apart, a treasure on each and two enemies.
class BuildFloor : public Behaviour {
public:
    static constexpr float SegmentSpacing = 25;

    void SetSeason(RANDOMELEMENT floor) { floorSeason = floor; }
    void NewFloor(int floorLength);
    const std::vector<Ref<SceneObject>>& GetMyThings() const { return myThings; }

private:
    void OnCreate() override;

    RANDOMELEMENT floorSeason = RANDOMELEMENT::FLOOR_SUMMER;
    std::vector<Ref<SceneObject>> myThings;
    Vector3 pos;
    Ref<ElementPool> elementPool;

    LUM_TYPE(BuildFloor)
};

/// A spot on a platform for a treasure: on a climbable tree, or on the ground. The treasure placed
/// there shimmers at a pace that changes every two seconds.
class TreasurePlaceholder : public Behaviour {
public:
    bool IsTree() const { return Tree; }
    void TreasureAnimation();

private:
    void OnFrame() override;

    Ref<Animator> animator;
    float timer = 0;
    bool Tree = false;
    RandomGenerator m_Random;

    LUM_TYPE(TreasurePlaceholder)
};

/// A spot on a platform for a rat.
class EnemyPlaceholder : public Behaviour {
    LUM_TYPE(EnemyPlaceholder)
};

}
