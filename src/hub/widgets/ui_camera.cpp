/*
 * Gives access to the interface's camera and builds on it: one behaviour keeps an object over a
 * target on the screen, and a helper tells whether the mouse is over the interface. Both cope with
 * a scene that has no such camera.
 */
#include "hub/widgets/ui_camera.h"

#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"

LUM_DESCRIBE(Hub::UICamera, Engine::Behaviour, Fields(m_Camera))
LUM_DESCRIBE(Hub::FollowTransform2D, Engine::Behaviour,
             Fields(m_3DCamera, m_2DCamera, m_TargetTransform), Methods(SetTargetTransform))

namespace Hub {

Ref<Camera> UICamera::GetCamera() {
    return Instance() ? Instance()->m_Camera : nullptr;
}

void UICamera::OnCreate() {
    ComponentSingleton::OnCreate();
    if (!m_Camera)
        m_Camera = GetComponent<Camera>();
}

void UICamera::OnStart() {
    // Read once, at the start: changing m_HideUI later does not switch a camera that has already
    // started.
    m_Camera->SetEnabled(!m_HideUI);
}

void FollowTransform2D::OnStart() {
    if (!m_2DCamera)
        m_2DCamera = UICamera::GetCamera();
    if (!m_3DCamera)
        m_3DCamera = Camera::Main();
}

void FollowTransform2D::OnFrame() {
    if (!m_2DCamera || !m_TargetTransform)
        return;
    // A target with a rect belongs to the interface and is seen by its camera, others by the 3D
    // one. Viewport coordinates are the common ground between the two: a point at the middle of
    // one view lands at the middle of the other.
    if (const Ref<Camera> camera = m_TargetTransform->GetRect() ? m_2DCamera : m_3DCamera) {
        const Vector3 point = camera->WorldToViewportPoint(m_TargetTransform->GetPosition());
        GetObject()->SetPosition(m_2DCamera->ViewportToWorldPoint(point));
    }
}

}

bool Core::HelperFunctions::IsMouseOverUI() {
    const Ref<Camera> camera = Hub::UICamera::GetCamera();
    if (!camera)
        return false;
    Ray ray = camera->ScreenPointToRay(Input::GetMousePosition());
    // Starts the ray a little further back, so that a collider right at its original start can be
    // hit too.
    ray.origin -= camera->GetObject()->GetForward();
    return Physics3D::Raycast(ray, Math::Infinity, LayerMask::Of({"UI"})).has_value();
}
