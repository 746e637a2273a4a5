#include "support/scripted_server_test.h"

using namespace LobbyToClient_Messages;
using Testing::WirePeer;

ScriptedServerTest::ScriptedServerTest(void (*addContent)()) {
    if (addContent)
        addContent();
    Application::Start();
    m_Manager = Instantiate<NetworkManager>(Assets::Load<Template>("network/network_manager"));
}

void ScriptedServerTest::Pass(double seconds) {
    const double end = Time::RealNow() + seconds;
    const auto settle = [] {
        ASSERT_TRUE(Testing::Eventually([] {
            Testing::WirePeer::AcknowledgeWhatHasArrived();
            return !NetworkManager::Instance()->IsTransportBusy();
        }));
    };
    do {
        settle();
        RunFrames();
    } while (Time::RealNow() < end);
    settle();
}

WirePeer ScriptedServerTest::Connect() {
    m_Manager->ConnectToGameServerGameLift("127.0.0.1", m_Port, "seat");
    WirePeer server = WirePeer::AcceptFrom(m_Listener);
    Pass(1.1);
    EXPECT_EQ(server.Receive(LOGIN.Tag).ExtractMessageBytes(0),
              Testing::FromHex("09'UserName' 05'1234' 80 05'seat' 02"));
    return server;
}

WirePeer ScriptedServerTest::JoinRoom(Bytes snapshot) {
    WirePeer server = Connect();
    server.Send(LOGIN.ToClient({LocalId, {0}}));
    Pass();
    server.Receive(JOIN_ROOM.Tag);
    server.Send(JOIN_ROOM.ToClient({.m_Result = true,
                                    .m_RoomName = "Isle 1",
                                    .m_MaxUserCount = 20,
                                    .m_GameSpecificData = snapshot}));
    Pass();
    return server;
}

std::vector<Bytes> ScriptedServerTest::TakeSent(WirePeer& server) {
    std::vector<Bytes> frames;
    for (const IncomingMessage& frame : server.TakeFrames()) {
        if (frame.Tag != PING.Tag)
            frames.push_back(frame.Packet);
    }
    return frames;
}
