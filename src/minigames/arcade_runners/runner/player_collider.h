#pragma once

#include "minigames/arcade_runners/runner/track_pieces.h"

namespace ArcadeRunners::KRVRunner {

class KRVPickup;
class KRVPlayerController;

/// Coin is an egg; Boost is the sprint.
enum class PickupType { Coin, BigCoin, Boost, Magnet, Shield };

/// A contact sensor of the runner: the body, which reports obstacles, track walls, checkpoints and
/// pickups, or the magnet's wider one, which only draws eggs in.
class PlayerCollider : public Behaviour, public TriggerListener {
public:
    Event<> OnWallCollide;
    Event<> OnObstacleCollide;
    Event<Ref<KRVPickup>> OnPickupCollide;
    Event<> OnCheckpointCollide;

    Ref<SceneObject> GetLastCollision() const { return m_LastCollision; }

private:
    void OnStart() override;
    void OnOverlapBegin(Ref<Collider> other) override;

    bool ReportObstacle(Ref<SceneObject> touched);
    bool ReportTrack(Ref<SceneObject> touched);

    Ref<KRVPlayerController> m_PlayerController;
    Ref<SceneObject> m_LastCollision;

    LUM_TYPE(PlayerCollider)
};

}
