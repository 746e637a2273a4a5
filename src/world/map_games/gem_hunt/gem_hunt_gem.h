#pragma once

#include "engine/engine.h"
#include "engine/physics3d/collider.h"

namespace Engine {
class Material;
class Mesh;
}

namespace World {

class IslandPlayer;
class MapGame_SKRL_GemHunt;

/// A gem of the gem hunt: free on the ground, or a link of a player's tail that trails behind the
/// one ahead of it in short glides.
class MapGame_SKRL_Gem : public Behaviour, public TriggerListener {
public:
    /// The tail keeps this far behind its player, and each gem this far behind the next.
    static constexpr float PlayerSpacing = 0.8f;
    static constexpr float GemSpacing = 0.6f;

    Ref<MapGame_SKRL_GemHunt> Game;
    /// Whose tail the gem is in; none while it is free.
    Ref<IslandPlayer> Owner;
    /// The gem ahead of it when it joined a tail.
    Ref<MapGame_SKRL_Gem> PrecedingGem;

    Ref<Material> GetLook() const;
    void SetLook(Ref<Material> material);

    Vector3 TargetLerpPosition() const { return m_TargetLerpPosition; }
    void SetTargetLerpPosition(Vector3 target) { m_TargetLerpPosition = target; }
    bool IsGliding() const { return m_CurrentLerpTime < m_UpdateInterval; }
    bool IsDestroyed() const { return m_Destroyed; }

    /// Starts a glide to its place behind `target` when it has fallen too far back.
    void UpdatePosition(Vector3 target, bool towardsPlayer);
    /// Stands where it is, with no glide running.
    void ResetLerpTarget();
    /// Slides along the ground to `destination` while it stays free.
    Routine MoveTo(Vector3 destination, float duration = 1);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnOverlapBegin(Ref<Collider> other) override;

private:
    std::vector<Ref<Mesh>> m_RandomMeshes;
    float m_LerpSlowdown = 1.2f;

    float m_UpdateInterval = 1.2f / 30;
    Vector3 m_StartingLerpPosition;
    Vector3 m_TargetLerpPosition;
    float m_CurrentLerpTime = 1.2f / 30;
    bool m_Destroyed = false;

    LUM_TYPE(MapGame_SKRL_Gem)
};

}
