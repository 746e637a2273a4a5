/*
 * Turns a collider's settings and its object's pose into a ColliderState, whose shape, pose and
 * bounds answer the questions. UpdateShape() fills in those three; the scale goes into the shape
 * itself, so the pose holds only a position and a turn. Place() runs it and hands the collider to
 * World3D, while the questions go through GetCurrentState(), which syncs the world for a running
 * collider and otherwise updates just this one. The subclasses supply the size of the shape, and
 * the capsule its turn too.
 */
#include "engine/physics3d/collider.h"

#include "engine/object/describe.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/world3d.h"

LUM_DESCRIBE(Engine::Collider, Engine::PhysicsCollider)
LUM_DESCRIBE(Engine::CenteredCollider, Engine::Collider, Fields(m_Center))
LUM_DESCRIBE(Engine::BoxCollider, Engine::CenteredCollider, Fields(m_Size))
LUM_DESCRIBE(Engine::SphereCollider, Engine::CenteredCollider, Fields(m_Radius))
LUM_DESCRIBE_ENUM(Engine::CapsuleCollider::Axis, X, Y, Z)
LUM_DESCRIBE(Engine::CapsuleCollider, Engine::CenteredCollider, Fields(m_Radius, m_Height, m_Axis))

namespace Engine {

namespace {

/// Turning an object blurs its world scale by less than this share.
constexpr float ScaleTolerance = 1e-4f;

Vector3 Absolute(Vector3 vector) {
    return Vector3::Max(vector, -vector);
}

}

Collider::Collider() : m_State(std::make_unique<ColliderState>()) {}

Collider::~Collider() = default;

Simulation& Collider::GetSimulation() const {
    return World3D::Get();
}

Ref<Body3D> Collider::GetBody() const {
    return static_cast<Body3D*>(FindBody());
}

Bounds Collider::GetBounds() {
    return GetCurrentState().bounds;
}

Vector3 Collider::ClosestPoint(Vector3 point) {
    const ColliderState& state = GetCurrentState();
    // Without a shape the bounds have no size, and their centre is the answer.
    return state.shape ? state.GetPlaced().ClosestPoint(point) : state.bounds.center;
}

std::optional<RayHit> Collider::Raycast(const Ray& ray, float length) {
    const ColliderState& state = GetCurrentState();
    if (const auto hit = state.shape ? state.GetPlaced().Raycast(ray, length) : std::nullopt)
        return RayHit{this, hit->point, hit->normal, hit->distance};
    return std::nullopt;
}

std::vector<Vector3> Collider::ListTriangles() {
    const ColliderState& state = GetCurrentState();
    std::vector<Vector3> corners;
    if (state.shape)
        corners = state.shape->ListTriangles();
    // The corners carry the scale already, so only turn and position are left to apply.
    for (Vector3& corner : corners)
        corner = FromBullet(state.pose(ToBullet(corner)));
    return corners;
}

bool Collider::IsConvex() {
    const ColliderState& state = GetCurrentState();
    return state.shape && state.shape->IsConvex();
}

const ColliderState& Collider::GetCurrentState() {
    if (IsRunning())
        World3D::Get().Sync();
    else
        UpdateShape();
    return *m_State;
}

bool Collider::UpdateShape() {
    ColliderState& state = *m_State;
    const SceneObject& object = *GetObject();
    const Vector3 scale = object.GetWorldScale();
    const bool mustBeConvex = IsTrigger() || IsOnDynamicBody();
    // TakeShapeChange() stands first so that it is called every time. The tolerance grows with the
    // scale: at (2, 2, 2) a difference of up to about 0.00035 keeps the old shape.
    const bool isNew = TakeShapeChange() || mustBeConvex != state.hadToBeConvex ||
                       Vector3::Distance(scale, state.scale) > ScaleTolerance * scale.Length();
    if (isNew) {
        // Runs while the old shape still exists, as the next assignment destroys it.
        World3D::Get().RemoveStandIn(*this);
        state.shape = MakeShape(scale, mustBeConvex);
        state.scale = scale;
        state.hadToBeConvex = mustBeConvex;
    }
    const Vector3 center = object.TransformPoint(GetShapeCenter());
    state.pose = ToBullet(center, object.GetRotation() * GetShapeTurn());
    state.bounds = state.shape ? state.GetPlaced().GetBounds() : Bounds{center, {}};
    return isNew;
}

void Collider::Place() {
    const bool isNew = UpdateShape();
    const Matrix4 offset = GetOffsetFromBody();
    // Stores the new offset in any case, so that one shift is noticed once.
    const bool hasShifted = std::exchange(m_State->offsetFromBody, offset) != offset;
    if (IsOnDynamicBody() && (isNew || hasShifted))
        static_cast<Body3D*>(GetJoinedBody())->RequestMassUpdate();
    World3D::Get().Place(*this);
}

void Collider::Withdraw() {
    World3D::Get().Withdraw(*this);
}

std::unique_ptr<Shape> BoxCollider::MakeShape(Vector3 scale, bool) const {
    return Shape::Box(Vector3::Scale(m_Size, scale));
}

std::unique_ptr<Shape> SphereCollider::MakeShape(Vector3 scale, bool) const {
    // A scale of (1, -3, 2) makes a radius of 0.5 into 1.5; the height of 0 leaves no shaft.
    const Vector3 size = Absolute(scale);
    return Shape::Capsule(m_Radius * std::max({size.x, size.y, size.z}), 0);
}

std::unique_ptr<Shape> CapsuleCollider::MakeShape(Vector3 scale, bool) const {
    // The quarter turn brings the scale along the capsule's axis into `y`, and Absolute() drops
    // the signs it adds. For axis X and a scale of (3, 1, 2) this gives (1, 3, 2): the height
    // grows by 3 and the radius by 2.
    const Vector3 size = Absolute(GetShapeTurn() * scale);
    return Shape::Capsule(m_Radius * std::max(size.x, size.z), m_Height * size.y);
}

Quaternion CapsuleCollider::GetShapeTurn() const {
    return Quaternion::Euler(m_Axis == Axis::Z ? 90 : 0, 0, m_Axis == Axis::X ? 90 : 0);
}

}
