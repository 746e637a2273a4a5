/*
 * Picks music clips by tag and plays them on one audio source, with a second source for occasional
 * layers. Play() starts a clip, and timed routines carry on from there: they move a sequence
 * along, fade, play outros or add layers. They share playState, fadeState and lastTag, and read
 * them again after a wait to see whether the player is still theirs. The sequencer at the end
 * notes a music request, stops the current clip and starts the new one from its frame update once
 * no fade-out is running.
 */
#include "minigames/word_puzzles/spy_hunt/music.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/device_settings.h"
#include "hub/audio/sound_chance.h"

LUM_DESCRIBE_ENUM(KarvexHunt::AUDIO_PLAY_STATE, Stopped, Stopping, Paused, PlayingIntro,
                  PlayingOutro, Playing)
LUM_DESCRIBE_ENUM(KarvexHunt::AUDIO_FADE_STATE, NoFade, FadingIn, FadingOut, Crossfading)
LUM_DESCRIBE(KarvexHunt::MusicManager, Engine::Behaviour,
             Fields(playSequence, playRandom, playLoop, fadeInAudio, fadeOutAudio, playOutros,
                    playLayers, layerVolume, layerProbability, layerDelaySeconds, m_Mixer,
                    sequenceClipDelaySeconds),
             Watched(playState, fadeState, lastTag))
LUM_DESCRIBE(KarvexHunt::LevelMusicManager, KarvexHunt::MusicManager,
             Fields(menuMusic, actionMusic, actionMusicOutros, victoryMusic, defeatMusic,
                    ambientSound, layeredMusicClips))
LUM_DESCRIBE(KarvexHunt::scrAudioSequencer, Engine::Behaviour, Fields(mm),
             Watched(playing, gotoMusic, levelMusicIndex, currMusicIndex, currPitchLevel,
                     levelMusicPlaying, PlayApplause, mirroring))

