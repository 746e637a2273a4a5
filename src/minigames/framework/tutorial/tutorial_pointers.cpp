/*
 * Runs a hand through press and drag demonstrations as a chain of animator triggers, animation
 * events and delayed callbacks, and lays out the curves drawn beside it. The end of a press
 * reaches the press or drag animation, which waits, acts and triggers the release; the end of the
 * release counts the round and may press again. The chain stands still if those events are not
 * wired or the icon is locked. A drag builds a Bezier curve in its own rectangle, moves the hand
 * by distance along it and hands samples of it to a DragPathLine. That line and the highlight ring
 * turn points with handles into short straight pieces in the same way.
 */
#include "minigames/framework/tutorial/tutorial_pointers.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/paths/bezier_spline.h"
#include "minigames/framework/shapes/ui_shapes.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/transform_extensions.h"

LUM_DESCRIBE(Dudu::PointerIcon, Engine::Behaviour,
             Fields(onPressComplete, onReleaseComplete, currentAnimator, isLocked),
             Methods(Press, Release, Pressed, Released, Stop, OnAnimEventPressComplete,
                     OnAnimEventReleaseComplete, Pause, Resume))
LUM_DESCRIBE(Dudu::PointerPressAnimation, Engine::Behaviour,
             Fields(pointerIcon, canvasGroup, pressedWaitTime, releasedWaitTime, isLooped,
                    loopTotal),
             Watched(isPlaying, loopCount),
             Methods(Play, OnEventPointerPressed, OnEventPointerReleased, Pause, Resume))
LUM_DESCRIBE_RECORD(Dudu::DragPathLine::Point,
                    Fields(position, leftTangent, rightTangent, isBroken))
LUM_DESCRIBE(Dudu::HighlightCircleLine, Engine::Behaviour,
             Fields(line, radius, tangentLength, pointCount, scrollSpeed, stepsPerSegment),
             Methods(Invalidate, Pause, Resume))
LUM_DESCRIBE(Dudu::DragPathLine, Engine::Behaviour, Fields(line, stepsPerSegment),
             Methods(ClearPoints, Pause, Resume))
LUM_DESCRIBE_ENUM(Dudu::PointerDragAnimation::WorldCamera, CANVAS, MAIN)
LUM_DESCRIBE(Dudu::PointerDragAnimation, Engine::Behaviour,
             Fields(id, fromTangent, toTangent, fromTransform, toTransform, fromOffset, toOffset,
                    pointerIcon, bezierSpline, dragPathLine, canvasGroup, toPathOffset,
                    fromPathOffset, startOffset, endOffset, pointerOffset, moveSpeed,
                    repeatWaitTime, isLooped, loopTotal, worldCamera),
             Watched(moveDistance, pathDistance, isMoving, isPlaying, loopCount),
             Methods(Play, Stop, Invalidate, OnEventPointerPressed, OnEventPointerReleased, Pause,
                     Resume))

namespace Dudu {

using namespace ComponentExtensions;

namespace {

/// The straight pieces of the curve from one point to the next by their handles, without its
/// start, which the piece before has.
void AddCurve(std::vector<Vector2>& points, Vector3 from, Vector3 fromHandle, Vector3 to,
              Vector3 toHandle, int stepsPerSegment) {
    // At least one step, so the division below is never by zero. With 4 steps the curve is read at
    // 0.25, 0.5, 0.75 and 1, and the last reading is `to` itself. Handles are offsets, so each is
    // added to its point.
    const int steps = std::max(stepsPerSegment, 1);
    for (int step = 1; step <= steps; ++step)
        points.push_back(Paths::BezierUtil::GetPoint(from, from + fromHandle, to + toHandle, to,
                                                     float(step) / float(steps))
                             .XY());
}

/// Alpha on the group and every renderer on or off: a hidden hand draws nothing at all.
void SetGroupVisible(Ref<CanvasGroup> group, Ref<SceneObject> object, bool value) {
    // The group is optional; the renderers are switched either way.
    if (group)
        group->SetAlpha(value ? 1 : 0);
    for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>())
        renderer->SetEnabled(value);
}

}

void PointerIcon::SetTrigger(const std::string& name) {
    // Without an animator nothing plays, so no completion event comes back and a running
    // demonstration goes no further.
    if (currentAnimator)
        currentAnimator->SetTrigger(name);
}

void PointerIcon::Press() {
    SetTrigger("Press");
}

void PointerIcon::Release() {
    SetTrigger("Release");
}

void PointerIcon::Pressed() {
    SetTrigger("Pressed");
}

void PointerIcon::Released() {
    SetTrigger("Released");
}

