#pragma once

#include "world/rides/ride.h"

namespace World {

/// Throws a player across the island, when the `PlayerInteractable` beside it is used. An island
/// has at most one.
class CatapultController : public Ride {
public:
    void ConfirmFireCatapult(Ref<IslandPlayer> player);
    /// The ride starts when the message comes back from the room.
    void FireCatapult(Ref<IslandPlayer> player);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFireCatapult(uint32_t ownerId);
    Routine Launch(Ref<IslandPlayer> rider);

    Ref<Animator> m_catapultAnimator;
    Ref<Template> m_playerDriverTemplate;
    Ref<Viewpoint> m_catapultCamera;
    float m_reactionAnimTime = 3;

    LUM_TYPE(CatapultController)
};

}
