#include "minigames/arcade_runners/vulture_escape/camera.h"

#include "minigames/framework/platformer/level_manager.h"

LUM_DESCRIBE(ArcadeRunners::Vulture::CameraControllerR, Dudu::Platformer::PlatformerCamera,
             Fields(Xofset, cameraY, Xmax), Watched(Xmin, playerProgress), Methods(TrackPlayer))

namespace ArcadeRunners::Vulture {
namespace {

constexpr float TrackBehind = 10;
/// On a screen wider than this the camera comes nearer, so that Marrask does not shrink into a
/// long strip of ruins, though never so near that the vultures overhead leave the view.
constexpr float WidestAspect = 16.0f / 9;
constexpr float NearestShare = 0.8f;

float NearingShare() {
    const float aspect = float(Screen::GetWidth()) / float(std::max(Screen::GetHeight(), 1));
    return std::clamp(WidestAspect / aspect, NearestShare, 1.0f);
}

}

void CameraControllerR::SetLevelbounds() {
    const Ref<Dudu::Platformer::LevelManager> level = Dudu::Platformer::LevelManager::Instance();
    if (!level)
        return;
    m_LevelBounds = level->GetLevelBounds();
    Xmin = m_LevelBounds.x + Xofset;
}

void CameraControllerR::TrackPlayer() {
    if (!m_Target)
        return;
    playerProgress = std::max(playerProgress, m_Target->GetPosition().x);
    Xmin = playerProgress - TrackBehind;
}

void CameraControllerR::FrameStep() {
    if (!m_FollowsPlayer || !m_Target || !m_TargetController)
        return;
    ZoomStep();
    LookAheadStep();
    const Vector3 forward = GetObject()->GetForward();
    const Vector3 target = m_Target->GetPosition();
    const float distance = (forward.z * m_OffsetZ + m_CameraOffset.z) * NearingShare();
    const Vector3 aim{
        target.x + m_LookAhead.x + forward.x * m_OffsetZ + m_LookDirectionModifier.x +
            m_CameraOffset.x,
        cameraY,
        target.z + m_LookAhead.z + m_LookDirectionModifier.z + distance,
    };
    newCameraPosition = Vector3::SmoothDamp(GetObject()->GetPosition(), aim, m_Velocity,
                                            m_CameraSpeed, Math::Infinity, Time::Delta());
    newCameraPosition.x = std::max(newCameraPosition.x, Xmin);
    if (m_ShakeDuration > 0) {
        newCameraPosition += Random::InsideUnitSphere() * m_ShakeIntensity * m_ShakeDuration;
        m_ShakeDuration -= m_ShakeDecay * Time::Delta();
    }
}

void CameraControllerR::LateFrameStep() {
    if (!m_FollowsPlayer || !m_Target || !m_TargetController)
        return;
    GetObject()->SetPosition(KeepInBounds(newCameraPosition));
    m_LastTargetPosition = m_Target->GetPosition();
}

}
