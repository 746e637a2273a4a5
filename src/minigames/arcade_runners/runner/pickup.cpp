/*
 * Spins a pickup in place, draws it to the runner on request and puts it away when taken. OnStart
 * finds the parts that Move and Hide rely on; without a runner, Move ends at once.
 */
#include "minigames/arcade_runners/runner/pickup.h"

#include "engine/physics3d/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/search.h"
#include "minigames/arcade_runners/runner/player_controller.h"

LUM_DESCRIBE(ArcadeRunners::KRVRunner::KRVPickup, Engine::Behaviour,
             Fields(type, m_MaxRotationSpeed, m_MinRotationSpeed, m_MaxScale, m_MinScale,
                    m_MovementSpeed),
             Methods(Hide, MoveToPlayer))

namespace ArcadeRunners::KRVRunner {
namespace {

/// Close enough for the runner's sensor to take it.
constexpr float ArrivalDistance = 0.1f;

}

void KRVPickup::OnStart() {
    // The reference is shared by all pickups, so the scene is searched only while it is empty.
    if (!m_Player)
        m_Player = FindComponent<KRVPlayerController>();
    m_Renderer = GetComponentInChildren<Renderer>();
    m_Collider = GetComponentInChildren<Collider>();
    if (m_Player)
        m_PlayerTransform = m_Player->GetColliderTransform();
    GetObject()->Rotate({0, float(Random::Range(1, 359)), 0});
    m_RotationSpeed = Random::Range(m_MinRotationSpeed, m_MaxRotationSpeed);
    const float size = Random::Range(m_MinScale, m_MaxScale);
    GetObject()->SetLocalScale(Vector3::One * size);
}

void KRVPickup::OnFrame() {
    GetObject()->Rotate({0, m_RotationSpeed * Time::Delta(), 0});
}

void KRVPickup::Hide() {
    // Ends a flight in progress, so the pickup stops chasing the runner once hidden.
    StopAllRoutines();
    if (m_Renderer)
        m_Renderer->SetEnabled(false);
    if (m_Collider)
        m_Collider->SetEnabled(false);
    GetObject()->SetActive(false);
}

void KRVPickup::MoveToPlayer() {
    if (GetObject()->IsActive())
        StartRoutine(Move(), "Move");
}

Routine KRVPickup::Move() {
    const Ref<SceneObject> self = GetObject();
    // Aims afresh every frame because the runner keeps moving.
    while (m_PlayerTransform &&
           (m_PlayerTransform->GetPosition() - self->GetPosition()).Length() > ArrivalDistance) {
        co_await NextFrame();
        // The runner may have gone during the wait, so the reference is checked again before use.
        if (!m_PlayerTransform)
            break;
        const Vector3 target = m_PlayerTransform->GetPosition();
        const Vector3 offset = target - self->GetPosition();
        // Capped at the distance left, so the pickup lands on its target instead of flying past:
        // at speed 30 a 0.02 s frame allows 0.6, but from 0.25 away it moves 0.25.
        const float step = std::min(m_MovementSpeed * Time::Delta(), offset.Length());
        if (offset.Length() > 0)
            self->LookAt(target);
        self->MoveBy(offset.Normalized() * step);
    }
}

}
