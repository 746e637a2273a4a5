/*
 * Starts a clip on the music layer, through the AudioManager or an AudioPlayer, and remembers its
 * channel as the current track. Both Play overloads stop the old track first if asked, then pass
 * the new channel to Keep, which stores it. Fades run as motions on a host's MotionManager and act
 * on the channel's source, so they need a track started beforehand.
 */
#include "minigames/framework/audio/music_track.h"

#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/property_motions.h"

namespace Dudu {

Ref<AudioChannel> MusicTrack::Play(const Ref<SceneObject>& object, const Ref<AudioClip>& clip,
                                   float volume, bool looping, bool stopCurrent,
                                   Action<> onComplete, bool selfDestroy) {
    // Stopping comes before the checks, so a call without a clip still ends the current track.
    if (stopCurrent)
        Stop();
    if (!clip || !AudioManager::IsAvailable())
        return {};
    return Keep(AudioManager::Instance()->PlayAudioOn(object, clip, volume, AudioLayerType::MUSIC,
                                                      1, 0, looping, selfDestroy),
                std::move(onComplete));
}

Ref<AudioChannel> MusicTrack::Play(const Ref<AudioPlayer>& player, const Ref<AudioClip>& clip,
                                   float volume, bool looping, bool stopCurrent,
                                   Action<> onComplete, bool selfDestroy) {
    if (stopCurrent)
        Stop();
    if (!player || !clip)
        return {};
    return Keep(player->PlayAudio(clip, volume, AudioLayerType::MUSIC, 1, 0, looping, selfDestroy),
                std::move(onComplete));
}

Ref<AudioChannel> MusicTrack::Keep(Ref<AudioChannel> started, Action<> onComplete) {
    // A start that failed leaves the remembered channel as it was.
    if (!started)
        return {};
    if (onComplete)
        started->onComplete.Add(std::move(onComplete));
    // If the earlier track was not stopped, it plays on, but Stop and the fades no longer reach
    // it.
    channel = started;
    return started;
}

void MusicTrack::Stop() {
    StopChannel(channel);
}

Ref<AudioClip> MusicTrack::GetClip() const {
    return channel ? channel->audioClip : Ref<AudioClip>();
}

void MusicTrack::FadeTo(Component& host, float target, const MotionTiming& timing,
                        Action<> onComplete) const {
    if (!channel || !channel->audioSource)
        return;
    const auto fade = MakeMotion<AudioSourceVolumeMotion>(timing, channel->audioSource, target);
    fade->onComplete = std::move(onComplete);
    host.GetOrAddComponent<MotionManager>()->Add(fade, true, false);
}

void MusicTrack::FadeIn(Component& host, float target, const MotionTiming& timing) const {
    // FadeTo makes the same test, but SetVolume comes before it and uses the source unchecked.
    if (!channel || !channel->audioSource)
        return;
    channel->SetVolume(0);
    FadeTo(host, target, timing);
}

}
