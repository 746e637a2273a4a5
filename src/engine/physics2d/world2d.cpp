/*
 * Runs one Box2D world for the engine's 2D bodies and colliders, which the solver's user data
 * leads back to. Solve sets gravity and steps the solver, which calls back into ShouldCollide and
 * PreSolve; PreSolve settles a contact and hands it to Report. FindOverlaps looks for the pairs
 * that get no solver contact, and both paths write to the same ledger. StartAfresh swaps the
 * solver for a new one, so a pointer to a solver's body, the ground's included, holds only until
 * then.
 */
#include "engine/physics2d/world2d.h"

#include "engine/physics2d/body2d.h"
#include "engine/runtime/frame_loop.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_joint.h>

LUM_FRAME_STEP(Physics, [] { Engine::World2D::Get().StepUnlessScripted(); })

namespace Engine {

namespace {

/// A belt grips at least this well.
constexpr float BeltFriction = 1;

/// The solver always removes the same share of an overlap in an iteration; a larger share is made
/// up by as many more iterations as have the same effect.
int EffectivePositionIterations(const PhysicsSettings& settings) {
    // The upper bound keeps the logarithm finite. With Box2D's own share of 0.2, a scale of 0.36
    // leaves 0.64 of an overlap, which is 0.8 twice over, so 3 iterations become 6.
    const float kept = 1 - std::clamp(settings.baumgarteScale, 0.0f, 0.9f);
    return Math::RoundToInt(settings.positionIterations * std::log(kept) /
                            std::log(1 - b2_baumgarte));
}

// Empty means no running belt, which PreSolve tells apart from a belt running at speed 0: that one
// still grips.
std::optional<float> BeltSpeedOf(const Collider2D& collider) {
    const Ref<SurfaceEffector2D> belt = collider.GetComponent<SurfaceEffector2D>();
    return belt && belt->IsRunning() ? std::optional(belt->GetSpeed()) : std::nullopt;
}

}

World2D::World2D() : Simulation(&TellListener<Collider2D, Vector2>, true) {
    MakeSolver();
}

// Each new solver needs its own ground, filter and listener. The ground keeps an empty user data
// pointer, for which both BodyOwning and ColliderOwning give null. Solve replaces the zero gravity
// before it steps.
void World2D::MakeSolver() {
    m_Solver = std::make_unique<b2World>(b2Vec2(0, 0));
    const b2BodyDef ground;
    m_Ground = m_Solver->CreateBody(&ground);
    m_Solver->SetContactFilter(this);
    m_Solver->SetContactListener(this);
}

// Body2D and Collider2D are aligned to more than a byte, which leaves the lowest bit to tell them.
b2BodyUserData World2D::OwnedBy(const Body2D& body) {
    b2BodyUserData data;
    data.pointer = reinterpret_cast<uintptr_t>(&body);
    return data;
}

b2BodyUserData World2D::OwnedBy(const Collider2D& collider) {
    b2BodyUserData data;
    data.pointer = reinterpret_cast<uintptr_t>(&collider) | 1;
    return data;
}

Body2D* World2D::BodyOwning(b2Body& body) {
    const uintptr_t pointer = body.GetUserData().pointer;
    return pointer & 1 ? nullptr : reinterpret_cast<Body2D*>(pointer);
}

Collider2D* World2D::ColliderOwning(b2Body& body) {
    const uintptr_t pointer = body.GetUserData().pointer;
    return pointer & 1 ? reinterpret_cast<Collider2D*>(pointer & ~uintptr_t(1)) : nullptr;
}

// The solver numbers its pieces from a free list, pairs and orders their contacts by those numbers
// and solves them in the order its lists keep, all of which the bodies gone before have shaped.
bool World2D::StartAfresh() {
    if (m_Solver->IsLocked())
        throw std::logic_error("The 2D physics cannot start afresh from inside its own step.");
    Sync();
    // A body whose component is being destroyed goes with the old solver. One that is switched off
    // and holds nothing is only a store of its pose and speeds, and moves over as it is, the oldest
    // first; anything else still takes part, and keeps the solver as it is.
    // A collider of no shape holds a body but no piece of it.
    std::vector<b2Body*> resting;
    std::vector<std::string> held;
    for (b2Body* body = m_Solver->GetBodyList(); body; body = body->GetNext()) {
        Body2D* owner = BodyOwning(*body);
        if (body == m_Ground || (owner && owner->IsDoomed()))
            continue;
        if (owner && !body->IsEnabled() && !body->GetFixtureList() && !body->GetJointList() &&
            owner->GetJoinedColliders().empty()) {
            // The solver puts a new body at the head of its list, so inserting at the front turns
            // the order round: bodies made as 1, 2, 3 are listed as 3, 2, 1 and kept as 1, 2, 3.
            resting.insert(resting.begin(), body);
            continue;
        }
        if (owner) {
            held.push_back(owner->GetObject()->GetPath());
            for (const PhysicsCollider* collider : owner->GetJoinedColliders())
                held.push_back(collider->GetObject()->GetPath());
        }
        if (const Collider2D* collider = ColliderOwning(*body))
            held.push_back(collider->GetObject()->GetPath());
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture;
             fixture = fixture->GetNext())
            held.push_back(ColliderOf(*fixture).GetObject()->GetPath());
    }
    // A joint keeps the solver even if its body is being destroyed, though that body alone would
    // not. The ground has no owner and is not named.
    for (b2Joint* joint = m_Solver->GetJointList(); joint; joint = joint->GetNext())
        for (b2Body* body : {joint->GetBodyA(), joint->GetBodyB()})
            if (const Body2D* owner = BodyOwning(*body))
                held.push_back(owner->IsDoomed()
                                   ? std::string("a joint of a body being destroyed")
                                   : fmt::format("a joint of {}", owner->GetObject()->GetPath()));
    if (!held.empty()) {
        // A collider can be named twice, through its body and through its pieces. Only equal
        // neighbours are dropped, hence the sorting.
        std::ranges::sort(held);
        const auto [end, last] = std::ranges::unique(held);
        held.erase(end, last);
        Log::Error("The 2D physics cannot start afresh while these take part in it: {}.",
                   fmt::join(held, ", "));
        return false;
    }

