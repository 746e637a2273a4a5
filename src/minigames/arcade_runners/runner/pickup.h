#pragma once

#include "minigames/arcade_runners/runner/player_collider.h"

namespace Engine {
class Renderer;
}

namespace ArcadeRunners::KRVRunner {

/// An egg or a power-up on the track: it spins at a random speed and size, flies to the runner
/// when the magnet draws it, and hides once it is collected.
class KRVPickup : public Behaviour {
public:
    PickupType type = PickupType::Coin;

    void Hide();
    void MoveToPlayer();

private:
    void OnStart() override;
    void OnFrame() override;
    Routine Move();

    /// The scene's runner, found once for every pickup.
    static inline Ref<KRVPlayerController> m_Player;

    float m_MaxRotationSpeed = 360;
    float m_MinRotationSpeed = 180;
    float m_MaxScale = 1.25f;
    float m_MinScale = 0.75f;
    float m_MovementSpeed = 30;
    float m_RotationSpeed = 0;
    Ref<Renderer> m_Renderer;
    Ref<Collider> m_Collider;
    Ref<SceneObject> m_PlayerTransform;

    LUM_TYPE(KRVPickup)
};

}
