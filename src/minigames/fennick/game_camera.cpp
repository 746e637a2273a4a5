/*
 * Keeps the level in view and marks balls that leave it. GameCamera remembers its starting pose
 * and field of view, and both the reset and the fit to the screen work from those stored values.
 * Gliding is a state held in the camera's slot, while a shake is a separate component; both write
 * the object's position in their own frame steps. The boundary area asks the game camera to fit
 * first, then lays four trigger boxes just outside the resulting view, and each trigger reports
 * the balls that touch it.
 */
#include "minigames/fennick/game_camera.h"

#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "minigames/fennick/balls.h"
#include "minigames/framework/layout/window_resize_manager.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Fennick::GameCameraState, Engine::Behaviour)
LUM_DESCRIBE(Fennick::GameCameraMoveToPositionState, Fennick::GameCameraState,
             Fields(target, followSpeed))
LUM_DESCRIBE(Fennick::GameCamera::CameraShakeEffect, Engine::Behaviour,
             Fields(offsetMinX, offsetMaxX, offsetMinY, offsetMaxY, duration, isRelativeOffset,
                    resetToStart),
             Watched(passedTime))
LUM_DESCRIBE(Fennick::GameCamera, Engine::Behaviour, Fields(screenOffset), Watched(originPosition))
LUM_DESCRIBE(Fennick::GameAreaBoundaryTriggerArea, Engine::Behaviour,
             Fields(topCollider, bottomCollider, leftCollider, rightCollider),
             Methods(OnWindowDimensionsChanged))
LUM_DESCRIBE(Fennick::GameAreaBoundaryTrigger, Engine::Behaviour)

namespace Fennick {

namespace {

/// The levels are laid out for a screen this wide for its height.
constexpr float LevelAspect = 16.0f / 9;
/// A screen this near the levels' shape counts as theirs.
constexpr float NarrowerBelow = 0.999f;

}

void GameCamera::OnCreate() {
    originPosition = GetObject()->GetPosition();
    originRotation = GetObject()->GetRotation();
    // Read before the first fit changes it. FitToScreen does nothing while this is still zero.
    if (const Ref<Camera> camera = GetComponent<Camera>())
        m_FieldOfView = camera->GetFieldOfView();
    FitToScreen();
}

void GameCamera::FitToScreen() {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera || m_FieldOfView <= 0)
        return;
    // On a 4:3 screen this is 0.75. A field of view of 60 degrees then has a half tangent of
    // 0.577, which becomes 0.770 and gives about 75.2 degrees.
    const float narrower = camera->GetAspect() / LevelAspect;
    if (narrower >= NarrowerBelow) {
        camera->SetFieldOfView(m_FieldOfView);
        return;
    }
    // Visible width goes with the tangent of the half angle times the aspect, so the tangent is
    // divided, not the angle. Starting from the stored view keeps the fit from growing each time
    // OnLateFrame repeats it.
    const float halfTangent = std::tan(m_FieldOfView * Math::DegToRad / 2) / narrower;
    camera->SetFieldOfView(2 * std::atan(halfTangent) * Math::RadToDeg);
}

void GameCamera::ResetToStart() {
    GetObject()->SetPose(originPosition, originRotation);
}

Ref<GameCameraMoveToPositionState> GameCamera::MoveToPosition(Vector3 target) {
    return SetState<GameCameraMoveToPositionState>(
        [target](GameCameraMoveToPositionState& state) { state.target = target; });
}

Ref<GameCamera::CameraShakeEffect> GameCamera::AddShake(float shakeAmount, float duration,
                                                        bool isRelativeOffset, bool resetToStart) {
    // One shake runs at a time. The old one goes at once, not at the end of the frame, and a shake
    // that has already finished and awaits removal is passed over.
    if (const Ref<CameraShakeEffect> running = GetComponent<CameraShakeEffect>(Search::SkipDoomed))
        DestroyNow(running);
    const Ref<CameraShakeEffect> shake = AddComponent<CameraShakeEffect>();
    shake->isRelativeOffset = isRelativeOffset;
    shake->resetToStart = resetToStart;
    shake->offsetMinX = 0.1f * shakeAmount;
    shake->offsetMinY = 0.05f * shakeAmount;
    shake->offsetMaxY = 0.1f * shakeAmount;
    shake->duration = duration;
    return shake;
}

void GameCameraMoveToPositionState::OnCreate() {
    gameCamera = GetComponent<GameCamera>();
}

