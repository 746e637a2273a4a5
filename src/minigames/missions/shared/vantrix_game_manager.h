#pragma once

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

    /// Area 1 is a game's challenges, area 2 its daily missions.
    virtual void SetLevel(int area, int level) = 0;
    virtual void SetRandomLevel(int area) = 0;
    /// The next level of the area, by the player's results.
    virtual void SetLevel(int area) = 0;
    virtual void SetTutorialLevel() = 0;
    virtual void LoadGame() = 0;
    virtual void StartGame() = 0;
    virtual void EndGame() = 0;
    virtual void QuitGame() = 0;
    /// A node of the game's own story, and one of the hub's mission briefings.
    virtual void PlayStoryScene(std::string nodeName, Action<> onComplete) = 0;
    virtual void PlayMissionStoryScene(std::string nodeName, Action<> onComplete) = 0;
    /// Back to the hub's menu, recording nothing.
    virtual void ReturnToMainMenu() = 0;

    /// Every pausable of the active scene's shown objects, and of the hub's own object.
    void Pause();
    void Resume();

    void DoLoadGame() { LoadGame(); }
    /// What a game calls once its level is ready to play.
    void FinishLoad();
    void DoStartGame();
    void DoEndGame();
    void DoQuitGame();

protected:
    /// Loads the hub's scene through a loader made from `sceneLoaderTemplate`, opens its game
    /// menu, scrolled to this game's challenges after a challenge level, and then destroys this
    /// manager's object and the loader's.
    void ReturnToHub(Ref<Template> sceneLoaderTemplate, bool wasChallenge, GameType gameType);

private:
    Routine ReturnWhenLoaded(Ref<SceneObject> loader, bool wasChallenge, GameType gameType);

    LUM_TYPE(VantrixMiniGameBaseManager)
};

}
