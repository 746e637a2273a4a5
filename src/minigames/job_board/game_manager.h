#pragma once

#include "minigames/framework/audio/music_track.h"
#include "minigames/framework/brand/brand_manager.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/job_board/game_data.h"

namespace Engine {
class Canvas;
}

namespace Decisions::Story {
class StoryManager;
}

namespace Tullova {

class BabysitterHeroesGameManager;
class BabysitterHeroesHud;
class JobItem;
class JobSlot;
class JobsBook;
class ResourceItem;
class ResourceSlot;

/// What the active state shows before a level.
enum class GameMenuOption {
    /// Cleared once shown.
    TITLE_SCREEN_ON_START = 1,
    /// The level menu before each level.
    GAME_SETTINGS_MENU = 2,
};

/// The brand's games: a pause that spares a locked pause group, and no pause by the hub; at their
/// end the hub hears of it, and when they are quit they leave.
class TullovaMiniGamesBaseManager : public Dudu::BrandMiniGameBaseManager,
                                    public Dudu::IPauseableGroup {
public:
    virtual void SetDifficulty(DifficultyOption difficulty) = 0;

    /// The brand's own lock; this game never sets it.
    bool IsPauseGroupLocked() const override { return m_IsPauseGroupLocked; }
    void SetPauseGroupLocked(bool locked) override { m_IsPauseGroupLocked = locked; }

protected:
    Search PauseSearch() const override { return Search::WithInactive; }
    void DoEndGame() override { RaiseGameEnd(); }
    void DoQuitGame() override { LeaveGame(); }

private:
    bool m_IsPauseGroupLocked = false;

    LUM_TYPE(TullovaMiniGamesBaseManager)
};

/// A step of the game's flow: loading, play, a level's end.
class BabysitterHeroesGameState : public Behaviour {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;
    Ref<BabysitterHeroesGameManager> gameManager;

    LUM_TYPE(BabysitterHeroesGameState)
};

/// The level's player: it only says whether the board takes the player's hands.
class LocalPlayer : public Behaviour {
public:
    bool isInteractionEnabled = false;

    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }

    LUM_TYPE(LocalPlayer)
};

