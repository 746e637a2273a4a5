/*
 * Tests the transport layer over real loopback sockets: TCP sessions, the UDP channel beside them,
 * discovery, worker threads and the bare socket. Most tests use a module on a stepped clock, which
 * moves only when Pass advances it, so that waits of many seconds take next to no time. The
 * module's threads report through callbacks that Watch turns into texts, and Pass returns these
 * once the workers are quiet. The last two tests use Worker and Socket directly, without the
 * fixture.
 */
#include "network/transport/socket_handler.h"
#include "network/transport/tcp_module.h"
#include "network/transport/udp_client_module.h"
#include "support/log_watch.h"
#include "support/own_process.h"
#include "support/scarcity.h"
#include "support/wire_peer.h"

using namespace Network;
using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// A TCP module on a stepped clock, and a scripted server for it.
class Transport : public testing::Test {
protected:
    Transport() {
        Watch(module);
        Pass(0);
    }

    void Watch(CommModuleBase& watched) {
        // By the order in which the test saw the ids: the ids are the run's, and a test's first
        // may be one that a session of an earlier test freed.
        watched.OnNewSession = [this](const SessionPtr& added) {
            session = added;
            size_t number = 0;
            {
                const std::lock_guard lock(mutex);
                // try_emplace keeps the number of an id seen before and gives a new one the next:
                // the first id is 1, the second 2, and a session that gets the first id again is
                // once more "new 1".
                number = ids.try_emplace(added->GetSessionID(), ids.size() + 1).first->second;
            }
            // Called after the lock's scope has closed, as Note locks the same mutex, which must
            // not be locked twice by one thread.
            Note(fmt::format("new {}", number));
        };
        watched.OnSessionQuit = [this](const SessionPtr&) { Note("quit"); };
        watched.OnConnectionTimedOut = [this](SessionType) { Note("failed"); };
        watched.OnMessageReceivedEvent = [this](const IncomingMessage& message) {
            Note(fmt::format("{}={}", message.Tag, Hex::Encode(message.GetPayload())));
        };
    }

    void Note(std::string event) {
        const std::lock_guard lock(mutex);
        events.push_back(std::move(event));
    }

    /// Lets the time pass and the threads finish, and gives what they reported.
    std::vector<std::string> Pass(double seconds) {
        const auto isQuiet = [&] { return !clock->HasBusyWorker(); };
        EXPECT_TRUE(Eventually(isQuiet));
        clock->Advance(seconds);
        EXPECT_TRUE(Eventually(isQuiet));
        const std::lock_guard lock(mutex);
        return std::exchange(events, {});
    }

    WirePeer BeginConnecting() {
        module.BeginConnectionToIP("127.0.0.1", port, SessionType::LobbyServer);
        return WirePeer::AcceptFrom(listener);
    }

    // Only fits while the session gets the first id that the test has seen, as it expects "new 1".
    // The frames sent on registering are taken away, so that a test starts from an empty wire.
    WirePeer Connect() {
        WirePeer server = BeginConnecting();
        EXPECT_THAT(Pass(1), ElementsAre("new 1"));
        server.TakeFrames();
        return server;
    }

    Socket listener = ListenOnLoopback();
    int port = listener.GetLocalEndPoint().port;
    std::mutex mutex;
    std::vector<std::string> events;
    /// The number of each session id in the order of its first session here.
    std::map<uint32_t, size_t> ids;
    SessionPtr session;
    std::shared_ptr<TransportClock> clock =
        std::make_shared<TransportClock>(TransportClock::Kind::Stepped);
    // Declared last: it needs the clock when it is made, and it is destroyed first, while the
    // mutex and the lists that its callbacks use still exist.
    TCPModule module{clock};
};

struct Datagram {
    Bytes bytes;
    EndPoint sender;
};

// Polls, as a datagram may not be there yet, and cuts the buffer of 100 bytes down to the size
// received. If none comes in time, value() throws.
Datagram ReceiveDatagram(Socket& socket) {
    Bytes buffer(100);
    std::optional<Socket::Datagram> datagram;
    EXPECT_TRUE(Eventually([&] { return (datagram = socket.ReceiveFrom(buffer)).has_value(); }));
    buffer.resize(datagram.value().size);
    return {buffer, datagram->sender};
}

}

