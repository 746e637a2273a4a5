/*
 * Runs the constellation game's flow: it picks the level and difficulty, loads the sky scene in a
 * routine and switches between game states. DoLoadGame fetches levelData and enters the load
 * state, which clears the old sky and calls StartLoadingEnvironment. When the routine ends it
 * calls the state's OnLoaded, which passes the fader to FinishLoad, and then raises onMapLoaded;
 * the first raise calls StartGame. HUD, sky view and drawing controller are reached through the
 * manager, so its references must be set before a state starts.
 */
#include "minigames/brinkwell/constellation/game_manager.h"
#include "minigames/brinkwell/base/brinkwell_base.h"

#include "engine/base/text.h"
#include "minigames/brinkwell/constellation/active_game_state.h"
#include "minigames/brinkwell/constellation/connections.h"
#include "minigames/brinkwell/constellation/controller.h"
#include "minigames/brinkwell/constellation/hud.h"
#include "minigames/brinkwell/constellation/scroll_view.h"
#include "minigames/brinkwell/constellation/star_map.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/loading/level_scene.h"
#include "minigames/framework/menus/brand_options_menu.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/host/mini_game_manager.h"

LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationGameState,
             Engine::Behaviour)
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationLoadGameState,
             Brinkwell::ConstellationNavigation::ConstellationNavigationGameState)
LUM_DESCRIBE(
    Brinkwell::ConstellationNavigation::ConstellationNavigationGameManager,
    Brinkwell::BrinkwellMiniGameBaseManager,
    Fields(onConstellationCompleted, onStarsConnectionCreated, onStarMapOpened, onStarMapShown,
           onMapLoaded, OptionsMenuTemplate, InstructionsScreenTemplate, ObjectivesMessageTemplate,
           StorySceneTemplate, BlackFaderTemplate, StarPulseTemplate, NewConnectionParticleTemplate,
           BreakConnectionParticleTemplate, ConnectionTemplate, ConstellationControllerTemplate,
           gameData, infoData, hud, canvasTransform, currentLevel, currentDifficulty,
           menuMusicAudioClip, gameMusicAudioClip, musicVolume, audioPlayer, audioObject,
           isPlayerPrefenceEnabled, scrollableView, environmentScene),
    Watched(EnvirionmentTemplate, levelData, sessionData, isTouchEnabled, timesShownStarMap),
    Methods(ShowOptionsMenu))

