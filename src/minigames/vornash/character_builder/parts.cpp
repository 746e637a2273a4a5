/*
 * Takes a part from its slot to the character. The slot makes the part from a template and scales
 * it to its room; the part then passes through state components that show it, let it be dragged,
 * drop it, hide it and highlight it. The draggable state turns mouse or fingers into a target
 * pose, glides the part towards it and tells listeners through the part's callbacks. The states
 * share the part's flags and `slotScale`, by which the draggable state divides, so the slot must
 * fit the part before that state is made.
 */
#include "minigames/vornash/character_builder/parts.h"

#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/motion/property_motions.h"
#include "minigames/framework/util/camera_util.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/vornash/character_builder/player.h"
#include "minigames/vornash/character_builder/sounds.h"
#include "minigames/vornash/character_builder/template_manager.h"

LUM_DESCRIBE(Vornash::How2Make::PartState, Engine::Behaviour)
LUM_DESCRIBE(Vornash::How2Make::Part, Engine::Behaviour,
             Fields(PreviewTemplate, angleOffsets, startAngle, characterType, id, borderObject,
                    isInteractionEnabled),
             Watched(isDragging, isRotating, isWithinDropArea, isUsed, slotScale))
LUM_DESCRIBE(Vornash::How2Make::PartShowState, Vornash::How2Make::PartState)
LUM_DESCRIBE(Vornash::How2Make::PartDraggableState, Vornash::How2Make::PartState,
             Watched(targetAngle, isLocked))
LUM_DESCRIBE(Vornash::How2Make::PartDroppedState, Vornash::How2Make::PartState)
LUM_DESCRIBE(Vornash::How2Make::PartHighlightState, Vornash::How2Make::PartState)
LUM_DESCRIBE(Vornash::How2Make::PartInActiveState, Vornash::How2Make::PartState)
LUM_DESCRIBE(Vornash::How2Make::PartSlot, Engine::Behaviour, Fields(PartTemplates, room))
LUM_DESCRIBE(Vornash::How2Make::PartPreview, Engine::Behaviour, Fields(borderObject))
LUM_DESCRIBE(Vornash::How2Make::HintPart, Engine::Behaviour, Fields(id))
LUM_DESCRIBE(Vornash::How2Make::TargetPart, Engine::Behaviour, Fields(id))

namespace Vornash::How2Make {

using namespace Dudu;

namespace {

// A part that is held or just appearing is drawn one step above those at rest in the same layer; a
// dropped one moves to the layer of the character.
constexpr SortOrder InFront{SortingLayer::Foreground, 111};
constexpr SortOrder InScene{SortingLayer::Foreground, 110};
constexpr SortOrder OnCharacter{SortingLayer::Default, 10};

/// Reach around a pointer within which a part can be picked up.
constexpr float PickRadius = 0.35f;
/// A part let go this close to its slot is home, and its ghost goes.
constexpr float HomeDistance = 0.1f;
/// A part let go farther than this from its slot whooshes back.
constexpr float WhooshDistance = 0.3f;
/// Share of the collider's height that the held part may reach past the view's edges.
constexpr float EdgeAllowance = 0.4f;
/// Shares of its full size a second by which a part grows as it is picked up from its slot, and
/// shrinks as it flies back.
constexpr float GrowSpeed = 5;
constexpr float FadeOutSeconds = 1;
constexpr char HighlightStrength[] = "_AddStrength";
constexpr float HighlightPeak = 0.6f;
constexpr float GhostAlpha = 0.3f;
constexpr Color GhostBorder{190 / 255.0f, 190 / 255.0f, 190 / 255.0f, 1};

bool AnyHeld(const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, [](Key key) { return Input::IsHeld(key); });
}

bool AnyPressed(const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, [](Key key) { return Input::WasPressed(key); });
}

/// The fingers down in this frame, each once; none where the device has no touch screen.
std::vector<Touch> LiveTouches() {
    std::vector<Touch> touches;
    if (!Input::IsTouchSupported())
        return touches;
    // Touches made by the mouse are left out, so that a mouse is handled by `StepPointer` and not
    // as a finger.
    for (const Touch& touch : Input::GetTouches())
        if (!touch.IsOver() && !touch.isMouse &&
            std::ranges::none_of(
                touches, [&](const Touch& seen) { return seen.fingerId == touch.fingerId; }))
            touches.push_back(touch);
    return touches;
}

