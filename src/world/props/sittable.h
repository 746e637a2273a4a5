#pragma once

#include "network/objects/networked_player.h"

namespace World {

class IslandPlayer;

/// A line along which avatars may sit, in the seat's own space. Its ends may be one spot.
struct SitArea {
    Vector3 startPosition;
    Vector3 endPosition;
    Vector3 sitDirection;
    /// The way to get up; zero for `sitDirection`.
    Vector3 outDirection;

    Vector3 GetClosestPoint(Vector3 point) const;

    LUM_RECORD(SitArea)
};

/// A bench, log or stool. When the `PlayerInteractable` beside it is used, it tells the room that
/// the player sits down where the tap was nearest.
class Sittable : public Behaviour {
public:
    /// The same at every visit, and different for each seat.
    std::string GetID() const;
    const std::vector<SitArea>& GetAreas() const { return areas; }
    SeatPose GetClosestPoint(Vector3 clickPoint) const;
    void OnInteract(Ref<IslandPlayer> player);

private:
    void OnCreate() override;

    std::vector<SitArea> areas;

    LUM_TYPE(Sittable)
};

}
