#pragma once

#include "minigames/escape_ride/gorvane_base.h"
#include "minigames/escape_ride/session_data.h"
#include "minigames/framework/audio/music_track.h"
#include "minigames/framework/data/settings_data.h"
#include "minigames/framework/util/state_slot.h"

namespace Dudu {
class AudioPlayer;
class InstructionScreenPanel;
class TrackPart;
}

namespace Dudu::Gorvane::EscapeQuelmont {

class CheckpointTrigger;
class EndGoalTrigger;
class EscapeQuelmontGameManager;
class EscapeQuelmontHud;
class Player;
class GameCamera;

/// Which menus the settings state opens.
enum GameMenuOption {
    TITLE_SCREEN_ON_START = 1,
    GAME_SETTINGS_MENU = 2,
    DIFFICULTY_SETTINGS_MENU = 4
};

/// A step of the ride's flow: loading, the menus, the ride, its end.
class EscapeQuelmontGameState : public Behaviour {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;
    Ref<EscapeQuelmontGameManager> gameManager;
    /// The manager's, taken as the state is made.
    Ref<EscapeQuelmontHud> hud;

    LUM_TYPE(EscapeQuelmontGameState)
};

/// Work that runs beside the state, such as the systems' shutdown.
class EscapeQuelmontGameBehaviour : public Behaviour {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;
    Ref<EscapeQuelmontGameManager> gameManager;

    LUM_TYPE(EscapeQuelmontGameBehaviour)
};

/// Clears the last track away and builds the current level's, then hands over to the start.
class EscapeQuelmontLoadGameState : public EscapeQuelmontGameState {
public:
    void Startup() override;
    void Shutdown() override {}

private:
    /// The game may start, and replace this state, while the track is still loading: what
    /// follows the load belongs to the manager, so the iris opens all the same.
    static void OnTrackLoaded(const Ref<EscapeQuelmontGameManager>& manager);

    LUM_TYPE(EscapeQuelmontLoadGameState)
};

/// The escape ride: the hub's hooks, its 2D physics, the flow of states, the track built from
/// several scenes, story scenes, and the events by which its pieces hear what happens in play.
class EscapeQuelmontGameManager : public GorvaneMiniGameBaseManager {
public:
    Event<> onLevelCompleted;
    Event<> onPlayerGameStarted;
    Event<> onPlayerTrickLanded;
    Event<> onPlayerRestartStarted;
    Event<> onPlayerRestartDone;
    Event<> onPlayerCrashed;
    Event<> onCharacterCreated;
    Event<> onPlayerThrottleApplied;
    Event<> onPlayerBrakeApplied;
    Event<> onPlayerSpinApplied;
    Event<> onPlayerCheckpointReached;
    Event<> onSystemsOfflineStarted;
    Event<> onSystemsOfflineEnded;
    Event<> onVorpuffAddedToVehicle;
    Event<> onVorpuffRemovedFromVehicle;
    Event<> onVorpuffDamaged;
    Event<> onVorpuffKilled;

    Ref<Template> ResultPassedMessageTemplate;
    Ref<Template> ResultFailedMessageTemplate;
    Ref<Template> OptionsMenuTemplate;
    Ref<Template> InstructionsScreenTemplate;
    Ref<Template> ObjectivesMessageTemplate;
    Ref<Template> StorySceneTemplate;
    Ref<Template> CharacterSelectMenuTemplate;
    /// The scene's fader, background and sound player, which it hands over as the other games'
    /// scenes do; the ride itself fades by its iris and sounds from what makes each sound.
    Ref<Template> BlackFaderTemplate;
    Ref<EscapeQuelmontDataAsset> gameData;
    EscapeQuelmontLevelData levelData;
    EscapeQuelmontGameSessionData sessionData;
    Ref<EscapeQuelmontHud> hud;
    /// The player of the level being played.
    Ref<Player> localPlayer;
    Ref<GameCamera> gameCamera;
    Ref<SceneObject> canvasTransform;
    /// Where the first track part goes.
    Ref<SceneObject> startLocation;
    /// What holds the track parts, the player, the bike and the rider.
    Ref<SceneObject> environmentTransform;
    std::vector<Ref<TrackPart>> currentTracks;
    /// By their place along the track, which is also their id.
    std::vector<Ref<CheckpointTrigger>> checkpointTriggers;
    std::vector<Ref<EndGoalTrigger>> endGoalTriggers;
    Ref<SceneObject> sceneBackgroundObject;
    int currentLevel = 0;
    DifficultyOption currentDifficulty = DifficultyOption::EASY;
    Ref<AudioClip> menuMusicAudioClip;
    Ref<AudioClip> gameMusicAudioClip;
    Ref<AudioClip> gameBridgeMusicAudioClip;
    Ref<AudioClip> gameEndMusicAudioClip;
    float musicVolume = 0.6f;
    Ref<AudioPlayer> audioPlayer;
    /// What the music plays on.
    Ref<SceneObject> audioObject;
    /// Music of the manager's own; the states keep their own channels for theirs.
    Ref<AudioChannel> musicAudioChannel;
    Vector2 sceneGravity{0, -11};
    /// From the first ride until a title screen or the level select.
    bool isPlayingGame = false;
    bool isPlayingStory = false;
    /// `GameMenuOption` flags.
    int menuOptions = TITLE_SCREEN_ON_START | GAME_SETTINGS_MENU | DIFFICULTY_SETTINGS_MENU;
    bool isTouchEnabled = false;
    /// Level and difficulty come from the saved record.
    bool isPlayerPrefenceEnabled = false;
    /// Finishing a difficulty's levels does not move the player on to the next.
    bool isDifficultyLocked = false;