namespace Brinkwell::ConstellationNavigation {
namespace {

using Self = ConstellationNavigationGameManager;
using namespace NavigationPacing;

constexpr float DimmedAlpha = 0.15f;
constexpr char QuitAccept[] = "QUIT";
constexpr int InstructionsOverlayContainer = 3;

}

// The state sits on the same object as the manager, so GetComponent finds it there. The hud
// reference is copied once, at creation; a hud assigned to the manager later is not picked up by
// this state.
void ConstellationNavigationGameState::OnCreate() {
    gameManager = GetComponent<ConstellationNavigationGameManager>();
    hud = gameManager->hud;
}

// The fader goes up before anything is taken away, and the load is started last, when the old sky,
// drawing controller and story scenes have been told to go.
void ConstellationNavigationLoadGameState::Startup() {
    ConstellationNavigationGameManager& manager = *gameManager;
    m_Fader = Instantiate<Dudu::BlackFader>(manager.BlackFaderTemplate, manager.canvasTransform);
    hud->canvasGroup->SetAlpha(0);
    hud->ResetToStart();
    hud->ClearMessages();
    manager.environmentScene->ClearContents();
    manager.RemoveInteractionController();
    manager.ClearStoryScenes();
    manager.StartLoadingEnvironment({this, &ConstellationNavigationLoadGameState::OnLoaded});
}

// The fader made in Startup is handed on here; this state does not take it down itself.
void ConstellationNavigationLoadGameState::OnLoaded() {
    gameManager->FinishLoad(m_Fader);
}

void Self::OnCreate() {
    // The hub's step that keeps the manager across the game's own scene loads: the pause walk
    // reaches it there.
    BrinkwellMiniGameBaseManager::OnCreate();
    // Read once here; ShowInstructions later uses it to choose between the mouse and the touch
    // overlay.
    isTouchEnabled = Input::IsTouchSupported();
    onMapLoaded.Add(this, &Self::OnFirstMapLoaded);
    isStandalone = false;
}

void Self::OnStart() {
    Application::SetTargetFrameRate(TargetFrameRate);
    // A layer that the player switched off stays silent.
    Dudu::AudioManager::ApplyPlayerPreferences();
    // Comes before GetPlayer below, and runs even when the saved record is not used for level and
    // difficulty.
    ConstellationNavigationUtils::InvalidatePlayer(*gameData);
    // With the preference off, level and difficulty keep the values they already have, such as
    // those given through SetLevel and SetDifficulty.
    if (!isPlayerPrefenceEnabled)
        return;
    const ConstellationNavigationPlayerData player = ConstellationNavigationUtils::GetPlayer();
    // A saved level beyond the last one is pulled back: a saved id of 12 with a largest id of 9
    // gives 9.
    currentLevel = std::min(player.selectedLevelId, gameData->GetMaxLevelId());
    currentDifficulty = player.selectedDifficulty;
}

void Self::OnDestroy() {
    ForgetInstance(this);
    BrinkwellMiniGameBaseManager::OnDestroy();
}

// Clears the event before starting, so that later sky loads don't start the game again. RemoveAll
// drops every subscriber, not just this one, so a handler that must hear later loads has to be
// added after the first.
void Self::OnFirstMapLoaded() {
    onMapLoaded.RemoveAll();
    StartGame();
}

void Self::SetRandomLevel(int) {
    currentLevel = Dudu::RandomUtil::GetRandomId(gameData->levels, currentLevel);
}

void Self::DoLoadGame() {
    // Must come before SetState: the load state's Startup leads to StartLoadingEnvironment, which
    // builds the scene path from levelData.
    levelData = gameData->GetLevel(currentLevel);
    SetState<ConstellationNavigationLoadGameState>();
}

void Self::DoStartGame() {
    // Counts openings per attempt; the HUD's ShowStarMap raises it.
    timesShownStarMap = 0;
    SetState<ConstellationNavigationActiveGameState>();
}

void Self::DoEndGame() {
    OnGameEnd(Minigames::MinigameOutputData(""));
}

// A load still running is stopped first, so that two routines don't both replace the sky. The path
// is worked out from levelData at this moment, and changing levelData afterwards doesn't redirect
// the load.
void Self::StartLoadingEnvironment(Action<> onComplete) {
    StopLoadingEnvironment();
    m_LoadEnvironment =
        StartRoutine(LoadEnvironment(gameData->GetScenePath(levelData), std::move(onComplete)));
}

void Self::StopLoadingEnvironment() {
    m_LoadEnvironment.Stop();
}

// The parameters are taken by value because the routine outlives the call that starts it: they are
// kept in the coroutine's own frame, where references to the caller's temporaries would dangle
// after the first suspension.
Routine Self::LoadEnvironment(std::string scenePath, Action<> onComplete) {
    if (EnvirionmentTemplate)
        Destroy(EnvirionmentTemplate);
    // Emptied at once, so the reference does not go on naming the destroyed sky while the next one
    // loads.
    EnvirionmentTemplate = {};
    const auto loaded = std::make_shared<Dudu::LevelSceneLoad>();
    co_await Dudu::LoadLevelRoot(std::move(scenePath), SceneObjectName::ENVIRONMENT,
                                 environmentScene->GetObject(), "The sky", loaded);
    // Without a root the template stays empty, but the steps below still run: the view is reset
    // and both completion signals go out.
    if (loaded->root) {
        loaded->root->SetActive(false);
        loaded->root->SetLocalPosition({});
        loaded->root->SetLocalScale(Vector3::One);
        EnvirionmentTemplate = loaded->root;
    }
    // Emptied before the callbacks, so that one of them can start another load without
    // StopLoadingEnvironment stopping the routine it is being called from.
    m_LoadEnvironment = {};
    scrollableView->ResetToStart();
    scrollableView->SetEnabled(true);
    // The caller's callback comes before the event, so on the first load FinishLoad is called
    // ahead of StartGame.
    if (onComplete)
        onComplete();
    onMapLoaded();
}

// Searched for on each call instead of being cached, since controllers come and go; callers must
// check for an empty result.
Ref<ConstellationNavigationConstellationController> Self::GetInteractionController() const {
    return FindComponent<ConstellationNavigationConstellationController>();
}

void Self::RemoveInteractionController() {
    if (const Ref<ConstellationNavigationConstellationController> controller =
            GetInteractionController())
        Destroy(controller->GetObject());
}

// The view must exist, while the hud, its button and the drawing controller may be absent and are
// then skipped. A controller created after this call does not receive the value.
void Self::SetInteractionEnabled(bool value) {
    scrollableView->isInteractionEnabled = value;
    if (hud && hud->starMapButton)
        hud->starMapButton->SetInteractionEnabled(value);
    if (const Ref<ConstellationNavigationConstellationController> controller =
            GetInteractionController())
        controller->SetInteractionEnabled(value);
}

// The old music stops even when no clip is given, so an empty clip simply means silence. With a
// fade, the track starts at volume 0 and rises to musicVolume; without one it starts at
// musicVolume straight away.
void Self::PlayMusic(Ref<AudioClip> clip, bool fadeIn) {
    StopMusic();
    if (!clip || !Dudu::AudioManager::IsAvailable())
        return;
    Dudu::AudioManager::Instance()->StopAll(audioObject, Dudu::AudioLayerType::MUSIC);
    music.Play(audioObject, clip, fadeIn ? 0 : musicVolume, true);
    if (fadeIn)
        music.FadeTo(*this, musicVolume,
                     {.duration = MusicFadeSeconds, .startDelay = MusicFadeDelay});
}

void Self::PlayAudio(const std::string& name, float volume) {
    if (audioPlayer)
        audioPlayer->PlayAudio(name, volume, Dudu::AudioLayerType::SFX);
}

void Self::PlayStoryScene(const std::string& nodeName, Action<> onComplete) {
    // The game keeps no flag of a story being told.
    Dudu::PlayBrandStoryScene(this, StorySceneTemplate, nodeName, nullptr, std::move(onComplete));
}

// Interaction is switched off here and not switched back on, so whatever follows in onComplete has
// to do that.
void Self::ShowTitleScreen(Action<> onComplete) {
    SetInteractionEnabled(false);
    hud->ShowTitleScreen(TitleDelay, {}, std::move(onComplete));
}

void Self::ShowObjectivesMessage(float startDelay, Action<> onClosed) {
    const std::string medal = Dudu::StringUtil::GetMedalName(currentDifficulty);
    // The info text is a format string held in a variable, so fmt::runtime moves its check from
    // compile time to run time; a placeholder that doesn't fit the medal argument throws.
    ShowObjectivesRequirementMessage(
        this,
        ConstellationNavigationUtils::GetObjectiveLabel(*gameData, currentLevel, currentDifficulty),
        fmt::format(fmt::runtime(SharedStrings::OBJECTIVES_INFO), Strings::ToLower(medal)),
        startDelay, std::move(onClosed));
}

void Self::ShowInstructions(float startDelay, Action<> onClosed) {
    const auto panel =
        Instantiate<Dudu::InstructionScreenPanel>(InstructionsScreenTemplate, canvasTransform);
    // Exactly one of the two overlays is left active, by isTouchEnabled. A missing container or
    // overlay is passed over and the panel still opens.
    if (const Ref<SceneObject> labels = panel->GetLabelContainer(InstructionsOverlayContainer)) {
        const Ref<SceneObject> mouse = labels->FindChild("mouseOverlay");
        const Ref<SceneObject> touch = labels->FindChild("touchOverlay");
        if (mouse)
            mouse->SetActive(!isTouchEnabled);
        if (touch)
            touch->SetActive(isTouchEnabled);
    }
    panel->onClosed = std::move(onClosed);
    panel->AnimateIn(startDelay);
}

void Self::ShowOptionsMenu() {
    const auto menu = ShowBrandOptionsMenu(this, DimmedAlpha, ReopenDelay,
                                           [this](float startDelay, Action<> onClosed) {
                                               ShowInstructions(startDelay, std::move(onClosed));
                                           });
    // Level select opens from the completion of the menu's AnimateOut, so the two screens don't
    // overlap.
    menu->onLevelSelectPress = {this,
                                [this, menu] { menu->AnimateOut({this, &Self::ShowLevelSelect}); }};
    menu->onQuitPress = {this, &Self::AskToQuit};
}

void Self::AskToQuit() {
    AskToQuitGame(this, QuitAccept);
}

}
