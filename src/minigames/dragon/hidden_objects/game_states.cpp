/*
 * Carries one game from the load of its level through the search and the dragon hunt to the
 * reported result, as three states that sit on the manager's object and share its `sessionData`.
 * The load state empties the view and the HUD and raises `OnGameLoad` once the environment stands.
 * The active state moves on by callbacks, from title and instructions to search, dragon and final
 * message, while its OnFrame keeps the time and watches `isComplete` and the pause key. When that
 * flag is set, the complete state reports time and medals and then has the level loaded again,
 * which resets the session.
 */
#include "minigames/dragon/hidden_objects/game_states.h"

#include "engine/input/input.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/dragon/hidden_objects/game_hud.h"
#include "minigames/dragon/hidden_objects/input_freeze.h"
#include "minigames/dragon/hidden_objects/scene_objects.h"
#include "minigames/dragon/hidden_objects/scene_view.h"
#include "minigames/framework/back_key.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/host/minigame_data.h"

LUM_DESCRIBE(Camouflage::CamouflageLoadGameState, Camouflage::CamourflageGameState)
LUM_DESCRIBE(Camouflage::CamouflageGameActiveState, Camouflage::CamourflageGameState)
LUM_DESCRIBE(Camouflage::CamouflageGameCompleteState, Camouflage::CamourflageGameState)

