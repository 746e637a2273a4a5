#pragma once

#include "minigames/framework/brand/brand_manager.h"
#include "minigames/framework/brand/brand_util.h"
#include "minigames/framework/data/names.h"

namespace Dudu {
class AudioChannel;
class AudioPlayer;
class ObjectivesInfoMessage;
class TitleScreen;
enum class AudioLayerType;
}

/// The dragon brand's games: what the dart, fruit, hidden-object and race games share.
namespace Skarnel {

using namespace Lumtree;

/// The brand's games, stored by number in the brand record.
enum class GameType { NONE = -1, CAMOUFLAGE = 0, FINDING_FRUIT = 1, VENOM_TARGETS = 2, RACING = 3 };

/// Each game's story id, which starts the keys of its played story scenes.
namespace StoryId {
inline constexpr char CAMOUFLAGE[] = "SKN_Camouflage";
inline constexpr char RACING[] = "SKN_Racing";
inline constexpr char VENOM_TARGETS[] = "SKN_VenomTargets";
inline constexpr char FINDING_FRUIT[] = "SKN_FindingFruit";
}

/// The brand's record: the tutorials done, the story scenes told, the one-time messages shown.
using SkarnelGamePlayerData = Dudu::BrandPlayerGameData;

/// The brand record, which belongs to the device: "SkarnelPlayer" in its settings. All games
/// share the record; `Story` is the id whose keys a game's story calls make, so
/// `SkarnelUtil<StoryId::VENOM_TARGETS>::HasPlayedStory("Tutorial Start")` asks for
/// "SKN_VenomTargets Tutorial Start".
template <const char* Story>
using SkarnelUtil = Dudu::BrandUtil<GameType, Dudu::PlayerPrefNames::SKARNEL_PLAYER,
                                    Dudu::RecordStore::Device, Story>;

/// The challenge across the brand's games: a bit for each game in which the player has won a
/// medal, and one for each with a gold medal, in the player's save. A complete mask counts
/// towards a queen trophy.
namespace Challenge {
inline constexpr char MEDAL_KEY[] = "MOSSBACK_CHALLENGE";
inline constexpr char GOLD_KEY[] = "MOSSBACK_CHALLENGE_GOLD";
inline constexpr char QUEEN_TROPHY[] = "SKRL_QUEEN_CHALLENGE";
inline constexpr char QUEEN_GOLD_TROPHY[] = "SKRL_QUEEN_CHALLENGE_GOLD";
inline constexpr int CAMOUFLAGE_BIT = 0x1;
inline constexpr int FINDING_FRUIT_BIT = 0x10;
inline constexpr int RACING_BIT = 0x100;
inline constexpr int VENOM_TARGETS_BIT = 0x1000;
inline constexpr int COMPLETE = 0x1111;

/// For a finished game that won a medal, before its result goes to the hub: sets the game's bit
/// in the medal mask, and for gold in the gold mask too; each complete mask adds one to its
/// trophy, on every such game.
void Update(int gameBit, bool isGold);
}

/// The base of every manager of the brand: the hub's hooks, a pause of the whole scene (hidden
/// objects included), and what the games do alike: story scenes, music, the environment scene
/// and the title. The games keep their own templates and
/// fields for everything else.
class SkarnelMiniGameBaseManager : public Dudu::BrandMiniGameBaseManager {
public:
    Ref<Template> StorySceneTemplate;
    Ref<Template> AcceptMessageTemplate;
    Ref<Template> BlackFaderTemplate;
    Ref<Template> OptionsMenuTemplate;
    Ref<Template> InstructionsScreenTemplate;
    Ref<Template> ObjectivesMessageTemplate;
    /// The parent of menus, panels and faders.
    Ref<SceneObject> canvasTransform;
    Ref<Dudu::AudioPlayer> audioPlayer;
    /// Where the music channels play.
    Ref<SceneObject> audioObject;
    float musicVolume = 0.6f;
    bool isPlayingStory = false;

    bool UsePlayerAvatar() const override { return true; }

    virtual void SetDemoLevel() = 0;
    /// Whether the player's taps and drags reach the game.
    virtual void SetInteractionEnabled(bool value) = 0;

    /// Tells the story scene from `nodeName`. When it ends its scene is gone, `isPlayingStory`
    /// says whether another is still telling, and `onComplete` runs.
    void PlayStoryScene(const std::string& nodeName, Action<> onComplete = {});
    /// Takes away every story scene; none is being told any more.
    void RemoveStoryScenes();

    /// Stops the music on `audioObject` and plays `clip` there for good, faded in from silence.
    Ref<Dudu::AudioChannel> PlayMusic(Ref<AudioClip> clip);
    /// Whether the first music channel on `audioObject` plays `clip`.
    bool IsPlayingMusic(Ref<AudioClip> clip) const;
    void StopMusic();
    /// Fades every music channel on `audioObject` to `target` times `musicVolume`.
    void FadeMusic(float target, float duration, float startDelay = 0, Action<> onComplete = {});
    /// A named sound of `audioPlayer`, once.
    void PlayAudio(const std::string& name, float volume = 1, float pitch = 1);

    /// Loads the scene of `scenePath` beside the game's and moves its root `rootName` under
    /// `container`, at the container's origin; a load under way is stopped first. An
    /// environment that cannot be loaded is logged, and `onAttached` does not run.
    void StartLoadingEnvironment(std::string scenePath, std::string rootName,
                                 Ref<SceneObject> container, Action<Ref<SceneObject>> onAttached);
    void StopLoadingEnvironment();
    bool IsLoadingEnvironment() const { return m_IsLoadingEnvironment; }

    /// The game's first screen: the player's input off, the objectives card in after 1 s and
    /// the title after 0.5 s, with the card kept in front of the title. The card goes when the
    /// title starts to leave; once it has gone, input comes back and `onComplete` runs.
    void ShowTitleSequence(Ref<Dudu::TitleScreen> title,
                           Ref<Dudu::ObjectivesInfoMessage> objectives, Action<> onComplete);

    /// The objectives card with the level's three medal rows, in after `startDelay`.
    void ShowObjectivesRange(float startDelay, const std::vector<std::string>& labels,
                             std::string_view info, Action<> onClosed);
    /// The instructions' pages, in after `startDelay`.
    Ref<Dudu::InstructionScreenPanel> ShowInstructionsPanel(float startDelay, Action<> onClosed);
    /// Play starts once, when the next load has put the level in place, after `beforeStart`
    /// when one is given; with `resumes`, the pause of the menu that asked for it ends then too.
    void StartGameOnNextLoad(bool resumes, Action<> beforeStart = {});

protected:
    void OnCreate() override;
    Search PauseSearch() const override { return Search::WithInactive; }

private:
    Routine LoadEnvironment(std::string scenePath, std::string rootName, Ref<SceneObject> container,
                            Action<Ref<SceneObject>> onAttached);

    RoutineHandle m_EnvironmentLoad;
    bool m_IsLoadingEnvironment = false;

    LUM_TYPE(SkarnelMiniGameBaseManager)
};

}