// Sprites on inactive objects are not found here, unlike in `Part::Sprites`.
std::vector<Ref<SpriteRenderer>> ActiveChildSprites(const SceneObject& root) {
    std::vector<Ref<SpriteRenderer>> sprites;
    for (const Ref<SpriteRenderer>& sprite : root.GetComponentsInChildren<SpriteRenderer>())
        sprites.push_back(sprite);
    return sprites;
}

}

// A state that overrides this must call it before it uses `part`.
void PartState::OnCreate() {
    part = GetComponent<Part>();
}

void Part::OnCreate() {
    // Gathered once, inactive ones included; picking compares its hits with this list.
    currentColliders = GetObject()->GetComponentsInChildren<Collider2D>(Search::WithInactive);
    sortingGroup = GetComponent<SortingGroup>();
    // Remembered from the start, while the part hangs under the slot that made it.
    currentSlot = CurrentSlot();
}

void Part::SetBorderVisible(bool value) {
    if (borderObject)
        borderObject->SetActive(value);
}

std::vector<Ref<SpriteRenderer>> Part::Sprites() const {
    return GetObject()->GetComponentsInChildren<SpriteRenderer>(Search::WithInactive);
}

// Switches the renderers and not the object, so the states and motions of a hidden part keep
// running.
void Part::SetVisible(bool value) {
    for (const Ref<SpriteRenderer>& sprite : Sprites())
        sprite->SetEnabled(value);
}

void Part::SetPlayHighlight() {
    SetState<PartHighlightState>();
}

// Kept without duplicates, so that one removal is enough to take an object out.
void Part::AddCollidedObject(Ref<SceneObject> object) {
    if (std::ranges::find(dropAreaObjects, object) == dropAreaObjects.end())
        dropAreaObjects.push_back(object);
}

void Part::RemoveCollidedObject(Ref<SceneObject> object) {
    std::erase(dropAreaObjects, object);
}

void Part::OnOverlapBegin(Ref<Collider2D> other) {
    if (other->GetObject()->GetTag() != GameTagName::CHARACTER)
        return;
    AddCollidedObject(other->GetObject());
    // The part counts as inside while at least one character object is touched: leaving one of two
    // keeps the flag true.
    isWithinDropArea = !dropAreaObjects.empty();
}

void Part::OnOverlapEnd(Ref<Collider2D> other) {
    if (other->GetObject()->GetTag() != GameTagName::CHARACTER)
        return;
    RemoveCollidedObject(other->GetObject());
    isWithinDropArea = !dropAreaObjects.empty();
}

void Part::SetMasked(bool value) {
    for (const Ref<SpriteRenderer>& sprite : Sprites())
        sprite->SetMasking(value ? Masking::Inside : Masking::None);
}

void Part::RemoveBorder() {
    // The reference is emptied as the border goes, so a second call, or a later
    // `SetBorderVisible`, does nothing.
    if (borderObject)
        DestroyNow(std::exchange(borderObject, {}));
}

void Part::SetSortingOrder(SortingLayer layer, int order) {
    // Looked up again when there is none yet, as in a call that comes before `OnCreate`.
    if (!sortingGroup)
        sortingGroup = GetComponent<SortingGroup>();
    if (!sortingGroup)
        return;
    sortingGroup->SetSortingLayer(layer);
    sortingGroup->SetSortingOrder(order);
}

void Part::SetSortingOrderInFront() {
    SetSortingOrder(InFront.layer, InFront.order);
}

void Part::SetSortingOrderInScene() {
    SetSortingOrder(InScene.layer, InScene.order);
}

void Part::SetSortingOrderDefault() {
    SetSortingOrder(OnCharacter.layer, OnCharacter.order);
}

Ref<PartSlot> Part::CurrentSlot() const {
    return GetObject()->GetComponentInParent<PartSlot>(Search::WithInactive);
}

// The short way round from the start angle, with its sign: from 350 to 10 it is 20, not -340.
float Part::AngleOffset() const {
    return Math::DeltaAngle(startAngle, GetObject()->GetEulerAngles().z);
}

Vector3 Part::WorldPosition() const {
    return GetObject()->GetPosition();
}

