/*
 * Advances the physics from the components' own physics step, so the simulation moves only while
 * they receive it. The 2D one holds the shared `steppedByScript` setting from its start to its
 * destruction.
 */
#include "minigames/framework/util/manual_simulation.h"

#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"

LUM_DESCRIBE(Dudu::Physics2DManualSimulation, Dudu::DisabledWhilePaused, Fields(speedFactor))
LUM_DESCRIBE(Dudu::PhysicsManualSimulation, Dudu::DisabledWhilePaused)

namespace Dudu {

void Physics2DManualSimulation::OnStart() {
    Physics2D::Settings().steppedByScript = true;
}

void Physics2DManualSimulation::OnPhysicsStep() {
    // A `speedFactor` of 0.5 simulates half the time in each step.
    Physics2D::Step(Time::GetStepLength() * speedFactor);
}

void Physics2DManualSimulation::OnDestroy() {
    Physics2D::Settings().steppedByScript = false;
}

void PhysicsManualSimulation::OnPhysicsStep() {
    Physics3D::Step(Time::GetStepLength());
}

}
