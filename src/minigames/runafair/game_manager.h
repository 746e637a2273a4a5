#pragma once

#include "minigames/framework/audio/music_track.h"
#include "minigames/framework/data/settings_data.h"
#include "minigames/framework/util/scene_lookup.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/host/minigame_data.h"
#include "minigames/runafair/game_data.h"
#include "minigames/runafair/runafair_base.h"

namespace RunAFair {

class CustomerPlayer;
class GameCamera;
class LocalPlayer;
class RunAFairGameManager;
class RunAFairHud;
class SceneEnvironment;

/// What the play state shows before a play, as flags.
enum class GameMenuOption : int32_t {
    TITLE_SCREEN_ON_START = 1,
    GAME_SETTINGS_MENU = 2,
    DIFFICULTY_SETTINGS_MENU = 4
};

/// A step of the game's flow: loading a shop, playing it, its result.
class RunAFairGameState : public Behaviour {
public:
    Ref<RunAFairGameManager> gameManager;

    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;

    LUM_TYPE(RunAFairGameState)
};

/// Clears the last play and covers the screen while the level's shop loads; the host's start
/// follows.
class RunAFairLoadGameState : public RunAFairGameState {
public:
    static constexpr float FadeOutDelay = 0.1f;
    static constexpr float FadeOutTime = 1;

    void Startup() override;
    void Shutdown() override {}

private:
    void OnLoaded();

    Ref<SceneObject> m_Fader;