    // The old solver lives until this method returns, as the resting bodies are still read from it
    // below. Every owner lets go of its old body first, even one that gets no new one.
    const std::unique_ptr<b2World> old = std::exchange(m_Solver, nullptr);
    for (b2Body* body = old->GetBodyList(); body; body = body->GetNext())
        if (Body2D* owner = BodyOwning(*body))
            owner->m_Solid = nullptr;
    MakeSolver();
    for (const b2Body* body : resting) {
        b2BodyDef description;
        description.type = body->GetType();
        description.position = body->GetPosition();
        description.angle = body->GetAngle();
        description.linearVelocity = body->GetLinearVelocity();
        description.angularVelocity = body->GetAngularVelocity();
        description.linearDamping = body->GetLinearDamping();
        description.angularDamping = body->GetAngularDamping();
        description.allowSleep = body->IsSleepingAllowed();
        description.awake = body->IsAwake();
        description.fixedRotation = body->IsFixedRotation();
        description.bullet = body->IsBullet();
        description.enabled = false;
        description.userData = const_cast<b2Body*>(body)->GetUserData();
        description.gravityScale = body->GetGravityScale();
        b2Body& moved = *m_Solver->CreateBody(&description);
        // A body description has no field for mass, and there are no fixtures to work it out from,
        // so it is copied once the body exists.
        b2MassData mass;
        body->GetMassData(&mass);
        moved.SetMassData(&mass);
        BodyOwning(moved)->m_Solid = &moved;
    }
    return true;
}

// Never destroyed, as components may outlive every static.
World2D& World2D::Get() {
    static World2D& world = *new World2D;
    return world;
}

// A fixture carries its collider's plain address, without the tag bit, so it must not be given
// what OwnedBy returns.
Collider2D& World2D::ColliderOf(const b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

// The solver compares slightly enlarged bounds, so a visited piece may lie outside the region, and
// a collider of several pieces may be visited several times.
void World2D::VisitIn(const b2AABB& region, const Visitor& visit) const {
    struct Query : b2QueryCallback {
        explicit Query(const Visitor& visit) : visit(visit) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(ColliderOf(*fixture), *fixture);
            return true;
        }

        const Visitor& visit;
    } query(visit);
    m_Solver->QueryAABB(&query, region);
}

// Box2D leaves a sleeping body asleep when a static one beside it is moved. The contact edges
// reach the bodies already paired with the collider's solid, the query those near its present
// bounds.
void World2D::WakeBodiesNear(Collider2D& collider) {
    const Collider2DState& state = *collider.m_State;
    if (!state.solid || collider.IsTrigger() || GetBodies().empty())
        return;
    for (b2ContactEdge* edge = state.solid->GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
    VisitIn(state.figure.GetBounds(state.frame), [](Collider2D& other, const b2Fixture&) {
        if (other.IsOnDynamicBody())
            other.m_State->solid->SetAwake(true);
    });
}

void World2D::Solve(float seconds) {
    const PhysicsSettings& settings = GetSettings();
    // Resting contacts are reported before the step. After it, a contact whose bodies fell asleep
    // during the step would be reported a second time, as PreSolve has already done so.
    for (b2Contact* contact = m_Solver->GetContactList(); contact; contact = contact->GetNext()) {
        const auto isAtRest = [](const b2Body* body) {
            return !body->IsAwake() || body->GetType() == b2_staticBody;
        };
        // The solver does not look at these again.
        if (contact->IsTouching() && isAtRest(contact->GetFixtureA()->GetBody()) &&
            isAtRest(contact->GetFixtureB()->GetBody()))
            Report(*contact);
    }
    m_Solver->SetGravity(ToBox2D(settings.gravity.XY()));
    m_Solver->Step(seconds, settings.velocityIterations, EffectivePositionIterations(settings));
}

// The solver asks this when a pair forms, not in every step, so only the sensor rule is settled
// here. Sensors get no contact, and FindOverlaps looks for triggers instead.
bool World2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return !a->IsSensor() && !b->IsSensor();
}

