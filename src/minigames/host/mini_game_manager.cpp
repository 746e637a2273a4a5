/*
 * Takes the player from an island into a minigame and back. A single manager object is made from a
 * downloaded template at start; it holds the templates and runs the routines, while the state of
 * the current launch is static. A launch records the way back, opens the game's scene, finds the
 * `MiniGameBase` in it and connects it to the common interface and the avatar. The game's
 * `OnGameQuit` then starts the return, which restores settings, waits for the room if need be and
 * only then lifts the loading screen. Trophies are held back from the game's opening until shortly
 * after the return.
 */
#include "minigames/host/mini_game_manager.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/mesh/blank_avatar_mesh.h"
#include "backend/login/login_manager.h"
#include "core/addressable_asset_api.h"
#include "hub/audio/audio_manager.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/host/hub_settings.h"
#include "minigames/host/interface/minigame_common_gui.h"
#include "minigames/host/mini_game_base.h"
#include "network/manager/network_manager.h"
#include "ui/dialogs/vyx_dialog.h"
#include "ui/loading/generic_loading_helpers.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"
#include "world/travel/island_transition_manager.h"
#include "world/tutorial/tutorial_flags.h"

LUM_DESCRIBE(Minigames::MiniGameManager, Engine::Behaviour,
             Fields(m_CommonMinigameGUITemplate, m_BlankAvatarMesh, m_MinigameMedalRewards,
                    m_minigameInfo))
LUM_AT_EVERY_START(BeforeFirstScene, &Minigames::MiniGameManager::Initiailize)

namespace Minigames {
namespace {

constexpr float TrophyDelaySeconds = 2;
// The delayed call that releases the trophies goes by this name, so that a new launch can cancel
// it.
constexpr std::string_view ShowTrophiesCall = "ShowTrophies";
/// The longest that the way back waits for the room.
constexpr double RoomWaitSeconds = 20;
constexpr const char* TutorialScene = "TUTO_island";

/// From the launch until the island is back.
std::optional<HubSettings> SettingsBeforeGame;

void HoldBackTrophies(bool hold) {
    Hub::TrophyProgress::Shared().SetSuppressTrophyUnlocks(hold);
}

}

void MiniGameManager::Initiailize() {
    // The template is a remote asset, so its load waits until the download address is known.
    if (!_instance)
        AddressableAssetAPI::FireOnRemoteDownloadURLValid(&LoadAddressableData);
}

void MiniGameManager::LoadAddressableData() {
    Assets::LoadLater<Template>(TemplateAddress).WhenLoaded(&OnTemplateLoaded);
}

void MiniGameManager::OnTemplateLoaded(Ref<Template> loaded) {
    // A template cut short reads as none, and one that reads may still hold no manager.
    if (!loaded || !loaded->GetComponent<MiniGameManager>()) {
        Log::Error("[MiniGameManager] Could not make the minigame manager from its template.");
        return;
    }
    // Two starts may both have asked for it.
    if (_instance)
        return;
    _instance = Instantiate<MiniGameManager>(loaded);
    _instance->GetObject()->SetName("MinigameManager");
    // Reached only when a manager has really been made; a failed or a second load returns before
    // it.
    OnInitialized();
}

void MiniGameManager::OnCreate() {
    // The manager must outlive the scene changes of a launch, because the load callbacks go on
    // through `_instance`.
    Scenes::Keep(GetObject());
}

void MiniGameManager::OnDestroy() {
    // The next start loads a manager again, and until then the games find none.
    if (_instance == this)
        _instance = nullptr;
}

// The island must be in the model list, because its scene, sprite and name are read from there.
void MiniGameManager::InitializeMiniGame(MiniGameType a_Type, World::IslandID a_LoadedFrom,
                                         const std::string& a_zoneLoadedFrom) {
    const auto island = World::IslandModelList::Instance().GetIslandDataModel(a_LoadedFrom);
    InitializeMiniGame(a_Type, island->GetSceneName(), island->GetSprite(), island->GetIslandName(),
                       a_zoneLoadedFrom);
}

void MiniGameManager::InitializeMiniGame(MiniGameType a_Type, const std::string& a_LoadBackScene,
                                         Ref<Sprite> a_LoadBackSprite,
                                         const std::string& a_LoadBackName,
                                         const std::string& a_zoneLoadedFrom) {
    // Stored before the check for a manager, because `TellTheGameCannotOpen` looks up the game's
    // name and picture by this type.
    m_CurrentMinigameType = a_Type;
    m_sceneLoadedFrom = a_LoadBackScene;
    m_LoadBackSprite = a_LoadBackSprite;
    m_LoadBackName = a_LoadBackName;
    m_zoneLoadedFrom = a_zoneLoadedFrom;
    if (!_instance) {
        Log::Error("[MiniGameManager] No minigame manager is loaded; {} cannot start.",
                   EnumName(a_Type));
        return OnLaunchFailed(&TellTheGameCannotOpen);
    }
    if (World::TutorialFlags::TutorialActive)
        World::TutorialFlags::PlayedTutorialMinigame = true;
    m_CurrentMinigameData = _instance->m_minigameInfo->GetInfoFromMinigameType(a_Type);
    m_CurrentMinigameInputData = MinigameInputData(GetMinigameSaveID());
    // Made before the game's scene opens; `OnIslandLoaded` calls `Restore` on it after the game is
    // gone.
    SettingsBeforeGame.emplace();

    if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance())
        audio->StopMusic();
    // Removing first keeps the handler from being registered twice if an earlier launch never got
    // as far as opening its scene.
    Scenes::OnOpening.Remove(&ReseedAsTheGameOpens);
    Scenes::OnOpening.Add(&ReseedAsTheGameOpens);
    GenericLoadingHelpers::TryLoadScene_AutoLoadingScreen(
        m_CurrentMinigameData.m_MinigameFirstLoadScene, m_CurrentMinigameData.m_MinigameSprite,
        m_CurrentMinigameData.m_MinigameName, true, &OnGameSceneLoaded,
        {LoadingImageDisplayFrame::Circle});
}

