/*
 * Keeps the list of enabled viewpoints, ranks them and moves each after its targets. `Update` does
 * the moving once a frame, following before aiming because the aim is taken from the new position;
 * further calls in that frame just give the shot again. Shake is added to the shot and not to the
 * object, so it never feeds back into the damping.
 */
#include "engine/render/virtual_camera/viewpoint.h"

#include "engine/object/describe.h"
#include "engine/runtime/time.h"

LUM_DESCRIBE(Engine::Viewpoint, Engine::Behaviour,
             Fields(m_Priority, m_FieldOfView, m_BlendSeconds, m_Follow, m_FollowOffset,
                    m_TurnsWithTarget, m_Damping, m_LookAt, m_LookOffset, m_LookDamping,
                    m_NoiseAmplitude, m_NoiseFrequency, m_ShakeDistance, m_ShakeAngles),
             Methods(SetPriority, Snap))

namespace Engine {

namespace {

/// The part of a gap that is left after the damping time.
constexpr float CaughtUp = 0.01f;
/// Changes of direction in a second, at a frequency gain of 1.
constexpr float ShakeRate = 9;

/// In the order they were enabled.
std::vector<Ref<Viewpoint>> g_Enabled;

/// The part of a gap that closes in `seconds`.
float CatchUp(float damping, float seconds) {
    // Steps multiply up, so the frame rate does not matter: with a damping of 1, half a second
    // leaves 0.1 of the gap, and two such steps leave 0.01, as one full second does.
    return damping > 0 ? 1 - std::pow(CaughtUp, seconds / damping) : 1;
}

}

Ref<Viewpoint> Viewpoint::FindBest() {
    Ref<Viewpoint> best;
    for (const Ref<Viewpoint>& viewpoint : g_Enabled) {
        // With equal priorities the later one in the list wins, hence `>=`.
        if (!best || viewpoint->m_Priority >= best->m_Priority) {
            best = viewpoint;
        }
    }
    return best;
}

void Viewpoint::SetNoise(float amplitude, float frequency) {
    m_NoiseAmplitude = amplitude;
    m_NoiseFrequency = frequency;
}

CameraShot Viewpoint::Update() {
    const int lastFrame = std::exchange(m_LastFrame, Time::FrameCount());
    if (lastFrame != m_LastFrame) {
        // A skipped frame means that the viewpoint was at rest, so its old lag is stale and it
        // jumps to its targets.
        if (lastFrame != m_LastFrame - 1) {
            Snap();
        }
        Follow(Time::Delta());
        Aim(Time::Delta());
        // The phase is summed up rather than worked out from the time, so a change of frequency
        // alters the pace without a jump in the shake.
        m_NoisePhase =
            m_NoiseAmplitude == 0 ? 0 : m_NoisePhase + Time::Delta() * m_NoiseFrequency * ShakeRate;
    }
    CameraShot shot{GetObject()->GetPosition(), GetObject()->GetRotation(), m_FieldOfView};
    if (m_NoiseAmplitude != 0) {
        // Strays along the camera's own axes, so this must come before the rotation is shaken too.
        shot.position += shot.rotation * Vector3::Scale(SampleNoise(0), m_ShakeDistance);
        shot.rotation *= Quaternion::Euler(Vector3::Scale(SampleNoise(3), m_ShakeAngles));
    }
    return shot;
}

void Viewpoint::UpdateAll() {
    for (const Ref<Viewpoint>& viewpoint : g_Enabled) {
        viewpoint->Update();
    }
}

void Viewpoint::OnEnable() {
    g_Enabled.push_back(this);
}

void Viewpoint::OnDisable() {
    std::erase(g_Enabled, Ref(this));
}

void Viewpoint::Follow(float seconds) {
    const bool wasFollowing = std::exchange(m_IsFollowing, bool(m_Follow));
    if (!m_Follow) {
        return;
    }
    const Quaternion axes =
        Quaternion::Euler(0, m_TurnsWithTarget ? m_Follow->GetEulerAngles().y : 0, 0);
    const Vector3 wanted = m_Follow->GetPosition() + axes * m_FollowOffset;
    // The lag is measured in the turned axes, so that each axis has its own damping. A lag of 2
    // with a damping of 1 is 0.2 after half a second. A new follow has none and lands on the spot.
    Vector3 lag = wasFollowing ? axes.Inverse() * (m_Position - wanted) : Vector3::Zero;
    for (int axis = 0; axis < 3; ++axis) {
        lag[axis] *= 1 - CatchUp(m_Damping[axis], seconds);
    }
    GetObject()->SetPosition(m_Position = wanted + axes * lag);
}

void Viewpoint::Aim(float seconds) {
    const bool wasAiming = std::exchange(m_IsAiming, bool(m_LookAt));
    if (!m_LookAt) {
        return;
    }
    const Vector3 direction = m_LookAt->GetPosition() + m_LookOffset - GetObject()->GetPosition();
    // With the target exactly at the viewpoint there is no direction to look in, so the last
    // rotation stays.
    if (direction != Vector3::Zero) {
        const float share = wasAiming ? CatchUp(m_LookDamping, seconds) : 1;
        GetObject()->SetRotation(Quaternion::Slerp(GetObject()->GetRotation(),
                                                   Quaternion::LookRotation(direction), share));
    }
}

/// Three values in -1..1, from neighbouring rows of the noise.
Vector3 Viewpoint::SampleNoise(float row) const {
    Vector3 noise;
    for (int axis = 0; axis < 3; ++axis) {
        noise[axis] = Math::Noise(m_NoisePhase, row + float(axis) + 0.5f) * 2 - 1;
    }
    return noise * m_NoiseAmplitude;
}

}
