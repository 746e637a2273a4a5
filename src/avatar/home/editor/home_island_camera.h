#pragma once

#include "avatar/home/room/draggable.h"

namespace Avatar {

class HomeIslandNodeManager;

/// The view of edit mode: it looks down at a point of the floor from a fixed elevation.
class HomeIslandCamera : public Behaviour {
public:
    /// Looks at the middle of the room, which must have been built, from farthest away.
    void Initialise(Ref<HomeIslandNodeManager> nodeManager);

    Vector3 GetLookTarget() const { return m_LookTarget; }
    /// In screen pixels. The point looked at stays inside the room.
    void PanByDelta(Vector2 delta);
    /// Positive brings the camera closer.
    void ZoomByDelta(float delta);
    void RotateByDelta(float delta);

private:
    void PositionCamera();
    Vector3 GetFarCorner() const;

    /// Degrees above the floor.
    float m_CameraLookAngle = 45;
    float m_MinCameraZoom = 5;
    float m_MaxCameraZoom = 14;
    /// Metres for each pixel.
    float m_CameraPanSpeed = 0.015f;
    float m_CameraRotateSpeed = 0.2f;
    float m_StartingRotationAngle = 0;

    Ref<HomeIslandNodeManager> m_NodeManager;
    Vector3 m_LookTarget;
    float m_CurrentCameraZoom = 0;
    float m_CurrentCameraRotationAngle = 0;

    LUM_TYPE(HomeIslandCamera)
};

/// Sits beside the camera, and pans it with a drag on the bare floor and zooms it with a pinch.
class HomeIslandScreenControls : public Draggable {
public:
    void Initialise(Ref<HomeIslandCamera> camera) { m_Camera = camera; }

private:
    void OnFrame() override;
    void OnStartDrag(Vector2 start, Vector2 current) override;
    void OnDrag(Vector2 current) override;
    void OnEndDrag(Vector2) override { m_IsPanning = false; }

    void Pinch(float spreadPixels);

    /// Metres for each pixel.
    float m_PinchZoomSpeed = 0.01f;
    /// Fingers that are no further apart, in pixels, do not zoom.
    float m_PinchMinDistance = 400;

    Ref<HomeIslandCamera> m_Camera;
    bool m_IsPanning = false;
    Vector2 m_InputPosition;

    LUM_TYPE(HomeIslandScreenControls)
};

}
