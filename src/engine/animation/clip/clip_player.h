#pragma once

#include "engine/animation/animation_driver.h"
#include "engine/animation/clip/animation_clip.h"
#include "engine/base/ordered_map.h"

namespace Engine {

/// Plays one clip at a time, with no graph. What a clip leaves behind stays as it is.
class ClipPlayer final : public AnimationDriver {
public:
    /// When a clip that does not loop has reached its end.
    Event<> OnFinished;

    /// One of `clips`, or with no name the player's own `clip`. It starts from the beginning, or
    /// from the end when the speed is negative. An unknown name is a warning.
    void Play(const std::string& name = {});
    void PlayClip(Ref<AnimationClip> clip);
    void Stop() { m_IsPlaying = false; }
    bool IsPlaying() const { return m_IsPlaying; }
    /// Whether the one of `clips` by that name is the one that plays.
    bool IsPlaying(const std::string& name) const;
    /// One of `clips`; none for an unknown name.
    Ref<AnimationClip> FindClip(const std::string& name) const;

    /// 0 at the clip's beginning and 1 at its end. Set it after `Play`.
    float GetNormalizedTime() const { return float(m_Laps); }
    void SetNormalizedTime(float normalizedTime);

    Ref<AnimationClip> GetClip() const { return m_Clip; }
    void SetClip(Ref<AnimationClip> clip) { m_Clip = clip; }

    void CheckContent() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Step(float seconds) override;

    Ref<AnimationClip> m_Clip;
    OrderedMap<std::string, Ref<AnimationClip>> m_Clips;
    /// Plays `clip` each time the component is enabled.
    bool m_AutoPlay = true;

    std::shared_ptr<const ClipData> m_Current;
    double m_Laps = 0;
    bool m_IsPlaying = false;
    bool m_HasMoved = false;

    LUM_TYPE(ClipPlayer)
};

}
