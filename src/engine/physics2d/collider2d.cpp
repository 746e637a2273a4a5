/*
 * Turns collider fields into Box2D fixtures. UpdateFigure works out the frame the solver knows,
 * has the subclass trace its shape into a figure, and reports whether that figure is new; Place
 * then rebuilds the fixtures, moves them or leaves them. With a joined body the fixtures hang on
 * its solver body, otherwise the collider owns a static one. Questions about bounds and points
 * read the same figure and frame, so they need no fixtures.
 */
#include "engine/physics2d/collider2d.h"

#include "engine/object/describe.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/world2d.h"

LUM_DESCRIBE(Engine::Collider2D, Engine::PhysicsCollider, Fields(m_Offset, m_Density))
LUM_DESCRIBE(Engine::BoxCollider2D, Engine::Collider2D, Fields(m_Size))
LUM_DESCRIBE(Engine::CircleCollider2D, Engine::Collider2D, Fields(m_Radius))
LUM_DESCRIBE(Engine::CapsuleCollider2D, Engine::Collider2D, Fields(m_Size, m_IsHorizontal))
LUM_DESCRIBE(Engine::PolygonCollider2D, Engine::Collider2D, Fields(m_Paths))
LUM_DESCRIBE(Engine::EdgeCollider2D, Engine::Collider2D, Fields(m_Points))
LUM_DESCRIBE(Engine::SurfaceEffector2D, Engine::Component, Fields(m_Speed), Methods(SetSpeed))

