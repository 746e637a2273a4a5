/*
 * Lists the game sessions of one island and takes the player into one of them, or offline. The
 * opening method turns guests away, opens the screen and tells the browser which island to list.
 * While open, the browser asks the server for a new list at a fixed interval, and each valid
 * answer replaces the rows. A row passes its session id to the browser, which joins directly on
 * this island, or stores the id and changes scene for another one. Closing drops the rows and runs
 * the methods that lead back to where the player came from.
 */
#include "hub/server_browser/server_browser.h"

#include "backend/login/login_manager.h"
#include "backend/requests/world/session_requests.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "network/island/network_island_joiner.h"
#include "network/manager/network_manager.h"
#include "ui/dialogs/vyx_dialog.h"
#include "world/session/island_manager.h"
#include "world/session/island_model.h"
#include "world/travel/island_transition_manager.h"

LUM_DESCRIBE(Hub::JoinServer_UIButton, Engine::Behaviour,
             Fields(m_RoomName, m_PlayersText, m_JoinRoomButton), Methods(JoinRoom))
LUM_DESCRIBE(Hub::Play_ServerBrowser_UIScreen, Engine::Behaviour,
             Fields(m_ServerListUpdateFrequency, m_JoinServerButtonTemplate, m_ServerBrowserContent,
                    m_NoRoomsFoundText, m_IslandText, m_CloseBrowserMethod, m_OpenOptionsMethod,
                    m_OpenMainUIMethod, m_WorldMapMethod, m_CreateRoomButton, m_GoOfflineButton),
             Watched(m_isOpen),
             Methods(RefreshRoomList, JoinAnyRoom, GoOffline, CloseServerBrowser))
LUM_DESCRIBE(Hub::OpenServerBrowser, Ui::vyxEventScriptableMethod,
             Fields(m_ServerBrowserUI, m_OpenForSpecificIsland, SpecificIslandToOpenFor,
                    SpecificIslandSceneToOpenFor))
LUM_DESCRIBE(Hub::CloseServerBrowser, Ui::vyxEventScriptableMethod, Fields(m_ServerBrowserUI))

