/*
 * Drives a developer's panel that shows live connection figures and switches network settings.
 * Start-up restores the panels' visibility and the settings choice from the device. Each frame
 * then shows either the connected or the unconnected panel and refreshes the labels from
 * `NetworkManager`. Toggles and choices are written back under the keys that start-up reads, so
 * both sides must agree on what a stored number means.
 */
#include "network/developer/debug_network_manager_ui.h"

#include "engine/platform/device_settings.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "network/manager/network_manager.h"

LUM_DESCRIBE(Network::Debug_NetworkOptions_Button, Engine::Behaviour,
             Fields(m_ButtonText, m_Button))
LUM_DESCRIBE(Network::Debug_NetworkManager_UI, Engine::Behaviour,
             Fields(m_GeneralPanel, m_ConnectionPanel, m_PingPanel, m_InOutPannels,
                    m_RoomDetailsPanels, m_PingLabel, m_UDPInLabel, m_UDPOutLabel,
                    m_PacketLossLabel, m_TCPInLabel, m_TCPOutLabel, m_RoomNameLabel,
                    m_PlayerCountLabel, m_OptionsPanel, m_NetworkOptionsButtonTemplate,
                    m_LayoutGroup, m_SelectedIPPortLabel, m_SelectedDomainLabel,
                    m_SelectedGameIdLabel, m_SelectedServerLabel),
             Methods(OnOptionsSelected, OnClosedOptions, TogglePing, ToggleInOut, ToggleRoomDetails,
                     DisconnectNow))

