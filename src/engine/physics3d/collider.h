#pragma once

#include "engine/base/math/geometry.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_collider.h"

namespace Engine {

class Body3D;
class Collider;
class Shape;
struct ColliderState;

using RayHit = HitOf<Collider, Vector3>;
using Contact = ContactOf<Collider, Vector3>;
using ContactListener = ContactListenerOf<Collider, Vector3>;
using TriggerListener = TriggerListenerOf<Collider>;

/// A shape in the 3D physics. Its overlaps and contacts end silently when it is disabled or
/// destroyed. The questions below are answered for a disabled collider too, in world space.
class Collider : public PhysicsCollider {
public:
    Collider();
    ~Collider() override;

    /// None for a static collider.
    Ref<Body3D> GetBody() const;

    Bounds GetBounds();
    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point);
    std::optional<RayHit> Raycast(const Ray& ray, float length = Math::Infinity);

    /// The surface, three corners to a triangle, clockwise seen from outside.
    std::vector<Vector3> ListTriangles();
    bool IsConvex();

protected:
    /// Null when there is nothing to collide with.
    virtual std::unique_ptr<Shape> MakeShape(Vector3 scale, bool mustBeConvex) const = 0;
    /// Where the shape's origin lies, and how it is turned, in the object's space.
    virtual Vector3 GetShapeCenter() const { return {}; }
    virtual Quaternion GetShapeTurn() const { return {}; }

private:
    Simulation& GetSimulation() const override;
    void Place() override;
    void Withdraw() override;

    /// Whether the shape was made anew.
    bool UpdateShape();
    const ColliderState& GetCurrentState();

    std::unique_ptr<ColliderState> m_State;

    friend class Body3D;
    friend class World3D;

    LUM_TYPE(Collider)
};

/// A collider of a simple shape about a centre.
class CenteredCollider : public Collider {
public:
    Vector3 GetCenter() const { return m_Center; }
    void SetCenter(Vector3 center) { Change(m_Center, center); }

private:
    Vector3 GetShapeCenter() const override { return m_Center; }

    Vector3 m_Center;

    LUM_TYPE(CenteredCollider)
};

class BoxCollider : public CenteredCollider {
public:
    Vector3 GetSize() const { return m_Size; }
    void SetSize(Vector3 size) { Change(m_Size, size); }

private:
    std::unique_ptr<Shape> MakeShape(Vector3 scale, bool mustBeConvex) const override;

    Vector3 m_Size = Vector3::One;

    LUM_TYPE(BoxCollider)
};

/// Stays round under an uneven scale, by the largest of the three.
class SphereCollider : public CenteredCollider {
public:
    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius) { Change(m_Radius, radius); }

private:
    std::unique_ptr<Shape> MakeShape(Vector3 scale, bool mustBeConvex) const override;

    float m_Radius = 0.5f;

    LUM_TYPE(SphereCollider)
};

class CapsuleCollider : public CenteredCollider {
public:
    enum class Axis { X, Y, Z };

    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius) { Change(m_Radius, radius); }
    /// With the round ends.
    float GetHeight() const { return m_Height; }
    void SetHeight(float height) { Change(m_Height, height); }
    Axis GetAxis() const { return m_Axis; }
    void SetAxis(Axis axis) { Change(m_Axis, axis); }

private:
    std::unique_ptr<Shape> MakeShape(Vector3 scale, bool mustBeConvex) const override;
    Quaternion GetShapeTurn() const override;

    float m_Radius = 0.5f;
    float m_Height = 2;
    Axis m_Axis = Axis::Y;

    LUM_TYPE(CapsuleCollider)
};

}