void PointerIcon::Stop() {
    // Goes straight to the state instead of setting a trigger, so it doesn't depend on a
    // transition.
    if (currentAnimator)
        currentAnimator->Play("None");
}

void PointerIcon::SetPosition(Vector2 position) {
    GetRect()->SetAnchoredPosition(position);
}

// A completion that arrives while the icon is locked is dropped, not kept for later, so it never
// advances the chain.
void PointerIcon::OnAnimEventPressComplete() {
    if (!isLocked)
        onPressComplete();
}

void PointerIcon::OnAnimEventReleaseComplete() {
    if (!isLocked)
        onReleaseComplete();
}

void PointerIcon::Pause() {
    // Speed 0 holds the hand in its present pose. Resuming sets the speed to 1, whatever it was
    // before the pause.
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void PointerIcon::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

void PointerPressAnimation::OnCreate() {
    // `PlayBounce` uses the manager unchecked, so one is made sure of here.
    if (!GetComponent<MotionManager>())
        AddComponent<MotionManager>();
}

// Starts only the first press; later ones come from `OnEventPointerReleased`. A call while
// `isPlaying` is set does nothing.
void PointerPressAnimation::Play() {
    if (isPlaying)
        return;
    isPlaying = true;
    pointerIcon->Press();
}

void PointerPressAnimation::OnEventPointerPressed() {
    DelayCallback(this, pressedWaitTime, {this, [this] { pointerIcon->Release(); }});
}

void PointerPressAnimation::OnEventPointerReleased() {
    DelayCallback(this, releasedWaitTime, {this, [this] {
                                               // The count rises before the test. With `isLooped`
                                               // off and a `loopTotal` of 3, rounds 1 and 2 press
                                               // again and round 3 is the last; a total of 0 still
                                               // shows one press. Listeners are told after every
                                               // round, once any new press has been triggered.
                                               ++loopCount;
                                               if (isLooped || loopCount < loopTotal)
                                                   pointerIcon->Press();
                                               onPlayedComplete();
                                           }});
}

void PointerPressAnimation::PlayBounce(float startDelay, Action<> onComplete) {
    constexpr float BounceTime = 0.4f;
    const Ref<SceneObject> object = GetObject();
    // The squash shows at once, even when `startDelay` holds back the spring.
    object->SetLocalScale({1.3f, 0.9f, 1});
    // Locked before the pose is triggered, so that no completion event from the hand starts a step
    // of the press loop during the bounce.
    pointerIcon->isLocked = true;
    pointerIcon->Pressed();
    const auto bounce =
        MakeMotion<ScaleMotion>({BounceTime, Elastic::easeOut}, Vector3::One, object);
    bounce->startDelay = startDelay;
    // The lock is lifted before the hand is let go and before the caller's own action runs, so
    // that action finds the icon working normally again.
    bounce->onComplete = {this, [this, onComplete] {
                              pointerIcon->isLocked = false;
                              pointerIcon->Released();
                              onComplete();
                          }};
    GetComponent<MotionManager>()->Add(bounce, true, true);
}

void PointerPressAnimation::SetPosition(Vector3 position) {
    GetObject()->SetPosition(position);
}

void PointerPressAnimation::SetVisible(bool value) {
    SetGroupVisible(canvasGroup, GetObject(), value);
}

void PointerPressAnimation::SetChildrenToLayer(std::string_view layerName) {
    TransformExtensions::SetChildrenToLayer(GetObject(), layerName);
}

// Lays the points anticlockwise from angle 0 and redraws the line from them. With no points the
// line is emptied. It must be called again after a change to the radius, handles or count, since
// `OnFrame` only moves the dashes.
void HighlightCircleLine::Invalidate() {
    m_Points.clear();
    if (pointCount > 0) {
        const float step = 360.0f / float(pointCount);
        for (float angle = 0; angle < 360; angle += step) {
            const float radians = angle * Math::DegToRad;
            const float cos = std::cos(radians);
            const float sin = std::sin(radians);
            // Handles lie along the tangent: at angle 0, with radius 100 and length 40, the point
            // is (100, 0), its left handle (0, -40) and its right handle (0, 40).
            m_Points.push_back({{cos * radius, sin * radius, 0},
                                {sin * tangentLength, -cos * tangentLength, 0},
                                {-sin * tangentLength, cos * tangentLength, 0}});
        }
    }
    if (!line)
        return;
    line->points.clear();
    // `AddCurve` leaves out its start, so the first point is put in here. Ten points at 6 steps
    // give 1 + 60 line points.
    if (!m_Points.empty())
        line->points.push_back(m_Points.front().position.XY());
    for (size_t index = 0; index < m_Points.size(); ++index) {
        const Point& from = m_Points[index];
        // The remainder wraps the last point round to the first, which closes the ring.
        const Point& to = m_Points[(index + 1) % m_Points.size()];
        AddCurve(line->points, from.position, from.rightTangent, to.position, to.leftTangent,
                 stepsPerSegment);
    }
    // The last curve comes back to the first point.
    line->isClosed = false;
    line->MarkMeshDirty();
}

void HighlightCircleLine::OnFrame() {
    if (!line || line->dashLength <= 0)
        return;
    // Speed counts whole patterns of dash and gap: at 10 a second, a dash of 12 and a gap of 8
    // move 200 units a second.
    line->dashOffset += scrollSpeed * Time::Delta() * (line->dashLength + line->gapLength);
    line->MarkMeshDirty();
}

void DragPathLine::OnCreate() {
    // A line that has been assigned is kept; otherwise the one on this object is used.
    if (!line)
        line = GetComponent<UILine>();
}

void DragPathLine::ClearPoints() {
    m_Points.clear();
    Redraw();
}

void DragPathLine::AddStartPoint(Vector3 position, Vector3 tangent) {
    // Goes in front of whatever is there. Its left handle is zero because no curve comes in to the
    // first point.
    m_Points.insert(m_Points.begin(), {position, Vector3(), tangent, true});
    Redraw();
}

void DragPathLine::AddPoint(Vector3 position, Vector3 leftTangent, Vector3 rightTangent) {
    m_Points.push_back({position, leftTangent, rightTangent, false});
    Redraw();
}

void DragPathLine::AddEndPoint(Vector3 position, Vector3 tangent) {
    // Goes after whatever is there, so it has to be the last point added. No curve leaves it,
    // hence the zero right handle.
    m_Points.push_back({position, tangent, Vector3(), true});
    Redraw();
}

// Rebuilds the whole line after each change. Each stretch leaves by the right handle of one point
// and arrives by the left handle of the next.
void DragPathLine::Redraw() {
    if (!line)
        return;
    line->points.clear();
    for (size_t index = 0; index < m_Points.size(); ++index) {
        const Point& point = m_Points[index];
        if (index == 0) {
            line->points.push_back(point.position.XY());
            continue;
        }
        const Point& before = m_Points[index - 1];
        AddCurve(line->points, before.position, before.rightTangent, point.position,
                 point.leftTangent, stepsPerSegment);
    }
    line->MarkMeshDirty();
}

// The first camera views the two objects and the second views the canvas. The main camera is
// chosen only if the canvas has its own; otherwise both are the canvas's, and both are null if
// there is none.
std::pair<Ref<Camera>, Ref<Camera>> PointerDragAnimation::GetCameras() const {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    const Ref<Camera> canvasCamera = canvas ? canvas->GetViewCamera() : Ref<Camera>();
    if (worldCamera == WorldCamera::MAIN && canvasCamera)
        return {Camera::Main(), canvasCamera};
    return {canvasCamera, canvasCamera};
}

void PointerDragAnimation::OnStart() {
    // `Play` may already have built the curve before the start.
    if (!m_IsBuilt)
        Invalidate();
}

void PointerDragAnimation::Invalidate() {
    if (!fromTransform || !toTransform || !bezierSpline)
        return;
    // Set only once both objects and the spline are there, so an early call that returned above
    // doesn't count as built.
    m_IsBuilt = true;
    // Kept so that `OnFrame` can tell when either object has moved.
    fromPosition = fromTransform->GetPosition();
    toPosition = toTransform->GetPosition();
    const auto [world, ui] = GetCameras();
    const Ref<RectTransform> rect = GetRect();
    const auto local = [&](Vector3 point) {
        return CanvasExtensions::WorldToLocalPointInRect(point, rect, world, ui).WithZ(0);
    };
    const Vector3 start = fromPosition + fromOffset;
    const Vector3 end = toPosition + toOffset;
    bezierSpline->Clear();
    // The spline takes handles as points, not offsets, so each tangent is added in the world
    // before the conversion.
    bezierSpline->AddFirstPoint(local(start), local(start + fromTangent));
    bezierSpline->AddLastPoint(local(end), local(end + toTangent));
    bezierSpline->CalculatePathSamples();
    pathDistance = bezierSpline->GetTotalDistance();
    if (!dragPathLine)
        return;

    // The line covers what the two free stretches leave. With 60 free at each end, a path of 520
    // leaves 400, which makes a step of 20.
    const float step = (pathDistance - fromPathOffset - toPathOffset) / LineSteps;
    const auto sample = [&](float distance) {
        return bezierSpline->GetSampleAtDistance(std::clamp(distance, 0.0f, pathDistance));
    };
    // The old line must go first, because the calls below only add points.
    dragPathLine->ClearPoints();
    const auto first = sample(fromPathOffset);
    dragPathLine->AddStartPoint(first.position - first.direction * startOffset,
                                first.direction * step);
    // Adds 19 points for 20 steps, from distance 80 to 440 in that example. Their handles reach
    // half a step each way along the curve, so neighbouring pieces join smoothly.
    for (int index = 1; index < LineSteps; ++index) {
        const auto middle = sample(fromPathOffset + float(index) * step);
        dragPathLine->AddPoint(middle.position, -middle.direction * (step / 2),
                               middle.direction * (step / 2));
    }
    const auto last = sample(pathDistance - toPathOffset);
    // The handle points back along the curve, since a left handle leads towards the point before.
    dragPathLine->AddEndPoint(last.position + last.direction * endOffset, -last.direction * step);
}

void PointerDragAnimation::PlaceHand(float distance) {
    // An unbuilt or empty path has nothing to sample, so the hand stays where it is.
    if (!pointerIcon || pathDistance <= 0)
        return;
    const auto sample = bezierSpline->GetSampleAtDistance(std::clamp(distance, 0.0f, pathDistance));
    // The cross product gives the right-hand side: for travel along +x, with Forward as +z, it is
    // (0, -1, 0), and the hand sits `pointerOffset` below the curve.
    const Vector3 side = Vector3::Cross(sample.direction, Vector3::Forward) * pointerOffset;
    pointerIcon->SetPosition((sample.position + side).XY());
}

void PointerDragAnimation::Play() {
    if (isPlaying)
        return;
    moveDistance = 0;
    isMoving = false;
    isPlaying = true;
    loopCount = 0;
    // Callbacks left from an earlier run would otherwise move or release the hand in the middle of
    // this one.
    StopAllDelayCallbacks(this);
    // The curve has to be built before `PlaceHand`, which needs its length.
    Invalidate();
    pointerIcon->Press();
    PlaceHand(0);
}

void PointerDragAnimation::Stop() {
    if (!isPlaying)
        return;
    isMoving = false;
    isPlaying = false;
    moveDistance = 0;
    pointerIcon->Stop();
    // Drops a pending move, release or repeat, which would otherwise carry the chain on after the
    // stop.
    StopAllDelayCallbacks(this);
}

void PointerDragAnimation::OnFrame() {
    // The sum is above 0 as soon as either object has moved. This comes before the `isMoving`
    // test, so the curve follows the objects even while the hand rests.
    if (fromTransform && toTransform &&
        Vector3::Distance(fromTransform->GetPosition(), fromPosition) +
                Vector3::Distance(toTransform->GetPosition(), toPosition) >
            0)
        Invalidate();
    if (!isMoving)
        return;
    // Capped at the path's length, so the last step lands exactly on it and the equality test
    // below holds.
    moveDistance = std::min(moveDistance + moveSpeed * Time::Delta(), pathDistance);
    PlaceHand(moveDistance);
    if (moveDistance == pathDistance) {
        // Cleared first, so that the release is scheduled once and not on every frame spent at the
        // end.
        isMoving = false;
        DelayCallback(this, EndWaitTime, {this, [this] { pointerIcon->Release(); }});
    }
}

void PointerDragAnimation::OnEventPointerPressed() {
    // Only starts the movement; `OnFrame` carries it out and schedules the release.
    DelayCallback(this, PressedWaitTime, {this, [this] { isMoving = true; }});
}

void PointerDragAnimation::OnEventPointerReleased() {
    DelayCallback(this, ReleasedWaitTime,
                  {this, [this] {
                       ++loopCount;
                       // The next round is scheduled before listeners are told, so a listener that
                       // calls `Stop` cancels it.
                       if (isLooped || loopCount < loopTotal)
                           DelayCallback(this, repeatWaitTime,
                                         {this, &PointerDragAnimation::PressAgain});
                       onPlayedComplete();
                   }});
}

// Begins another round without resetting `loopCount`, as `Play` would, so the count goes on
// towards `loopTotal`.
void PointerDragAnimation::PressAgain() {
    pointerIcon->Press();
    PlaceHand(0);
    isPlaying = true;
    moveDistance = 0;
}

void PointerDragAnimation::SetVisible(bool value) {
    SetGroupVisible(canvasGroup, GetObject(), value);
}

void PointerDragAnimation::SetChildrenToLayer(std::string_view layerName) {
    TransformExtensions::SetChildrenToLayer(GetObject(), layerName);
}

}
