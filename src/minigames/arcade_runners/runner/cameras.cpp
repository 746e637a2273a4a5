/*
 * Films the run in two separate ways. KRVCameraController decides every frame which virtual camera
 * is on, from whether the runner is dead, sprinting or crowded by obstacles, and runs two timed
 * routines, one for the opening flight and one for the crash shake. CameraFollow instead moves its
 * own object, sweeping a sphere against the obstacle layer to pick a height and easing towards it.
 * Both need a runner reference and do nothing in their frame callbacks without one.
 */
#include "minigames/arcade_runners/runner/cameras.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/virtual_camera/viewpoint.h"
#include "minigames/arcade_runners/runner/player_controller.h"

LUM_DESCRIBE(ArcadeRunners::KRVRunner::KRVCameraController, Engine::Behaviour,
             Fields(m_PrimaryCamera, m_OverheadCamera, m_BoostCamera, m_GameOverCamera,
                    m_StartCamera, m_StartCameraAnimator, m_Player, m_StartAnimationDuration,
                    m_ForwardTestDistance, m_RearTestDistance, m_CameraTestRadius,
                    m_EnableCameraAvoidance, m_ShakeAmplitude, m_ShakeFrequency, m_ShakeDuration),
             Methods(HardResetCameras, CameraShake))
LUM_DESCRIBE(ArcadeRunners::KRVRunner::CameraFollow, Engine::Behaviour,
             Fields(target, m_SecondTarget, Distance, Height, m_ForwardTestDistance,
                    m_RearTestDistance, m_HeightTestStep, m_MinHeightClearance, heightDamping),
             Watched(m_DesiredHeight, m_CurrentHeight))

