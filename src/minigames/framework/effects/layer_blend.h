#pragma once

#include "minigames/framework/pauseable.h"

namespace Dudu {

/// Blends one layer weight of a body's animation from `start` to `target` over `duration`,
/// handing each step to the body, then goes. A pause holds it where it is.
class AnimatorBlendLayerWeight : public FlaggedWhilePaused {
public:
    int layer = 0;
    float start = 0;
    float target = 0;
    float passedTime = 0;
    float duration = 0.3f;
    /// Gives the body the layer and its weight.
    Action<int, float> onApply;

    /// A blend on `object`, in place of those that the layer had there.
    static Ref<AnimatorBlendLayerWeight> Start(const Ref<SceneObject>& object, int layer,
                                               float start, float target, float duration,
                                               Action<int, float> onApply);
    /// The layer's blends on `object` stop where they stand.
    static void Stop(const Ref<SceneObject>& object, int layer);

private:
    void OnFrame() override;

    LUM_TYPE(AnimatorBlendLayerWeight)
};

}
