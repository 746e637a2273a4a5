#pragma once

#include "engine/animation/animation_driver.h"

namespace Engine {

class Timeline;

/// Game code that runs over a stretch of a timeline, listed under its `behaviours:`. Every playing
/// gets fresh copies.
class TimelineBehaviour : public Object {
protected:
    virtual void OnBegin() {}
    /// In every frame of the stretch, and last with `time` equal to `duration`, however long the
    /// frames are.
    virtual void OnProgress(float time, float duration) {}
    /// Also when the timeline is stopped within the stretch.
    virtual void OnEnd() {}

    friend class TimelinePlayer;

    LUM_TYPE(TimelineBehaviour)
};

/// Plays a timeline on the tree around its object. Disabling it stops it.
class TimelinePlayer final : public AnimationDriver {
public:
    /// When the timeline ends or is stopped. The objects that it showed are as they were before.
    Event<Ref<TimelinePlayer>> OnStopped;

    Ref<Timeline> GetTimeline() const { return m_Timeline; }
    /// In seconds; 0 without a timeline.
    float GetDuration() const;
    bool Loops() const;

    /// Plays on from the current time. A stop puts that back to 0.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_IsPlaying; }

    float GetTime() const;
    /// Jumps, passing no events.
    void SetTime(float seconds);

    void CheckContent() override;

private:
    struct ShownObject {
        Ref<SceneObject> object;
        bool wasActive = false;
    };

    struct RunningCue {
        Ref<TimelineBehaviour> behaviour;
        bool isInside = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Step(float seconds) override;

    void Prepare();
    void Release();
    void ShowObjects(float time);
    void RunCues(double fromLaps, double toLaps);
    void RunCue(size_t index, float from, float to);

    Ref<Timeline> m_Timeline;
    /// Plays each time the component is enabled.
    bool m_AutoPlay = false;

    bool m_IsPlaying = false;
    bool m_HasMoved = false;
    double m_Laps = 0;
    /// One for each activation and cue of the timeline, while it plays.
    std::vector<ShownObject> m_Shown;
    std::vector<RunningCue> m_Cues;

    LUM_TYPE(TimelinePlayer)
};

}
