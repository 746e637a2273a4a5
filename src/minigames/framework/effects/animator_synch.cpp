/*
 * Passes each call on to a list of animators, skipping empty references, and can pose them all at
 * one moment of a state.
 */
#include "minigames/framework/effects/animator_synch.h"

#include "engine/engine.h"

LUM_DESCRIBE(Dudu::AnimatorSynch, Engine::Behaviour,
             Fields(animators, suppressEventsAnimators, clipName, frameTime),
             Methods(Pause, Resume, SetTrigger, ResetTrigger, UpdateFrame))

namespace Dudu {

void AnimatorSynch::OnCreate() {
    if (animators.empty())
        RefreshAnimators();
}

void AnimatorSynch::OnStart() {
    for (const Ref<Animator>& animator : suppressEventsAnimators)
        animator->SetSendsEvents(false);
}

void AnimatorSynch::UpdateFrame() {
    ForEach([this](Animator& animator) {
        animator.PlayFrom(clipName, 0, 0);
        const float length = animator.GetState().length;
        // Turns seconds into a share of the state: 0.5 s of a 2 s state gives 0.25.
        animator.SetNormalizedTime(length > 0 ? frameTime / length : 0);
        animator.Advance(0);
    });
}

}
