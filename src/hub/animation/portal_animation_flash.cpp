/*
 * Watches a state's progress and asks the fade manager for one fade on each visit.
 */
#include "engine/animation/animator/animator.h"
#include "world/fading/fade_manager.h"

namespace Hub {

/// Flashes the screen white, once, so that the flash peaks as its state ends.
class PortalAnimationFlash : public StateBehaviour {
    void OnEnter(Animator&, const StateInfo&) override { flashed = false; }

    void OnUpdate(Animator&, const StateInfo& state) override {
        // The product is the time elapsed in seconds: with a length of 3 and a fade-in of 0.5, the
        // fade starts once 2.5 has passed.
        if (flashed || state.normalizedTime * state.length <= state.length - fadeInLength)
            return;
        if (const Ref<World::FadeManager> fader = World::FadeManager::Instance())
            fader->Fade(fadeInLength, fadeOutLength);
        // Set even without a fader, so there is no second try.
        flashed = true;
    }

    float fadeInLength = 0;
    float fadeOutLength = 0;
    bool flashed = false;

    LUM_TYPE(PortalAnimationFlash)
};

}

LUM_DESCRIBE(Hub::PortalAnimationFlash, Engine::StateBehaviour, Fields(fadeInLength, fadeOutLength))
