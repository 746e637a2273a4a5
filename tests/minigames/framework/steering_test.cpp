/*
 * Checks steering forces against small layouts whose answers can be worked out by hand. The
 * fixture owns one agent at the origin and a registry that maps bodies to steering entities; Make
 * builds a behaviour from JSON and ties it to both. Tests then ask for a force directly, without
 * running frames, so positions and velocities stay as they were set.
 */
#include "minigames/framework/steering/sweeping_behaviours.h"
#include "minigames/framework/steering/target_behaviours.h"
#include "support/engine_test.h"

namespace Dudu::Steering {
namespace {

// The components are variadic because the commas between them would otherwise split them into
// separate macro arguments.
#define EXPECT_FORCE(actual, ...) EXPECT_LT(Vector3::Distance(actual, Vector3(__VA_ARGS__)), 0.02f)

class SteeringTest : public EngineTest {
protected:
    // Behaviours that look for neighbours have an entities member and get the registry and layer
    // mask too; the requires check lets the rest compile without one.
    template <class T>
    T Make(std::string_view json) {
        T behaviour = FromJson<T>(json);
        behaviour.isEnabled = true;
        behaviour.steeringEntity = m_Agent;
        if constexpr (requires { behaviour.entities; }) {
            behaviour.entities = m_Registry;
            behaviour.layerMask = QueryFilter::UsualLayers;
        }
        return behaviour;
    }

    // The velocity goes to both the body and its registry entry, so that they agree.
    EntityPtr AddAgent(Vector3 position, Vector3 velocity = {}) {
        const Ref<SceneObject> object =
            Spawn("components: {SphereCollider: {radius: 0.3}, Body3D: {}}");
        object->SetPosition(position);
        object->GetComponent<Body3D>()->SetVelocity(velocity);
        return (*m_Registry)[object->GetComponent<Body3D>()] = std::make_shared<SteeringEntity>(
                   SteeringEntity{velocity, Vector3::Forward, Vector3::Up, position});
    }

