/*
 * Fades a covering image by giving alpha motions to the `MotionManager` on the same object; both
 * directions share `Fade`, which starts from the alpha the image has.
 */
#include "minigames/framework/effects/black_fader.h"

#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Dudu::BlackFader, Engine::Behaviour, Fields(backgroundImage))

namespace Dudu {

void BlackFader::FadeIn(float startDelay, float duration, Action<> onComplete) {
    backgroundImage->SetAlpha(0);
    Fade(1, startDelay, duration, std::move(onComplete));
}

void BlackFader::FadeOut(float startDelay, float duration, Action<> onComplete) {
    backgroundImage->SetTakesPointer(false);
    // The object is fetched now and kept in the closure, so destroying it after `onComplete` asks
    // nothing more of the fader.
    Fade(0, startDelay, duration, {this, [onComplete, object = GetObject()] {
                                       onComplete();
                                       Destroy(object);
                                   }});
}

void BlackFader::Fade(float alpha, float startDelay, float duration, Action<> onComplete) {
    const MotionPtr fade = MakeMotion<AlphaImageMotion>(
        {.duration = duration, .startDelay = startDelay}, alpha, backgroundImage);
    fade->onComplete = std::move(onComplete);
    GetComponent<MotionManager>()->Add(fade);
}

}
