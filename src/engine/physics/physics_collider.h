#pragma once

#include "engine/physics/physics_part.h"

namespace Engine {

class PhysicsBody;

/// How a surface slides and bounces. Of two that meet, the higher bounciness counts, and the
/// geometric mean of the frictions.
struct PhysicsMaterial {
    float friction = 0.5f;
    float bounciness = 0;

    static PhysicsMaterial Mix(const PhysicsMaterial& a, const PhysicsMaterial& b);

    LUM_RECORD(PhysicsMaterial)
};

/// What 2D and 3D colliders have in common. A collider joins the nearest body on or above its
/// object; without one it is static, and still follows its object.
class PhysicsCollider : public PhysicsPart {
public:
    /// A trigger stops nothing, and reports what overlaps it.
    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool isTrigger) { Change(m_IsTrigger, isTrigger); }
    const PhysicsMaterial& GetMaterial() const { return m_Material; }
    void SetMaterial(const PhysicsMaterial& material) { m_Material = material; }

    /// Lets the two pass through each other unnoticed, for as long as both exist.
    void Ignore(Ref<PhysicsCollider> other, bool ignored = true);
    bool Ignores(const PhysicsCollider& other) const;

protected:
    /// The nearest running body of the collider's own kind.
    PhysicsBody* FindBody() const;
    PhysicsBody* GetJoinedBody() const { return m_Body; }
    bool IsOnDynamicBody() const;
    /// From the collider's object to its body's, free of the rounding of world positions.
    Matrix4 GetOffsetFromBody() const;
    /// Whether the fields that give the shape have changed since this was last asked.
    bool TakeShapeChange() { return std::exchange(m_ShapeHasChanged, false); }

    /// Brings the solver up to date with the collider's shape, pose and body.
    virtual void Place() = 0;
    virtual void Withdraw() = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;
    void OnTransformChanged() override { RequestSync(SyncStage::Colliders); }
    void OnParentChanged() override { RequestSync(SyncStage::Colliders); }

private:
    void Sync(SyncStage stage) override;
    void LeaveBody();

    bool m_IsTrigger = false;
    PhysicsMaterial m_Material;

    PhysicsBody* m_Body = nullptr;
    std::vector<Ref<PhysicsCollider>> m_Ignored;
    /// Gives pairs an order that is the same in every run.
    uint64_t m_Serial = 0;
    std::optional<Matrix4> m_FirstPose;
    bool m_HasEverMoved = false;
    bool m_AwaitsOverlapTest = false;
    bool m_ShapeHasChanged = true;

    friend class ContactLedger;
    friend class PhysicsBody;
    friend class Simulation;

    LUM_TYPE(PhysicsCollider)
};

}
