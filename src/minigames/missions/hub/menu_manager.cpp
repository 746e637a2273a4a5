/*
 * Takes the player from the hub's first screen to a running game. Once the player's record is
 * loaded, either the intro plays or ShowGameMenu picks a screen from the recorded progress. Menus
 * report presses through events, and the handlers here slide the old menu out, then open the next
 * one, play a story or call LoadGameScene. Stories and loads span many frames, so their objects
 * are held in members that later callbacks check again. A load ends in HandOver, which destroys
 * this manager, or in ComeBackFromFailedLoad, which brings a menu back.
 */
#include "minigames/missions/hub/menu_manager.h"

#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/back_key.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/missions/hub/challenge_menu.h"
#include "minigames/missions/hub/clue_hunt_menu.h"
#include "minigames/missions/hub/collection_menu.h"
#include "minigames/missions/hub/hub_screens.h"
#include "minigames/missions/hub/scene_loader.h"
#include "minigames/missions/hub/story_resolvers.h"
#include "minigames/missions/hub/vantrix_minigame.h"
#include "minigames/missions/shared/vantrix_game_manager.h"

LUM_DESCRIBE_ENUM(Dudu::Vantrix::VantrixMenuManager::ViewName, MAIN_MENU, GAME_MENU)
LUM_DESCRIBE(Dudu::Vantrix::VantrixMenuManager, Engine::Behaviour,
             Fields(TrainingMenuTemplate, ClueHuntMenuTemplate, ClueHuntProgressTemplate,
                    MainMenuTemplate, OptionsMenuTemplate, IntroStorySceneTemplate,
                    TrainingStorySceneTemplate, SceneLoaderTemplate, musicAudioClip, audioObject,
                    musicVolume, containerTransform, canvasTransform, gameData, defaultViewName,
                    autoScrollToChallengeMenu, lastGamePlayed),
             Methods(ShowOptionsMenu, OnShowClueHuntPress, QuitMenu))

