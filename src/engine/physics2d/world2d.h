#pragma once

#include "engine/physics/simulation.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/figure.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

namespace Engine {

/// A collider as the 2D world knows it.
struct Collider2DState {
    Figure figure;
    b2Transform frame{{0, 0}, b2Rot(0)};
    /// Its body's, or a static one of its own.
    b2Body* solid = nullptr;
    bool ownsSolid = false;
    std::vector<b2Fixture*> fixtures;
};

/// The 2D simulation. The solver handles the contacts of dynamic bodies; triggers and the contacts
/// of kinematic bodies are looked for here, around what has moved.
class World2D final : public Simulation, b2ContactFilter, b2ContactListener {
public:
    using Visitor = std::function<void(Collider2D&, const b2Fixture&)>;

    static World2D& Get();
    static Collider2D& ColliderOf(const b2Fixture& fixture);

    b2World& GetSolver() { return *m_Solver; }
    /// What a solver's body carries: the Body2D it stands for, or the collider on none that
    /// holds it as a static body of its own.
    static b2BodyUserData OwnedBy(const Body2D& body);
    static b2BodyUserData OwnedBy(const Collider2D& collider);
    static Body2D* BodyOwning(b2Body& body);
    static Collider2D* ColliderOwning(b2Body& body);
    /// What joints without a second body hold on to.
    b2Body& GetGround() { return *m_Ground; }

    /// See `Physics2D::StartAfresh`.
    bool StartAfresh();

    void WakeBodiesNear(Collider2D& collider);
    /// Visits the pieces whose bounds may be met.
    void VisitIn(const b2AABB& region, const Visitor& visit) const;

private:
    World2D();

    void Solve(float seconds) override;
    void FindOverlaps(PhysicsCollider& collider) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* before) override;

    void Report(b2Contact& contact);
    static bool IsKinematicPair(const Collider2D& a, const Collider2D& b);
    static Vector3 GetObservedVelocity(const Collider2D& collider);

    void MakeSolver();

    std::unique_ptr<b2World> m_Solver;
    b2Body* m_Ground = nullptr;
};

}
