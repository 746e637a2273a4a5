/*
 * Plays clips from scene objects and works out how loud they are heard. A source has one main
 * playback and any number of extras from PlayOnce; starting either lists the source in Playing. In
 * each frame AdvanceAll moves the playbacks' clocks, and SoundAll later starts or adjusts their
 * voices on the sound board with the gain of that moment. The clocks do not need the board, so
 * sounds also run their course without speakers.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_plays.h"
#include "engine/audio/sound_board.h"
#include "engine/object/describe.h"
#include "engine/platform/speakers.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"

LUM_DESCRIBE_ENUM(Engine::RollOff, Logarithmic, Linear)
LUM_DESCRIBE(Engine::AudioListener, Engine::Component)
LUM_DESCRIBE(Engine::AudioSource, Engine::Component,
             Fields(m_Clip, m_Group, m_Volume, m_Pitch, m_Pan, m_Loop, m_Muted, m_PlayOnEnable,
                    m_IgnoreListenerVolume, m_SpatialBlend, m_MinDistance, m_MaxDistance,
                    m_RollOff),
             Watched(m_IsStarted, m_IsPaused),
             Methods(Play, PlayDelayed, Stop, Pause, Continue, SetVolume))
LUM_FRAME_STEP(Receive, &Engine::AudioSource::AdvanceAll)
LUM_FRAME_STEP(FrameEnd, &Engine::AudioSource::SoundAll)

namespace Engine {

namespace {

constexpr float FastestPitch = 8;
/// A sound straight to one side still reaches the other ear.
constexpr float WidestSpatialPan = 0.75f;
constexpr float SmallestDistance = 0.1f;

std::vector<Ref<AudioListener>> Listeners;
float ListenerVolume = 1;
/// The sources that are playing; the others cost nothing.
std::vector<Ref<AudioSource>> Playing;
/// Of any source, for `AudioPlaysBegun`.
int BegunPlays = 0;

/// Clamps, and turns what is not a number into `least`.
float Within(float value, float least, float most) {
    return value > least ? std::min(value, most) : least;
}

}

int AudioPlaysBegun() {
    return BegunPlays;
}

Ref<AudioListener> AudioListener::GetCurrent() {
    // The listener enabled last is the one that hears; when it is disabled, the one before it
    // takes over.
    return Listeners.empty() ? nullptr : Listeners.back();
}

float AudioListener::GetVolume() {
    return ListenerVolume;
}

void AudioListener::SetVolume(float volume) {
    ListenerVolume = Within(volume, 0, 1);
}

void AudioListener::OnEnable() {
    Listeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Listeners, Ref(this));
}

bool AudioSource::Playback::Advance(double seconds, float speed, bool loops) {
    // Only what is left of the frame after the delay moves the clock: with a delay of 0.5, a step
    // of 0.7 and speed 2, time grows by 0.4.
    const double waited = std::min(delay, seconds);
    delay -= waited;
    time += (seconds - waited) * speed;
    const double length = clip ? clip->GetLength() : 0;
    if (time < length)
        return true;
    if (loops && length > 0) {
        // Keeps the overshoot, so the loop does not drift: 2.3 in a clip of 2 seconds becomes 0.3.
        time = std::fmod(time, length);
        return true;
    }
    // The speakers lag a little behind the clock, so a voice is left to run out by itself.
    if (!clip)
        Silence();
    else if (SoundBoard* board = Speakers::GetBoard())
        board->EndLoop(voice);
    *this = {};
    // The playback has been reset by now, and its empty clip is what marks an extra as finished.
    return false;
}

void AudioSource::Playback::Sound(Stereo gain, float speed, bool loops) {
    if (delay > 0 || !clip)
        return;
    // Must exist: SoundAll returns early without a board.
    SoundBoard& board = *Speakers::GetBoard();
    const SoundBoard::Controls controls{gain * volume, speed, loops};
    if (voice != 0)
        return board.Adjust(voice, controls);
    // Loops keep in step with the clock, and so with each other; other sounds lose nothing.
    if (loops || !entryTime)
        entryTime = time;
    // While a long clip is still being made there is no voice, and the next frame tries again. If
    // that takes 0.4 seconds at speed 1, a loop enters at 0.4 and another sound at its own start.
    if (auto samples = clip->TryGetSamples())
        voice = board.Play(std::move(samples), *entryTime, controls);
}

void AudioSource::Playback::Silence() {
    if (SoundBoard* board = Speakers::GetBoard())
        board->Stop(voice);
    voice = 0;
    // Forgotten so that the next voice enters at the clock's current time, which is how a paused
    // sound resumes.
    entryTime.reset();
}

void AudioSource::OnEnable() {
    if (m_PlayOnEnable)
        Play();
}

void AudioSource::Play() {
    PlayDelayed(0);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!IsRunning() || !m_Clip)
        return;
    // Playing a sound that is already under way starts it over. A paused one goes on from its
    // time, and one not yet started keeps the time that SetTime gave it.
    const bool restarts = m_IsStarted && !m_IsPaused;
    m_Main.Silence();
    m_Main = {.clip = m_Clip, .delay = std::max(0.f, seconds), .time = restarts ? 0 : m_Main.time};
    m_Main.entryTime = m_Main.time;
    m_IsStarted = true;
    ++BegunPlays;
    Continue();
}

void AudioSource::PlayOnce(Ref<AudioClip> clip, float volume) {
    if (!IsRunning() || !clip)
        return;
    ++BegunPlays;
    m_Extras.push_back({.clip = clip, .volume = Within(volume, 0, 1), .entryTime = 0});
    Enlist();
}

void AudioSource::Stop() {
    // Silences the voices of the extras while they are still listed; clearing the list alone would
    // leave them sounding.
    Pause();
    StopMain();
    m_Extras.clear();
    m_IsPaused = false;
}

void AudioSource::StopMain() {
    m_Main.Silence();
    m_Main = {};
    m_IsStarted = false;
}

void AudioSource::Pause() {
    // Keeps an earlier pause, so pausing twice is the same as pausing once.
    m_IsPaused |= IsPlaying();
    m_Main.Silence();
    for (Playback& extra : m_Extras)
        extra.Silence();
}

void AudioSource::Continue() {
    m_IsPaused = false;
    Enlist();
}

void AudioSource::SetTime(float seconds) {
    // Drops the voice, so that the next Sound starts a new one at the new time.
    m_Main.Silence();
    m_Main.time = Within(seconds, 0, m_Clip ? m_Clip->GetLength() : 0);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (std::exchange(m_Clip, clip) == clip)
        return;
    StopMain();
    // A pause only outlives the old clip if extras are still waiting in it.
    m_IsPaused &= !m_Extras.empty();
}

void AudioSource::Enlist() {
    // Listed twice, a source would advance twice in a frame.
    if (std::ranges::count(Playing, Ref(this)) == 0)
        Playing.push_back(this);
}

float AudioSource::GetSpeed() const {
    // A negative pitch becomes 0, which holds the sound in place.
    return Within(m_Pitch, 0, FastestPitch);
}

float AudioSource::GetDistanceGain(float distance) const {
    if (distance <= m_MinDistance)
        return 1;
    if (m_RollOff == RollOff::Linear)
        return Within((m_MaxDistance - distance) / std::max(m_MaxDistance - m_MinDistance, 0.f), 0,
                      1);
    // With distances 2 and 10, the gain is 0.25 at 8 and stays at 0.2 from 10 on. The lower bound
    // keeps a minimum of 0 from silencing everything.
    const float near = std::max(m_MinDistance, SmallestDistance);
    return near / Within(distance, near, std::max(m_MaxDistance, near));
}

Stereo AudioSource::GetHeardGain() const {
    const float listener = m_IgnoreListenerVolume ? 1 : ListenerVolume;
    const float level = m_Muted ? 0 : Within(m_Volume, 0, 1) * m_Group.GetGain() * listener;
    const Stereo flat = Stereo::Panned(Within(m_Pan, -1, 1));
    const float blend = Within(m_SpatialBlend, 0, 1);
    if (blend == 0 || Listeners.empty())
        return flat * level;

    const Ref<SceneObject> ears = Listeners.back()->GetObject();
    const Vector3 offset = GetObject()->GetPosition() - ears->GetPosition();
    // The direction as the listener sees it: its x is 1 straight to the right, -1 to the left, and
    // 0 ahead or behind.
    const float side = Within(ears->InverseTransformDirection(offset.Normalized()).x, -1, 1);
    const Stereo placed =
        Stereo::Panned(side * WidestSpatialPan) * GetDistanceGain(offset.Length());
    // Blend 0.5 lies halfway between the flat and the placed gain in both channels.
    return (flat + (placed - flat) * blend) * level;
}

void AudioSource::Advance(double seconds) {
    if (m_IsStarted)
        m_IsStarted = m_Main.Advance(seconds, GetSpeed(), m_Loop);
    for (Playback& extra : m_Extras)
        extra.Advance(seconds, GetSpeed(), false);
    std::erase_if(m_Extras, [](const Playback& extra) { return !extra.clip; });
}

void AudioSource::AddHeld(std::vector<ObjectId>& into) const {
    // Takes the clip being played, which the playback holds separately from `m_Clip`.
    into.push_back(m_Main.clip.GetObjectId());
    for (const Playback& extra : m_Extras)
        into.push_back(extra.clip.GetObjectId());
}

void AudioSource::AdvanceAll() {
    // Sources are unlisted here rather than where they stop; Continue and PlayOnce list them
    // again.
    std::erase_if(Playing, [](Ref<AudioSource> source) { return !source || !source->IsPlaying(); });
    for (const Ref<AudioSource>& source : Playing)
        source->Advance(Time::UnscaledDelta());
}

void AudioSource::SoundAll() {
    if (!Speakers::GetBoard())
        return;
    for (const Ref<AudioSource>& source : Playing) {
        // Checked again because a source may have stopped or gone since AdvanceAll ran in this
        // frame.
        if (!source || !source->IsPlaying())
            continue;
        const Stereo gain = source->GetHeardGain();
        if (source->m_IsStarted)
            source->m_Main.Sound(gain, source->GetSpeed(), source->m_Loop);
        for (Playback& extra : source->m_Extras)
            extra.Sound(gain, source->GetSpeed(), false);
    }
}

}
