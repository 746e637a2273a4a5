/*
 * Takes the game from a chosen level to play. SetLevel stores ids, DoLoadGame copies their data
 * and enters the load state, StartLoadingEnvironment attaches a scene and raises onMapLoaded, and
 * DoStartGame enters the active state. What follows a load hangs on OnGameLoad: DoStartGame's
 * wait, RestartGame and ReloadBehindResults clear its listeners and then add their own or none.
 * The messages and labels are placed under the current scene's container, so they need an attached
 * scene.
 */
#include "minigames/dragon/darts/game_manager.h"

#include "minigames/dragon/darts/camera.h"
#include "minigames/dragon/darts/dart.h"
#include "minigames/dragon/darts/game_states.h"
#include "minigames/dragon/darts/hud.h"
#include "minigames/dragon/darts/player.h"
#include "minigames/dragon/darts/targets.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(VenomTargets::VenomTargetsGameState, Engine::Behaviour)
LUM_DESCRIBE(VenomTargets::VenomTargetsSceneContainer, Engine::Behaviour,
             Fields(cameraScrollLimit, characterLocation, cameraZoomOffset))
LUM_DESCRIBE(VenomTargets::VenomTargetsTemplateManager, Engine::Behaviour,
             Fields(CharacterTemplate))
LUM_DESCRIBE(VenomTargets::VenomTargetsGameManager, Skarnel::SkarnelMiniGameBaseManager,
             Fields(onMapLoaded, onShotFireReady, onShotFireStarted, onShotFireCompleted,
                    onScoreCalculateDone, onSpecialHit, ResultPassedMessageTemplate,
                    ResultFailedMessageTemplate, ScoreMessageTemplate, ScoreValueLabelTemplate,
                    gameData, menuMusicAudioClip, gameMusicAudioClip, gameEndMusicAudioClip,
                    gameCamera, hud, scrollableView, currentArea, currentLevel,
                    showTitleScreenOnStart),
             Watched(levelData, sessionData, currentTarget, currentScene, sceneContainer),
             Methods(ShowOptionsMenu, RestartGame))

