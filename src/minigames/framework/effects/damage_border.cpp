/*
 * Animates a border by building groups of scale and alpha motions and handing them to
 * `ComponentExtensions::AddMotionBehaviour`, with the delay and callback set on the group as a
 * whole.
 */
#include "minigames/framework/effects/damage_border.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Dudu::DamageBorder, Engine::Behaviour, Fields(canvasGroup, contentTransform),
             Methods(SetAsFirstSibling))

namespace Dudu {

namespace {

constexpr Vector3 SwollenScale{1.1f, 1.1f, 1};

}

void DamageBorder::AnimateIn(float startDelay, Action<> onComplete) {
    const Ref<SceneObject> content = contentTransform->GetObject();
    content->SetLocalScale(SwollenScale);
    // Set at once, not when the group starts, so the border stays unseen during the delay. It is
    // opaque after 0.2 s and settles at its normal size after 0.3 s.
    canvasGroup->SetAlpha(0);
    const auto group = MakeGroup({MakeMotion<ScaleMotion>({0.3f}, Vector3::One, content),
                                  MakeMotion<AlphaCanvasGroupMotion>({0.2f}, 1, canvasGroup)});
    group->startDelay = startDelay;
    group->onComplete = std::move(onComplete);
    ComponentExtensions::AddMotionBehaviour(this, group, {}, false);
}

void DamageBorder::AnimateOut(float startDelay, Action<> onComplete) {
    const auto group =
        MakeGroup({MakeMotion<ScaleMotion>({1}, SwollenScale, contentTransform->GetObject())});
    group->startDelay = startDelay;
    // The border is given up to `Destroy` before the callback runs, so a callback must not build
    // on it.
    group->onComplete = {this, [this, onComplete] {
                             Destroy(GetObject());
                             onComplete();
                         }};
    ComponentExtensions::AddMotionBehaviour(this, group, {}, false);
}

}
