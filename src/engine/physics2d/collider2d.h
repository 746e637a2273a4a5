#pragma once

#include "engine/base/math/geometry.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_collider.h"

namespace Engine {

class Body2D;
class Collider2D;
class Figure;
struct Collider2DState;

using RayHit2D = HitOf<Collider2D, Vector2>;
using Contact2D = ContactOf<Collider2D, Vector2>;
using ContactListener2D = ContactListenerOf<Collider2D, Vector2>;
using TriggerListener2D = TriggerListenerOf<Collider2D>;

/// A shape in the 2D physics, which lies in the x-y plane. Its overlaps and contacts are announced
/// as ended when it is disabled or destroyed. The questions below are answered for a disabled
/// collider too, in world space.
class Collider2D : public PhysicsCollider {
public:
    Collider2D();
    ~Collider2D() override;

    /// None for a static collider.
    Ref<Body2D> GetBody() const;

    Vector2 GetOffset() const { return m_Offset; }
    void SetOffset(Vector2 offset) { Change(m_Offset, offset); }
    /// Spreads a body's mass over its colliders.
    float GetDensity() const { return m_Density; }
    void SetDensity(float density) { Change(m_Density, density); }

    /// Flat, at the depth of the object.
    Bounds GetBounds();
    bool Contains(Vector2 point);
    /// The point itself when it is inside.
    Vector2 ClosestPoint(Vector2 point);

protected:
    /// Draws the shape about the offset.
    virtual void Trace(Figure& figure) const = 0;

private:
    Simulation& GetSimulation() const override;
    void Place() override;
    void Withdraw() override;

    /// Whether the figure was traced anew.
    bool UpdateFigure();
    const Collider2DState& GetCurrentState();
    void AddFixtures();

    Vector2 m_Offset;
    float m_Density = 1;

    std::unique_ptr<Collider2DState> m_State;

    friend class Body2D;
    friend class World2D;

    LUM_TYPE(Collider2D)
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 GetSize() const { return m_Size; }
    void SetSize(Vector2 size) { Change(m_Size, size); }

private:
    void Trace(Figure& figure) const override;

    Vector2 m_Size = Vector2::One;

    LUM_TYPE(BoxCollider2D)
};

/// Stays round under an uneven scale, by the larger of the two.
class CircleCollider2D : public Collider2D {
public:
    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius) { Change(m_Radius, radius); }

private:
    void Trace(Figure& figure) const override;

    float m_Radius = 0.5f;

    LUM_TYPE(CircleCollider2D)
};

class CapsuleCollider2D : public Collider2D {
public:
    /// With the round ends.
    Vector2 GetSize() const { return m_Size; }
    void SetSize(Vector2 size) { Change(m_Size, size); }
    bool IsHorizontal() const { return m_IsHorizontal; }
    void SetHorizontal(bool isHorizontal) { Change(m_IsHorizontal, isHorizontal); }

private:
    void Trace(Figure& figure) const override;

    Vector2 m_Size{1, 2};
    bool m_IsHorizontal = false;

    LUM_TYPE(CapsuleCollider2D)
};

/// All that its closed paths enclose. They may be concave, and may cross themselves and each other;
/// one that lies wholly inside another is a hole.
class PolygonCollider2D : public Collider2D {
public:
    using Paths = std::vector<std::vector<Vector2>>;

    const Paths& GetPaths() const { return m_Paths; }
    void SetPaths(Paths paths) { Change(m_Paths, std::move(paths)); }

private:
    void Trace(Figure& figure) const override;

    Paths m_Paths;

    LUM_TYPE(PolygonCollider2D)
};

/// A line through points, solid from both sides.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& GetPoints() const { return m_Points; }
    void SetPoints(std::vector<Vector2> points) { Change(m_Points, std::move(points)); }

private:
    void Trace(Figure& figure) const override;

    std::vector<Vector2> m_Points;

    LUM_TYPE(EdgeCollider2D)
};

/// Makes the colliders of its object carry what touches them along, like a belt. A positive speed
/// runs clockwise: toward +x on top.
class SurfaceEffector2D : public Component {
public:
    float GetSpeed() const { return m_Speed; }
    void SetSpeed(float speed);

private:
    void OnEnable() override { OnFieldsChanged(); }
    void OnFieldsChanged() override;

    float m_Speed = 1;

    LUM_TYPE(SurfaceEffector2D)
};

}