    // Must stay above m_Agent: members are initialised in order of declaration, and AddAgent
    // already writes to the registry.
    std::shared_ptr<EntityRegistry> m_Registry = std::make_shared<EntityRegistry>();
    EntityPtr m_Agent = AddAgent({});
};

TEST_F(SteeringTest, CompositesSpendTheirBudgetOrTakeTheFirstForce) {
    auto idle = Make<SeekSteeringBehaviour>(R"({"maxAcceleration": 1})");
    auto seek = Make<SeekSteeringBehaviour>(R"({"maxAcceleration": 1, "weight": 0.25})");
    auto flee =
        Make<FleeSteeringBehaviour>(R"({"maxAcceleration": 2, "useWithinDistance": false})");
    auto late = seek;
    seek.targetPosition = late.targetPosition = {9, 0, 0};
    flee.targetPosition = {0, 0, 9};
    SteeringWeightBehaviour sum;
    // The sum holds pointers, so the behaviours must outlive it. Idle has no distance to cover and
    // adds nothing; seek and flee use 0.25 + 1.5, after which late gets nothing despite having a
    // target. The vector passed in is not part of the result.
    sum.behaviours = {&idle, &seek, &flee, &late};
    EXPECT_FORCE(sum.GetSteering({7, 7, 7}), 0.25f, 0, -1.5f);
    EXPECT_EQ(sum.appliedBehaviours, (std::vector<SteeringBehaviour*>{&seek, &flee}));
    EXPECT_FORCE(late.appliedForce, 0, 0, 0);

    SteeringPriorityBehaviour first;
    first.behaviours = sum.behaviours;
    // Seek still holds its force from the sum, which UpdateForces must clear. With idle at zero
    // and seek off, flee is first and acts in full.
    seek.isEnabled = false;
    first.UpdateForces();
    EXPECT_FORCE(seek.appliedForce, 0, 0, 0);
    EXPECT_FORCE(first.GetSteering({}), 0, 0, -2);
    EXPECT_THROW(SeekSteeringBehaviour().GetSteering({}), std::logic_error);
}

TEST_F(SteeringTest, ArrivingBrakesAndPursuitAimsAhead) {
    auto arrive = Make<ArriveSteeringBehaviour>(
        R"({"decelerationDistance": 4, "maxSpeed": 2, "maxAcceleration": 50, "arrivalTolerance": 0.5})");
    m_Agent->velocity = {0, 0, 2};
    arrive.targetPosition = {0, 0, 1};
    // One unit away within a braking distance of 4 allows a speed of 2 / 4 = 0.5. Coming down from
    // 2 is a change of -1.5, taken ten times over.
    EXPECT_FORCE(arrive.GetSteering({}), 0, 0, -15);
    arrive.targetPosition = {0, 0, 0.5f};
    // The target is exactly at the tolerance, which counts as arrived: the vector passed in comes
    // back unchanged.
    EXPECT_FORCE(arrive.GetSteering({1, 0, 0}), 1, 0, 0);

    auto pursue =
        Make<PursueSteeringBehaviour>(R"({"maxPredictionTime": 9, "maxAcceleration": 5})");
    pursue.targetPosition = {0, 0, 4};
    pursue.targetVelocity = {1.5f, 0, 0};
    // Covering 4 at speed 2 takes 2 seconds, in which the target moves 3. The aim (3, 0, 4) is 5
    // long, just within the limit.
    EXPECT_FORCE(pursue.GetSteering({}), 3, 0, 4);
}

TEST_F(SteeringTest, FlocksHeedOnlyOtherRegisteredAgents) {
    const std::string_view reach =
        R"({"radius": 2, "maxDistance": 1, "nearDistance": 3, "maxAcceleration": 2})";
    // This body is near enough but missing from the registry, so it must not count as a neighbour.
    Spawn("{position: [-1, 0, 0], components: {SphereCollider: {radius: 0.3}, Body3D: {}}}");
    EXPECT_FORCE(Make<SeperationSteeringBehaviour>(reach).GetSteering({}), 0, 0, 0);
    AddAgent({1, 0, 0}, {5, 0, 0});
    EXPECT_FORCE(Make<SeperationSteeringBehaviour>(reach).GetSteering({}), -2, 0, 0);
    EXPECT_FORCE(Make<AlignmentSteeringBehaviour>(reach).GetSteering({}), 5, 0, 0);
    auto cohesion = Make<CohesionSteeringBehaviour>(reach);
    cohesion.withinDistance = 2;
    EXPECT_FORCE(cohesion.GetSteering({}), 2, 0, 0);
}

TEST_F(SteeringTest, WallsAndOncomingBodiesPushBack) {
    Spawn("{position: [0, 0, 2], components: {BoxCollider: {size: [9, 9, 1]}}}");
    auto walls = Make<ObstacleAvoidanceSteeringBehaviour>(
        R"({"forwardNearDistance": 2, "withinDistance": 2, "raycastOption": 2, "maxAcceleration": 4})");
    // The wall's face is at z 1.5, a quarter inside the distance of 2, and the push is a quarter
    // of 4.
    EXPECT_FORCE(walls.GetSteering({}), 0, 0, -1);
    EXPECT_TRUE(walls.isForwardHit);

    auto bodies = Make<CollisionAvoidSteeringBehaviour>(
        R"({"radius": 1, "maxDistance": 3, "nearDistance": 3, "withinDistance": 3, "seperationDistance": 1.5})");
    // Near but moving away, so no force; the next agent heads straight for the origin.
    AddAgent({0.7f, 0, 0}, {1, 0, 0});
    EXPECT_FORCE(bodies.GetSteering({}), 0, 0, 0);
    AddAgent({0, 0, 1}, {0, 0, -1});
    EXPECT_FORCE(bodies.GetSteering({}), 0, 0, -1);
}

}
}
