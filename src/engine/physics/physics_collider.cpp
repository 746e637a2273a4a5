/*
 * Ties a collider to its body and keeps that bond current as objects move, change parents or are
 * disabled. Changes request a sync, in which the collider looks for its body anew, switches if it
 * differs, and then has the derived class place its shape. The body's list of colliders and
 * `m_Body` change together.
 */
#include "engine/physics/physics_collider.h"

#include "engine/object/describe.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/simulation.h"

LUM_DESCRIBE_RECORD(Engine::PhysicsMaterial, Fields(friction, bounciness))
LUM_DESCRIBE(Engine::PhysicsCollider, Engine::PhysicsPart, Fields(m_IsTrigger, m_Material))

namespace Engine {

PhysicsMaterial PhysicsMaterial::Mix(const PhysicsMaterial& a, const PhysicsMaterial& b) {
    // Frictions of 0.2 and 0.8 give 0.4. The lower bound keeps a negative product from turning
    // into NaN.
    return {std::sqrt(std::max(a.friction * b.friction, 0.0f)),
            std::max(a.bounciness, b.bounciness)};
}

void PhysicsCollider::Ignore(Ref<PhysicsCollider> other, bool ignored) {
    if (other == this || Ignores(*other) == ignored)
        return;
    // Both lists are updated so that `Ignores` answers alike from either side. Each pass also
    // clears out dead entries.
    for (const auto& [one, partner] : {std::pair(this, other.Get()), {other.Get(), this}}) {
        std::erase_if(one->m_Ignored, [&](const Ref<PhysicsCollider>& entry) {
            return !entry || entry == partner;
        });
        if (ignored)
            one->m_Ignored.push_back(partner);
        // A sleeping body would otherwise go on resting as if nothing had changed.
        if (one->m_Body)
            one->m_Body->WakeUp();
    }
}

bool PhysicsCollider::Ignores(const PhysicsCollider& other) const {
    return std::ranges::any_of(m_Ignored, [&](const RefBase& entry) {
        return entry.GetObjectId() == other.GetObjectId();
    });
}

PhysicsBody* PhysicsCollider::FindBody() const {
    for (Ref<SceneObject> object = GetObject(); object; object = object->GetParent()) {
        for (Component* component : object->ComponentsInPlace()) {
            // Bodies that are not running are passed over, so a collider can join one further up.
            if (!component->IsRunning() || !component->GetType().IsA(PhysicsBody::StaticType()))
                continue;
            auto* body = static_cast<PhysicsBody*>(component);
            if (&body->GetSimulation() == &GetSimulation())
                return body;
        }
    }
    return nullptr;
}

bool PhysicsCollider::IsOnDynamicBody() const {
    return m_Body && m_Body->IsDynamic();
}

Matrix4 PhysicsCollider::GetOffsetFromBody() const {
    Matrix4 offset;
    for (Ref<SceneObject> object = GetObject(); m_Body && object != m_Body->GetObject();
         object = object->GetParent())
        offset = object->GetLocalMatrix() * offset;
    return offset;
}

void PhysicsCollider::OnEnable() {
    // A new serial each time keeps this run's pairs apart from those of an earlier one.
    m_Serial = GetSimulation().NextSerial();
    OnFieldsChanged();
}

void PhysicsCollider::OnDisable() {
    // Saved first, because `LeaveBody` clears `m_Body` and the listeners on the body must still
    // hear the ends.
    const Ref<PhysicsBody> body = m_Body;
    LeaveBody();
    GetSimulation().EndContactsOf(*this, body);
}

void PhysicsCollider::OnFieldsChanged() {
    m_ShapeHasChanged = true;
    RequestSync(SyncStage::Colliders);
}

void PhysicsCollider::Sync(SyncStage) {
    if (!IsRunning())
        return;
    const Matrix4& pose = GetObject()->GetWorldMatrix();
    RequireFinite(pose.MultiplyPoint(Vector3::One), *this);
    if (!m_FirstPose)
        m_FirstPose = pose;
    // Once true it stays true, even if the collider returns to its first pose.
    m_HasEverMoved = m_HasEverMoved || pose != *m_FirstPose;

    if (PhysicsBody* body = FindBody(); body != m_Body) {
        LeaveBody();
        m_Body = body;
        if (body)
            body->m_Colliders.push_back(this);
    }
    Place();
    GetSimulation().RequestOverlapTest(*this);
}

void PhysicsCollider::LeaveBody() {
    // Withdraws while `m_Body` is still set, so the derived class can reach the body it is
    // leaving.
    Withdraw();
    m_ShapeHasChanged = true;
    if (PhysicsBody* body = std::exchange(m_Body, nullptr)) {
        std::erase(body->m_Colliders, this);
        body->RequestMassUpdate();
    }
}

}
