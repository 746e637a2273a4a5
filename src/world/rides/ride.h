#pragma once

#include "engine/engine.h"

namespace Engine {
class Animator;
class Viewpoint;
}

namespace World {

class IslandPlayer;

/// Stands on a ride's driver, whose animation tells it when the ride is over.
class CatapultContoller_Locator : public Behaviour {
public:
    bool HasCompletedLaunch = false;
    bool HasCompletedSlide = false;

    void CatapultLaunchEnded() { HasCompletedLaunch = true; }
    void CatapultSlideEnded() { HasCompletedSlide = true; }

    LUM_TYPE(CatapultContoller_Locator)
};

/// Stands beside an avatar's animator, and tells its player while it climbs into the catapult.
class CatapultPlayerAnimatorEvents : public Behaviour {
public:
    void SetIslandPlayer(Ref<IslandPlayer> player) { m_islandPlayer = player; }
    void OnStartCatapultEnter(float duration);
    void OnEndCatapultEnter();

private:
    void OnCreate() override;

    Ref<IslandPlayer> m_islandPlayer;

    LUM_TYPE(CatapultPlayerAnimatorEvents)
};

/// What the catapult and the slide share. A ride plays on every client of the room: a driver is
/// made for the rider, and its animation moves the seat, which is its first child.
class Ride : public Behaviour {
protected:
    struct Trip {
        Ref<IslandPlayer> rider;
        Ref<SceneObject> driver;
        Ref<Animator> animator;
        Ref<CatapultContoller_Locator> locator;
        Ref<SceneObject> seat;
    };

    void OnDestroy() override;

    /// Makes the driver, in the ride's own space, and takes hold of the rider.
    Trip Board(Ref<IslandPlayer> rider, Ref<Template> driverTemplate);
    /// Only for the local player.
    static void Film(const Trip& trip, Ref<Viewpoint> camera);
    /// Eases the rider into the seat and keeps them there until the locator's flag is set. It ends
    /// early when the rider leaves the island.
    Routine Carry(Trip trip, bool CatapultContoller_Locator::* isOver, float reactionSeconds);
    void Release(const Trip& trip, Ref<Viewpoint> camera);

    LUM_TYPE(Ride)
};

}
