/*
 * Moves the dart game's camera and keeps the scenery filled around it. GameCamera's move and
 * follow methods each set a state component on the camera's object; the state works out its goal
 * in Startup, moves the object frame by frame and calls the camera's onUpdate after each move.
 * Goals pass through ClampPositionWithinBounds, which limits x and y but not depth.
 * SceneScrollableView moves scene content by dragging instead, and the background classes measure
 * the main camera's view in late frames to stretch or tile their sprites across it.
 */
#include "minigames/dragon/darts/camera.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/dragon/darts/game_manager.h"
#include "minigames/dragon/darts/player.h"
#include "minigames/dragon/darts/targets.h"
#include "minigames/framework/layout/window_resize_manager.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE_RECORD(VenomTargets::GameCameraLimit, Fields(min, max))
LUM_DESCRIBE(VenomTargets::GameCameraState, Engine::Behaviour)
LUM_DESCRIBE(VenomTargets::CameraFollowTargetState, VenomTargets::GameCameraState,
             Fields(zoomLevel, zoomTime), Watched(passedTime))
LUM_DESCRIBE(VenomTargets::CameraMoveToCurrentTargetState, VenomTargets::GameCameraState,
             Fields(startDelay, durationTime, deltaSpeed))
LUM_DESCRIBE(VenomTargets::CameraMoveToPositionState, VenomTargets::GameCameraState,
             Fields(durationTime, startDelay, deltaSpeed, targetPosition))
LUM_DESCRIBE(VenomTargets::CameraShakeEffect, Engine::Behaviour,
             Fields(offsetMinX, offsetMaxX, offsetMinY, offsetMaxY, duration, resetPositionOnDone))
LUM_DESCRIBE(VenomTargets::GameCamera, Engine::Behaviour,
             Fields(boundsX, boundsY, yOffset, distanceOriginZFactor, screenScaleZRatio),
             Watched(distanceZFactor))
LUM_DESCRIBE(VenomTargets::SceneScrollableView, Engine::Behaviour,
             Fields(contentTransform, isInteractionEnabled, dragSpeed, velocityDamping,
                    positionDamping, minScrollX, maxScrollX, disabled),
             Watched(targetPosition, velocity, isDragging))
LUM_DESCRIBE(VenomTargets::BackgroundFill, Engine::Behaviour,
             Fields(spriteRenderer, isLockedToCamera))
LUM_DESCRIBE(VenomTargets::BackgroundParralaxElement, Engine::Behaviour, Fields(spriteRenderer))
LUM_DESCRIBE(VenomTargets::BackgroundParralaxLayer, Engine::Behaviour,
             Fields(SourceTemplate, elementSize, scrollSpeed, manualUpdate))