namespace ArcadeRunners::KRVRunner {

// The camera switched on last shows, so a call that would change nothing is dropped. OnFrame can
// then repeat its choice every frame without disturbing that order.
void KRVCameraController::Switch(const Ref<Viewpoint>& camera, bool on) {
    if (camera && camera->IsEnabled() != on)
        camera->SetEnabled(on);
}

void KRVCameraController::HardResetCameras() {
    // The start camera goes off and on again so that it becomes the latest one even if it was
    // already on. The chase camera must go off too, or switching it on after the flight would
    // change nothing and the start camera would stay in view.
    Switch(m_PrimaryCamera, false);
    Switch(m_StartCamera, false);
    ResetNonPrimaryCameras();
    Switch(m_StartCamera, true);
    // A countdown left from an earlier reset would cut the new flight short: after a reset 3 s
    // into a 4.667 s flight, it would bring in the chase camera 1.667 s later.
    StopRoutine("FinishStartAnimation");
    StartRoutine(FinishStartAnimation(), "FinishStartAnimation");
    if (m_StartCameraAnimator)
        m_StartCameraAnimator->SetTrigger("Start");
}

Routine KRVCameraController::FinishStartAnimation() {
    co_await Seconds(m_StartAnimationDuration);
    Switch(m_PrimaryCamera, true);
}

void KRVCameraController::ResetNonPrimaryCameras() {
    Switch(m_GameOverCamera, false);
    Switch(m_BoostCamera, false);
    Switch(m_OverheadCamera, false);
}

void KRVCameraController::OnGameOver() {
    Switch(m_GameOverCamera, true);
}

void KRVCameraController::OnFrame() {
    if (!m_Player)
        return;
    // The order sets the precedence: death beats crowding, and crowding beats sprinting. The early
    // returns leave the other cameras as they were. The chase camera is not touched here, so it
    // shows again once those above it are off.
    if (m_Player->IsDead()) {
        OnGameOver();
        return;
    }
    if (m_EnableCameraAvoidance && IsPrimaryCrowded()) {
        Switch(m_OverheadCamera, true);
        return;
    }
    const bool sprinting = m_Player->IsSprinting();
    Switch(m_GameOverCamera, false);
    Switch(m_OverheadCamera, false);
    Switch(m_BoostCamera, sprinting);
}

// Tests around the chase camera even while the overhead one shows, so the view returns when the
// chase camera's own place clears. The rays follow the runner's heading, not the camera's tilt.
// The caller has already checked m_Player.
bool KRVCameraController::IsPrimaryCrowded() const {
    if (!m_PrimaryCamera)
        return false;
    const Vector3 at = m_PrimaryCamera->GetObject()->GetPosition();
    const Vector3 forward = m_Player->GetObject()->GetForward();
    return Physics3D::Raycast(Ray(at, forward), m_ForwardTestDistance, ObstacleLayer()) ||
           Physics3D::Raycast(Ray(at, -forward), m_RearTestDistance, ObstacleLayer()) ||
           !Physics3D::Overlap(Probe::Sphere(at, m_CameraTestRadius), ObstacleLayer()).empty();
}

void KRVCameraController::CameraShake() {
    // A second crash restarts the full duration; the older routine would otherwise zero the noise
    // partway through the new shake.
    StopRoutine("Shake");
    StartRoutine(Shake(), "Shake");
}

Routine KRVCameraController::Shake() {
    ApplyShakeToAllCams(m_ShakeAmplitude, m_ShakeFrequency);
    co_await Seconds(m_ShakeDuration);
    ApplyShakeToAllCams(0, 0);
}

void KRVCameraController::ApplyShakeToAllCams(float amplitude, float frequency) {
    // The opening and game-over cameras are left out and keep their own noise.
    for (const Ref<Viewpoint>& camera : {m_PrimaryCamera, m_OverheadCamera, m_BoostCamera})
        ApplyShakeToVCam(camera, amplitude, frequency);
}

void KRVCameraController::ApplyShakeToVCam(const Ref<Viewpoint>& camera, float amplitude,
                                           float frequency) {
    if (camera)
        camera->SetNoise(amplitude, frequency);
}

void CameraFollow::OnStart() {
    ResetInstance();
}

void CameraFollow::ResetInstance() {
    m_CurrentHeight = Height;
    if (target)
        GetObject()->SetPosition(target->GetObject()->GetPosition() - Vector3(0, 0, Distance));
}

// Sweeps from the camera's x and z but at the height passed in, so heights can be tried without
// moving the camera. A hit ahead wins over one behind. The target must be set.
std::optional<RayHit> CameraFollow::CastAhead(float height) const {
    const Vector3 own = GetObject()->GetPosition();
    const Vector3 forward = target->GetObject()->GetForward();
    const Probe probe = Probe::Sphere({own.x, height, own.z}, m_MinHeightClearance);
    if (auto hit = Physics3D::Sweep(probe, forward, m_ForwardTestDistance, ObstacleLayer()))
        return hit;
    return Physics3D::Sweep(probe, -forward, m_RearTestDistance, ObstacleLayer());
}

void CameraFollow::OnLateFrame() {
    if (!target)
        return;
    m_DesiredHeight = Height;
    // Probes from the resting height, not the current one. From a raised camera the obstacle would
    // no longer be hit, and the camera would sink back into it.
    if (const std::optional<RayHit> hit = CastAhead(Height)) {
        const Ref<SceneObject> parent = hit->collider->GetObject()->GetParent();
        const Ref<Obstacle> obstacle = parent ? parent->GetComponent<Obstacle>() : nullptr;
        if (obstacle) {
            m_DesiredHeight = FindClearHeight(obstacle->slideToEvade ? -1.0f : 1.0f);
        } else {
            const float over = FindClearHeight(1);
            const float under = FindClearHeight(-1);
            m_DesiredHeight = std::abs(over) < std::abs(under) ? over : under;
        }
    }
    // The clamp keeps a long frame from overshooting. With a damping of 3, a 0.1 s frame covers
    // 0.3 of the gap, so a camera at 6 heading for 8 moves to 6.6.
    m_CurrentHeight = std::lerp(m_CurrentHeight, m_DesiredHeight,
                                std::clamp(heightDamping * Time::Delta(), 0.0f, 1.0f));
    const Vector3 own = GetObject()->GetPosition();
    GetObject()->SetPosition(
        {own.x, m_CurrentHeight, target->GetObject()->GetPosition().z - Distance});
}

// Steps up for 1 or down for -1 from Height until the first collider met is no longer the one hit.
// With Height 6 and a step of 2, an obstacle hit at 6 and 8 but not at 10 gives 10. The step limit
// also ends the search if the step is zero.
float CameraFollow::FindClearHeight(float direction) {
    // Each step moves the probe past what it hit, so the search ends within the obstacle's height.
    constexpr int MostSteps = 32;
    float height = Height;
    Ref<Collider> first;
    for (int step = 0; step < MostSteps; ++step) {
        const std::optional<RayHit> hit = CastAhead(height);
        if (!hit || (first && hit->collider != first))
            return height;
        if (!first)
            first = hit->collider;
        height += m_HeightTestStep * direction;
    }
    return height;
}

}