namespace Camouflage {
namespace {

namespace Extensions = Dudu::ComponentExtensions;

constexpr float FadeOutDelay = 0.1f;
constexpr float FadeOutSeconds = 1;
constexpr float DimmedStateAlpha = 0.5f;
constexpr float MessageSeconds = 3;
// Caps only the number shown on the clock; the time played goes on counting beyond it.
constexpr float ClockLimit = 999;
// The view's damping climbs towards this value while the game is active, starting from 1 at the
// opening and again from 2 when the dragon hunt begins.
constexpr float SettledDamping = 30;
constexpr float DampingRate = 10;
constexpr float StartDamping = 1;
constexpr float DragonDamping = 2;
constexpr float AllFoundPause = 1;

// Finds the manager beside the state, so a state must be a component of the manager's own object.
CamouflageGameManager& ManagerOf(const Component& state) {
    return *state.GetComponent<CamouflageGameManager>();
}

}

// Empties everything the last game left before asking for the new environment. Input is shut off
// and the HUD made transparent here; the active state brings both back when play is ready.
void CamouflageLoadGameState::Startup() {
    CamouflageGameManager& manager = ManagerOf(*this);
    if (!manager.hud)
        manager.hud = FindComponent<CamouflageHud>();
    if (!manager.scrollView)
        manager.scrollView = FindComponent<SceneScrollableView>();
    CamouflageHud& hud = *manager.hud;
    SceneScrollableView& view = *manager.scrollView;
    manager.sessionData.Reset();
    hud.ClearContents();
    view.ClearContents();
    // Let go before the load, so that the null checks on the container hold off input to the old
    // scene until the new one is placed.
    manager.sceneContainer = {};
    manager.RemoveStoryScenes();
    hud.hintButton->ResetToStart();
    view.ResetToStart();
    view.SetInteractionEnabled(false);
    hud.hintButton->SetInteractionEnabled(false);
    hud.hintButton->SetVisible(false);
    hud.canvasGroup->SetAlpha(0);
    m_Fader = Instantiate<Dudu::BlackFader>(manager.BlackFaderTemplate, manager.canvasTransform);
    manager.StartLoadingEnvironment({this, &CamouflageLoadGameState::OnEnvironmentPlaced});
}

void CamouflageLoadGameState::OnEnvironmentPlaced() {
    if (m_Fader)
        m_Fader->FadeOut(FadeOutDelay, FadeOutSeconds);
    CamouflageGameManager& manager = ManagerOf(*this);
    // Raised last, because a handler waiting here may enter the active state, which takes the
    // place of this one.
    manager.OnGameLoad(Minigames::MinigameInputData(""));
}

void CamouflageLoadGameState::Shutdown() {
    // Leaving the state in the middle of a load gives that load up.
    ManagerOf(*this).StopLoadingEnvironment();
}

// Sets the scene up in a fixed order: items are picked, then counted into the session, then shown
// in the HUD. Input stays off until the message with the number of items starts to leave.
void CamouflageGameActiveState::Startup() {
    CamouflageGameManager& manager = ManagerOf(*this);
    CamouflageHud& hud = *manager.hud;
    SceneScrollableView& view = *manager.scrollView;
    manager.StopMusic();
    musicAudioChannel = manager.PlayMusic(manager.menuMusicAudioClip);
    hud.hintButton->waitDurationTime = manager.levelData.hintWaitTime;
    hud.canvasGroup->SetAlpha(1);
    hud.SetAnimatedOut();
    hud.hintButton->SetVisible(true);
    hud.hintButton->SetAlpha(DimmedStateAlpha);
    const Ref<HiddenObjectSceneContainer> container = manager.sceneContainer;
    // Leaves before the title, the instructions and OnGameStart, all of which count on a scene to
    // search.
    if (!container) {
        Log::Error("[CamouflageGameManager] No scene to search: the game does not start");
        return;
    }
    container->SetInteractionEnabled(false);
    view.SetInteractionEnabled(false);
    hud.hintButton->SetInteractionEnabled(false);
    view.RandomisePosition();
    view.SetCameraZoom(view.minZoom);
    // The view starts at its smallest zoom and aims for the middle of the range: limits of 1 and 3
    // would start it at 1 and aim for 2.
    view.targetZoom = (view.minZoom + view.maxZoom) / 2;
    view.positionDamping = StartDamping;
    // Must come before GetValues below, so that the session, the list and the remaining number all
    // describe the items picked for this game.
    container->RandomizeItems(manager.levelData.difficultyScale);
    if (const auto dragon = container->GetObject()->GetComponentInChildren<HiddenDragonObject>(
            Search::WithInactive))
        dragon->Setup(manager.levelData.difficultyScale);
    manager.sessionData.sceneItems = container->GetValues();
    hud.itemList->SetData(manager.sessionData.sceneItems);
    hud.remainingItemsInfo->SetCurrentValue(manager.sessionData.SceneItemRemainQty());
    // Takes in inactive objects as well; Shutdown goes through the same set to take the listeners
    // off.
    for (const Ref<HiddenObjectSceneObject>& object :
         container->GetObject()->GetComponentsInChildren<HiddenObjectSceneObject>(
             Search::WithInactive))
        object->onRemoved.Add(this, &CamouflageGameActiveState::OnSceneObjectRemoved);
    Instantiate<Dudu::BlackFader>(manager.BlackFaderTemplate, manager.canvasTransform)
        ->FadeOut(FadeOutDelay, FadeOutSeconds);
    if (manager.showTitleScreenOnStart) {
        // Cleared at the first showing, so a restart or a replay under the same manager goes
        // straight to StartupGame.
        manager.showTitleScreenOnStart = false;
        manager.ShowTitleScreen({this, &CamouflageGameActiveState::StartupGame});
    } else {
        StartupGame();
    }
    // Raised while the title or the instructions may still be up. The time played does not run
    // yet, since that waits for `isActive` in GameStarted.
    manager.OnGameStart();
}

// Switches the view and the scene's objects together; the container is checked because a load can
// have failed to give one.
void CamouflageGameActiveState::SetSearchInput(bool value) {
    CamouflageGameManager& manager = ManagerOf(*this);
    manager.scrollView->SetInteractionEnabled(value);
    if (manager.sceneContainer)
        manager.sceneContainer->SetInteractionEnabled(value);
}

// A player who has finished the tutorial goes straight to the search; anyone else reads the
// instructions first and gets the tutorial story after the cover opens.
void CamouflageGameActiveState::StartupGame() {
    SetSearchInput(false);
    if (BrandUtil::IsTutorialComplete(BrandUtil::GetPlayer(), GameType::CAMOUFLAGE)) {
        StartGame({this, &CamouflageGameActiveState::GameStarted});
        return;
    }
    ManagerOf(*this).ShowInstructions(0, {this, &CamouflageGameActiveState::OnInstructionsClosed});
}

void CamouflageGameActiveState::OnInstructionsClosed() {
    // Saved as soon as the panel closes, before the story plays, so leaving during the story does
    // not bring the instructions back next time.
    BrandUtil::SaveTutorialComplete(GameType::CAMOUFLAGE);
    BrandUtil::SetStoryPlayed(StoryNames::TUTORIAL);
    StartGame({this, &CamouflageGameActiveState::OnTutorialStarted});
}

void CamouflageGameActiveState::OnTutorialStarted() {
    ManagerOf(*this).PlayStoryScene(StoryNames::TUTORIAL,
                                    {this, &CamouflageGameActiveState::GameStarted});
}

void CamouflageGameActiveState::PlayMusic() {
    CamouflageGameManager& manager = ManagerOf(*this);
    // Any kind of scene other than a cave gets the forest music.
    musicAudioChannel = manager.PlayMusic(manager.levelData.sceneType == EnvrionmentSceneType::CAVE
                                              ? manager.caveGameMusicAudioClip
                                              : manager.forestGameMusicAudioClip);
}

// Shows the number of items to find and opens the search as that message starts to leave.
// `onComplete` comes after the opening: it is either GameStarted itself or the tutorial story that
// leads to it.
void CamouflageGameActiveState::StartGame(Action<> onComplete) {
    CamouflageGameManager& manager = ManagerOf(*this);
    PlayMusic();
    manager.hud->AnimateIn();
    manager.hud->ShowItemsToFindMessage(manager.sessionData.SceneItemRemainQty(), MessageSeconds,
                                        {this, [this, onComplete] {
                                             OnSearchOpened();
                                             onComplete();
                                         }});
}

void CamouflageGameActiveState::OnSearchOpened() {
    CamouflageGameManager& manager = ManagerOf(*this);
    manager.hud->PlayHudOpen();
    SetSearchInput(true);
    manager.scrollView->UpdateZoomTargetToCamera();
}

// Starts the timed part of the game. `isActive` runs the clock and is dropped once the dragon is
// found, while `isStarted` lets the pause key open the menu and stays set until the session is
// reset.
void CamouflageGameActiveState::GameStarted() {
    CamouflageGameManager& manager = ManagerOf(*this);
    CamouflageHintButton& hint = *manager.hud->hintButton;
    hint.StartClock();
    hint.SetAlpha(1);
    CamouflageSessionData& session = manager.sessionData;
    session.isActive = true;
    session.isStarted = true;
    session.searchState = SearchingState::OBJECTS;
    // Lives on the view's object rather than on this state's, so it does not go with the state:
    // Shutdown has to look it up there and destroy it.
    const Ref<CamouflageInputFreezeHandler> freeze =
        manager.scrollView->GetObject()->AddComponent<CamouflageInputFreezeHandler>();
    freeze->overlayTemplate = manager.FreezeOverlayTemplate;
    freeze->overlayContainer = manager.hud->freezeContainer;
    freeze->scrollableView = manager.scrollView;
    freeze->sceneContainer = manager.sceneContainer;
    freeze->onPenalty = {this, &CamouflageGameActiveState::OnFreezePenalty};
    manager.onItemFound.Add(freeze, &CamouflageInputFreezeHandler::OnItemFound);
}

void CamouflageGameActiveState::OnFreezePenalty(float seconds) {
    CamouflageGameManager& manager = ManagerOf(*this);
    manager.hud->clock->AddPenaltyTime(seconds, manager.sessionData);
}

void CamouflageGameActiveState::OnFrame() {
    CamouflageGameManager& manager = ManagerOf(*this);
    CamouflageSessionData& session = manager.sessionData;
    if (session.isActive) {
        SceneScrollableView& view = *manager.scrollView;
        // Moves a share of the remaining way each frame: at 60 frames a second the share is 10/60,
        // so a damping of 1 becomes 1 + 29/6, about 5.8, after one frame. The cap of 1 makes a
        // frame longer than a tenth of a second land on 30 instead of going past it.
        view.positionDamping = Math::Lerp(view.positionDamping, SettledDamping,
                                          std::min(Time::Delta() * DampingRate, 1.f));
        session.passedTime += Time::Delta();
        manager.hud->clock->SetCurrentValue(std::min(ClockLimit, session.passedTime));
    }
    // The flag is set in a message's callback and acted on here. The return keeps the pause key
    // from opening a menu for a state that has just been replaced.
    if (session.isComplete) {
        manager.SetState<CamouflageGameCompleteState>();
        return;
    }
    if (session.isStarted && Dudu::BackKey::WasPauseKeyPressed()) {
        Extensions::WaitForFrameEnd(this, {this, [this] { ManagerOf(*this).ShowOptionsMenu(); }});
    }
}

// With nothing left to find, a hint does nothing and costs no time. Otherwise the penalty is added
// at once, and the button stays off while the view travels.
void CamouflageGameActiveState::ShowHint() {
    CamouflageGameManager& manager = ManagerOf(*this);
    if (!manager.sceneContainer || !manager.sceneContainer->HasSceneItems())
        return;
    CamouflageHintButton& hint = *manager.hud->hintButton;
    hint.StopClock();
    hint.SetInteractionEnabled(false);
    manager.hud->clock->AddPenaltyTime(GameConstants::hintPenaltyTime, manager.sessionData);
    manager.GoToNearbyObject({this, &CamouflageGameActiveState::OnHintDone});
}

void CamouflageGameActiveState::OnHintDone() {
    CamouflageGameManager& manager = ManagerOf(*this);
    // Checked again because the last object may have been found while the hint was on its way; the
    // button's clock then stays stopped.
    if (manager.sceneContainer && manager.sceneContainer->HasSceneItems())
        manager.hud->hintButton->StartClock();
}

void CamouflageGameActiveState::OnSceneObjectRemoved() {
    CamouflageGameManager& manager = ManagerOf(*this);
    CamouflageHud& hud = *manager.hud;
    // The session's number already fell at the click, so the label catches up with it here, when
    // the object has gone.
    hud.remainingItemsInfo->SetCurrentValue(manager.sessionData.SceneItemRemainQty());
    hud.remainingItemsInfo->PlayBounce();
    if (manager.sceneContainer && manager.sceneContainer->HasSceneItems())
        return;
    hud.hintButton->SetInteractionEnabled(false);
    hud.hintButton->SetAlpha(DimmedStateAlpha);
    hud.hintButton->StopClock();
    // Held by this state, so leaving the game during the pause cancels the call.
    Extensions::DelayAction(this, AllFoundPause,
                            {this, &CamouflageGameActiveState::OnAllItemsFoundComplete});
}

void CamouflageGameActiveState::OnAllItemsFoundComplete() {
    // Between the last item and the start of the dragon hunt, the story included, the search
    // counts as neither kind.
    ManagerOf(*this).sessionData.searchState = SearchingState::NONE;
    if (BrandUtil::HasPlayedStory(StoryNames::FIND_DRAGON)) {
        StartDragonHunt();
        return;
    }
    // Marked before it plays, so a story broken off halfway is not shown again.
    BrandUtil::SetStoryPlayed(StoryNames::FIND_DRAGON);
    ManagerOf(*this).PlayStoryScene(StoryNames::FIND_DRAGON,
                                    {this, &CamouflageGameActiveState::StartDragonHunt});
}

// Turns the search to the dragon: the hint goes dim and stays off, and the view closes in to its
// largest zoom, which the player cannot change. The clock still runs, as `isActive` is left set.
void CamouflageGameActiveState::StartDragonHunt() {
    CamouflageGameManager& manager = ManagerOf(*this);
    manager.sessionData.searchState = SearchingState::DRAGON;
    manager.hud->ShowDragonMessage(MessageSeconds);
    const Ref<HiddenDragonObject> dragon =
        manager.sceneContainer
            ? manager.sceneContainer->GetObject()->GetComponentInChildren<HiddenDragonObject>()
            : Ref<HiddenDragonObject>();
    if (dragon)
        dragon->Startup();
    CamouflageHintButton& hint = *manager.hud->hintButton;
    hint.SetInteractionEnabled(false);
    hint.SetAlpha(DimmedStateAlpha);
    hint.StopClock();
    SceneScrollableView& view = *manager.scrollView;
    view.targetZoom = view.maxZoom;
    view.isZoomInteractionEnabled = false;
    // Lowered again for the move towards the dragon; OnFrame then raises it back towards 30.
    view.positionDamping = DragonDamping;
    if (dragon)
        dragon->onFound = {this, &CamouflageGameActiveState::OnDragonFound};
    else
        Log::Error("[CamouflageGameManager] The scene has no dragon to find");
}

void CamouflageGameActiveState::OnDragonFound() {
    CamouflageGameManager& manager = ManagerOf(*this);
    if (manager.sceneContainer) {
        manager.sceneContainer->SetInteractionEnabled(false);
        if (const auto dragon =
                manager.sceneContainer->GetObject()->GetComponentInChildren<HiddenDragonObject>()) {
            dragon->Shutdown();
            // Dropped so that one dragon is reported found only once.
            dragon->onFound = {};
        }
    }
    manager.sessionData.searchState = SearchingState::NONE;
    // Stops the time here, so neither the story nor the closing message counts towards the result.
    manager.sessionData.isActive = false;
    // Nothing still calls for the dragon while the story of its finding plays.
    if (manager.hud)
        manager.hud->DismissDragonMessage();
    if (BrandUtil::HasPlayedStory(StoryNames::FOUND_DRAGON)) {
        ShowDragonFoundMessage();
        return;
    }
    BrandUtil::SetStoryPlayed(StoryNames::FOUND_DRAGON);
    manager.PlayStoryScene(StoryNames::FOUND_DRAGON,
                           {this, &CamouflageGameActiveState::ShowDragonFoundMessage});
}

void CamouflageGameActiveState::ShowDragonFoundMessage() {
    // The message's end only sets the flag; the change of state is left to OnFrame.
    ManagerOf(*this).hud->ShowDragonFoundMessage(
        MessageSeconds, {this, [this] { ManagerOf(*this).sessionData.isComplete = true; }});
}

// Undoes what the state has hooked onto objects that outlive it. Routines and delayed calls are
// stopped first, so that none of them carries the game on after it has been left.
void CamouflageGameActiveState::Shutdown() {
    StopAllRoutines();
    Extensions::StopAllDelayCallbacks(this);
    CamouflageGameManager& manager = ManagerOf(*this);
    SetSearchInput(false);
    if (const auto freeze =
            manager.scrollView->GetObject()->GetComponent<CamouflageInputFreezeHandler>())
        Destroy(freeze);
    if (const Ref<HiddenObjectSceneContainer> container = manager.sceneContainer) {
        for (const Ref<HiddenObjectSceneObject>& object :
             container->GetObject()->GetComponentsInChildren<HiddenObjectSceneObject>(
                 Search::WithInactive)) {
            object->onClicked.RemoveAllOf(this);
            object->onRemoved.RemoveAllOf(this);
        }
        if (const auto dragon = container->GetObject()->GetComponentInChildren<HiddenDragonObject>(
                Search::WithInactive))
            dragon->onFound = {};
    }
    // Takes every listener off the event, the destroyed freeze handler's among them; a new game
    // adds a new one in GameStarted.
    manager.onItemFound.RemoveAll();
}

void CamouflageGameCompleteState::Startup() {
    CamouflageGameManager& manager = ManagerOf(*this);
    CamouflageSessionData& session = manager.sessionData;
    // Medals are judged on the exact time, while the hub and the trophy get whole seconds rounded
    // up: 61.2 seconds is judged as 61.2 but reported as 62. A level without rewards gives 0
    // medals.
    session.medals =
        manager.levelData.hasResultRewards ? MedalsFor(manager.levelData, session.passedTime) : 0;
    const std::string saveId = Minigames::MiniGameManager::GetMinigameSaveID();
    // A game without a medal leaves the challenge untouched, and the flag passed with it is true
    // only for all three.
    if (session.medals != 0)
        Skarnel::Challenge::Update(Skarnel::Challenge::CAMOUFLAGE_BIT, session.medals == 3);
    const int seconds = int(std::ceil(session.passedTime));
    if (float(seconds) <= SKRL_ALL_HIDDEN_OBJECTS_TIME)
        Hub::TrophyProgress::Add(TrophyIds::ALL_HIDDEN_OBJECTS, 1);
    manager.EndGame(Minigames::MinigameOutputData(
        saveId, seconds, Minigames::MinigameMedal(std::clamp(session.medals, 0, 3))));
    // Has to follow EndGame: the load resets the session that holds the time and medals, and its
    // state takes the place of this one.
    manager.ReloadBehindResults();
}

}
