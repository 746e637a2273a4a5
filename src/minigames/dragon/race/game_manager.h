#pragma once

#include "minigames/dragon/base/skarnel_base.h"
#include "minigames/dragon/race/player.h"
#include "minigames/framework/util/state_slot.h"

namespace Dudu {
class AudioChannel;
class FrameRateMonitor;
class AcceptMessage;
class ConfirmMessage;
}

namespace DragonRacing {

class DragonRacingHud;
class GameCamera;
class LapTrigger;
class SceneEnvironment;
class Track;

/// A step of the race's flow: the menus, loading a course, the race, its end.
class RaceGameState : public Behaviour {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;

    Ref<class DragonRacingGameManager> gameManager;

    LUM_TYPE(RaceGameState)
};

/// The dragon race: the hub's hooks, the choice of level, the course built from track parts and
/// the ranking of its racers, the flow of states, the menus, story scenes and music. It reports
/// nothing to the hub and pays nothing; the player leaves through the options menu.
class DragonRacingGameManager : public Skarnel::SkarnelMiniGameBaseManager {
public:
    enum SettingOption { TITLE_SCREEN_ON_START = 1, LEVEL_SELECT_MENU = 2 };

    /// The first manager of the loaded scenes, kept until it goes.
    static Ref<DragonRacingGameManager> Instance();
    static bool IsAvailable() { return bool(Instance()); }

    /// A level's course has been built.
    Event<> onMapLoaded;
    PlayerEvent onPlayerLapCompleted;
    Event<> onPlayerPositionChanged;
    PlayerEvent onPlayerRaceCompleted;

    Ref<Template> ResultMessageTemplate;
    Ref<Template> ConfirmMessageTemplate;
    Ref<Template> TrackTemplate;
    Ref<Template> LoadNextTrackTemplate;
    Ref<Template> UnloadLastTrackTemplate;
    Ref<DragonRacingDataAsset> gameData;
    DragonRacingLevelData levelData;
    DragonRacingGameSessionData sessionData;
    int currentLevel = 0;
    DifficultyOption currentDifficulty = DifficultyOption::EASY;
    /// Opponents first, the player's racer last.
    std::vector<Ref<Player>> players;
    /// Holds the course, the racers and the background.
    Ref<SceneObject> environmentTransform;
    /// The options button of the race screen.
    Ref<SceneObject> optionsMenuTransform;
    Ref<GameCamera> gameCamera;
    std::map<std::string, Ref<Camera>> cameraDictionary;
    Ref<DragonRacingHud> hud;
    Ref<SceneEnvironment> sceneContainer;
    Ref<Track> currentTrack;
    /// Oldest first.
    std::vector<Ref<Track>> currentTracks;
    /// Every lap trigger of the course in order, the first at the start line; a trigger stays
    /// after its track has gone.
    std::vector<Ref<LapTrigger>> trackLapTriggers;
    Vector3 trackEndPosition;
    Ref<SceneObject> sceneBackgroundObject;
    std::vector<Ref<PlayerStartPosition>> playerStartPositions;
    Ref<AudioClip> menuMusicAudioClip;
    Ref<AudioClip> raceStartMusicAudioClip;
    Ref<AudioClip> gameMusicAudioClip;
    Ref<Dudu::FrameRateMonitor> frameRateMonitor;
    /// `SettingOption` bits.
    int settingOptions = TITLE_SCREEN_ON_START | LEVEL_SELECT_MENU;
    /// Whether the record's selected level is used.
    bool isPlayerPrefenceEnabled = true;
    bool isTouchEnabled = false;
    bool isLevelSelected = false;
    bool isPlayingLevel = false;

    bool UseCommonGUI() const override { return false; }
    using SkarnelMiniGameBaseManager::PlayMusic;

    void SetLevel(int area, int level) override;
    void SetRandomLevel(int area) override;
    void SetLevel(int area) override;
    void SetTutorialLevel() override;
    void SetDemoLevel() override;
    void SetInteractionEnabled(bool value) override;

    Ref<LocalPlayer> LocalPlayer() const;
    bool HasLocalPlayer() const { return bool(LocalPlayer()); }
    bool IsTutorialLevel() const { return levelData.isTutorial; }
    bool IsDemoLevel() const { return levelData.IsContentMode(LevelContentMode::Demo); }
    bool HasSettingOption(SettingOption option) const { return settingOptions & option; }
    void AddSettingOption(SettingOption option) { settingOptions |= option; }
    void RemoveSettingOption(SettingOption option) { settingOptions &= ~option; }
    /// The level of `currentLevel`; a demo clears the tutorial's progress and both options.
    void InvalidateLevel();
    /// The race's tutorial and its stories are to be had again.
    static void ResetPlayerTutorialProgress();