void MiniGameManager::ReseedAsTheGameOpens(const std::string&, SceneMode mode) {
    // Scenes opened beside the current one do not count as the game's opening. The handler then
    // removes itself, so scenes that the game opens later do not reseed in mid-play.
    if (mode != SceneMode::Single)
        return;
    Scenes::OnOpening.Remove(&ReseedAsTheGameOpens);
    // A seeded run then plays the game alike however many portals the island has and whatever
    // was drawn on it before.
    Random::Reseed(EnumName(m_CurrentMinigameType));
}

void MiniGameManager::OnGameSceneLoaded(bool succeeded) {
    // The loading screen has told the player why, or the player cancelled it.
    if (!succeeded)
        return OnLaunchFailed({});
    // A player who starts another game within two seconds of coming back still has the last
    // return's call pending. Left alone, it would release the trophies in the middle of this game.
    _instance->CancelCalls(ShowTrophiesCall);
    HoldBackTrophies(true);
    // A first scene without a `MiniGameBase` is taken as a step on the way, and the search is
    // repeated once after the next scene load.
    if (!InitializeFoundGame())
        Scenes::OnLoaded.Add(&OnSecondSceneLoaded);
}

void MiniGameManager::KeepReturnPlace(Vector3 place, const std::string& scene,
                                      bool whereThePlayerStood) {
    // The place counts only together with its scene: `CloseMiniGame` and `OnLaunchFailed` clear it
    // when the player goes to another one. With `whereThePlayerStood` set, the scene also decides
    // where `ReturnScene` leads.
    World::IslandPlayerManager::spawnPointOverride = place;
    m_returnPlaceScene = scene;
    m_returnPlaceStood = whereThePlayerStood;
}

void MiniGameManager::OnLaunchFailed(Action<bool> whenBack) {
    Scenes::OnOpening.Remove(&ReseedAsTheGameOpens);
    // Dropped without a restore, since no game has run that could have changed the settings.
    SettingsBeforeGame.reset();
    // A `MinigamePortal` that began this launch listens here to clear its loading flag, so that it
    // can be tapped again.
    OnMinigame_Finished();
    // The room was left for the launch; loading the island afresh joins one again. A place by
    // the portal of the game that never started would only puzzle the player.
    const std::string island = Scenes::GetActive()->GetName();
    if (island != m_returnPlaceScene || !m_returnPlaceStood)
        World::IslandPlayerManager::spawnPointOverride = {};
    GenericLoadingHelpers::TryLoadScene_AutoLoadingScreen(island, {}, {}, false,
                                                          std::move(whenBack));
}

void MiniGameManager::TellTheGameCannotOpen(bool backOnTheIsland) {
    // A failed load of the island has been told by the loading screen already.
    if (!backOnTheIsland)
        return;
    // The catalogue is reached by itself here, because this message is shown when there is no
    // manager to ask.
    const MinigameInfoData& row =
        MinigameInfo::Get()->GetInfoFromMinigameType(m_CurrentMinigameType);
    const std::string game = row.m_MinigameName.empty() ? "This game" : row.m_MinigameName;
    vyxDialog::DisplayDialog("Oh no!",
                             fmt::format("{} can't open right now. Try again later!", game), "Okay",
                             {}, row.m_MinigameSprite);
}

