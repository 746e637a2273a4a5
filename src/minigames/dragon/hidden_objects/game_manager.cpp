/*
 * Connects the hub's load, start and quit calls to the hidden-object game's levels, its scene
 * environment and its flow of states. A load copies the chosen level into `levelData` and enters
 * the load state, which calls back into StartLoadingEnvironment; once the scene stands,
 * `onMapLoaded` starts the first game. A click on an object lowers its count in `sessionData` at
 * once, and the object's later removal passes that same row on through `onItemFound`. The level
 * has to be chosen before the load state is entered, because the environment's name is read from
 * `levelData`.
 */
#include "minigames/dragon/hidden_objects/game_manager.h"

#include "engine/input/input.h"
#include "minigames/dragon/hidden_objects/game_hud.h"
#include "minigames/dragon/hidden_objects/game_states.h"
#include "minigames/dragon/hidden_objects/scene_objects.h"
#include "minigames/dragon/hidden_objects/scene_view.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/host/minigame_data.h"

LUM_DESCRIBE(Camouflage::CamourflageGameState, Engine::Behaviour)
LUM_DESCRIBE(Camouflage::CamouflageGameManager, Skarnel::SkarnelMiniGameBaseManager,
             Fields(FreezeOverlayTemplate, gameData, itemInfoList, hud, scrollView, currentLevel,
                    menuMusicAudioClip, forestGameMusicAudioClip, caveGameMusicAudioClip,
                    showTitleScreenOnStart),
             Watched(sessionData, levelData, sceneContainer, isTouchEnabled),
             Methods(ShowOptionsMenu, RestartGame))

