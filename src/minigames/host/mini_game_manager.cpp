#include "minigames/host/mini_game_manager.h"

#include "core/addressable_asset_api.h"
#include "hub/audio/audio_manager.h"
#include "minigames/host/hub_settings.h"
#include "minigames/host/mini_game_base.h"
#include "ui/loading/generic_loading_helpers.h"

LUM_DESCRIBE(Minigames::MiniGameManager, Engine::Behaviour,
             Fields(m_BlankAvatarMesh, m_MinigameMedalRewards, m_minigameInfo))
LUM_START_UP(BeforeFirstScene, &Minigames::MiniGameManager::Initiailize)

namespace Minigames {
namespace {

constexpr float TrophyDelaySeconds = 2;

/// From the launch until the island is back.
std::optional<HubSettings> SettingsBeforeGame;

}

void MiniGameManager::Initiailize() {
    AddressableAssetAPI::FireOnRemoteDownloadURLValid(&LoadAddressableData);
}

void MiniGameManager::LoadAddressableData() {
    Assets::LoadLater<Template>(TemplateAddress).WhenLoaded(&OnTemplateLoaded);
}

void MiniGameManager::OnTemplateLoaded(Ref<Template> loaded) {
    if (!loaded) {
        Log::Error("[MiniGameManager] Could not make the minigame manager from its template.");
        return;
    }
    _instance = Instantiate<MiniGameManager>(loaded);
    _instance->GetObject()->SetName("MinigameManager");
    OnInitialized();
}

void MiniGameManager::OnCreate() {
    Scenes::Keep(GetObject());
}

void MiniGameManager::InitializeMiniGame(MiniGameType a_Type, World::IslandID a_LoadedFrom,
                                         const std::string& a_zoneLoadedFrom) {
    // TODO(wire): IslandModelList
}

void MiniGameManager::InitializeMiniGame(MiniGameType a_Type, const std::string& a_LoadBackScene,
                                         Ref<Sprite> a_LoadBackSprite,
                                         const std::string& a_LoadBackName,
                                         const std::string& a_zoneLoadedFrom) {
    m_CurrentMinigameType = a_Type;
    m_sceneLoadedFrom = a_LoadBackScene;
    m_LoadBackSprite = a_LoadBackSprite;
    m_LoadBackName = a_LoadBackName;
    m_zoneLoadedFrom = a_zoneLoadedFrom;
    // TODO(wire): DedodiviVidavu_TutorialManager::PlayedTutorialMinigame
    m_CurrentMinigameData = _instance->m_minigameInfo->GetInfoFromMinigameType(a_Type);
    m_CurrentMinigameInputData = MinigameInputData(GetMinigameSaveID());
    SettingsBeforeGame.emplace();

    if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance())
        audio->StopMusic();
    GenericLoadingHelpers::TryLoadScene_AutoLoadingScreen(
        m_CurrentMinigameData.m_MinigameFirstLoadScene, m_CurrentMinigameData.m_MinigameSprite,
        m_CurrentMinigameData.m_MinigameName, true, &OnGameSceneLoaded,
        {LoadingImageDisplayFrame::Circle});
}

void MiniGameManager::OnGameSceneLoaded(bool succeeded) {
    if (!succeeded)
        return OnLaunchFailed();
    // TODO(wire): TrophyProgress::SuppressTrophyUnlocks
    if (!InitializeFoundGame())
        Scenes::OnLoaded.Add(&OnSecondSceneLoaded);
}

void MiniGameManager::OnLaunchFailed() {
    SettingsBeforeGame.reset();
    OnMinigame_Finished();
    // The room was left for the launch; loading the island afresh joins one again.
    GenericLoadingHelpers::TryLoadScene_AutoLoadingScreen(Scenes::GetActive()->GetName());
}

void MiniGameManager::OnSecondSceneLoaded() {
    Scenes::OnLoaded.Remove(&OnSecondSceneLoaded);
    if (!InitializeFoundGame())
        Log::Error("MiniGameBase not found even after second scene load. Giving up.");
}

bool MiniGameManager::InitializeFoundGame() {
    const Ref<MiniGameBase> game = FindComponent<MiniGameBase>(Search::SkipDoomed);
    // A game that asked for its avatar while its scene was starting is initialised already.
    if (game && game != m_CurrentMinigame)
        _instance->DoInitializeMiniGame(game, m_CurrentMinigameInputData);
    return bool(game);
}

void MiniGameManager::DoInitializeMiniGame(Ref<MiniGameBase> game,
                                           const MinigameInputData& savedData) {
    Log::Info("Doing minigame load");
    m_CurrentMinigame = game;
    game->OnGameQuit.Add(&CloseMiniGame);
    game->LoadGame(savedData);
    // TODO(wire): MinigameCommonGUI
}

void MiniGameManager::InstantiatePlayerAvatarMesh() {
    // TODO(wire): BlankAvatarMesh
}

void MiniGameManager::ShowPostGameUI(const MinigameOutputData& result, Action<> replay,
                                     Action<> play, Action<> quit) {
    // TODO(wire): MinigameCommonGUI
}

void MiniGameManager::ShowBookAdUI(Action<> quit) {
    // TODO(wire): MinigameCommonGUI
}

void MiniGameManager::CloseMiniGame() {
    Log::Info("[MiniGameManager] Close Minigame {}", EnumName(m_CurrentMinigameType));
    Time::SetScale(1);
    if (m_CurrentMinigame)
        m_CurrentMinigame->OnGameQuit.Remove(&CloseMiniGame);
    isLoadingOutFromMinigame = true;
    // TODO(wire): TrophyProgress FIRST_MINIGAME
    GenericLoadingHelpers::TryLoadScene_ManualLoadingScreenEnd(
        m_CurrentMinigameData.m_MinigameScene, m_LoadBackSprite, m_LoadBackName, false,
        &OnIslandLoaded);
}

void MiniGameManager::OnIslandLoaded(bool succeeded, LoadingHandle loadingScreen) {
    // Only now, because a game's objects may change settings as they are destroyed.
    if (const std::optional<HubSettings> settings = std::exchange(SettingsBeforeGame, {}))
        settings->Restore();
    // TODO(wire): IslandManager
    _instance->StartRoutine(_instance->FinishWhenInRoom(loadingScreen));
}

Routine MiniGameManager::FinishWhenInRoom(LoadingHandle loadingScreen) {
    FinishReturn(loadingScreen);
    co_return;
}

void MiniGameManager::FinishReturn(const LoadingHandle& loadingScreen) {
    isLoadingOutFromMinigame = false;
    OnMinigame_Finished();
    LoadingScreenManager::Instance()->EndLoadingScreen(loadingScreen);
    CallLater(TrophyDelaySeconds, [] {});
}

}