void MiniGameManager::OnSecondSceneLoaded() {
    // Removed before the search, so that only this one further scene is tried.
    Scenes::OnLoaded.Remove(&OnSecondSceneLoaded);
    if (!InitializeFoundGame())
        Log::Error("MiniGameBase not found even after second scene load. Giving up.");
}

bool MiniGameManager::InitializeFoundGame() {
    const Ref<MiniGameBase> game = FindComponent<MiniGameBase>(Search::SkipDoomed);
    // A game that asked for its avatar while its scene was starting is initialised already.
    if (game && game != m_CurrentMinigame)
        _instance->DoInitializeMiniGame(game, m_CurrentMinigameInputData);
    // True also for a game that was initialised earlier, so that the caller does not wait for a
    // second scene.
    return bool(game);
}

void MiniGameManager::DoInitializeMiniGame(Ref<MiniGameBase> game,
                                           const MinigameInputData& savedData) {
    Log::Info("Doing minigame load");
    // Set before `LoadGame`, because a game may ask for its avatar while loading.
    // `BuildPlayerAvatarNow` would otherwise find no current game and initialise this one again.
    m_CurrentMinigame = game;
    game->OnGameQuit.Add(&CloseMiniGame);
    game->LoadGame(savedData);
    if (!m_CommonMinigameGUI)
        m_CommonMinigameGUI = Instantiate(m_CommonMinigameGUITemplate);
    m_CommonMinigameGUI->Initialize(game);
    if (game->UsePlayerAvatar())
        Avatar::AvatarAssetsManager::GetLocalAppearanceData({this, &Self::OnLocalAppearance});
}

void MiniGameManager::BuildPlayerAvatarNow() {
    if (!m_CurrentMinigame)
        InitializeFoundGame();
    Avatar::AvatarAssetsManager::GetLocalAppearanceData({this, &Self::OnLocalAppearance});
    // If the request above was answered at once, the avatar may exist already. If not, it is built
    // with the last known look, and `OnLocalAppearance` updates it when the answer comes.
    if (!m_CurrentMinigame->m_PlayerAvatar)
        InstantiatePlayerAvatarMesh();
}

void MiniGameManager::OnLocalAppearance(Avatar::AppearancePtr appearance) {
    // The answer may come when there is no current game to dress.
    if (!m_CurrentMinigame || !appearance)
        return;
    const bool hasChanged = !Avatar::IsSameLook(appearance, m_avatarApprearanceData);
    // A copy, because the wardrobe changes the player's own record in place.
    if (hasChanged)
        m_avatarApprearanceData = std::make_shared<Avatar::AvatarAppearanceData>(*appearance);
    // Handed over even when the look is unchanged, because a newly opened game has no appearance
    // data yet.
    m_CurrentMinigame->m_AppearanceData = m_avatarApprearanceData;
    // A second game played with the same look gets no avatar here; it is built when that game
    // calls `GetPlayerCharacter`.
    if (!hasChanged)
        return;
    if (const Ref<SceneObject> avatar = m_CurrentMinigame->m_PlayerAvatar)
        avatar->GetComponent<Avatar::BlankAvatarMesh>()->UpdateAppearance(m_avatarApprearanceData);
    else
        InstantiatePlayerAvatarMesh();
}

void MiniGameManager::InstantiatePlayerAvatarMesh() {
    Log::Info("[MiniGameManager] Instantiating Player Avatar...");
    const auto avatar = Instantiate<Avatar::BlankAvatarMesh>(m_BlankAvatarMesh);
    // Kept out of sight until the game asks for it; `GetPlayerCharacter` makes it active.
    avatar->GetObject()->SetActive(false);
    avatar->UpdateAppearance(m_avatarApprearanceData);
    m_CurrentMinigame->SetPlayerCharacter(avatar->GetObject(), m_avatarApprearanceData);
}

void MiniGameManager::ShowPostGameUI(const MinigameOutputData& result, Action<> replay,
                                     Action<> play, Action<> quit) {
    if (m_CommonMinigameGUI)
        m_CommonMinigameGUI->ShowPostGameUI(result, replay, play, quit);
    else
        Log::Warning("[MiniGameManager] {} was opened by itself and has no result screen.",
                     EnumName(m_CurrentMinigameType));
}

