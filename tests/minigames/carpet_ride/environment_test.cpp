/*
 * Tests how the room's speed is changed and what follows from it: a ramp component moves the
 * environment's time factor and the physics speed together, grey is worked out from that factor,
 * and a pauser stops the particles below it. The ramps work on the fixture's one environment and
 * one simulation, so a second ramp picks up where the first left off.
 */
#include "engine/render/particles.h"
#include "minigames/carpet_ride/scene_environment.h"
#include "minigames/framework/util/manual_simulation.h"
#include "support/engine_test.h"

namespace Tellmoor::MagicCarpetRide {
namespace {

class CarpetEnvironmentTest : public EngineTest {
protected:
    // The target and duration are filled in after AddComponent has returned, while start is
    // already there to read before a frame has run.
    Ref<SceneEnvironmentTimeUpdateBehaviour> Ramp(float target, float duration) {
        const auto ramp = m_Environment->AddComponent<SceneEnvironmentTimeUpdateBehaviour>();
        ramp->target = target;
        ramp->duration = duration;
        return ramp;
    }

    Ref<SceneEnvironment> m_Environment =
        Spawn("{name: Environment, components: {Tellmoor.MagicCarpetRide.SceneEnvironment: {}}}")
            ->GetComponent<SceneEnvironment>();
    Ref<Dudu::Physics2DManualSimulation> m_Simulation = Spawn<Dudu::Physics2DManualSimulation>();
};

TEST_F(CarpetEnvironmentTest, TheWishRampsTheRoomAndThePhysicsDownInRealTimeAndGoes) {
    const auto ramp = Ramp(0.25f, 0.5f);
    RunFor(0.25);
    // Half of the 0.5 s has gone: 1 - 0.75 * 0.5 = 0.625. A ramp slowed by its own factor would
    // lag behind this.
    EXPECT_NEAR(m_Environment->timeInfo.factor, 0.625f, 0.03f);
    RunFor(0.3);
    EXPECT_EQ(m_Environment->timeInfo.factor, 0.25f);
    EXPECT_EQ(m_Simulation->speedFactor, 0.25f);
    EXPECT_FALSE(ramp);

    // A ramp that replaces one half way starts from the speed reached.
    const auto back = Ramp(1, 0.15f);
    EXPECT_EQ(back->start, 0.25f);
    RunFor(0.2);
    EXPECT_EQ(m_Environment->timeInfo.factor, 1);
    EXPECT_EQ(m_Environment->timeInfo.Of(2), 2);
}

TEST_F(CarpetEnvironmentTest, GreyFollowsTheSpeedBetweenAQuarterAndFull) {
    EXPECT_NEAR(SceneEnvironmentTimeUpdateBehaviour::GrayscaleAt(0.25f), 0.7f, 1e-6f);
    // 0.625 lies midway between 0.25 and 1, hence half of 0.7. Below a quarter the grey stays at
    // 0.7.
    EXPECT_NEAR(SceneEnvironmentTimeUpdateBehaviour::GrayscaleAt(0.625f), 0.35f, 1e-6f);
    EXPECT_EQ(SceneEnvironmentTimeUpdateBehaviour::GrayscaleAt(1), 0);
    EXPECT_NEAR(SceneEnvironmentTimeUpdateBehaviour::GrayscaleAt(0), 0.7f, 1e-6f);
}

TEST_F(CarpetEnvironmentTest, ParticlesArePausedOnceAndOnlyThoseItPausedPlayAgain) {
    const Ref<SceneObject> effect = Spawn(R"(
components: {Tellmoor.MagicCarpetRide.SceneParticleEffect: {}}
children: [{name: Sparks, components: {Particles: {}}}, {name: Dust, components: {Particles: {}}}]
)");
    const auto sparks = effect->FindChild("Sparks")->GetComponent<Particles>();
    const auto dust = effect->FindChild("Dust")->GetComponent<Particles>();
    dust->Pause();
    const auto pauser = effect->GetComponent<SceneParticleEffect>();
    pauser->Pause();
    // The second call finds Sparks already paused; it must still count as paused by this
    // component, or Resume would leave it standing.
    pauser->Pause();
    EXPECT_TRUE(sparks->IsPaused());
    pauser->Resume();
    pauser->Resume();
    EXPECT_FALSE(sparks->IsPaused());
    EXPECT_TRUE(dust->IsPaused());
}

}
}
