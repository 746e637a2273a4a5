#pragma once

#include "minigames/framework/audio/music_track.h"
#include "minigames/framework/brand/brand_manager.h"
#include "minigames/vornash/base/vornash_brand.h"

namespace Vornash {

/// The base of the brand's game managers: no common interface or avatar of the hub's, a pause
/// that walks the pausables of the active scene's shown objects, and one music track at a time.
class VornashMiniGameBaseManager : public Dudu::BrandMiniGameBaseManager {
public:
    /// Once the options menu stands, and once it has gone; the title signs hold still meanwhile.
    Event<> onOptionMenuShown;
    Event<> onOptionMenuHidden;
    /// The music's full volume, which the games ask for or fade to.
    float musicVolume = 0.6f;
    /// What the music plays on; the manager's own object without it.
    Ref<SceneObject> audioObject;
    Dudu::MusicTrack music;

    virtual void SetDifficulty(DifficultyOption difficulty) = 0;
    /// Neither game has a demo level.
    virtual void SetDemoLevel() = 0;

    /// Plays `audioClip` as the music at `volume`, after stopping the track playing if
    /// `stopCurrent`; none without a clip or a sound system.
    Ref<Dudu::AudioChannel> PlayMusic(Ref<AudioClip> audioClip, float volume, bool looping,
                                      bool stopCurrent, Action<> onComplete = {});
    void StopMusic() { music.Stop(); }
    /// None while no music plays.
    Ref<AudioClip> GetMusicClip() const { return music.GetClip(); }

protected:
    void DoEndGame() override { RaiseGameEnd(); }
    void DoQuitGame() override { LeaveGame(); }

    LUM_TYPE(VornashMiniGameBaseManager)
};

}
