/*
 * Runs a particle emitter through its whole life: starting, emitting, moving, drawing and
 * finishing. Each late frame `Advance` moves the particles in the air, drops those past their life
 * and lets `EmitOver` work out how many new ones are due, which `Emit` makes. Positions and
 * velocities are kept in the world's space or the object's own, as `worldSpace` says, and `Build`
 * brings them into the world as quads for drawing, baking and bounds. `FastForward` drives the
 * same `Advance` in small steps, for prewarming and for `Simulate`.
 */
#include "engine/render/particles.h"

#include "engine/content/reader.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/flat/sprite_quads.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh/recipe/recipe_values.h"
#include "engine/render/mesh_renderer.h"

LUM_DESCRIBE_ENUM(Engine::EmitterShape, Sphere, Circle, Disc, Cone, Box, Edge, MeshSurface)
LUM_DESCRIBE_ENUM(Engine::WhenDone, Stay, Deactivate, Destroy)
LUM_DESCRIBE(Engine::Particles, Engine::Renderer,
             Fields(sprite, rate, rateOverDistance, burst, duration, delay, loops, playsOnEnable,
                    prewarms, maxCount, whenDone, shape, radius, box, direction, angle, shapeMesh,
                    life, speed, size, rotation, spin, colors, colorOverLife, sizeOverLife, fades,
                    gravity, force, drag, stretch, facesCamera, worldSpace, usesUnscaledTime,
                    simulationSpeed, m_EmissionEnabled),
             Methods(Play, Pause, Stop, Clear, Emit))