// Layers, ignored pairs and materials are read here in every step, so that changes act at once.
void World2D::PreSolve(b2Contact* contact, const b2Manifold*) {
    const Collider2D& a = ColliderOf(*contact->GetFixtureA());
    const Collider2D& b = ColliderOf(*contact->GetFixtureB());
    // The solver enables a contact again whenever it updates it, so an ignored pair is switched
    // off in every step. Returning here also keeps it out of the ledger.
    if (!MayTouch(a, b))
        return contact->SetEnabled(false);

    const PhysicsMaterial material = PhysicsMaterial::Mix(a.GetMaterial(), b.GetMaterial());
    const std::optional<float> beltA = BeltSpeedOf(a);
    const std::optional<float> beltB = BeltSpeedOf(b);
    // Written even without a belt, since a contact keeps these values between steps and would go
    // on driving after the belt has stopped. On a belt a friction of 0.4 becomes 1 and 1.5 stays;
    // belts of speeds 2 and 3 together drive at 5.
    contact->SetFriction(std::max(material.friction, beltA || beltB ? BeltFriction : 0));
    contact->SetRestitution(material.bounciness);
    contact->SetTangentSpeed(beltA.value_or(0) + beltB.value_or(0));
    Report(*contact);
}

// Box2D's normal runs from a to b and is turned round to point at a, the collider named first. The
// velocity is b's as seen from a: if a falls at 3 onto a still b, it is 3 upwards. A contact
// without points reports nothing.
void World2D::Report(b2Contact& contact) {
    const b2Fixture& a = *contact.GetFixtureA();
    const b2Fixture& b = *contact.GetFixtureB();
    b2WorldManifold placed;
    contact.GetWorldManifold(&placed);
    for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
        const b2Vec2 point = placed.points[i];
        m_Ledger.ReportContact(ColliderOf(a), ColliderOf(b),
                               {FromBox2D(point), -FromBox2D(placed.normal)},
                               FromBox2D(b.GetBody()->GetLinearVelocityFromWorldPoint(point) -
                                         a.GetBody()->GetLinearVelocityFromWorldPoint(point)));
    }
}

// One of the two must be on a kinematic body that asks for all contacts; the other may have no
// body at all. Pairs with a dynamic body are left out, as the solver reports those through
// PreSolve.
bool World2D::IsKinematicPair(const Collider2D& a, const Collider2D& b) {
    const auto asks = [](const Collider2D& collider) {
        const auto* body = static_cast<const Body2D*>(collider.GetJoinedBody());
        return body && body->IsKinematic() && body->ReportsAllContacts();
    };
    return (asks(a) || asks(b)) && !a.IsOnDynamicBody() && !b.IsOnDynamicBody() && !a.IsTrigger() &&
           !b.IsTrigger() && a.GetJoinedBody() != b.GetJoinedBody();
}

Vector3 World2D::GetObservedVelocity(const Collider2D& collider) {
    const auto* body = static_cast<const Body2D*>(collider.GetJoinedBody());
    return body ? body->GetObservedVelocity() : Vector3();
}

void World2D::FindOverlaps(PhysicsCollider& moved) {
    Collider2D& collider = static_cast<Collider2D&>(moved);
    const Collider2DState& state = *collider.m_State;
    if (!state.solid || !state.solid->IsEnabled())
        return;
    for (const b2Fixture* own : state.fixtures) {
        // Meeting bounds prove nothing yet, so the shapes themselves are compared before a report.
        // A pair with several pieces can be reported more than once.
        const b2Shape& piece = *own->GetShape();
        b2AABB region;
        piece.ComputeAABB(&region, state.frame, 0);
        VisitIn(region, [&](Collider2D& other, const b2Fixture& fixture) {
            const b2Transform& frame = fixture.GetBody()->GetTransform();
            if (IsTriggerPair(collider, other)) {
                if (b2TestOverlap(&piece, 0, fixture.GetShape(), 0, state.frame, frame))
                    m_Ledger.ReportOverlap(collider, other);
            } else if (IsKinematicPair(collider, other)) {
                // Other minus own, the same order as in Report, because the collider named first
                // is the one looked from.
                const Vector3 velocity = GetObservedVelocity(other) - GetObservedVelocity(collider);
                for (const auto& point :
                     FindContactPoints(piece, state.frame, *fixture.GetShape(), frame))
                    m_Ledger.ReportContact(collider, other, point, velocity);
            }
        });
    }
}

}
