#pragma once

#include "engine/engine.h"

namespace Dudu::Platformer {
class ElementData;
class LevelManager;
}

namespace ArcadeRunners::Vulture {

using namespace Lumtree;

class CameraControllerR;
class CharacterLevelBoundsR;
class ElementPool;

/// A block of the level that fills itself, left to right, with pieces from the element pool,
/// with gaps between them when asked, and none sticking out past its end. The base draws wall
/// pieces.
class Build : public Behaviour {
public:
    /// Clears the block and fills it anew.
    virtual void BuildBlock();
    /// The next piece to lay.
    virtual Ref<SceneObject> GetSceneObject();
    int GetBlockSize() const { return BlockSize; }
    int GetBlockNumber() const { return BlockNumber; }
    const std::vector<Ref<SceneObject>>& GetMyElements() const { return MyElements; }
    bool HasEnded() const { return end; }
    void DestroyElements();

protected:
    void OnCreate() override;
    void BuildElements();
    /// Keeps a laid piece that fits, or takes it away and puts the cursor back to its left edge.
    bool CheckBoundary(Ref<SceneObject> obj, Ref<Dudu::Platformer::ElementData> elementData,
                       float& cursor);

    Ref<ElementPool> elementPool;
    Vector3 pos;
    int BlockSize = 3;
    int BlockNumber = 0;
    bool RandomGap = false;
    float MaxGapSize = 1;
    float MinGapSize = 1;
    RandomGenerator random;
    int levelLenght = 0;
    std::vector<Ref<SceneObject>> MyElements;
    bool end = false;

    LUM_TYPE(Build)
};

/// A block of background wall pieces.
class BuildBackgroundWall : public Build {
public:
    Ref<SceneObject> GetSceneObject() override;

    LUM_TYPE(BuildBackgroundWall)
};

/// A block of background pillars.
class BuildBackgroundOrnaments : public Build {
public:
    Ref<SceneObject> GetSceneObject() override;

    LUM_TYPE(BuildBackgroundOrnaments)
};

/// Lays the level ahead of the hero and never all of it: of two sets of blocks (wall, pillars,
/// obstacles), the one the hero is in and the one ahead, the set left behind moves in front and
/// fills anew once the hero passes the middle of the set ahead. The level's box moves with it.
class LevelBuilder : public Behaviour {
public:
    /// The number of the next obstacle block to fill, from 1.
    int GetObstacleBlockNumber() { return ++ObstacleblockNumber; }
    /// How many obstacle blocks have been filled so far.
    int GetObstacleblockNumber() const { return ObstacleblockNumber; }
    int GetLevelLenght() const { return LevelLenght; }
    int GetNumBlocks() const { return numBlocks; }
    float GetSwitchPosX() const { return switchPosX; }
    void SwitchBlocks();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void PlaceInactiveBlocks();
    void MoveBounds(float by);

    Ref<Dudu::Platformer::LevelManager> LM;
    Ref<CameraControllerR> cam;
    Ref<CharacterLevelBoundsR> cl;
    Ref<SceneObject> BackgroundWall;
    Ref<SceneObject> BackgroundOrnament;
    Ref<SceneObject> Obstacles;
    Ref<SceneObject> ExitFader;
    Ref<SceneObject> _backgroundWall;
    Ref<SceneObject> _backgroundOrnament;
    Ref<SceneObject> _obstacles;
    std::array<Ref<SceneObject>, 3> ActiveBlocks;
    std::array<Ref<SceneObject>, 3> InactiveBlocks;
    bool firstBlock = false;
    int numBlocks = 0;
    int LevelLenght = 0;
    int ObstacleblockNumber = 0;
    float obstacleBlockSize = 0;
    float switchPosX = 0;

    LUM_TYPE(LevelBuilder)
};

/// Two floor sections under the hero that leapfrog each other, 140 apart.
class Floor : public Behaviour {
public:
    static constexpr int SectionLength = 140;

private:
    void OnStart() override;
    void OnFrame() override;
    void Place();

    Ref<SceneObject> floorSection1;
    Ref<SceneObject> floorSection2;
    int floorSectionLenght = SectionLength;
    int switchPosX = SectionLength;
    Ref<SceneObject> activeFloorSection;
    Ref<SceneObject> inactiveFloorSection;
    Vector3 pos;

    LUM_TYPE(Floor)
};

}