    LUM_TYPE(RunAFairLoadGameState)
};

/// The book-fair shop game: the host's hooks, the flow of states, the loaded shop, the play's
/// record, music, story scenes and the options screens. Customers' events are raised here for
/// the HUD and the play state.
class RunAFairGameManager : public StallmereMiniGameBaseManager,
                            public Dudu::SceneLookup<RunAFairGameManager> {
public:
    using CustomerEvent = Event<Ref<CustomerPlayer>>;

    static constexpr int TargetFrameRate = 60;
    static constexpr Vector3 Gravity{0, -20, 0};
    static constexpr float ShadowDistance = 40;
    static constexpr int ShadowMapSize = 1024;

    CustomerEvent onCustomerAdded;
    CustomerEvent onCustomerRemoved;
    CustomerEvent onCustomerFrustrated;
    CustomerEvent onCustomerAngry;
    CustomerEvent onCustomerOrderCompleted;
    CustomerEvent onCustomerOrderFailed;
    Event<> onStoryCompleted;
    Ref<Template> OptionsMenuTemplate;
    Ref<Template> StorySceneTemplate;
    Ref<Template> ObjectivesMessageTemplate;
    Ref<Template> InstructionsScreenTemplate;
    Ref<Template> ResultMessageTemplate;
    Ref<Template> BlackFaderTemplate;
    Ref<RunAFairDataAsset> gameData;
    RunAFairLevelData levelData;
    RunAFairSessionData sessionData;
    Ref<RunAFairHud> hud;
    Ref<SceneObject> canvasTransform;
    Ref<SceneObject> environmentContainerTransform;
    Ref<SceneEnvironment> sceneEnvironment;
    Ref<LocalPlayer> localPlayer;
    Ref<GameCamera> gameCamera;
    LayerMask characterLayerMask;
    LayerMask environmentCollisionLayerMask;
    int currentLevel = 0;
    DifficultyOption currentDifficulty = DifficultyOption::EASY;
    Ref<AudioClip> mainMenuIntroAudioClip;
    Ref<AudioClip> menuMusicLoop1AudioClip;
    Ref<AudioClip> menuMusicLoop2AudioClip;
    Ref<AudioClip> resultsMusicAudioClip;
    Ref<AudioClip> gameMusicIntroAudioClip;
    Ref<AudioClip> gameMusicLoopAudioClip;
    Ref<AudioClip> gameFrenzyIntroMusicAudioClip;
    Ref<AudioClip> gameFrenzyLoopMusicAudioClip;
    float musicVolume = 0.6f;
    Ref<Dudu::AudioPlayer> audioPlayer;
    Ref<SceneObject> audioObject;
    Dudu::MusicTrack music;
    bool isPlayingStory = false;
    int playedLevelCount = 0;
    /// `GameMenuOption` flags.
    int menuOptions = 7;
    /// Start with the saved difficulty.
    bool isPlayerPrefenceEnabled = true;
    bool isTouchEnabled = false;
    /// Customers who got angry in this play.
    int AngryCustomers = 0;
    /// A sale frenzy started in this play.
    bool HasSetFrenzyState = false;
    /// The next play opens on the same shop, without the difficulty menu: a replay.
    bool playsSameLevelAgain = false;
    /// In a developer's run, each customer's watch for others nearby is drawn, as the developer
    /// menu asks.
    bool showsNearbyWatchers = false;
    bool isUnloadingEnvironment = false;
    std::string lastSceneName;
    Dudu::LightingSettingsData defaultLightingSettings;

    using SceneLookup::Instance;
    using SceneLookup::IsAvailable;

    bool HasMenuOption(GameMenuOption option) const { return menuOptions & int(option); }
    void SetMenuOption(GameMenuOption option) { menuOptions |= int(option); }
    void ClearMenuOption(GameMenuOption option) { menuOptions &= ~int(option); }

    void SetLevel(int area, int level) override { currentLevel = level; }
    void SetDifficulty(DifficultyOption difficulty) override { currentDifficulty = difficulty; }
    void SetRandomLevel(int area) override;
    void SetLevel(int area) override { SetRandomLevel(area); }
    void SetTutorialLevel() override { currentLevel = 0; }
    bool ShowLeaderboards() const override { return true; }
    /// The difficulty, its level and the level's data, as the difficulty menu chooses them.
    void SelectLevelForDifficulty(DifficultyOption difficulty);

    /// The game's own load, for the developer menu: the input is kept and the load logged.
    void LoadGame(const Minigames::MinigameInputData& data);
    void SetInteractionEnabled(bool) {}

    template <std::derived_from<RunAFairGameState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<RunAFairGameState> GetCurrentState() const { return m_State.Get(); }

    // The level's shop.
    void StartLoadingEnvironment(Action<> onComplete);
    void StopLoadingEnvironment();
    bool IsLoadingEnvironment() const { return m_LoadEnvironment.IsRunning(); }
    void ClearEnvironment();

    // Music.
    Ref<Dudu::AudioChannel> PlayMusic(Ref<AudioClip> audioClip, float volume, bool looping,
                                      bool stopCurrent, Action<> onComplete = {});
    void StopMusic() { music.Stop(); }
    void FadeMusicTo(float target, float duration, float startDelay, Action<> onComplete);

    void PlayStoryScene(const std::string& nodeName, Action<> onComplete = {});

    void ShowTitleScreen(Action<> onComplete);
    void ShowObjectivesMessage(float startDelay, Action<> onClosed);
    void ShowInstructions(float startDelay, Action<> onClosed);
    void ShowOptionsMenu();
    void RestartGame();
    /// The game's own load, shop and all, at once; `onLoaded` runs once the shop is in.
    void LoadGameThen(Action<> onLoaded);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void DoLoadGame() override;
    void DoStartGame() override;
    void DoEndGame() override;
    void DoQuitGame() override;

private:
    void IgnoreEnvironmentCollisions();
    /// The host's load raises it at once, and the load state again once the shop is in: only
    /// the second starts play.
    void OnGameLoaded(const Minigames::MinigameInputData& data);
    Routine LoadEnvironment(std::string scenePath, Action<> onComplete);
    Routine UnloadScene();

    Dudu::StateSlot<RunAFairGameState> m_State;
    RoutineHandle m_LoadEnvironment;
    Action<> m_OnLoaded;

    LUM_TYPE(RunAFairGameManager)
};

}