namespace VenomTargets {
namespace {

constexpr float HurrySpeed = 5;
constexpr float CharacterLead = 1.8f;
constexpr float NearestPositionZ = -10;
constexpr float FillOverscan = 1.2f;
constexpr float MaxVelocityKeep = 0.9f;

/// The world x of the left and right edges of the main camera's view at depth `z`.
std::pair<float, float> ViewEdges(float z) {
    // Without a main camera the view has no width, and both edges are 0.
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return {0, 0};
    // The viewport call takes depth as a distance from the camera, not a world z: a camera at -10
    // and a layer at 5 give 15.
    const float distance = z - camera->GetObject()->GetPosition().z;
    const float left = camera->ViewportToWorldPoint({0, 0.5f, distance}).x;
    const float right = camera->ViewportToWorldPoint({1, 0.5f, distance}).x;
    return {left, right};
}

}

void GameCameraState::OnCreate() {
    gameCamera = GetComponent<GameCamera>();
}

// The depth blend needs a fixed starting point, because the object's own z changes on each frame
// of the follow.
void CameraFollowTargetState::Startup() {
    zoomOrigin = GetObject()->GetPosition().z;
}

// The factor f grows from 0 to 1 over zoomTime. Depth is blended from the fixed origin: from -10
// to -6 with f at 0.25 it is -9. For x and y the blend starts from the present position, so the
// camera closes in on a moving target and, once f is 1, sits on it within the bounds. While there
// is no target, time does not run either.
void CameraFollowTargetState::OnLateFrame() {
    if (!target)
        return;
    passedTime += Time::Delta();
    const float f = std::clamp(passedTime / zoomTime, 0.f, 1.f);
    const Vector3 at = GetObject()->GetPosition();
    const Vector3 goal = target->GetPosition();
    const Vector3 next{at.x + (goal.x - at.x) * f, at.y + (goal.y - at.y) * f,
                       zoomOrigin + (zoomLevel - zoomOrigin) * f};
    GetObject()->SetPosition(gameCamera->ClampPositionWithinBounds(next));
    gameCamera->onUpdate();
}

// Frames the character and the current target together by aiming at the midpoint between them. If
// either is missing no motion is made, so the camera stays where it is and onComplete does not
// run.
void CameraMoveToCurrentTargetState::Startup() {
    const Ref<VenomTargetsGameManager> manager = VenomTargetsGameManager::Instance();
    const Ref<Player> player = manager ? manager->CurrentPlayer() : Ref<Player>();
    if (!manager || !manager->currentTarget || !player || !player->character) {
        Log::Warning("[GameCamera] There is no target and character to frame");
        return;
    }
    // The lead is in the character's own space, so it turns and scales with the character.
    const Vector3 c = player->character->GetObject()->TransformPoint({CharacterLead, 0, 0});
    const Ref<SceneObject> framed = manager->currentTarget->cameraTargetTransform
                                        ? manager->currentTarget->cameraTargetTransform
                                        : manager->currentTarget->GetObject();
    const Vector3 t = framed->GetPosition();
    // The midpoint of x 2 and x 12 is 7. The y offset is added before clamping, so it cannot push
    // the goal outside the bounds.
    Vector3 goal = gameCamera->ClampPositionWithinBounds(
        {c.x + 0.5f * (t.x - c.x), c.y + 0.5f * (t.y - c.y) + gameCamera->yOffset, 0});
    const float zoomOffset =
        manager->sceneContainer ? manager->sceneContainer->cameraZoomOffset : 0;
    // The farther apart the two are, the more the depth changes, with height counting half. With
    // no offset, a factor of -0.5 and gaps of 10 across and 4 up, z is -5 - 1 = -6. cameraMaxZoom
    // is the lower limit here, so it must be the smaller number.
    goal.z = std::clamp(zoomOffset + std::abs(t.x - c.x) * gameCamera->distanceZFactor +
                            std::abs(t.y - c.y) * gameCamera->distanceZFactor * 0.5f,
                        WorldConstants::cameraMaxZoom, WorldConstants::cameraMinZoom);
    m_Motion = Dudu::MakeMotion<Dudu::PositionMotion>(
        {durationTime, Dudu::Quadratic::easeOut, startDelay}, goal, GetObject(), false);
    m_Motion->deltaSpeed = deltaSpeed;
}

// Hurries the move instead of jumping to its end, so onComplete still comes from OnLateFrame. The
// field is set as well, so a call made before Startup has built the motion still takes effect.
void CameraMoveToCurrentTargetState::SetComplete() {
    deltaSpeed = HurrySpeed;
    if (m_Motion)
        m_Motion->deltaSpeed = HurrySpeed;
}

void CameraMoveToCurrentTargetState::OnLateFrame() {
    if (!m_Motion)
        return;
    m_Motion->Update(Time::Delta());
    gameCamera->onUpdate();
    if (!m_Motion->IsComplete())
        return;
    m_Motion = nullptr;
    // The callback may set a new camera state, so it runs after RemoveState, which would otherwise
    // take the new state away. It is copied first because this state is being given up.
    const Action<> done = onComplete;
    gameCamera->RemoveState();
    done();
}

void CameraMoveToPositionState::Startup() {
    // The depth asked for is ignored: the camera always goes to NearestPositionZ, and just x and y
    // come from the target.
    Vector3 goal = targetPosition;
    goal.z = NearestPositionZ;
    goal = gameCamera->ClampPositionWithinBounds(goal);
    m_Motion = Dudu::MakeMotion<Dudu::PositionMotion>(
        {durationTime, Dudu::Quadratic::easeOut, startDelay}, goal, GetObject(), false);
    m_Motion->deltaSpeed = deltaSpeed;
}

void CameraMoveToPositionState::SetComplete() {
    deltaSpeed = HurrySpeed;
    if (m_Motion)
        m_Motion->deltaSpeed = HurrySpeed;
}

// Unlike the move to the current target, this state does not remove itself when done. The flag
// keeps onComplete from running again on later frames.
void CameraMoveToPositionState::OnFrame() {
    if (!m_Motion || m_HasCompleted)
        return;
    m_Motion->Update(Time::Delta());
    gameCamera->onUpdate();
    if (m_Motion->IsComplete()) {
        m_HasCompleted = true;
        onComplete();
    }
}

void CameraShakeEffect::OnCreate() {
    // Each frame's offset is taken from this point, not from the last shaken position, so the
    // shake does not drift.
    startPosition = GetObject()->GetPosition();
}

void CameraShakeEffect::OnLateFrame() {
    passedTime += Time::Delta();
    if (passedTime >= duration) {
        if (resetPositionOnDone)
            GetObject()->SetPosition(startPosition);
        Destroy(Ref<CameraShakeEffect>(this));
        return;
    }
    // Sign and size are drawn apart, so the offset jumps to either side and skips the middle: a
    // range of 0.1 to 0.2 gives -0.2 to -0.1 or 0.1 to 0.2.
    const float sx = Random::Value() < 0.5f ? -1.f : 1.f;
    const float sy = Random::Value() < 0.5f ? -1.f : 1.f;
    GetObject()->SetPosition(startPosition + Vector3{sx * Random::Range(offsetMinX, offsetMaxX),
                                                     sy * Random::Range(offsetMinY, offsetMaxY),
                                                     0});
}

void GameCamera::OnStart() {
    UpdateZoomFactor();
    if (Dudu::WindowResizeManager::IsAvailable())
        Dudu::WindowResizeManager::Instance()->onDimensionsChanged.Add(
            this, &GameCamera::UpdateZoomFactor);
}

void GameCamera::OnDestroy() {
    if (Dudu::WindowResizeManager::IsAvailable())
        Dudu::WindowResizeManager::Instance()->onDimensionsChanged.Remove(
            this, &GameCamera::UpdateZoomFactor);
}

// At an aspect ratio of 1 the factor is just distanceOriginZFactor. With -1 for that, a screen
// ratio of 0.5 and an aspect of 1.5, it becomes -1 - 0.25 = -1.25. MoveToCurrentTarget reads it
// once in Startup, so a resize changes the next such move and not one under way.
void GameCamera::UpdateZoomFactor() {
    const float r = Dudu::GameUtil::GetScreenAspectRatio();
    distanceZFactor = distanceOriginZFactor + (1 - r) * screenScaleZRatio;
}

Ref<CameraFollowTargetState> GameCamera::FollowTarget(Ref<SceneObject> target) {
    return SetState<CameraFollowTargetState>(
        [&](CameraFollowTargetState& state) { state.target = target; });
}

Ref<CameraMoveToCurrentTargetState> GameCamera::MoveToCurrentTarget(float durationTime,
                                                                    Action<> onComplete,
                                                                    float startDelay,
                                                                    float deltaSpeed) {
    // Startup copies the times and speed into the motion, so changing these fields afterwards does
    // not alter a move under way; SetComplete therefore writes to the motion too.
    return SetState<CameraMoveToCurrentTargetState>([&](CameraMoveToCurrentTargetState& state) {
        state.durationTime = durationTime;
        state.onComplete = onComplete;
        state.startDelay = startDelay;
        state.deltaSpeed = deltaSpeed;
    });
}

Ref<CameraMoveToPositionState> GameCamera::MoveToPosition(Vector3 target, float durationTime,
                                                          Action<> onComplete, float startDelay,
                                                          float deltaSpeed) {
    return SetState<CameraMoveToPositionState>([&](CameraMoveToPositionState& state) {
        state.targetPosition = target;
        state.durationTime = durationTime;
        state.onComplete = onComplete;
        state.startDelay = startDelay;
        state.deltaSpeed = deltaSpeed;
    });
}

Vector3 GameCamera::ClampPositionWithinBounds(Vector3 position) const {
    if (position.x < boundsX.min)
        position.x = boundsX.min;
    else if (position.x > boundsX.max)
        position.x = boundsX.max;
    if (position.y > boundsY.max)
        position.y = boundsY.max;
    else if (position.y < boundsY.min)
        position.y = boundsY.min;
    return position;
}

// Places the camera as asked, with no clamping and no onUpdate call.
void GameCamera::SetPosition(Vector3 position) {
    GetObject()->SetPosition(position);
}

void GameCamera::AddShake(float amount) {
    // Earlier shakes are removed at once, as two running together would both write the camera's
    // position in the same frame.
    for (const Ref<CameraShakeEffect>& shake : GetObject()->GetComponents<CameraShakeEffect>())
        DestroyNow(shake);
    const auto shake = GetObject()->AddComponent<CameraShakeEffect>();
    shake->offsetMinY = 0.05f * amount;
    shake->offsetMaxY = 0.1f * amount;
    shake->offsetMinX = 0.1f * amount;
    shake->duration = Random::Range(0.1f, 0.2f);
}

void SceneScrollableView::OnCreate() {
    if (contentTransform)
        targetPosition = originPosition = contentTransform->GetPosition();
}

// The target and velocity must be reset along with the content, or OnFrame would slide it away
// from the start again.
void SceneScrollableView::ResetToStart() {
    contentTransform->SetPosition(originPosition);
    targetPosition = originPosition;
    velocity = {};
    lastDragPosition = {};
}

void SceneScrollableView::ClearContents() {
    for (const Ref<SceneObject>& child : contentTransform->GetChildren())
        Destroy(child);
}

Vector3 SceneScrollableView::GetWorldPosition(Vector3 screenPosition, Vector3 at) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return at;
    // Measuring at the depth of `at` makes a finger's movement on screen match the distance
    // covered at that depth.
    screenPosition.z = at.z - camera->GetObject()->GetPosition().z;
    return camera->ScreenToWorldPoint(screenPosition);
}

