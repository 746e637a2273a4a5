/*
 * Plays the servers by hand over loopback sockets and checks what a NetworkManager reports, sends
 * and remembers. The fixture turns the manager's events into short texts in m_Events, and
 * EventsAfter lets time pass and then hands over what has gathered. A test typically accepts the
 * manager's connection as a WirePeer, sends it frames built from a model or written in hex, and
 * compares events, sent frames and log. Handing the events over empties the list, so the order of
 * the expectations matters.
 */
#include "engine/base/outside_work.h"
#include "engine/web/http_listener.h"
#include "engine/web/web.h"
#include "network/handlers/lobby_inbound.h"
#include "network/handlers/routing_inbound.h"
#include "support/scarcity.h"
#include "support/scripted_server_test.h"

using namespace LobbyToClient_Messages;
using namespace Testing;
using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty,
    testing::EndsWith, testing::Not;
namespace Routing = RoutingToClient_Messages;

namespace {

class NetworkManagerTest : public ScriptedServerTest {
protected:
    NetworkManagerTest() {
        Note(NetworkManager::OnGameServerConnectedEvent, "connected");
        Note(NetworkManager::OnRoomJoinedEvent, "joined");
        Note(NetworkManager::OnRoomJoinedFailedEvent, "refused");
        Note(NetworkManager::OnConnectionFailedEvent, "failed");
        Note(NetworkManager::OnGameServerDisconnectedEvent, "disconnected");
        Note(NetworkManager::OnRoutingConnectedEvent, "routing");
        Note(NetworkManager::OnMatchmakeFailedEvent, "no match");
        NetworkManager::OnPlayerJoinedEvent.Add(&m_Listening, [this](const NetworkPlayer& player) {
            m_Events.push_back("+" + player.UserName + player.NetworkPlayerIdentifier.ToString());
        });
        NetworkManager::OnPlayerLeftEvent.Add(&m_Listening, [this](const NetworkPlayer& player) {
            // The manager must tell of a leaving player while it can still be looked up, but
            // already marked as not active. One that dropped the player first would break this
            // lookup.
            EXPECT_FALSE(m_Manager->GetNetworkPlayer(player.NetworkPlayerIdentifier)->IsActive);
            m_Events.push_back("-" + player.NetworkPlayerIdentifier.ToString());
        });
    }

    void Note(Event<>& event, const char* name) {
        event.Add(&m_Listening, [=, this] { m_Events.push_back(name); });
    }

    // Empties m_Events as it returns them, so that an expectation covers just what happened since
    // the one before.
    std::vector<std::string> EventsAfter(double seconds = 0) {
        Pass(seconds);
        return std::exchange(m_Events, {});
    }

    std::vector<std::string> m_Events;
    /// Whose the listeners on the manager's events are, which go with the test.
    const Tracked m_Listening;
};

}

