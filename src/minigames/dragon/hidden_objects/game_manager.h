#pragma once

#include "minigames/dragon/base/skarnel_base.h"
#include "minigames/dragon/hidden_objects/game_data.h"
#include "minigames/framework/util/state_slot.h"

namespace Dudu {
class MinigameTestHud;
}

namespace Camouflage {

class CamouflageHud;
class HiddenObjectSceneContainer;
class HiddenObjectSceneObject;
class SceneScrollableView;

/// A step of the game's flow: loading a level, the search, the end of a game.
class CamourflageGameState : public Behaviour {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

    LUM_TYPE(CamourflageGameState)
};

/// Raised with a kind of hidden object and the number of it still to find.
using SceneItemEvent = Event<const CamouflageHiddenSceneItemData&>;

/// The hidden-object game: the hub's hooks, the choice of level, the environment placed in the
/// view, the flow of states, the title, menus and story scenes, and the game's two events.
class CamouflageGameManager : public Skarnel::SkarnelMiniGameBaseManager,
                              public Dudu::SceneLookup<CamouflageGameManager> {
public:
    using Dudu::SceneLookup<CamouflageGameManager>::Instance;
    using Dudu::SceneLookup<CamouflageGameManager>::IsAvailable;

    /// A found object has faded away; the row is its kind with the number still to find.
    SceneItemEvent onItemFound;
    /// The environment is in place.
    Event<> onMapLoaded;

    Ref<Template> FreezeOverlayTemplate;
    Ref<CamouflageDataAsset> gameData;
    Ref<CamouflageSceneItemInfoList> itemInfoList;
    CamouflageLevelData levelData;
    CamouflageSessionData sessionData;
    Ref<CamouflageHud> hud;
    Ref<SceneScrollableView> scrollView;
    Ref<HiddenObjectSceneContainer> sceneContainer;
    int currentLevel = 0;
    Ref<AudioClip> menuMusicAudioClip;
    Ref<AudioClip> forestGameMusicAudioClip;
    Ref<AudioClip> caveGameMusicAudioClip;
    bool showTitleScreenOnStart = true;
    /// Picks the words of the instructions.
    bool isTouchEnabled = false;

    bool UseCommonGUI() const override { return false; }

    void SetLevel(int area, int level) override { currentLevel = level; }
    void SetRandomLevel(int area) override;
    void SetLevel(int area) override { SetRandomLevel(area); }
    void SetTutorialLevel() override { currentLevel = 0; }
    /// The hidden-object game has no demo.
    void SetDemoLevel() override;
    void SetInteractionEnabled(bool value) override;

    /// The level that the hub's game type asks for: the last of its kind of scene, or for any
    /// other type the one of `currentLevel`. None is a fault of the data, and throws.
    const CamouflageLevelData& ChooseLevel() const;

    template <std::derived_from<CamourflageGameState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<CamourflageGameState> GetCurrentState() const { return m_State.Get(); }

    /// Places the level's environment in the view; `onComplete` runs, then `onMapLoaded`.
    void StartLoadingEnvironment(Action<> onComplete);
    void StopLoadingEnvironment();

    void ShowTitleScreen(Action<> onComplete);
    void ShowInstructions(float startDelay, Action<> onClosed);
    void ShowObjectivesMessage(float startDelay, Action<> onClosed);
    void ShowOptionsMenu();
    /// Chooses the level and loads it; whatever waits on `OnGameLoad` runs once it is in place.
    void ReloadLevel() { DoLoadGame(); }
    /// Loads the level again and starts play once it is in place.
    void RestartGame();
    /// After a reported game: the level is loaded again behind the hub's screens, and play
    /// starts only when the hub starts the game again.
    void ReloadBehindResults();
    /// Slides the view to the nearest object still to find and shakes it; `onComplete` runs
    /// half a second after. The object chosen, if any.
    Ref<HiddenObjectSceneObject> GoToNearbyObject(Action<> onComplete = {});

protected:
    void OnStart() override;
    void OnDestroy() override;
    void DoLoadGame() override;
    void DoStartGame() override;
    void DoQuitGame() override;

private:
    void OnFirstMapLoaded();
    void OnItemClicked(Ref<HiddenObjectSceneObject> object);
    void OnItemRemoved(Ref<HiddenObjectSceneObject> object);

    Dudu::StateSlot<CamourflageGameState> m_State;
    RoutineHandle m_HintDelay;

    LUM_TYPE(CamouflageGameManager)
};

}
