#pragma once

#include "engine/audio/audio_clip.h"
#include "minigames/missions/hub/vantrix_data.h"
#include "minigames/missions/shared/scene_lookup.h"

namespace Decisions::Story {
class StoryManager;
}

namespace Dudu {
class AudioChannel;
class OptionsMenu;
}

namespace Dudu::Vantrix {

class VantrixMiniGameBaseManager;

/// The hub scene's controller: it waits for the player's record, plays the intro on a first
/// visit, opens the right menu, plays the music, opens the options, and loads a game's scene
/// with its level and hands over to it. It goes with the hand-over; the hub's scene brings a new
/// one when the game comes back.
class VantrixMenuManager : public Behaviour, public SceneLookup<VantrixMenuManager> {
public:
    enum class ViewName { MAIN_MENU = 0, GAME_MENU = 1 };

    /// The daily mission's time in the record has changed.
    Event<> onPlayerMissionTimeChanged;
    /// The collection in the record has changed.
    Event<> onCluesCollectedChanged;

    Ref<Template> TrainingMenuTemplate;
    Ref<Template> ClueHuntMenuTemplate;
    Ref<Template> ClueHuntProgressTemplate;
    Ref<Template> MainMenuTemplate;
    Ref<Template> OptionsMenuTemplate;
    Ref<Template> IntroStorySceneTemplate;
    Ref<Template> TrainingStorySceneTemplate;
    Ref<Template> SceneLoaderTemplate;
    Ref<AudioClip> musicAudioClip;
    Ref<SceneObject> audioObject;
    float musicVolume = 0.5f;
    /// The menus go here, the options and pop-ups on the canvas.
    Ref<SceneObject> containerTransform;
    Ref<SceneObject> canvasTransform;
    Ref<VantrixDataAsset> gameData;
    ViewName defaultViewName = ViewName::MAIN_MENU;
    /// A game back from a challenge sets these; the clue hunt menu scrolls to that game's
    /// challenges once and clears it.
    bool autoScrollToChallengeMenu = false;
    GameType lastGamePlayed = GameType::NONE;

    void ShowMainMenu(float startDelay);
    void ShowTrainingMenu(float startDelay);
    void ShowClueHuntMenu(float startDelay);
    void ShowClueHuntProgressMenu(float startDelay);
    /// The intro, the training menu, the training's closing story or the clue hunt, by the
    /// player's progress.
    void ShowGameMenu(float startDelay);
    void ShowOptionsMenu();
    void PlayIntroStoryScene(float startDelay, Action<> onCompleted);
    void PlayTrainingStoryScene(float startDelay, Action<> onCompleted);
    /// `onSceneLoaded` picks the level on the game's manager.
    void LoadGameScene(GameType gameType, Action<Ref<VantrixMiniGameBaseManager>> onSceneLoaded);
    void Pause();
    void Resume();
    /// Leaves the hub for the island, saving first.
    void QuitMenu();
    void OnShowClueHuntPress() { ShowClueHuntMenu(0); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPlayerDataLoaded();
    void PlayMusic();

    void OnStartGamePress();
    void OnTrainingGameSelected(GameType gameType);
    void OnTrainingBackPress();
    void OnTrainingSkipPress();
    void OnMissionGameSelected(GameType gameType);
    void OnChallengeGameSelected(GameType gameType, int levelNum);
    void OnClueHuntBackPress();
    void OnFamilyBranchSelected(FamilyBranchType branchType);
    void OnIntroStoryPlayCompleted();
    void OnTrainingCompleteStoryPlayCompleted();

    Ref<Decisions::Story::StoryManager> PlayStoryScene(Ref<Template> scene, float startDelay,
                                                       Action<> onCompleted);
    Routine LoadAndHandOver(Ref<SceneObject> loader, std::string sceneName,
                            Action<Ref<VantrixMiniGameBaseManager>> onSceneLoaded);
    void HandOver();
    /// After a game's scene failed to load or held no game: the player gets the hub's menu back.
    void ComeBackFromFailedLoad();
    static Routine LoadTheHubAgain(Ref<SceneObject> loader);

    Ref<SceneObject> m_Story;
    Ref<SceneObject> m_Loader;
    /// The hub's scene, while a game's scene loads in its place.
    Ref<Scene> m_HomeScene;
    Ref<VantrixMiniGameBaseManager> m_Game;
    Ref<AudioChannel> m_Music;

    LUM_TYPE(VantrixMenuManager)
};

}
