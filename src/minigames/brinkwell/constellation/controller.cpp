/*
 * Turns presses on the sky into panning, drawing and breaking lines. The controller holds the
 * input handler and the searches for stars and lines near the press, while one state at a time
 * reads them each frame. The active state waits and decides: a release over a line breaks it, a
 * drag goes to the dragging state, and a slower pull from a star goes to the drawing state; both
 * return to the active state. The drawing state works with two temporary lines under the scroll
 * view and gives a finished line to the environment scene, which places it in each sky copy.
 */
#include "minigames/brinkwell/constellation/controller.h"

#include "engine/base/text.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "minigames/brinkwell/constellation/game_manager.h"
#include "minigames/brinkwell/constellation/scroll_view.h"
#include "minigames/framework/layout/window_resize_manager.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ControllerState, Engine::Behaviour)
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ControllerActiveState,
             Brinkwell::ConstellationNavigation::ControllerState)
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ControllerDraggingState,
             Brinkwell::ConstellationNavigation::ControllerState)
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ControllerDrawingState,
             Brinkwell::ConstellationNavigation::ControllerState, Fields(overlapDistance),
             Watched(startStar, endStar, isDrawingStarted))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ControllerInactiveState,
             Brinkwell::ConstellationNavigation::ControllerState)
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationConstellationController,
             Engine::Behaviour,
             Fields(nearStarDistance, nearConnectionDistance, connectStarDistance,
                    isInteractionEnabled),
             Watched(screenScaleFactor))

