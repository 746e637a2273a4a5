#pragma once

#include "minigames/dragon/base/skarnel_base.h"
#include "minigames/dragon/darts/game_data.h"
#include "minigames/framework/util/state_slot.h"

namespace Dudu {
class OptionsMenu;
}

namespace VenomTargets {

class BlowDartArrow;
class GameCamera;
class Player;
class SceneScrollableView;
class Target;
class VenomTargetsGameManager;
class VenomTargetsHud;

/// A step of the game's flow: loading a run, play, the end of a run.
class VenomTargetsGameState : public Behaviour {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

    LUM_TYPE(VenomTargetsGameState)
};

/// The root component of every environment scene.
class VenomTargetsSceneContainer : public Behaviour {
public:
    /// Its position is the camera's upper x and y bound.
    Ref<SceneObject> cameraScrollLimit;
    /// Where the character stands.
    Ref<SceneObject> characterLocation;
    /// Added to the camera's depth when it frames a target.
    float cameraZoomOffset = 0;

    /// Whether a ring that makes fire darts lies anywhere below, hidden ones too.
    bool HasSpecialRingPickup() const;

    LUM_TYPE(VenomTargetsSceneContainer)
};

/// Hands out the character that the player places in each scene.
class VenomTargetsTemplateManager : public Behaviour,
                                    public Dudu::SceneLookup<VenomTargetsTemplateManager> {
public:
    Ref<Template> CharacterTemplate;

private:
    void OnDestroy() override;

    LUM_TYPE(VenomTargetsTemplateManager)
};

/// The dart game: the hub's hooks, the choice of level, the environment scenes, the title, menus
/// and story scenes, music, and the events through which the player, the darts and the targets
/// report to the play state.
class VenomTargetsGameManager : public Skarnel::SkarnelMiniGameBaseManager,
                                public Dudu::SceneLookup<VenomTargetsGameManager> {
public:
    Event<> onMapLoaded;
    Event<> onShotFireReady;
    Event<> onShotFireStarted;
    Event<> onShotFireCompleted;
    Event<Ref<BlowDartArrow>, Ref<Target>> onTargetHit;
    Event<> onScoreCalculateDone;
    Event<> onSpecialHit;

    Ref<Template> ResultPassedMessageTemplate;
    Ref<Template> ResultFailedMessageTemplate;
    Ref<Template> ScoreMessageTemplate;
    Ref<Template> ScoreValueLabelTemplate;
    Ref<VenomTargetsDataAsset> gameData;
    VenomTargetsAreaData areaData;
    VenomTargetsLevelData levelData;
    VenomTargetsSessionData sessionData;
    Ref<AudioClip> menuMusicAudioClip;
    Ref<AudioClip> gameMusicAudioClip;
    Ref<AudioClip> gameEndMusicAudioClip;
    Ref<GameCamera> gameCamera;
    Ref<VenomTargetsSceneContainer> sceneContainer;
    Ref<VenomTargetsHud> hud;
    Ref<Target> currentTarget;
    Ref<SceneScrollableView> scrollableView;
    int currentArea = 0;
    int currentLevel = 0;
    /// Of the level's scenes.
    int currentScene = 0;
    /// The title is shown once a visit.
    bool showTitleScreenOnStart = true;

    using Dudu::SceneLookup<VenomTargetsGameManager>::Instance;
    using Dudu::SceneLookup<VenomTargetsGameManager>::IsAvailable;

    /// The scene's player, looked for on each use.
    Ref<Player> CurrentPlayer() const;
    const Minigames::MinigameInputData& InputData() const { return m_InputData; }
    bool IsLastScene() const { return currentScene + 1 == int(levelData.sceneNames.size()); }
    bool UseCommonGUI() const override { return false; }

    /// Runs the load again, as the developer menu does.
    void LoadGame() { DoLoadGame(); }
    void SetLevel(int area, int level) override;
    /// The level at that position of the current area's position; the ids stay.
    void SetLevel(int level) override;
    void SetRandomLevel(int area) override;
    void SetTutorialLevel() override { SetLevel(0, 0); }
    /// The dart game has no demo.
    void SetDemoLevel() override;
    void SetInteractionEnabled(bool value) override;

    template <std::derived_from<VenomTargetsGameState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<VenomTargetsGameState> GetCurrentState() const { return m_State.Get(); }

    /// Attaches the current scene of the level under the scroll view, then raises `onMapLoaded`.
    void StartLoadingEnvironment(Action<> onComplete);

    void ShowTitleScreen(Action<> onComplete);
    void ShowOptionsMenu();
    void ShowInstructions(float startDelay, Action<> onClosed);
    void ShowObjectivesMessage(float startDelay, Action<> onClosed);
    /// Loads the level again and starts play once it is there.
    void RestartGame();
    /// After a reported run: the level is loaded again behind the hub's screens, and play starts
    /// only when the hub starts the game again.
    void ReloadBehindResults();
    void PlayAudio(const std::string& name, float volume = 1, float pitch = 1) {
        SkarnelMiniGameBaseManager::PlayAudio(name, volume, pitch);
    }

    /// To the run's total, and to what the HUD's score will count up to.
    void AddScore(int score);
    void AddScoreMessage(Vector3 position, const std::string& message, int messageType);
    void AddScoreLabel(Vector3 position, int value, bool special);

protected:
    void OnStart() override;
    void OnDestroy() override;
    void DoLoadGame() override;
    void DoStartGame() override;
    void DoQuitGame() override;

private:
    void OnFirstMapLoaded();
    void OnRestartLoaded(const Minigames::MinigameInputData& data);

    Dudu::StateSlot<VenomTargetsGameState> m_State;

    LUM_TYPE(VenomTargetsGameManager)
};

}