// Sets the part at rest, takes that pose as the goal, then moves the part away from it, so the
// motions bring it back exactly.
void PartShowState::Startup() {
    const Ref<MotionManager> motions = GetOrAddComponent<MotionManager>();
    const Ref<SceneObject> object = part->GetObject();
    object->SetLocalEulerAngles({0, 0, part->startAngle});
    part->SetSortingOrderInFront();
    // Must be read before the scale and angle are changed below, or the part would settle in its
    // starting pose.
    const Quaternion restRotation = object->GetLocalRotation();
    const Vector3 restScale = object->GetLocalScale();
    auto grow = MakeMotion<ScaleMotion>({0.4f, Bounce::easeOut}, restScale, object);
    auto turn = MakeMotion<RotationMotion>({0.3f}, restRotation, object, true);
    const auto group = MakeGroup({grow, turn}, MotionTarget(object));
    group->startDelay = startDelay;
    // Stays hidden through `startDelay`; otherwise the enlarged part would stand there waiting.
    part->SetVisible(false);
    group->onStart = {this, [this] { part->SetVisible(true); }};
    group->onComplete = {this, [this] { onComplete(); }};
    // Starts at two and a half times its rest size: a part fitted at 0.4 shrinks from 1.0.
    object->SetLocalScale(restScale * 2.5f);
    const Vector3 angles = restRotation.ToEuler();
    object->SetLocalEulerAngles(
        {angles.x, angles.y, angles.z + RandomUtil::GetRangeDirection(10, 20)});
    motions->Add(group);
}

// Removing the manager ends motions that are still running, so they cannot pull at the part in its
// next state.
void PartShowState::Shutdown() {
    if (const Ref<MotionManager> motions = GetComponent<MotionManager>())
        Destroy(motions);
    part->SetSortingOrderInScene();
}

// This state has no frame work of its own, so holding its motions is enough.
void PartShowState::Pause() {
    if (const Ref<MotionManager> motions = GetComponent<MotionManager>())
        motions->SetEnabled(false);
}

void PartShowState::Resume() {
    if (const Ref<MotionManager> motions = GetComponent<MotionManager>())
        motions->SetEnabled(true);
}

// `colliderHeight` is half the height at full size: a collider 0.6 high at scale 0.5 gives 0.5 *
// 0.6 / 0.5 = 0.6.
void PartDraggableState::OnCreate() {
    PartState::OnCreate();
    m_Player = FindComponent<Player>(Search::WithInactive);
    // Measured as it rests in its slot; it is held at full size.
    if (const Ref<Collider2D> collider = GetComponent<Collider2D>())
        colliderHeight = 0.5f * collider->GetBounds().Size().y / part->slotScale;
}

void PartDraggableState::Startup() {
    const Ref<SceneObject> object = part->GetObject();
    // The pose at this moment becomes the home that a released part flies back to, so the state
    // must start while the part rests in its slot.
    targetPosition = originPosition = object->GetPosition();
    targetAngle = originAngle = object->GetEulerAngles().z;
    mainCamera = Camera::Main();
    if (const Ref<PolygonCollider2D> collider = GetComponent<PolygonCollider2D>())
        colliderBounds = collider->GetBounds().Size() / part->slotScale;
    if (!mainCamera)
        return;
    const Vector3 toPart = originPosition - mainCamera->GetObject()->GetPosition();
    // Viewport points need the distance along the camera's view, not the straight distance to the
    // part.
    const float depth = Vector3::Dot(toPart, mainCamera->GetObject()->GetForward());
    // The part's middle stops 0.4 of its height inside the edge. With the view's top at 5 and a
    // height of 1 the limit is 4.6. The sides have no limit.
    limitTop =
        mainCamera->ViewportToWorldPoint({0.5f, 1, depth}).y - EdgeAllowance * colliderBounds.y;
    limitBottom =
        mainCamera->ViewportToWorldPoint({0.5f, 0, depth}).y + EdgeAllowance * colliderBounds.y;
}

