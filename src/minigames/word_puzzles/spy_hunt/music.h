/*
 * Declares a music player that works by tag, a version of it with fixed level tags, and a
 * sequencer that hands it menu requests and the volume. Clips must be added under a tag before
 * Play() can find them. Play() reads the public switches when a clip starts, and the routines read
 * some of them again later, so a change can take effect in the middle of a clip or only with the
 * next one.
 */
#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/engine.h"

namespace Engine {
class AudioClip;
class AudioSource;
}

namespace KarvexHunt {

using namespace Lumtree;

struct ManagedAudioClip {
    // A priority below 1 is stored as 1.
    ManagedAudioClip(Ref<AudioClip> clip, std::string tag, float priority, bool compressed = true)
        : audioClip(std::move(clip)), audioTag(std::move(tag)), priority(std::max(priority, 1.f)),
          compressed(compressed) {}

    Ref<AudioClip> audioClip;
    std::string audioTag;
    float priority = 1;
    bool compressed = true;
};

// Stopping lasts while a fade-out runs; without a fade, Stop() leads straight to PlayingOutro or
// Stopped.
enum class AUDIO_PLAY_STATE { Stopped, Stopping, Paused, PlayingIntro, PlayingOutro, Playing };
enum class AUDIO_FADE_STATE { NoFade, FadingIn, FadingOut, Crossfading };

/// Plays music by tag: one of a tag's clips after another or at random, with fades, an outro on
/// stopping, and now and then a layer over it on a second channel.
class MusicManager : public Behaviour {
public:
    using ClipTable = std::vector<std::vector<ManagedAudioClip>>;

    void AddAudioClip(Ref<AudioClip> clip, const std::string& tag, float priority = 1);
    void AddOutro(Ref<AudioClip> clip, const std::string& tag, float priority = 1);
    void AddAudioLayer(Ref<AudioClip> clip, const std::string& tag, float priority = 1);
    /// -1 for an unknown tag, unless it is to be made.
    int IndexForTag(const std::string& tag, bool createIfNeeded = true);
    int AddTag(const std::string& tag) { return IndexForTag(tag, true); }
    /// The clip that started, or none.
    Ref<AudioClip> Play(const std::string& tag, int clipIndex = -1);
    void Stop();
    void Pause();
    int NumClipsForTag(const std::string& tag, const ClipTable& table);
    Ref<AudioClip> GetClipForTag(const std::string& tag, int clipIndex);

    bool audioPlaying() const;
    bool mainAudioPlaying() const;
    bool introPlaying() const { return playState == AUDIO_PLAY_STATE::PlayingIntro; }
    bool outroPlaying() const { return playState == AUDIO_PLAY_STATE::PlayingOutro; }
    bool fadingIn() const { return fadeState == AUDIO_FADE_STATE::FadingIn; }
    bool fadingOut() const { return fadeState == AUDIO_FADE_STATE::FadingOut; }
    bool isLayerPlaying() const;
    std::string clipName() const;
    std::string layerClipName() const;
    float volume() const;
    void setVolume(float value);
    float pitch() const;
    void setPitch(float value);
    float time() const;
    void setTime(float value);
    const std::string& audioTag() const { return lastTag; }
    AUDIO_PLAY_STATE PlayState() const { return playState; }

    // When on, a monitor routine starts the tag's clips one after another. When off, a single clip
    // plays, and the source itself repeats it if playLoop is on.
    bool playSequence = true;
    bool playRandom = true;
    bool playLoop = true;
    bool fadeInAudio = false;
    // Goes before playOutros: Stop() plays an outro only when this is off.
    bool fadeOutAudio = false;
    bool playOutros = true;
    bool playLayers = true;
    float layerVolume = 0.6f;
    float layerProbability = 0.25f;
    // The wait before the first roll and between later ones, where the length of a started layer
    // is added.
    float layerDelaySeconds = 20;
    float sequenceClipDelaySeconds = 0;

protected:
    void OnCreate() override;

    // The tables share their row numbers: row 2 of each belongs to tags[2]. A table can be shorter
    // than the tag list, so check its size before using a tag's index.
    ClipTable audioClips;
    ClipTable introClips;
    ClipTable outroClips;
    ClipTable layeredClips;

private:
    void Add(ClipTable& table, ManagedAudioClip clip);
    Ref<AudioClip> GetClipFromArray(const std::string& tag, const ClipTable& table, int clipIndex,
                                    bool forceRandom);
    Ref<AudioClip> PickRandom(const std::string& tag, const ClipTable& table, int& last);
    Routine MonitorSequence(Ref<AudioClip> clip);
    Routine FadeIn();
    Routine FadeOut();
    Routine PlayOutro(std::string tag);
    Routine PlayIntro(std::string tag);
    Routine LoopRestart(Ref<AudioClip> clip);
    Routine PlayLayers(std::string tag);
    void StartFadeOut();

