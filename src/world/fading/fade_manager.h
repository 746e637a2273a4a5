#pragma once

#include "engine/engine.h"

namespace Engine {
class Image;
}

namespace World {

/// Covers the screen with a colour and clears it again. A request during a fade is dropped.
class FadeManager : public Behaviour {
public:
    /// Each listener of these two is called once, and then forgotten.
    Event<> OnPeakFade;
    Event<> OnFinishFade;

    /// None in a scene without one.
    static Ref<FadeManager> Instance() { return s_Instance; }

    void Fade(float fadeInDuration, float fadeOutDuration, Color colour = Color::White);
    void Fade(Color colour) { Fade(UsualSeconds, UsualSeconds, colour); }
    bool IsFading() const { return fading; }

private:
    static constexpr float UsualSeconds = 0.5f;

    void OnStart() override;
    Routine RunFade(float fadeInDuration, float fadeOutDuration, Color colour);

    static inline Ref<FadeManager> s_Instance;

    Ref<Image> fadeImage;
    bool fading = false;

    LUM_TYPE(FadeManager)
};

}
