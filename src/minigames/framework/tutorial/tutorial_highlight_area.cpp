#include "minigames/framework/tutorial/tutorial_highlight_area.h"

#include "engine/render/sprite_renderer.h"

LUM_DESCRIBE(Dudu::TutorialHighlightArea, Dudu::DisabledWhilePaused,
             Fields(id, pulsePosition, pulseSpeed, borderAlpha, fillAlpha, borderPulseOffset,
                    fillPulseOffset, borderRenderer, fillRenderer),
             Watched(borderColor, fillColor), Methods(SetIsActive, Pause, Resume))

namespace Dudu {

void TutorialHighlightArea::OnCreate() {
    if (borderRenderer)
        borderColor = borderRenderer->GetColor();
    if (fillRenderer)
        fillColor = fillRenderer->GetColor();
}

void TutorialHighlightArea::OnFrame() {
    pulsePosition += pulseSpeed * Time::Delta();
    const float swing = std::cos(pulsePosition);
    if (borderRenderer)
        borderRenderer->SetColor(borderColor.WithAlpha(borderAlpha + swing * borderPulseOffset));
    if (fillRenderer)
        fillRenderer->SetColor(fillColor.WithAlpha(fillAlpha + swing * fillPulseOffset));
}

}
