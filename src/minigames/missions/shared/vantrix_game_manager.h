#pragma once

#include "engine/audio/audio_clip.h"
#include "minigames/framework/brand/game_steps.h"
#include "minigames/missions/hub/vantrix_data.h"

namespace Dudu::Vantrix {

/// What the hub asks of each mission game's manager. The hub loads the game's scene, picks a
/// level with exactly one setter, sets `LoadGameAction` and calls `DoLoadGame`; the game loads
/// its level and calls `LoadGameAction`, and the hub then calls `DoStartGame` and leaves the game
/// to run alone. A game goes back by loading the hub's scene again (`ReturnToHub`).
class VantrixMiniGameBaseManager : public Behaviour {
public:
    Action<> LoadGameAction;
    Action<> StartGameAction;
    Action<> EndGameAction;
    Action<> QuitGameAction;
    /// Only for a game scene opened by itself; the hub clears it before the hand-over.
    bool isStandalone = false;
    Ref<VantrixDataAsset> appData;
    /// The game's screens and pop-ups go here.
    Ref<SceneObject> canvasTransform;
    Ref<Template> ClueAwardedMessageTemplate;
    /// Each a game's own: its stories, the hub's mission briefings, the loader that takes it back
    /// to the hub, the message under which a level loads again, its panels, and the black cover
    /// over a level that loads.
    Ref<Template> GameStorySceneTemplate;
    Ref<Template> ClueMissionStorySceneTemplate;
    Ref<Template> SceneLoaderTemplate;
    Ref<Template> LoadingMessageTemplate;
    Ref<Template> ObjectivesMessageTemplate;
    Ref<Template> InstructionsScreenTemplate;
    Ref<Template> OptionsMenuTemplate;
    Ref<Template> AcceptMessageTemplate;
    Ref<Template> BlackFaderTemplate;
    /// The game's music plays on this object.
    Ref<SceneObject> audioObject;
    Ref<AudioClip> musicAudioClip;
    float musicVolume = 0.6f;
    /// One of the game's own stories is being told.
    bool isPlayingStory = false;
    int currentArea = 0;
    int currentLevel = 0;

    /// Area 1 is a game's challenges, area 2 its daily missions.
    virtual void SetLevel(int area, int level);
    virtual void SetRandomLevel(int area) = 0;
    /// The next level of the area, by the player's results.
    virtual void SetLevel(int area) = 0;
    virtual void SetTutorialLevel() = 0;
    virtual void LoadGame() = 0;
    virtual void StartGame() = 0;
    /// What the game does as it ends, before the hub hears of it.
    virtual void EndGame() {}
    /// Back to the hub's menu.
    virtual void QuitGame();
    /// A node of the game's own story, and one of the hub's mission briefings.
    virtual void PlayStoryScene(std::string nodeName, Action<> onComplete);
    virtual void PlayMissionStoryScene(std::string nodeName, Action<> onComplete);
    /// Back to the hub's menu, recording nothing.
    virtual void ReturnToMainMenu() = 0;

    /// Every pausable of the active scene's shown objects, and of the hub's own object.
    void Pause();
    void Resume();

    /// Takes away every story scene.
    void RemoveStoryScenes() { ClearStoryScenes(); }
    /// The load's black cover fades on while the opening holds the game paused, so that the level
    /// shows around the opening's panel.
    void LetLoadCoverFade();
    /// Starts the game's music and fades it in.
    void PlayGameMusic();
    /// The same level loaded afresh under the game's loading message, and played again once it is
    /// ready.
    void RestartGame();

    void DoLoadGame() { LoadGame(); }
    /// What a game calls once its level is ready to play.
    void FinishLoad();
    void DoStartGame();
    void DoEndGame();
    void DoQuitGame();

protected:
    /// Loads the hub's scene through the game's scene loader, opens its game menu, scrolled to
    /// this game's challenges after a challenge level, and then destroys this manager's object
    /// and the loader's.
    void ReturnToHub(bool wasChallenge, GameType gameType);

private:
    void OnRestartLoaded();
    Routine ReturnWhenLoaded(Ref<SceneObject> loader, bool wasChallenge, GameType gameType);

    Ref<SceneObject> m_LoadingMessage;

    LUM_TYPE(VantrixMiniGameBaseManager)
};

}
