/*
 * Drives the game from the hub's load call to the end of a level, one state object at a time. On
 * the first load the saved record fills `currentLevel` and `currentDifficulty`; `DoLoadGame`
 * copies the matching level data, and the load state hides the HUD, clears the old content and
 * starts a routine that brings in the new scene. When that routine reports back, the cover fades
 * and play starts. The states reach the level data, session data and HUD through the manager on
 * their own object. Music, stories and the option screens hang off the same manager and can be
 * called from whichever state is current.
 */
#include "minigames/traps_and_stones/game_manager.h"

#include "minigames/framework/loading/level_scene.h"
#include "minigames/framework/util/random_util.h"

#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/data/names.h"
#include "minigames/framework/data/stored_record.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/traps_and_stones/active_game_state.h"
#include "minigames/traps_and_stones/characters.h"
#include "minigames/traps_and_stones/hud.h"
#include "minigames/traps_and_stones/map.h"
#include "minigames/traps_and_stones/story_resolver.h"

LUM_DESCRIBE(TrapsAndStones::VavavARevozsGameState, Engine::Behaviour)
LUM_DESCRIBE(TrapsAndStones::VavavARevozsLoadGameState, TrapsAndStones::VavavARevozsGameState)
LUM_DESCRIBE(TrapsAndStones::VavavARevozsGameCompleteState, TrapsAndStones::VavavARevozsGameState)
LUM_DESCRIBE_RECORD(TrapsAndStones::JourneyProgressMapTemplateItem, Fields(wordCount, Template))
LUM_DESCRIBE(TrapsAndStones::VavavARevozsTemplateManager, Engine::Behaviour,
             Fields(LocalPlayerTemplate, PellastroCharacterTemplate, TrapCharacterTemplate,
                    ProgressMapTemplateItems))
LUM_DESCRIBE(TrapsAndStones::VavavARevozsGameManager, TrapsAndStones::PellastroMiniGameBaseManager,
             Fields(onLetterSelected, onStoryCompleted, onLevelCompleted, OptionsMenuTemplate,
                    StorySceneTemplate, ObjectivesMessageTemplate, InstructionsScreenTemplate,
                    ResultPassedMessageTemplate, ResultFailedMessageTemplate, BlackFaderTemplate,
                    gameData, hud, canvasTransform, contentContainerTransform, currentLevel,
                    currentDifficulty, menuMusicAudioClip, menuIntroMusicAudioClip,
                    gameMusicAudioClip, musicVolume, audioPlayer, audioObject, menuOptions,
                    isPlayerPrefenceEnabled),
             Watched(levelData, sessionData, isPlayingStory, isTouchEnabled),
             Methods(ShowOptionsMenu, RestartGame))

