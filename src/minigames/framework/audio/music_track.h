#pragma once

#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/ease.h"

namespace Dudu {

/// A game's music: one track at a time on the music layer. Starting a track can stop the one
/// before it, and a fade of the track's volume takes over from a fade of it under way.
class MusicTrack {
public:
    /// The track last started, or none.
    Ref<AudioChannel> channel;

    /// Plays `clip` as the track on a channel under `object` (the sound system's own object
    /// without one) at `volume`, after stopping the track playing if `stopCurrent`.
    /// `onComplete` runs at the end of each loop. Without a clip or a sound system there is no
    /// channel, and a track not stopped plays on.
    Ref<AudioChannel> Play(const Ref<SceneObject>& object, const Ref<AudioClip>& clip, float volume,
                           bool looping, bool stopCurrent = true, Action<> onComplete = {},
                           bool selfDestroy = true);
    /// The same on `player`'s container; no channel without a player.
    Ref<AudioChannel> Play(const Ref<AudioPlayer>& player, const Ref<AudioClip>& clip, float volume,
                           bool looping, bool stopCurrent = true, Action<> onComplete = {},
                           bool selfDestroy = true);
    void Stop();
    /// None while no track plays.
    Ref<AudioClip> GetClip() const;

    /// Moves the track's volume to `target` on `host`'s motion manager, in place of any fade of
    /// it there. Without a track nothing happens, and `onComplete` does not run.
    void FadeTo(Component& host, float target, const MotionTiming& timing,
                Action<> onComplete = {}) const;
    /// Silences the track and fades it up to `target`.
    void FadeIn(Component& host, float target, const MotionTiming& timing) const;

private:
    Ref<AudioChannel> Keep(Ref<AudioChannel> started, Action<> onComplete);
};

}