void MiniGameManager::ShowBookAdUI(Action<> quit) {
    if (m_CommonMinigameGUI)
        m_CommonMinigameGUI->ShowBookAdUI(std::move(quit));
    else
        quit();
}

void MiniGameManager::CloseMiniGame() {
    Log::Info("[MiniGameManager] Close Minigame {}", EnumName(m_CurrentMinigameType));
    // A game that is quit from its pause screen leaves the scale at 0, which would freeze the
    // island.
    Time::SetScale(1);
    if (m_CurrentMinigame)
        m_CurrentMinigame->OnGameQuit.Remove(&CloseMiniGame);
    isLoadingOutFromMinigame = true;
    Hub::TrophyProgress::Add("FIRST_MINIGAME");
    const std::string island = ReturnScene();
    // A place on one island means nothing on another.
    if (island != m_returnPlaceScene)
        World::IslandPlayerManager::spawnPointOverride = {};
    // This loading screen does not end by itself: its handle is passed along until `FinishReturn`
    // closes it.
    GenericLoadingHelpers::TryLoadScene_ManualLoadingScreenEnd(
        island, m_LoadBackSprite, m_LoadBackName, false, &OnIslandLoaded);
}

std::string MiniGameManager::ReturnScene() {
    // The tutorial comes first, then the scene where the player stood, then the scene in the
    // game's row. A game whose row names one island, launched by a portal on another, thus returns
    // to the portal's island.
    if (World::TutorialFlags::TutorialActive)
        return TutorialScene;
    // A portal or a character may stand on another island than the game's own, and the player
    // comes back to where they stood.
    if (m_returnPlaceStood && !m_returnPlaceScene.empty())
        return m_returnPlaceScene;
    return m_CurrentMinigameData.m_MinigameScene;
}

void MiniGameManager::OnIslandLoaded(bool succeeded, LoadingHandle loadingScreen) {
    // Only now, because a game's objects may change settings as they are destroyed.
    if (const std::optional<HubSettings> settings = std::exchange(SettingsBeforeGame, {}))
        settings->Restore();
    if (succeeded) {
        _instance->StartRoutine(_instance->FinishWhenInRoom(loadingScreen));
        return;
    }
    // The failed load never reaches `FinishReturn`, so the flag and the hold on trophies are
    // cleared here.
    isLoadingOutFromMinigame = false;
    HoldBackTrophies(false);
    World::IslandManager::ReturnToMainMenuFromError();
}

Routine MiniGameManager::FinishWhenInRoom(LoadingHandle loadingScreen) {
    const Ref<World::IslandManager> island = World::IslandManager::Instance();
    // Only an online player with a full account, outside the tutorial and not yet connected, has a
    // room to wait for. Everyone else goes straight to `FinishReturn`.
    if (island && !island->IsOfflineMode() && !World::TutorialFlags::TutorialActive &&
        !LoginManager::IsGuestAccount() && !NetworkManager::Instance()->IsConnectedToGameServer()) {
        // Shared with the handler, so that the flag lives as long as either of them needs it.
        const auto hasJoined = std::make_shared<bool>(false);
        const Action<> onJoined(this, [hasJoined] { *hasJoined = true; });
        // Measured on the real clock: a wait that begins at 100 seconds gives up once the clock
        // passes 120. The player then gets the island even without a room.
        const double deadline = Time::RealNow() + RoomWaitSeconds;
        NetworkManager::OnRoomJoinedEvent.Add(onJoined);
        co_await WaitUntil([&] {
            return *hasJoined || !island || island->IsOfflineMode() || Time::RealNow() > deadline;
        });
        NetworkManager::OnRoomJoinedEvent.Remove(onJoined);
    }
    FinishReturn(loadingScreen);
}

void MiniGameManager::FinishReturn(const LoadingHandle& loadingScreen) {
    // Lowered before the event, so that its listeners already see the return as over.
    isLoadingOutFromMinigame = false;
    OnMinigame_Finished();
    // The game's own audio manager may have outlived its scene; it is a different class from the
    // hub's, which stays.
    if (const auto gameAudio = FindComponent<Dudu::AudioManager>())
        Destroy(gameAudio->GetObject());
    if (const auto transitions = World::IslandTransitionManager::Instance())
        transitions->ShowRateAppPopup(true);
    LoadingScreenManager::Instance()->EndLoadingScreen(loadingScreen);
    // The delay lets the island appear before trophies earned in the game are shown.
    CallLater(TrophyDelaySeconds, [] { HoldBackTrophies(false); }, ShowTrophiesCall);
}

}
