#pragma once

#include "minigames/framework/data/settings_data.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/vornash/base/vornash_base.h"
#include "minigames/vornash/character_builder/game_data.h"

namespace Engine {
class Camera;
}

namespace Dudu {
class AcceptMessage;
class AudioChannel;
class AudioPlayer;
class ConfirmMessage;
}

namespace Vornash::How2Make {

class GameCamera;
class How2MakeGameManager;
class How2MakeHud;
class Part;
class Player;
class SceneEnvironment;

/// What the next active state shows first.
enum SettingOption { TITLE_SCREEN_ON_START = 1, CHARACTER_SELECT_MENU = 2 };

/// A step of the game's flow: loading, a pass from the menu to a built character, its end.
class How2MakeGameState : public Behaviour {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    void OnCreate() override;
    Ref<How2MakeGameManager> gameManager;

    LUM_TYPE(How2MakeGameState)
};

/// Builds the scene anew behind a black cover, then hands over to the host's start.
class How2MakeLoadGameState : public How2MakeGameState {
public:
    void Startup() override;
    void Shutdown() override {}

    LUM_TYPE(How2MakeLoadGameState)
};

/// The character builder: the host's hooks, the level chosen, the flow of states, music, story
/// scenes, the options screens and the rebuilds of the scene.
class How2MakeGameManager : public VornashMiniGameBaseManager {
public:
    Event<Ref<Part>> onPartDragStarted;
    Event<> onReviewCompleted;
    Event<> onStoryCompleted;
    Ref<Template> OptionsMenuTemplate;
    Ref<Template> ConfirmMessageTemplate;
    Ref<Template> StorySceneTemplate;
    Ref<Template> ObjectivesMessageTemplate;
    Ref<Template> InstructionsScreenTemplate;
    Ref<Template> ResultPassedMessageTemplate;
    Ref<Template> ResultFailedMessageTemplate;
    Ref<Template> PlayerTemplate;
    Ref<Template> CharacterPreviewWindowTemplate;
    Ref<Template> EnvironmentSceneTemplate;
    Ref<Template> BlackFaderTemplate;
    Ref<Template> ScreenFlashTemplate;
    Ref<How2MakeDataAsset> gameData;
    How2MakeLevelData levelData;
    How2MakeSessionData sessionData;
    Ref<How2MakeHud> hud;
    Ref<Player> localPlayer;
    Ref<SceneEnvironment> currentScene;
    Ref<GameCamera> gameCamera;
    std::map<std::string, Ref<Camera>> cameraDictionary;
    Ref<SceneObject> canvasTransform;
    Ref<SceneObject> environmentTransform;
    Ref<SceneObject> optionsMenuTransform;
    int currentLevel = 0;
    DifficultyOption currentDifficulty = DifficultyOption::EASY;
    Ref<AudioClip> menuMusicAudioClip;
    Ref<AudioClip> gameVerseMusicAudioClip;
    Ref<AudioClip> gameChorusMusicAudioClip;
    Ref<AudioClip> gameResultsBridgeMusicAudioClip;
    Ref<AudioClip> gameResultsMusicAudioClip;
    Ref<AudioClip> gameReviewMusicAudioClip;
    Ref<AudioClip> gameTransitionMusicAudioClip;
    Ref<AudioClip> gameTransitionEndMusicAudioClip;
    Vector2 sceneGravity{0, -9.81f};
    Ref<Dudu::AudioPlayer> audioPlayer;
    bool isPlayingStory = false;
    /// The player is placing parts.
    bool isPlayingLevel = false;
    /// A level was chosen since the character menu last opened.
    bool isLevelSelected = false;
    /// `SettingOption` flags.
    int settingOptions = TITLE_SCREEN_ON_START | CHARACTER_SELECT_MENU;
    /// Start at the level saved in the player's record.
    bool isPlayerPrefenceEnabled = true;
    bool isTouchEnabled = false;

    static Ref<How2MakeGameManager> Instance();
    static bool IsAvailable() { return bool(Instance()); }

    bool HasSettingOption(SettingOption option) const { return settingOptions & option; }
    void AddSettingOption(SettingOption option) { settingOptions |= option; }
    void RemoveSettingOption(SettingOption option) { settingOptions &= ~option; }

    template <std::derived_from<How2MakeGameState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<How2MakeGameState> GetCurrentState() const { return m_State.Get(); }

    void Pause();
    void Resume();
    void SetLevel(int area, int level) override;
    /// Any level of the asset.
    void SetRandomLevel(int area) override;
    void SetLevel(int area) override { SetRandomLevel(area); }
    /// One of the tutorial levels; none leaves the level as it is.
    void SetTutorialLevel() override;
    void SetDemoLevel() override;
    void SetDifficulty(DifficultyOption difficulty) override { currentDifficulty = difficulty; }
    void SetInteractionEnabled(bool value);
    bool IsDemoLevel() const { return levelData.IsContentMode(LevelContentMode::Demo); }
    bool IsTutorialLevel() const { return levelData.isTutorial; }
    Ref<Camera> FindCamera(const std::string& name) const;

    void FadeMusicTo(float target, float duration, float startDelay, Action<> onComplete = {});
    void PlaySound(std::string_view name, float volume = 1, float pitch = 1);

    void PlayStoryScene(const std::string& nodeName, Action<> onComplete = {});
    void ResetAllContents();
    void ClearEnvironment();
    void SetOptionsMenuActive(bool value);
    /// The options and help buttons together: a result hides them behind its own buttons.
    void SetHudButtonsActive(bool value);
    void ShowTitleScreen(Action<> onComplete);
    void RemoveTitleScreen();
    void ShowObjectivesMessage(float startDelay, Action<> onClosed);
    void ShowInstructions(float startDelay, Action<> onClosed);
    /// A yes or no question; its actions are the caller's.
    Ref<Dudu::AcceptMessage> ShowAcceptMessage(std::string message);
    Ref<Dudu::ConfirmMessage> ShowConfirmMessage(std::string message);
    void ShowOptionsMenu();
    /// Back to the character menu behind the iris.
    void ShowLevelSelectMenu();
    void PlayTutorialLevel();
    void RestartLevel();
    /// Forgets the tutorial's help and story, so it plays again.
    void ResetPlayerTutorialProgress();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void DoLoadGame() override;
    void DoStartGame() override;

private:
    void InvalidateLevel();
    void OnFirstLoad(const Minigames::MinigameInputData& data);
    /// Covers the screen, then runs `onCovered`.
    void CoverScreen(Action<> onCovered);
    void Uncover(float startDelay);
    void ConfirmLeaving(std::string question, Action<> onYes);
    void AskToQuit();
    void QuitThroughBookAd();
    void StartCharacterMenuWith(const How2MakeLevelData& level);

    Dudu::StateSlot<How2MakeGameState> m_State;

    LUM_TYPE(How2MakeGameManager)
};

}
