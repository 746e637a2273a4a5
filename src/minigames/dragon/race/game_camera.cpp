/*
 * Moves the race camera through interchangeable states: one follows a target, the other stands
 * still. The following state turns the target's position into a camera position that shows it at a
 * chosen screen point, then eases towards it each late frame. Both states call the camera's
 * onUpdate last, so a listener sees the position already set for that frame.
 */
#include "minigames/dragon/race/game_camera.h"

#include "engine/runtime/application.h"
#include "engine/ui/canvas/screen_points.h"
#include "minigames/framework/util/camera_util.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(DragonRacing::GameCameraState, Engine::Behaviour)
LUM_DESCRIBE(DragonRacing::GameCamera, Engine::Behaviour, Fields(boundMin, boundMax))
LUM_DESCRIBE(DragonRacing::CameraFollowTargetState, DragonRacing::GameCameraState,
             Fields(targetTransform, targetPosition, screenOffset, followSpeed, frustumSize,
                    keepRightOf, clearance))
LUM_DESCRIBE(DragonRacing::CameraInActiveState, DragonRacing::GameCameraState)

namespace DragonRacing {

void GameCameraState::OnCreate() {
    gameCamera = GetComponent<GameCamera>();
}

// Remembers the pose and the height band as they are at creation, since ResetToStart must undo
// later changes to the public bounds.
void GameCamera::OnCreate() {
    m_OriginPosition = GetObject()->GetLocalPosition();
    m_OriginRotation = GetObject()->GetLocalRotation();
    m_OriginBounds = {boundMin, boundMax};
}

// The target is set through the callback that runs before Startup, because Startup places the
// camera by it.
Ref<CameraFollowTargetState> GameCamera::SetFollowTarget(Ref<SceneObject> target) {
    return SetState<CameraFollowTargetState>(
        [target](CameraFollowTargetState& state) { state.targetTransform = target; });
}

Ref<CameraInActiveState> GameCamera::SetInActive() {
    return SetState<CameraInActiveState>();
}

void GameCamera::ResetToStart() {
    SetInActive();
    GetObject()->SetLocalPosition(m_OriginPosition);
    GetObject()->SetLocalRotation(m_OriginRotation);
    boundMin = m_OriginBounds.x;
    boundMax = m_OriginBounds.y;
}

void CameraFollowTargetState::OnCreate() {
    // The base call finds gameCamera, which the state uses for its height band and onUpdate.
    GameCameraState::OnCreate();
    m_Camera = GetComponent<Camera>();
    screenOffset.x += Screen::GetSafeArea().x;
}

// Works out where the camera must stand to show the target at the screen point, starting from the
// distance that fits frustumSize. The covered left edge may then push the point right and the
// camera back.
Vector3 CameraFollowTargetState::CalculateTargetPosition(Vector3 target) {
    const Ref<Camera> main = Camera::Main() ? Camera::Main() : m_Camera;
    float distance = Dudu::CameraUtil::GetCameraZToFit(main, frustumSize);
    const Vector2 screen = Dudu::GameUtil::GetScreenSize();
    const Vector2 dims = Dudu::GameUtil::GetScreenDims();
    Vector2 point{screen.x * screenOffset.x / dims.x, screen.y * screenOffset.y / dims.y};
    const float edge = CoveredLeft();
    // The view holds at least the frustum, and more of the world across a wide screen.
    const float perUnit = screen.y / std::max(frustumSize.x * screen.y / screen.x, frustumSize.y);
    // On a 2048 x 1536 screen a 60 x 25 frustum gives 1536 / max(45, 25), about 34 pixels per
    // world unit. A target at x 200 then has 1848 / 34, about 54 units, ahead of it.
    const float ahead = (screen.x - point.x) / perUnit;
    if (edge > 0 && ahead > 0) {
        // Seen further right, the target keeps as much of the world ahead of it in view as at its
        // own point, the view standing back to hold it: what comes at it shows as early. Its
        // middle stands `clearance` world units past the edge at the view's new scale.
        const float x = (edge * ahead + clearance * screen.x) / (ahead + clearance);
        // The point only ever moves right. In the example above, an edge at 400 with clearance 2.4
        // moves it from 200 to about 470, and the distance grows by 1848 / 1578, about 1.17.
        if (x > point.x) {
            distance *= (screen.x - point.x) / (screen.x - x);
            point.x = x;
        }
    }
    screenOffset.z = -distance;
    const Vector3 forward = GetObject()->GetForward();
    Vector3 direction = m_Camera->ScreenPointToRay(point).direction;
    // Scaled to length 1 along the view axis, so that multiplying by distance gives a depth; a ray
    // towards the screen's side is longer than its depth.
    direction = direction / Vector3::Dot(direction, forward);
    Vector3 goal = target - direction * distance;
    // Clamped last, so when the band holds the camera back the target leaves its screen height
    // instead.
    goal.y = Math::Clamp(goal.y, gameCamera->boundMin, gameCamera->boundMax);
    return goal;
}

float CameraFollowTargetState::CoveredLeft() const {
    float right = 0;
    for (const Ref<RectTransform>& rect : keepRightOf) {
        if (rect && rect->GetObject()->IsActive())
            right = std::max(right, ScreenPoints::GetScreenRect(rect).Max().x);
    }
    return right;
}

// Jumps straight to the goal, so a new target does not begin with a glide from the old position.
void CameraFollowTargetState::Startup() {
    if (targetTransform)
        GetObject()->SetPosition(targetPosition =
                                     CalculateTargetPosition(targetTransform->GetPosition()));
}

void CameraFollowTargetState::OnLateFrame() {
    if (targetTransform) {
        targetPosition = CalculateTargetPosition(targetTransform->GetPosition());
        const float dt = Time::Delta();
        const Vector3 now = GetObject()->GetPosition();
        // Each axis closes a share of the gap equal to its speed times the frame time. At 60
        // frames a second, 60 closes x and z fully while 4 closes about 7 percent of the height,
        // which smooths climbs and dives.
        GetObject()->SetPosition({Math::Lerp(now.x, targetPosition.x, followSpeed.x * dt),
                                  Math::Lerp(now.y, targetPosition.y, followSpeed.y * dt),
                                  Math::Lerp(now.z, targetPosition.z, followSpeed.z * dt)});
    }
    if (gameCamera->onUpdate)
        gameCamera->onUpdate();
}

void CameraInActiveState::Startup() {
    if (gameCamera->onUpdate)
        gameCamera->onUpdate();
}

void CameraInActiveState::OnLateFrame() {
    if (gameCamera->onUpdate)
        gameCamera->onUpdate();
}

}
