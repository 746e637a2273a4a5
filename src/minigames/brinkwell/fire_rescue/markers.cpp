#include "minigames/brinkwell/fire_rescue/markers.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/transform_extensions.h"

LUM_DESCRIBE(Brinkwell::FireRescue::SceneArrowMarker, Dudu::DisabledWhilePaused,
             Fields(id, canvasGroup, arrowTransform, targetTransform, targetOffset,
                    anchorLocalOffset))

namespace Brinkwell::FireRescue {

using namespace Dudu;

void SceneArrowMarker::OnCreate() {
    m_Rect = GetObject()->GetComponent<RectTransform>();
    if (arrowTransform)
        m_ArrowOriginPosition = arrowTransform->GetAnchoredPosition();
    PlayArrowBounce();
}

void SceneArrowMarker::OnStart() {
    m_MainCamera = Camera::Main();
    if (const Ref<SceneObject> parent = GetObject()->GetParent())
        m_Canvas = parent->GetComponentInParent<Canvas>();
}

void SceneArrowMarker::PlayArrowBounce() {
    if (!arrowTransform)
        return;
    const auto bounce =
        MakeSequence({MakeMotion<AnchoredPositionMotion>(
                          {BounceSeconds, Linear::easeNone},
                          m_ArrowOriginPosition + Vector2::Up * BounceHeight, arrowTransform),
                      MakeMotion<AnchoredPositionMotion>({BounceSeconds, Linear::easeNone},
                                                         m_ArrowOriginPosition, arrowTransform)});
    bounce->repeatTotal = -1;
    ComponentExtensions::AddMotionBehaviour(this, bounce, BounceMotionId);
}

void SceneArrowMarker::StopArrowBounce() {
    if (!arrowTransform)
        return;
    ComponentExtensions::RemoveMotionBehavioursById(this, BounceMotionId);
    ComponentExtensions::AddMotionBehaviour(
        this,
        MakeMotion<AnchoredPositionMotion>({SettleSeconds, Linear::easeNone}, m_ArrowOriginPosition,
                                           arrowTransform),
        BounceMotionId);
}

void SceneArrowMarker::OnFrame() {
    if (!targetTransform)
        Destroy(GetObject());
}

void SceneArrowMarker::OnLateFrame() {
    if (!targetTransform || !m_Canvas || !m_Rect)
        return;
    const Vector3 onCanvas = CanvasExtensions::WorldToCanvasPosition(
        m_Canvas, targetTransform->GetPosition() + targetOffset,
        m_MainCamera ? m_MainCamera : Camera::Main(), {-0.5f, -0.5f});
    m_Rect->SetAnchoredPosition(Vector2(onCanvas.x, onCanvas.y) + anchorLocalOffset);
}

}