namespace Dudu::Vantrix {

namespace {

using Decisions::Story::StoryManager;

// Together these bring the music to full volume about 1.8 seconds after PlayMusic: 0.3 of silence,
// then a linear rise over 1.5.
constexpr float MusicFadeSeconds = 1.5f;
constexpr float MusicFadeDelay = 0.3f;

/// Where a menu that leaves sideways goes.
const Vector3 TowardLeft = Vector3::Left;
const Vector3 TowardRight = Vector3::Right;

}

// The first screen is opened from the callback, because choosing it reads the player's record. The
// music depends on no record, so it starts without waiting.
void VantrixMenuManager::OnStart() {
    VantrixPlayerUtil::GetHub()->ListenToPlayerDataLoad(
        {this, &VantrixMenuManager::OnPlayerDataLoaded});
    PlayMusic();
}

void VantrixMenuManager::OnPlayerDataLoaded() {
    Log::Info("[CLUES] Initing Game whaey");
    if (VantrixPlayerUtil::GetPlayer().HasPlayedStory(StoryNames::INTRO))
        ShowGameMenu(0);
    else
        PlayIntroStoryScene(0, {this, &VantrixMenuManager::OnIntroStoryPlayCompleted});
}

// Without an audio manager or an audio object the hub stays silent and the menus work as usual.
// Whatever already plays on the object is stopped first, so that two tracks do not overlap.
void VantrixMenuManager::PlayMusic() {
    if (!AudioManager::IsAvailable() || !audioObject)
        return;
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->StopAll(audioObject);
    m_Music = audio->PlayAudioOn(audioObject, musicAudioClip, musicVolume, AudioLayerType::MUSIC, 1,
                                 0, true, true);
    if (!m_Music)
        return;
    // The channel was started at musicVolume. Dropping it to 0 here keeps the fade's delay from
    // being heard at full volume before the rise begins.
    m_Music->SetVolume(0);
    auto fade = MakeMotion<AudioSourceVolumeMotion>(
        {MusicFadeSeconds, Linear::easeNone, MusicFadeDelay}, m_Music->audioSource, musicVolume);
    GetComponent<MotionManager>()->Add(fade);
}

void VantrixMenuManager::OnFrame() {
    // While a game loads, the hub's canvas is going.
    if (!m_Loader && Dudu::BackKey::WasPauseKeyPressed())
        ShowOptionsMenu();
}

void VantrixMenuManager::ShowMainMenu(float startDelay) {
    const auto menu = Instantiate<ClueMainMenu>(MainMenuTemplate, containerTransform);
    menu->onStartGamePress.Add(this, &VantrixMenuManager::OnStartGamePress);
    menu->AnimateIn(startDelay);
}

void VantrixMenuManager::ShowTrainingMenu(float startDelay) {
    const auto menu = Instantiate<ClueTrainingMenu>(TrainingMenuTemplate, containerTransform);
    menu->onGameOptionPress.Add(this, &VantrixMenuManager::OnTrainingGameSelected);
    menu->onBackPress.Add(this, &VantrixMenuManager::OnTrainingBackPress);
    menu->onSkipPress.Add(this, &VantrixMenuManager::OnTrainingSkipPress);
    menu->AnimateIn(startDelay);
}

void VantrixMenuManager::ShowClueHuntMenu(float startDelay) {
    const auto menu = Instantiate<ClueHuntMenu>(ClueHuntMenuTemplate, containerTransform);
    // The clue hunt menu has separate parts with events of their own: a mission press brings only
    // the game, a challenge press also brings a level number, and the back button sits on the top
    // bar.
    menu->missionMenu->onGameOptionPress.Add(this, &VantrixMenuManager::OnMissionGameSelected);
    menu->challengeMenu->onGameOptionPress.Add(this, &VantrixMenuManager::OnChallengeGameSelected);
    menu->hud->onBackPress.Add(this, &VantrixMenuManager::OnClueHuntBackPress);
    menu->AnimateIn(startDelay);
}

void VantrixMenuManager::ShowClueHuntProgressMenu(float startDelay) {
    // This one is placed on the canvas, so it is not among the container's children that
    // ComeBackFromFailedLoad clears away.
    const auto menu =
        Instantiate<ClueHuntPlayerProgressMenu>(ClueHuntProgressTemplate, canvasTransform);
    menu->AnimateIn(startDelay);
}

// The order of the tests is the order of the player's progress, and the first stage not yet done
// wins. A player who has seen the intro and finished the training, but not its closing story, gets
// that story, and its completion handler opens the clue hunt. The delay given here reaches the
// menus only; both stories start with a delay of 0.
void VantrixMenuManager::ShowGameMenu(float startDelay) {
    PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    if (!player.HasPlayedStory(StoryNames::INTRO))
        PlayIntroStoryScene(0, {this, &VantrixMenuManager::OnIntroStoryPlayCompleted});
    else if (!player.IsTrainingComplete())
        ShowTrainingMenu(startDelay);
    else if (player.HasPlayedStory(StoryNames::TRAINING_COMPLETE))
        ShowClueHuntMenu(startDelay);
    else
        PlayTrainingStoryScene(0,
                               {this, &VantrixMenuManager::OnTrainingCompleteStoryPlayCompleted});
}

void VantrixMenuManager::ShowOptionsMenu() {
    // The menu pauses with the hub, so the hub pauses before it is made.
    Pause();
    const auto menu = Instantiate<OptionsMenu>(OptionsMenuTemplate, canvasTransform);
    menu->AnimateIn();
    // Quitting is handed to AnimateOut as its follow-up, so the press itself does not leave the
    // hub. The lambda holds its own reference to the menu, as the local one is gone by the time of
    // the press.
    menu->onQuitPress = {this,
                         [this, menu] { menu->AnimateOut({this, &VantrixMenuManager::QuitMenu}); }};
    menu->onClosePress = {this, &VantrixMenuManager::Resume};
}

// Disabling this component stops OnFrame, so the pause key cannot open a second options menu over
// the first. Each Pause needs a Resume, which undoes both steps in reverse order; closing the
// options menu provides it.
void VantrixMenuManager::Pause() {
    SetEnabled(false);
    VantrixPlayerUtil::GetHub()->SetPauseablesPaused(true);
}

void VantrixMenuManager::Resume() {
    VantrixPlayerUtil::GetHub()->SetPauseablesPaused(false);
    SetEnabled(true);
}

void VantrixMenuManager::QuitMenu() {
    VantrixPlayerUtil::GetHub()->QuitGame();
}

// Creates the story inactive and returns its manager, which gives the caller time to attach
// further listeners before the first frame of the story. Only one story is tracked, in m_Story,
// and the completion handlers find it there to detach from it and destroy it.
Ref<StoryManager> VantrixMenuManager::PlayStoryScene(Ref<Template> scene, float startDelay,
                                                     Action<> onCompleted) {
    if (const Ref<ClueHud> hud = ClueHud::Instance())
        hud->SetClueProgressMenuButtonVisible(false);
    m_Story = Instantiate(scene);
    const Ref<StoryManager> story = m_Story->GetComponent<StoryManager>();
    story->onCompleted.Add(std::move(onCompleted));
    // Shown after the delay: the story starts on its first frame.
    m_Story->SetActive(false);
    // The callback looks at m_Story when it runs, not when it is queued, so a story destroyed
    // during the delay is not activated.
    ComponentExtensions::DelayAction(this, startDelay, {this, [this] {
                                                            if (m_Story)
                                                                m_Story->SetActive(true);
                                                        }});
    return story;
}

void VantrixMenuManager::PlayIntroStoryScene(float startDelay, Action<> onCompleted) {
    const Ref<StoryManager> story =
        PlayStoryScene(IntroStorySceneTemplate, startDelay, std::move(onCompleted));
    // The branch choice is an event of the intro's own resolver. With a resolver of another type
    // the cast gives null, and the story plays without a branch being recorded from it.
    if (const auto resolver =
            story->eventResolver.As<Decisions::Story::Vantrix::Intro::IntroStoryEventResolver>())
        resolver->onFamilyBranchSelected.Add(this, &VantrixMenuManager::OnFamilyBranchSelected);
}

void VantrixMenuManager::PlayTrainingStoryScene(float startDelay, Action<> onCompleted) {
    PlayStoryScene(TrainingStorySceneTemplate, startDelay, std::move(onCompleted));
}

// The progress is saved before the event is raised, so listeners that read the record find the new
// mission time. The handlers are detached before the story object is destroyed, and the training
// menu follows after half a second.
void VantrixMenuManager::OnIntroStoryPlayCompleted() {
    if (const Ref<StoryManager> story = m_Story ? m_Story->GetComponent<StoryManager>() : nullptr) {
        story->onCompleted.Remove(this, &VantrixMenuManager::OnIntroStoryPlayCompleted);
        if (const auto resolver =
                story->eventResolver
                    .As<Decisions::Story::Vantrix::Intro::IntroStoryEventResolver>())
            resolver->onFamilyBranchSelected.Remove(this,
                                                    &VantrixMenuManager::OnFamilyBranchSelected);
    }
    PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    player.SetStoryPlayed(StoryNames::INTRO);
    player.SetMissionLastPlayedTimeAsAvailable();
    VantrixPlayerUtil::SavePlayer(player);
    onPlayerMissionTimeChanged();
    if (m_Story)
        Destroy(m_Story);
    ShowTrainingMenu(0.5f);
}

void VantrixMenuManager::OnTrainingCompleteStoryPlayCompleted() {
    if (const Ref<StoryManager> story = m_Story ? m_Story->GetComponent<StoryManager>() : nullptr)
        story->onCompleted.Remove(this, &VantrixMenuManager::OnTrainingCompleteStoryPlayCompleted);
    PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    // This mark is what makes ShowGameMenu open the clue hunt from now on instead of playing the
    // closing story again.
    player.SetStoryPlayed(StoryNames::TRAINING_COMPLETE);
    VantrixPlayerUtil::SavePlayer(player);
    if (m_Story)
        Destroy(m_Story);
    ShowClueHuntMenu(0.5f);
}

// The branch is saved in the middle of the intro, while the intro is marked as played only at its
// end. A player who leaves in between sees the intro again, and the new choice overwrites this
// one.
void VantrixMenuManager::OnFamilyBranchSelected(FamilyBranchType branchType) {
    PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    player.branchType = branchType;
    VantrixPlayerUtil::SavePlayer(player);
}

// No member holds the open menu, so the handlers look it up when they need it and skip the
// animation if it is gone. The next menu is given a short delay to let this one start leaving.
void VantrixMenuManager::OnStartGamePress() {
    if (const Ref<ClueMainMenu> menu = FindComponent<ClueMainMenu>())
        menu->AnimateOut(0);
    ShowGameMenu(0.2f);
}

void VantrixMenuManager::OnTrainingGameSelected(GameType gameType) {
    if (const Ref<ClueTrainingMenu> menu = FindComponent<ClueTrainingMenu>())
        menu->AnimateOut(0, TowardLeft);
    // The lambda runs in LoadAndHandOver once the game's manager is found and before DoLoadGame,
    // so the level is settled before the game loads it.
    LoadGameScene(gameType,
                  {this, [](Ref<VantrixMiniGameBaseManager> game) { game->SetTutorialLevel(); }});
}

void VantrixMenuManager::OnTrainingBackPress() {
    if (const Ref<ClueTrainingMenu> menu = FindComponent<ClueTrainingMenu>())
        menu->AnimateOut(0, TowardRight);
    ShowMainMenu(0.5f);
}

void VantrixMenuManager::OnTrainingSkipPress() {
    PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    // Replaces the recorded list with the same three games that the training menu offers, whatever
    // was done before. The closing story then plays just as it does after real training, with the
    // same completion handler.
    player.trainingProgress = {GameType::CODE_BREAK, GameType::MINE_DIVE, GameType::MISSION_LASER};
    VantrixPlayerUtil::SavePlayer(player);
    if (const Ref<ClueTrainingMenu> menu = FindComponent<ClueTrainingMenu>())
        menu->AnimateOut(0, TowardLeft);
    PlayTrainingStoryScene(0.5f, {this, &VantrixMenuManager::OnTrainingCompleteStoryPlayCompleted});
}

void VantrixMenuManager::OnMissionGameSelected(GameType gameType) {
    LoadGameScene(gameType,
                  {this, [](Ref<VantrixMiniGameBaseManager> game) { game->SetLevel(2); }});
}

void VantrixMenuManager::OnChallengeGameSelected(GameType gameType, int levelNum) {
    if (const Ref<ClueHuntMenu> menu = FindComponent<ClueHuntMenu>())
        menu->AnimateOut(0);
    // The level number is captured by value because the lambda runs frames after this handler has
    // returned. A press on challenge level 3 ends in SetLevel(1, 3).
    LoadGameScene(gameType, {this, [levelNum](Ref<VantrixMiniGameBaseManager> game) {
                                 game->SetLevel(1, levelNum);
                             }});
}

void VantrixMenuManager::OnClueHuntBackPress() {
    if (const Ref<ClueHuntMenu> menu = FindComponent<ClueHuntMenu>())
        menu->AnimateOut(0);
    ShowMainMenu(0.3f);
}

// A game without a scene, or a request made while another load is under way, is logged and
// dropped, and onSceneLoaded is then never called.
void VantrixMenuManager::LoadGameScene(GameType gameType,
                                       Action<Ref<VantrixMiniGameBaseManager>> onSceneLoaded) {
    const std::string_view path = SceneNames::ForGame(gameType);
    if (path.empty()) {
        Log::Error("[CLUES] There is no game {} to load", int(gameType));
        return;
    }
    if (m_Loader) {
        Log::Warning("[CLUES] A game is already loading, so game {} waits", int(gameType));
        return;
    }
    // The scene is noted before Keep takes the hub out of it, since a failed load has to put the
    // hub back there. Both the loader and this object must outlive the scene change: one shows the
    // picture, the other runs the routine.
    m_HomeScene = GetObject()->GetScene();
    m_Loader = Instantiate(SceneLoaderTemplate);
    Scenes::Keep(m_Loader);
    Scenes::Keep(GetObject());
    StartRoutine(LoadAndHandOver(m_Loader, std::string(SceneNames::FileName(path)),
                                 std::move(onSceneLoaded)));
}

// The parameters are taken by value because the routine goes on long after LoadGameScene has
// returned, and its frame has to own them.
Routine VantrixMenuManager::LoadAndHandOver(Ref<SceneObject> loader, std::string sceneName,
                                            Action<Ref<VantrixMiniGameBaseManager>> onSceneLoaded) {
    bool isLoaded = false;
    // LoadScene skips its callback on failure, so the flag stays false then. It lives in the
    // routine's frame, which is why the callback can write to it by reference across the wait.
    co_await ClueSceneLoader::LoadScene(sceneName, {this, [&isLoaded] { isLoaded = true; }});
    Ref<VantrixMiniGameBaseManager> game;
    // Only the roots of the new scene are searched, and the search ends at the first one named
    // GameManager. A failed load, a missing root and a root without the component all leave the
    // game null and share the way back below.
    if (const Ref<Scene> scene = isLoaded ? Scenes::Find(sceneName) : nullptr) {
        for (const Ref<SceneObject>& root : scene->GetRoots()) {
            if (root->GetName() == "GameManager") {
                game = root->GetComponent<VantrixMiniGameBaseManager>();
                break;
            }
        }
        if (!game)
            Log::Error("[CLUES] The scene \"{}\" has no GameManager to hand over to", sceneName);
    }
    if (!game) {
        if (loader)
            Destroy(loader);
        ComeBackFromFailedLoad();
        co_return;
    }
    // The order matters: HandOver reads m_Game, the level has to be picked before loading, and
    // LoadGameAction has to be set before DoLoadGame, which may call it.
    m_Game = game;
    game->isStandalone = false;
    onSceneLoaded(game);
    game->LoadGameAction = {this, &VantrixMenuManager::HandOver};
    game->DoLoadGame();
}

void VantrixMenuManager::ComeBackFromFailedLoad() {
    if (m_HomeScene) {
        // Nothing took the hub's place: it goes back into its own scene, so that it leaves with
        // it, and opens its menu afresh, as the one that was shown may have left already.
        Scenes::MoveTo(GetObject()->GetRoot(), m_HomeScene);
        for (const Ref<SceneObject>& view : containerTransform->GetChildren())
            Destroy(view);
        ShowGameMenu(0);
        return;
    }
    // A scene without a game took the hub's place: the hub's scene comes back, as it does when a
    // game ends, and its own manager opens the menu.
    const Ref<SceneObject> loader = Instantiate(SceneLoaderTemplate);
    Scenes::Keep(loader);
    // The routine runs on the new loader, not on this manager, because the manager is destroyed
    // just below and could not see it through.
    loader->GetComponent<ClueSceneLoader>()->StartRoutine(LoadTheHubAgain(loader));
    Destroy(GetObject()->GetRoot());
}

// Static because the manager that started it is gone while it runs. LoadScene returns after a
// failure too, so the loader is removed either way.
Routine VantrixMenuManager::LoadTheHubAgain(Ref<SceneObject> loader) {
    co_await ClueSceneLoader::LoadScene(std::string(SceneNames::VANTRIX_MAIN_MENU), [] {});
    if (loader)
        Destroy(loader);
}

// The game is started while the loader's picture still covers the screen, and only then is the
// loader removed. Clearing LoadGameAction first drops the game's link to this manager, whose own
// object is destroyed last.
void VantrixMenuManager::HandOver() {
    const Ref<VantrixMiniGameBaseManager> game = m_Game;
    game->LoadGameAction = {};
    game->DoStartGame();
    if (m_Loader)
        Destroy(m_Loader);
    Destroy(GetObject());
}

}
