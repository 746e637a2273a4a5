#pragma once

#include "ui/events/vyx_event.h"

namespace Engine {
class AudioClip;
class AudioSource;
}

namespace Ui {

/// Calls back after a span of game time.
class vyxEvent_DelayedCallback : public Behaviour {
public:
    /// At once for a delay of 0 or less.
    void RegisterCallback(Action<> a_Callback, float a_Delay);

private:
    Routine CallbackRoutine(Action<> a_Callback, float a_Delay);

    LUM_TYPE(vyxEvent_DelayedCallback)
};

struct RangedFloat {
    float minValue = 1;
    float maxValue = 1;

    LUM_RECORD(RangedFloat)
};

/// An event that plays a sound.
class AudioEvent : public vyxEventBase {
public:
    void FireEvent(Ref<Behaviour>) override { Play({}); }
    /// Without a source it makes one, which outlives the scene and goes when the sound has ended.
    void Play(Ref<AudioSource> a_source);
    /// The event's own chance, apart from the game's, so that whether it played moves none of the
    /// game's later draws.
    RandomGenerator& Chance();

protected:
    virtual void PlayAudioWith(Ref<AudioSource> a_source) = 0;

private:
    void OnDisable() override;

    Ref<AudioSource> m_hiddenAudioSource;
    std::optional<RandomGenerator> m_chance;

    LUM_TYPE(AudioEvent)
};

/// One of its clips, at a random volume and pitch.
class SimpleAudioEvent : public AudioEvent {
    void PlayAudioWith(Ref<AudioSource> a_source) override;

    std::vector<Ref<AudioClip>> m_clips;
    RangedFloat m_volume;
    RangedFloat m_pitch;
    /// The source's object survives scene loads, and is destroyed after the clip.
    bool m_dontDestroyUntilFinished = false;

    LUM_TYPE(SimpleAudioEvent)
};

struct CompositeEntry {
    Ref<AudioEvent> Event;
    float Weight = 0;

    LUM_RECORD(CompositeEntry)
};

/// One of its events, chosen by weight.
class CompositeAudioEvent : public AudioEvent {
    void PlayAudioWith(Ref<AudioSource> a_source) override;

    std::vector<CompositeEntry> m_Entries;

    LUM_TYPE(CompositeAudioEvent)
};

}
