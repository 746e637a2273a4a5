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
    /// How far, in metres across the camera's view, a player stands beside another whom it would
    /// otherwise stand behind or before, so that the nearer one's figure and a short bubble over
    /// it leave the farther one's to be seen; and how far apart along the view the two must be
    /// for neither to matter to the other, as the ring is across.
    static constexpr float Beside = 1.2f;
    static constexpr float InLine = 5;
    /// The least length along the ground of the camera's forward way, a metre long, for its view
    /// to have sides: looking straight down, it has none.
    static constexpr float LevelEnough = 0.1f;
    /// The steps of the way round the ring once the draws have found no clear place: 10 degrees,
    /// under half a metre apart on a ring of 3 m.
    static constexpr int SweepSteps = 36;

    /// How much room a place leaves round the others: along the ground, up to what two names side
    /// by side need; across the camera's view, up to what a figure before or behind another
    /// needs; then along the ground again, without end.
    using Room = std::tuple<float, float, float>;

    void OnStart() override;
    /// `along` is the camera's way along the ground, none where it looks straight down.
    static Room FindRoom(const Vector3& place, std::span<const Vector3> others,
                         std::optional<Vector2> along);
    Vector3 DrawPlace() const;
    /// At so many degrees round the ring, and so far across it from its inner edge (0 to 1).
    Vector3 PlaceAt(float degrees, float across) const;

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
