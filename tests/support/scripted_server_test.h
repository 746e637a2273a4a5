#pragma once

#include "network/manager/network_manager.h"
#include "network/wire/lobby_messages.h"
#include "support/engine_test.h"
#include "support/wire_peer.h"

/// The base of tests in which the real network manager talks, over loopback, to a game server that
/// the test plays by hand.
class ScriptedServerTest : public EngineTest {
protected:
    static constexpr uint32_t LocalId = 7;

    /// Runs `addContent` and the start-up hooks, and makes the manager.
    explicit ScriptedServerTest(void (*addContent)() = nullptr);
    /// The network's settings, which last the run, go back as the test found them.
    ~ScriptedServerTest() override { NetworkManager::CurrentNetworkSettings = m_FoundSettings; }

    /// Runs frames, each only once the transport's threads have nothing left to do and what either
    /// side has sent has reached the other's system. With no time
    /// given, enough of them for what the server has sent to be handled.
    static void Pass(double seconds = 0);

    /// Has the manager connect, and takes its login.
    Testing::WirePeer Connect();
    /// The same, with the login answered and a room joined.
    Testing::WirePeer JoinRoom(Bytes snapshot = {});
    /// The frames that the server has got, but for pings.
    static std::vector<Bytes> TakeSent(Testing::WirePeer& server);

    const NetworkSettingsStruct m_FoundSettings = NetworkManager::CurrentNetworkSettings;
    Socket m_Listener = Testing::ListenOnLoopback();
    int m_Port = m_Listener.GetLocalEndPoint().port;
    Ref<NetworkManager> m_Manager;
};