TEST_F(NetworkManagerTest, LogsInJoinsAndKeepsTheRoomsPlayers) {
    WirePeer server = Connect();
    EXPECT_TRUE(OutsideWork::IsInFlight()) << "the login is unanswered";
    // Tag 0A, a four-byte length of 3 with the low byte first, then owner id 7 and a list whose
    // count is written one too high, so that 02 announces the single entry 00. This makes the
    // local player [7.0], and the manager asks for a room without being told to.
    server.Send(FromHex("0A 03000000 07 0200"));
    EXPECT_THAT(EventsAfter(), ElementsAre("+UserName[7.0]", "connected"));
    EXPECT_THAT(TakeSent(server), ElementsAre(FromHex("0B 03000000 00 00 00")));
    EXPECT_TRUE(OutsideWork::IsInFlight()) << "the join is unanswered";

    server.Send(
        JOIN_ROOM.ToClient({true, "Isle 1", "", 2, 20, {6}, "", "", "", "", {{{3, 0}, "Al"}}}));
    server.Send(PLAYER_JOINED.ToClient({4, {0, 1}, "Bo"}));
    // 3.0 is Al's already, so no event may follow. Likewise, of 4.1 and 4.9 in the message after
    // it, only 4.1 is there to leave.
    server.Send(PLAYER_JOINED.ToClient({3, {0}, "Impostor"}));
    server.Send(PLAYER_LEFT.ToClient({4, {1, 9}}));
    server.Send(ADD_NEW_PLAYERS.ToClient({true, {3}}));
    server.Send(UPDATE_CONSOLE_MATCHID.ToClient({"x", 16}));
    EXPECT_THAT(EventsAfter(), ElementsAre("+Al[3.0]", "joined", "+Bo[4.0]", "+Bo[4.1]", "-[4.1]",
                                           "+UserName_1[7.3]"));
    EXPECT_FALSE(OutsideWork::IsInFlight());
    EXPECT_EQ(m_Manager->GetRoomName(), "Isle 1");
    EXPECT_EQ(m_Manager->XboxMatchId, "x");
    // UserName[7.0], Al[3.0], Bo[4.0] and UserName_1[7.3] remain once Bo[4.1] has gone.
    EXPECT_EQ(m_Manager->GetPlayerCount(), 4);
    EXPECT_EQ(m_Manager->GetLocalOwnerID(), 7u);
    // Reading the model uses it up: the same call made again gets a default one, with the value 0.
    EXPECT_EQ(m_Manager->GetRoomJoinedModel<IntModel>().m_Value, 5);
    EXPECT_EQ(m_Manager->GetRoomJoinedModel<IntModel>().m_Value, 0);

    server.Send(DISCONNECT.ToClient());
    // The room empties without a leaving event for each player, so listeners have to take
    // "disconnected" as the end of them all. LocalPlayerCount outlasts the session, with the
    // player added above still in it.
    EXPECT_THAT(EventsAfter(1.1), ElementsAre("disconnected"));
    EXPECT_EQ(m_Manager->GetPlayerCount(), 0);
    EXPECT_EQ(m_Manager->LocalPlayerCount, 2);
}

TEST_F(NetworkManagerTest, AFailedAttemptIsReportedAndLeavesNoJoinArmed) {
    const std::function<void()> failures[] = {
        [&] { m_Manager->ConnectToGameServerGameLift("not an address", m_Port, "old"); },
        [&] { m_Manager->ConnectToGameServerGameLift("127.0.0.1", 1, "old"); },
        [&] { Connect().Close(); }};
    for (const auto& fail : failures) {
        fail();
        EXPECT_THAT(EventsAfter(1.1), Contains("failed").Times(1));
        EXPECT_FALSE(m_Manager->IsConnectingToGame());
        EXPECT_FALSE(OutsideWork::IsInFlight());

        // A plain connection by IP asks for no room. Were the failed attempt's wish to join still
        // kept, the login would set it off and JOIN_ROOM would turn up among the sent tags.
        m_Manager->ConnectToGameServerIP("127.0.0.1", m_Port);
        WirePeer server = WirePeer::AcceptFrom(m_Listener);
        Pass(1.1);
        server.Send(LOGIN.ToClient({LocalId, {0}}));
        Pass();
        EXPECT_THAT(server.TakeTags(), Not(Contains(JOIN_ROOM.Tag)));
        m_Manager->DisconnectFromGameServer();
        EXPECT_THAT(EventsAfter(), ElementsAre("+UserName[7.0]", "connected", "disconnected"));
    }
}

TEST_F(NetworkManagerTest, AnAttemptThatIsGivenUpOrOvertakenLeavesNoGhostInTheRoom) {
    m_Manager->ConnectToGameServerGameLift("127.0.0.1", m_Port, "old");
    WirePeer givenUp = WirePeer::AcceptFrom(m_Listener);
    m_Manager->DisconnectFromGameServer();
    // Two seconds reach past the point at which the connection would have become a session, so the
    // silence shows that giving up reports neither success nor failure.
    EXPECT_THAT(EventsAfter(2), IsEmpty());

    m_Manager->ConnectToGameServerGameLift("127.0.0.1", m_Port, "old");
    // Accepted before JoinRoom makes its own connection, as a listener hands connections out in
    // the order in which they came.
    WirePeer overtaken = WirePeer::AcceptFrom(m_Listener);
    WirePeer server = JoinRoom();
    EXPECT_THAT(TakeSent(server), IsEmpty()) << "one join only";
    for (WirePeer* old : {&givenUp, &overtaken}) {
        EXPECT_THAT(old->TakeTags(), IsEmpty());
        EXPECT_TRUE(old->IsClosed());
    }
}