/// The babysitting job board: the hub's hooks, the flow of states, the level's music and story
/// scenes, the options screens, and the events through which job cards, slots, sitters and kits
/// tell the states, the story and the HUD what happened.
class BabysitterHeroesGameManager : public TullovaMiniGamesBaseManager,
                                    public Dudu::SceneLookup<BabysitterHeroesGameManager> {
public:
    // The hub's own look-up of the running game is another.
    using Dudu::SceneLookup<BabysitterHeroesGameManager>::Instance;
    using Dudu::SceneLookup<BabysitterHeroesGameManager>::IsAvailable;

    Event<> onStoryCompleted;
    Event<> onLevelCompleted;
    Event<Ref<JobSlot>> onJobSlotWaitingStarted;
    Event<Ref<ResourceSlot>> onResourceSlotAllocationChanged;
    Event<Ref<JobItem>> onJobAdded;
    Event<Ref<JobItem>> onJobRemoved;
    Event<Ref<JobItem>> onJobProgressStarted;
    Event<Ref<JobItem>> onJobProgressCompleted;
    Event<Ref<JobItem>> onJobCompleted;
    Event<Ref<JobItem>> onJobExpiring;
    Event<Ref<JobItem>> onJobExpired;
    Event<> onJobsChanged;
    Event<Ref<ResourceItem>> onResourcePressed;
    Event<Ref<ResourceItem>> onResourceReleased;
    Event<> onCashAdded;

    Ref<Template> OptionsMenuTemplate;
    Ref<Template> StorySceneTemplate;
    Ref<Template> ObjectivesMessageTemplate;
    Ref<Template> InstructionsScreenTemplate;
    Ref<Template> ResultMessageTemplate;
    Ref<BabysitterHeroesDataAsset> gameData;
    BabysitterHeroesLevelData levelData;
    BabysitterHeroesSessionData sessionData;
    Ref<BabysitterHeroesHud> hud;
    Ref<LocalPlayer> localPlayer;
    /// Set by a level's set-up.
    Ref<JobsBook> jobsBook;
    Ref<Canvas> gameCanvas;
    /// Menus, messages and the result.
    Ref<SceneObject> canvasTransform;
    /// Everything that a level makes; emptied between levels.
    Ref<SceneObject> levelContainerTransform;
    int currentLevel = 0;
    DifficultyOption currentDifficulty = DifficultyOption::EASY;
    Ref<AudioClip> menuIntroMusicAudioClip;
    Ref<AudioClip> menuLoopMusicAudioClip;
    Ref<AudioClip> gameIntroMusicAudioClip;
    Ref<AudioClip> gameLoopMusicAudioClip;
    Ref<AudioClip> gameBridgeMusicAudioClip;
    Ref<AudioClip> gameResultsBridgeMusicAudioClip;
    Ref<AudioClip> gameResultsLoopMusicAudioClip;
    /// The factor that fades; `musicVolume` stays.
    float musicLayerVolume = 1;
    float musicVolume = 0.6f;
    Ref<Dudu::AudioPlayer> audioPlayer;
    Dudu::MusicTrack music;
    bool isPlayingStory = false;
    /// A level is in play, so that the options offer to restart it.
    bool isPlayingGame = false;
    /// `GameMenuOption` flags.
    int menuOptions = 3;
    /// Level and difficulty come from the saved record.
    bool isPlayerPrefenceEnabled = true;
    bool isTouchEnabled = false;

    bool HasMenuOption(GameMenuOption option) const { return menuOptions & int(option); }
    void SetMenuOption(GameMenuOption option) { menuOptions |= int(option); }
    void ClearMenuOption(GameMenuOption option) { menuOptions &= ~int(option); }

    void SetLevel(int area, int level) override { currentLevel = level; }
    /// From every level record, enabled or not.
    void SetRandomLevel(int area) override;
    void SetLevel(int area) override { SetRandomLevel(area); }
    void SetTutorialLevel() override { currentLevel = 0; }
    void SetDifficulty(DifficultyOption difficulty) override { currentDifficulty = difficulty; }

    template <std::derived_from<BabysitterHeroesGameState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<BabysitterHeroesGameState> GetCurrentState() const { return m_State.Get(); }
    template <class T>
    bool IsState() const {
        return m_State.Is<T>();
    }

    /// Whether the board takes the player's hands.
    void SetInteractionEnabled(bool value);
    /// At the end of the frame.
    void ClearLevelContainer();

    Ref<Dudu::AudioChannel> PlayMusic(Ref<AudioClip> audioClip, float volume, bool looping,
                                      bool stopCurrent, Action<> onComplete = {});
    void StopMusic() { music.Stop(); }
    /// Ends a fade that is under way.
    void SetMusicLayerVolume(float volume);
    void FadeMusicLayerVolume(float volume, float duration, float startDelay,
                              Action<> onComplete = {});

    /// Pauses the game and tells a story scene from that node; the story and its resolver resume
    /// the game when they let it go.
    Ref<Decisions::Story::StoryManager>
    PlayStoryScene(const std::string& nodeName, Action<> onComplete = {}, Action<> onStarted = {});
    /// At the end of the frame, looks again whether a story is still being told.
    void InvalidatePlayingStoryScene();

    void ShowTitleScreen(Action<> onComplete);
    void ShowObjectivesMessage(float startDelay, Action<> onClosed = {});
    void ShowInstructions(float startDelay, Action<> onAnimateOutStarted = {},
                          Action<> onClosed = {});
    void ShowOptionsMenu();
    void ShowLevelSelect();
    void RestartGame();

    /// Seconds before the title screen comes in.
    static constexpr float TitleDelay = 0.5f;
    /// After objectives or instructions close, before the options come back.
    static constexpr float ReopenDelay = 0.5f;
    static constexpr float DimmedAlpha = 0.4f;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void DoLoadGame() override;
    void DoStartGame() override;

private:
    /// What the first frame does: the sound settings, the record's level, and the handler that
    /// starts the game once it has loaded. It runs once, even when the hub loads the game first.
    void PrepareFirstLoad();
    void OnFirstLoad(const Minigames::MinigameInputData&);
    void ApplyMusicVolume();
    void AskToLeave(std::string_view question, Action<> onYes);
    void ReloadWith(Action<> afterStart);

    Dudu::StateSlot<BabysitterHeroesGameState> m_State;
    bool m_IsPrepared = false;

    LUM_TYPE(BabysitterHeroesGameManager)
};

/// Resets the session and empties the level's containers, then starts the game through the load
/// handler that its caller installed.
class BabysitterHeroesLoadGameState : public BabysitterHeroesGameState {
public:
    void Startup() override;
    void Shutdown() override {}

    LUM_TYPE(BabysitterHeroesLoadGameState)
};

}