namespace Network {

namespace {

constexpr const char* PREF_PING = "P_EN";
constexpr const char* PREF_INOUT = "P_IO";
constexpr const char* PREF_ROOMDETAILS = "P_RD";
constexpr const char* PREF_SETTINGS = "P_SE";
constexpr float TrafficPeriodSeconds = 1;

using Panels = std::vector<Ref<SceneObject>>;

// Only a stored 1 shows the panels. Any other number hides them, whatever state the scene left
// them in.
void ShowAsStored(const Panels& panels, const char* key) {
    for (const Ref<SceneObject>& panel : panels)
        panel->SetActive(DeviceSettings::GetInt(key) == 1);
}

// Each panel flips from its own state, but one number is stored for the whole group, so the panels
// of a group have to start alike. `ShowAsStored` sees to that: two shown panels both become
// hidden, 0 is stored, and the next start hides both.
void FlipAndStore(const Panels& panels, const char* key) {
    for (const Ref<SceneObject>& panel : panels)
        panel->SetActive(!panel->IsActiveSelf());
    // Speaks for the group through its first panel; `at` throws if the list is empty.
    DeviceSettings::SetInt(key, panels.at(0)->IsActiveSelf() ? 1 : 0);
}

}

// `index` has to be the entry's position in the manager's list of options, since that is the
// number by which a choice is applied and stored.
void Debug_NetworkOptions_Button::Init(Ref<NetworkSettings> settings, int index) {
    m_NetworkSettings = settings;
    m_NetworkSettingsIndex = index;
    const NetworkSettingsStruct& entry = settings->GetSettings();
    m_ButtonText->SetText(fmt::format("{}\n{}:{}\n{}\nGameID : {}", settings->GetName(),
                                      entry.RoutingIP, entry.RoutingPort, entry.RoutingAddress,
                                      entry.GameID));
}

void Debug_NetworkManager_UI::OnStart() {
    ShowAsStored({m_PingPanel}, PREF_PING);
    ShowAsStored(m_InOutPannels, PREF_INOUT);
    ShowAsStored({m_RoomDetailsPanels}, PREF_ROOMDETAILS);
    // The stored number is a position in the options list, so reordering that list changes which
    // settings a device starts with.
    NetworkManager::Instance()->ChangeNetworkSettings(DeviceSettings::GetInt(PREF_SETTINGS));
}

void Debug_NetworkManager_UI::OnFrame() {
    const Ref<NetworkManager> manager = NetworkManager::Instance();
    const bool isConnected = manager->IsConnectedToGameServer();
    m_GeneralPanel->SetActive(isConnected);
    m_ConnectionPanel->SetActive(!isConnected);
    // Without a game server the labels keep their last text and the traffic timer stands still.
    if (!isConnected)
        return;

    m_PingLabel->SetText(fmt::format("Ping : {}ms", manager->GetGameSessionPing()));
    m_InOutTimer += Time::UnscaledDelta();
    if (m_InOutTimer >= TrafficPeriodSeconds) {
        RefreshTraffic();
        // Starts again from zero and drops the overshoot: with frames of 0.4 s the refresh comes
        // at 1.2 s, and the next one 1.2 s later.
        m_InOutTimer = 0;
    }
    m_RoomNameLabel->SetText("Room : " + manager->GetRoomName());
    m_PlayerCountLabel->SetText(
        fmt::format("Players : {}/{}", manager->GetPlayerCount(), manager->GetMaxPlayers()));
}

void Debug_NetworkManager_UI::RefreshTraffic() {
    const Ref<NetworkManager> manager = NetworkManager::Instance();
    m_UDPInLabel->SetText(fmt::format("IN : {}kbps", manager->TakeUDPReceievedBytes()));
    m_UDPOutLabel->SetText(fmt::format("OUT : {}kbps", manager->TakeUDPSentBytes()));
    m_TCPInLabel->SetText(fmt::format("IN : {}kbps", manager->TakeTCPReceievedBytes()));
    m_TCPOutLabel->SetText(fmt::format("OUT : {}kbps", manager->TakeTCPSentBytes()));
    // The loss is a fraction shown as a whole percentage: 0.034 gives "LOSS : 3%".
    m_PacketLossLabel->SetText(fmt::format("LOSS : {:.0f}%", manager->GetPacketLoss() * 100));
}

void Debug_NetworkManager_UI::OnOptionsSelected() {
    m_OptionsPanel->SetActive(!m_OptionsPanel->IsActiveSelf());
    RefreshNetworkOptions();
    // `exchange` returns the old value, so only the first call goes on to build the buttons. Later
    // calls just toggle the panel and refresh the labels, and options added afterwards get no
    // button.
    if (std::exchange(m_Initialised, true))
        return;
    const auto& options = NetworkManager::Instance()->GetNetworkSettingsOptions();
    for (int index = 0; index < std::ssize(options); ++index) {
        const auto option =
            Instantiate<Debug_NetworkOptions_Button>(m_NetworkOptionsButtonTemplate, m_LayoutGroup);
        option->Init(options[index], index);
        // `index` is captured by value, because each button needs its own number after the loop
        // has moved on.
        option->GetButton()->OnClick.Add(this, [this, index] { OnNetworkOptionSelected(index); });
    }
}

void Debug_NetworkManager_UI::OnClosedOptions() {
    m_OptionsPanel->SetActive(false);
}

void Debug_NetworkManager_UI::OnNetworkOptionSelected(int index) {
    NetworkManager::Instance()->ChangeNetworkSettings(index);
    // Comes after the change, so that the labels read the settings now in force and not the
    // previous ones.
    RefreshNetworkOptions();
    DeviceSettings::SetInt(PREF_SETTINGS, index);
}

void Debug_NetworkManager_UI::RefreshNetworkOptions() {
    const NetworkSettingsStruct& settings = NetworkManager::CurrentNetworkSettings;
    m_SelectedServerLabel->SetText("Server Name : " + settings.Name);
    m_SelectedGameIdLabel->SetText(fmt::format("GameID : {}", settings.GameID));
    m_SelectedIPPortLabel->SetText(
        fmt::format("Routing Server IP/Port : {}:{}", settings.RoutingIP, settings.RoutingPort));
    m_SelectedDomainLabel->SetText("Routing Server Domain : " + settings.RoutingAddress);
}

void Debug_NetworkManager_UI::TogglePing() {
    FlipAndStore({m_PingPanel}, PREF_PING);
}

void Debug_NetworkManager_UI::ToggleInOut() {
    FlipAndStore(m_InOutPannels, PREF_INOUT);
}

void Debug_NetworkManager_UI::ToggleRoomDetails() {
    FlipAndStore({m_RoomDetailsPanels}, PREF_ROOMDETAILS);
}

void Debug_NetworkManager_UI::DisconnectNow() {
    NetworkManager::Instance()->DisconnectFromRoutingServer();
    NetworkManager::Instance()->DisconnectFromGameServer();
}

}
