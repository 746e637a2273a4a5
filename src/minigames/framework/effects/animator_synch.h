#pragma once

#include "engine/animation/animator/animator.h"
#include "floors.h"

namespace Dudu {

/// Drives several animators in lockstep, such as those of a body and its clothes.
class AnimatorSynch : public Behaviour {
public:
    /// By default all on and under its object.
    std::vector<Ref<Animator>> animators;
    /// These send no events, so that each event comes once.
    std::vector<Ref<Animator>> suppressEventsAnimators;
    /// The state and the second that `UpdateFrame` shows.
    std::string clipName;
    float frameTime = 0;

    void RefreshAnimators() { animators = GetComponentsInChildren<Animator>(); }
    void UpdateFrame();

    void Pause() { ForEach(&Animator::SetSpeed, 0.0f); }
    void Resume() { ForEach(&Animator::SetSpeed, 1.0f); }
    void SetLayerWeight(int layer, float weight) {
        ForEach(&Animator::SetLayerWeight, layer, weight);
    }
    void SetTrigger(const std::string& name) { ForEach(&Animator::SetTrigger, name); }
    void ResetTrigger(const std::string& name) { ForEach(&Animator::ResetTrigger, name); }
    void SetInteger(std::string_view name, int value) { ForEach(&Animator::SetInt, name, value); }
    void SetFloat(std::string_view name, float value) { ForEach(&Animator::SetFloat, name, value); }
    void SetBool(std::string_view name, bool value) { ForEach(&Animator::SetBool, name, value); }

private:
    void OnCreate() override;
    void OnStart() override;

    template <class Call, class... Arguments>
    void ForEach(Call call, const Arguments&... arguments) {
        for (const Ref<Animator>& animator : animators) {
            if (animator)
                std::invoke(call, *animator, arguments...);
        }
    }

    LUM_TYPE(AnimatorSynch)
};

}
