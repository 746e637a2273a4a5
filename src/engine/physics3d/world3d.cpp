#include "engine/physics3d/world3d.h"

#include "engine/physics3d/body3d.h"
#include "engine/runtime/frame_loop.h"

#include <btBulletDynamicsCommon.h>

LUM_FRAME_STEP(Physics, [] { Engine::World3D::Get().StepUnlessScripted(); })

namespace Engine {

namespace {

/// How far a collider may move before its place in the tree is revised.
constexpr float TreeSlack = 0.1f;
// The gap between two bounding boxes, along each axis, at which a body is still woken when a solid
// appears, moves or goes.
constexpr float WakeDistance = 0.1f;
/// Slower impacts than this, in metres a second, do not bounce.
constexpr float BounceThreshold = 1;
/// A round body on a floor rests on contacts kept from earlier steps, which trail a little behind
/// it as it rolls; their push would keep it rolling for ever, more so on a large floor, where the
/// fresh contacts are less exact. Resisting a roll with this lever, in metres for each unit of
/// friction, brings it to rest.
constexpr float RollingLever = 0.005f;
// Contacts tilted less than about 32 degrees from the face, but not square to it, count as seam
// contacts. Steeper ones stay.
constexpr float SeamCosine = 0.85f;
// Within about a quarter of a degree of the face normal, which leaves room for rounding.
constexpr float SquareCosine = 0.99999f;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
}

/// The solver sees each triangle of a surface by itself, and would stumble over the seams: a
/// slightly tilted contact with a triangle's edge is dropped while there is a square one with a
/// face.
void DropSeamContacts(btPersistentManifold& manifold, const ColliderState& surface, bool isFirst) {
    // The cosine between the contact normal and the triangle's own normal, turned into the world.
    // The sign is dropped because it depends on which of the two bodies is the surface.
    const auto squareness = [&](int index) {
        const btManifoldPoint& point = manifold.getContactPoint(index);
        const btVector3 face =
            surface.shape->GetTriangleNormal(isFirst ? point.m_index0 : point.m_index1);
        return std::abs((surface.pose.getBasis() * face).dot(point.m_normalWorldOnB));
    };
    bool liesOnFace = false;
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        liesOnFace = liesOnFace || squareness(i) >= SquareCosine;
    // Runs backwards because Bullet fills the hole of a removed point with the last one, which has
    // then been checked already. With cosines 1, 0.97 and 0.5, only the contact at 0.97 goes.
    for (int i = manifold.getNumContacts() - 1; liesOnFace && i >= 0; --i) {
        if (squareness(i) > SeamCosine && squareness(i) < SquareCosine)
            manifold.removeContactPoint(i);
    }
}

struct LeafVisitor : btDbvt::ICollide {
    explicit LeafVisitor(std::function<void(Collider&)> visit) : visit(std::move(visit)) {}
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<Collider*>(leaf->data)); }

    std::function<void(Collider&)> visit;
};

struct SolverParts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
};

}

// SolverParts comes first among the bases so that the dispatcher, broadphase and constraint solver
// exist before the Bullet world that points to them, and are destroyed after it.
class World3D::Solver : SolverParts, public btDiscreteDynamicsWorld {
public:
    Solver() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &constraints, &configuration) {
        dispatcher.setDispatcherFlags(0);
        setForceUpdateAllAabbs(false);
        getSolverInfo().m_restitutionVelocityThreshold = BounceThreshold;
    }

private:
    // Stand-ins are given their velocities by their bodies.
    void saveKinematicState(btScalar) override {}

    // Bullet calls this between predicting motion and solving, so contacts cleared or changed here
    // count in the same step. Clearing a manifold empties it but leaves it in the dispatcher's
    // list, so the indices hold.
    void performDiscreteCollisionDetection() override {
        btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
            World3D::Get().ReviewContact(*dispatcher.getManifoldByIndexInternal(i));
    }
};

World3D::World3D() : Simulation(&TellListener<Collider, Vector3>, false) {}

// Never destroyed, as components may outlive every static.
World3D& World3D::Get() {
    static World3D& world = *new World3D;
    return world;
}

// Reads the shape, pose and bounds in the collider's state, so these must be up to date before the
// call.
void World3D::Place(Collider& collider) {
    ColliderState& state = *collider.m_State;
    if (!state.shape)
        return Withdraw(collider);
    btDbvtVolume volume = VolumeOf(state.bounds);
    if (state.leaf)
        m_Tree.update(state.leaf, volume, TreeSlack);
    else
        state.leaf = m_Tree.insert(volume, &collider);
    PlaceStandIn(collider);
}

void World3D::Withdraw(Collider& collider) {
    if (btDbvtNode* leaf = std::exchange(collider.m_State->leaf, nullptr))
        m_Tree.remove(leaf);
    RemoveStandIn(collider);
}

void World3D::PlaceStandIn(Collider& collider) {
    if (!m_KeepsStandIns || collider.IsTrigger() || collider.IsOnDynamicBody())
        return RemoveStandIn(collider);

    ColliderState& state = *collider.m_State;
    if (state.standIn) {
        if (state.standIn->getWorldTransform() == state.pose)
            return;
        // Wakes what rested at the old place; the call at the end does the same for the new one,
        // once the box is updated.
        WakeBodiesNear(*state.standIn);
        state.standIn->setWorldTransform(state.pose);
        m_Solver->updateSingleAabb(state.standIn.get());
    } else {
        state.standIn = std::make_unique<btRigidBody>(0, nullptr, &state.shape->GetSolverShape());
        // Static keeps it out of the solver's lists; kinematic lets its velocity count in contacts.
        state.standIn->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                         btCollisionObject::CF_KINEMATIC_OBJECT);
        state.standIn->setWorldTransform(state.pose);
        state.standIn->setUserPointer(&collider);
        m_Solver->addRigidBody(state.standIn.get());
    }
    WakeBodiesNear(*state.standIn);
}

