#pragma once

#include "network/manager/network_settings.h"

namespace Engine {
class Button;
class Text;
}

namespace Network {

/// One entry of the overlay's list of network settings.
class Debug_NetworkOptions_Button : public Behaviour {
public:
    void Init(Ref<NetworkSettings> settings, int index);

    Ref<Button> GetButton() const { return m_Button; }
    Ref<NetworkSettings> GetNetworkSettings() const { return m_NetworkSettings; }
    int GetNetworkSettingsIndex() const { return m_NetworkSettingsIndex; }

private:
    Ref<Text> m_ButtonText;
    Ref<Button> m_Button;
    Ref<NetworkSettings> m_NetworkSettings;
    int m_NetworkSettingsIndex = 0;

    LUM_TYPE(Debug_NetworkOptions_Button)
};

/// The developers' overlay on the real-time connection: ping, traffic and room, a choice of
/// settings, and a way to disconnect. What it shows and the choice are kept on the device.
class Debug_NetworkManager_UI : public Behaviour {
public:
    void OnOptionsSelected();
    void OnClosedOptions();
    void OnNetworkOptionSelected(int index);
    void RefreshNetworkOptions();
    void TogglePing();
    void ToggleInOut();
    void ToggleRoomDetails();
    void DisconnectNow();

private:
    void OnStart() override;
    void OnFrame() override;
    void RefreshTraffic();

    Ref<SceneObject> m_GeneralPanel;
    Ref<SceneObject> m_ConnectionPanel;
    Ref<SceneObject> m_PingPanel;
    std::vector<Ref<SceneObject>> m_InOutPannels;
    Ref<SceneObject> m_RoomDetailsPanels;
    Ref<Text> m_PingLabel;
    Ref<Text> m_UDPInLabel;
    Ref<Text> m_UDPOutLabel;
    Ref<Text> m_PacketLossLabel;
    Ref<Text> m_TCPInLabel;
    Ref<Text> m_TCPOutLabel;
    Ref<Text> m_RoomNameLabel;
    Ref<Text> m_PlayerCountLabel;

    Ref<SceneObject> m_OptionsPanel;
    Ref<Template> m_NetworkOptionsButtonTemplate;
    /// The parent of the option buttons.
    Ref<SceneObject> m_LayoutGroup;
    Ref<Text> m_SelectedIPPortLabel;
    Ref<Text> m_SelectedDomainLabel;
    Ref<Text> m_SelectedGameIdLabel;
    Ref<Text> m_SelectedServerLabel;

    bool m_Initialised = false;
    float m_InOutTimer = 0;

    LUM_TYPE(Debug_NetworkManager_UI)
};

}
