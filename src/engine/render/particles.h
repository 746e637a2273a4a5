#pragma once

#include "engine/base/math/curve.h"
#include "engine/render/gpu/geometry.h"
#include "engine/render/mesh/mesh_data.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

class MeshRenderer;

/// A number drawn afresh for each particle. In content: one number, or `[least, most]`.
struct ValueRange {
    float least = 0;
    float most = 0;

    constexpr ValueRange(float value = 0) : least(value), most(value) {}
    constexpr ValueRange(float least, float most) : least(least), most(most) {}

    void Read(const Node& node, Reader& reader);
};

/// Where particles start, and which way they fly.
enum class EmitterShape {
    /// Within `radius`, outward: in every direction, in the xy plane, or in the xz plane.
    Sphere,
    Circle,
    Disc,
    /// Within `radius` across `direction`, and along it.
    Cone,
    /// Within `box`, along `direction`.
    Box,
    /// Within `radius` to either side along x, along `direction`.
    Edge,
    /// On the surface of `shapeMesh`'s mesh as it stands or is posed now, out along its normal
    /// and within `angle` of it. Without a mesh nothing is emitted.
    MeshSurface,
};

enum class WhenDone { Stay, Deactivate, Destroy };

/// How an emitter behaves; any of it may be changed in play. Times are in seconds, angles in
/// degrees and lengths in the object's units.
struct ParticleSettings {
    /// A white circle unless given.
    Ref<Sprite> sprite;

    /// Particles a second, for each unit that the object moves, and at the start of each round.
    float rate = 0;
    float rateOverDistance = 0;
    int burst = 0;
    /// The length of one round.
    float duration = 1;
    float delay = 0;
    /// Unless given, it loops if it has a rate.
    std::optional<bool> loops;
    bool playsOnEnable = true;
    /// Starts as if it had long been running.
    bool prewarms = false;
    int maxCount = 500;
    WhenDone whenDone = WhenDone::Stay;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    Vector3 box = Vector3::One;
    Vector3 direction = Vector3::Up;
    /// How far a particle may stray from `direction`.
    float angle = 0;
    /// A still or a skinned mesh, for `MeshSurface`.
    Ref<MeshRenderer> shapeMesh;

    ValueRange life = 1;
    ValueRange speed = 1;
    ValueRange size = 0.2f;
    ValueRange rotation;
    ValueRange spin;
    /// Each particle starts with a colour from anywhere along this.
    Gradient colors;

    /// These multiply, from 0 at a particle's birth to 1 at its end.
    Gradient colorOverLife;
    Curve sizeOverLife;
    /// Whether it fades away toward its end.
    bool fades = true;
    /// Accelerations: downward, and in the world.
    float gravity = 0;
    Vector3 force;
    /// How quickly it slows down, a second.
    float drag = 0;
    /// Draws it out along its path by this many seconds of travel.
    float stretch = 0;
    /// If not, particles lie in the object's xy plane.
    bool facesCamera = true;
    /// If not, particles move along with the object.
    bool worldSpace = true;
    bool usesUnscaledTime = false;
    /// How fast it all plays: 2 is twice as fast, 0 holds it still.
    float simulationSpeed = 1;
};

/// Emits, moves and draws particles. They live and die whether or not anything is drawn.
/// `Play`, `Pause`, `Stop` and `Clear` also reach the emitters under its object.
class Particles final : public Renderer, public ParticleSettings {
public:
    /// Goes on after a pause, and starts afresh when it is not emitting.
    void Play();
    void Pause();
    /// Emits no more; those in the air live out their lives.
    void Stop();
    void Clear();
    /// At once, whether or not it plays.
    void Emit(int count);
    /// Starts afresh, skips to `seconds` and pauses there.
    void Simulate(float seconds);

    /// While this is off it plays on without emitting.
    bool IsEmissionEnabled() const { return m_EmissionEnabled; }
    void SetEmissionEnabled(bool isEnabled) { m_EmissionEnabled = isEnabled; }

    bool IsEmitting() const { return m_IsEmitting && !m_IsPaused; }
    bool IsPaused() const { return m_IsPaused; }
    bool IsPlaying() const { return !m_IsPaused && (m_IsEmitting || GetCount() > 0); }
    /// Whether it, or an emitter under it, has particles or will emit more.
    bool IsAlive() const;
    int GetCount() const { return static_cast<int>(m_Particles.size()); }
    /// How far into the current round it is.
    float GetTime() const { return std::max(m_Time, 0.0f); }

    /// The particles as they are now, as quads in the world's space that face `viewRotation`.
    MeshData Bake(Quaternion viewRotation = {}) const;
    Ref<Sprite> GetShownSprite() const;
    Bounds GetBounds() const override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float age, life, size, rotation, spin;
    };
    /// The triangles of `shapeMesh` in the world's space, with their areas summed up in order.
    struct Surface {
        MeshData mesh;
        std::vector<uint32_t> triangles;
        std::vector<float> summedAreas;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Submit(DrawList& list) override;

    void PlayAlone();
    void Restart();
    void FastForward(float seconds);
    void Advance(float seconds);
    void EmitOver(float seconds);
    Particle MakeParticle() const;
    /// A place and heading on the mesh, in the world's space; none without a surface.
    std::optional<Ray> StartOnSurface() const;
    /// Takes the mesh as it is now, before particles are made from it.
    void TakeSurface();
    void Move(Particle& particle, float seconds) const;
    void Build(Gpu::FlatMesh& mesh, Quaternion viewRotation) const;
    float GetScale() const;

    bool m_EmissionEnabled = true;
    bool m_IsEmitting = false;
    bool m_IsPaused = false;
    bool m_OwesBurst = false;
    /// Whether `whenDone` is still to be done.
    bool m_HasRun = false;
    float m_Time = 0;
    /// The fraction of a particle that is left over from earlier frames.
    float m_Owed = 0;
    std::optional<Vector3> m_LastPosition;
    std::vector<Particle> m_Particles;
    Surface m_Surface;
    Gpu::FlatMesh m_Quads;

    LUM_TYPE(Particles)
};

}
