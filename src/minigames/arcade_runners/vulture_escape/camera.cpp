#include "minigames/arcade_runners/vulture_escape/camera.h"

#include "minigames/framework/platformer/level_manager.h"

LUM_DESCRIBE(ArcadeRunners::Vulture::CameraControllerR, Dudu::Platformer::PlatformerCamera,
             Fields(Xofset, cameraY, Xmax), Watched(Xmin, playerProgress), Methods(TrackPlayer))

namespace ArcadeRunners::Vulture {
namespace {

constexpr float TrackBehind = 10;
/// On a screen wider than this the camera comes nearer, so that Marrask does not shrink into a
/// long strip of ruins, though never so near that the vultures overhead leave the view. A wide
/// screen still shows more of the way ahead than a square one does from the full distance.
constexpr float WidestAspect = 4.0f / 3;
constexpr float NearestShare = 0.8f;
/// Metres that the camera rises as it comes nearest, so that the vultures stay clear below the
/// counters at the top and the bare ground's face at the foot of the screen narrows.
constexpr float NearestRise = 0.9f;

float NearingShare() {
    const float aspect = float(Screen::GetWidth()) / float(std::max(Screen::GetHeight(), 1));
    return std::clamp(WidestAspect / aspect, NearestShare, 1.0f);
}

float NearingRise(float share) {
    return NearestRise * (1 - share) / (1 - NearestShare);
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
    const float share = NearingShare();
    const float distance = (forward.z * m_OffsetZ + m_CameraOffset.z) * share;
    const Vector3 aim{
        target.x + m_LookAhead.x + forward.x * m_OffsetZ + m_LookDirectionModifier.x +
            m_CameraOffset.x,
        cameraY + NearingRise(share),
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
