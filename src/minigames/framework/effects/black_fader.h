#pragma once

#include "engine/ui/graphics/image.h"
#include "floors.h"

namespace Dudu {

/// Covers the screen while a level changes. It needs a `MotionManager`.
class BlackFader : public Behaviour {
public:
    Ref<Image> backgroundImage;

    /// From clear to black.
    void FadeIn(float startDelay = 0, float duration = 0.3f, Action<> onComplete = {});
    /// Lets the pointer through at once, and destroys the object when it has cleared.
    void FadeOut(float startDelay = 0, float duration = 1, Action<> onComplete = {});

private:
    void Fade(float alpha, float startDelay, float duration, Action<> onComplete);

    LUM_TYPE(BlackFader)
};

}