namespace Engine {

namespace {

// The longest step when skipping ahead: 0.05 seconds are taken as one step of 1/30 and one of
// 1/60.
constexpr float FastForwardStep = 1.0f / 30;
// Keeps a `duration` of zero from reaching `fmod` as its divisor, which would make the time NaN.
constexpr float ShortestRound = 0.01f;
/// The last part of a particle's life, over which it fades.
constexpr float FadeShare = 0.4f;

/// Particles have chance of their own, so that effects never change the course of a game.
float Between(float least, float most) {
    // One sequence serves all emitters, so what one draws shifts what the others get next.
    static RandomGenerator chance(1);
    return Math::LerpUnclamped(least, most, chance.NextDouble());
}

float Draw(const ValueRange& range) {
    return Between(range.least, range.most);
}

/// Evenly spread over the directions within `degrees` of +z.
Vector3 WithinCone(float degrees) {
    // Equal heights of a sphere's surface have equal areas, so an even z gives even directions:
    // 180 degrees takes z from -1 to 1, the whole sphere, and 0 degrees leaves only +z. `max`
    // keeps rounding from putting a negative number under the root.
    const float z = Between(std::cos(degrees * Math::DegToRad), 1);
    return Vector2(std::sqrt(std::max(1 - z * z, 0.0f)), 0).Rotated(Between(0, 360)).WithZ(z);
}

/// A starting place and heading in the emitter's space.
Ray StartOf(const ParticleSettings& settings) {
    const Quaternion aim = Quaternion::FromToRotation(Vector3::Forward, settings.direction);
    const Vector3 heading = aim * WithinCone(settings.angle);
    const Vector2 around = Vector2::Right.Rotated(Between(0, 360));
    // The root spreads points evenly over a disc: a quarter of its area lies within half its
    // radius, and a draw of 0.25 gives just that half.
    const float reach = settings.radius * std::sqrt(Between(0, 1));
    const auto outward = [&](Vector3 way) { return Ray(way * reach, way); };
    switch (settings.shape) {
    case EmitterShape::Sphere:
        return outward(WithinCone(180));
    case EmitterShape::Circle:
        return outward(around);
    case EmitterShape::Disc:
        return outward({around.x, 0, around.y});
    case EmitterShape::Cone:
        return {aim * Vector3(around * reach), heading};
    case EmitterShape::Box:
        return {Vector3::Scale(settings.box,
                               {Between(-0.5f, 0.5f), Between(-0.5f, 0.5f), Between(-0.5f, 0.5f)}),
                heading};
    case EmitterShape::Edge:
        return {Vector3::Right * Between(-settings.radius, settings.radius), heading};
    // `MakeParticle` turns to `StartOnSurface` for this shape before it would come here.
    case EmitterShape::MeshSurface:
        break;
    }
    return {};
}

}

void ValueRange::Read(const Node& node, Reader&) {
    const Vector2 ends = Recipe::Pair(node);
    *this = {ends.x, ends.y};
}

void Particles::OnEnable() {
    Renderer::OnEnable();
    if (playsOnEnable)
        PlayAlone();
}

// With `m_HasRun` cleared, `whenDone` is not carried out again until the emitter is restarted or
// emits.
void Particles::OnDisable() {
    Renderer::OnDisable();
    m_Particles.clear();
    m_IsEmitting = m_IsPaused = m_HasRun = false;
}

// Time starts below zero and counts up through the delay, with nothing emitted until it reaches
// zero. Forgetting the last position keeps a move made in the meantime from counting as travel.
// Particles still in the air are left as they are.
void Particles::Restart() {
    m_Time = -delay;
    m_Owed = 0;
    m_LastPosition.reset();
    m_IsEmitting = m_OwesBurst = m_HasRun = true;
}

void Particles::PlayAlone() {
    // The exchange lifts a pause in any case. A paused emitter then just goes on from where it
    // was, even if only its last particles remain, and one already emitting is not disturbed.
    if (std::exchange(m_IsPaused, false) || m_IsEmitting)
        return;
    Restart();
    // Long enough for particles from the first moment of emission to have lived the longest life
    // there is.
    if (prewarms)
        FastForward(delay + life.most);
}

void Particles::Play() {
    for (const Ref<Particles>& emitter : GetComponentsInChildren<Particles>())
        emitter->PlayAlone();
}

void Particles::Pause() {
    // An idle emitter is not marked as paused, so a later `Play` starts it afresh instead of
    // merely lifting the pause.
    for (const Ref<Particles>& emitter : GetComponentsInChildren<Particles>())
        emitter->m_IsPaused |= emitter->IsPlaying();
}

void Particles::Stop() {
    // The pause is lifted too, or particles held in the air would stay there.
    for (const Ref<Particles>& emitter : GetComponentsInChildren<Particles>())
        emitter->m_IsEmitting = emitter->m_IsPaused = false;
}

void Particles::Clear() {
    for (const Ref<Particles>& emitter : GetComponentsInChildren<Particles>())
        emitter->m_Particles.clear();
}

bool Particles::IsAlive() const {
    return std::ranges::any_of(GetComponentsInChildren<Particles>(),
                               [](const Ref<Particles>& emitter) {
                                   // Reads the flag itself and not `IsEmitting()`, so an emitter
                                   // paused midway still counts as alive and `whenDone` waits for
                                   // it.
                                   return emitter->m_IsEmitting || emitter->GetCount() > 0;
                               });
}

// Empties the surface first, so that each way out without a usable mesh leaves `summedAreas`
// empty, which `Emit` takes as nothing to emit from.
void Particles::TakeSurface() {
    m_Surface = {};
    if (shape != EmitterShape::MeshSurface || !shapeMesh || !shapeMesh->GetMesh())
        return;
    if (const Ref<SkinnedMeshRenderer> skinned = shapeMesh.As<SkinnedMeshRenderer>()) {
        // `Bake` already gives positions in the world's space; those of a still mesh are moved
        // there below, in this emitter's own copy.
        m_Surface.mesh = skinned->Bake();
    } else {
        m_Surface.mesh = shapeMesh->GetMesh()->GetData();
        const Ref<SceneObject> holder = shapeMesh->GetObject();
        for (Vector3& position : m_Surface.mesh.positions)
            position = holder->TransformPoint(position);
    }
    const std::vector<Vector3>& positions = m_Surface.mesh.positions;
    m_Surface.triangles = m_Surface.mesh.GetTriangles();
    float summed = 0;
    for (size_t i = 0; i + 2 < m_Surface.triangles.size(); i += 3) {
        const Vector3 a = positions[m_Surface.triangles[i]];
        const Vector3 b = positions[m_Surface.triangles[i + 1]];
        const Vector3 c = positions[m_Surface.triangles[i + 2]];
        summed += Vector3::Cross(b - a, c - a).Length() / 2;
        m_Surface.summedAreas.push_back(summed);
    }
    // A mesh whose triangles all have no area offers no place to pick and no normal to follow.
    if (summed <= 0)
        m_Surface = {};
}

std::optional<Ray> Particles::StartOnSurface() const {
    const std::vector<float>& summed = m_Surface.summedAreas;
    if (summed.empty())
        return std::nullopt;
    // Picks a triangle in proportion to its area: areas of 1 and 3 sum to 1 and 4, so a draw of
    // 2.5 lands on the second, whose corners start at index 3. A draw equal to the total finds
    // nothing, and `min` then takes the last triangle.
    const auto picked = std::ranges::upper_bound(summed, Between(0, summed.back()));
    const size_t first =
        3 * size_t(std::min<ptrdiff_t>(picked - summed.begin(), ptrdiff_t(summed.size()) - 1));
    const std::vector<Vector3>& positions = m_Surface.mesh.positions;
    const Vector3 a = positions[m_Surface.triangles[first]];
    const Vector3 b = positions[m_Surface.triangles[first + 1]];
    const Vector3 c = positions[m_Surface.triangles[first + 2]];
    // Folded back into the triangle, so that the points spread evenly over it.
    float u = Between(0, 1), v = Between(0, 1);
    if (u + v > 1) {
        // For example, 0.75 and 0.5 become 0.25 and 0.5.
        u = 1 - u;
        v = 1 - v;
    }
    // The order of the corners decides which side the particles leave from.
    const Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
    const Quaternion aim = Quaternion::FromToRotation(Vector3::Forward, normal);
    return Ray(a + (b - a) * u + (c - a) * v, aim * WithinCone(angle));
}

void Particles::Emit(int count) {
    // The mesh is taken once for each call, not for each particle, and not at all when there is
    // nothing to make.
    if (shape == EmitterShape::MeshSurface && count > 0) {
        TakeSurface();
        if (m_Surface.summedAreas.empty())
            return;
    }
    // Particles beyond `maxCount` are dropped, not put off until there is room.
    for (int i = 0; i < count && GetCount() < maxCount; ++i) {
        m_Particles.push_back(MakeParticle());
        m_HasRun = true;
    }
}

// The delay counts as part of `seconds`. The pause comes last, since `Restart` leaves it alone and
// `FastForward` advances regardless of it.
void Particles::Simulate(float seconds) {
    m_Particles.clear();
    Restart();
    FastForward(seconds);
    m_IsPaused = true;
}

void Particles::FastForward(float seconds) {
    for (float left = seconds; left > 0; left -= FastForwardStep)
        Advance(std::min(left, FastForwardStep));
}

void Particles::OnLateFrame() {
    if (IsPlaying())
        Advance(std::max(simulationSpeed, 0.0f) *
                (usesUnscaledTime ? Time::UnscaledDelta() : Time::Delta()));
    // `m_HasRun` keeps an emitter that has not yet started from being taken for one that is done.
    // `IsAlive` also waits for the emitters underneath.
    if (whenDone == WhenDone::Stay || !m_HasRun || IsPlaying() || IsAlive())
        return;
    if (whenDone == WhenDone::Destroy)
        Destroy(GetObject());
    else
        GetObject()->SetActive(false);
}

void Particles::Advance(float seconds) {
    // Moving comes before emitting, so that new particles get only the share of the step that
    // `EmitOver` gives them.
    for (Particle& particle : m_Particles)
        Move(particle, seconds);
    std::erase_if(m_Particles,
                  [](const Particle& particle) { return particle.age >= particle.life; });
    // Time runs only while emitting. When the delay ends within a step, just the rest of it emits:
    // from -0.01, a step of 0.03 emits for 0.02 seconds.
    if (m_IsEmitting && (m_Time += seconds) >= 0)
        EmitOver(std::min(seconds, m_Time));
}

void Particles::EmitOver(float seconds) {
    const Vector3 position = GetObject()->GetPosition();
    // The first call after a restart has no last position and so no travel. The position is noted
    // even while emission is off, so that turning it on again does not fill in the way since.
    const Vector3 travel = position - std::exchange(m_LastPosition, position).value_or(position);
    const float round = std::max(duration, ShortestRound);
    const bool isOver = m_Time >= round && !loops.value_or(rate > 0 || rateOverDistance > 0);
    // Takes the burst owed from before and, if this step reaches the round's end, owes one for the
    // next call, where the new round begins.
    const bool bursts = std::exchange(m_OwesBurst, m_Time >= round);
    if (m_EmissionEnabled) {
        Emit(bursts ? burst : 0);
        // Time past the end of the last round does not emit: with a round of 1, a time of 1.02 and
        // a step of 0.05, only 0.03 seconds count.
        m_Owed += rate * (isOver ? seconds - (m_Time - round) : seconds) +
                  rateOverDistance * travel.Length();
        // If 2.3 are owed, two are made now and 0.3 is carried over.
        const int count = Math::FloorToInt(m_Owed), first = GetCount();
        m_Owed -= count;
        Emit(count);
        // Spread over the frame and the way travelled, so that a stream does not come in clumps.
        for (int i = first; i < GetCount(); ++i) {
            // Of four new particles, the first is brand new and the last is set back by three
            // quarters of the way and moved on by as much of the step. In the object's own space
            // there is no way to set back, as particles travel with it. With a `count` of zero the
            // loop does not run, so nothing is divided by it.
            const float ago = static_cast<float>(i - first) / count;
            m_Particles[i].position -= travel * (worldSpace ? ago : 0);
            Move(m_Particles[i], seconds * ago);
        }
    }
    m_IsEmitting = !isOver;
    // Wrapping keeps the overshoot, so 1.02 in a round of 1 goes on from 0.02 and rounds do not
    // drift.
    m_Time = isOver ? round : std::fmod(m_Time, round);
}

float Particles::GetScale() const {
    const Vector3 scale = GetObject()->GetWorldScale();
    return std::max(std::abs(scale.x), std::abs(scale.y));
}

Particles::Particle Particles::MakeParticle() const {
    if (shape == EmitterShape::MeshSurface) {
        const Ray start = StartOnSurface().value_or(Ray(GetObject()->GetPosition(), Vector3::Up));
        Particle particle{start.origin,
                          start.direction * Draw(speed),
                          colors.Evaluate(Between(0, 1)),
                          0,
                          Draw(life),
                          Draw(size),
                          Draw(rotation),
                          Draw(spin)};
        // Surface points come in the world's space, the reverse of the other shapes below, so here
        // it is the object's own space that needs converting.
        if (!worldSpace) {
            particle.position = GetObject()->InverseTransformPoint(particle.position);
            particle.velocity = GetObject()->InverseTransformVector(particle.velocity);
        }
        return particle;
    }
    const Ray start = StartOf(*this);
    Particle particle{start.origin,
                      start.direction * Draw(speed),
                      colors.Evaluate(Between(0, 1)),
                      0,
                      Draw(life),
                      Draw(size),
                      Draw(rotation),
                      Draw(spin)};
    if (worldSpace) {
        particle.position = GetObject()->TransformPoint(particle.position);
        particle.velocity = GetObject()->TransformVector(particle.velocity);
    }
    return particle;
}

void Particles::Move(Particle& particle, float seconds) const {
    // The pull is given in the world's directions, so particles kept in the object's space need it
    // turned into the object's axes.
    if (const Vector3 pull = force + Vector3::Down * gravity; pull != Vector3::Zero)
        particle.velocity +=
            (worldSpace ? pull * GetScale() : GetObject()->InverseTransformDirection(pull)) *
            seconds;
    // Dividing slows a particle without turning it back, however long the step: a drag of 4 over
    // half a second leaves a third of the velocity, where subtracting would reverse it.
    particle.velocity /= 1 + drag * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

Ref<Sprite> Particles::GetShownSprite() const {
    return sprite ? sprite : Assets::Load<Sprite>("shapes/circle");
}

void Particles::Build(Gpu::FlatMesh& mesh, Quaternion viewRotation) const {
    const Sprite& shown = *GetShownSprite();
    const Rect& uv = shown.GetUvRect();
    // Makes the sprite's width the unit of `size` and keeps its proportions: at a scale of 1, a 64
    // by 32 sprite gives halves of 0.5 and 0.25, so a size of 0.2 draws 0.2 by 0.1. The scale
    // belongs here because the corners are offset in the world's space.
    const Vector2 halfShape =
        shown.GetSize() * (GetScale() / 2 / std::max(shown.GetSize().x, 1.0f));
    const Quaternion plane = facesCamera ? viewRotation : GetObject()->GetRotation();
    const Matrix4& toWorld = worldSpace ? Matrix4::Identity : GetObject()->GetWorldMatrix();

    mesh.Clear();
    for (const Particle& particle : m_Particles) {
        const float share = Math::InverseLerp(0, particle.life, particle.age);
        Color color = particle.color * colorOverLife.Evaluate(share);
        // Full until a share of 0.6, half at 0.8 and gone at 1.
        color.a *= fades ? Math::Clamp01((1 - share) / FadeShare) : 1;
        Vector2 half = halfShape * (particle.size *
                                    (sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(share)));
        Vector2 across = Vector2::Right.Rotated(particle.rotation);
        // The velocity as seen in the quad's plane; movement straight toward or away from it does
        // not stretch.
        const Vector2 path =
            (plane.Inverse() * toWorld.MultiplyVector(particle.velocity)).XY() * stretch;
        // A stretched particle lies along its path in place of its own rotation. Half the path is
        // added to each side, so a speed of 3 with a stretch of 0.1 draws it 0.3 longer.
        if (path != Vector2::Zero) {
            across = path.Normalized();
            half.x += path.Length() / 2;
        }
        const Vector3 center = toWorld.MultiplyPoint(particle.position);
        const Vector3 right = plane * Vector3(across * half.x),
                      up = plane * Vector3(across.Perpendicular() * half.y);
        mesh.AddQuad({center - right - up, uv.Min(), color},
                     {center - right + up, {uv.x, uv.YMax()}, color},
                     {center + right + up, uv.Max(), color},
                     {center + right - up, {uv.XMax(), uv.y}, color});
    }
}

MeshData Particles::Bake(Quaternion viewRotation) const {
    Gpu::FlatMesh quads;
    Build(quads, viewRotation);
    return ToMeshData(quads);
}

Bounds Particles::GetBounds() const {
    // Builds every quad afresh, facing the default rotation and not the view that is being drawn.
    return m_Particles.empty() ? Bounds{GetObject()->GetPosition()} : Bake().ComputeBounds();
}

void Particles::Submit(DrawList& list) {
    if (m_Particles.empty())
        return;
    // The quads depend on the view's rotation, so they are built before they can be tested against
    // its frustum.
    Build(m_Quads, list.GetView().rotation);
    if (list.GetView().frustum.Intersects(BoundsOf(m_Quads, {})))
        list.AddFlat(*this, GetObject()->GetPosition(),
                     {&m_Quads, {}, &*GetSharedMaterial(), &GetShownSprite()->GetImage()});
}

}
