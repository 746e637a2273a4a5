/*
 * Follows a target in two phases. The frame phase works out the zoom, the look-ahead and a
 * smoothed, possibly shaken position. The late phase clamps that position to the level, moves the
 * camera and notes where the target stood, from which the next frame's look-ahead measures. Both
 * phases do nothing unless following is on and the target has a PlatformerController.
 */
#include "minigames/framework/platformer/platformer_camera.h"

#include "engine/render/camera.h"
#include "minigames/framework/platformer/character.h"
#include "minigames/framework/platformer/level_manager.h"
#include "minigames/framework/platformer/platformer_controller.h"

LUM_DESCRIBE(Dudu::Platformer::PlatformerCamera, Engine::Behaviour,
             Fields(m_FollowsPlayer, m_HorizontalLookDistance, m_CameraOffset, m_LookAheadTrigger,
                    m_ResetSpeed, m_CameraSpeed, m_MinimumZoom, m_MaximumZoom, m_ZoomSpeed,
                    m_LookDirectionModifier, m_Target),
             Watched(m_LookAhead, m_ShakeDuration))

namespace Dudu::Platformer {

void PlatformerCamera::OnStart() {
    m_Camera = GetComponent<Camera>();
    SetLevelBounds();
    SetTarget(m_Target ? m_Target : FirstPlayer());
    m_NewPosition = GetObject()->GetPosition();
}

Ref<SceneObject> PlatformerCamera::FirstPlayer() const {
    const Ref<LevelManager> level = LevelManager::Instance();
    if (!level || level->GetPlayers().empty() || !level->GetPlayers().front())
        return nullptr;
    return level->GetPlayers().front()->GetObject();
}

void PlatformerCamera::SetTarget(Ref<SceneObject> target) {
    m_Target = target;
    m_TargetController = target ? target->GetComponent<PlatformerController>() : nullptr;
    if (!target)
        return;
    // Along the camera's view, so that the aim below keeps it this far from the target.
    m_OffsetZ = GetObject()->GetPosition().z - target->GetPosition().z;
    m_LastTargetPosition = target->GetPosition();
}

void PlatformerCamera::SetLevelBounds() {
    // This takes a copy, so a box changed later does not reach the camera until this runs again.
    if (const Ref<LevelManager> level = LevelManager::Instance())
        m_LevelBounds = level->GetLevelBounds();
}

void PlatformerCamera::Shake(float intensity, float duration, float decay) {
    m_ShakeIntensity = intensity;
    m_ShakeDuration = duration;
    m_ShakeDecay = decay;
}

void PlatformerCamera::OnFrame() {
    // A level that builds itself makes its player after the camera has started.
    if (!m_Target && m_FollowsPlayer) {
        if (const Ref<SceneObject> player = FirstPlayer())
            SetTarget(player);
    }
    FrameStep();
}

void PlatformerCamera::OnLateFrame() {
    LateFrameStep();
}

void PlatformerCamera::ZoomStep() {
    if (!m_Camera || !m_Camera->IsOrthographic() || !m_TargetController)
        return;
    // A top speed of zero counts as standing still, which avoids the division and gives the
    // minimum zoom. Half the top speed aims halfway between the two zooms.
    const float fastest = m_TargetController->GetParameters().MaxVelocity.Length();
    const float share =
        fastest > 0 ? Math::Clamp(m_TargetController->GetSpeed().Length() / fastest, 0.0f, 1.0f)
                    : 0;
    const float wanted = Math::Lerp(m_MinimumZoom, m_MaximumZoom, share);
    m_Camera->SetSize(Math::SmoothDamp(m_Camera->GetSize(), wanted, m_ZoomVelocity, m_ZoomSpeed,
                                       Math::Infinity, Time::Delta()));
}

void PlatformerCamera::LookAheadStep() {
    // The distance covered since the last late step. With a trigger of 0.1 and a look distance of
    // 3, a move of -0.2 sets the look-ahead to -3 at once; smaller moves let it slide back to
    // zero.
    const float moved = m_Target->GetPosition().x - m_LastTargetPosition.x;
    if (std::abs(moved) > m_LookAheadTrigger)
        m_LookAhead = Vector3(m_HorizontalLookDistance * (moved > 0 ? 1.0f : -1.0f), 0, 0);
    else
        m_LookAhead = Vector3::MoveTowards(m_LookAhead, {}, Time::Delta() * m_ResetSpeed);
}

Vector3 PlatformerCamera::SmoothTowards(Vector3 aim) {
    Vector3 position = Vector3::SmoothDamp(GetObject()->GetPosition(), aim, m_Velocity,
                                           m_CameraSpeed, Math::Infinity, Time::Delta());
    // The time left also scales the strength, so a shake dies down by itself. Intensity 0.5,
    // duration 2 and decay 1 shift the camera by up to 1 unit at first, by up to 0.5 after a
    // second, and end after two.
    if (m_ShakeDuration > 0) {
        position += Random::InsideUnitSphere() * m_ShakeIntensity * m_ShakeDuration;
        m_ShakeDuration -= m_ShakeDecay * Time::Delta();
    }
    return position;
}

void PlatformerCamera::FrameStep() {
    if (!m_FollowsPlayer || !m_Target || !m_TargetController)
        return;
    ZoomStep();
    LookAheadStep();
    const Vector3 forward = GetObject()->GetForward();
    // m_OffsetZ is signed: a camera at z -10 and a target at 0 give -10, which a forward of (0, 0,
    // 1) turns back into an aim at z -10.
    const Vector3 aim = m_Target->GetPosition() + m_LookAhead + forward * m_OffsetZ +
                        m_LookDirectionModifier + m_CameraOffset;
    m_NewPosition = SmoothTowards(aim);
}

Vector3 PlatformerCamera::KeepInBounds(Vector3 position) const {
    if (!m_Camera || !m_Camera->IsOrthographic() || m_LevelBounds.width <= 0 ||
        m_LevelBounds.height <= 0)
        return position;
    const float halfHeight = m_Camera->GetSize();
    const float halfWidth = halfHeight * m_Camera->GetAspect();
    const auto within = [](float value, float low, float high) {
        // The limits cross when the view is larger than the level, and the camera then sits in the
        // middle. For a level from -10 to 10, a half height of 5 allows -5 to 5, while 12 gives a
        // low of 2 and a high of -2, hence 0.
        return low > high ? (low + high) / 2 : Math::Clamp(value, low, high);
    };
    position.x = within(position.x, m_LevelBounds.x + halfWidth, m_LevelBounds.XMax() - halfWidth);
    position.y =
        within(position.y, m_LevelBounds.y + halfHeight, m_LevelBounds.YMax() - halfHeight);
    return position;
}

void PlatformerCamera::LateFrameStep() {
    if (!m_FollowsPlayer || !m_Target || !m_TargetController)
        return;
    // Clamped after smoothing and shaking, so that neither carries the view past the level's box.
    GetObject()->SetPosition(KeepInBounds(m_NewPosition));
    m_LastTargetPosition = m_Target->GetPosition();
}

}
