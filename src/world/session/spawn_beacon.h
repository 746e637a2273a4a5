#pragma once

#include "engine/engine.h"

namespace World {

/// A ring of ground on which players appear.
class SpawnBeacon : public Behaviour {
public:
    /// A place on the ring, apart from the other players where it can be.
    Vector3 GetRandomSpawnLocation() const;
    /// The ring's edges, in metres from the beacon.
    float GetInnerRadius() const { return m_InnerSpawnRadius; }
    float GetOuterRadius() const { return m_OuterSpawnRadius; }

private:
    /// Places drawn at most for one who arrives, and how far apart, in metres along the ground,
    /// two players stand whose names are read side by side.
    static constexpr int Draws = 8;
    static constexpr float Apart = 1.6f;

    void OnStart() override;
    Vector3 DrawPlace() const;

    float m_InnerSpawnRadius = 0;
    float m_OuterSpawnRadius = 0;
    /// Whether this is the island's own beacon, and not a map game's.
    bool m_AutoSpawn = true;
    /// A chance of its own, so that where players appear moves nothing else that is drawn; made at
    /// the first draw.
    mutable std::optional<RandomGenerator> m_Chance;

    LUM_TYPE(SpawnBeacon)
};

}
