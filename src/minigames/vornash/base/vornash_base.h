#pragma once

#include "minigames/framework/audio/music_track.h"
#include "minigames/framework/brand/brand_manager.h"
#include "minigames/framework/brand/brand_util.h"
#include "minigames/framework/data/game_player_data.h"
#include "minigames/framework/data/names.h"

namespace Vornash {

using namespace Lumtree;
using Dudu::DifficultyOption;

/// The brand's games, as the brand save stores them.
enum class GameType { NONE = -1, HOW_2_MAKE = 0, ZOBO_RACERS = 1 };

/// Each game's story id, which starts the keys of its played story nodes.
namespace StoryId {
inline constexpr char HOW_2_MAKE[] = "VN_How2Make";
inline constexpr char ZOBO_RACERS[] = "VN_ZoboRacers";
}

/// What both games remember: the tutorials done, the story nodes played and the one-time
/// messages shown.
using VornashPlayerGameData = Dudu::BrandPlayerGameData;

/// The brand save in this device's settings, under "VornashPlayer", so that it stays on the
/// device. A game names its own story id for the keys of its story nodes.
template <const char* GameStoryId>
using VornashUtil = Dudu::BrandUtil<GameType, Dudu::PlayerPrefNames::VORNASH_PLAYER,
                                    Dudu::RecordStore::Device, GameStoryId>;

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
