#pragma once

#include "engine/physics/simulation.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/shape.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

class btPersistentManifold;

namespace Engine {

/// A collider as the 3D world knows it.
struct ColliderState {
    PlacedShape GetPlaced() const { return {shape.get(), pose}; }

    std::shared_ptr<Shape> shape;
    btTransform pose = btTransform::getIdentity();
    Bounds bounds;
    Vector3 scale;
    bool hadToBeConvex = false;
    Matrix4 offsetFromBody;
    btDbvtNode* leaf = nullptr;
    /// What dynamic bodies bump into, for a solid collider that is not on one itself.
    std::unique_ptr<btRigidBody> standIn;
};

/// The 3D simulation. Queries and triggers use a tree of all colliders; the solver is set up only
/// while there are dynamic bodies, and runs only while one is awake.
class World3D final : public Simulation {
public:
    using Visitor = std::function<void(Collider&, const ColliderState&)>;

    static World3D& Get();

    void Place(Collider& collider);
    void Withdraw(Collider& collider);
    void RemoveStandIn(Collider& collider);
    void AddDynamic(btRigidBody& body);
    void RemoveDynamic(btRigidBody& body);

    /// Visit the colliders whose bounds may be met.
    void VisitIn(const Bounds& region, const Visitor& visit) const;
    void VisitAlong(const Ray& ray, float length, const Visitor& visit) const;

private:
    class Solver;

    World3D();

    void Solve(float seconds) override;
    void FindOverlaps(PhysicsCollider& collider) override;

    void PlaceStandIn(Collider& collider);
    void WakeBodiesNear(const btRigidBody& solid);
    void ReviewContact(btPersistentManifold& manifold);

    btDbvt m_Tree;
    Solver* m_Solver = nullptr;
    std::vector<btRigidBody*> m_Dynamics;
    /// Whether every solid collider that needs a stand-in has one.
    bool m_KeepsStandIns = false;
};

}
