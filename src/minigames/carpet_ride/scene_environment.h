#pragma once

#include "minigames/carpet_ride/scene_contracts.h"
#include "minigames/carpet_ride/scene_time.h"
#include "minigames/framework/util/scene_current.h"

namespace Engine {
class Collider2D;
}

namespace Tellmoor::MagicCarpetRide {

class BulletSpawner;
class BulletSpawnerOrbitPatternController;
class BulletSpawnerRoomActivatableBehaviour;
class BulletSpawnerWavePatternController;
class MirrorSpawnLocation;

/// The directory of a loaded room, on its root "Environment": the area the camera may show, the
/// mirror the rider comes through, the spawners and their colliders, the pattern controllers, the
/// gems, and the room's speed, which the wish lowers. It also sweeps the room when a play ends.
class SceneEnvironment : public Behaviour, public Dudu::SceneCurrent<SceneEnvironment> {
public:
    /// What the game camera may show.
    Bounds cameraBounds = Bounds::FromSize({}, {20, 10, 0});
    Ref<MirrorSpawnLocation> startMirrorLocation;
    /// The spawner wakers that wait for play to begin.
    std::vector<Ref<BulletSpawnerRoomActivatableBehaviour>> spawnerActivatableBehaviours;
    TimeData timeInfo;
    std::map<std::string, Ref<BulletSpawnerWavePatternController>> wavePatternControllerDictionary;
    std::map<std::string, Ref<BulletSpawnerOrbitPatternController>>
        orbitPatternControllerDictionary;
    /// The colliders of all spawners, which their bullets pass through.
    std::vector<Ref<Collider2D>> spawnerColliders;
    std::vector<Ref<BulletSpawner>> bulletSpawners;
    Ref<SceneObject> currentTransform;

    /// The room loaded last, or none between rooms.
    static Ref<SceneEnvironment> Find();

    void SetActivatableSpawnersEnabled(bool value);
    void SetActivatablesDisabled();
    void SetBulletSpawnersIsASleep();
    void SetBulletSpawnersBehavioursDisabled();
    void RemoveAllBullets();
    void RemoveAllScoreLabels();
    void RemoveAllTimePenaltyLabels();
    void SetAllBulletsKinematic();
    /// The sweep at the end of a play: everything stops and the bullets and labels go.
    void EndPlay();
    /// Hidden gems count too.
    int GemTotal() const;

    /// Every component under the room that keeps the contract `T`, active ones only.
    template <class T>
    std::vector<Ref<T>> FindUnder() const {
        return GetObject()->GetComponentsInChildren<T>(Search::Active);
    }

private:
    void OnCreate() override;
    void OnStart() override;

    LUM_TYPE(SceneEnvironment)
};

}
