#pragma once

#include "minigames/carpet_ride/brand/tellmoor_base.h"
#include "minigames/carpet_ride/collectables.h"
#include "minigames/carpet_ride/session_data.h"
#include "minigames/framework/audio/music_track.h"
#include "minigames/framework/data/settings_data.h"
#include "minigames/framework/util/state_slot.h"

namespace Dudu {
class OptionsMenu;
}

namespace Tellmoor::MagicCarpetRide {

class GameCamera;
class MagicCarpetRideGameManager;
class MagicCarpetRideHud;
class Player;
class SceneEnvironment;

/// Which menus the next start shows.
enum class GameMenuOption {
    TITLE_SCREEN_ON_START = 1,
    GAME_SETTINGS_MENU = 2,
    CHARACTER_SELECT_MENU = 4
};

/// A step of the ride's flow: loading, the menus, the ride, its end.
class MagicCarpetRideGameState : public Behaviour {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

    Ref<MagicCarpetRideGameManager> gameManager;

    LUM_TYPE(MagicCarpetRideGameState)
};

/// The carpet ride: the host's hooks, the 2D physics, the flow of states, the room, the music,
/// the story scenes and the options screens, and the events through which the ride's parts tell
/// of what happens.
class MagicCarpetRideGameManager : public TellmoorMiniGameBaseManager {
public:
    Event<> onCharacterEnteredRoom;
    Event<> onLevelCompleted;
    Event<> onPlayerCrashed;
    Event<> onPlayerGemCollected;
    Event<> onPlayerCharacterAdded;
    Event<> onEnvirionmentSceneChanged;
    Event<Ref<Collectable>> onCollectableRemovedFromScene;
    Ref<Template> LevelResultMessageTemplate;
    /// The panel of a ride that did not pass, so that a loss never reads as a completed level.
    Ref<Template> LevelResultFailedMessageTemplate;
    Ref<Template> OptionsMenuTemplate;
    Ref<Template> InstructionsScreenTemplate;
    Ref<Template> ObjectivesMessageTemplate;
    Ref<Template> StorySceneTemplate;
    Ref<Template> CharacterSelectMenuTemplate;
    Ref<Template> BlackFaderTemplate;
    Ref<MagicCarpetRideDataAsset> gameData;
    MagicCarpetRideLevelData levelData;
    MagicCarpetRideSessionData sessionData;
    Ref<MagicCarpetRideHud> hud;
    Ref<SceneEnvironment> sceneEnvironment;
    Ref<GameCamera> gameCamera;
    Ref<Player> localPlayer;
    Ref<SceneObject> canvasTransform;
    Ref<SceneObject> environmentTransform;
    int currentLevel = 0;
    DifficultyOption currentDifficulty = DifficultyOption::EASY;
    Ref<AudioClip> menuMusicAudioClip;
    Ref<AudioClip> gameBridgeMusicAudioClip;
    Ref<AudioClip> gameMusicAudioClip;
    float musicVolume = 0.6f;
    Ref<Dudu::AudioPlayer> audioPlayer;
    Dudu::MusicTrack music;
    /// `GameMenuOption` flags.
    int menuOptions = 7;
    bool isTouchEnabled = false;
    bool isPlayingStory = false;
    bool isDifficultyLocked = true;
    bool isPlayerPrefenceEnabled = true;
    Vector3 gravity{0, -9.8f, 0};

    static Ref<MagicCarpetRideGameManager> Instance();
    static bool IsAvailable() { return bool(Instance()); }
    bool HasLocalPlayer() const { return bool(localPlayer); }
    bool HasMenuOption(GameMenuOption option) const { return menuOptions & int(option); }
    void SetMenuOption(GameMenuOption option) { menuOptions |= int(option); }
    void ClearMenuOption(GameMenuOption option) { menuOptions &= ~int(option); }

    void SetLevel(int area, int level) override { currentLevel = level; }
    /// From every level of the list, the tutorial and disabled ones too.
    void SetRandomLevel(int area) override;
    void SetLevel(int area) override { SetRandomLevel(area); }
    void SetTutorialLevel() override;
    void SetInteractionEnabled(bool value);

    template <std::derived_from<MagicCarpetRideGameState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<MagicCarpetRideGameState> GetCurrentState() const { return m_State.Get(); }

    /// Loads the level's room `room`, the first by default, in place of the one shown.
    void StartLoadingEnvironment(Action<> onComplete, int room = 0);
    void StopLoadingEnvironment();
    bool IsLoadingEnvironment() const { return m_IsLoadingEnvironment; }
    void ClearCurrentEnvironment();

    Ref<Dudu::AudioChannel> PlayMusic(Ref<AudioClip> audioClip, float volume, bool looping,
                                      Action<> onComplete = {});
    void StopMusic() { music.Stop(); }
    /// To a share of `musicVolume`.
    void FadeMusicVolume(float volume, float duration, float startDelay);

    void PlayStoryScene(const std::string& nodeName, Action<> onComplete = {});

    void ShowTitleScreen(Action<> onComplete);
    void ShowOptionsMenu();
    void ShowObjectivesMessage(float startDelay, Action<> onClosed);
    void ShowInstructions(float startDelay, Action<> onClosed);
    /// The level's room again, then the menus.
    void ShowLevelSelect();
    /// The level's room again, straight into the ride.
    void RestartGame();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void DoLoadGame() override;
    void DoStartGame() override;
    void DoEndGame() override;
    void DoQuitGame() override;

private:
    Routine StartGameDelayed();
    Routine LoadEnvironment(std::string scenePath, Action<> onComplete);
    void AskToQuit();
    void ReloadFromOptions(int menuOptionsOnStart, bool enablesInteraction);

    Dudu::StateSlot<MagicCarpetRideGameState> m_State;
    Dudu::PhysicsSettingData m_DefaultPhysicsSettings;
    bool m_HasDefaultPhysicsSettings = false;
    bool m_IsLoadingEnvironment = false;
    int m_EnvironmentLoad = 0;

    LUM_TYPE(MagicCarpetRideGameManager)
};

}
