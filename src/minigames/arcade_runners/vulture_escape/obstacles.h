#pragma once

#include "minigames/arcade_runners/vulture_escape/level_builder.h"

namespace ArcadeRunners::Vulture {

/// The playable block of the level: each fill takes the next block number from the builder,
/// which sets how many axe throwers hang over it and how often enemies stand on its platforms.
/// Pick-ups go on the platforms' pick-up spots, an antidote on the sixth and every fifth after.
/// The level's first block begins with nine empty stretches.
class BuildObstacles : public Build {
public:
    void BuildBlock() override;
    Ref<SceneObject> GetSceneObject() override;
    int GetThrowerCount() const { return numThrowers; }
    int GetEnemyThreshold() const { return enemyThreshold; }
    Ref<SceneObject> GetCheckpoint() const { return chekpoint; }

    /// The shuffled thrower places along the block; index 0 shuffles them anew.
    float GetX(int index);
    /// 0, 4, 8, ... in a random order.
    void GenerateLocations(std::vector<int>& list, int count);

private:
    void Init();
    void SetDificulty();
    void PlaceThrowers();
    void PlaceItem();
    void PlaceEnemies();
    void GetEnemy(const Ref<SceneObject>& element);

    Ref<LevelBuilder> lb;
    int elementNumber = 0;
    Ref<SceneObject> chekpoint;
    bool init = false;
    int numThrowers = 0;
    std::vector<int> axLocations;
    int enemyThreshold = 0;

    LUM_TYPE(BuildObstacles)
};

/// Marks where on a level piece a pick-up goes.
class TreasurePlacholder : public Behaviour {
    LUM_TYPE(TreasurePlacholder)
};

/// Marks where on a level piece an enemy goes.
class EnemyPlaceholder : public Behaviour {
    LUM_TYPE(EnemyPlaceholder)
};

/// Marks an enemy that stands 0.8 lower than its spot.
class Treasure : public Behaviour {
    LUM_TYPE(Treasure)
};

}
