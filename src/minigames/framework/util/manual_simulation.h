#pragma once

#include "minigames/framework/pauseable.h"

namespace Dudu {

/// Takes over the stepping of the 2D physics while it exists, so that a pause freezes it.
class Physics2DManualSimulation : public DisabledWhilePaused {
public:
    float speedFactor = 1;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    LUM_TYPE(Physics2DManualSimulation)
};

/// Steps the 3D physics. The game itself sets `steppedByScript`, and puts it back.
class PhysicsManualSimulation : public DisabledWhilePaused {
    void OnPhysicsStep() override;

    LUM_TYPE(PhysicsManualSimulation)
};

}