TEST_F(Transport, RegistersAfterASecondThenPingsAndNeverAnswersAPing) {
    WirePeer server = BeginConnecting();
    EXPECT_THAT(Pass(0.75), IsEmpty());
    EXPECT_THAT(Pass(0.25), ElementsAre("new 1"));
    server.TakeFrames();

    Pass(1);
    EXPECT_EQ(server.Receive().Packet, FromHex("01 00000000"));
    // The answer comes a quarter of a second after the ping, hence 250 ms. It is itself a ping
    // frame, and answering it would set both ends echoing for ever. Its one byte of tag and four
    // of length are the 5 bytes counted.
    Pass(0.25);
    server.Send(FromHex("01 00000000"));
    EXPECT_THAT(Pass(0), IsEmpty());
    EXPECT_EQ(session->GetPing(), 250);
    EXPECT_THAT(server.TakeTags(), IsEmpty());
    EXPECT_EQ(module.GetReceivedBytesAndClear(), 5);
    EXPECT_EQ(module.GetReceivedBytesAndClear(), 0);
}

// The five ways are a close, a length of FFFFFFFF, a length of 40000000 or 1 GiB, a removal from
// this side, and a goodbye. Connect expects "new 1" in every round, so an id that was not freed
// would show up as "new 2".
TEST_F(Transport, EveryWayOfLosingASessionIsReportedOnceAndFreesItsId) {
    const std::vector<std::function<void(WirePeer&)>> endings{
        [](WirePeer& server) { server.Close(); },
        [](WirePeer& server) { server.Send(FromHex("0A FFFFFFFF")); },
        [](WirePeer& server) { server.Send(FromHex("0A 00000040")); },
        [&](WirePeer&) { module.RemoveSession(*session->GetHandler()); },
        [&](WirePeer& server) {
            // Tag 2 is the goodbye. The frame right behind it is still delivered, and the session
            // ends only when the clock moves on.
            server.Send(FromHex("02 00000000 0A 01000000 07"));
            EXPECT_THAT(Pass(0), ElementsAre("10=07"));
        }};
    for (const auto& end : endings) {
        WirePeer server = Connect();
        end(server);
        EXPECT_THAT(Pass(1), ElementsAre("quit"));
        EXPECT_THAT(Pass(1), IsEmpty());
        EXPECT_TRUE(server.IsClosed());
    }
}

TEST_F(Transport, AServersResetEndsTheSessionAsItsCloseDoesWithAWarning) {
    LogWatch log;
    Connect().Reset();
    EXPECT_THAT(Pass(1), ElementsAre("quit"));
    EXPECT_THAT(Pass(1), IsEmpty());
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("The connection was reset")));
}

TEST_F(Transport, EveryFailedAttemptIsReportedOnce) {
    // Closed before the second is over, so there was no session yet: it counts as a failed
    // attempt, not as "quit".
    BeginConnecting().Close();
    EXPECT_THAT(Pass(1), ElementsAre("failed")) << "lost during the wait";

    // Puts an unbound socket in the listener's place, which closes the old one, so that the first
    // target below is refused.
    listener = Socket::Tcp();
    for (const EndPoint& target :
         {EndPoint{"127.0.0.1", port}, {"no address", port}, {"127.0.0.1", -1}}) {
        module.BeginConnectionToIP(target.host, target.port, SessionType::LobbyServer);
        EXPECT_THAT(Pass(1), ElementsAre("failed")) << target.ToString();
    }
}

TEST_F(Transport, ACancelledAttemptEndsWithoutAWord) {
    WirePeer server = BeginConnecting();
    module.CancelConnecting(SessionType::LobbyServer);
    EXPECT_THAT(Pass(2), IsEmpty());
    EXPECT_TRUE(server.IsClosed());
}

