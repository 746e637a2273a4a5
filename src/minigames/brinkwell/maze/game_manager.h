#pragma once

#include "minigames/brinkwell/base/brinkwell_base.h"
#include "minigames/brinkwell/maze/game_data.h"
#include "minigames/framework/audio/music_track.h"
#include "minigames/framework/data/settings_data.h"
#include "minigames/framework/util/scene_lookup.h"
#include "minigames/framework/util/state_slot.h"

namespace Dudu {
class AudioPlayer;
class BlackFader;
class OptionsMenu;
}

namespace Brinkwell::MazeNavigation {

class GameCamera;
class MazeNavigationGameManager;
class MazeNavigationHud;
class SceneEnvironment;

/// A step of the maze's flow: loading a maze, playing it, its result.
class MazeNavigationGameState : public Behaviour {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

    Ref<MazeNavigationGameManager> gameManager;

    LUM_TYPE(MazeNavigationGameState)
};

/// Covers the screen, clears the old maze and loads the level's; the first load starts the game.
class MazeNavigationLoadGameState : public MazeNavigationGameState {
public:
    void Startup() override;

private:
    void OnLoaded();

    Ref<Dudu::BlackFader> m_Fader;

    LUM_TYPE(MazeNavigationLoadGameState)
};

/// The survival maze: the hub's hooks, the flow of states, the loaded maze, the run record,
/// music, story scenes and the options screens. One maze a difficulty; the hub pays by medal.
class MazeNavigationGameManager : public BrinkwellMiniGameBaseManager,
                                  public Dudu::SceneLookup<MazeNavigationGameManager> {
public:
    static constexpr char LEADERBOARD_EASY[] = "_Easy";
    static constexpr char LEADERBOARD_MEDIUM[] = "_Medium";
    static constexpr char LEADERBOARD_HARD[] = "_Hard";
    /// At most this many looks at the map for the trophy.
    static constexpr int NoNormalMapLooks = 2;

    Event<> onMazeMapOpened;
    Event<> onMazeMapShown;
    Event<> onMazeMapHidden;
    Event<> onExitReached;
    Event<> onWayointActivated;
    Event<> onMapLoaded;

    Ref<Template> OptionsMenuTemplate;
    Ref<Template> InstructionsScreenTemplate;
    Ref<Template> ObjectivesMessageTemplate;
    Ref<Template> StorySceneTemplate;
    Ref<Template> BlackFaderTemplate;
    Ref<Template> PlayerTemplate;
    /// The maze's own result panels, which its regular end does not show.
    Ref<Template> ResultPassedMessageTemplate;
    Ref<Template> ResultFailedMessageTemplate;
    Ref<MazeNavigationDataAsset> gameData;
    MazeNavigationLevelData levelData;
    MazeNavigationSessionData sessionData;
    Ref<MazeNavigationHud> hud;
    Ref<SceneObject> environmentContainer;
    Ref<SceneEnvironment> currentEnvironment;
    Ref<SceneObject> canvasTransform;
    Ref<GameCamera> gameCamera;
    int currentLevel = 0;
    DifficultyOption currentDifficulty = DifficultyOption::EASY;
    Ref<AudioClip> menuMusicAudioClip;
    Ref<AudioClip> gameMusicAudioClip;
    float musicVolume = 0.6f;
    Ref<Dudu::AudioPlayer> audioPlayer;
    Ref<SceneObject> audioObject;
    Dudu::MusicTrack music;
    bool isPlayingStory = false;
    /// Difficulty and level come from the saved record.
    bool isPlayerPrefenceEnabled = true;
    bool isTouchEnabled = false;
    /// Looks at the map in this run.
    int timesLookedAtMap = 0;
    Dudu::LightingSettingsData defaultLightingSettings;

    using SceneLookup::Instance;
    using SceneLookup::IsAvailable;

    void SetLevel(int area, int level) override { currentLevel = level; }
    void SetDifficulty(DifficultyOption difficulty) override { currentDifficulty = difficulty; }
    void SetRandomLevel(int area) override;
    void SetLevel(int area) override { SetRandomLevel(area); }
    void SetTutorialLevel() override { currentLevel = 0; }
    /// The level data and id for a difficulty's maze.
    void SelectLevelForDifficulty(DifficultyOption difficulty);

    void SetInteractionEnabled(bool value) override;

    template <std::derived_from<MazeNavigationGameState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<MazeNavigationGameState> GetCurrentState() const { return m_State.Get(); }

    void ClearEnvironment();
    void StartLoadingEnvironment(Action<> onComplete);
    void StopLoadingEnvironment();

    void StopMusic() { music.Stop(); }
    /// Stops the music of the audio object and starts the clip looping, faded in.
    void PlayMusic(Ref<AudioClip> clip);
    void PlayAudio(const std::string& name, float volume = 1, float pitch = 1,
                   Dudu::AudioLayerType layerType = Dudu::AudioLayerType::SFX);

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
    void OnFirstFrame();
    void OnFirstMapLoaded();
    Routine LoadEnvironment(std::string scenePath, Action<> onComplete);

    Dudu::StateSlot<MazeNavigationGameState> m_State;
    RoutineHandle m_LoadEnvironment;

    LUM_TYPE(MazeNavigationGameManager)
};

}
