/*
 * Runs the character builder scene: it picks the level, rebuilds the play area, swaps game states,
 * and shows the menus and messages around play. Work starts in `OnCreate` and `OnStart`; the load
 * state then builds the contents and raises `OnGameLoad`, whose one-time listener calls
 * `StartGame`. Switches to the level menu, the tutorial or a restart share one order: cover the
 * screen, remove the title, rebuild the contents, set the flags, enter the active state, uncover.
 * `currentLevel` and `levelData` must agree, so level changes go through `SetLevel`. The options
 * menu pauses the game, and the routes out of it must resume play or open the menu again.
 */
#include "minigames/vornash/character_builder/game_manager.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/vornash/base/vornash_base.h"

#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/menus/brand_options_menu.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/property_motions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/vornash/base/title_screen.h"
#include "minigames/vornash/character_builder/active_state.h"
#include "minigames/vornash/character_builder/character_menu.h"
#include "minigames/vornash/character_builder/game_camera.h"
#include "minigames/vornash/character_builder/hud.h"
#include "minigames/vornash/character_builder/player.h"
#include "minigames/vornash/character_builder/progress.h"
#include "minigames/vornash/character_builder/scene_environment.h"
#include "minigames/vornash/character_builder/sounds.h"
#include "world/tutorial/tutorial_flags.h"

LUM_DESCRIBE(Vornash::How2Make::How2MakeGameState, Engine::Behaviour)
LUM_DESCRIBE(Vornash::How2Make::How2MakeLoadGameState, Vornash::How2Make::How2MakeGameState)
LUM_DESCRIBE(Vornash::How2Make::How2MakeGameManager, Vornash::VornashMiniGameBaseManager,
             Fields(OptionsMenuTemplate, ConfirmMessageTemplate, StorySceneTemplate,
                    ObjectivesMessageTemplate, InstructionsScreenTemplate,
                    ResultPassedMessageTemplate, ResultFailedMessageTemplate, PlayerTemplate,
                    CharacterPreviewWindowTemplate, EnvironmentSceneTemplate, BlackFaderTemplate,
                    ScreenFlashTemplate, gameData, hud, gameCamera, canvasTransform,
                    environmentTransform, optionsMenuTransform, menuMusicAudioClip,
                    gameVerseMusicAudioClip, gameChorusMusicAudioClip,
                    gameResultsBridgeMusicAudioClip, gameResultsMusicAudioClip,
                    gameReviewMusicAudioClip, gameTransitionMusicAudioClip,
                    gameTransitionEndMusicAudioClip, sceneGravity, audioPlayer,
                    isPlayerPrefenceEnabled),
             Watched(currentLevel, currentDifficulty, sessionData, isPlayingLevel, isLevelSelected,
                     settingOptions, isPlayingStory),
             Methods(ShowOptionsMenu, ShowLevelSelectMenu, PlayTutorialLevel, RestartLevel))

