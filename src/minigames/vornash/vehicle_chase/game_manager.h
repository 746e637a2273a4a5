#pragma once

#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/data/settings_data.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/vornash/base/vornash_base.h"
#include "minigames/vornash/vehicle_chase/game_data.h"

namespace Dudu {
class AudioChannel;
class AudioPlayer;
class BlackFader;
class OptionsMenu;
class TrackPart;
}

namespace Vornash::ZoboRacers {

class AIPlayer;
class GameCamera;
class Player;
class ZoboRacersHud;
class ZoboRacersGameManager;

/// A step of the race's flow: loading, the menus, the race, its end.
class ZoboRacersGameState : public Behaviour {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;
    Ref<ZoboRacersGameManager> gameManager;

    LUM_TYPE(ZoboRacersGameState)
};

/// Covers the screen and builds the current level's track, then hands over to the host's start.
class ZoboRacersLoadGameState : public ZoboRacersGameState {
public:
    void Startup() override;
    /// Leaves its own load running, or the fader it put up would never lift.
    void Shutdown() override {}

    LUM_TYPE(ZoboRacersLoadGameState)
};

/// The vehicle chase: the host's hooks, its 2D physics, the flow of states, the track built from
/// several scenes, music, story scenes and the options screens.
class ZoboRacersGameManager : public VornashMiniGameBaseManager {
public:
    Event<> onPlayerGameStarted;
    Event<> onPlayerZoboPowCollected;
    Event<> onPlayerZoboPowFilled;

    Ref<Template> ResultPassedMessageTemplate;
    Ref<Template> ResultFailedMessageTemplate;
    Ref<Template> OptionsMenuTemplate;
    Ref<Template> InstructionsScreenTemplate;
    Ref<Template> ObjectivesMessageTemplate;
    Ref<Template> StorySceneTemplate;
    Ref<Template> CharacterSelectMenuTemplate;
    Ref<Template> BlackFaderTemplate;
    Ref<Template> SceneBackgroundTemplate;
    Ref<Template> HelicopterSpawnerTemplate;
    Ref<Template> GliderSpawnerTemplate;
    Ref<Template> AirPlaneSpawnerTemplate;
    Ref<ZoboRacersDataAsset> gameData;
    ZoboRacersLevelData levelData;
    ZoboRacersGameSessionData sessionData;
    Ref<ZoboRacersHud> hud;
    Ref<GameCamera> gameCamera;
    Ref<Player> localPlayer;
    std::vector<Ref<AIPlayer>> aIPlayers;
    LayerMask vehicleLayerMask;
    LayerMask characterLayerMask;
    LayerMask obstacleLayerMask;
    LayerMask uiLayerMask;
    Ref<SceneObject> canvasTransform;
    Ref<SceneObject> startLocation;
    Ref<SceneObject> environmentTransform;
    Ref<SceneObject> environmentTrackTemplatesTransform;
    std::map<std::string, Ref<SceneObject>> trackTemplateDictionary;
    std::vector<Ref<Dudu::TrackPart>> currentTracks;
    int currentLevel = 0;
    DifficultyOption currentDifficulty = DifficultyOption::EASY;
    Ref<AudioClip> menuMusicAudioClip;
    Ref<AudioClip> gameIntroMusicAudioClip;
    Ref<AudioClip> gameMusicAudioClip;
    Vector2 sceneGravity{0, -11};
    /// `GameMenuOption` flags.
    int menuOptions = TITLE_SCREEN_ON_START | GAME_SETTINGS_MENU;
    bool isTouchEnabled = false;
    /// Level and difficulty come from the saved record.
    bool isPlayerPrefenceEnabled = false;

    static Ref<ZoboRacersGameManager> Instance();
    static bool IsAvailable();

    bool HasMenuOption(GameMenuOption option) const { return menuOptions & option; }
    void SetMenuOption(GameMenuOption option) { menuOptions |= option; }
    void ClearMenuOption(GameMenuOption option) { menuOptions &= ~option; }

    void SetInteractionEnabled(bool) {}
    /// Also puts the physics step and the time scale back, so that the menus run at full speed
    /// during slow motion.
    void Pause();
    void Resume() { VornashMiniGameBaseManager::Resume(); }
    void SetLevel(int area, int level) override { currentLevel = level; }
    void SetDifficulty(DifficultyOption difficulty) override { currentDifficulty = difficulty; }
    /// From every level, enabled or not; 0 when there are none.
    void SetRandomLevel(int area) override;
    void SetLevel(int area) override { SetRandomLevel(area); }
    void SetTutorialLevel() override { currentLevel = 0; }
    void SetDemoLevel() override;

    template <std::derived_from<ZoboRacersGameState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<ZoboRacersGameState> GetCurrentState() const { return m_State.Get(); }

    /// Builds the current level's track from its scenes and runs `onLoadComplete` when it stands.
    /// A load still under way is stopped first, and its fader lifted as its end would have.
    void LoadTrack(Action<> onLoadComplete, Ref<Dudu::BlackFader> fader = {});
    void StopAllTrackLoading();
    bool IsLoadingTrack() const { return !m_LoadingRoutines.empty(); }
    void ClearAllTracks();
    void ClearEnvironment();

    void PlayStoryScene(const std::string& nodeName, Action<> onComplete = {});

    void ShowTitleScreen(Action<> onComplete);
    void ShowObjectivesMessage(float startDelay, Action<> onClosed);
    void ShowInstructions(float startDelay, Action<> onClosed);
    void ShowOptionsMenu();
    /// Back to the rider choice through the load state.
    void RestartGame();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void DoLoadGame() override;
    void DoStartGame() override;

private:
    void OnGameLoaded(const Minigames::MinigameInputData& data);
    void AskToQuit();
    void ConfigurePhysics();
    Routine LoadTrackParts(std::vector<std::string> sceneNames, Action<> onLoadComplete);
    void AssembleTrack(const std::vector<std::string>& sceneNames);

    Dudu::StateSlot<ZoboRacersGameState> m_State;
    Dudu::PhysicsSettingData m_DefaultPhysicsSettings;
    bool m_HasDefaultPhysicsSettings = false;
    std::vector<RoutineHandle> m_LoadingRoutines;
    /// The fader of the load under way, which a load that replaces it lifts.
    Ref<Dudu::BlackFader> m_LoadingFader;

    LUM_TYPE(ZoboRacersGameManager)
};

}
