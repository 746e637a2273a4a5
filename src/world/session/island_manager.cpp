/*
 * Carries an island from scene start to leaving, mostly by answering events of the joiner and the
 * network manager. Actions that need a ready island wait in a list until the spawn beacon exists.
 * A failed connection or a refused join leads to offline mode with a locally spawned player. When
 * a connection ends, two flags tell apart a change of room, a wanted exit and a loss; a loss is
 * noted and handled on a later frame, which brings up a notice and then the main menu.
 */
#include "world/session/island_manager.h"

#include "backend/login/login_manager.h"
#include "core/helpers/helper_functions.h"
#include "engine/render/virtual_camera/camera_director.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/books/excerpts/audio_book_excerpt_manager.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/host/mini_game_manager.h"
#include "network/handlers/lobby_inbound.h"
#include "network/island/network_island_joiner.h"
#include "network/manager/network_manager.h"
#include "network/wire/island_messages.h"
#include "ui/developer/cheats/vyx_cheats.h"
#include "ui/loading/generic_loading_helpers.h"
#include "ui/loading/loading_screen_manager.h"
#include "ui/screens/event_ui_screen.h"
#include "ui/stack/popup_ui.h"
#include "world/player/island_player.h"
#include "world/session/island_manager_network_handler.h"
#include "world/session/island_model.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE(World::IslandManager, Engine::Behaviour,
             Fields(m_IslandPlayerManager, m_RewardsScreen), Watched(m_IsReady, m_IsOfflineMode))