namespace Vornash::How2Make {

namespace {

// Filled by the first `Instance()` call that finds a manager and emptied when that manager is
// destroyed.
Ref<How2MakeGameManager> s_Instance;

constexpr int TargetFrameRate = 60;
// Used for both the position and the velocity iterations.
constexpr int SolverIterations = 10;
constexpr float TitleScreenDelay = 0.5f;
constexpr float DimmedAlpha = 0.5f;
// Holds back a panel opened from the options menu, which has just animated out.
constexpr float ReopenDelay = 0.5f;
constexpr float FadeDelay = 0.1f;
constexpr float FadeTime = 1;
constexpr float CoverSeconds = 1;
// How long `PlayTutorialLevel` waits behind the cover, with no state set, before it enters the
// active state.
constexpr float TutorialPause = 1;
constexpr char KEYS_INSTRUCTION[] =
    "Press and drag to place character parts. Rotate parts with the left/right arrow keys";
/// The instruction screen's label that tells how to turn parts.
constexpr int TurnInstructionLabel = 2;

}

// The states read their manager from their own object, so they must sit on the same object as the
// manager.
void How2MakeGameState::OnCreate() {
    gameManager = GetComponent<How2MakeGameManager>();
}

// Searches the scene only while nothing is cached, inactive objects included, so a manager that is
// switched off is still found. The result is empty when the scene has none, and the next call
// searches again.
Ref<How2MakeGameManager> How2MakeGameManager::Instance() {
    if (!s_Instance)
        s_Instance = FindComponent<How2MakeGameManager>(Search::WithInactive);
    return s_Instance;
}

void How2MakeGameManager::OnCreate() {
    VornashMiniGameBaseManager::OnCreate();
    Application::SetTargetFrameRate(TargetFrameRate);
    // Cameras are keyed by object name, so names must be unique: of two with the same name, only
    // the later in the list can be found.
    for (const Ref<Camera>& camera : Camera::GetAll())
        cameraDictionary[camera->GetObject()->GetName()] = camera;
    // The save must come before the lines below, which write straight into the shared physics
    // settings; `OnDestroy` puts the saved values back. Saved any later, it would record this
    // game's own gravity and iterations.
    SavePhysicsSettings();
    Dudu::PhysicsSettingData::SetAllCollisonEnabled();
    PhysicsSettings& physics = Physics2D::Settings();
    physics.steppedByScript = false;
    physics.gravity = {sceneGravity.x, sceneGravity.y, 0};
    physics.positionIterations = SolverIterations;
    physics.velocityIterations = SolverIterations;
    isTouchEnabled = Input::IsTouchSupported();
    // True when no minigame is current in the hub, as when the scene is run by itself.
    isStandalone = Minigames::MiniGameManager::GetCurrentMinigame() == nullptr;
    How2MakeSounds::SetPlayer(audioPlayer);
    // In the world's tutorial the demonstration level is forced. Preferences are switched off as
    // well, since `OnStart` would otherwise replace that level with the one in the player's
    // record.
    if (World::TutorialFlags::TutorialActive) {
        isPlayerPrefenceEnabled = false;
        SetDemoLevel();
    }
}

void How2MakeGameManager::OnStart() {
    if (Dudu::AudioManager::IsAvailable())
        Dudu::AudioManager::ApplyPlayerPreferences();
    // Must run before the selected level is read: it selects level 0 where the record has none,
    // and drops results for levels that the asset lacks.
    How2MakeUtils::InvalidatePlayer(*gameData);
    // Caps a saved id that lies beyond the asset: with 12 saved and 9 the highest id, level 9 is
    // taken. An id under the cap that no level has is not caught here, and makes `InvalidateLevel`
    // throw. With preferences off, `currentLevel` stays as it was set before.
    if (isPlayerPrefenceEnabled)
        currentLevel =
            std::min(How2MakeUtils::GetPlayer().selectedLevelId, gameData->GetMaxLevelId());
    InvalidateLevel();
    // Clears earlier listeners, so that `OnFirstLoad` is the only one when the load state raises
    // the event.
    OnGameLoad.RemoveAll();
    OnGameLoad.Add(this, &How2MakeGameManager::OnFirstLoad);
}

// Unhooks itself before starting the game, so a later pass through the load state finds no
// listener from here and does not start the game a second time.
void How2MakeGameManager::OnFirstLoad(const Minigames::MinigameInputData&) {
    OnGameLoad.RemoveAll();
    StartGame();
}

void How2MakeGameManager::OnDestroy() {
    // Only the cached manager clears the cache; destroying another one leaves the reference
    // intact.
    if (s_Instance == this)
        s_Instance = {};
    Physics2D::Settings().steppedByScript = false;
    RestorePhysicsSettings();
    MiniGameBase::OnDestroy();
}

// The motion manager is paused along with the base, so delays queued there, such as the one in
// `PlayTutorialLevel`, wait until `Resume`.
void How2MakeGameManager::Pause() {
    VornashMiniGameBaseManager::Pause();
    GetOrAddComponent<Dudu::MotionManager>()->Pause();
}

void How2MakeGameManager::Resume() {
    VornashMiniGameBaseManager::Resume();
    GetOrAddComponent<Dudu::MotionManager>()->Resume();
}

// The first argument is ignored. `InvalidateLevel` must follow each change of `currentLevel`, or
// `levelData` and the setting options would still describe the previous level.
void How2MakeGameManager::SetLevel(int, int level) {
    currentLevel = level;
    InvalidateLevel();
}

// Draws from the whole asset, without regard to content mode, tutorial flag or whether a level is
// enabled.
void How2MakeGameManager::SetRandomLevel(int) {
    SetLevel(0, Dudu::RandomUtil::GetValue(gameData->levels).id);
}

// Chooses at random among the tutorial levels of the default content mode. When there are none,
// the current level is kept, and so are its data and options.
void How2MakeGameManager::SetTutorialLevel() {
    std::vector<int> tutorials;
    for (const How2MakeLevelData& level : gameData->levels)
        if (level.isTutorial && level.IsContentMode(LevelContentMode::Default))
            tutorials.push_back(level.id);
    if (!tutorials.empty())
        SetLevel(0, Dudu::RandomUtil::GetValue(tutorials));
}

// Takes the first demonstration level in asset order and throws when there is none. The level is
// then looked up again by id, so its id must not be shared with an earlier level.
void How2MakeGameManager::SetDemoLevel() {
    const auto demo = std::ranges::find_if(gameData->levels, [](const How2MakeLevelData& level) {
        return level.IsContentMode(LevelContentMode::Demo);
    });
    if (demo == gameData->levels.end())
        throw std::runtime_error("The character builder has no demonstration level");
    SetLevel(0, demo->id);
}

// Brings `levelData` and the setting options into line with `currentLevel`. The search goes by id
// alone and takes the first match; an unknown id throws before anything is changed.
void How2MakeGameManager::InvalidateLevel() {
    const auto found = std::ranges::find(gameData->levels, currentLevel, &How2MakeLevelData::id);
    if (found == gameData->levels.end())
        throw std::runtime_error(
            fmt::format("The character builder has no level {}", currentLevel));
    // A copy, so `levelData` holds its values until the next call.
    levelData = *found;
    // A demonstration starts with fresh tutorial progress and without the character menu. For
    // other levels the menu option is added and the remaining options are left as they are.
    if (levelData.IsContentMode(LevelContentMode::Demo)) {
        ResetPlayerTutorialProgress();
        settingOptions = 0;
    } else {
        AddSettingOption(CHARACTER_SELECT_MENU);
    }
}

// Does nothing until `ResetAllContents` has made a player. A rebuild makes a new player, so a
// value set earlier does not carry over to it.
void How2MakeGameManager::SetInteractionEnabled(bool value) {
    if (localPlayer)
        localPlayer->SetInteractionEnabled(value);
}

// Gives an empty reference for an unknown name, so callers must check the result.
Ref<Camera> How2MakeGameManager::FindCamera(const std::string& name) const {
    const auto found = cameraDictionary.find(name);
    return found == cameraDictionary.end() ? Ref<Camera>() : found->second;
}

void How2MakeGameManager::DoLoadGame() {
    SetState<How2MakeLoadGameState>();
}

void How2MakeGameManager::DoStartGame() {
    SetState<How2MakeActiveGameState>();
}

void How2MakeGameManager::FadeMusicTo(float target, float duration, float startDelay,
                                      Action<> onComplete) {
    music.FadeTo(*this, target, {.duration = duration, .startDelay = startDelay},
                 std::move(onComplete));
}

void How2MakeGameManager::PlaySound(std::string_view name, float volume, float pitch) {
    How2MakeSounds::Play(name, volume, pitch);
}

void How2MakeGameManager::PlayStoryScene(const std::string& nodeName, Action<> onComplete) {
    PlayBrandStoryScene(StorySceneTemplate, nodeName, isPlayingStory, onStoryCompleted,
                        std::move(onComplete));
}

void How2MakeGameManager::ClearEnvironment() {
    environmentTransform->DestroyChildren();
}

// Rebuilds the play area from its templates. Afterwards `localPlayer` and `currentScene` refer to
// new objects, and references to the old ones must not be used. The game state is left alone, so
// the caller decides which state follows.
void How2MakeGameManager::ResetAllContents() {
    // A story taken away never completes, so nothing else would lower the flag.
    ClearStoryScenes();
    isPlayingStory = false;
    // Destroyed at once, so that the old player and scene are gone before their replacements are
    // made under the same parent.
    for (const Ref<SceneObject>& child : environmentTransform->GetChildren())
        DestroyNow(child);
    if (hud) {
        hud->ClearContents();
        hud->ClearMessages();
    }
    if (gameCamera)
        gameCamera->ResetToStart();
    localPlayer = Instantiate<Player>(PlayerTemplate, environmentTransform);
    currentScene = Instantiate<SceneEnvironment>(EnvironmentSceneTemplate, environmentTransform);
}

void How2MakeGameManager::SetOptionsMenuActive(bool value) {
    if (optionsMenuTransform)
        optionsMenuTransform->SetActive(value);
}

// Switches the parent of the options menu button, so everything else under that parent appears or
// disappears with it.
void How2MakeGameManager::SetHudButtonsActive(bool value) {
    if (const Ref<SceneObject> buttons =
            optionsMenuTransform ? optionsMenuTransform->GetParent() : Ref<SceneObject>())
        buttons->SetActive(value);
}

// The player cannot interact until the title completes. Interaction is restored before
// `onComplete` runs, so the callback may switch it off again.
void How2MakeGameManager::ShowTitleScreen(Action<> onComplete) {
    SetInteractionEnabled(false);
    hud->ShowTitleScreen(TitleScreenDelay, {}, {this, [this, onComplete] {
                                                    SetInteractionEnabled(true);
                                                    onComplete();
                                                }});
}

// For a title taken away before it completes: the callback given in `ShowTitleScreen` may then not
// run, so interaction is restored here. Without a title on screen, interaction is left unchanged.
void How2MakeGameManager::RemoveTitleScreen() {
    for (const Ref<VornashTitleScreen>& title :
         FindComponents<VornashTitleScreen>(Search::WithInactive)) {
        Destroy(title->GetObject());
        SetInteractionEnabled(true);
    }
}

void How2MakeGameManager::ShowObjectivesMessage(float startDelay, Action<> onClosed) {
    const auto message =
        Instantiate<Dudu::ObjectivesRangeMessage>(ObjectivesMessageTemplate, canvasTransform);
    const std::array<std::string, 3> labels =
        How2MakeUtils::GetObjectiveLabels(*gameData, currentLevel, currentDifficulty);
    message->SetValueLabels({labels.begin(), labels.end()});
    message->SetInfoText(SharedStrings::OBJECTIVES_INFO);
    message->onClosed = std::move(onClosed);
    message->AnimateIn(startDelay);
}

void How2MakeGameManager::ShowInstructions(float startDelay, Action<> onClosed) {
    const auto panel =
        Instantiate<Dudu::InstructionScreenPanel>(InstructionsScreenTemplate, canvasTransform);
    // Without touch input, the turning hint is replaced by the one for the arrow keys. The label
    // index is 2, so the panel needs at least three labels; one with fewer keeps its own text.
    if (!isTouchEnabled && int(panel->labelTextFields.size()) > TurnInstructionLabel)
        panel->SetLabel(TurnInstructionLabel, KEYS_INSTRUCTION);
    panel->onClosed = std::move(onClosed);
    panel->AnimateIn(startDelay);
}

// Returned so that the caller can attach its handlers; until then the buttons have no action from
// here.
Ref<Dudu::AcceptMessage> How2MakeGameManager::ShowAcceptMessage(std::string message) {
    const auto question = Instantiate<Dudu::AcceptMessage>(AcceptMessageTemplate, canvasTransform);
    question->SetLabelText(std::move(message));
    question->AnimateIn();
    return question;
}

Ref<Dudu::ConfirmMessage> How2MakeGameManager::ShowConfirmMessage(std::string message) {
    const auto notice = Instantiate<Dudu::ConfirmMessage>(ConfirmMessageTemplate, canvasTransform);
    notice->SetLabelText(std::move(message));
    notice->AnimateIn();
    return notice;
}

// Pauses first, then wires each button to a route of its own. Most routes let the menu animate out
// before the next question or panel appears, so the two do not overlap. Objectives and
// instructions come back to this method when closed, which is why those routes do not resume the
// game.
void How2MakeGameManager::ShowOptionsMenu() {
    const bool hasObjectives = gameData->HasLevelResultRewards(currentLevel, currentDifficulty);
    Pause();
    const auto menu = Instantiate<Dudu::OptionsMenu>(OptionsMenuTemplate, canvasTransform);
    menu->AnimateIn({this, [this] { onOptionMenuShown(); }});
    menu->onAnimateOutDone = {this, [this] { onOptionMenuHidden(); }};
    // Restarting needs a level in play, while level selection and objectives need only a chosen
    // level. The two flags differ just after a restart, when a level is selected but not yet
    // playing.
    if (!isPlayingLevel)
        Dudu::OptionsMenu::ShowDisabled(menu->restartLevelButton);
    if (!isLevelSelected) {
        Dudu::OptionsMenu::ShowDisabled(menu->levelSelectButton);
        Dudu::OptionsMenu::ShowDisabled(menu->objectivesButton);
    }
    // Without objectives the button only looks off: a press says there are none.
    if (!hasObjectives && menu->objectivesButton)
        menu->objectivesButton->SetAlpha(DimmedAlpha);

    menu->onLevelSelectPress = {
        this, [this, menu] {
            menu->AnimateOut({this, [this] {
                                  ConfirmLeaving(
                                      Dudu::GlobalSharedStrings::LEAVE_LEVEL_ACCEPT_MESSAGE,
                                      {this, &Self::ShowLevelSelectMenu});
                              }});
        }};
    menu->onObjectivesPress = {
        this, [this, menu, hasObjectives] {
            // The notice opens over the options menu, which stays open, so the game remains paused
            // behind it.
            if (!hasObjectives) {
                ShowConfirmMessage(Dudu::GlobalSharedStrings::NO_OBJECTIVES_FOR_TUTORIAL_LEVEL);
                return;
            }
            menu->AnimateOut(
                {this,
                 [this] { ShowObjectivesMessage(ReopenDelay, {this, &Self::ShowOptionsMenu}); }});
        }};
    menu->onPlayTutorialPress = {
        this, [this, menu] {
            menu->AnimateOut({this, [this] {
                                  ConfirmLeaving(Dudu::GlobalSharedStrings::PLAY_TUTORIAL_MESSAGE,
                                                 {this, &Self::PlayTutorialLevel});
                              }});
        }};
    menu->onInstructionsPress = {
        this, [this, menu] {
            menu->AnimateOut(
                {this, [this] { ShowInstructions(ReopenDelay, {this, &Self::ShowOptionsMenu}); }});
        }};
    menu->onRestartPress = {
        this, [this, menu] {
            menu->AnimateOut({this, [this] {
                                  const auto question = ShowAcceptMessage(
                                      Dudu::GlobalSharedStrings::RESTART_LEVEL_ACCEPT_MESSAGE);
                                  question->onOk = {this, &Self::RestartLevel};
                                  question->onClose = {this, &Self::Resume};
                              }});
        }};
    menu->onQuitPress = {this, [this, menu] { menu->AnimateOut({this, &Self::AskToQuit}); }};
    menu->onClosePress = {this, &Self::Resume};
}

// Asks only when a level is in play and there is something to lose; otherwise `onYes` runs at
// once. Both paths end in `Resume`, as does a refusal, because the options menu left the game
// paused.
void How2MakeGameManager::ConfirmLeaving(std::string question, Action<> onYes) {
    if (!isPlayingLevel) {
        onYes();
        Resume();
        return;
    }
    const auto asked = ShowAcceptMessage(std::move(question));
    asked->onOk = {this, [this, onYes] {
                       onYes();
                       Resume();
                   }};
    asked->onCancel = {this, &Self::Resume};
}

void How2MakeGameManager::AskToQuit() {
    const auto question = ShowAcceptMessage(Dudu::GlobalSharedStrings::LEAVE_GAME_ACCEPT_MESSAGE);
    question->onOk = {this, &Self::QuitThroughBookAd};
    question->onClose = {this, &Self::Resume};
}

// Under the hub, quitting waits for the book advertisement to call back. Without a hub there is
// nothing to show it, and the game quits directly.
void How2MakeGameManager::QuitThroughBookAd() {
    if (const Ref<Minigames::MiniGameManager> hub = Minigames::MiniGameManager::Instance())
        hub->ShowBookAdUI({this, &Self::QuitGame});
    else
        QuitGame();
}

// `onCovered` runs once the mask has closed. Scene changes belong inside it, so that the player
// does not see contents being destroyed and rebuilt.
void How2MakeGameManager::CoverScreen(Action<> onCovered) {
    hud->AnimateInMaskTransition(0, CoverSeconds, std::move(onCovered));
}

// Opens the mask after the delay, then destroys its object. With a delay of 0.5 the screen is
// clear 1.5 seconds after the call.
void How2MakeGameManager::Uncover(float startDelay) {
    const Ref<Dudu::MaskTransition> mask = hud->CreateMaskTransition();
    hud->AnimateOutMaskTransition(startDelay, CoverSeconds,
                                  {mask, [mask] { Destroy(mask->GetObject()); }});
}

void How2MakeGameManager::ShowLevelSelectMenu() {
    CoverScreen({this, [this] {
                     RemoveTitleScreen();
                     ResetAllContents();
                     isLevelSelected = false;
                     isPlayingLevel = false;
                     // A demonstration level or a restart may have set the options to 0, so the
                     // menu option is added again before the active state starts.
                     AddSettingOption(CHARACTER_SELECT_MENU);
                     SetState<How2MakeActiveGameState>();
                     Uncover(0.5f);
                 }});
}

// Needs the menu option and a scene that has a character menu, so it must be called after
// `ResetAllContents`; otherwise it returns without doing anything.
void How2MakeGameManager::StartCharacterMenuWith(const How2MakeLevelData& level) {
    if (!HasSettingOption(CHARACTER_SELECT_MENU) || !currentScene || !currentScene->characterMenu)
        return;
    const Ref<How2MakeCharacterMenu> menu = currentScene->characterMenu;
    menu->onActiveReady = {this, [menu, level] {
                               menu->onActiveReady = {};
                               menu->onStartPressed(level);
                           }};
}

void How2MakeGameManager::PlayTutorialLevel() {
    // Must come first: choosing a default-mode level fills `levelData` and turns on the menu
    // option that `StartCharacterMenuWith` checks.
    SetTutorialLevel();
    ResetPlayerTutorialProgress();
    CoverScreen({this, [this] {
                     RemoveTitleScreen();
                     ResetAllContents();
                     isLevelSelected = true;
                     isPlayingLevel = false;
                     // Placed after the rebuild, which creates the menu, and before the active
                     // state is set, so the handler is already attached when the menu becomes
                     // ready.
                     StartCharacterMenuWith(levelData);
                     // Leaves no state running during the pause; the active state is entered only
                     // when the delay ends.
                     RemoveState();
                     const auto start = Dudu::MakeDelay(TutorialPause);
                     start->onComplete = {this, [this] {
                                              SetState<How2MakeActiveGameState>();
                                              // Checked again because the scene could have been
                                              // replaced or removed during the delay.
                                              if (currentScene && currentScene->characterMenu)
                                                  currentScene->characterMenu->SetPage(
                                                      levelData.characterType, false);
                                              Uncover(0.3f);
                                          }};
                     GetOrAddComponent<Dudu::MotionManager>()->Add(start, false);
                 }});
}

// Plays the same level again: `currentLevel` and `levelData` are untouched, and only the contents
// and flags are renewed.
void How2MakeGameManager::RestartLevel() {
    // The character menu option is off while the screen closes and while the active state is set,
    // then on again before the screen opens.
    settingOptions = 0;
    CoverScreen({this, [this] {
                     RemoveTitleScreen();
                     ResetAllContents();
                     isLevelSelected = true;
                     isPlayingLevel = false;
                     SetState<How2MakeActiveGameState>();
                     // An assignment, not an addition, so the character menu is the only option
                     // left on afterwards.
                     settingOptions = CHARACTER_SELECT_MENU;
                     Uncover(0.5f);
                 }});
}

void How2MakeGameManager::ResetPlayerTutorialProgress() {
    How2MakeProgress::ResetTutorialProgress();
}

// Builds the contents before raising the event, since its listener starts the game and needs the
// player and scene in place. The black cover waits 0.1 seconds, fades for 1 and is then destroyed,
// about 1.1 seconds after loading.
void How2MakeLoadGameState::Startup() {
    gameManager->ResetAllContents();
    const auto fader = Instantiate<Dudu::BlackFader>(gameManager->BlackFaderTemplate,
                                                     gameManager->canvasTransform);
    fader->FadeOut(FadeDelay, FadeTime, {fader, [fader] { Destroy(fader->GetObject()); }});
    if (gameManager->OnGameLoad.HasListeners())
        gameManager->OnGameLoad(Minigames::MinigameInputData());
}

}
