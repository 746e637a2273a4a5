#pragma once

#include "engine/engine.h"

namespace Engine {
class CanvasGroup;
}

namespace Dudu {

/// A border round the screen that says the player was hurt: it lands from a little too large and
/// swells out again before it goes. Its motions pause with the game.
class DamageBorder : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> contentTransform;

    /// Behind the rest of its canvas.
    void SetAsFirstSibling() { GetObject()->SetAsFirstSibling(); }
    void AnimateIn(float startDelay = 0, Action<> onComplete = {});
    /// Destroys the border at the end; it stays opaque until then.
    void AnimateOut(float startDelay = 0, Action<> onComplete = {});

    LUM_TYPE(DamageBorder)
};

}
