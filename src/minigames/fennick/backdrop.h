#pragma once

#include "minigames/fennick/balls.h"

namespace Engine {
class BoxCollider2D;
}

namespace Fennick {

/// Makes dressed-up balls that drift down behind the menus.
class BallSceneAreaSpawner : public Behaviour {
public:
    std::vector<Ref<Template>> BallTemplates;
    int spawnStartMin = 0;
    int spawnStartMax = 0;
    float spawnWaitMinTime = 1;
    float spawnWaitMaxTime = 2;
    float spawnPassedTime = 0;
    float spawnWaitTime = 0;
    std::vector<std::string> eyesAssetTypes;
    std::vector<std::string> mouthAssetTypes;
    std::vector<std::string> otherAssetTypes;

    Ref<Character> SpawnBall(Vector3 position, Quaternion rotation, Vector2 velocity,
                             float angularVelocity);
    /// Just above the top of the view.
    Ref<Character> SpawnBall();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    /// Every option of the game's data, whatever the player has won.
    void FillFeatureIds();
    void RestartWait();

    LUM_TYPE(BallSceneAreaSpawner)
};

/// Below the view, where falling balls are taken away.
class BallSceneAreaBoundaryTrigger : public Behaviour, public TriggerListener2D {
public:
    Ref<BoxCollider2D> currentCollider;
    float offsetY = 1;
    float offsetSize = 100;
    float zDepth = -45;

    void SnapToBounds();

protected:
    void OnCreate() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(BallSceneAreaBoundaryTrigger)
};

/// A sprite that fills the view behind the falling balls.
class BallSceneBackground : public Behaviour {
public:
    Ref<SpriteRenderer> fillSpriteRenderer;
    float padding = 0.5f;

    void SnapToBounds();

protected:
    void OnCreate() override { SnapToBounds(); }

    LUM_TYPE(BallSceneBackground)
};

/// The backdrop of the title and level menus; the physics runs slowly while it is there.
class BallBackgroundScene : public Behaviour {
public:
    /// How fast the 2D physics runs behind the menus.
    static constexpr float SimulationSpeed = 0.05f;

    Ref<BallSceneAreaBoundaryTrigger> boundaryTrigger;
    Ref<BallSceneAreaSpawner> spawner;
    Ref<BallSceneBackground> background;

    void OnWindowDimensionsChanged();

protected:
    void OnCreate() override;
    void OnDestroy() override;

    LUM_TYPE(BallBackgroundScene)
};

/// Paper sprites stretched over the view at their depth.
class PaperBackground : public Behaviour {
public:
    std::vector<Ref<SpriteRenderer>> spriteRenderers;

    void SnapToBounds();

protected:
    void OnCreate() override { SnapToBounds(); }

    LUM_TYPE(PaperBackground)
};

}