namespace World {

using NetworkMessages_Lumtree::CRASH_PLAYER;

namespace {

constexpr float ReturnToMenuSeconds = 3;
constexpr std::string_view MarkedSpotName = "Marked Spot";
constexpr float EnteredReportSeconds = 1;
constexpr std::array BookIslands{IslandID::VRNA, IslandID::PLST, IslandID::BRKW,
                                 IslandID::ZQVU, IslandID::TLMR, IslandID::SKRL};

// Runs after a delay, so the island may be gone by now. If it is still there, the exit goes
// through `LeaveRoom`, which marks the disconnection as wanted; otherwise `OnDisconnected` would
// take it for another loss.
void LoadMainMenu(const LoadingScreenManager::Container& notice) {
    const Ref<NetworkManager> network = NetworkManager::Instance();
    if (network->IsConnectedToGameServer()) {
        if (const Ref<IslandManager> island = IslandManager::Instance())
            island->LeaveRoom();
        else
            network->DisconnectFromGameServer();
    }
    LoadingScreenManager::Instance()->EndLoadingScreen(notice);
    GenericLoadingHelpers::TryLoadScene_AutoLoadingScreen(
        "MainMenu", {}, {}, false, [](bool loaded) {
            if (!loaded)
                Log::Error("[Island Manager] We failed to fallback to the main menu.");
        });
}

}

// Both are defined here because the header only declares `IslandManagerNetworkHandler`, and a
// `unique_ptr` needs the complete type to delete it.
IslandManager::IslandManager() = default;
IslandManager::~IslandManager() = default;

Ref<IslandPlayerManager> IslandManager::Players() {
    const Ref<IslandManager> island = Instance();
    return island ? island->m_IslandPlayerManager : nullptr;
}

Ref<IslandPlayer> IslandManager::LocalPlayer() {
    const Ref<IslandPlayerManager> players = Players();
    return players ? players->GetLocalPlayer() : nullptr;
}

void IslandManager::OnEnable() {
    // Kept for the later reports, including the one in `OnDestroy`.
    m_SceneName = GetObject()->GetScene()->GetName();
    Lobby_Inbound::Instance().AddMessageHandler(CRASH_PLAYER, this, &IslandManager::OnCrashPlayer);
    NetworkIslandJoiner::OnCheckIfReady.Add(this, &IslandManager::CheckIfReady);
    NetworkIslandJoiner::OnActivateOfflineMode.Add(this, &IslandManager::ActivateOfflineMode);
    // The chosen room is handed over once and cleared. It is static and outlives the island, so
    // without the exchange a later join would ask for the same room again.
    NetworkIslandJoiner::OnChooseSession.Add(
        this, [](std::string& gameSessionId) { gameSessionId = std::exchange(m_RoomToJoin, {}); });
    LoginManager::LeaveIslandRoom = {this, &IslandManager::LeaveRoom};
}

void IslandManager::OnDisable() {
    Lobby_Inbound::Instance().RemoveMessageHandler(CRASH_PLAYER);
    NetworkIslandJoiner::OnCheckIfReady.RemoveAllOf(this);
    NetworkIslandJoiner::OnChooseSession.RemoveAllOf(this);
    NetworkIslandJoiner::OnActivateOfflineMode.RemoveAllOf(this);
}

void IslandManager::OnStart() {
    StartRoutine(Begin());
}

Routine IslandManager::Begin() {
    // The handler begins to listen for the joined room in its constructor, so it has to exist
    // before a join comes in.
    m_NetworkHandler = std::make_unique<IslandManagerNetworkHandler>();
    NetworkManager::OnGameServerConnectedEvent.Add(this, &IslandManager::DoWhenConnected);
    NetworkManager::OnConnectionFailedEvent.Add(this, &IslandManager::HandleConnectionTimedOut);
    NetworkManager::OnRoomJoinedFailedEvent.Add(this, &IslandManager::OnJoinRefused);
    if (m_RewardsScreen)
        m_RewardsScreen->Open();
    // The first island of a run makes it, and so does any after it was lost, as to a test's end.
    if (!Hub::AudioBookExcerptManager::Existing())
        co_await SpawnAudioExcerptManager();
    CountVisit();
    co_await Seconds(EnteredReportSeconds);
    Hub::AdobeAnalyticsActions::OnEnteredIsland(m_SceneName);
}

Routine IslandManager::SpawnAudioExcerptManager() {
    const Load<Template> load = Assets::LoadLater<Template>("AudioExcerptManager");
    co_await load;
    // A failed load is only logged, so that `Begin` still goes on to count the visit and report
    // the arrival.
    if (load.HasSucceeded())
        Instantiate(load.GetResult());
    else
        Log::Warning("Failed to load audio book excerpt manager!");
}

void IslandManager::CountVisit() const {
    if (IslandModelList::IsCurrentIsland(IslandID::CIRCLE)) {
        Hub::TrophyProgress::Add("CRCI_TRAVEL");
    } else if (std::ranges::any_of(BookIslands, IslandModelList::IsCurrentIsland)) {
        for (const char* goal : {"BOOK_TRAVEL_3", "BOOK_TRAVEL_6"})
            Hub::DailyGoalsManager::AddUnique(goal, m_SceneName);
    }
}

void IslandManager::OnFrame() {
    // The exchange clears the flag as it reads it, so one loss starts one return and not one on
    // each frame.
    if (std::exchange(m_ReturnToMainMenuFromError, false))
        ReturnToMainMenuFromError();
}

void IslandManager::OnDestroy() {
    // There is no handler if the island is destroyed before `Begin` has run. `ResetMessages` must
    // come before the reset, as it takes the handler out of the lobby's message table.
    if (m_NetworkHandler)
        m_NetworkHandler->ResetMessages();
    m_NetworkHandler.reset();
    Hub::AdobeAnalyticsActions::OnLeftIsland(m_SceneName);
}

// An empty action is not stored while the island is still waiting.
void IslandManager::DoWhenReady(const Action<>& action) {
    if (m_IsReady)
        action();
    else if (action)
        m_OnReady.Add(action);
}

void IslandManager::CheckIfReady() {
    if (!m_IslandPlayerManager->GetSpawnBeacon())
        return;
    // Set before the actions run, so that one which calls `DoWhenReady` itself is served at once
    // and not put in a list.
    m_IsReady = true;
    // The list is emptied before it is raised, so a second check does not run the same actions
    // again.
    std::exchange(m_OnReady, {})();
}

void IslandManager::ActivateOfflineMode(bool a_IsOfflineMode, bool a_ShowPopup) {
    m_IsOfflineMode = a_IsOfflineMode;
    // Raised after the flag is set, so listeners that ask `IsOfflineMode` get the new value.
    // Turning the mode off ends here and spawns nobody.
    OnOfflineModeChanged(a_IsOfflineMode);
    if (!a_IsOfflineMode)
        return;
    // The notice waits for the spawn to report back, so it does not appear before the player does.
    m_IslandPlayerManager->SpawnLocalPlayerForOfflineMode({this, [this, a_ShowPopup] {
                                                               if (a_ShowPopup)
                                                                   ShowOfflinePopup();
                                                           }});
}

void IslandManager::ShowOfflinePopup() const {
    // The minigame host stays from shortly after start-up on, so only a game being played keeps
    // the notice back; else a player who is left alone would never learn why.
    if (Minigames::MiniGameManager::GetCurrentMinigame())
        return;
    if (const Ref<Popup_UI> popup = Popup_UI::Instance()) {
        popup->ShowOneButtonPopup(
            {}, "Oh no! Something's gone wrong!",
            "Our servers are having trouble right now, which means you won't be able to talk or "
            "see other players until it's fixed. You can still run around the Hub and play "
            "minigames in offline mode. You can also use the Newsfeed as you usually would! We are "
            "aware of the issue and we'll get things working as quickly as we can. Check the "
            "Newsfeed for updates from the admins.",
            "OK");
    }
}

void IslandManager::DoWhenConnected() {
    // This handler and `OnDisconnected` take turns: each removes itself when called, and this one
    // adds the other. That keeps a reconnection from leaving either subscribed twice.
    NetworkManager::OnGameServerConnectedEvent.Remove(this, &IslandManager::DoWhenConnected);
    NetworkManager::OnGameServerDisconnectedEvent.Add(this, &IslandManager::OnDisconnected);
    m_OnReady();
}

// The session stays open after a refusal, and without a room nobody would be spawned.
void IslandManager::OnJoinRefused() {
    // `LeaveRoom` marks the coming disconnection as wanted; without that, it would send the player
    // to the main menu instead of letting them play on offline.
    LeaveRoom();
    ActivateOfflineMode(true, true);
}

void IslandManager::OnDisconnected() {
    NetworkManager::OnGameServerDisconnectedEvent.Remove(this, &IslandManager::OnDisconnected);
    // A change of room is tested first, since the island stays and gets ready for the next
    // connection. Each flag is cleared as it is read and so excuses a single disconnection.
    if (std::exchange(m_ManualDisconnection, false))
        return PrepareForAnotherRoom();
    if (!std::exchange(m_LeavingRoom, false))
        m_ReturnToMainMenuFromError = true;
}

// Clears away the old room's players and arms the join and connection handlers again, as both
// removed themselves when they last ran.
void IslandManager::PrepareForAnotherRoom() {
    m_IslandPlayerManager->ReleaseRemotePlayers();
    m_NetworkHandler->ListenForJoin();
    NetworkManager::OnGameServerConnectedEvent.Add(this, &IslandManager::DoWhenConnected);
}

void IslandManager::LeaveRoom(const Action<>& a_OnComplete) {
    // Set before disconnecting, so that `OnDisconnected` finds it even if the event is raised
    // during the call.
    m_LeavingRoom = true;
    NetworkManager::Instance()->DisconnectFromGameServer();
    // Called as soon as the disconnection has been requested; it does not wait for
    // `OnDisconnected`.
    a_OnComplete();
}

void IslandManager::ReturnToMainMenuFromError() {
    Log::Error("[Island Manager] Returning to main menu from error.");
    const auto notice = std::make_shared<CustomHandledProgressContainer>(
        nullptr, "", false, "Lost connection to room, returning to main menu");
    LoadingScreenManager::Instance()->ReplaceLoadingScreen(notice);
    // The delayed call captures the notice and no island, so it does not depend on this one still
    // being there after three seconds.
    HelperFunctions::CallFunctionDelayed(ReturnToMenuSeconds,
                                         {Forever, [notice] { LoadMainMenu(notice); }});
}

void IslandManager::CrashPlayer(uint32_t ownerId) {
    NetworkManager::Instance()->SendNetworkMessage(CRASH_PLAYER, ownerId);
}

// The message names its target, and a client with another owner id ignores it.
void IslandManager::OnCrashPlayer(uint32_t ownerId) const {
    if (ownerId == NetworkManager::Instance()->GetLocalOwnerID())
        Application::RequestQuit();
}

void IslandManager::LoadIslandScene(const std::string& sceneName) {
    Scenes::Load(sceneName);
}

void IslandManager::CheatMenuDraw() {
    vyxCheats::Button("Mark this spot", {this, &IslandManager::MarkLocalPlayerSpot}, "Island");
}

void IslandManager::MarkLocalPlayerSpot() {
    const Ref<IslandPlayer> player = LocalPlayer();
    if (!player)
        return;
    // The old mark is found by the name given below, so there is one mark at a time and using the
    // button again moves it.
    if (const Ref<SceneObject> old = FindObject(MarkedSpotName))
        Destroy(old);
    const Ref<SceneObject> spot = Instantiate(Assets::Load<Template>(MarkedSpotTemplate),
                                              player->GetPosition(), Quaternion::Identity);
    spot->SetName(std::string(MarkedSpotName));
}

}