namespace Brinkwell::ConstellationNavigation {
namespace {

using Star = ConstellationNavigationStarObject;
using Line = ConstellationNavigationConnection;

/// The reach of a press to a star is measured at this camera distance.
constexpr float ReachDepth = -44;
constexpr char DrawingSuffix[] = " Drawing";
constexpr char SnappingSuffix[] = " Snapping";

Vector2 Flat(Vector3 point) {
    return {point.x, point.y};
}

}

void ControllerState::OnCreate() {
    navigationController = GetComponent<ConstellationNavigationConstellationController>();
    // Without a manager the references stay empty, which is why the states check the scroll view
    // before switching it on or off.
    if (const Ref<ConstellationNavigationGameManager> manager =
            ConstellationNavigationGameManager::Instance()) {
        scrollableView = manager->scrollableView;
        environmentScene = manager->environmentScene;
    }
}

bool ControllerState::IsInteracting() const {
    return navigationController && navigationController->isInteractionEnabled;
}

void ControllerActiveState::Startup() {
    if (scrollableView)
        scrollableView->isInteractionEnabled = false;
}

void ControllerActiveState::OnFrame() {
    if (!IsInteracting())
        return;
    ConstellationNavigationConstellationController& controller = *navigationController;
    Dudu::InputHandler& input = controller.inputHandler;
    // Each state's frame begins with this call, before it reads anything else from the input
    // handler.
    input.Invalidate();
    const ControllerInteractionInfo info = controller.GetInteractionInfo();
    // A press that lands on a star or line first settles the view and drops its velocity, so that
    // the sky does not slide on beneath the finger.
    if (input.isPressStarted && (info.closestStar || info.closestConnection)) {
        scrollableView->UpdateCurrentToTarget();
        scrollableView->UpdateZoomTargetToCamera();
        scrollableView->ClearVelocity();
    }
    // Only a zoom moves the sky from here; a pan goes through the dragging state.
    scrollableView->isInteractionEnabled =
        Dudu::InputHandler::GetMouseScrollDeltaMagnitude() != 0 ||
        Dudu::InputHandler::GetTouchCount() == 2;
    // Tested before the hold time below, so a short tap is enough to break a line.
    // GetInteractionInfo leaves out locked lines, so those of a completed constellation stay.
    if (input.isPressEnded && info.closestConnection) {
        environmentScene->RemoveConnection(info.closestConnection->id);
        return;
    }
    if (!input.isPressing || input.pressTime <= PressSeconds)
        return;
    // The thresholds grow with the screen's scale, so the same gesture works on different sizes:
    // at a factor of 1.5, a limit of 10 becomes 15.
    const float s = controller.screenScaleFactor;
    const float moved = Vector3::Distance(input.currentPressPosition, input.startPressPosition);
    // Dragging is tested first and wins when both fit: a quick sideways step pans the sky even
    // from a star. A line starts only when the press has moved at least DrawDistance but not
    // beyond DragDistance.
    if (std::abs(input.positionDelta.x) >= FlickStep * s || moved > DragDistance * s) {
        controller.SetState<ControllerDraggingState>();
    } else if (info.closestStar && moved >= DrawDistance * s) {
        const Ref<Star> from = info.closestStar;
        // The star is handed over in the callback because the drawing state's Startup already
        // places its lines at startStar.
        controller.SetState<ControllerDrawingState>(
            [from](ControllerDrawingState& state) { state.startStar = from; });
    }
}

void ControllerDraggingState::Startup() {
    scrollableView->UpdateCurrentToTarget();
    scrollableView->UpdateZoomTargetToCamera();
    scrollableView->isInteractionEnabled = true;
}

void ControllerDraggingState::OnFrame() {
    if (!IsInteracting())
        return;
    Dudu::InputHandler& input = navigationController->inputHandler;
    input.Invalidate();
    if (input.isPressEnded)
        navigationController->SetActiveState();
}

// The view is switched off again on leaving, so that panning ends with this state.
void ControllerDraggingState::Shutdown() {
    if (scrollableView)
        scrollableView->isInteractionEnabled = false;
}

void ControllerDrawingState::Startup() {
    mainCamera = Camera::Main();
    OnDrawingBegin();
}

// The temporary lines are children of the scroll view and do not use world space, so their points
// have to be given in the view's own coordinates.
Vector3 ControllerDrawingState::InView(Vector3 world) const {
    return scrollableView->GetObject()->InverseTransformPoint(world);
}

Ref<Line> ControllerDrawingState::MakeLine(const std::string& suffix) {
    const Ref<Template> source = navigationController->gameManager->ConnectionTemplate;
    const auto line = Instantiate<Line>(source, scrollableView->GetObject());
    // Placed lines count their ids from 0, so -1 cannot match one of them in RemoveConnection.
    line->id = -1;
    line->GetObject()->SetName(source->GetName() + suffix);
    line->SetIsLineWorldSpace(false);
    return line;
}

// Runs at the start of the state and again after each finished line, which lets one press join
// several stars in a row. Both lines begin with no length, at the start star.
void ControllerDrawingState::OnDrawingBegin() {
    const Vector3 at = InView(startStar->GetObject()->GetPosition());
    connection = MakeLine(DrawingSuffix);
    connection->SetState<ConnectionDrawingState>();
    connection->stars[0] = startStar;
    snapConnection = MakeLine(SnappingSuffix);
    snapConnection->SetState<ConnectionSnappedState>();
    for (const Ref<Line>& line : {connection, snapConnection}) {
        line->SetStartPosition(at);
        line->SetEndPosition(at);
    }
    startStar->PlayPulsingEffect(0);
    scrollableView->UpdateCurrentToTarget();
    scrollableView->UpdateZoomTargetToCamera();
    scrollableView->ClearVelocity();
    scrollableView->isInteractionEnabled = false;
    // The star that was just reached completed its constellation.
    if (!startStar->isInteractionEnabled)
        navigationController->SetActiveState();
}

void ControllerDrawingState::Snap(const Ref<Star>& star) {
    // Snap is called each frame while a star is in reach; the pulse starts only when the star
    // changes, or it would begin anew each frame.
    if (star != endStar) {
        if (endStar)
            endStar->StopPulsingEffect();
        endStar = star;
        // The new star takes over the start star's pulse time, so that both beat together; if that
        // pulse is missing or stopped, it begins at 0.
        const float beat = startStar->pulseSystem && !startStar->pulseSystem->isStopped
                               ? startStar->pulseSystem->GetTime()
                               : 0;
        endStar->PlayPulsingEffect(beat);
    }
    connection->stars[1] = endStar;
    snapConnection->SetEndPosition(InView(endStar->GetObject()->GetPosition()));
    // Just one of the two lines shows at a time: the preview while snapped, the line to the finger
    // otherwise.
    snapConnection->SetIsVisible(true);
    connection->SetIsVisible(false);
}

void ControllerDrawingState::Unsnap() {
    connection->stars[1] = {};
    // The preview shrinks back to no length, so that no old end point shows when it next appears.
    snapConnection->SetEndPosition(snapConnection->GetStartPosition());
    snapConnection->SetIsVisible(false);
    connection->SetIsVisible(true);
    if (endStar)
        endStar->StopPulsingEffect();
    endStar = {};
}

void ControllerDrawingState::OnFrame() {
    if (!IsInteracting())
        return;
    ConstellationNavigationConstellationController& controller = *navigationController;
    Dudu::InputHandler& input = controller.inputHandler;
    input.Invalidate();
    const float moved = Vector3::Distance(input.currentPressPosition, input.startPressPosition);
    const Vector3 press = input.GetPressWorldPosition();
    // Once the press has moved far enough the flag stays set, so bringing the finger back near its
    // start does not stop the drawing.
    if (moved > StartDistance * controller.screenScaleFactor || isDrawingStarted) {
        isDrawingStarted = true;
        const std::vector<Ref<Star>> candidates =
            controller.GetNearestStars(startStar, controller.connectStarDistance);
        // The start star moves with the sky, so both lines are set back to its current place each
        // frame before Snap or Unsnap sets the preview's end.
        const Vector3 from = InView(startStar->GetObject()->GetPosition());
        for (const Ref<Line>& line : {connection, snapConnection}) {
            line->SetStartPosition(from);
            line->SetEndPosition(from);
        }
        if (!candidates.empty())
            Snap(candidates.front());
        else
            Unsnap();
        connection->SetEndPosition(InView(press));
    }
    // Coming close to the snapped star joins it without a release, and the drawing goes on from
    // there. Only x and y count, so a difference in depth does not keep the press away from the
    // star.
    if (endStar && Vector2::Distance(Flat(press), Flat(endStar->GetObject()->GetPosition())) <
                       overlapDistance) {
        OnConnectionCreated();
        return;
    }
    if (!input.isPressEnded)
        return;
    if (endStar) {
        endStar->StopPulsingEffect();
        // A release while snapped joins the stars too. The call has by then begun a new drawing
        // from the star just reached, which the lines below discard.
        OnConnectionCreated();
        endStar = {};
        // The join may already have led to another state, for instance by completing the
        // constellation; switching to the active state from here would then override it.
        if (controller.GetState().Get() != this)
            return;
    }
    if (connection)
        Destroy(connection->GetObject());
    // Cleared so that OnDrawingEnd does not destroy the same line again; the preview is left for
    // it to remove.
    connection = {};
    controller.SetActiveState();
}

void ControllerDrawingState::OnConnectionCreated() {
    const Ref<SceneObject> line = connection->GetObject();
    Ref<SceneObject> sky = startStar->GetObject();
    // Climbs from the star to the sky copy that holds it, known by its name. The line's values
    // must be relative to that copy, as AddConnection applies them inside each copy.
    while (sky && !Strings::ContainsIgnoreCase(sky->GetName(), SceneObjectName::ENVIRONMENT))
        sky = sky->GetParent();
    if (!sky)
        throw std::runtime_error(
            fmt::format("The star {} lies in no sky copy", startStar->GetObject()->GetPath()));
    const Vector3 startWorld = startStar->GetObject()->GetPosition();
    const Vector3 endWorld = endStar->GetObject()->GetPosition();
    // The temporary line moves into the sky only to work out its local values. The position and
    // scale are set before the points, since both affect the conversion. With no rotation, stars
    // at (3, 1) and (5, 4) give a line at (3, 1) with points (0, 0) and (2, 3).
    line->SetParent(sky, true);
    line->SetLocalPosition(sky->InverseTransformPoint(startWorld));
    line->SetLocalScale(Vector3::One);
    connection->SetIsLineWorldSpace(false);
    connection->SetStartPosition(line->InverseTransformPoint(startWorld));
    connection->SetEndPosition(line->InverseTransformPoint(endWorld));
    environmentScene->AddConnection(startStar->id, endStar->id, line->GetLocalPosition(),
                                    connection->GetStartPosition(), connection->GetEndPosition());
    Destroy(snapConnection->GetObject());
    // The line in hand was only the measure: AddConnection has already made a line of its own for
    // this copy as well as for the others.
    Destroy(line);
    snapConnection = connection = {};
    startStar->StopPulsingEffect();
    // The star reached becomes the next start and endStar is emptied, so going from A to B to C
    // makes the lines A-B and B-C.
    startStar = std::exchange(endStar, {});
    // Fetched before OnDrawingBegin, which may leave this state, so that the notice afterwards
    // does not depend on the state's own references.
    const Ref<ConstellationNavigationGameManager> manager = navigationController->gameManager;
    OnDrawingBegin();
    // Comes last, when the line stands in each copy and the state's own fields are consistent
    // again.
    manager->onStarsConnectionCreated();
}

// Each reference may be empty, depending on how far the drawing got. Clearing them at the end
// makes a second call harmless.
void ControllerDrawingState::OnDrawingEnd() {
    if (startStar)
        startStar->StopPulsingEffect();
    if (endStar)
        endStar->StopPulsingEffect();
    if (snapConnection)
        Destroy(snapConnection->GetObject());
    // However the drawing ends, its line leaves the sky view with it.
    if (connection)
        Destroy(connection->GetObject());
    snapConnection = connection = {};
}

void ControllerDrawingState::Shutdown() {
    OnDrawingEnd();
}

void ConstellationNavigationConstellationController::OnCreate() {
    screenScaleFactor = Dudu::GameUtil::GetScreenScaleXRatio();
    gameManager = ConstellationNavigationGameManager::Instance();
    inputHandler = {};
    // Comes after the fields above, so that the first state finds the scale, the manager and a
    // fresh input handler in place.
    SetActiveState();
}

void ConstellationNavigationConstellationController::OnStart() {
    if (Dudu::WindowResizeManager::IsAvailable())
        Dudu::WindowResizeManager::Instance()->onDimensionsChanged.Add(
            this, &ConstellationNavigationConstellationController::OnScreenChanged);
}

void ConstellationNavigationConstellationController::OnDestroy() {
    // The manager may be gone by now, so it is asked for again before the handler added in OnStart
    // is taken off.
    if (Dudu::WindowResizeManager::IsAvailable())
        Dudu::WindowResizeManager::Instance()->onDimensionsChanged.Remove(
            this, &ConstellationNavigationConstellationController::OnScreenChanged);
    m_State.Remove();
}

void ConstellationNavigationConstellationController::OnScreenChanged() {
    screenScaleFactor = Dudu::GameUtil::GetScreenScaleXRatio();
}

void ConstellationNavigationConstellationController::SetInteractionEnabled(bool value) {
    // The input is reset on both switching on and switching off, so that a press begun before the
    // change is not carried over it.
    isInteractionEnabled = value;
    inputHandler.Reset();
}

ControllerInteractionInfo
ConstellationNavigationConstellationController::GetInteractionInfo() const {
    ControllerInteractionInfo info;
    const Vector3 press = inputHandler.GetPressWorldPosition();
    const Vector2 at = Flat(press);
    const float depth = Camera::Main()->GetObject()->GetPosition().z;
    std::vector<std::pair<float, Ref<Star>>> near;
    // The reach follows the camera's distance: at a depth of -44 it is nearStarDistance itself, at
    // -22 half of it and at -88 twice as much.
    for (const Ref<Collider2D>& collider :
         Physics2D::Overlap(Probe2D::Circle(at, nearStarDistance * (depth / ReachDepth)))) {
        if (const Ref<Star> star = collider->GetComponent<Star>())
            near.emplace_back(Vector3::Distance(press, collider->GetBounds().ClosestPoint(press)),
                              star);
    }
    // Stars at the same distance keep the order in which the physics query gave them.
    std::ranges::stable_sort(near, {}, &std::pair<float, Ref<Star>>::first);
    for (const auto& [distance, star] : near) {
        if (star->isInteractionEnabled)
            info.stars.push_back(star);
    }
    for (const Ref<Collider2D>& collider :
         Physics2D::Overlap(Probe2D::Circle(at, nearConnectionDistance))) {
        // A star carries its own collider, but a line's box sits on a child object, so the line is
        // looked up on the parent.
        const Ref<SceneObject> parent = collider->GetObject()->GetParent();
        const Ref<Line> line = parent ? parent->GetComponent<Line>() : Ref<Line>();
        // The circle only gathers candidates; the press must lie inside the line's box. The lines
        // are not sorted, so the first one found counts as the closest.
        if (line && collider->Contains(at) && line->isAvailable && !line->isLocked)
            info.connections.push_back(line);
    }
    if (!info.stars.empty())
        info.closestStar = info.stars.front();
    if (!info.connections.empty())
        info.closestConnection = info.connections.front();
    return info;
}

std::vector<Ref<Star>>
ConstellationNavigationConstellationController::GetNearestStars(const Ref<Star>& fromStar,
                                                                float withinDistance) const {
    const Vector3 press = inputHandler.GetPressWorldPosition();
    const Vector3 from = fromStar->GetObject()->GetPosition();
    const Ref<Collider2D> own = fromStar->GetComponent<Collider2D>();
    std::vector<std::pair<float, Ref<Collider2D>>> ahead;
    for (const Ref<Collider2D>& collider :
         Physics2D::Overlap(Probe2D::Circle(Flat(press), withinDistance))) {
        // The circle is centred on the press and can take in the start star itself, which must not
        // be offered as its own end.
        if (collider == own ||
            !Strings::Contains(collider->GetObject()->GetName(), SceneObjectName::STAR))
            continue;
        const Vector3 at = collider->GetObject()->GetPosition();
        // The finger has come more than half the way from the start star to this one.
        const float toward = Vector3::Distance(from, at);
        // With the stars 10 apart, a press 6 from the start gives 0.6 and the star stays, while 5
        // gives 0.5 and drops it. The zero test guards the division when both stars share one
        // place.
        if (toward == 0 || Vector3::Distance(press, from) / toward <= 0.5f)
            continue;
        ahead.emplace_back(Vector3::Distance(at, press), collider);
    }
    // Sorted by distance to the press before the last tests, so the first star in the result is
    // the nearest usable one, which the drawing state snaps to.
    std::ranges::stable_sort(ahead, {}, &std::pair<float, Ref<Collider2D>>::first);
    const Ref<Camera> camera = Camera::Main();
    const Vector2 screen = Screen::GetSize();
    std::vector<Ref<Star>> found;
    for (const auto& [distance, collider] : ahead) {
        Vector3 at = collider->GetObject()->GetPosition();
        const Vector3 forward = camera->GetObject()->GetForward();
        const float inFront = Vector3::Dot(at - camera->GetObject()->GetPosition(), forward);
        // A point behind the camera has no sensible screen position, so it is first moved forward
        // to the near plane: at -2 with a near distance of 0.3, it moves by 2.3.
        if (inFront <= 0)
            at += forward * (camera->GetNear() - inFront);
        const Vector3 point = camera->WorldToScreenPoint(at);
        // A star whose centre is off the screen is not offered; the edges themselves still count
        // as inside.
        if (point.x < 0 || point.x > screen.x || point.y < 0 || point.y > screen.y)
            continue;
        const Ref<Star> star = collider->GetComponent<Star>();
        // Leaves out stars already joined to the start star, so a pair cannot get a second line,
        // and stars that no longer take input.
        if (star && !fromStar->HasConnection(star) && star->isInteractionEnabled)
            found.push_back(star);
    }
    return found;
}

}