    static Ref<EscapeQuelmontGameManager> Instance();
    static bool IsAvailable();
    /// Whether there is a manager with a rider of the player's in play.
    static bool HasLocalPlayer();
    /// Plays the named clip of `source`'s audio player on the manager's sound object where there
    /// is a manager, else on the source's own: a message that is gone as soon as it is over
    /// would cut its own sound short.
    static void PlayLastingSound(const Component& source, std::string_view name);

    bool HasMenuOption(GameMenuOption option) const { return (menuOptions & option) != 0; }
    void SetMenuOption(GameMenuOption option) { menuOptions |= option; }
    void ClearMenuOption(GameMenuOption option) { menuOptions &= ~option; }

    /// The developer menu's own load: counts afresh and loads the current level, leaving
    /// `OnGameLoad` to the load state, which calls it once the track stands.
    void LoadGame(const Minigames::MinigameInputData& data);
    void SetInteractionEnabled(bool) {}
    void SetLevel(int area, int level) override { currentLevel = level; }
    /// From every level, enabled or not.
    void SetRandomLevel(int area) override;
    void SetLevel(int area) override { SetRandomLevel(area); }
    void SetTutorialLevel() override { currentLevel = 0; }

    template <std::derived_from<EscapeQuelmontGameState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<EscapeQuelmontGameState> GetCurrentState() const { return m_State.Get(); }
    template <std::derived_from<EscapeQuelmontGameBehaviour> T>
    Ref<T> AddBehaviour(const std::function<void(T&)>& onBeforeStartup = {}) {
        return AddStartedBehaviour<T>(*this, onBeforeStartup);
    }
    void RemoveAllBehaviours();

    /// Chooses the current level's scenes unless it is locked, then loads, welds and places its
    /// parts one after another; `onLoadComplete` runs once the whole track stands. A load still
    /// under way is stopped first.
    void LoadTrack(Action<> onLoadComplete);
    void StopAllTrackLoading();
    bool IsLoadingTrack() const { return !m_LoadingRoutines.empty(); }
    void ClearAllTracks();
    /// At once, not at the frame's end.
    void ClearEnvironment();
    /// Closes the iris, builds the current level's track afresh behind it with the camera back at
    /// its start, runs `onLoaded` and opens the iris again.
    void ReloadTrackBehindIris(Action<> onLoaded);
    /// Opens the iris on what has loaded, and takes it away once it is open.
    void OpenIris();

    // The menus.
    void ShowTitleScreen(Action<> onComplete);
    /// Pauses the ride under the options.
    void ShowOptionsMenu();
    /// The level of `currentLevel` again, straight to its start.
    void RestartGame();
    /// Stops the manager's own music and lets go of its channel; nothing without one.
    void StopMusic();
    /// Back to the menus at the current settings menu.
    void ShowLevelSelect();
    void ShowObjectivesMessage(float startDelay, Action<> onClosed = {});
    Ref<InstructionScreenPanel> ShowInstructions(float startDelay, Action<> onClosed = {});

    void PlayStoryScene(const std::string& nodeName, Action<> onComplete = {});
    /// From silence up to `musicVolume`, after a moment.
    void FadeInMusic(const Dudu::MusicTrack& track);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void DoLoadGame() override;
    void DoStartGame() override;
    void DoEndGame() override;
    void DoQuitGame() override;
    const EscapeQuelmontDataAsset& GetGameData() const override { return *gameData; }

private:
    void OnGameLoaded(const Minigames::MinigameInputData& data);
    void ConfigurePhysics();
    Routine LoadTrackParts(std::vector<std::string> sceneNames, Action<> onLoadComplete);
    void FinishTrack();
    void AskToQuit();
    /// Loads the level again and starts it once its track stands, then sets the menu options.
    void ReloadFromOptions(std::optional<int> menuOptionsOnStart);

    StateSlot<EscapeQuelmontGameState> m_State;
    std::vector<RoutineHandle> m_LoadingRoutines;

    LUM_TYPE(EscapeQuelmontGameManager)
};

}
