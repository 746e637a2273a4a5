#pragma once

#include "minigames/fennick/fennick_base.h"
#include "minigames/fennick/game_data.h"
#include "minigames/framework/audio/music_track.h"
#include "minigames/framework/data/settings_data.h"
#include "minigames/framework/util/state_slot.h"

namespace Dudu {
class OptionsMenu;
}

namespace Fennick {

class GameCamera;
class LocalPlayer;
class SceneEnvironment;
class SuperColliderGameManager;
class SuperColliderHud;

/// What the play state shows before a level.
enum class GameMenuOption {
    /// Cleared once shown.
    TITLE_SCREEN_ON_START = 1,
    /// The level menu before each level.
    GAME_SETTINGS_MENU = 2,
    DIFFICULTY_SETTINGS_MENU = 4,
};

/// A step of the game's flow: loading, play, a level's end.
class SuperColliderGameState : public Behaviour {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;
    Ref<SuperColliderGameManager> gameManager;

    LUM_TYPE(SuperColliderGameState)
};

/// The ball-collision puzzle: the hub's hooks, its 2D physics, the flow of states, the level's
/// environment, music, story scenes and the options screens, and the events through which the
/// game's parts talk.
class SuperColliderGameManager : public FennickMiniGamesBaseManager,
                                 public Dudu::SceneLookup<SuperColliderGameManager> {
public:
    // The hub's own look-up of the running game is another.
    using Dudu::SceneLookup<SuperColliderGameManager>::Instance;
    using Dudu::SceneLookup<SuperColliderGameManager>::IsAvailable;

    Event<> onStoryCompleted;
    Event<> onBallCollision;
    /// The clay used so far.
    Event<float> onClayUsedChanged;
    Event<> onClayDrawEmpty;
    Event<> onSimulationStarted;
    Event<> onSimulationEnded;
    Event<> onPlayerAdded;
    Event<> onPlayerRemoved;
    Event<> onLevelCompleted;
    Event<> onSimulationPlayPressed;
    /// Which launcher, and its power.
    Event<BallLauncherType, float> onLauncherPowerChanged;

    Ref<Template> OptionsMenuTemplate;
    Ref<Template> StorySceneTemplate;
    Ref<Template> ObjectivesMessageTemplate;
    Ref<Template> InstructionsScreenTemplate;
    Ref<Template> ResultMessageTemplate;
    Ref<Template> BlackFaderTemplate;
    Ref<Template> BackgroundSceneTemplate;
    Ref<Template> EraseEffectTemplate;
    Ref<SuperColliderDataAsset> gameData;
    SuperColliderLevelData levelData;
    SuperColliderSessionData sessionData;
    Ref<SuperColliderHud> hud;
    Ref<GameCamera> gameCamera;
    Ref<LocalPlayer> localPlayer;
    Ref<SceneEnvironment> sceneEnvironment;
    Ref<SceneObject> canvasTransform;
    Ref<SceneObject> environmentContainerTransform;
    int currentLevel = 0;
    int currentDifficulty = 0;
    Ref<AudioClip> menuMusic1AudioClip;
    Ref<AudioClip> menuMusic2AudioClip;
    Ref<AudioClip> gameMusic1AudioClip;
    Ref<AudioClip> gameMusic2AudioClip;
    Ref<AudioClip> resultsIntroMusicAudioClip;
    Ref<AudioClip> resultsMusic1AudioClip;
    Ref<AudioClip> resultsMusic2AudioClip;
    float musicVolume = 0.6f;
    Ref<Dudu::AudioPlayer> audioPlayer;
    Dudu::MusicTrack music;
    Vector2 sceneGravity{0, -11};
    bool isPlayingStory = false;
    /// `GameMenuOption` flags.
    int menuOptions = 7;
    /// Level and difficulty come from the saved record.
    bool isPlayerPrefenceEnabled = true;
    /// The car fired with a pull other than the level's own.
    bool m_CarUsed = false;

    bool HasMenuOption(GameMenuOption option) const { return menuOptions & int(option); }
    void SetMenuOption(GameMenuOption option) { menuOptions |= int(option); }
    void ClearMenuOption(GameMenuOption option) { menuOptions &= ~int(option); }

    void SetLevel(int area, int level) override { currentLevel = level; }
    void SetDifficulty(int difficulty) override { currentDifficulty = difficulty; }
    /// From every level record, enabled or not; 0 when there are none.
    void SetRandomLevel(int area) override;
    void SetLevel(int area) override { SetRandomLevel(area); }
    void SetTutorialLevel() override { currentLevel = 0; }
    void SetCarUsed(bool carUsed) { m_CarUsed = carUsed; }

    template <std::derived_from<SuperColliderGameState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<SuperColliderGameState> GetCurrentState() const { return m_State.Get(); }
    template <class T>
    bool IsState() const {
        return m_State.Is<T>();
    }

    /// The player's tools and every scene interactable of the level.
    void SetInteractionEnabled(bool value);

    /// Loads the environment of `levelData` under the environment container.
    void StartLoadingEnvironment(Action<> onComplete);
    void StopLoadingEnvironment() {}
    bool IsLoadingEnvironment() const { return m_IsLoadingEnvironment; }
    /// The environment and the local player go at the end of the frame.
    void ClearEnvironment();
    /// Runs when the environment that the load state asked for has arrived, even when a restart
    /// has replaced that state in the meantime: lifts its black fader and dresses the balls.
    void CompleteFirstLoad(Ref<SceneObject> blackFader);

    Ref<Dudu::AudioChannel> PlayMusic(Ref<AudioClip> audioClip, float volume, bool looping,
                                      bool stopCurrent, Action<> onComplete = {});
    void StopMusic() { music.Stop(); }
    /// From silence up to `musicVolume`.
    void FadeInMusic(float duration, float startDelay);
    /// The clip now playing as music, or none.
    Ref<AudioClip> GetMusicClip() const { return music.GetClip(); }

    void PlayStoryScene(const std::string& nodeName, Action<> onComplete = {},
                        Action<> onStarted = {});

    void ShowTitleScreen(Action<> onComplete);
    void ShowObjectivesMessage(float startDelay, Action<> onClosed);
    void ShowInstructions(float startDelay, Action<> onAnimateOutStarted, Action<> onClosed);
    void ShowOptionsMenu();
    /// The current level again, through the load state.
    void RestartGame();

    /// Hides every scene interactable, stops their input, and dresses each ball as the game
    /// record says.
    void PrepareEnvironment();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void DoLoadGame() override;
    void DoStartGame() override;

private:
    void OnGameLoaded(const Minigames::MinigameInputData& data);
    void AskToQuit();
    Routine LoadEnvironment(std::string scenePath, Action<> onComplete);

    Dudu::StateSlot<SuperColliderGameState> m_State;
    bool m_IsLoadingEnvironment = false;

    LUM_TYPE(SuperColliderGameManager)
};

}
