/*
 * Animates two tutorial markers in the world, each from a phase that grows with frame time and is
 * read through a cosine. The resting look, colours for the area and a local position for the
 * arrow, is taken once on creation, and every frame is worked out afresh from it, so errors don't
 * add up.
 */
#include "minigames/framework/tutorial/tutorial_highlight_area.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

LUM_DESCRIBE(Dudu::TutorialHighlightArea, Dudu::DisabledWhilePaused,
             Fields(id, pulsePosition, pulseSpeed, borderAlpha, fillAlpha, borderPulseOffset,
                    fillPulseOffset, borderRenderer, fillRenderer),
             Watched(borderColor, fillColor), Methods(SetIsActive, Pause, Resume))
LUM_DESCRIBE(Dudu::TutorialPointerArrow, Dudu::DisabledWhilePaused,
             Fields(bouncePosition, bounceSpeed, bounceHeight, contentTransform),
             Watched(originLocalPosition))

namespace Dudu {

void TutorialHighlightArea::OnCreate() {
    if (borderRenderer)
        borderColor = borderRenderer->GetColor();
    if (fillRenderer)
        fillColor = fillRenderer->GetColor();
}

void TutorialHighlightArea::OnFrame() {
    // One cosine drives both sprites, so they swing in step: with the default values the border's
    // alpha runs from 0.6 to 1 and the fill's from 0.2 to 0.5.
    pulsePosition += pulseSpeed * Time::Delta();
    const float swing = std::cos(pulsePosition);
    if (borderRenderer)
        borderRenderer->SetColor(borderColor.WithAlpha(borderAlpha + swing * borderPulseOffset));
    if (fillRenderer)
        fillRenderer->SetColor(fillColor.WithAlpha(fillAlpha + swing * fillPulseOffset));
}

void TutorialPointerArrow::OnCreate() {
    if (contentTransform)
        originLocalPosition = contentTransform->GetLocalPosition();
}

void TutorialPointerArrow::OnStart() {
    m_MainCamera = Camera::Main();
}

void TutorialPointerArrow::OnFrame() {
    bouncePosition += bounceSpeed * Time::Delta();
    // The absolute value keeps the offset between 0 and `bounceHeight`, so the part never sinks
    // below its origin.
    if (contentTransform)
        contentTransform->SetLocalPosition(
            originLocalPosition + Vector3::Up * bounceHeight * std::abs(std::cos(bouncePosition)));
    // The main camera is looked up again for as long as the one kept at start is null.
    const Ref<Camera> camera = m_MainCamera ? m_MainCamera : Camera::Main();
    if (camera)
        GetObject()->SetRotation(
            Quaternion::LookRotation(camera->GetObject()->GetForward(), Vector3::Up));
}

}