void SceneScrollableView::OnFrame() {
    if (disabled || !isUpdating || !contentTransform)
        return;
    const std::span<const Touch> touches = Input::GetTouches();
    if (!touches.empty() && isInteractionEnabled) {
        dragInputPosition += Vector3{touches[0].movement.x, touches[0].movement.y, 0};
        const Vector3 world = GetWorldPosition(dragInputPosition, targetPosition);
        // A zero last position means no drag point is known yet. The first sample then just sets
        // the reference; otherwise the whole world x would be added as speed.
        if (lastDragPosition != Vector3{})
            velocity.x += (world.x - lastDragPosition.x) * dragSpeed;
        lastDragPosition = world;
    }
    targetPosition += velocity;
    // The factor is the share of velocity kept: a damping of 30 over 1/60 s keeps half. The cap at
    // 0.9 makes the glide die out even when a frame is long.
    velocity *= std::min(MaxVelocityKeep, velocityDamping * Time::Delta());
    // The limit is put on the target, and the content then eases up to the edge.
    targetPosition.x = std::clamp(targetPosition.x, minScrollX, maxScrollX);
    const Vector3 at = contentTransform->GetPosition();
    // A damping of 6 over 1/60 s covers a tenth of the remaining way. The cap at 1 keeps a long
    // frame from overshooting the target.
    const float f = std::min(1.f, positionDamping * Time::Delta());
    contentTransform->SetPosition(at + (targetPosition - at) * f);
}