namespace VenomTargets {
namespace {

constexpr int TargetFrameRate = 60;
constexpr float ReopenDelay = 0.5f;
constexpr float DimmedAlpha = 0.15f;
constexpr char QuitButtonText[] = "QUIT";

}

bool VenomTargetsSceneContainer::HasSpecialRingPickup() const {
    return bool(GetObject()->GetComponentInChildren<SpecialPickup>(Search::WithInactive));
}

void VenomTargetsTemplateManager::OnDestroy() {
    ForgetInstance(this);
}

void VenomTargetsGameManager::OnStart() {
    Application::SetTargetFrameRate(TargetFrameRate);
    Dudu::AudioManager::ApplyPlayerPreferences();
    // Needs `gameData` to be set, as its levels decide which stored results stay.
    VenomTargetsUtil::InvalidatePlayer(*gameData);
    onMapLoaded.Add(this, &VenomTargetsGameManager::OnFirstMapLoaded);
}

void VenomTargetsGameManager::OnDestroy() {
    ForgetInstance(this);
    // The override replaces the base's clean-up, so it has to be called by hand.
    SkarnelMiniGameBaseManager::OnDestroy();
}

void VenomTargetsGameManager::OnFirstMapLoaded() {
    // Each later scene raises onMapLoaded too, and would start the game again if this listener
    // stayed. The call clears the whole event, not just this listener.
    onMapLoaded.RemoveAll();
    StartGame();
}

Ref<Player> VenomTargetsGameManager::CurrentPlayer() const {
    return FindComponent<Player>();
}

// Only notes the ids. An unknown one is not noticed until DoLoadGame looks it up and throws.
void VenomTargetsGameManager::SetLevel(int area, int level) {
    currentArea = area;
    currentLevel = level;
    currentScene = 0;
}

void VenomTargetsGameManager::SetLevel(int level) {
    // Both numbers are positions in the lists here, not ids, and one past the end throws.
    levelData = gameData->areas.at(currentArea).levels.at(level);
}

void VenomTargetsGameManager::SetRandomLevel(int area) {
    currentArea = area;
    const VenomTargetsAreaData& data = gameData->GetArea(area);
    // An area without levels leaves `currentLevel` as it was.
    if (!data.levels.empty()) {
        const int pick = Dudu::RandomUtil::GetRange(0, int(data.levels.size()) - 1);
        // The pick is a position, while `currentLevel` holds an id, so the id is read from the
        // level.
        currentLevel = data.levels[pick].id;
    }
    currentScene = 0;
}

void VenomTargetsGameManager::SetDemoLevel() {
    throw std::logic_error("The dart game has no demo level");
}

void VenomTargetsGameManager::SetInteractionEnabled(bool value) {
    // Without a player in the scene the call does nothing, and the value is not kept for one
    // placed later.
    if (const Ref<Player> player = CurrentPlayer())
        player->SetInteractionEnabled(value);
}

void VenomTargetsGameManager::DoLoadGame() {
    // The area comes first, since the level is searched for in this copy. Both lookups throw on an
    // unknown id, and then the state is not changed.
    areaData = gameData->GetArea(currentArea);
    levelData = VenomTargetsDataAsset::GetLevel(areaData, currentLevel);
    SetState<VenomTargetsLoadGameState>();
}

void VenomTargetsGameManager::DoStartGame() {
    if (IsLoadingEnvironment()) {
        // The replay came before the level was there again: play starts once it is.
        OnGameLoad.RemoveAll();
        // The listener clears the event before it changes the state, so that the next load does
        // not start play by itself. Clearing it above as well drops an earlier wait, so repeated
        // calls still start play once.
        OnGameLoad.Add(this, [this](const Minigames::MinigameInputData&) {
            OnGameLoad.RemoveAll();
            SetState<VenomTargetsGameActiveState>();
        });
        return;
    }
    SetState<VenomTargetsGameActiveState>();
}

void VenomTargetsGameManager::DoQuitGame() {
    OnGameQuit();
}

void VenomTargetsGameManager::StartLoadingEnvironment(Action<> onComplete) {
    // Throws if `currentScene` is past the level's last scene.
    const std::string& scene = levelData.sceneNames.at(currentScene);
    // A copy, so the pattern in `areaData` keeps its slot for the next scene. "Maps/{0}.scene"
    // with the scene "Cave" becomes "Maps/Cave.scene"; only the first slot is filled, and a path
    // without one is used as it is.
    std::string path = areaData.filePath;
    const size_t slot = path.find("{0}");
    if (slot != std::string::npos)
        path.replace(slot, 3, scene);
    SkarnelMiniGameBaseManager::StartLoadingEnvironment(
        path, ENVIRONMENT_ROOT_NAME, scrollableView->contentTransform,
        {this, [this, onComplete](Ref<SceneObject> root) {
             // Set before both callbacks, so that they find the new scene's container and not the
             // last one's. `onComplete` runs before the listeners of onMapLoaded. A missing
             // container is logged, and the callbacks still run.
             sceneContainer = root->GetComponent<VenomTargetsSceneContainer>();
             if (!sceneContainer)
                 Log::Error("[VenomTargetsGameManager] The environment has no scene container");
             onComplete();
             onMapLoaded();
         }});
}

void VenomTargetsGameManager::ShowTitleScreen(Action<> onComplete) {
    ShowTitleSequence(hud->MakeTitleScreen(), hud->MakeObjectivesInfoMessage(),
                      std::move(onComplete));
}

void VenomTargetsGameManager::ShowOptionsMenu() {
    const auto menu = ShowBrandOptionsMenu(this, DimmedAlpha, ReopenDelay,
                                           [this](float startDelay, Action<> onClosed) {
                                               ShowInstructions(startDelay, std::move(onClosed));
                                           });
    // The question stands over the menu; no resumes the game under it.
    menu->onQuitPress = {this, [this] { AskToQuitGame(this, QuitButtonText); }};
}

void VenomTargetsGameManager::ShowInstructions(float startDelay, Action<> onClosed) {
    ShowInstructionsPanel(startDelay, std::move(onClosed));
}

void VenomTargetsGameManager::ShowObjectivesMessage(float startDelay, Action<> onClosed) {
    // Needs a loaded level with at least three rewards, or ObjectiveLabels throws.
    ShowObjectivesRange(startDelay, ObjectiveLabels(levelData), SharedStrings::OBJECTIVES_INFO,
                        std::move(onClosed));
}

void VenomTargetsGameManager::RestartGame() {
    OnGameLoad.RemoveAll();
    // Added before the load begins, so its end cannot be missed. Clearing first drops a start that
    // DoStartGame may have left waiting.
    OnGameLoad.Add(this, &VenomTargetsGameManager::OnRestartLoaded);
    DoLoadGame();
}

void VenomTargetsGameManager::OnRestartLoaded(const Minigames::MinigameInputData&) {
    // Resets only the number on the HUD; the run's total in `sessionData` is not touched here.
    hud->scoreLabel->SetCurrentValue(0);
    // Comes before StartGame, so that a listener added while the game starts is not cleared with
    // this one.
    OnGameLoad.RemoveAll();
    StartGame();
    Resume();
}

void VenomTargetsGameManager::ReloadBehindResults() {
    // No new listener follows, unlike in RestartGame, so the end of this load does not start play.
    OnGameLoad.RemoveAll();
    DoLoadGame();
}

void VenomTargetsGameManager::AddScore(int score) {
    // The total and the HUD's score are raised together; changing one alone would make them
    // differ.
    sessionData.totalScore += score;
    hud->scoreLabel->AddScore(score);
}

void VenomTargetsGameManager::AddScoreMessage(Vector3 position, const std::string& message,
                                              int messageType) {
    // Made under the scene's container, so it belongs to that scene.
    const auto word =
        Instantiate<VenomTargetsScoreMessage>(ScoreMessageTemplate, sceneContainer->GetObject());
    word->GetObject()->SetPosition(position);
    // The number is cast unchecked, so the caller must pass a value of MessageType.
    word->SetMessageType(VenomTargetsScoreMessage::MessageType(messageType));
    word->SetText(message);
    word->AnimateOut();
}

void VenomTargetsGameManager::AddScoreLabel(Vector3 position, int value, bool special) {
    const auto label = Instantiate<VenomTargetsScoreValueLabel>(ScoreValueLabelTemplate,
                                                                sceneContainer->GetObject());
    if (special)
        label->SetSpecial();
    label->GetObject()->SetPosition(position);
    // Place and value are set before the animation starts.
    label->value = value;
    label->AnimateOut();
}

}