TEST_F(Transport, FramesFromSeveralThreadsStayWholeAndInOrderBehindASlowReader) {
    constexpr int Frames = 60;
    WirePeer server = Connect();
    const auto sendUnder = [&](uint32_t tag) {
        for (int number = 0; number < Frames; ++number)
            module.SendMessage(NetworkMessageBase(tag).AppendMessagePacket(Bytes(100'000, number)),
                               *session);
    };
    // Two threads send 60 frames of 100,000 bytes each, 12 MB in all, before the server reads any,
    // so sending must not wait for the reader.
    std::thread other(sendUnder, 21);
    sendUnder(20);
    other.join();

    std::map<uint32_t, int> counts;
    while (counts[20] + counts[21] < 2 * Frames) {
        const IncomingMessage frame = server.Receive();
        // Each frame is filled with its number, and counts holds the next number due for its tag.
        // A mixed, lost or overtaking frame therefore differs from the expected bytes.
        ASSERT_TRUE(frame.ExtractMessageBytes(0) == Bytes(100'000, counts[frame.Tag]++));
    }
}

TEST_F(Transport, ShuttingDownSaysGoodbyeAndWaitsForNobody) {
    WirePeer server = Connect();
    WirePeer stillWaiting = BeginConnecting();
    module.Shutdown();
    EXPECT_THAT(server.TakeTags(), ElementsAre(2));
    EXPECT_TRUE(server.IsClosed());
    // After a shutdown neither the session that was open nor the attempt still under way may
    // report its end.
    EXPECT_THAT(Pass(5), IsEmpty());
}

TEST_F(Transport, AListenerAnswersOnlyClientsPingsAndDropsTheSilent) {
    module.StartListeningThread();
    Pass(0);
    WirePeer client = WirePeer::ConnectTo(module.GetListenPort());
    client.Send(FromHex("01 00000000"));
    EXPECT_THAT(Pass(1), ElementsAre("new 1"));
    EXPECT_THAT(client.TakeTags(), IsEmpty());
    // Until its type is set the session's pings go unanswered; as a Client it gets a ping back for
    // its own.
    session->SetSessionType(SessionType::Client);
    client.Send(FromHex("01 00000000"));
    EXPECT_EQ(client.Receive().Tag, 1u);

    WirePeer silent = WirePeer::ConnectTo(module.GetListenPort());
    // The silent connection may stay for 15 s and is dropped in the next one. The single "quit"
    // shows that the client which has spoken is kept.
    EXPECT_THAT(Pass(15), ElementsAre("new 2"));
    EXPECT_THAT(Pass(1), ElementsAre("quit"));
    EXPECT_TRUE(silent.IsClosed());
}

TEST_F(Transport, AListenerClosesAConnectionForWhichTheSystemRefusesAThread) {
    SKIP_WHERE_FEW_DESCRIPTORS_CANNOT_HOLD();
    LogWatch log;
    module.StartListeningThread();
    Pass(0);
    std::optional<WirePeer> client;
    {
        // One for the client's end and one for the end that the listener accepts.
        const FewDescriptors refusing(2);
        ASSERT_TRUE(refusing.IsSet());
        client.emplace(WirePeer::ConnectTo(module.GetListenPort()));
        // Waits inside the scope, so that the accepting happens during the shortage. It only looks
        // at the events, which leaves them for Pass to return.
        EXPECT_TRUE(Eventually([&] {
            const std::lock_guard lock(mutex);
            return !events.empty();
        }));
    }
    EXPECT_THAT(Pass(1), ElementsAre("new 1", "quit"));
    EXPECT_TRUE(client->IsClosed());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("the connection is closed")));
}

TEST_F(Transport, DiscoveryPassesOverNonsenseAndConnectsToThePortAnswered) {
    Socket lan = Socket::Udp();
    lan.Bind(0);
    module.StartLookerThread({"127.0.0.1", lan.GetLocalEndPoint().port});
    const Datagram call = ReceiveDatagram(lan);
    EXPECT_EQ(ToText(call.bytes), "Client");
    // "12ab" begins like a port but is not a number, so the module has to go on calling. The
    // second call, after another second, gets a real port.
    lan.SendTo(ToBytes("12ab"), call.sender);
    Pass(1);
    lan.SendTo(ToBytes(std::to_string(port)), ReceiveDatagram(lan).sender);
    WirePeer server = WirePeer::AcceptFrom(listener);
    EXPECT_THAT(Pass(1), ElementsAre("new 1"));

    TCPModule host(clock, 10050);
    // The UDP side can use the listener's number because TCP and UDP ports are separate. The
    // answer names 10050, the port given to the host, and not the one on which it was asked.
    host.StartBroadcastingThread(port);
    Pass(0);
    lan.SendTo(ToBytes("Client"), {"127.0.0.1", port});
    EXPECT_EQ(ToText(ReceiveDatagram(lan).bytes), "10050");
}

TEST_F(Transport, TheUdpChannelConfirmsCountsGapsAndPings) {
    WirePeer tcpServer = Connect();
    Socket server = Socket::Udp();
    server.Bind(0);
    UDPClientModule udp(clock, [&](const Bytes& frame) { module.SendMessage(frame, *session); });
    Watch(udp);
    udp.AttachToSession(session, {"127.0.0.1", server.GetLocalEndPoint().port});
    EXPECT_EQ(tcpServer.Receive().Packet, FromHex("0F 00000000"));

    const auto noteOutcome = [&](bool confirmed) { Note(confirmed ? "yes" : "no"); };
    udp.StartUDPConfirmation(7, noteOutcome);
    // Five tries 3 s apart: the outcome "no" comes only when the wait after the fifth has passed.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        EXPECT_EQ(ReceiveDatagram(server).bytes, FromHex("0F 01000000 07"));
        EXPECT_EQ(Pass(3),
                  attempt < 5 ? std::vector<std::string>() : std::vector<std::string>{"no"});
    }
    udp.StartUDPConfirmation(7, noteOutcome);
    const EndPoint client = ReceiveDatagram(server).sender;
    // 69 is tag 105, and its length includes a two-byte sequence number: 3 bytes are number 1 and
    // AA. The frame numbered 3 has a length of 1, too short for the number, and the one numbered 5
    // claims 9 bytes but has 2, so both are dropped. The step from 2 to 4 counts as a loss. A
    // leading 01 is a ping, answered with 03, and what follows it is ignored.
    for (const char* datagram : {"09", "69 03000000 0100 AA  69 02000000 0200", "69 01000000 0300",
                                 "69 03000000 0400 BB  69 09000000 0500", "01 69 02000000 0900"})
        server.SendTo(FromHex(datagram), client);
    EXPECT_THAT(Pass(0), ElementsAre("yes", "105=aa", "105=", "105=bb"));
    EXPECT_FLOAT_EQ(udp.GetPacketLoss(), 0.01f);
    EXPECT_EQ(ReceiveDatagram(server).bytes, Bytes{3});

    Pass(2);
    EXPECT_EQ(ReceiveDatagram(server).bytes, Bytes{1});
    // A sixteenth of a second is 62.5 ms, which is cut down to 62.
    Pass(0.0625);
    server.SendTo(Bytes{3}, client);
    Pass(0);
    EXPECT_EQ(session->GetPingUDP(), 62);
    EXPECT_EQ(session->GetAveragePingUDP(), 6);
}

TEST_F(Transport, AUdpChannelFailsWhileTheSystemRefusesItsThreadsAndAsksForThemAgain) {
    SKIP_WHERE_FEW_DESCRIPTORS_CANNOT_HOLD();
    LogWatch log;
    WirePeer tcpServer = Connect();
    Socket server = Socket::Udp();
    server.Bind(0);
    std::optional<UDPClientModule> udp;
    {
        const FewDescriptors refusing;
        ASSERT_TRUE(refusing.IsSet());
        udp.emplace(clock, [&](const Bytes& frame) { module.SendMessage(frame, *session); });
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("refused a thread [eventfd")));
    Watch(*udp);
    udp->AttachToSession(session, {"127.0.0.1", server.GetLocalEndPoint().port});
    EXPECT_EQ(tcpServer.Receive().Packet, FromHex("0F 00000000"));

    const auto noteOutcome = [&](bool confirmed) { Note(confirmed ? "yes" : "no"); };
    {
        // With no threads to be had the outcome is "no" at once, without the five tries. The same
        // call after the shortage asks for the threads again and succeeds.
        const FewDescriptors refusing;
        udp->StartUDPConfirmation(7, noteOutcome);
    }
    EXPECT_THAT(Pass(0), ElementsAre("no"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("the channel stays closed")));

    udp->StartUDPConfirmation(7, noteOutcome);
    server.SendTo(FromHex("09"), ReceiveDatagram(server).sender);
    EXPECT_THAT(Pass(0), ElementsAre("yes"));
    Pass(2);
    EXPECT_EQ(ReceiveDatagram(server).bytes, Bytes{1}) << "a ping, from the thread asked for again";
}