    /// The saved data the hub handed over.
    const Minigames::MinigameInputData& InputData() const { return m_InputData; }
    void SetOptionsMenuActive(bool value);

    /// On a fresh channel under `audioObject`, at `volume` times `musicVolume`.
    Ref<Dudu::AudioChannel> PlayMusic(Ref<AudioClip> clip, float volume, bool looping,
                                      Action<> onComplete = {});
    bool IsPlayingAudioClip(Ref<AudioClip> clip) const { return IsPlayingMusic(clip); }

    /// Input is off until the title has gone; the iris opens behind it.
    void ShowTitleScreen(Action<> onComplete);
    void RemoveTitleScreen();
    void ShowObjectivesMessage(float startDelay, Action<> onClosed);
    void ShowInstructions(float startDelay, Action<> onClosed);
    /// The game pauses first; the menu's buttons resume it or lead on.
    void ShowOptionsMenu();
    /// At the end of this frame, so that the key that asked cannot also close it.
    void ShowOptionsMenuAtFrameEnd();
    /// Empty button texts keep the message's own.
    Ref<Dudu::AcceptMessage> ShowAcceptMessage(const std::string& label,
                                               const std::string& acceptButton = {},
                                               const std::string& cancelButton = {});
    Ref<Dudu::ConfirmMessage> ShowConfirmMessage(const std::string& label);

    /// Loads the course again; `afterLoad` runs once, when the load state has built it.
    void ReloadLevel(Action<> afterLoad);
    /// The load state's one call of the waiting after-load action.
    void RunAfterLoadAction();
    /// The race starts one frame after the course's lap triggers exist.
    void StartActiveStateDelayed();
    void PlayTutorialLevel();
    void ShowLevelSelect();
    void RestartLevel();

    template <std::derived_from<RaceGameState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<RaceGameState> GetCurrentState() const { return m_State.Get(); }

    // The course.

    /// Builds the course of `levelData` from its parts; `onLoadComplete`, then `onMapLoaded`.
    void LoadTrack(Action<> onLoadComplete);
    void StopAllTrackLoading();
    bool IsLoadingTrack() const { return m_IsLoadingTrack; }
    /// Another copy of the newest track at the course's end.
    void LoopTrack();
    /// The oldest track goes; its lap trigger stays, hidden.
    void RemoveLastTrack();
    /// Throws when `trigger` is the last.
    Ref<LapTrigger> GetNextLapTrigger(const Ref<LapTrigger>& trigger) const;
    bool IsLastLapTrigger(const Ref<LapTrigger>& trigger) const;
    int TrackCount() const { return int(currentTracks.size()); }
    void ClearAllTracks();
    void ClearPlayers() { players.clear(); }
    /// The course, the racers and the background.
    void ClearEnvironment();
    void AddSceneBackground();
    /// Throws for a place that has no start.
    Ref<SceneObject> StartPositionTransform(int num) const;
    /// Ranks the racers by how far right they are; whether any place changed.
    bool UpdatePlayerPositions();
    /// The race time of the racer that completed that lap in that place; 0 for none.
    float GetRaceTime(int lapNum, int position) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void DoLoadGame() override;
    void DoStartGame() override;
    void DoEndGame() override;

private:
    void OnFirstMapLoaded();
    Routine SetStateActiveDelayed();
    Routine OptionsMenuAtFrameEnd();
    void AskBeforeLeaving(const std::string& label, const std::string& acceptButton,
                          const std::string& cancelButton, Action<> onClosedAfterOk);

    Routine BuildCourse(std::string startPart, Ref<SceneObject> track, Action<> onLoadComplete);
    void PlacePart(const Ref<SceneObject>& track, const Ref<SceneObject>& part);
    void FinishCourse(const Ref<SceneObject>& track);
    std::string PartAddress(const std::string& name) const;
    void InvalidateBackground() const;

    Dudu::StateSlot<RaceGameState> m_State;
    Ref<Dudu::AudioChannel> m_MusicChannel;
    Action<> m_AfterLoad;
    RoutineHandle m_TrackLoad;
    bool m_IsLoadingTrack = false;

    LUM_TYPE(DragonRacingGameManager)
};

}
