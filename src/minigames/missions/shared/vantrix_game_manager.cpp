/*
 * Carries a mission game through its start, pauses, restart and end, plays its music and stories,
 * and takes the player back to the hub. A restart runs through LoadGameAction, which RestartGame
 * sets, FinishLoad calls and OnRestartLoaded clears. The Do methods run the game's own step first
 * and then the matching action. The way back is a routine on this object, which is kept past its
 * scene and destroyed at the end.
 */
#include "minigames/missions/shared/vantrix_game_manager.h"

#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/data/names.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/motion/motions.h"

#include "minigames/missions/hub/menu_manager.h"
#include "minigames/missions/hub/scene_loader.h"
#include "minigames/missions/hub/vantrix_minigame.h"

LUM_DESCRIBE(Dudu::Vantrix::VantrixMiniGameBaseManager, Engine::Behaviour,
             Fields(isStandalone, appData, canvasTransform, ClueAwardedMessageTemplate,
                    GameStorySceneTemplate, ClueMissionStorySceneTemplate, SceneLoaderTemplate,
                    LoadingMessageTemplate, ObjectivesMessageTemplate, InstructionsScreenTemplate,
                    OptionsMenuTemplate, AcceptMessageTemplate, BlackFaderTemplate, audioObject,
                    musicAudioClip, musicVolume, currentArea, currentLevel),
             Watched(isPlayingStory), Methods(RestartGame, QuitGame))

namespace Dudu::Vantrix {

namespace {

constexpr float MusicFadeSeconds = 1.5f;
constexpr float MusicFadeDelay = 0.3f;

}

void VantrixMiniGameBaseManager::SetLevel(int area, int level) {
    currentArea = area;
    currentLevel = level;
}

void VantrixMiniGameBaseManager::QuitGame() {
    ReturnToMainMenu();
}

void VantrixMiniGameBaseManager::PlayStoryScene(std::string nodeName, Action<> onComplete) {
    // isPlayingStory is handed over by address so the story can report through it; a mission story
    // passes nullptr and has no such flag.
    PlayBrandStoryScene(this, GameStorySceneTemplate, std::move(nodeName), &isPlayingStory,
                        std::move(onComplete));
}

void VantrixMiniGameBaseManager::PlayMissionStoryScene(std::string nodeName, Action<> onComplete) {
    PlayBrandStoryScene(this, ClueMissionStorySceneTemplate, std::move(nodeName), nullptr,
                        std::move(onComplete));
}

void VantrixMiniGameBaseManager::LetLoadCoverFade() {
    for (const Ref<BlackFader>& fader :
         canvasTransform->GetComponentsInChildren<BlackFader>(Search::WithInactive)) {
        if (const Ref<MotionManager> motions = fader->GetComponent<MotionManager>())
            motions->Resume();
    }
}

void VantrixMiniGameBaseManager::PlayGameMusic() {
    if (!AudioManager::IsAvailable() || !audioObject)
        return;
    const Ref<AudioManager> audio = AudioManager::Instance();
    // Ends the track of an earlier call, which would otherwise play on under the new one.
    audio->StopAll(audioObject);
    const Ref<AudioChannel> music =
        audio->PlayAudioOn(audioObject, musicAudioClip, 1, AudioLayerType::MUSIC, 1, 0, true, true);
    if (!music)
        return;
    // The fade waits 0.3 s before it begins, and without this the track would be heard at its
    // starting volume until then. It reaches musicVolume after 1.8 s in all.
    music->SetVolume(0);
    GetOrAddComponent<MotionManager>()->Add(MakeMotion<AudioSourceVolumeMotion>(
        {MusicFadeSeconds, Linear::easeNone, MusicFadeDelay}, music->audioSource, musicVolume));
}

void VantrixMiniGameBaseManager::Pause() {
    VantrixPlayerUtil::GetHub()->SetPauseablesPaused(true);
}

void VantrixMiniGameBaseManager::Resume() {
    VantrixPlayerUtil::GetHub()->SetPauseablesPaused(false);
}

void VantrixMiniGameBaseManager::RestartGame() {
    m_LoadingMessage = Instantiate(LoadingMessageTemplate);
    // Set before LoadGame, since a load that ends within that call would already need it in
    // FinishLoad.
    LoadGameAction = {this, &VantrixMiniGameBaseManager::OnRestartLoaded};
    LoadGame();
}

void VantrixMiniGameBaseManager::OnRestartLoaded() {
    if (m_LoadingMessage)
        Destroy(m_LoadingMessage);
    // The new play state pauses the game for its intro: resumed first, so that the pause holds.
    Resume();
    // Called directly and not through DoStartGame, so a restart does not fire StartGameAction.
    StartGame();
    LoadGameAction = {};
}

void VantrixMiniGameBaseManager::FinishLoad() {
    LoadGameAction();
}

void VantrixMiniGameBaseManager::DoStartGame() {
    StartGame();
    StartGameAction();
}

void VantrixMiniGameBaseManager::DoEndGame() {
    EndGame();
    EndGameAction();
}

void VantrixMiniGameBaseManager::DoQuitGame() {
    QuitGame();
    QuitGameAction();
}

void VantrixMiniGameBaseManager::ReturnToHub(bool wasChallenge, GameType gameType) {
    const Ref<SceneObject> loader = Instantiate(SceneLoaderTemplate);
    // Both must outlive the change of scene: the routine runs on this object and removes the
    // loader when it is done.
    Scenes::Keep(loader);
    Scenes::Keep(GetObject());
    StartRoutine(ReturnWhenLoaded(loader, wasChallenge, gameType));
}

Routine VantrixMiniGameBaseManager::ReturnWhenLoaded(Ref<SceneObject> loader, bool wasChallenge,
                                                     GameType gameType) {
    // Lives in the routine's frame, so the callback's reference holds across the wait. If it is
    // still false afterwards, the menu is left alone but the clean-up below still runs.
    bool isLoaded = false;
    co_await ClueSceneLoader::LoadScene(std::string(SceneNames::VANTRIX_MAIN_MENU),
                                        {this, [&isLoaded] { isLoaded = true; }});
    if (const Ref<VantrixMenuManager> menu = isLoaded ? VantrixMenuManager::Instance() : nullptr) {
        menu->defaultViewName = VantrixMenuManager::ViewName::GAME_MENU;
        // After a CODE_BREAK challenge the menu is told to scroll to the challenges, with
        // CODE_BREAK as the last game played; otherwise both fields keep their values.
        if (wasChallenge) {
            menu->autoScrollToChallengeMenu = true;
            menu->lastGamePlayed = gameType;
        }
    }
    if (loader)
        Destroy(loader);
    // Comes last because the routine runs on this object, which was kept and so does not go with
    // its old scene.
    Destroy(GetObject());
}

}
