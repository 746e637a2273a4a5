#pragma once

#include "engine/physics/contact_ledger.h"
#include "engine/physics/physics_settings.h"

namespace Engine {

/// Queries of no given length reach this far.
constexpr float LongestQuery = 100'000;

/// Throws for infinity and for not-a-number, either of which would wreck a solver.
void RequireFinite(Vector3 value, const Component& owner);

/// The course of a physics step, which is the same in 2D and 3D; subclasses bring the solver.
class Simulation {
public:
    PhysicsSettings& GetSettings() { return m_Settings; }

    /// Carries every noted change over to the solver.
    void Sync();
    void Step(float seconds);
    void StepUnlessScripted();

    void RequestSync(PhysicsPart& part, SyncStage stage);
    void RequestOverlapTest(PhysicsCollider& collider);
    void Add(PhysicsBody& body) { m_Bodies.push_back(&body); }
    void Remove(PhysicsBody& body) { std::erase(m_Bodies, &body); }
    void EndContactsOf(PhysicsCollider& collider, Ref<PhysicsBody> body);
    uint64_t NextSerial() { return ++m_LastSerial; }

    /// By the layer matrix and the ignored pairs.
    bool MayTouch(const PhysicsCollider& a, const PhysicsCollider& b) const;
    bool Finds(const QueryFilter& filter, const PhysicsCollider& collider) const;

protected:
    /// `announcesRemoval`: whether contacts end aloud when a collider is disabled or destroyed.
    Simulation(ContactLedger::Herald herald, bool announcesRemoval)
        : m_Ledger(herald), m_AnnouncesRemoval(announcesRemoval) {}
    ~Simulation() = default;

    /// Advances the bodies, and reports every contact of a dynamic one to the ledger.
    virtual void Solve(float seconds) = 0;
    /// Reports what the collider touches that the solver does not look at.
    virtual void FindOverlaps(PhysicsCollider& collider) = 0;

    /// Whether the two are a trigger and something that can enter it.
    static bool IsTriggerPair(const PhysicsCollider& a, const PhysicsCollider& b);
    std::span<PhysicsBody* const> GetBodies() const { return m_Bodies; }

    ContactLedger m_Ledger;

private:
    static bool IsLeftToSolver(const ColliderTouch& touch);
    bool StillCounts(const ColliderTouch& touch) const;
    void MoveBodies(float seconds);
    void TestOverlaps();

    bool m_AnnouncesRemoval;
    PhysicsSettings m_Settings;
    PhysicsSettings m_SettingsAtLastStep;
    std::array<std::vector<Ref<PhysicsPart>>, static_cast<size_t>(SyncStage::FirstSleep) + 1>
        m_Requests;
    std::vector<Ref<PhysicsCollider>> m_AwaitingOverlapTest;
    std::vector<PhysicsBody*> m_Bodies;
    uint64_t m_LastSerial = 0;
    bool m_IsSyncing = false;
    bool m_IsStepping = false;
};

template <class Hit>
std::vector<Hit> NearestFirst(std::vector<Hit> hits) {
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

template <class Hit>
std::optional<Hit> FirstOf(const std::vector<Hit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}