namespace KarvexHunt {
namespace {

using Play = AUDIO_PLAY_STATE;
using Fade = AUDIO_FADE_STATE;

constexpr float FadeStepSeconds = 0.1f;
constexpr float FadeInStep = 0.02f;
// Both steps are taken every 0.1 s: a rise from 0 to 0.5 lasts about 2.5 s, a fall from 0.5 to
// silence about 0.7 s.
constexpr float FadeOutStep = 0.08f;
/// A clip that fades out is followed this much before its end.
constexpr float FadeOutLead = 5;
constexpr float LoopRestartLead = 0.12f;
constexpr const char* MusicVolumeKey = "volumeMusic";
constexpr const char* MuteKey = "bgmMute";
constexpr float DefaultMusicVolume = 0.5f;

}

void MusicManager::OnCreate() {
    musicHost = SceneObject::Create("Music Player", GetObject());
    musicPlayer = musicHost->AddComponent<AudioSource>();
    musicPlayer->SetGroup(m_Mixer);
    masterVolume = musicPlayer->GetVolume();
    layerPlayer = musicHost->AddComponent<AudioSource>();
    layerPlayer->SetVolume(layerVolume);
    tags.clear();
    clipSequenceIndex = -1;
}

int MusicManager::IndexForTag(const std::string& tag, bool createIfNeeded) {
    if (const auto found = std::ranges::find(tags, tag); found != tags.end())
        return int(found - tags.begin());
    if (!createIfNeeded)
        return -1;
    tags.push_back(tag);
    return int(tags.size()) - 1;
}

// Grows the table to reach the tag's row: if the tag has index 2 and the table is empty, rows 0
// and 1 are made too and stay empty.
void MusicManager::Add(ClipTable& table, ManagedAudioClip clip) {
    const int index = IndexForTag(clip.audioTag, true);
    if (std::ssize(table) <= index)
        table.resize(index + 1);
    table[index].push_back(std::move(clip));
}

void MusicManager::AddAudioClip(Ref<AudioClip> clip, const std::string& tag, float priority) {
    Add(audioClips, {std::move(clip), tag, priority});
}

void MusicManager::AddOutro(Ref<AudioClip> clip, const std::string& tag, float priority) {
    Add(outroClips, {std::move(clip), tag, priority});
}

void MusicManager::AddAudioLayer(Ref<AudioClip> clip, const std::string& tag, float priority) {
    Add(layeredClips, {std::move(clip), tag, priority, false});
}

int MusicManager::NumClipsForTag(const std::string& tag, const ClipTable& table) {
    const int index = IndexForTag(tag, false);
    return index < 0 || index >= std::ssize(table) ? 0 : int(table[index].size());
}

Ref<AudioClip> MusicManager::GetClipForTag(const std::string& tag, int clipIndex) {
    return GetClipFromArray(tag, audioClips, clipIndex, false);
}

// An index of 0 or more takes just that clip; otherwise the next clip in order or a random one is
// chosen. The result is null for a tag without clips, an index past the end, or an in-order run
// that is over.
Ref<AudioClip> MusicManager::GetClipFromArray(const std::string& tag, const ClipTable& table,
                                              int clipIndex, bool forceRandom) {
    const int count = NumClipsForTag(tag, table);
    if (count == 0)
        return nullptr;
    const std::vector<ManagedAudioClip>& clips = table[IndexForTag(tag, false)];
    if (clipIndex >= 0)
        return clipIndex < count ? clips[clipIndex].audioClip : nullptr;
    if (!playRandom && !forceRandom) {
        // Starts from -1, so the first step gives clip 0. Three clips with playLoop on run 0, 1,
        // 2, 0; with it off the fourth call returns null.
        ++clipSequenceIndex;
        if (playLoop && clipSequenceIndex >= count)
            clipSequenceIndex = 0;
        return clipSequenceIndex < count ? clips[clipSequenceIndex].audioClip : nullptr;
    }
    int pick = Hub::SoundChance::Range(0, count);
    // Avoids a repeat by stepping to the clip before: with three clips and 0 played last, a draw
    // of 0 becomes 2. A tag's only clip is simply picked again.
    if (pick == lastRandom && tag == lastTag)
        pick = pick == 0 ? count - 1 : pick - 1;
    lastRandom = pick;
    return clips[pick].audioClip;
}

// GetClipFromArray() reads and writes lastRandom, so the caller's own last pick is swapped in for
// the call and out again. Outros and layers thus avoid their own repeats without disturbing the
// main clips' memory.
Ref<AudioClip> MusicManager::PickRandom(const std::string& tag, const ClipTable& table, int& last) {
    std::swap(lastRandom, last);
    const Ref<AudioClip> clip = GetClipFromArray(tag, table, -1, true);
    std::swap(lastRandom, last);
    return clip;
}

// Cuts off the current clip. The old monitor is stopped first, or it could wake later and replace
// the new clip.
Ref<AudioClip> MusicManager::Play(const std::string& tag, int clipIndex) {
    m_Monitor.Stop();
    musicPlayer->Stop();
    // An interrupted fade leaves the source at a volume in between, so the full one is taken back
    // from targetVolume. The changed fadeState also makes a waiting FadeOut() give up without
    // stopping the new clip.
    if (fadeState == Fade::FadingIn || fadeState == Fade::FadingOut) {
        fadeState = Fade::NoFade;
        masterVolume = targetVolume;
    }
    musicPlayer->SetVolume(masterVolume);
    // In a sequence the source must not loop by itself, as the clip has to end before
    // MonitorSequence() can bring the next.
    musicPlayer->SetLooping(playLoop && !playSequence);
    if (NumClipsForTag(tag, audioClips) == 0) {
        playState = Play::Stopped;
        return nullptr;
    }
    if (!playSequence) {
        clipSequenceIndex = -1;
        if (!playRandom && !playLoop && clipIndex == -1)
            clipIndex = 0;
    } else if (tag != lastTag) {
        clipSequenceIndex = -1;
    }
    const Ref<AudioClip> clip = GetClipFromArray(tag, audioClips, clipIndex, false);
    musicPlayer->SetClip(clip);
    if (!clip) {
        playState = Play::Stopped;
        return nullptr;
    }
    if (fadeInAudio) {
        fadeState = Fade::FadingIn;
        StartRoutine(FadeIn());
    } else {
        targetVolume = masterVolume;
    }
    musicPlayer->Play();
    playState = Play::Playing;
    if (NumClipsForTag(tag, layeredClips) >= 2)
        StartRoutine(PlayLayers(tag));
    // Set only after the choice above, which needs the previous tag to restart a sequence and to
    // avoid a repeat.
    lastTag = tag;
    if (playSequence)
        m_Monitor = StartRoutine(MonitorSequence(clip));
    return clip;
}

Routine MusicManager::MonitorSequence(Ref<AudioClip> clip) {
    float wait = clip->GetLength();
    if (fadeOutAudio) {
        // With a fade the clip is left early: one of 60 s at 55 s. One of 5 s or less is left
        // after 1 s, which keeps the wait positive.
        wait -= FadeOutLead;
        if (wait <= 0)
            wait = 1;
    }
    co_await RealSeconds(wait);
    // Much can change during the wait, such as a pause, so the monitor goes on only if its own
    // clip is still playing.
    if (musicPlayer->GetClip() != clip || !playSequence || playState != Play::Playing)
        co_return;
    const std::string tag = lastTag;
    const int count = NumClipsForTag(tag, audioClips);
    ++numSequencePlays;
    // Without a loop, each clip of the tag gets one turn. With three clips, random play goes on at
    // counts 1 and 2 and ends at 3, and in-order play ends after index 2.
    const bool goesOn = playLoop || (playRandom && numSequencePlays < count) ||
                        (!playRandom && clipSequenceIndex < count - 1);
    if (!goesOn) {
        clipSequenceIndex = -1;
        Stop();
        co_return;
    }
    if (fadeOutAudio) {
        playState = Play::Stopping;
        fadeState = Fade::FadingOut;
        StartRoutine(FadeOut());
        // FadeOut() sets Stopped when done. This looks once a second, so the next clip can come up
        // to a second after silence.
        while (playState != Play::Stopped)
            co_await RealSeconds(1);
    }
    if (sequenceClipDelaySeconds > 0)
        co_await RealSeconds(sequenceClipDelaySeconds);
    Play(lastTag);
}

// Does nothing when the source is silent or an outro is running. Otherwise it fades if
// fadeOutAudio is on, else plays an outro if the tag has one and playOutros is on, else stops at
// once.
void MusicManager::Stop() {
    if (!musicPlayer->IsPlaying() || outroPlaying())
        return;
    m_Monitor.Stop();
    numSequencePlays = 0;
    if (!fadeOutAudio) {
        fadeState = Fade::NoFade;
        if (playOutros && NumClipsForTag(lastTag, outroClips) > 0) {
            StartRoutine(PlayOutro(lastTag));
            return;
        }
        musicPlayer->Stop();
    } else if (!(fadeState == Fade::FadingOut && playState == Play::Stopping)) {
        StartFadeOut();
        return;
    }
    // A second call during a fade-out also gets here. Stopped then ends the loop in FadeOut() at
    // its next step, and that routine stops the source and restores the volume.
    playState = Play::Stopped;
}

void MusicManager::StartFadeOut() {
    playState = Play::Stopping;
    fadeState = Fade::FadingOut;
    StartRoutine(FadeOut());
}

void MusicManager::Pause() {
    musicPlayer->Pause();
    playState = Play::Paused;
}

Routine MusicManager::FadeIn() {
    targetVolume = masterVolume;
    musicPlayer->SetVolume(0);
    while (true) {
        if (fadeState != Fade::FadingIn && fadeState != Fade::Crossfading)
            co_return;
        if (playState != Play::PlayingIntro && playState != Play::Playing) {
            // Playback ended or paused in mid-rise, so the full volume is put back rather than
            // leaving the source quiet.
            if (fadeState == Fade::FadingIn)
                musicPlayer->SetVolume(targetVolume);
            co_return;
        }
        const float next = musicPlayer->GetVolume() + FadeInStep;
        if (next >= targetVolume) {
            musicPlayer->SetVolume(targetVolume);
            fadeState = Fade::NoFade;
            co_return;
        }
        musicPlayer->SetVolume(next);
        co_await RealSeconds(FadeStepSeconds);
    }
}

Routine MusicManager::FadeOut() {
    const float remembered = targetVolume;
    while (musicPlayer->GetVolume() > 0 &&
           (fadeState == Fade::FadingOut || fadeState == Fade::Crossfading) &&
           (playState == Play::Stopping || playState == Play::PlayingOutro)) {
        musicPlayer->SetVolume(musicPlayer->GetVolume() - FadeOutStep);
        co_await RealSeconds(FadeStepSeconds);
    }
    // If Play() took over, fadeState has changed and the source belongs to the new clip. Otherwise
    // the volume is restored only after the stop, or the rest of the clip would be heard at full
    // volume.
    if (fadeState == Fade::FadingOut) {
        fadeState = Fade::NoFade;
        musicPlayer->Stop();
        playState = Play::Stopped;
        musicPlayer->SetVolume(remembered);
    }
}

Routine MusicManager::PlayOutro(std::string tag) {
    const Ref<AudioClip> outro = PickRandom(tag, outroClips, lastRandomOutro);
    playState = Play::PlayingOutro;
    musicPlayer->SetClip(outro);
    musicPlayer->SetLooping(false);
    musicPlayer->Play();
    co_await RealSeconds(outro ? outro->GetLength() : 0);
    // A Play() during the outro has changed the state by now, and its clip must not be stopped.
    if (playState == Play::PlayingOutro) {
        musicPlayer->Stop();
        playState = Play::Stopped;
    }
    musicPlayer->SetLooping(playLoop);
}

Routine MusicManager::PlayIntro(std::string tag) {
    const Ref<AudioClip> intro = PickRandom(tag, introClips, lastRandomIntro);
    musicPlayer->SetClip(intro);
    musicPlayer->SetLooping(false);
    musicPlayer->Play();
    playState = Play::PlayingIntro;
    co_await RealSeconds(intro ? intro->GetLength() : 0);
    if (playState == Play::PlayingIntro) {
        musicPlayer->SetClip(GetClipFromArray(tag, audioClips, -1, false));
        musicPlayer->Play();
        playState = Play::Playing;
    }
    musicPlayer->SetLooping(playLoop);
}

Routine MusicManager::LoopRestart(Ref<AudioClip> clip) {
    while (playLoop && playState == Play::Playing) {
        co_await RealSeconds(clip->GetLength() - LoopRestartLead);
        musicPlayer->Play();
    }
}

// Rolls repeatedly for an extra clip, and ends once a check finds another tag, a fade, or playback
// no longer in Playing.
Routine MusicManager::PlayLayers(std::string tag) {
    co_await RealSeconds(layerDelaySeconds);
    while (tag == lastTag && playState == Play::Playing && fadeState == Fade::NoFade) {
        float wait = layerDelaySeconds;
        if (playLayers && layerProbability * 100 >= Hub::SoundChance::Range(0, 100)) {
            if (const Ref<AudioClip> layer = PickRandom(tag, layeredClips, lastRandomLayer)) {
                layerPlayer->SetClip(layer);
                layerPlayer->SetLooping(false);
                layerPlayer->SetVolume(layerVolume);
                layerPlayer->Play();
                // The layer's length is added so that the next roll comes after its end: a 20 s
                // delay and a 12 s layer make 32 s.
                wait += layer->GetLength();
            }
        }
        co_await RealSeconds(wait);
    }
}

bool MusicManager::audioPlaying() const {
    return musicPlayer->IsPlaying() && playState != Play::Stopped && playState != Play::Paused;
}

bool MusicManager::mainAudioPlaying() const {
    return audioPlaying() && !introPlaying() && !outroPlaying() && !fadingIn() && !fadingOut();
}

bool MusicManager::isLayerPlaying() const {
    return layerPlayer->IsPlaying();
}

std::string MusicManager::clipName() const {
    return musicPlayer->GetClip() ? musicPlayer->GetClip()->GetName() : std::string();
}

std::string MusicManager::layerClipName() const {
    return layerPlayer->GetClip() ? layerPlayer->GetClip()->GetName() : std::string();
}

float MusicManager::volume() const {
    return musicPlayer->GetVolume();
}

// Play() sets the source from masterVolume, so a change made to the source alone would be lost
// with the next clip.
void MusicManager::setVolume(float value) {
    musicPlayer->SetVolume(value);
    masterVolume = value;
}

float MusicManager::pitch() const {
    return musicPlayer->GetPitch();
}

void MusicManager::setPitch(float value) {
    musicPlayer->SetPitch(value);
}

float MusicManager::time() const {
    return musicPlayer->GetTime();
}

void MusicManager::setTime(float value) {
    musicPlayer->SetTime(value);
}

// Until this has run, Play() finds no clips and returns null. Outros go under the action tag,
// layers under the ambience tag.
void LevelMusicManager::OnStart() {
    const std::pair<const std::vector<Ref<AudioClip>>*, const char*> mains[] = {
        {&menuMusic, TAG_MENU},
        {&ambientSound, TAG_AMBIENT},
        {&actionMusic, TAG_ACTION},
        {&victoryMusic, TAG_VICTORY},
        {&defeatMusic, TAG_DEFEAT}};
    for (const auto& [clips, tag] : mains) {
        for (const Ref<AudioClip>& clip : *clips)
            AddAudioClip(clip, tag);
    }
    for (const Ref<AudioClip>& clip : actionMusicOutros)
        AddOutro(clip, TAG_ACTION);
    for (const Ref<AudioClip>& clip : layeredMusicClips)
        AddAudioLayer(clip, TAG_AMBIENT);
}

// Play() reads the switches during the call, so they are off just for that time: the source
// doesn't loop, and no monitor or fade-in starts. playRandom is left as it is and still decides
// how the clip is picked.
Ref<AudioClip> LevelMusicManager::PlayOnce(const std::string& tag) {
    const std::array<bool, 5> kept{playSequence, playLoop, fadeInAudio, fadeOutAudio, playOutros};
    playSequence = playLoop = fadeInAudio = fadeOutAudio = playOutros = false;
    const Ref<AudioClip> clip = Play(tag);
    std::tie(playSequence, playLoop, fadeInAudio, fadeOutAudio, playOutros) =
        std::tuple(kept[0], kept[1], kept[2], kept[3], kept[4]);
    return clip;
}

void scrAudioSequencer::PlayMenuMusicIfAny(int index) {
    if (const Ref<scrAudioSequencer> sequencer = m_AudioSequencer)
        sequencer->PlayMenuMusic(index);
}

void scrAudioSequencer::OnCreate() {
    playing = false;
    masterVolume = DeviceSettings::GetFloat(MusicVolumeKey, DefaultMusicVolume);
    mVol = 1;
    m_AudioSequencer = this;
}

void scrAudioSequencer::OnDestroy() {
    if (m_AudioSequencer == Ref<scrAudioSequencer>(this))
        m_AudioSequencer = nullptr;
}

void scrAudioSequencer::OnStart() {
    ApplyVolume();
}

void scrAudioSequencer::ApplyVolume() {
    mm->setVolume(mVol * masterVolume);
}

void scrAudioSequencer::OnFrame() {
    // Tries again each frame until a menu clip starts, as the clips may not be registered yet.
    // Muted music counts as started.
    if (!playing && (DeviceSettings::GetInt(MuteKey) != 0 || mm->PlayMenuMusic(0)))
        playing = true;
    if (gotoMusic < 0 || mm->fadingOut())
        return;
    switch (gotoMusic) {
    case 0:
        levelMusicPlaying = false;
        ApplyVolume();
        mm->PlayMenuMusic();
        ApplyVolume();
        break;
    case 1:
        // Play() takes its volume from masterVolume, so that is set first. It is set again
        // afterwards because Play() may have put back the target of an interrupted fade.
        ApplyVolume();
        mm->PlayMenuMusic(levelMusicIndex);
        ApplyVolume();
        break;
    case 2:
        levelMusicPlaying = true;
        mm->PlayAmbientSound(currMusicIndex);
        break;
    default:
        break;
    }
    gotoMusic = -1;
}

// Only notes the request and stops the old clip; OnFrame() starts the new one. A later request
// before then replaces this one. While muted, requests are dropped, not kept.
void scrAudioSequencer::PlayMenuMusic(int index) {
    if (DeviceSettings::GetInt(MuteKey) != 0)
        return;
    gotoMusic = 1;
    levelMusicIndex = index;
    mm->Stop();
}

void scrAudioSequencer::SetMasterVolume(float volume) {
    masterVolume = volume;
    mm->setVolume(mVol * volume);
}

float scrAudioSequencer::pitch() const {
    return mm->pitch();
}

void scrAudioSequencer::setPitch(float value) {
    mm->setPitch(value);
}

}