void SceneScrollableView::OnPointerDown(const PointerEvent& pointer) {
    if (!isInteractionEnabled)
        return;
    isMouseDown = true;
    worldPressPosition = GetWorldPosition({pointer.position.x, pointer.position.y, 0},
                                          contentTransform->GetPosition());
}

void SceneScrollableView::OnPointerUp(const PointerEvent&) {
    isMouseDown = false;
}

void SceneScrollableView::OnBeginDrag(const PointerEvent& pointer) {
    if (disabled || !isInteractionEnabled)
        return;
    dragInputPosition = {pointer.position.x, pointer.position.y, 0};
    // A new drag catches content that is still gliding. The reference point is set under the
    // finger, so the first movement counts from there.
    velocity = {};
    lastDragPosition = GetWorldPosition(dragInputPosition, contentTransform->GetPosition());
}

void SceneScrollableView::OnDrag(const PointerEvent& pointer) {
    if (disabled || !isInteractionEnabled)
        return;
    if (dragInputPosition.z == -1)
        dragInputPosition = {pointer.position.x, pointer.position.y, 0};
    isDragging = true;
    AddDragMovement(pointer.movement);
}

// A drag feeds the velocity, not the position, which OnFrame moves. With a dragSpeed of 0.2, a
// movement of 0.5 world units adds 0.1. Vertical movement has no effect on the velocity.
void SceneScrollableView::AddDragMovement(Vector2 movement) {
    dragInputPosition += Vector3{movement.x, movement.y, 0};
    const Vector3 world = GetWorldPosition(dragInputPosition, contentTransform->GetPosition());
    velocity.x += (world.x - lastDragPosition.x) * dragSpeed;
    lastDragPosition = world;
}

