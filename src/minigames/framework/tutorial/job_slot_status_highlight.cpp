/*
 * Plays an endless pulse on a border: it grows from its original size while its alpha drops to
 * zero.
 */
#include "minigames/framework/tutorial/job_slot_status_highlight.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Dudu::JobSlotStatusHighlight, Engine::Behaviour,
             Fields(borderTransform, borderCanvasGroup))

namespace Dudu {

void JobSlotStatusHighlight::OnCreate() {
    if (borderTransform)
        borderSizeDelta = borderTransform->GetSizeDelta();
}

void JobSlotStatusHighlight::OnStart() {
    // OnCreate has noted the size before this runs. A border of 100 by 60 grows to 150 by 110.
    const Vector3 size = borderSizeDelta;
    const auto grow =
        MakeMotion<Vector3Motion>({GrowTime}, size, size + Vector3(GrowAmount, GrowAmount, 0));
    // A plain pointer, because a shared one held by the motion's own callback would keep the
    // motion alive for good.
    Vector3Motion* growing = grow.get();
    grow->onStart = {this, [this, size] {
                         if (borderTransform)
                             borderTransform->SetSizeDelta(size.XY());
                     }};
    grow->onUpdate = {this, [this, growing] {
                          if (borderTransform)
                              borderTransform->SetSizeDelta(growing->currentValue.XY());
                      }};
    const auto fade = MakeMotion<AlphaCanvasGroupMotion>({GrowTime}, 0.0f, borderCanvasGroup);
    // The fade ends at 0.4 seconds, 0.1 after the growth, and that makes one round.
    fade->startDelay = FadeDelay;
    fade->onStart = {this, [this] {
                         if (borderCanvasGroup)
                             borderCanvasGroup->SetAlpha(FadeStartAlpha);
                     }};
    const auto group = MakeGroup({grow, fade}, MotionTarget(Ref<Behaviour>(this)));
    group->repeatTotal = -1;
    group->AddBehaviour(this);
}

}
