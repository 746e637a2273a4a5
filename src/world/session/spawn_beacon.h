#pragma once

#include "engine/engine.h"

namespace World {

/// A ring of ground on which players appear.
class SpawnBeacon : public Behaviour {
public:
    Vector3 GetRandomSpawnLocation() const;
    /// The ring's edges, in metres from the beacon.
    float GetInnerRadius() const { return m_InnerSpawnRadius; }
    float GetOuterRadius() const { return m_OuterSpawnRadius; }

private:
    void OnCreate() override;
    void OnStart() override;

    float m_InnerSpawnRadius = 0;
    float m_OuterSpawnRadius = 0;
    /// Whether this is the island's own beacon, and not a map game's.
    bool m_AutoSpawn = true;
    /// A chance of its own, so that where players appear moves nothing else that is drawn.
    mutable RandomGenerator m_Chance{0};

    LUM_TYPE(SpawnBeacon)
};

}
