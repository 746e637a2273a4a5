/*
 * Sorts each contact of a sensor into at most one event, trying obstacle, then track, then pickup,
 * and stopping at the first kind that claims it. The controller subscribes to these events and
 * decides what a contact costs or earns. The obstacle and track paths share m_LastCollision, so
 * one object touched twice in a row is reported once.
 */
#include "minigames/arcade_runners/runner/player_collider.h"

#include "engine/physics3d/collider.h"
#include "minigames/arcade_runners/runner/pickup.h"
#include "minigames/arcade_runners/runner/player_controller.h"

LUM_DESCRIBE_ENUM(ArcadeRunners::KRVRunner::PickupType, Coin, BigCoin, Boost, Magnet, Shield)
LUM_DESCRIBE(ArcadeRunners::KRVRunner::PlayerCollider, Engine::Behaviour,
             Fields(OnWallCollide, OnObstacleCollide, OnPickupCollide, OnCheckpointCollide,
                    m_PlayerController),
             Watched(m_LastCollision))

namespace ArcadeRunners::KRVRunner {

void PlayerCollider::OnStart() {
    if (!m_PlayerController)
        m_PlayerController = GetComponentInParent<KRVPlayerController>();
}

void PlayerCollider::OnOverlapBegin(Ref<Collider> other) {
    const Ref<SceneObject> touched = other->GetObject();
    if (ReportObstacle(touched) || ReportTrack(touched))
        return;
    if (PickupLayer().Contains(touched->GetLayer()) && OnPickupCollide.HasListeners()) {
        if (const Ref<KRVPickup> pickup = touched->GetComponentInParent<KRVPickup>())
            OnPickupCollide(pickup);
    }
}

// True means the contact is settled, not that it was reported: a dive under a slideToEvade
// obstacle also returns true, which keeps it from being tried as track or pickup.
bool PlayerCollider::ReportObstacle(Ref<SceneObject> touched) {
    if (!ObstacleLayer().Contains(touched->GetLayer()) || !OnObstacleCollide.HasListeners())
        return false;
    const Ref<SceneObject> parent = touched->GetParent();
    const Ref<Obstacle> obstacle = parent ? parent->GetComponent<Obstacle>() : nullptr;
    if (obstacle && obstacle->slideToEvade && m_PlayerController && m_PlayerController->IsSliding())
        return true;
    if (touched == m_LastCollision || (obstacle && obstacle->GetObject() == m_LastCollision))
        return true;
    // Remembers the obstacle's own object rather than the part touched, so a second collider of
    // the same obstacle is no new hit. Only the latest object is kept: touching A, B, A reports
    // three times.
    m_LastCollision = obstacle ? obstacle->GetObject() : touched;
    OnObstacleCollide();
    return true;
}

bool PlayerCollider::ReportTrack(Ref<SceneObject> touched) {
    if (!TrackSegmentLayer().Contains(touched->GetLayer()))
        return false;
    const Ref<SceneObject> parent = touched->GetParent();
    const Ref<TrackSegment> segment = parent ? parent->GetComponent<TrackSegment>() : nullptr;
    if (!segment)
        return false;
    // A checkpoint skips the repeat test and leaves m_LastCollision alone. Without checkpoint
    // listeners such a segment counts as a wall.
    if (segment->isCheckpoint && OnCheckpointCollide.HasListeners()) {
        OnCheckpointCollide();
    } else if (OnWallCollide.HasListeners() && segment->GetObject() != m_LastCollision) {
        m_LastCollision = segment->GetObject();
        OnWallCollide();
    }
    return true;
}

}