namespace Hub {

using World::IslandManager;
using Browser = Play_ServerBrowser_UIScreen;

namespace {

/// The server names a session after the island's scene, which means nothing to a player.
void LeaveSession() {
    // The island manager is told before the connection is dropped, while the check can still see
    // it. The disconnect itself is requested in either case.
    const Ref<NetworkManager> network = NetworkManager::Instance();
    if (network->IsConnectedToGameServer())
        IslandManager::Instance()->NotifyManualRoomDisconnection();
    network->DisconnectFromGameServer();
}

}

void JoinServer_UIButton::Initialise(const GameliftGameSessionModel& session,
                                     Ref<Browser> browser) {
    m_RoomInfo = session;
    m_ServerBrowser = browser;
    m_RoomName->SetText(World::IslandModelList::Instance().GetRoomLabel(session.name));
    m_PlayersText->SetText(
        fmt::format("{}/{}", session.currentPlayerSessionCount, session.maximumPlayerSessionCount));
    // A full room stays in the list with its button off: 7/8 can be joined, 8/8 cannot.
    m_JoinRoomButton->SetInteractable(HasSpace());
}

void JoinServer_UIButton::JoinRoom() {
    if (HasSpace())
        m_ServerBrowser->JoinRoom(m_RoomInfo.gameSessionId);
}

// The counts are a copy from the answer that made this row, so they are only as fresh as the last
// list.
bool JoinServer_UIButton::HasSpace() const {
    return m_RoomInfo.currentPlayerSessionCount < m_RoomInfo.maximumPlayerSessionCount;
}

void Browser::OnStart() {
    // A full interval, so OnFrame does not ask for a list on its first frame.
    m_ServerListUpdateTimer = m_ServerListUpdateFrequency;
    NetworkManager::OnRoomJoinedEvent.Add(this, &Browser::OnRoomJoined);
    NetworkManager::OnRoomJoinedFailedEvent.Add(this, &Browser::OnJoinFailure);
}

void Browser::OnFrame() {
    // The timer runs only while the browser is open, because the subtraction is skipped otherwise.
    // With 5 seconds and frames of 0.1, a list is requested about every 50 frames.
    if (m_isOpen && (m_ServerListUpdateTimer -= Time::Delta()) <= 0)
        RefreshRoomList();
}

void Browser::OnOpen(bool a_OpenForSpecificIsland, const std::string& a_IslandOpenSpecificallyFor,
                     const std::string& a_IslandSceneOpenSpecificallyFor) {
    // These three come first, since the title and the request below both depend on them.
    m_OpenForSpecificIsland = a_OpenForSpecificIsland;
    m_IslandOpenSpecificallyFor = a_IslandOpenSpecificallyFor;
    m_IslandSceneOpenSpecificallyFor = a_IslandSceneOpenSpecificallyFor;
    if (m_IslandText)
        m_IslandText->SetText(IsForAnotherIsland() ? "Rooms on " + m_IslandOpenSpecificallyFor
                                                   : "Rooms on this island");
    m_CreateRoomButton->GetObject()->SetActive(!LoginManager::IsGuestAccount());
    m_GoOfflineButton->GetObject()->SetActive(
        NetworkManager::Instance()->IsConnectedToGameServer());
    // Set before the request, because an answer is dropped while the browser counts as closed.
    m_isOpen = true;
    // Hidden until an answer shows that there really are no rooms.
    m_NoRoomsFoundText->GetObject()->SetActive(false);
    RefreshRoomList();
}

// A browser opened for the very scene the player stands in counts as this island, so joining from
// it needs no travel.
bool Browser::IsForAnotherIsland() const {
    return m_OpenForSpecificIsland &&
           m_IslandSceneOpenSpecificallyFor != GetObject()->GetScene()->GetName();
}

// Another island is asked for by its scene name, this one by its network name.
std::string Browser::GetListedIsland() const {
    return IsForAnotherIsland() ? m_IslandSceneOpenSpecificallyFor
                                : NetworkIslandJoiner::GetIslandNetworkName();
}

void Browser::RefreshRoomList() {
    // Reset before the guest check, so that a guest does not come back here on every frame. A
    // refresh by hand also puts off the next automatic one.
    m_ServerListUpdateTimer = m_ServerListUpdateFrequency;
    if (LoginManager::IsGuestAccount())
        return;
    const std::string island = GetListedIsland();
    const auto onReply = [this, island](const ServerRequest&, const ServerResponse& response) {
        // The island is compared again because the browser may have been closed or reopened for
        // another one since. A late answer for the first island must not fill the list of the
        // second.
        if (m_isOpen && island == GetListedIsland())
            ShowSessions(*response);
    };
    R2UServerManager::Misc_GameLiftListSessions(island, {this, onReply});
}

void Browser::ShowSessions(const HttpServerResponse& response) {
    // The cast gives null for anything but a session list. The rows already shown then stay, as
    // they are cleared only after this check.
    const auto* reply = response.As<HttpServerResponse_Misc_GameLiftListSessions>();
    if (!reply)
        return Log::Error("[VYX_NETWORK] Error getting session list: {}\n{}", response.Error,
                          response.Body);
    CleanupServerList();
    for (const GameliftGameSessionModel& session : reply->m_GameliftGameSessionModels)
        m_JoinServerButtonList
            .emplace_back(Instantiate(m_JoinServerButtonTemplate, m_ServerBrowserContent))
            ->Initialise(session, this);
    m_NoRoomsFoundText->GetObject()->SetActive(m_JoinServerButtonList.empty());
}

void Browser::CleanupServerList() {
    // The member is emptied before the rows are destroyed, so it never holds a destroyed row.
    for (const Ref<JoinServer_UIButton>& row : std::exchange(m_JoinServerButtonList, {}))
        Destroy(row->GetObject());
}

void Browser::JoinRoom(const std::string& a_toJoin) {
    IslandManager::Instance()->ActivateOfflineMode(false, false);
    if (IsForAnotherIsland()) {
        // A static, so the id outlives the scene change. It is empty when any room will do.
        IslandManager::m_RoomToJoin = a_toJoin;
        return OpenLinkedIsland();
    }
    // Set before the join starts, so that OnRoomJoined finds it. With an empty id, from
    // JoinAnyRoom, the browser stays open after joining.
    m_ClosesOnJoin = !a_toJoin.empty();
    LeaveSession();
    FindComponent<NetworkIslandJoiner>()->JoinSession(a_toJoin);
}

void Browser::OnRoomJoined() {
    m_GoOfflineButton->GetObject()->SetActive(true);
    // The event also comes for joins that were not started from a row. Clearing the flag here
    // keeps a later one from closing the browser.
    if (std::exchange(m_ClosesOnJoin, false))
        CloseServerBrowser();
}

void Browser::OpenLinkedIsland() {
    AdobeAnalyticsActions::OnWorldMapIslandOpen(m_IslandOpenSpecificallyFor);
    TrophyProgress::Add("FIRST_ISLAND_LINK");
    // Closing keeps the island's names, so the scene name is still valid for the travel below.
    CloseServerBrowser();
    if (const auto travel = World::IslandTransitionManager::Instance())
        travel->ChangeScene(m_IslandSceneOpenSpecificallyFor);
}

void Browser::GoOffline() {
    LeaveSession();
    IslandManager::Instance()->ActivateOfflineMode(true, false);
    m_GoOfflineButton->GetObject()->SetActive(false);
}

void Browser::CloseServerBrowser() {
    // Cleared before the methods below run, so if one of them leads back here, that call returns
    // at once.
    if (!std::exchange(m_isOpen, false))
        return;
    m_ClosesOnJoin = false;
    CleanupServerList();
    m_CloseBrowserMethod->Run({}, this);
    // The flag is used up only if there is a method to run, and then the next closing does not go
    // back to the options.
    if (m_OpenOptionsMethod && std::exchange(OpenedFromOptions, false)) {
        m_OpenOptionsMethod->Run({}, this);
        m_OpenMainUIMethod->Run({}, this);
    }
    if (m_WorldMapMethod && std::exchange(OpenedFromMap, false))
        m_WorldMapMethod->Run({}, this);
}

bool OpenServerBrowser::TurnGuestAway() {
    if (LoginManager::IsGuestAccount())
        vyxDialog::DisplayDialog(
            "Rooms", "Rooms are for members. Ask a grown-up to help you make an account!");
    return LoginManager::IsGuestAccount();
}

void OpenServerBrowser::Run(Ref<vyxEvent>, Ref<Behaviour>) {
    // Checked before the screen opens, so a guest sees only the dialog.
    if (TurnGuestAway())
        return;
    if (const Ref<Browser> browser = m_ServerBrowserUI->Open()->GetAttachedScript<Browser>())
        browser->OnOpen(m_OpenForSpecificIsland, SpecificIslandToOpenFor,
                        SpecificIslandSceneToOpenFor);
    else
        Log::Warning(
            "[OpenServerBrowser] Could not find attached Play_ServerBrowser_UIScreen script");
}

void CloseServerBrowser::Run(Ref<vyxEvent>, Ref<Behaviour>) {
    if (!m_ServerBrowserUI->IsOpen())
        return;
    // The browser closes itself where it can, so that its rows and flags are cleared too. Closing
    // the bare screen is the fallback.
    if (const Ref<Browser> browser = m_ServerBrowserUI->GetAttachedScript<Browser>())
        return browser->CloseServerBrowser();
    Log::Warning("[CloseServerBrowser] Could not find attached Play_ServerBrowser_UIScreen script");
    m_ServerBrowserUI->Close();
}

}