namespace TrapsAndStones {
namespace {

constexpr int TargetFrameRate = 60;
// The cover waits 0.05 seconds and then takes 1 second to clear, while play is already starting
// beneath it.
constexpr float FadeOutDelay = 0.05f;
constexpr float FadeOutSeconds = 1;
constexpr float TitleDelay = 0.5f;
constexpr float ReopenDelay = 0.5f;
constexpr float DimmedAlpha = 0.15f;

// Filled by the first successful `Instance` call and emptied when the manager is destroyed, so
// that a later game looks up its own templates.
Ref<VavavARevozsTemplateManager> s_Templates;

}

// The look-up is on the state's own object, so a state works only beside the manager. The
// `Startup` methods here use the result unchecked.
void VavavARevozsGameState::OnCreate() {
    gameManager = GetComponent<VavavARevozsGameManager>();
}

// The cover goes up first, so that the clearing below happens behind it. `ResetToStart` also
// builds the new clue button, which must exist before anything calls the HUD's
// `SetInteractionEnabled`.
void VavavARevozsLoadGameState::Startup() {
    VavavARevozsGameManager& manager = *gameManager;
    Instantiate(manager.BlackFaderTemplate, manager.canvasTransform);
    VavavARevozsHud& hud = *manager.hud;
    hud.ResetToStart();
    // Hides the whole HUD through its alpha; it stays unseen until something raises the alpha
    // again, as `SetVisible(true)` does.
    hud.canvasGroup->SetAlpha(0);
    hud.ClearMessages();
    hud.SetAnimatedOut();
    manager.ClearSceneContent();
    manager.ClearStoryScenes();
    manager.StartLoadingLevelSceneContent({this, &VavavARevozsLoadGameState::OnContentLoaded});
}

void VavavARevozsLoadGameState::OnContentLoaded() {
    // `Startup` keeps no reference to the cover, so it is found again under the canvas. Play
    // starts even when there is none.
    const Ref<Dudu::BlackFader> fader =
        gameManager->canvasTransform->GetComponentInChildren<Dudu::BlackFader>();
    if (fader)
        fader->FadeOut(FadeOutDelay, FadeOutSeconds);
    // Does not wait for the fade: the game starts in the same call that begins it.
    gameManager->StartGame();
}

void VavavARevozsGameCompleteState::Startup() {
    gameManager->PlayStoryScene(StoryNames::FINAL_LEVEL_ENDED,
                                {this, &VavavARevozsGameCompleteState::OnStoryTold});
}

void VavavARevozsGameCompleteState::OnStoryTold() {
    // The state hands over to its successor here, so the level's end is shown only once the story
    // has been told.
    gameManager->SetState<VavavARevozsLevelCompleteState>();
}

Ref<VavavARevozsTemplateManager> VavavARevozsTemplateManager::Instance() {
    // A failed search is not remembered: the reference stays empty and the next call searches
    // again. `IsAvailable` comes through here too.
    if (!s_Templates)
        s_Templates = FindComponent<VavavARevozsTemplateManager>();
    return s_Templates;
}

Ref<Template> VavavARevozsTemplateManager::GetJourneyProgressMapTemplate(int wordCount) const {
    // The first exact match wins and there is no nearest fit: with items for 3 and 5 words, a
    // request for 4 gives none.
    for (const JourneyProgressMapTemplateItem& item : ProgressMapTemplateItems) {
        if (item.wordCount == wordCount)
            return item.Template;
    }
    return {};
}

void VavavARevozsGameManager::OnCreate() {
    PellastroMiniGameBaseManager::OnCreate();
    Application::SetTargetFrameRate(TargetFrameRate);
    isTouchEnabled = Input::IsTouchSupported();
    isStandalone = false;
    // The saved selection is applied at the first load only. A handler set before that load takes
    // its place, and the record is then not read here.
    m_OneShotLoad = {this, &VavavARevozsGameManager::ApplySavedSelection};
}

void VavavARevozsGameManager::OnStart() {
    // A layer that the player switched off stays silent.
    Dudu::AudioManager::ApplyPlayerPreferences();
    OnGameLoad.Add(this, &VavavARevozsGameManager::OnGameLoaded);
}

void VavavARevozsGameManager::OnDestroy() {
    ForgetInstance(this);
    s_Templates = {};
    MiniGameBase::OnDestroy();
}

void VavavARevozsGameManager::OnGameLoaded(const Minigames::MinigameInputData&) {
    // The handler is taken out before it runs, so one that it sets itself is kept for the
    // following load. Later loads call an empty action unless a new handler was set.
    std::exchange(m_OneShotLoad, {})();
}

void VavavARevozsGameManager::ApplySavedSelection() {
    // With the preference off, the level and difficulty already set on the manager stand.
    if (!isPlayerPrefenceEnabled)
        return;
    // A record altered by hand may select a difficulty or level that the game has not.
    VavavARevozsUtils::InvalidatePlayer(*gameData);
    // Read after the clean-up above, which may have saved a corrected record.
    const VavavARevozsPlayerData player = VavavARevozsUtils::GetPlayer();
    currentDifficulty = player.selectedDifficulty;
    // Caps the saved level at the highest enabled one: a saved 12 where the highest is 10 becomes
    // 10. With no difficulty selected the level is left as it was.
    if (currentDifficulty != DifficultyOption::NONE)
        currentLevel = std::min(player.selectedLevelId, gameData->GetMaxLevel(currentDifficulty));
}

void VavavARevozsGameManager::SelectCurrentLevel() {
    // This is a copy. A later change of `currentLevel` or `currentDifficulty` does not reach
    // `levelData` until this is called again.
    levelData = gameData->GetLevel(currentLevel, currentDifficulty);
}

void VavavARevozsGameManager::SetRandomLevel(int) {
    // The area is ignored. Only the id changes; `levelData` follows at the next
    // `SelectCurrentLevel`, which `DoLoadGame` makes.
    currentLevel = Dudu::RandomUtil::GetEvenRandomId(gameData->levels, currentLevel);
}

void VavavARevozsGameManager::DoLoadGame() {
    // Must come before the state is set, because the load state takes the scene's path from
    // `levelData`.
    SelectCurrentLevel();
    SetState<VavavARevozsLoadGameState>();
}

void VavavARevozsGameManager::DoStartGame() {
    SetState<VavavARevozsActiveGameState>();
    // Runs after the active state has been set, so the handler can count on `GetCurrentState`
    // being that state. It is emptied first and so runs once.
    std::exchange(m_OneShotStart, {})();
}

void VavavARevozsGameManager::DoEndGame() {
    RaiseGameEnd();
}

void VavavARevozsGameManager::DoQuitGame() {
    LeaveGame();
}

void VavavARevozsGameManager::SetInteractionEnabled(bool value) {
    // Either may be missing, for instance before a level has made its player. The setting belongs
    // to the present player and button; a clue button built later does not inherit it.
    if (localPlayer)
        localPlayer->isInteractionEnabled = value;
    if (hud && hud->clueButton)
        hud->clueButton->SetInteractionEnabled(value);
}

void VavavARevozsGameManager::ClearSceneContent() {
    for (const Ref<SceneObject>& child : contentContainerTransform->GetChildren())
        Destroy(child);
}

void VavavARevozsGameManager::StartLoadingLevelSceneContent(Action<> onComplete) {
    // Set here and not in the routine, so that `IsLoadingContent` is true at once. The path is
    // also worked out now, so a later change of `levelData` does not redirect a load under way.
    m_IsLoadingContent = true;
    StartRoutine(LoadSceneContent(gameData->GetScenePath(levelData), std::move(onComplete)));
}

// Path and callback are taken by value because the routine outlives the call that starts it;
// references would dangle after the first wait.
Routine VavavARevozsGameManager::LoadSceneContent(std::string scenePath, Action<> onComplete) {
    co_await NextFrame();
    // Shared between this routine and the loader, which leaves the loaded root in it.
    const auto loaded = std::make_shared<Dudu::LevelSceneLoad>();
    co_await Dudu::LoadLevelRoot(std::move(scenePath), SceneObjectName::SCENE_CONTENT,
                                 contentContainerTransform, "The level's content", loaded);
    // Cleared before the root is checked, so that a failed load does not count as still loading.
    // Without a root the callback is not made, and the load state does not start play.
    m_IsLoadingContent = false;
    if (!loaded->root)
        co_return;
    // Woken again, so that its components start under the game's container.
    loaded->root->SetActive(false);
    loaded->root->SetActive(true);
    onComplete();
}

Ref<Dudu::AudioChannel> VavavARevozsGameManager::PlayMusic(Ref<AudioClip> audioClip, float volume,
                                                           bool looping, bool stopCurrent,
                                                           Action<> onComplete) {
    // The volume is a share of `musicVolume`: at the default 0.6, a volume of 0.5 plays at 0.3.
    return music.Play(audioObject, audioClip, musicVolume * volume, looping, stopCurrent,
                      std::move(onComplete));
}

void VavavARevozsGameManager::PlayMenuMusic() {
    const Ref<Dudu::AudioChannel> intro = PlayMusic(menuIntroMusicAudioClip, 1, false, true);
    // The loop is chained to the end of the intro, so it starts only if the intro got a channel to
    // play on.
    if (intro)
        intro->onComplete.Add(this, [this] { PlayMusic(menuMusicAudioClip, 1, true, true); });
}

void VavavARevozsGameManager::SetMusicVolume(float value) {
    if (music.channel)
        music.channel->SetVolume(value);
}

void VavavARevozsGameManager::FadeMusicTo(float target, float duration, float startDelay,
                                          Action<> onComplete) {
    // The target is a share of `musicVolume`, unlike the value of `SetMusicVolume`: at 0.6, fading
    // to 0.5 ends at 0.3.
    music.FadeTo(*this, musicVolume * target, {.duration = duration, .startDelay = startDelay},
                 std::move(onComplete));
}

void VavavARevozsGameManager::PlayStoryScene(const std::string& nodeName, Action<> onComplete) {
    PlayBrandStoryScene(StorySceneTemplate, nodeName, isPlayingStory, onStoryCompleted,
                        std::move(onComplete));
}

void VavavARevozsGameManager::ShowTitleScreen(Action<> onComplete) {
    ShowBrandTitleScreen(this, TitleDelay, std::move(onComplete));
}

void VavavARevozsGameManager::ShowObjectivesMessage(float startDelay, Action<> onClosed) {
    // The label is worked out now from the current level and difficulty, not from `levelData`, so
    // both must be set before the call.
    ShowObjectivesRequirementMessage(
        this, VavavARevozsUtils::GetObjectiveLabel(*gameData, currentLevel, currentDifficulty),
        SharedStrings::OBJECTIVES_INFO, startDelay, std::move(onClosed));
}

void VavavARevozsGameManager::ShowInstructions(float startDelay, Action<> onClosed) {
    ShowInstructionScreen(this, startDelay, {}, std::move(onClosed));
}

void VavavARevozsGameManager::ShowOptionsMenu() {
    // The menu gets a way to open the instructions with a delay of its choosing and to hear when
    // they have closed.
    const auto menu = ShowBrandOptionsMenu(this, DimmedAlpha, ReopenDelay,
                                           [this](float startDelay, Action<> onClosed) {
                                               ShowInstructions(startDelay, std::move(onClosed));
                                           });
    menu->onQuitPress = {this, [this, menu] { AskToQuit(menu); }};
}

void VavavARevozsGameManager::AskToQuit(Ref<Dudu::OptionsMenu>) {
    AskToQuitGame(this);
}

void VavavARevozsGameManager::RestartGame() {
    if (const Ref<Dudu::TitleScreen> title = FindComponent<Dudu::TitleScreen>())
        title->AnimateOut();
    SetInteractionEnabled(true);
    // Has to be set before `LoadGame`, whose load event takes it. It also displaces
    // `ApplySavedSelection` if that is still waiting, so the restart keeps the current level and
    // difficulty.
    SetOneShotLoadHandler({this, [this] {
                               SetInteractionEnabled(true);
                               Resume();
                           }});
    LoadGame(Minigames::MinigameInputData());
}

}
