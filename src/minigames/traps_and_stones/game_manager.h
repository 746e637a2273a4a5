#pragma once

#include "minigames/framework/audio/music_track.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/traps_and_stones/game_data.h"
#include "minigames/traps_and_stones/pellastro_base.h"

namespace Dudu {
class AudioPlayer;
class OptionsMenu;
}

namespace TrapsAndStones {

class LocalPlayer;
class MapLetterStone;
class VavavARevozsGameManager;
class VavavARevozsHud;

/// What the manager shows when its play state starts.
enum class GameMenuOption { TITLE_SCREEN_ON_START = 1, GAME_SETTINGS_MENU = 2 };

/// A step of the game's flow: loading, play, a level's end, the final story.
class VavavARevozsGameState : public Behaviour {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;
    Ref<VavavARevozsGameManager> gameManager;

    LUM_TYPE(VavavARevozsGameState)
};

/// Covers the screen, clears the old level and loads the new one's content, then starts play.
class VavavARevozsLoadGameState : public VavavARevozsGameState {
public:
    void Startup() override;

private:
    void OnContentLoaded();

    LUM_TYPE(VavavARevozsLoadGameState)
};

/// After the last level: its closing story, then the level's end.
class VavavARevozsGameCompleteState : public VavavARevozsGameState {
public:
    void Startup() override;

private:
    void OnStoryTold();

    LUM_TYPE(VavavARevozsGameCompleteState)
};

/// Picks the picture map of a level by its number of words.
struct JourneyProgressMapTemplateItem {
    int wordCount = 0;
    Ref<Template> Template;

    LUM_RECORD(JourneyProgressMapTemplateItem)
};

/// Hands out the templates of the characters and the picture maps.
class VavavARevozsTemplateManager : public Behaviour {
public:
    Ref<Template> LocalPlayerTemplate;
    Ref<Template> PellastroCharacterTemplate;
    Ref<Template> TrapCharacterTemplate;
    std::vector<JourneyProgressMapTemplateItem> ProgressMapTemplateItems;

    static Ref<VavavARevozsTemplateManager> Instance();
    static bool IsAvailable() { return bool(Instance()); }
    /// None when no item has that count.
    Ref<Template> GetJourneyProgressMapTemplate(int wordCount) const;

    LUM_TYPE(VavavARevozsTemplateManager)
};

/// The traps and stones game: the hub's hooks, the flow of states, the level's content, music,
/// story scenes and the options screens.
class VavavARevozsGameManager : public PellastroMiniGameBaseManager,
                                public Dudu::SceneLookup<VavavARevozsGameManager> {
public:
    // The hub's own look-up of the running game is another.
    using Dudu::SceneLookup<VavavARevozsGameManager>::Instance;
    using Dudu::SceneLookup<VavavARevozsGameManager>::IsAvailable;

    // The sounds of a pick, played by `audioPlayer`.
    static constexpr char LETTER_CORRECT[] = "Letter Correct";
    static constexpr char LETTER_WRONG[] = "Letter Wrong";
    static constexpr char LETTER_SELECTED[] = "Letter Selected";
    static constexpr char WORD_COMPLETED[] = "Word Completed";

    Event<Ref<MapLetterStone>> onLetterSelected;
    Event<> onStoryCompleted;
    Event<> onLevelCompleted;

    Ref<Template> OptionsMenuTemplate;
    Ref<Template> StorySceneTemplate;
    Ref<Template> ObjectivesMessageTemplate;
    Ref<Template> InstructionsScreenTemplate;
    Ref<Template> ResultPassedMessageTemplate;
    Ref<Template> ResultFailedMessageTemplate;
    Ref<Template> BlackFaderTemplate;
    Ref<VavavARevozsDataAsset> gameData;
    VavavARevozsLevelData levelData;
    VavavARevozsSessionData sessionData;
    Ref<VavavARevozsHud> hud;
    Ref<LocalPlayer> localPlayer;
    Ref<SceneObject> canvasTransform;
    Ref<SceneObject> contentContainerTransform;
    int currentLevel = 0;
    DifficultyOption currentDifficulty = DifficultyOption::EASY;
    Ref<AudioClip> menuMusicAudioClip;
    Ref<AudioClip> menuIntroMusicAudioClip;
    Ref<AudioClip> gameMusicAudioClip;
    float musicVolume = 0.6f;
    Ref<Dudu::AudioPlayer> audioPlayer;
    Ref<SceneObject> audioObject;
    Dudu::MusicTrack music;
    bool isPlayingStory = false;
    int playedLevelCount = 0;
    /// `GameMenuOption` flags.
    int menuOptions = int(GameMenuOption::TITLE_SCREEN_ON_START);
    /// Difficulty and level come from the saved record.
    bool isPlayerPrefenceEnabled = true;
    bool isTouchEnabled = false;

    bool HasMenuOption(GameMenuOption option) const { return menuOptions & int(option); }
    void ClearMenuOption(GameMenuOption option) { menuOptions &= ~int(option); }

    void SetLevel(int area, int level) override { currentLevel = level; }
    void SetDifficulty(DifficultyOption difficulty) override { currentDifficulty = difficulty; }
    void SetRandomLevel(int area) override;
    void SetLevel(int area) override { SetRandomLevel(area); }
    void SetTutorialLevel() override { currentLevel = 0; }
    /// The level data of the current level and difficulty; a pair that the data lacks throws.
    void SelectCurrentLevel();

    template <std::derived_from<VavavARevozsGameState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<VavavARevozsGameState> GetCurrentState() const { return m_State.Get(); }

    /// For the player's taps on stones and on the clue button.
    void SetInteractionEnabled(bool value);
    void ClearSceneContent();
    void StartLoadingLevelSceneContent(Action<> onComplete);
    void StopLoadingSceneLevelContent() {}
    bool IsLoadingContent() const { return m_IsLoadingContent; }

    Ref<Dudu::AudioChannel> PlayMusic(Ref<AudioClip> audioClip, float volume, bool looping,
                                      bool stopCurrent, Action<> onComplete = {});
    /// The menu's intro, then its loop.
    void PlayMenuMusic();
    void StopMusic() { music.Stop(); }
    /// Not scaled by `musicVolume`.
    void SetMusicVolume(float value);
    void FadeMusicTo(float target, float duration, float startDelay, Action<> onComplete = {});

    void PlayStoryScene(const std::string& nodeName, Action<> onComplete = {});

    void ShowTitleScreen(Action<> onComplete);
    void ShowObjectivesMessage(float startDelay, Action<> onClosed);
    void ShowInstructions(float startDelay, Action<> onClosed);
    void ShowOptionsMenu();
    /// The current level again, through the load state.
    void RestartGame();
    /// Runs once, at the next `LoadGame`, in place of the start-up's handler.
    void SetOneShotLoadHandler(Action<> handler) { m_OneShotLoad = std::move(handler); }
    /// Runs once, when play next starts.
    void SetOneShotStartHandler(Action<> handler) { m_OneShotStart = std::move(handler); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void DoLoadGame() override;
    void DoStartGame() override;
    void DoEndGame() override;
    void DoQuitGame() override;

private:
    void OnGameLoaded(const Minigames::MinigameInputData& data);
    void ApplySavedSelection();
    void AskToQuit(Ref<Dudu::OptionsMenu> menu);
    Routine LoadSceneContent(std::string scenePath, Action<> onComplete);

    Dudu::StateSlot<VavavARevozsGameState> m_State;
    Action<> m_OneShotLoad;
    Action<> m_OneShotStart;
    bool m_IsLoadingContent = false;

    LUM_TYPE(VavavARevozsGameManager)
};

}