void World3D::RemoveStandIn(Collider& collider) {
    if (const std::unique_ptr<btRigidBody> standIn = std::move(collider.m_State->standIn)) {
        WakeBodiesNear(*standIn);
        m_Solver->removeRigidBody(standIn.get());
    }
}

void World3D::AddDynamic(btRigidBody& body) {
    if (!m_Solver)
        m_Solver = new Solver;
    if (!std::exchange(m_KeepsStandIns, true)) {
        VisitIn({{}, Vector3::One * Math::Infinity},
                [this](Collider& collider, const ColliderState&) { PlaceStandIn(collider); });
    }
    m_Dynamics.push_back(&body);
    m_Solver->addRigidBody(&body);
}

void World3D::RemoveDynamic(btRigidBody& body) {
    if (std::erase(m_Dynamics, &body) == 0)
        return;
    // Must precede the removal, which destroys the proxy that holds the body's box.
    WakeBodiesNear(body);
    m_Solver->removeRigidBody(&body);
    m_KeepsStandIns = !m_Dynamics.empty();
}

void World3D::WakeBodiesNear(const btRigidBody& solid) {
    const btBroadphaseProxy& place = *solid.getBroadphaseProxy();
    const btVector3 reach = ToBullet(Vector3::One * WakeDistance);
    for (btRigidBody* body : m_Dynamics) {
        const btBroadphaseProxy& other = *body->getBroadphaseProxy();
        if (TestAabbAgainstAabb2(place.m_aabbMin - reach, place.m_aabbMax + reach, other.m_aabbMin,
                                 other.m_aabbMax))
            body->activate();
    }
}

// Leaf boxes can be larger than the true bounds, so a visitor must test for itself. It must not
// insert or remove leaves during the walk.
void World3D::VisitIn(const Bounds& region, const Visitor& visit) const {
    LeafVisitor visitor([&](Collider& collider) { visit(collider, *collider.m_State); });
    m_Tree.collideTV(m_Tree.m_root, VolumeOf(region), visitor);
}

void World3D::VisitAlong(const Ray& ray, float length, const Visitor& visit) const {
    LeafVisitor visitor([&](Collider& collider) { visit(collider, *collider.m_State); });
    // Reaches a little past the end: a length of 5 searches 5.1.
    btDbvt::rayTest(m_Tree.m_root, ToBullet(ray.origin), ToBullet(ray.GetPoint(length + TreeSlack)),
                    visitor);
}

void World3D::Solve(float seconds) {
    btContactSolverInfo& tuning = m_Solver->getSolverInfo();
    tuning.m_numIterations =
        std::max(GetSettings().velocityIterations + GetSettings().positionIterations, 1);
    tuning.m_erp2 = GetSettings().baumgarteScale;
    // With 0 substeps Bullet takes one step of exactly this length, without splitting or
    // interpolating.
    m_Solver->stepSimulation(seconds, 0);
}

// The solver pairs whole bodies; layers, ignored pairs and materials belong to their colliders.
void World3D::ReviewContact(btPersistentManifold& manifold) {
    if (manifold.getNumContacts() == 0)
        return;
    const auto& solidA = *btRigidBody::upcast(manifold.getBody0());
    const auto& solidB = *btRigidBody::upcast(manifold.getBody1());
    const auto colliderOf = [](const btRigidBody& solid, int part) {
        return solid.isStaticObject() ? static_cast<Collider*>(solid.getUserPointer())
                                      : static_cast<Body3D*>(solid.getUserPointer())->GetPart(part);
    };
    Collider& a = *colliderOf(solidA, manifold.getContactPoint(0).m_index0);
    Collider& b = *colliderOf(solidB, manifold.getContactPoint(0).m_index1);
    if (!MayTouch(a, b))
        return manifold.clearManifold();
    for (const Collider* collider : {&a, &b}) {
        if (!collider->m_State->shape->IsConvex())
            DropSeamContacts(manifold, *collider->m_State, collider == &a);
    }

    const PhysicsMaterial material = PhysicsMaterial::Mix(a.GetMaterial(), b.GetMaterial());
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        point.m_combinedFriction = material.friction;
        point.m_combinedRestitution = material.bounciness;
        // A friction of 0.6 gives a lever of 0.003 metres.
        point.m_combinedRollingFriction = material.friction * RollingLever;
        const btVector3& place = point.getPositionWorldOnB();
        const auto velocityOf = [&](const btRigidBody& solid) {
            return FromBullet(
                solid.getVelocityInLocalPoint(place - solid.getCenterOfMassPosition()));
        };
        m_Ledger.ReportContact(a, b, {FromBullet(place), FromBullet(point.m_normalWorldOnB)},
                               velocityOf(solidB) - velocityOf(solidA));
    }
}

void World3D::FindOverlaps(PhysicsCollider& collider) {
    const ColliderState& own = *static_cast<Collider&>(collider).m_State;
    if (!own.shape)
        return;
    // The cheap box test on the true bounds comes before the exact shape test, as the tree's
    // answer is only approximate.
    VisitIn(own.bounds, [&](Collider& other, const ColliderState& state) {
        if (IsTriggerPair(collider, other) && MayTouch(collider, other) &&
            own.bounds.Intersects(state.bounds) && own.GetPlaced().Overlaps(state.GetPlaced()))
            m_Ledger.ReportOverlap(collider, other);
    });
}

}
