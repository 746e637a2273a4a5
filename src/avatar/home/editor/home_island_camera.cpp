/*
 * Moves the edit camera around a point on the floor and turns touches, mouse and wheel into those
 * moves. The camera keeps a look target, a distance and an angle, and each change ends in
 * PositionCamera, which works out the place afresh from the three. The controls decide each frame
 * whether a press may begin a drag or a pinch should zoom, and then let Draggable report the drag
 * back to them.
 */
#include "avatar/home/editor/home_island_camera.h"

#include "avatar/home/home_island_manager.h"
#include "avatar/home/room/home_island_furnishing_manager.h"
#include "avatar/home/room/home_island_node_manager.h"
#include "engine/ui/pointer/pointers.h"

LUM_DESCRIBE(Avatar::HomeIslandCamera, Engine::Behaviour,
             Fields(m_CameraLookAngle, m_MinCameraZoom, m_MaxCameraZoom, m_CameraPanSpeed,
                    m_CameraRotateSpeed, m_StartingRotationAngle),
             Watched(m_LookTarget, m_CurrentCameraZoom))
LUM_DESCRIBE(Avatar::HomeIslandScreenControls, Avatar::Draggable,
             Fields(m_PinchZoomSpeed, m_PinchMinDistance))

namespace Avatar {

namespace {

// Smaller steps are dropped, so the tremble of two resting fingers does not zoom.
constexpr float SmallestZoomStep = 0.05f;
constexpr float LargestZoomStep = 1;

bool IsPieceDragged() {
    const Ref<Furnishing> piece = HomeIslandFurnishingManager::GetSelectedFurnishing();
    return piece && piece->IsDragging();
}

bool EitherButton(bool (*test)(MouseButton)) {
    return test(MouseButton::Primary) || test(MouseButton::Secondary);
}

bool IsPressOnBareGround() {
    const std::span<const Touch> touches = Input::GetTouches();
    // With a finger down, that finger is looked up, otherwise the mouse. A press that is not over
    // the UI passes at once; one that is can still pass in edit mode, if the frontmost hit is on
    // none of the layers below.
    if (!Pointers::IsOverUi(touches.empty() ? PointerEvent::MouseId : touches.front().fingerId))
        return true;
    const std::vector<PointerHit> hits = Pointers::HitTest(Input::GetMousePosition());
    return HomeIslandManager::IsInFurnishingMode() && !hits.empty() &&
           !LayerMask::Of({"Furnishing", "UI", "Door"}).Contains(hits.front().object->GetLayer());
}

}

void HomeIslandCamera::Initialise(Ref<HomeIslandNodeManager> nodeManager) {
    m_NodeManager = nodeManager;
    GetComponent<HomeIslandScreenControls>()->Initialise(this);
    // Nodes are counted from 0, so a room 8 wide and 6 deep has its far corner at (7, 0, 5) and
    // its middle at (3.5, 0, 2.5).
    m_LookTarget = GetFarCorner() / 2;
    m_CurrentCameraZoom = m_MaxCameraZoom;
    m_CurrentCameraRotationAngle = m_StartingRotationAngle;
    PositionCamera();
}

Vector3 HomeIslandCamera::GetFarCorner() const {
    const HomeIslandBlueprint& room = m_NodeManager->GetCurrentBlueprint();
    return {float(room.m_Width - 1), 0, float(room.GetDepth() - 1)};
}

void HomeIslandCamera::PositionCamera() {
    const float elevation = m_CameraLookAngle * Math::DegToRad;
    // At 45 degrees and a distance of 14, the camera is about 9.9 up and 9.9 back, before the turn
    // about the vertical axis.
    const Vector3 offset =
        Vector3(0, std::sin(elevation), std::cos(elevation)) * m_CurrentCameraZoom;
    GetObject()->SetPosition(m_LookTarget +
                             Quaternion::Euler(0, m_CurrentCameraRotationAngle, 0) * offset);
    GetObject()->LookAt(m_LookTarget);
}

void HomeIslandCamera::PanByDelta(Vector2 delta) {
    // The drag is turned by the camera's angle, so that it follows the screen's directions however
    // the view is rotated. Its y becomes movement along z.
    const Vector2 step = delta.Rotated(-m_CurrentCameraRotationAngle) * m_CameraPanSpeed;
    const Vector3 corner = GetFarCorner();
    m_LookTarget = {std::clamp(m_LookTarget.x + step.x, 0.0f, corner.x), 0,
                    std::clamp(m_LookTarget.z + step.y, 0.0f, corner.z)};
    PositionCamera();
}

void HomeIslandCamera::ZoomByDelta(float delta) {
    m_CurrentCameraZoom = std::clamp(m_CurrentCameraZoom - delta, m_MinCameraZoom, m_MaxCameraZoom);
    PositionCamera();
}

void HomeIslandCamera::RotateByDelta(float delta) {
    m_CurrentCameraRotationAngle += m_CameraRotateSpeed * delta;
    PositionCamera();
}

void HomeIslandScreenControls::OnFrame() {
    // Until Initialise has handed over the camera there is nothing to move.
    if (!m_Camera)
        return;
    if (const std::span<const Touch> touches = Input::GetTouches(); touches.size() == 2) {
        // A second finger ends the drag, so the view does not pan and zoom together.
        EndInteractionEvent();
        const Vector2 apart = touches[1].position - touches[0].position;
        // Last frame's gap is found by taking the fingers' movement back out. If they are 500
        // pixels apart after spreading by 20, it was 480, and Pinch gets 20.
        const Vector2 apartBefore = apart - (touches[1].movement - touches[0].movement);
        if (apart.Length() > m_PinchMinDistance)
            Pinch(apart.Length() - apartBefore.Length());
    } else if (EitherButton(Input::WasPressed) && IsPressOnBareGround()) {
        BeginInteractionEvent(true);
    } else if (Input::GetWheelPinch() != 0 && IsPressOnBareGround()) {
        Pinch(Input::GetWheelPinch());
    }
    // Comes after the press has been handled, so that an interaction begun in this frame is ended
    // again if a piece is already being dragged.
    if (EitherButton(Input::WasReleased) || IsPieceDragged())
        EndInteractionEvent();
    Draggable::OnFrame();
}

void HomeIslandScreenControls::Pinch(float spreadPixels) {
    // At 0.01 for each pixel, a spread of 20 zooms by 0.2, one of 4 is ignored, and one of 300 is
    // held to 1.
    const float step =
        std::clamp(m_PinchZoomSpeed * spreadPixels, -LargestZoomStep, LargestZoomStep);
    if (std::abs(step) > SmallestZoomStep)
        m_Camera->ZoomByDelta(step);
}

void HomeIslandScreenControls::OnStartDrag(Vector2, Vector2 current) {
    if (IsPieceDragged())
        return;
    // The secondary button can begin an interaction too, but it does not pan.
    m_IsPanning = Input::IsHeld(MouseButton::Primary) && Input::GetTouches().size() <= 1;
    m_InputPosition = current;
}

void HomeIslandScreenControls::OnDrag(Vector2 current) {
    // The exchange leaves the current position for the next call, so each call pans by the
    // movement since the last one.
    if (m_IsPanning)
        m_Camera->PanByDelta(current - std::exchange(m_InputPosition, current));
}

}
