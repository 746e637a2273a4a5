/*
 * Runs a physics step over a solver that subclasses supply. Changes are queued on parts and
 * colliders as they happen; a step carries them to the solver, moves the bodies, tests overlaps
 * and then announces from the ledger. Contacts that involve a dynamic body come from the solver,
 * other touches from the overlap tests, and each source has its old touches expired before it
 * reports anew.
 */
#include "engine/physics/simulation.h"

#include "engine/object/describe.h"
#include "engine/physics/physics_body.h"
#include "engine/runtime/time.h"

LUM_DESCRIBE(Engine::PhysicsPart, Engine::Component)

namespace Engine {

namespace {

int DepthOf(const Component& component) {
    int depth = 0;
    for (Ref<SceneObject> object = component.GetObject(); object; object = object->GetParent())
        ++depth;
    return depth;
}

}

// One test of the sum covers all three: infinity and not-a-number carry through, and opposite
// infinities add up to not-a-number. Finite values whose sum overflows are refused too.
void RequireFinite(Vector3 value, const Component& owner) {
    if (!std::isfinite(value.x + value.y + value.z))
        throw std::invalid_argument(fmt::format("The physics cannot use ({}, {}, {}) on '{}'.",
                                                value.x, value.y, value.z,
                                                owner.GetObject()->GetPath()));
}

void PhysicsPart::RequestSync(SyncStage stage) {
    GetSimulation().RequestSync(*this, stage);
}

// The bit for each stage keeps a part from standing twice in one queue, though it may wait in
// several.
void Simulation::RequestSync(PhysicsPart& part, SyncStage stage) {
    const int bit = 1 << static_cast<int>(stage);
    if (!(part.m_RequestedStages & bit))
        m_Requests[static_cast<size_t>(stage)].push_back(&part);
    part.m_RequestedStages |= bit;
}

void Simulation::Sync() {
    // Getters sync too, so a part being synced can come back here; the nested call returns and
    // leaves the rest to the outer loop.
    if (std::exchange(m_IsSyncing, true))
        return;
    for (size_t stage = 0; stage < m_Requests.size(); ++stage) {
        // Asks for the size anew each time, as a part's Sync may append here. A request for a
        // later stage is met in this pass; one for an earlier stage waits for the next Sync.
        for (size_t i = 0; i < m_Requests[stage].size(); ++i) {
            if (PhysicsPart* part = m_Requests[stage][i].Get()) {
                // Cleared before the call, so that the part can queue itself again from within it.
                part->m_RequestedStages &= ~(1 << stage);
                Guarded([&] { part->Sync(static_cast<SyncStage>(stage)); });
            }
        }
        m_Requests[stage].clear();
    }
    m_IsSyncing = false;
}

void Simulation::StepUnlessScripted() {
    if (!m_Settings.steppedByScript)
        Step(Time::Delta());
}

void Simulation::Step(float seconds) {
    if (m_IsStepping)
        throw std::logic_error("The physics cannot be stepped from inside its own step.");
    // Turns away not-a-number as well as zero and negative times.
    if (!(seconds > 0))
        return;
    m_IsStepping = true;
    Sync();
    MoveBodies(seconds);
    TestOverlaps();
    m_Ledger.Announce([this](const ColliderTouch& touch) { return StillCounts(touch); });
    m_IsStepping = false;
}

void Simulation::MoveBodies(float seconds) {
    if (m_Bodies.empty())
        return;
    if (std::exchange(m_SettingsAtLastStep, m_Settings) != m_Settings) {
        for (PhysicsBody* body : m_Bodies) {
            if (body->m_PoseAfterLastStep)
                body->WakeUp();
        }
    }

    bool hasWork = false;
    // Must not stop at the first body with work, since PrepareStep also readies each body for the
    // solver.
    for (PhysicsBody* body : m_Bodies)
        hasWork |= body->PrepareStep(seconds);
    if (hasWork) {
        // Expired only when the solver is about to run and report them again; with all bodies at
        // rest, their contacts stand.
        m_Ledger.Expire(&IsLeftToSolver);
        Solve(seconds);

        // Outer bodies first, so that those nested in them can undo being dragged along.
        std::vector<std::pair<int, PhysicsBody*>> order;
        for (PhysicsBody* body : m_Bodies)
            order.emplace_back(DepthOf(*body), body);
        std::ranges::stable_sort(order, {}, [](const auto& entry) { return entry.first; });
        // HasObjectMoved is asked here, after the outer bodies have written their poses, so it
        // notices a drag from this very step. A body on a root object has depth 1 and finishes
        // before one on its child, at depth 2.
        for (const auto& [depth, body] : order)
            body->FinishStep(body->HasObjectMoved());
        Sync();
    }
    for (PhysicsBody* body : m_Bodies)
        body->ObserveStep(seconds);
}

void Simulation::RequestOverlapTest(PhysicsCollider& collider) {
    if (!std::exchange(collider.m_AwaitsOverlapTest, true))
        m_AwaitingOverlapTest.push_back(&collider);
}

void Simulation::TestOverlaps() {
    if (m_AwaitingOverlapTest.empty())
        return;
    // Has to come before the loop below, which clears the flags this test reads.
    m_Ledger.Expire([](const ColliderTouch& touch) {
        return !IsLeftToSolver(touch) &&
               (touch.own->m_AwaitsOverlapTest || touch.other->m_AwaitsOverlapTest);
    });
    // FindOverlaps must not request another overlap test, as growing the list would invalidate
    // this loop.
    for (const Ref<PhysicsCollider>& collider : m_AwaitingOverlapTest) {
        if (collider && std::exchange(collider->m_AwaitsOverlapTest, false) &&
            collider->IsRunning())
            FindOverlaps(*collider);
    }
    m_AwaitingOverlapTest.clear();
}

void Simulation::EndContactsOf(PhysicsCollider& collider, Ref<PhysicsBody> body) {
    m_Ledger.Forget(collider, body, m_AnnouncesRemoval);
}

bool Simulation::MayTouch(const PhysicsCollider& a, const PhysicsCollider& b) const {
    return !m_Settings.layers.IsIgnored(a.GetObject()->GetLayer(), b.GetObject()->GetLayer()) &&
           !a.Ignores(b);
}

bool Simulation::Finds(const QueryFilter& filter, const PhysicsCollider& collider) const {
    const bool findsTriggers = filter.triggers == Triggers::AsSet
                                   ? m_Settings.queriesHitTriggers
                                   : filter.triggers == Triggers::Hit;
    return (findsTriggers || !collider.IsTrigger()) && !collider.IsDoomed() &&
           filter.layers.Contains(collider.GetObject()->GetLayer());
}

bool Simulation::IsTriggerPair(const PhysicsCollider& a, const PhysicsCollider& b) {
    const bool areOneThing = (a.m_Body && a.m_Body == b.m_Body) || a.GetObject() == b.GetObject();
    const bool areScenery = !a.m_Body && !b.m_Body && !a.m_HasEverMoved && !b.m_HasEverMoved;
    return (a.IsTrigger() || b.IsTrigger()) && !areOneThing && !areScenery;
}

bool Simulation::IsLeftToSolver(const ColliderTouch& touch) {
    return !touch.isOverlap && (touch.own->IsOnDynamicBody() || touch.other->IsOnDynamicBody());
}

// Colliders can change after a touch was reported: one that has since become a trigger no longer
// fits a solid contact, nor does a trigger turned solid fit an overlap.
bool Simulation::StillCounts(const ColliderTouch& touch) const {
    const PhysicsCollider& a = *touch.own;
    const PhysicsCollider& b = *touch.other;
    const auto takesPart = [](const PhysicsBody* body) { return !body || body->TakesPart(); };
    return touch.isOverlap == (a.IsTrigger() || b.IsTrigger()) && takesPart(a.m_Body) &&
           takesPart(b.m_Body) && MayTouch(a, b);
}

}
