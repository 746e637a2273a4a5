#pragma once

#include "minigames/brinkwell/base/brinkwell_base.h"
#include "minigames/brinkwell/constellation/game_data.h"
#include "minigames/framework/audio/music_track.h"
#include "minigames/framework/util/scene_lookup.h"
#include "minigames/framework/util/state_slot.h"

namespace Dudu {
class AudioPlayer;
class BlackFader;
}

namespace Brinkwell::ConstellationNavigation {

class ConstellationNavigationConstellationController;
class ConstellationNavigationEnvironmentScene;
class ConstellationNavigationGameManager;
class ConstellationNavigationHud;
class ConstellationNavigationSceneScrollableView;

/// A step of the game's flow: loading a sky, playing it, its result.
class ConstellationNavigationGameState : public Behaviour {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

    Ref<ConstellationNavigationGameManager> gameManager;
    Ref<ConstellationNavigationHud> hud;

    LUM_TYPE(ConstellationNavigationGameState)
};

/// Covers the screen, clears the old sky and loads the level's; the first load starts the game.
class ConstellationNavigationLoadGameState : public ConstellationNavigationGameState {
public:
    void Startup() override;

private:
    void OnLoaded();

    Ref<Dudu::BlackFader> m_Fader;

    LUM_TYPE(ConstellationNavigationLoadGameState)
};

/// The star-gazing game: the hub's hooks, the flow of states, the loaded sky, the attempt's
/// record, music, story scenes and the options screens.
class ConstellationNavigationGameManager
    : public BrinkwellMiniGameBaseManager,
      public Dudu::SceneLookup<ConstellationNavigationGameManager> {
public:
    /// A required constellation has been completed, by its id; each copy of the sky reports it.
    Event<int> onConstellationCompleted;
    Event<> onStarsConnectionCreated;
    Event<> onStarMapOpened;
    Event<> onStarMapShown;
    Event<> onMapLoaded;

    Ref<Template> OptionsMenuTemplate;
    Ref<Template> InstructionsScreenTemplate;
    Ref<Template> ObjectivesMessageTemplate;
    Ref<Template> StorySceneTemplate;
    Ref<Template> BlackFaderTemplate;
    Ref<Template> StarPulseTemplate;
    Ref<Template> NewConnectionParticleTemplate;
    Ref<Template> BreakConnectionParticleTemplate;
    Ref<Template> ConnectionTemplate;
    Ref<Template> ConstellationControllerTemplate;
    /// The loaded sky, kept inactive; the environment scene shows three copies of it.
    Ref<SceneObject> EnvirionmentTemplate;
    Ref<ConstellationNavigationDataAsset> gameData;
    Ref<ConstellationNavigationInfoDataAsset> infoData;
    ConstellationNavigationLevelData levelData;
    ConstellationNavigationSessionData sessionData;
    Ref<ConstellationNavigationHud> hud;
    Ref<SceneObject> canvasTransform;
    int currentLevel = 0;
    DifficultyOption currentDifficulty = DifficultyOption::EASY;
    Ref<AudioClip> menuMusicAudioClip;
    Ref<AudioClip> gameMusicAudioClip;
    float musicVolume = 0.6f;
    Ref<Dudu::AudioPlayer> audioPlayer;
    Ref<SceneObject> audioObject;
    Dudu::MusicTrack music;
    /// Difficulty and level come from the saved record.
    bool isPlayerPrefenceEnabled = true;
    bool isTouchEnabled = false;
    Ref<ConstellationNavigationSceneScrollableView> scrollableView;
    Ref<ConstellationNavigationEnvironmentScene> environmentScene;
    /// Openings of the star map in this attempt.
    int timesShownStarMap = 0;

    using SceneLookup::Instance;
    using SceneLookup::IsAvailable;

    bool ShowLeaderboards() const override { return false; }

    void SetLevel(int area, int level) override { currentLevel = level; }
    void SetDifficulty(DifficultyOption difficulty) override { currentDifficulty = difficulty; }
    void SetRandomLevel(int area) override;
    void SetLevel(int area) override { SetRandomLevel(area); }
    void SetTutorialLevel() override { currentLevel = 0; }

    void ClearOnGameLoad() { OnGameLoad.RemoveAll(); }

    template <std::derived_from<ConstellationNavigationGameState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<ConstellationNavigationGameState> GetCurrentState() const { return m_State.Get(); }

    void StartLoadingEnvironment(Action<> onComplete);
    void StopLoadingEnvironment();
    bool IsLoadingEnvironment() const { return m_LoadEnvironment.IsRunning(); }

    /// The drawing controller in the scene, if any.
    Ref<ConstellationNavigationConstellationController> GetInteractionController() const;
    void RemoveInteractionController();
    /// The sky view, the star map button and the drawing controller.
    void SetInteractionEnabled(bool value) override;

    void StopMusic() { music.Stop(); }
    /// Stops the music layer under the audio object and starts the clip there, looping; faded
    /// in when asked.
    void PlayMusic(Ref<AudioClip> clip, bool fadeIn);
    void PlayAudio(const std::string& name, float volume = 1);

    void PlayStoryScene(const std::string& nodeName, Action<> onComplete = {});

    void ShowTitleScreen(Action<> onComplete) override;
    void ShowObjectivesMessage(float startDelay, Action<> onClosed);
    void ShowInstructions(float startDelay, Action<> onClosed);
    void ShowOptionsMenu();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void DoLoadGame() override;
    void DoStartGame() override;
    void DoEndGame() override;

private:
    void OnFirstMapLoaded();
    void AskToQuit();
    Routine LoadEnvironment(std::string scenePath, Action<> onComplete);

    Dudu::StateSlot<ConstellationNavigationGameState> m_State;
    RoutineHandle m_LoadEnvironment;

    LUM_TYPE(ConstellationNavigationGameManager)
};

}