TEST_F(NetworkManagerTest, OneMadeWhileTheSystemRefusesThreadsFailsEachAttemptUntilItGetsThem) {
    SKIP_WHERE_FEW_DESCRIPTORS_CANNOT_HOLD();
    const Ref<Template> made = Assets::Load<Template>("network/network_manager");
    // The fixture's manager goes first, so that the one made during the shortage can become the
    // Instance.
    DestroyNow(m_Manager->GetObject());
    {
        const FewDescriptors refusing;
        ASSERT_TRUE(refusing.IsSet());
        m_Manager = Instantiate<NetworkManager>(made);
    }
    ASSERT_TRUE(m_Manager);
    EXPECT_EQ(NetworkManager::Instance(), m_Manager);
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("refused a thread [eventfd"),
                                                HasSubstr("refused a thread [eventfd")));
    m_Manager->DisconnectFromGameServer();
    m_Manager->SendNetworkMessage(PING);
    EXPECT_THAT(EventsAfter(), IsEmpty());
    EXPECT_FALSE(m_Manager->IsConnectedToGameServer());

    {
        const FewDescriptors refusing;
        // The shortage covers just this call, so the attempt has to fail without waiting for
        // threads. JoinRoom below shows that the manager asks for them again once they can be had.
        m_Manager->ConnectToGameServerGameLift("127.0.0.1", m_Port, "seat");
    }
    EXPECT_THAT(EventsAfter(), ElementsAre("failed"));
    EXPECT_FALSE(m_Manager->IsConnectingToGame());
    EXPECT_THAT(m_Log.TakeErrors(),
                ElementsAre(HasSubstr("Connect - the system refused a thread")));

    WirePeer server = JoinRoom();
    EXPECT_THAT(EventsAfter(), ElementsAre("+UserName[7.0]", "connected", "joined"));
    // Only the heartbeat, which the system refused at first, finds a session that has ended.
    server.Close();
    EXPECT_THAT(EventsAfter(1.1), ElementsAre("disconnected"));
}

TEST_F(NetworkManagerTest, ARefusedJoinChangesNothingAndASlowLoginResetsTheFlagOnce) {
    WirePeer server = Connect();
    EXPECT_TRUE(m_Manager->IsConnectingToGame());
    Pass(5);
    // Asked twice on purpose: || goes on to the second call only if the first gave false, and the
    // log must hold the time-out once, not once for each call.
    EXPECT_FALSE(m_Manager->IsConnectingToGame() || m_Manager->IsConnectingToGame());
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("TIMED OUT CONNECTING TO GAME SERVER")));

    // Members not named here keep their defaults, among them the first one, which a successful
    // answer sets to true. Al must not be added although the refusal lists him.
    server.Send(JOIN_ROOM.ToClient({.m_RoomName = "No", .m_PlayerModels = {{{3, 0}, "Al"}}}));
    EXPECT_THAT(EventsAfter(), ElementsAre("refused"));
    EXPECT_EQ(m_Manager->GetRoomName(), "");
    EXPECT_TRUE(m_Manager->IsConnectedToGameServer());
}

