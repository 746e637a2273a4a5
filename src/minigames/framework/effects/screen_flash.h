#pragma once

#include "minigames/framework/motion/property_motions.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {

/// A flash over the whole screen that fades out after a moment and then goes. The creator may
/// change its timing before its first frame.
class ScreenFlash : public Behaviour, public IPauseable {
public:
    float startDelay = 0.1f;
    float duration = 0.3f;
    float startAlpha = 0.8f;
    /// A colour of its own instead of the image's, its alpha the start's.
    std::optional<Color> startColor;
    std::shared_ptr<AlphaImageMotion> fadeOutMotion;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnStart() override;
    void OnFrame() override;

    LUM_TYPE(ScreenFlash)
};

}
