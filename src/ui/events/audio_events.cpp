/*
 * Turns a fired event into a sound: Play makes sure there is an audio source, and the virtual
 * PlayAudioWith decides what to play on it. A composite event draws one entry and hands its source
 * down to that entry's Play, so a nested chain shares one hidden object. Random picks come from a
 * generator that the event creates on first use and keeps.
 */
#include "ui/events/audio_events.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/widgets/widget.h"

LUM_DESCRIBE(Ui::vyxEvent_DelayedCallback, Engine::Behaviour)
LUM_DESCRIBE_RECORD(Ui::RangedFloat, Fields(minValue, maxValue))
LUM_DESCRIBE(Ui::AudioEvent, Ui::vyxEventBase)
LUM_DESCRIBE(Ui::SimpleAudioEvent, Ui::AudioEvent,
             Fields(m_clips, m_volume, m_pitch, m_dontDestroyUntilFinished))
LUM_DESCRIBE_RECORD(Ui::CompositeEntry, Fields(Event, Weight))
LUM_DESCRIBE(Ui::CompositeAudioEvent, Ui::AudioEvent, Fields(m_Entries))

namespace Ui {

namespace {

Routine DestroyWhenSilent(Ref<AudioSource> source) {
    co_await WaitWhile([&] { return source->IsPlaying(); });
    Destroy(source->GetObject());
}

}

void vyxEvent_DelayedCallback::RegisterCallback(Action<> a_Callback, float a_Delay) {
    StartRoutine(CallbackRoutine(std::move(a_Callback), a_Delay));
}

Routine vyxEvent_DelayedCallback::CallbackRoutine(Action<> a_Callback, float a_Delay) {
    // Sums frame times, so the call comes on the first frame whose sum reaches the delay: 0.05 s
    // at 0.02 s a frame takes three frames.
    for (float elapsed = 0; elapsed < a_Delay; elapsed += Time::Delta())
        co_await NextFrame();
    a_Callback();
}

void AudioEvent::Play(Ref<AudioSource> a_source) {
    if (a_source)
        return PlayAudioWith(a_source);
    const Ref<SceneObject> host = SceneObject::Create("HiddenAudioSource");
    Scenes::Keep(host);
    m_hiddenAudioSource = host->AddComponent<AudioSource>();
    m_hiddenAudioSource->SetGroup(Widget::GetSoundSource()->GetGroup());
    // The sound has to start before the routine below, which takes a source that is not playing as
    // finished. When nothing was played, the host therefore goes as well.
    PlayAudioWith(m_hiddenAudioSource);
    host->GetOrAddComponent<vyxEvent_DelayedCallback>()->StartRoutine(
        DestroyWhenSilent(m_hiddenAudioSource));
}

RandomGenerator& AudioEvent::Chance() {
    if (!m_chance)
        m_chance = Random::Stream(fmt::format("Sounds {}", GetAddress()));
    return *m_chance;
}

void AudioEvent::OnDisable() {
    if (m_hiddenAudioSource)
        DestroyNow(m_hiddenAudioSource->GetObject());
}

void SimpleAudioEvent::PlayAudioWith(Ref<AudioSource> a_source) {
    if (m_clips.empty())
        return;
    RandomGenerator& chance = Chance();
    const Ref<AudioClip> clip = m_clips[chance.Next(int(m_clips.size()))];
    a_source->SetClip(clip);
    // A range of 0.8 to 1.2 and a draw of 0.25 give a volume of 0.9.
    a_source->SetVolume(
        std::lerp(m_volume.minValue, m_volume.maxValue, float(chance.NextDouble())));
    a_source->SetPitch(std::lerp(m_pitch.minValue, m_pitch.maxValue, float(chance.NextDouble())));
    a_source->Play();
    if (!m_dontDestroyUntilFinished)
        return;
    const Ref<SceneObject> host = a_source->GetObject();
    Scenes::Keep(host);
    host->AddComponent<vyxEvent_DelayedCallback>()->RegisterCallback(
        {host, [host] { Destroy(host); }}, clip->GetLength());
}

void CompositeAudioEvent::PlayAudioWith(Ref<AudioSource> a_source) {
    float total = 0;
    for (const CompositeEntry& entry : m_Entries)
        total += entry.Weight;
    // Weights need not add up to 1. With weights 1 and 3 and a draw of 0.5 the roll is 2: it
    // exceeds the first weight, drops to 1 and lands on the second entry.
    float roll = total * float(Chance().NextDouble());
    for (const CompositeEntry& entry : m_Entries) {
        if (roll <= entry.Weight)
            return entry.Event->Play(a_source);
        roll -= entry.Weight;
    }
}

}