// The state does not end on arrival: it keeps drawing the camera to the target until it is
// replaced or removed.
void GameCameraMoveToPositionState::OnFrame() {
    // The pan follows faster than the zoom; real time, so the slow motion does not stretch it.
    const float step = Time::UnscaledDelta();
    const Vector3 at = GetObject()->GetPosition();
    const auto follow = [step](float from, float to, float speed) {
        // At 1/60 s a speed of 5 closes about 8% of the gap and a speed of 2 about 3%. The clamp
        // keeps a long frame from overshooting.
        return Math::Lerp(from, to, std::clamp(step * speed, 0.0f, 1.0f));
    };
    GetObject()->SetPosition({follow(at.x, target.x, followSpeed.x),
                              follow(at.y, target.y, followSpeed.y),
                              follow(at.z, target.z, followSpeed.z)});
}

void GameCamera::CameraShakeEffect::OnCreate() {
    startPosition = GetObject()->GetPosition();
}

void GameCamera::CameraShakeEffect::OnFrame() {
    passedTime += Time::UnscaledDelta();
    // A duration of zero ends here on the first frame, before any jolt.
    if (passedTime >= duration) {
        // Without the reset the camera stays where the last jolt left it; relative jolts add up,
        // so that can be some way from the start.
        if (resetToStart)
            GetObject()->SetPosition(startPosition);
        Destroy(Ref<CameraShakeEffect>(this));
        return;
    }
    // Smaller as the shake runs out, and small in slow motion.
    const float fade = 1 - passedTime / std::max(duration, 0.0001f);
    // The time scale multiplies the size only: at half speed the jolt is half as large, yet the
    // shake still lasts its full real time.
    const auto offset = [fade](float low, float high) {
        return Dudu::RandomUtil::GetRange(Math::Lerp(high, low, fade), low) *
               float(Dudu::RandomUtil::GetDirection()) * Time::GetScale();
    };
    const Vector3 move{offset(offsetMinX, offsetMaxX), offset(offsetMinY, offsetMaxY), 0};
    if (isRelativeOffset)
        GetObject()->MoveBy(move);
    else
        GetObject()->SetPosition(startPosition + move);
}

void GameAreaBoundaryTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (!other || other->GetObject()->GetTag() != GameTagName::CHARACTER)
        return;
    if (const Ref<Character> ball = other->GetObject()->GetComponent<Character>())
        ball->SetIsOutOfBounds();
}

// Without a resize manager the edges are placed once and stay there.
void GameAreaBoundaryTriggerArea::OnStart() {
    SnapToBounds();
    if (Dudu::WindowResizeManager::IsAvailable())
        Dudu::WindowResizeManager::Instance()->onDimensionsChanged.Add(
            this, &GameAreaBoundaryTriggerArea::OnWindowDimensionsChanged);
}

void GameAreaBoundaryTriggerArea::SnapToBounds() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !topCollider || !bottomCollider || !leftCollider || !rightCollider)
        return;
    // The edges follow the view as the game camera fits it to the screen.
    if (const Ref<GameCamera> game = camera->GetComponent<GameCamera>())
        game->FitToScreen();
    // The view's corners are taken at this object's own depth, because a perspective view widens
    // with distance. With the area at z 0 and the camera at z -65 the depth is 65.
    const float depth = GetObject()->GetPosition().z - camera->GetObject()->GetPosition().z;
    const Vector3 topLeft = camera->ViewportToWorldPoint({0, 1, depth});
    const Vector3 bottomRight = camera->ViewportToWorldPoint({1, 0, depth});
    const float topHeight = topCollider->GetSize().y;
    const float bottomHeight = bottomCollider->GetSize().y;
    const float leftWidth = leftCollider->GetSize().x;
    const float rightWidth = rightCollider->GetSize().x;
    // One extra thickness makes neighbouring boxes overlap at the corners, so no ball slips out
    // between them. A view 70 wide and 40 high with boxes 2 thick gives sides 42 high and a top 72
    // wide. Only one axis of each box is moved below, so the other must already be centred on the
    // view.
    const float height = topLeft.y - bottomRight.y + topHeight;
    const float width = bottomRight.x - topLeft.x + leftWidth;
    const auto moveX = [](const Ref<BoxCollider2D>& box, float x) {
        const Vector3 at = box->GetObject()->GetPosition();
        box->GetObject()->SetPosition({x, at.y, at.z});
    };
    const auto moveY = [](const Ref<BoxCollider2D>& box, float y) {
        const Vector3 at = box->GetObject()->GetPosition();
        box->GetObject()->SetPosition({at.x, y, at.z});
    };
    leftCollider->SetSize({leftWidth, height});
    rightCollider->SetSize({rightWidth, height});
    // Shifted outward by half the width, so the inner face lies on the view's edge: an edge at -35
    // and a width of 2 put the centre at -36.
    moveX(leftCollider, topLeft.x - leftWidth / 2);
    moveX(rightCollider, bottomRight.x + rightWidth / 2);
    topCollider->SetSize({width, topHeight});
    bottomCollider->SetSize({width, bottomHeight});
    moveY(topCollider, topLeft.y + topHeight / 2);
    moveY(bottomCollider, bottomRight.y - bottomHeight / 2);
}

}