TEST_F(NetworkManagerTest, HandlersComeAndGoAndABadMessageCostsOnlyItself) {
    // The tag takes two bytes on the wire, with seven bits in each and the low ones first: CF 01
    // is 79 + 1 * 128 = 207.
    constexpr NetworkMessage<UintModel> Number{207};
    WirePeer server = JoinRoom();
    m_Log.TakeWarnings();
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    std::vector<uint32_t> heard;
    inbound.AddMessageHandler(Number, Forever, [](uint32_t) { FAIL() << "replaced"; });
    inbound.AddMessageHandler(Number, Forever, [&](const IncomingMessage&, UintModel number) {
        heard.push_back(number);
        // A handler may take itself away during its own call, and that counts at once: the frame
        // with 3 comes in the same batch and must go unheard.
        if (number.m_Value == 2)
            inbound.RemoveMessageHandler(Number);
    });
    // Five frames in one send: 1, another tag, 207 without the payload that its model needs, then
    // 2 and 3. The bad one costs an error in the log, yet 2 still arrives.
    server.Send(FromHex(
        "CF01 01000000 01  12 00000000  CF01 00000000  CF01 01000000 02  CF01 01000000 03"));
    Pass();
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_THAT(m_Log.TakeErrors(),
                ElementsAre(EndsWith("Message Tag [207] for SessionType [LobbyServer]")));
    inbound.RemoveMessageHandler(Number);
    EXPECT_THAT(m_Log.TakeWarnings(),
                ElementsAre(HasSubstr("Overriding existing handler"),
                            HasSubstr("message [207], but it doesn't exist")));

    {
        // The handler is tied to owner, so the end of this scope has to silence it without a call
        // to RemoveMessageHandler.
        const Tracked owner;
        inbound.AddMessageHandler(Number, &owner, [](uint32_t) { FAIL() << "its owner is gone"; });
    }
    server.Send(Number.ToClient(4));
    Pass();
    // One that takes the place of a handler whose owner is gone, as a later start's manager does,
    // overrides nothing.
    m_Log.TakeWarnings();
    inbound.AddMessageHandler(Number, Forever, [](uint32_t) {});
    EXPECT_THAT(m_Log.TakeWarnings(), Not(Contains(HasSubstr("Overriding existing handler"))));
    // Taken out by hand, because Forever ties it to nothing that ends with the test and the
    // inbound instance is shared.
    inbound.RemoveMessageHandler(Number);
}

TEST_F(NetworkManagerTest, SendsOnlyToAConnectedServerAndSaysGoodbyeOnQuitting) {
    m_Manager->SendNetworkMessage(PING);
    m_Manager->SendNetworkMessage(PING, SessionType::Client);
    EXPECT_THAT(m_Log.TakeWarnings(),
                Contains(EndsWith("Game session is not connected, cannot send message")));
    EXPECT_THAT(m_Log.TakeErrors(),
                ElementsAre("[VYX_NETWORK2] [NetworkManager] Invalid send target: Client"));

    WirePeer server = JoinRoom();
    server.TakeFrames();
    // Waits for the manager's next ping. The answer is then held back for 0.1 s, which has to
    // measure as about 100 ms.
    while (server.TakeTags().empty())
        Pass();
    Pass(0.1);
    server.Send(PING.ToClient());
    Pass();
    EXPECT_NEAR(m_Manager->GetGameSessionPing(), 100, 20);

    Application::ShutDown();
    EXPECT_THAT(server.TakeTags(), ElementsAre(DISCONNECT.Tag));
    // Quitting is not a lost connection: the server gets its goodbye, but the game's listeners
    // hear nothing.
    EXPECT_THAT(m_Events, Not(Contains("disconnected")));
}

TEST_F(NetworkManagerTest, StaysBusyWhileWhatItSendsWaitsForRoomAtAServerThatDoesNotRead) {
    WirePeer server = JoinRoom();
    server.TakeFrames();
    // More than the systems at both ends hold for a connection whose far end reads nothing, so
    // that the frames wait in the game for the socket to take them.
    constexpr int Frames = 256;
    for (int frame = 0; frame < Frames; ++frame)
        m_Manager->SendNetworkMessage(ECHO, {.m_EchoPacket = Bytes(64 * 1024, uint8_t(frame))});
    // 256 frames of 64 KiB make 16 MiB. Busy has to hold through all five looks, 20 ms apart, and
    // not just in the moment after sending.
    for (int look = 0; look < 5; ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_TRUE(m_Manager->IsTransportBusy()) << look;
    }

    Pass();
    EXPECT_FALSE(m_Manager->IsTransportBusy());
    EXPECT_EQ(std::ranges::count(server.TakeTags(), ECHO.Tag), Frames);
}

