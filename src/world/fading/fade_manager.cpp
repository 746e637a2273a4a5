/*
 * Covers the screen with a colour and uncovers it again, raising OnPeakFade when the colour is
 * full and OnFinishFade at the end, each for one fade only.
 */
#include "world/fading/fade_manager.h"

#include "engine/ui/graphics/image.h"

LUM_DESCRIBE(World::FadeManager, Engine::Behaviour, Fields(fadeImage), Watched(fading))

namespace World {

void FadeManager::OnStart() {
    fadeImage->SetEnabled(false);
    if (!s_Instance)
        s_Instance = this;
    else
        Destroy(this);
}

void FadeManager::Fade(float fadeInDuration, float fadeOutDuration, Color colour) {
    // A call during a running fade is dropped, colour and durations included.
    if (!std::exchange(fading, true))
        StartRoutine(RunFade(fadeInDuration, fadeOutDuration, colour));
}

Routine FadeManager::RunFade(float fadeInDuration, float fadeOutDuration, Color colour) {
    fadeImage->SetEnabled(true);
    // A duration of 0 skips the loop, and with it the division.
    for (float time = 0; time < fadeInDuration; time += Time::Delta()) {
        fadeImage->SetColor(colour.WithAlpha(colour.a * time / fadeInDuration));
        co_await NextFrame();
    }
    fadeImage->SetColor(colour);
    // Emptied before it is raised, so a handler added meanwhile waits for the next fade.
    std::exchange(OnPeakFade, {}).RaiseGuarded();
    co_await NextFrame();
    for (float time = fadeOutDuration; time > 0; time -= Time::Delta()) {
        fadeImage->SetColor(colour.WithAlpha(colour.a * time / fadeOutDuration));
        co_await NextFrame();
    }
    fadeImage->SetEnabled(false);
    // Cleared before the event, so that a handler can start another fade.
    fading = false;
    std::exchange(OnFinishFade, {}).RaiseGuarded();
}

}
