/*
 * Moves a layer's weight in a straight line over time through a component that lives as long as
 * the blend. `Start` clears the layer's earlier blends, `OnFrame` reports each weight through
 * `onApply`, and the component destroys itself at the end.
 */
#include "minigames/framework/effects/layer_blend.h"

LUM_DESCRIBE(Dudu::AnimatorBlendLayerWeight, Dudu::FlaggedWhilePaused,
             Watched(layer, start, target, passedTime, duration))

namespace Dudu {

Ref<AnimatorBlendLayerWeight> AnimatorBlendLayerWeight::Start(const Ref<SceneObject>& object,
                                                              int layer, float start, float target,
                                                              float duration,
                                                              Action<int, float> onApply) {
    Stop(object, layer);
    const Ref<AnimatorBlendLayerWeight> blend = object->AddComponent<AnimatorBlendLayerWeight>();
    blend->layer = layer;
    blend->start = start;
    blend->target = target;
    blend->duration = duration;
    blend->onApply = std::move(onApply);
    return blend;
}

void AnimatorBlendLayerWeight::Stop(const Ref<SceneObject>& object, int layer) {
    for (const Ref<AnimatorBlendLayerWeight>& blend :
         object->GetComponents<AnimatorBlendLayerWeight>(Search::SkipDoomed)) {
        // Blends of other layers on the same object run on untouched.
        if (blend->layer == layer)
            DestroyNow(blend);
    }
}

void AnimatorBlendLayerWeight::OnFrame() {
    if (isPaused)
        return;
    // The cap makes the last step land exactly on `target`. From 0 to 1 over 0.3 s, 0.15 s gives
    // 0.5; a duration of 0 goes straight to the target.
    passedTime = std::min(passedTime + Time::Delta(), duration);
    const float share = duration > 0 ? passedTime / duration : 1;
    if (onApply)
        onApply(layer, start + (target - start) * share);
    if (passedTime >= duration)
        Destroy(Ref(this));
}

}