TEST_F(NetworkManagerTest, ARoutingServersMatchLeadsToItsReservedRoom) {
    EXPECT_FALSE(m_Manager->MatchMake("code", false));
    // One listener serves as both routing and game server, so only the order of connecting tells
    // the two apart.
    NetworkManager::CurrentNetworkSettings.RoutingPort = m_Port;
    m_Manager->ConnectToRouting(2);
    WirePeer routing = WirePeer::AcceptFrom(m_Listener);
    Pass(1.1);
    EXPECT_THAT(TakeSent(routing),
                ElementsAre(FromHex("0A 12000000 02 03 09'UserName' 05'1234' 80 01")));
    routing.Send(Routing::LOGIN.ToClient(99));
    routing.Send(Routing::MATCHMAKE_GAME.ToClient(MatchmakeResultModel::RoomFull));
    routing.Send(Routing::TOURNAMENT_REGISTER.ToClient({TournamentRegisterResult::Fail_Other}));
    EXPECT_THAT(EventsAfter(), ElementsAre("routing", "no match"));
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre("Tournament - Register [Fail_Other]"));

    EXPECT_TRUE(m_Manager->MatchMake("code", true));
    EXPECT_THAT(TakeSent(routing), ElementsAre(FromHex("36 05000000 05'code'")));
    // The result alone sends the manager on to the address and port in it. Its 5 and 6 come back
    // as the first two bytes of the join's payload below.
    routing.Send(Routing::MATCHMAKE_GAME.ToClient({5, 6, "127.0.0.1", m_Port, "", "code"}));
    Pass();
    WirePeer game = WirePeer::AcceptFrom(m_Listener);
    Pass(1.1);
    game.Send(LOGIN.ToClient({LocalId, {0}}));
    Pass();
    EXPECT_THAT(TakeSent(game), ElementsAre(FromHex("0A 11000000 09'UserName' 05'1234' 80 00 02"),
                                            FromHex("0B 03000000 05 06 00")));
    m_Events.clear();
    // With the match made, losing the routing server must neither raise an event nor touch the
    // game session.
    routing.Close();
    EXPECT_THAT(EventsAfter(1.1), IsEmpty());
    EXPECT_FALSE(m_Manager->IsConnectedToRouting());
    EXPECT_TRUE(m_Manager->IsConnectedToGameServer());
}

TEST_F(NetworkManagerTest, KeepsThisGamesTournamentsFromTheDownloadedList) {
    const HttpListener host(0, [](const auto& request, auto& response) {
        EXPECT_EQ(request.path, "/Tournaments/TournamentInfo.txt");
        // Three entries become one: that of game 9 is dropped, and of the two with the id "a" the
        // later one wins.
        response.body =
            R"([{"GameID":1,"TournamentID":"a","Title":"Old"},{"GameID":9,"TournamentID":"b"},
            {"GameID":1,"TournamentID":"a","Title":"New","RevealTime":"2024-03-09T10:00:00"}])";
    });
    // Set before tournaments are switched on, so that the download which this starts goes to the
    // local host.
    Application::SetServerAddress(host.GetAddress());
    NetworkManager::CurrentNetworkSettings.SupportsTournaments = true;
    Pass();
    Web::FinishCalls(20);
    Pass();
    EXPECT_THAT(m_Manager->GetAllTournaments(),
                ElementsAre(testing::AllOf(
                    testing::Field(&TournamentInfoModel::Title, "New"),
                    testing::Field(&TournamentInfoModel::RevealTime, DateTime(2024, 3, 9, 10)))));
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre("Found [1] tournaments."));
}