void SceneScrollableView::OnEndDrag(const PointerEvent&) {
    if (disabled || !isInteractionEnabled)
        return;
    isDragging = false;
    // Clears the reference for the next drag. The velocity is left alone, so the content glides on
    // after release.
    lastDragPosition = {};
}

void BackgroundFill::OnLateFrame() {
    if (!spriteRenderer)
        return;
    const Vector3 at = GetObject()->GetPosition();
    const auto [left, right] = ViewEdges(at.z);
    const Vector2 size = spriteRenderer->GetSize();
    // The width is remeasured each late frame, since it changes with zoom and window shape: a view
    // 10 wide gets a sprite 12 wide. The height is kept.
    spriteRenderer->SetSize({FillOverscan * (right - left), size.y});
    // Switched on after sizing, so a renderer that starts out disabled is not seen at its old
    // width.
    spriteRenderer->SetEnabled(true);
    if (isLockedToCamera) {
        if (const Ref<Camera> camera = Camera::Main())
            GetObject()->SetPosition({camera->GetObject()->GetPosition().x, at.y, at.z});
    }
}

// Without a sprite the element counts as a point at its own x.
float BackgroundParralaxElement::Left() const {
    return spriteRenderer ? spriteRenderer->GetBounds().Min().x : GetObject()->GetPosition().x;
}

float BackgroundParralaxElement::Right() const {
    return spriteRenderer ? spriteRenderer->GetBounds().Max().x : GetObject()->GetPosition().x;
}

// Relies on `elements` running from left to right, an order AddElement keeps. An empty layer has
// both edges at 0, so tiling starts there.
float BackgroundParralaxLayer::Left() const {
    return elements.empty() ? 0 : elements.front()->Left();
}

float BackgroundParralaxLayer::Right() const {
    return elements.empty() ? 0 : elements.back()->Right();
}

// With manualUpdate set, the layer changes just when its owner calls Invalidate.
void BackgroundParralaxLayer::OnLateFrame() {
    if (!manualUpdate)
        Invalidate();
}

void BackgroundParralaxLayer::AddElement(float x, bool first) {
    const auto element = Instantiate<BackgroundParralaxElement>(SourceTemplate, GetObject());
    const Vector3 at = GetObject()->GetPosition();
    element->GetObject()->SetPosition({x, at.y, at.z});
    if (first)
        elements.insert(elements.begin(), element);
    else
        elements.push_back(element);
}

void BackgroundParralaxLayer::Invalidate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !SourceTemplate)
        return;
    // The shift comes before the edges are compared because the elements are children and move
    // with the layer. At a speed of 0.25, a camera at x 8 puts the layer at 2. A speed of 0 leaves
    // the layer where it is.
    if (scrollSpeed > 0) {
        Vector3 at = GetObject()->GetPosition();
        at.x = camera->GetObject()->GetPosition().x * scrollSpeed;
        GetObject()->SetPosition(at);
    }
    const auto [left, right] = ViewEdges(GetObject()->GetPosition().z);
    // New elements are placed by their centres, half an elementSize beyond the edge. With size 10,
    // an edge at -5 and a view from -12, one centred at -10 reaches -15 and ends the loop. Sprites
    // need to be elementSize wide to meet without gaps, and each one must move the edge outwards
    // or the loop would not end.
    while (left < Left())
        AddElement(Left() - elementSize / 2, true);
    while (right > Right())
        AddElement(Right() + elementSize / 2, false);
    // Going backwards lets an element be erased without shifting those still to be checked. One
    // that just touches the edge of the view is kept.
    for (int i = int(elements.size()) - 1; i >= 0; --i) {
        const Ref<BackgroundParralaxElement> element = elements[i];
        if (element->Right() < left || element->Left() > right) {
            Destroy(element->GetObject());
            elements.erase(elements.begin() + i);
        }
    }
}

}