Vector3 PartDraggableState::WorldPoint(Vector2 screen) const {
    // Not checked for null here: `OnFrame` returns early when there is no main camera.
    const Ref<Camera> camera = Camera::Main();
    const float depth = originPosition.z - camera->GetObject()->GetPosition().z;
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

// True if a finger, or the mouse when there is none, has one of this part's own colliders within
// `PickRadius`. Colliders of other parts are hit too but do not count.
bool PartDraggableState::IsInteractionWithinBounds() const {
    std::vector<Vector2> points;
    for (const Touch& touch : Input::GetTouches())
        if (!touch.isMouse)
            points.push_back(touch.position);
    if (points.empty())
        points.push_back(Input::GetMousePosition());
    for (const Vector2 screen : points) {
        const Vector3 world = WorldPoint(screen);
        for (const Ref<Collider2D>& hit :
             Physics2D::Overlap(Probe2D::Circle({world.x, world.y}, PickRadius)))
            if (std::ranges::find(part->currentColliders, hit) != part->currentColliders.end())
                return true;
    }
    return false;
}

void PartDraggableState::OnFrame() {
    if (!part->isInteractionEnabled || !m_Player || !m_Player->isInteractionEnabled ||
        !Camera::Main())
        return;
    const std::vector<Touch> touches = LiveTouches();
    // The lock is left behind by a two-finger turn. With one finger down, it holds until that
    // finger has moved far enough from `releaseTouchPosition`; lifting it or adding another ends
    // the lock at once. No `Move` runs meanwhile, so the part stands still.
    if (isLocked) {
        if (!wasTouchRotating)
            return;
        if (touches.size() == 1) {
            const float unlock = GameUtil::GetScreenMinAspectRatio() * minMoveDistance;
            if (Vector2::Distance(touches[0].position, releaseTouchPosition) < unlock)
                return;
        }
        isLocked = wasTouchRotating = false;
    }
    const bool isWithin = IsInteractionWithinBounds();
    // Both steps only set the target and report whether the part may move this frame.
    const bool goesOn = touches.empty() ? StepPointer(isWithin) : StepTouches(touches, isWithin);
    if (goesOn)
        Move();
}

bool PartDraggableState::StepPointer(bool isWithin) {
    if (Input::WasPressed(MouseButton::Primary) || Input::IsHeld(MouseButton::Primary)) {
        // A press elsewhere leaves the part alone but still lets it finish its way home. Once
        // dragged, it is held even if the pointer outruns it.
        if (!isWithin && !part->isDragging)
            return true;
        if (part->isDragging)
            DragUpdated();
        else
            DragStarted();
        targetPosition = WorldPoint(Input::GetMousePosition());
        // Lifts the part by half its height, so that it sits above the pointer and not under it.
        targetOffset = Vector3::Up * colliderHeight;
        const float wheel = Input::GetWheel().y;
        part->isRotating = wheel != 0;
        targetAngle += wheel * mouseScrollTurnSpeed;
        // A new press starts again from the slow speed, and holding the key closes part of the gap
        // to the end speed each frame. A short tap thus turns finely and a long hold turns fast.
        if (AnyPressed(turnKeyCodes))
            keyPressTurnSpeed = keyPressTurnStartSpeed;
        if (AnyHeld(turnKeyCodes)) {
            keyPressTurnSpeed = Math::Lerp(keyPressTurnSpeed, keyPressTurnEndSpeed, Time::Delta());
            // If keys for both directions are held, the right one wins.
            targetAngle += keyPressTurnSpeed * (AnyHeld(rightTurnKeyCodes) ? -1.0f : 1.0f);
            part->isRotating = true;
        } else {
            part->isRotating = false;
        }
        return true;
    }
    // Nothing is pressed: the target becomes the home pose, and the following calls of `Move`
    // carry the part there.
    targetPosition = originPosition;
    targetOffset = Vector3::Zero;
    targetAngle = originAngle;
    lastTouchPositions.clear();
    firstTouchFingerId = NoFinger;
    if (part->isDragging)
        DragEnded();
    part->isRotating = false;
    // A listener of `DragEnded` may have just dropped the part on the character. Moving it then
    // would pull it a step back towards the slot.
    return !part->isUsed;
}

bool PartDraggableState::StepTouches(const std::vector<Touch>& touches, bool isWithin) {
    if (!isWithin && !part->isDragging)
        return true;
    // With no finger chosen yet, the turning is skipped and `Follow` picks one.
    if (firstTouchFingerId != NoFinger) {
        if (touches.size() >= 2) {
            const auto first = std::ranges::find(touches, firstTouchFingerId, &Touch::fingerId);
            const auto second = std::ranges::find_if(
                touches, [&](const Touch& touch) { return touch.fingerId != firstTouchFingerId; });
            if (first != touches.end() && second != touches.end()) {
                const Vector2 direction = (second->position - first->position).Normalized();
                // The first frame with two fingers only records their direction, as there is
                // nothing to compare it with. After that, a change from 0 to 10 degrees adds 10
                // times `touchTurnSpeed`.
                if (part->isRotating)
                    targetAngle +=
                        Vector2::SignedAngle(lastTwistDirection, direction) * touchTurnSpeed;
                lastTwistDirection = direction;
                part->isRotating = true;
            }
        } else if (part->isRotating) {
            // The second finger lifted: the part stays until the first has clearly moved on.
            part->isRotating = false;
            lastTwistDirection = Vector2::Zero;
            lastTouchPositions.clear();
            // Forgetting the finger makes `Follow` take the remaining one afresh, whichever of the
            // two it is.
            firstTouchFingerId = NoFinger;
            isLocked = wasTouchRotating = true;
            // Exactly one finger is left here: two or more took the branch above, and `OnFrame`
            // sends an empty list to `StepPointer`.
            releaseTouchPosition = touches[0].position;
            return false;
        }
    }
    Follow(touches);
    return true;
}

void PartDraggableState::Follow(const std::vector<Touch>& touches) {
    const auto finger = std::ranges::find(touches, firstTouchFingerId, &Touch::fingerId);
    const auto last = lastTouchPositions.find(firstTouchFingerId);
    if (firstTouchFingerId != NoFinger && finger != touches.end() &&
        last != lastTouchPositions.end()) {
        // A finger already followed moves the target by its own step, so the part keeps its place
        // relative to the finger: from x 1.0 to 1.2 in the world adds 0.2.
        targetPosition +=
            WorldPoint(finger->position) - WorldPoint({last->second.x, last->second.y});
    } else {
        // A new finger brings the target straight to itself. `touches` must not be empty.
        firstTouchFingerId = touches[0].fingerId;
        targetPosition = WorldPoint(touches[0].position);
    }
    // Found in either case: the branch above saw the finger in the list or has just taken it from
    // there.
    const Touch& dragging = *std::ranges::find(touches, firstTouchFingerId, &Touch::fingerId);
    // A finger covers what it holds: lift the part a little more, by the screen's real size.
    const float halfHeight = CameraUtil::GetScreenHalfExtents(mainCamera, targetPosition.z).y;
    // Grows with the pixel density and shrinks with the screen's height in pixels and the height
    // of the view. For 160 PPI, 1600 pixels and a half height of 5 it is 160 * 25.4 / 1600 / 10 *
    // 5 = 1.27.
    const float fingerLift =
        GameUtil::GetScreenPPI() * 25.4f / GameUtil::GetScreenSize().y / (2 * halfHeight) * 5;
    targetOffset = Vector3::Up * (colliderHeight + fingerLift);
    // Replaces the whole map, so only the followed finger has a last position.
    lastTouchPositions = {{firstTouchFingerId, {dragging.position.x, dragging.position.y, 0}}};
    if (part->isDragging)
        DragUpdated();
    else
        DragStarted();
}

void PartDraggableState::Move() {
    const Ref<SceneObject> object = part->GetObject();
    // The lift is added before the limits apply, so they hold for the place where the part is
    // really drawn.
    const float y = std::clamp(targetPosition.y + targetOffset.y, limitBottom, limitTop);
    const Vector3 goal{targetPosition.x + targetOffset.x, y, targetPosition.z + targetOffset.z};
    object->SetPosition(Vector3::SmoothDamp(object->GetPosition(), goal, moveVelocity, moveTime,
                                            moveMaxSpeed, Time::Delta()));
    const Vector3 angles = object->GetEulerAngles();
    object->SetEulerAngles(
        {angles.x, angles.y, Math::MoveTowardsAngle(angles.z, targetAngle, angleMaxDelta)});
    // Full size in the hand, slot size otherwise. From 0.5 to 1 on both axes is a distance of
    // 0.71, which takes about 0.14 seconds at `GrowSpeed`.
    const float size = part->isDragging ? 1 : part->slotScale;
    object->SetLocalScale(
        Vector3::MoveTowards(object->GetLocalScale(), {size, size, 1}, GrowSpeed * Time::Delta()));
    // After a release the target is the slot, so this is the arrival home. The test for a preview
    // keeps a resting part from asking for a removal every frame.
    if (!part->isDragging &&
        Vector3::Distance(object->GetPosition(), targetPosition) < HomeDistance)
        if (const Ref<PartSlot> slot = part->currentSlot; slot && slot->HasPreview())
            slot->RemovePreview();
}

void PartDraggableState::DragStarted() {
    part->isDragging = true;
    How2MakeSounds::Play("selected", 0.6f * SoundChance::GetRange(0.8f, 1.0f),
                         SoundChance::GetRange(0.9f, 1.1f));
    const Ref<SceneObject> object = part->GetObject();
    // The ghost copies the scale and turn of this moment, before `Move` starts to enlarge the
    // part.
    if (part->currentSlot && part->PreviewTemplate)
        part->currentSlot->AddPreview(part->PreviewTemplate, object->GetLocalScale(),
                                      object->GetLocalRotation());
    part->SetBorderVisible(false);
    part->SetSortingOrderInFront();
    part->onDragStarted(part);
}

void PartDraggableState::DragUpdated() {
    part->onDragUpdated(part);
}

void PartDraggableState::DragEnded() {
    // Cleared before the listeners are called, so they see a part that is already let go.
    part->isDragging = false;
    part->isRotating = false;
    firstTouchFingerId = NoFinger;
    // The border and the order are set before `onDragEnded`, because a listener may drop the part
    // there; set afterwards, they would undo what `PartDroppedState` has chosen.
    part->SetBorderVisible(true);
    part->SetSortingOrderInScene();
    part->onDragEnded(part);
    // A part used on the character is not going home, so it makes neither of the sounds below.
    if (part->isUsed)
        return;
    How2MakeSounds::Play("dropped", 0.3f);
    if (Vector3::Distance(part->WorldPosition(), originPosition) > WhooshDistance)
        How2MakeSounds::Play("whoosh", 0.3f);
}

void PartDroppedState::Startup() {
    // `DragEnded` and `StepPointer` read this right after the listeners return, to leave the part
    // where it was dropped.
    part->isUsed = true;
    // Full size on the character, as its outline is, however soon it was let go.
    part->GetObject()->SetLocalScale(Vector3::One);
    part->SetSortingOrderDefault();
    part->SetMasked(true);
    if (part->currentSlot)
        if (const Ref<PartPreview> preview =
                part->currentSlot->GetObject()->GetComponentInChildren<PartPreview>(
                    Search::WithInactive))
            preview->AnimateOut();
    part->SetBorderVisible(false);
    // Even without a fade, the end waits for the end of the frame, so this state is not replaced
    // while it is still starting.
    if (!requiresFadeOut) {
        StartRoutine(FinishAtEndOfFrame());
        return;
    }
    std::vector<MotionPtr> fades;
    for (const Ref<SpriteRenderer>& sprite : part->Sprites())
        fades.push_back(MakeMotion<AlphaSpriteRendererMotion>({FadeOutSeconds}, 0.0f, sprite));
    const auto group = MakeGroup(fades, MotionTarget(Ref<Behaviour>(this)));
    group->duration = FadeOutSeconds;
    group->onComplete = {this, &PartDroppedState::Finish};
    GetOrAddComponent<MotionManager>()->Add(group);
}

void PartDroppedState::Finish() {
    // The inactive state replaces this one, so the part is held before the call.
    const Ref<Part> dropped = part;
    // The part is already hidden when the listeners of `onDropped` hear of it.
    dropped->SetState<PartInActiveState>();
    dropped->onDropped(dropped);
}

Routine PartDroppedState::FinishAtEndOfFrame() {
    co_await EndOfFrame();
    Finish();
}

// Ends a fade that is still running, so that it cannot go on dimming the sprites in the next
// state.
void PartDroppedState::Shutdown() {
    if (const Ref<MotionManager> motions = GetComponent<MotionManager>())
        Destroy(motions);
}

void PartDroppedState::Pause() {
    if (const Ref<MotionManager> motions = GetComponent<MotionManager>())
        motions->SetEnabled(false);
}

void PartDroppedState::Resume() {
    if (const Ref<MotionManager> motions = GetComponent<MotionManager>())
        motions->SetEnabled(true);
}

// White brings back the opacity that the fade took away, and switching the renderers off does the
// hiding. A later highlight then only has to switch them on.
void PartInActiveState::Startup() {
    for (const Ref<SpriteRenderer>& sprite : ActiveChildSprites(*part->GetObject()))
        sprite->SetColor(Color::White);
    part->SetVisible(false);
}

void PartHighlightState::OnCreate() {
    PartState::OnCreate();
    if (const Ref<How2MakeResourcesManager> resources = How2MakeResourcesManager::Instance()) {
        highlightMaterial = resources->partHighlightMaterial;
        defaultMaterial = resources->partMaterial;
    }
    // Clears any glow left on the material before it is first shown.
    if (highlightMaterial)
        highlightMaterial->SetFloat(HighlightStrength, 0);
}

void PartHighlightState::SetMaterial(Ref<Material> material) {
    for (const Ref<SpriteRenderer>& sprite : ActiveChildSprites(*part->GetObject()))
        sprite->SetMaterial(material);
}

void PartHighlightState::Startup() {
    // The inactive state has switched the sprites off, so they must come back for the highlight to
    // be seen.
    part->SetVisible(true);
    SetMaterial(highlightMaterial);
}

void PartHighlightState::OnFrame() {
    // The absolute cosine gives a glow without negative values: position 0 gives the peak of 0.6,
    // half of pi gives 0, and pi gives 0.6 again.
    position += speed * Time::Delta();
    if (highlightMaterial)
        highlightMaterial->SetFloat(HighlightStrength,
                                    std::abs(std::cos(position) * HighlightPeak));
}

void PartHighlightState::Shutdown() {
    // The sprites leave the highlight material before its strength is cleared, which readies it
    // for its next use.
    SetMaterial(defaultMaterial);
    if (highlightMaterial)
        highlightMaterial->SetFloat(HighlightStrength, 0);
}

void PartSlot::AddPreview(Ref<Template> preview, Vector3 localScale, Quaternion localRotation) {
    // A slot keeps one ghost at a time, so an older one goes first, as when a part is caught again
    // on its way home.
    RemovePreview();
    previewObject = Instantiate(preview, GetObject());
    // The values were read from a part under this same slot, so they fit the ghost as local ones.
    previewObject->SetLocalScale(localScale);
    previewObject->SetLocalRotation(localRotation);
}

void PartSlot::RemovePreview() {
    // Emptied along with the removal, so calling this again does nothing.
    if (previewObject)
        Destroy(std::exchange(previewObject, {}));
}

namespace {

const Part& PartOf(const Ref<Template>& partTemplate) {
    // Reads the part on the template itself, so that its type and id are known without making a
    // copy. A template without a part is an error, and the searches and removals below pass it on.
    const Ref<Part> part = partTemplate->GetRoot()->GetComponent<Part>(Search::WithInactive);
    if (!part)
        throw std::runtime_error(
            fmt::format("The part template {} has no part", partTemplate->GetName()));
    return *part;
}

bool IsOf(const Ref<Template>& partTemplate, How2MakeCharacterType type) {
    return PartOf(partTemplate).characterType == type;
}

bool IsOf(const Ref<Template>& partTemplate, How2MakeCharacterType type, std::string_view id) {
    const Part& part = PartOf(partTemplate);
    return part.characterType == type && part.id == id;
}

}

bool PartSlot::ContainsPartTemplate(How2MakeCharacterType type) const {
    return std::ranges::any_of(PartTemplates, [&](const auto& item) { return IsOf(item, type); });
}

bool PartSlot::ContainsTemplateForId(How2MakeCharacterType type, std::string_view id) const {
    return std::ranges::any_of(PartTemplates,
                               [&](const auto& item) { return IsOf(item, type, id); });
}

Ref<Part> PartSlot::Make(Ref<Template> partTemplate) {
    const Ref<SceneObject> made = Instantiate(partTemplate, GetObject());
    // The copy takes the name of the template's root, whatever name it was made with.
    made->SetName(partTemplate->GetRoot()->GetName());
    // Only the reference changes; a part made earlier is not removed here.
    currentPart = made->GetComponent<Part>();
    return currentPart;
}

// Takes the first match and throws if there is none; `ContainsTemplateForId` tells beforehand.
Ref<Part> PartSlot::InititatePartTemplate(How2MakeCharacterType type, std::string_view id) {
    const auto found =
        std::ranges::find_if(PartTemplates, [&](const auto& item) { return IsOf(item, type, id); });
    if (found == PartTemplates.end())
        throw std::runtime_error(fmt::format("The slot {} offers no part {} of {}",
                                             GetObject()->GetName(), id, EnumName(type)));
    return Make(*found);
}

Ref<Part> PartSlot::InititateRandomPartTemplate() {
    // Draws from what the removals have left in the list.
    return Make(RandomUtil::GetValue(PartTemplates));
}

// Takes out all matches, not just the first, so this slot cannot offer the part again. One that is
// already made stays.
void PartSlot::RemovePartTemplate(How2MakeCharacterType type, std::string_view id) {
    std::erase_if(PartTemplates, [&](const auto& item) { return IsOf(item, type, id); });
}

void PartSlot::RemovePartTemplate(How2MakeCharacterType type) {
    std::erase_if(PartTemplates, [&](const auto& item) { return IsOf(item, type); });
}

Vector3 PartSlot::WorldPosition() const {
    return GetObject()->GetPosition();
}

void PartSlot::FitCurrentPart() {
    if (!currentPart)
        return;
    const Ref<SceneObject> object = currentPart->GetObject();
    // Going through the part's own space cancels its present scale and turn, so fitting it a
    // second time gives the same result.
    const Matrix4 toPart = object->GetWorldMatrix().Inverse();
    // How far its sprites reach from its middle, in its own unturned space at full size.
    Vector2 reach;
    for (const Ref<SpriteRenderer>& sprite : currentPart->Sprites()) {
        const Rect area = sprite->GetLocalRect();
        const Bounds bounds = Bounds::FromSize(area.Center(), area.Size())
                                  .Transformed(toPart * sprite->GetObject()->GetWorldMatrix());
        // The larger side counts for both, because the part is centred on its slot: bounds from -1
        // to 3 give a reach of 3 and a width of 6.
        reach.x = std::max({reach.x, -bounds.Min().x, bounds.Max().x});
        reach.y = std::max({reach.y, -bounds.Min().y, bounds.Max().y});
    }
    const float turn = currentPart->startAngle * Math::DegToRad;
    const float cos = std::abs(std::cos(turn));
    const float sin = std::abs(std::sin(turn));
    // The upright box around the turned part. A reach of (1, 0.5) turned by 90 degrees takes 1 by
    // 2, so a room of 1 by 1 gives a scale of 0.5.
    const Vector2 taken{2 * (reach.x * cos + reach.y * sin), 2 * (reach.x * sin + reach.y * cos)};
    float scale = 1;
    // A part without any extent stays at full size, which also avoids dividing by zero. The 1 in
    // the minimum keeps small parts from being enlarged.
    if (taken.x > 0 && taken.y > 0)
        scale = std::min({1.0f, room.x / taken.x, room.y / taken.y});
    // Kept for the draggable state, which works out full sizes from it and shrinks a released part
    // back to it.
    currentPart->slotScale = scale;
    object->SetLocalScale({scale, scale, 1});
}

void PartPreview::OnCreate() {
    if (borderObject)
        if (const Ref<SpriteRenderer> border = borderObject->GetComponent<SpriteRenderer>())
            border->SetColor(GhostBorder);
    // Comes after the border's colour, which is opaque and would otherwise stand out from the rest
    // of the ghost.
    SetAlpha(GhostAlpha);
}

void PartPreview::SetAlpha(float alpha) {
    for (const Ref<SpriteRenderer>& sprite : ActiveChildSprites(*GetObject()))
        sprite->SetAlpha(alpha);
}

// One number runs from 0.3 to 0 and is applied to all the sprites, so they fade evenly; then the
// ghost's object is destroyed.
void PartPreview::AnimateOut() {
    auto fade = MakeMotion<NumberMotion>({0.4f});
    fade->SetParameters(GhostAlpha, 0);
    fade->onApply.Add(this, &PartPreview::SetAlpha);
    fade->onComplete = {this, [this] { Destroy(GetObject()); }};
    GetOrAddComponent<MotionManager>()->Add(fade);
}

void PartPreview::Pause() {
    if (const Ref<MotionManager> motions = GetComponent<MotionManager>())
        motions->SetEnabled(false);
}

void PartPreview::Resume() {
    if (const Ref<MotionManager> motions = GetComponent<MotionManager>())
        motions->SetEnabled(true);
}

void HintPart::SetRenderersVisible(bool value) {
    // The search also returns a renderer on the hint's own object, which is left as it is; only
    // those below it are switched.
    for (const Ref<Renderer>& renderer : GetObject()->GetComponentsInChildren<Renderer>())
        if (renderer->GetObject() != GetObject())
            renderer->SetEnabled(value);
}

}