namespace Camouflage {
namespace {

namespace Extensions = Dudu::ComponentExtensions;
using Minigames::MiniGameType;

constexpr int TargetFrameRate = 60;
constexpr float ReopenDelay = 0.5f;
constexpr float DimmedAlpha = 0.5f;
constexpr char QuitButtonText[] = "QUIT";
// Runs from the moment the hint finder reports that it is done to the call of the hint's own
// `onComplete`.
constexpr float HintSettleSeconds = 0.5f;
// An index from zero, so the panel needs at least two labels for the zoom page to be filled in.
constexpr int InstructionsLabel = 1;
constexpr char TouchZoomText[] = "Pinch the screen to zoom in and out of the scene";
constexpr char MouseZoomText[] = "Use the mouse scroll wheel to zoom in and out of the scene";

}

void CamouflageGameManager::OnStart() {
    Application::SetTargetFrameRate(TargetFrameRate);
    Dudu::AudioManager::ApplyPlayerPreferences();
    isTouchEnabled = Input::IsTouchSupported();
    onMapLoaded.Add(this, &CamouflageGameManager::OnFirstMapLoaded);
}

void CamouflageGameManager::OnDestroy() {
    ForgetInstance(this);
    SkarnelMiniGameBaseManager::OnDestroy();
}

void CamouflageGameManager::OnFirstMapLoaded() {
    // The first start comes from the first placement after the hub's load; later ones from the
    // load handler that a restart or a replay sets.
    StartGame();
    // Takes off every listener, not just this one, so that a later load does not start a second
    // game through here.
    onMapLoaded.RemoveAll();
}

void CamouflageGameManager::SetRandomLevel(int) {
    // The check comes before the draw, because an empty list would give it an upper bound of 0 - 1
    // = -1.
    if (gameData->levels.empty())
        throw std::out_of_range("The hidden-object game has no levels");
    currentLevel =
        gameData->levels[Dudu::RandomUtil::GetValue(int(gameData->levels.size()) - 1)].id;
}

void CamouflageGameManager::SetDemoLevel() {
    throw std::logic_error("The hidden-object game has no demo level");
}

// Either part may be missing, since the view is looked up by the load state and the container is
// empty while a level loads.
void CamouflageGameManager::SetInteractionEnabled(bool value) {
    if (scrollView)
        scrollView->SetInteractionEnabled(value);
    if (sceneContainer)
        sceneContainer->SetInteractionEnabled(value);
}

// The two named types pass over `currentLevel`, so a level set by SetLevel or SetRandomLevel
// counts only in the default case.
const CamouflageLevelData& CamouflageGameManager::ChooseLevel() const {
    switch (Minigames::MiniGameManager::GetCurrentMinigameType()) {
    case MiniGameType::SKRL_CAMO_Camouflage:
        return gameData->GetLastLevel(EnvrionmentSceneType::RAINFOREST);
    case MiniGameType::SKRL_CAMO_CamouflageCave:
        return gameData->GetLastLevel(EnvrionmentSceneType::CAVE);
    default:
        return gameData->GetLevel(currentLevel);
    }
}

void CamouflageGameManager::DoLoadGame() {
    levelData = ChooseLevel();
    // Keeps the id in step with the level really loaded, which for the two named game types need
    // not be the one that was set.
    currentLevel = levelData.id;
    SetState<CamouflageLoadGameState>();
}

void CamouflageGameManager::DoStartGame() {
    // A replay from the hub's screens can come before the reloaded level is in place: play
    // starts once it is.
    if (IsLoadingEnvironment()) {
        // Clearing first leaves a single handler waiting, however often a start is asked for
        // during one load.
        OnGameLoad.RemoveAll();
        OnGameLoad.Add(this, [this](const Minigames::MinigameInputData&) {
            // The handler takes itself off before play starts, so the next load does not start a
            // game unasked.
            OnGameLoad.RemoveAll();
            SetState<CamouflageGameActiveState>();
        });
        return;
    }
    Extensions::WaitForFrameEnd(this, {this, [this] {
                                           RemoveState();
                                           SetState<CamouflageGameActiveState>();
                                       }});
}

void CamouflageGameManager::DoQuitGame() {
    OnGameQuit();
}

void CamouflageGameManager::StartLoadingEnvironment(Action<> onComplete) {
    SkarnelMiniGameBaseManager::StartLoadingEnvironment(
        levelData.sceneName, SceneObjectName::ENVIRONMENT, scrollView->contentTransform,
        {this, [this, onComplete](Ref<SceneObject> root) {
             // Without a container the load still runs to its end: both callbacks below are
             // raised, and the active state does its own check for the missing container before it
             // sets up a search.
             sceneContainer = root->GetComponent<HiddenObjectSceneContainer>();
             if (sceneContainer) {
                 scrollView->scrollExtents = sceneContainer->SceneExtents();
                 scrollView->InvalidateExtents();
                 sceneContainer->onItemClicked.Add(this, &CamouflageGameManager::OnItemClicked);
                 sceneContainer->onItemRemoved.Add(this, &CamouflageGameManager::OnItemRemoved);
             } else {
                 Log::Error("[CamouflageGameManager] The environment has no scene container");
             }
             // The order matters: the load state first starts its fade and raises `OnGameLoad`,
             // and only then do the listeners of `onMapLoaded` run, the first start among them.
             onComplete();
             onMapLoaded();
         }});
}

void CamouflageGameManager::StopLoadingEnvironment() {
    SkarnelMiniGameBaseManager::StopLoadingEnvironment();
}

void CamouflageGameManager::OnItemClicked(Ref<HiddenObjectSceneObject> object) {
    // A reference, so the lower number is stored in the session itself. The count falls at the
    // click and not at the removal: with 3 left, two quick clicks make it 1, and both removals
    // then report 1.
    CamouflageHiddenSceneItemData& row = sessionData.GetItem(object->id);
    row.qty = std::max(0, row.qty - 1);
    if (hud && hud->itemList)
        hud->itemList->ScrollToItem(row.id, row);
}

void CamouflageGameManager::OnItemRemoved(Ref<HiddenObjectSceneObject> object) {
    onItemFound(sessionData.GetItem(object->id));
}

void CamouflageGameManager::ShowTitleScreen(Action<> onComplete) {
    ShowTitleSequence(hud->MakeTitleScreen(), hud->MakeObjectivesInfoMessage(),
                      std::move(onComplete));
}

void CamouflageGameManager::ShowInstructions(float startDelay, Action<> onClosed) {
    const auto panel = ShowInstructionsPanel(startDelay, std::move(onClosed));
    // A panel with fewer labels is left as it is, since the zoom page would not be there to look
    // up.
    if (int(panel->labelTextFields.size()) > InstructionsLabel) {
        const Ref<SceneObject> page = panel->GetLabelContainer(InstructionsLabel);
        const Ref<SceneObject> mouse = page->FindDescendant("mouseOverlay");
        const Ref<SceneObject> touch = page->FindDescendant("touchOverlay");
        if (mouse)
            mouse->SetActive(!isTouchEnabled);
        if (touch)
            touch->SetActive(isTouchEnabled);
        panel->SetLabel(InstructionsLabel, isTouchEnabled ? TouchZoomText : MouseZoomText);
    }
}

void CamouflageGameManager::ShowObjectivesMessage(float startDelay, Action<> onClosed) {
    ShowObjectivesRange(startDelay, ObjectiveLabels(levelData), SharedStrings::OBJECTIVES_INFO,
                        std::move(onClosed));
}

void CamouflageGameManager::ShowOptionsMenu() {
    const auto menu = ShowBrandOptionsMenu(this, DimmedAlpha, ReopenDelay,
                                           [this](float startDelay, Action<> onClosed) {
                                               ShowInstructions(startDelay, std::move(onClosed));
                                           });
    // The question stands over the menu; no resumes the game under it.
    menu->onQuitPress = {this, [this] { AskToQuitGame(this, QuitButtonText); }};
}

void CamouflageGameManager::RestartGame() {
    // Asked for before the load begins, so the request is in place whenever the load finishes.
    StartGameOnNextLoad(true);
    DoLoadGame();
}

void CamouflageGameManager::ReloadBehindResults() {
    // Drops any start that still waits on a load; otherwise play would begin behind the results.
    // The hub's next start goes through DoStartGame, which adds its own handler if the level is
    // still loading.
    OnGameLoad.RemoveAll();
    DoLoadGame();
    // Behind the results the new scene is seen whole, from the far end, rather than the patch
    // of it where the last search came close to its dragon.
    scrollView->SetCameraZoom(scrollView->minZoom);
    // The target is set along with the zoom, so that the closest zoom, which the dragon hunt asks
    // for, does not stay on as the target.
    scrollView->targetZoom = scrollView->minZoom;
}

Ref<HiddenObjectSceneObject> CamouflageGameManager::GoToNearbyObject(Action<> onComplete) {
    // A new finder is added for each hint. Its fields have to be filled before Startup, and the
    // target is read only after it.
    const Ref<CamouflageHintItemFinder> finder =
        scrollView->GetObject()->AddComponent<CamouflageHintItemFinder>();
    finder->scrollableView = scrollView;
    finder->container = sceneContainer;
    finder->onComplete = {this, [this, onComplete] {
                              m_HintDelay =
                                  Extensions::DelayAction(this, HintSettleSeconds, onComplete);
                          }};
    finder->Startup();
    return finder->targetSceneObject;
}

}