namespace Engine {

namespace {

/// Whether two transforms do the same to the x-y plane, but for rounding.
bool AreAlikeInPlane(const Matrix4& a, const Matrix4& b) {
    constexpr float Tolerance = 1e-4f;
    // Compares where the x axis, the y axis and the origin end up. The z axis is left out, as it
    // has no effect on a flat shape.
    return std::ranges::all_of(std::array{0, 1, 3}, [&](int column) {
        return Vector2::Distance(a.GetColumn(column).XY(), b.GetColumn(column).XY()) < Tolerance;
    });
}

}

Collider2D::Collider2D() : m_State(std::make_unique<Collider2DState>()) {}

// Defined here because the header only declares Collider2DState, and the unique_ptr needs the full
// type to delete it.
Collider2D::~Collider2D() = default;

Simulation& Collider2D::GetSimulation() const {
    return World2D::Get();
}

Ref<Body2D> Collider2D::GetBody() const {
    return static_cast<Body2D*>(FindBody());
}

Bounds Collider2D::GetBounds() {
    const Collider2DState& state = GetCurrentState();
    const b2AABB box = state.figure.GetBounds(state.frame);
    const float depth = GetObject()->GetPosition().z;
    return Bounds::FromMinMax(FromBox2D(box.lowerBound).WithZ(depth),
                              FromBox2D(box.upperBound).WithZ(depth));
}

bool Collider2D::Contains(Vector2 point) {
    const Collider2DState& state = GetCurrentState();
    return std::ranges::any_of(state.figure.GetPieces(), [&](const auto& piece) {
        return piece->TestPoint(state.frame, ToBox2D(point));
    });
}

Vector2 Collider2D::ClosestPoint(Vector2 point) {
    // Contains runs first and brings m_State up to date, which is why it can be read directly
    // afterwards.
    return Contains(point) ? point : m_State->figure.ClosestPoint(m_State->frame, point);
}

const Collider2DState& Collider2D::GetCurrentState() {
    if (IsRunning())
        World2D::Get().Sync();
    else
        UpdateFigure();
    return *m_State;
}

bool Collider2D::UpdateFigure() {
    // The solver knows a position and an angle; scale and tilt are traced into the figure.
    const SceneObject& carrier = *(GetJoinedBody() ? GetJoinedBody()->GetObject() : GetObject());
    const float angle = AngleInPlane(carrier.GetRotation());
    m_State->frame.Set(ToBox2D(carrier.GetPosition().XY()), angle * Math::DegToRad);
    // Read from right to left: offset, place under the body, the carrier's scale and rotation
    // without its position, then its turn in the plane undone. A carrier at (5, 0), turned by 90
    // degrees and scaled by 2, takes an offset of (1, 0) to (2, 0) in the frame, which the frame
    // puts at (5, 2). Plain moves and turns thus leave the figure alone.
    const Matrix4 toFrame =
        Matrix4::Rotate(TurnInPlane(-angle)) *
        (Matrix4::Translate(-carrier.GetPosition()) * carrier.GetWorldMatrix()) *
        GetOffsetFromBody() * Matrix4::Translate(m_Offset);

    if (!TakeShapeChange() && AreAlikeInPlane(toFrame, m_State->figure.GetPlacement()))
        return false;
    m_State->figure = Figure(toFrame);
    Trace(m_State->figure);
    return true;
}

void Collider2D::Place() {
    Collider2DState& state = *m_State;
    // Copied first, because UpdateFigure overwrites the frame even when it keeps the figure.
    const b2Transform oldFrame = state.frame;
    if (UpdateFigure() || !state.solid) {
        Withdraw();
        // A dynamic body carries its fixtures by itself, and an unchanged frame needs nothing.
        // Fixtures on a kinematic body are carried too, but go on to wake their neighbours, which
        // Box2D does not do for a body placed by hand.
        AddFixtures();
    } else if (IsOnDynamicBody() ||
               (oldFrame.p == state.frame.p && oldFrame.q.s == state.frame.q.s &&
                oldFrame.q.c == state.frame.q.c)) {
        return;
    } else if (state.ownsSolid) {
        state.solid->SetTransform(state.frame.p, state.frame.q.GetAngle());
    }
    World2D::Get().WakeBodiesNear(*this);
}

// Expects that Withdraw has emptied the state, since new fixtures are appended to the list.
void Collider2D::AddFixtures() {
    Collider2DState& state = *m_State;
    auto* body = static_cast<Body2D*>(GetJoinedBody());
    state.ownsSolid = body == nullptr;
    if (body) {
        state.solid = &body->GetSolid();
        // The fixtures get no density, so the body's mass has to come from UpdateMass.
        body->RequestMassUpdate();
    } else {
        b2BodyDef description;
        description.position = state.frame.p;
        description.angle = state.frame.q.GetAngle();
        description.userData = World2D::OwnedBy(*this);
        state.solid = World2D::Get().GetSolver().CreateBody(&description);
    }

    b2FixtureDef description;
    description.isSensor = IsTrigger();
    description.userData.pointer = reinterpret_cast<uintptr_t>(this);
    for (const auto& piece : state.figure.GetPieces()) {
        // CreateFixture copies the shape, so the figure keeps its own pieces.
        description.shape = piece.get();
        state.fixtures.push_back(state.solid->CreateFixture(&description));
    }
}

void Collider2D::Withdraw() {
    Collider2DState& state = *m_State;
    // Destroying an owned body takes its fixtures along. With nothing in the solver the list is
    // empty, and the other branch does nothing.
    if (state.solid && state.ownsSolid) {
        World2D::Get().GetSolver().DestroyBody(state.solid);
    } else {
        // The newest first, as the solver searches its list from there.
        for (auto fixture = state.fixtures.rbegin(); fixture != state.fixtures.rend(); ++fixture)
            state.solid->DestroyFixture(*fixture);
    }
    state.solid = nullptr;
    state.fixtures.clear();
}

void BoxCollider2D::Trace(Figure& figure) const {
    figure.AddBox(m_Size);
}

void CircleCollider2D::Trace(Figure& figure) const {
    figure.AddCircle(m_Radius);
}

void CapsuleCollider2D::Trace(Figure& figure) const {
    // Splits the size into its long and its cross direction: an upright capsule of (1, 2) gives
    // (0, 2) along and (1, 0) across.
    const Vector2 along = m_IsHorizontal ? Vector2::Right : Vector2::Up;
    figure.AddCapsule(Vector2::Scale(m_Size, along), Vector2::Scale(m_Size, Vector2::One - along));
}

void PolygonCollider2D::Trace(Figure& figure) const {
    figure.AddOutlines(m_Paths);
}

void EdgeCollider2D::Trace(Figure& figure) const {
    figure.AddLine(m_Points);
}

void SurfaceEffector2D::SetSpeed(float speed) {
    if (std::exchange(m_Speed, speed) != speed)
        OnFieldsChanged();
}

// Bodies asleep on the surface are not solved, so they have to be woken to feel a new speed.
void SurfaceEffector2D::OnFieldsChanged() {
    for (const Ref<Collider2D>& collider : GetComponents<Collider2D>())
        World2D::Get().WakeBodiesNear(*collider);
}

}
