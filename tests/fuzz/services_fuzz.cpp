// What a signed-in client may send to the game server or the chat service: anything at all. The
// services must end that connection at worst, and keep serving the others.

#include "fuzz/fuzz_target.h"
#include "network/wire/chat_messages.h"
#include "network/wire/frame_reader.h"
#include "network/wire/island_messages.h"
#include "network/wire/lobby_messages.h"
#include "network/wire/map_games/trivia_messages.h"
#include "services/chat/chat_server.h"
#include "services/rooms/game_server.h"

using namespace Engine;
using namespace Services;
using namespace Network;

namespace {

// The clock starts from a fixed value and moves only in Pass, so the same input always meets the
// same times.
constexpr double StartTime = 1'700'000'000;
constexpr double Step = 0.05;
constexpr int Steps = 5;

/// A connection whose far end reads what it is sent as a client would.
class ListeningLink final : public Link {
public:
    // The frames are cut but their messages dropped. The reader is a member, so it carries on from
    // one frame to the next until the link is closed.
    void Send(ByteSpan frame) override {
        if (!m_IsClosed)
            m_Reader.ExtractMessages(frame, [](IncomingMessage) {});
    }
    void Close() override { m_IsClosed = true; }
    void Admit() override {}

    bool IsClosed() const { return m_IsClosed; }

private:
    FrameReader m_Reader;
    bool m_IsClosed = false;
};

// The link is declared before the peer that was given it, so the peer is destroyed first.
struct Client {
    ListeningLink link;
    std::unique_ptr<Peer> peer;

    void Send(ByteSpan bytes) {
        FrameReader reader;
        try {
            reader.ExtractMessages(bytes, [this](const IncomingMessage& frame) {
                // An earlier frame in the same bytes may have closed the link, and the peer must
                // not be handed the rest.
                if (!link.IsClosed())
                    peer->OnFrame(frame);
            });
        } catch (const std::exception&) {
            // A peer that throws, or a frame that cannot be cut, ends that connection only.
            link.Close();
        }
    }
};

// The values are the first byte of an input, taken modulo 2.
enum class Service : uint8_t { Game, Chat };

// The clock and the options come first because the directory and both servers are built from them,
// in this order.
struct Stage {
    double now = StartTime;
    RealtimeOptions options;
    RoomDirectory directory{[this] { return now; }};
    GameServer game{options, directory};
    ChatServer chat{options, directory};

    Stage() {
        // Members are initialised before this body runs, so the servers are given the options
        // before these two functions are set.
        options.now = [this] { return now; };
        options.checkToken = [](const std::string& token) -> std::optional<PlayerIdentity> {
            if (!token.starts_with("token of "))
                return std::nullopt;
            // The prefix is 9 characters long, so "token of Ada" gives the identity "Ada".
            return PlayerIdentity{token.substr(9)};
        };
    }

    void Enter(Service service, Client& client, const std::string& name) {
        if (service == Service::Chat) {
            // The peer must be set before anything is sent, since Send hands it the frames.
            client.peer = chat.Welcome(client.link);
            client.Send(ChatMessages::LOGIN.ToServer({"app", "1", "token of " + name}));
            client.Send(ChatMessages::SUBSCRIBE.ToServer({{"Global", "Room"}}));
            return;
        }
        // The seat comes first because the login carries its session id. If none is given, value()
        // throws and the run does not go on without a seat.
        const Seat seat = directory.Reserve({{name}, "MAIN_island"}).value();
        client.peer = game.Welcome(client.link);
        client.Send(LobbyToClient_Messages::LOGIN.ToServer(
            {name, "1234", PlatformType::Unknown, seat.playerSessionId, 1}));
        client.Send(LobbyToClient_Messages::JOIN_ROOM.ToServer());
    }

    void Pass() {
        // The clock moves before the game is stepped, so timers that read it see the new time.
        now += Step;
        game.PassTime(Step);
    }
};

Bytes For(Service service, std::vector<Bytes> frames) {
    Bytes bytes{uint8_t(service)};
    for (const Bytes& frame : frames)
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    return bytes;
}

std::vector<Bytes> ServicesExamples() {
    using namespace NetworkMessages_Lumtree;
    using LobbyToClient_Messages::ECHO;
    return {
        For(Service::Game,
            {ROOM_CREATE_OBJECT.ToServer(
                 {OwnerType::Client, 1, "\1", "Ada", 1, NetworkObjectType::PLAYER, {}, {1}}),
             NETWORK_BEHAVIOUR_UPDATE.ToServer({1, 1, {4, 2}}),
             ECHO.ToServer({TELEPORT_PLAYER.ToServer({1})}), ENROLL_PLAYER.ToServer({}),
             NetworkMessages_Trivia::TRIVIA_ANSWER_QUESTION.ToServer({2})}),
        For(Service::Chat, {ChatMessages::PUBLISH.ToServer({"Global", "hello"}),
                            ChatMessages::SET_STATUS.ToServer({ChatUserStatus::Away})}),
    };
}

}

// A new stage for each input, declared before the clients so that it outlives their peers.
LUMTREE_FUZZ_TARGET(services, ServicesExamples) {
    if (data.empty())
        return;
    const Service service = Service(data[0] % 2);
    Stage stage;
    Client ada, bo;
    stage.Enter(service, ada, "Ada");
    // Bo sends nothing from the input and is there as the other player.
    stage.Enter(service, bo, "Bo");
    const ByteSpan sent = data.subspan(1);
    // Some now and the rest later, so that timers run between them.
    ada.Send(sent.first(sent.size() / 2));
    // Five steps of 0.05 let a quarter of a second pass between the halves. Of 9 bytes, 4 are sent
    // before it and 5 after.
    for (int step = 0; step < Steps; ++step)
        stage.Pass();
    ada.Send(sent.subspan(sent.size() / 2));
    for (int step = 0; step < Steps; ++step)
        stage.Pass();
    // Ada leaves first and time passes once more, so the service runs a step with only Bo left.
    ada.peer->OnDisconnected();
    stage.Pass();
    bo.peer->OnDisconnected();
}