    AudioGroup m_Mixer;
    Ref<SceneObject> musicHost;
    Ref<AudioSource> musicPlayer;
    Ref<AudioSource> layerPlayer;
    AUDIO_PLAY_STATE playState = AUDIO_PLAY_STATE::Stopped;
    AUDIO_FADE_STATE fadeState = AUDIO_FADE_STATE::NoFade;
    std::string lastTag;
    // The last random pick among the main clips. The fields below do the same for the other
    // tables, so a layer doesn't affect which main clip counts as a repeat.
    int lastRandom = -1;
    int lastRandomIntro = -1;
    int lastRandomOutro = -1;
    int lastRandomLayer = -1;
    // The full volume, given to the source at each Play(). During a fade the source's own volume
    // differs from it.
    float masterVolume = 1;
    // Where a fade-in ends, and what the source returns to after a fade-out.
    float targetVolume = 1;
    // The clip last taken in order; -1 makes the next one clip 0.
    int clipSequenceIndex = -1;
    // Clips played through in this run, which tells random play without a loop when to end.
    int numSequencePlays = 0;
    std::vector<std::string> tags;
    // Kept so that Play() and Stop() can end a waiting monitor before it starts another clip.
    RoutineHandle m_Monitor;

    friend class MusicTest;

    LUM_TYPE(MusicManager)
};

/// The flavour with a level's five tags: menu theme, action, victory, defeat and ambience.
class LevelMusicManager final : public MusicManager {
public:
    static constexpr const char* TAG_MENU = "theme";
    static constexpr const char* TAG_ACTION = "action";
    static constexpr const char* TAG_VICTORY = "victory";
    static constexpr const char* TAG_DEFEAT = "defeat";
    static constexpr const char* TAG_AMBIENT = "ambience";

    Ref<AudioClip> PlayMenuMusic(int clipIndex = -1) { return Play(TAG_MENU, clipIndex); }
    Ref<AudioClip> PlayActionMusic(int clipIndex = -1) { return Play(TAG_ACTION, clipIndex); }
    Ref<AudioClip> PlayAmbientSound(int clipIndex = -1) { return Play(TAG_AMBIENT, clipIndex); }
    /// Once, without fades or an outro.
    Ref<AudioClip> PlayVictoryMusic(int = -1) { return PlayOnce(TAG_VICTORY); }
    Ref<AudioClip> PlayDefeatMusic(int = -1) { return PlayOnce(TAG_DEFEAT); }

private:
    void OnStart() override;
    Ref<AudioClip> PlayOnce(const std::string& tag);

    std::vector<Ref<AudioClip>> menuMusic;
    std::vector<Ref<AudioClip>> actionMusic;
    std::vector<Ref<AudioClip>> actionMusicOutros;
    std::vector<Ref<AudioClip>> victoryMusic;
    std::vector<Ref<AudioClip>> defeatMusic;
    std::vector<Ref<AudioClip>> ambientSound;
    std::vector<Ref<AudioClip>> layeredMusicClips;

    LUM_TYPE(LevelMusicManager)
};

/// The hunt's music, asked for a menu clip by index by each of the hunt's scenes. It lives with
/// the hunt's lasting object, so it goes when the hunt is left.
class scrAudioSequencer final : public Behaviour {
public:
    // Set in OnCreate() and cleared when its holder is destroyed, so callers must expect null.
    static inline Ref<scrAudioSequencer> m_AudioSequencer;

    /// Through the hunt's controller, when there is one.
    static void PlayMenuMusicIfAny(int index);

    void PlayMenuMusic(int index);
    void SetMasterVolume(float volume);
    float pitch() const;
    void setPitch(float value);
    void screenMirroringDidStartEvent() { mirroring = true; }
    void screenMirroringDidStopEvent() { mirroring = false; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void ApplyVolume();

    Ref<LevelMusicManager> mm;
    // Read from the device settings in OnCreate(). The manager gets it multiplied by mVol: 0.5
    // times 1 gives 0.5.
    float masterVolume = 0.5f;
    float mVol = 1;
    bool playing = false;
    // The pending request, or -1 for none; OnFrame() resets it once it has acted.
    int gotoMusic = -1;
    int levelMusicIndex = 0;
    int currMusicIndex = 0;
    float currPitchLevel = 1;
    bool levelMusicPlaying = false;
    bool PlayApplause = false;
    bool mirroring = false;

    LUM_TYPE(scrAudioSequencer)
};

}