TEST(Worker, OneWhoseThreadTheSystemRefusesLeavesNoDescriptorOpen) {
    SKIP_WHERE_LITTLE_ROOM_CANNOT_HOLD();
    // The system hands out the lowest free descriptor, so opening and closing one tells which that
    // is. Had the refused worker left one open, it would hold this number and the next look would
    // give a higher one.
    const auto lowestFreeDescriptor = [] {
        const int descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC);
        close(descriptor);
        return descriptor;
    };
    const int lowest = lowestFreeDescriptor();
    const auto clock = std::make_shared<TransportClock>();
    bool isRefused = false;
    {
        const LittleRoom tight;
        ASSERT_TRUE(tight.IsSet());
        try {
            // The constructor throws before there is a worker whose destructor could clean up, so
            // it has to close by itself what it had opened.
            const Worker worker(clock, "Refused", [](Worker&) {});
        } catch (const std::system_error&) {
            isRefused = true;
        }
    }
    EXPECT_TRUE(isRefused);
    EXPECT_EQ(lowestFreeDescriptor(), lowest);
}

TEST(Socket, HasEndedOnlyOnceItsPeerHasGoneOrTheAttemptFailed) {
    const auto connected = [](Socket& listener) {
        Socket socket = Socket::Tcp();
        socket.BeginConnect({"127.0.0.1", listener.GetLocalEndPoint().port});
        EXPECT_TRUE(Eventually([&] { return socket.IsEstablished(); }));
        return socket;
    };
    const auto accepted = [](Socket& listener) {
        std::optional<Socket> peer;
        EXPECT_TRUE(Eventually([&] { return (peer = listener.Accept()).has_value(); }));
        return std::move(*peer);
    };

    // A listener whose queue holds one: the next attempt waits unanswered, still being made.
    Socket full = Socket::Tcp();
    full.Bind(0);
    full.Listen(0);
    // Kept, and never accepted, so that it goes on filling the queue while the next attempt waits.
    const Socket queued = connected(full);
    Socket waiting = Socket::Tcp();
    waiting.BeginConnect({"127.0.0.1", full.GetLocalEndPoint().port});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(waiting.IsEstablished());
    EXPECT_FALSE(waiting.HasEnded()) << "while it is being made";

    Socket listener = ListenOnLoopback();
    Socket open = connected(listener);
    Socket far = accepted(listener);
    EXPECT_FALSE(open.HasEnded()) << "open";
    // More than both systems hold for a peer that reads nothing.
    const Bytes chunk(64 * 1024, 7);
    // Send takes what there is room for, so the loop ends when the buffers at both ends are full.
    while (open.Send(chunk) > 0) {
    }
    EXPECT_FALSE(open.IsWritable());
    EXPECT_FALSE(open.HasEnded()) << "while its bytes wait for room";
    // Closed with what it was sent unread, the peer resets the connection.
    far = Socket::Tcp();
    EXPECT_TRUE(Eventually([&] { return open.HasEnded(); })) << "reset";

    Socket closing = connected(listener);
    // The accepted socket is not kept and closes at once, having been sent nothing, so this is an
    // orderly close and not a reset.
    accepted(listener);
    EXPECT_TRUE(Eventually([&] { return closing.HasEnded(); })) << "closed by the peer";

    Socket ending = connected(listener);
    // Keeps the far end open, so that only the Shutdown on this side can be what ends the
    // connection. That has to show at once, without waiting.
    const Socket stays = accepted(listener);
    ending.Shutdown();
    EXPECT_TRUE(ending.HasEnded()) << "ended here";

    // Read before the listener is replaced, since the new socket is bound to no port.
    const int gone = listener.GetLocalEndPoint().port;
    listener = Socket::Tcp();
    Socket refused = Socket::Tcp();
    refused.BeginConnect({"127.0.0.1", gone});
    EXPECT_TRUE(Eventually([&] { return refused.HasEnded(); })) << "refused";
}
