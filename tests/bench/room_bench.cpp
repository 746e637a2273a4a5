// Figures: room_players room_cpu_cores room_relay_p99_ms
//
// A thousand scripted clients in fifty rooms, each sending its state ten times a second. The game
// server runs in a process of its own, so that its processor time can be told from the clients'.

#include "network/transport/socket.h"
#include "network/wire/frame_reader.h"
#include "network/wire/island_messages.h"
#include "network/wire/lobby_messages.h"
#include "services/realtime/realtime_services.h"

#include <sys/epoll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Network;
using namespace LobbyToClient_Messages;
using namespace NetworkMessages_Lumtree;

namespace {

constexpr int Players = 1000;
constexpr double RunSeconds = 20;
constexpr double SendInterval = 0.1;
// With a state every 0.1 s, each playing client pings about once a second.
constexpr int SendsBetweenPings = 10;
// Must stay at least the eight bytes of a double, because SendState writes the time first and then
// resizes to this length. A smaller value would cut the time that Handle reads back.
constexpr size_t StateSize = 28;

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

/// In memory that both processes see.
struct Handover {
    // Zero until the server listens. It is stored after the seats are filled, so a reader who sees
    // a port also sees complete seats.
    std::atomic<int> port;
    std::atomic<bool> isOver;
    // Serve copies a session id without a terminator and the client reads it as a C string. An id
    // may thus have at most 63 characters, the zeroed rest ending it.
    std::array<std::array<char, 64>, Players> seats;
};

[[noreturn]] void Serve(Handover& handover, pid_t clients) {
    Services::RealtimeServices services({.now = Now});
    for (int player = 0; player < Players; ++player) {
        const auto seat = services.GetRooms().Reserve({{fmt::format("player{}", player)}, "Isle"});
        std::ranges::copy(seat->playerSessionId, handover.seats[player].begin());
    }
    handover.port = services.GetGamePort();
    // The second condition ends the server if the clients' process dies first: the orphan gets
    // another parent, so getppid() no longer equals the pid taken before the fork.
    while (!handover.isOver && getppid() == clients)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Leaves without running the destructors and exit handlers that this process shares with its
    // parent through the fork.
    _exit(0);
}

// The clock counts the time of all the process's threads, so a difference divided by elapsed
// seconds gives cores and may exceed 1.
double ProcessorSeconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

/// A player who walks without end. Its state holds the time at which it was sent.
class Client {
public:
    Client(int port, const char* seat) {
        m_Socket.BeginConnect({"127.0.0.1", port});
        while (!m_Socket.IsWritable())
            std::this_thread::yield();
        // The three requests go out back to back, without waiting for replies. The answers are
        // picked up later by Receive, and until then IsPlaying is false and SendState does
        // nothing.
        m_Socket.Send(LOGIN.ToServer({.m_AWSGameLiftClientID = seat}));
        m_Socket.Send(JOIN_ROOM.ToServer());
        m_Socket.Send(ROOM_CREATE_OBJECT.ToServer({.Data = Bytes(600)}));
    }

    const Socket& GetSocket() const { return m_Socket; }
    bool IsPlaying() const { return m_ObjectId != 0 && m_Socket.IsEstablished(); }

    void SendState() {
        if (!IsPlaying())
            return;
        Bytes state = ToWire(Now());
        state.resize(StateSize);
        m_Socket.Send(NETWORK_BEHAVIOUR_UPDATE.ToServer({m_Id, m_ObjectId, state}));
        if (++m_Sends % SendsBetweenPings == 0)
            m_Socket.Send(PING.ToServer());
    }

    // An empty or failed read counts as zero bytes. One call reads at most one buffer; the poller
    // is level-triggered, so anything left in the socket is reported again at the next wait.
    void Receive(Bytes& buffer, std::vector<float>& delays) {
        const size_t count = m_Socket.Receive(buffer).value_or(0);
        m_Reader.ExtractMessages(ByteSpan(buffer).first(count),
                                 [&](const IncomingMessage& frame) { Handle(frame, delays); });
    }

private:
    void Handle(const IncomingMessage& frame, std::vector<float>& delays) {
        if (frame.Tag == LOGIN.Tag) {
            m_Id = frame.GetModel<Lobby_LoginModel_S2C>().m_ConnectionSessionID;
        } else if (frame.Tag == ROOM_CREATE_OBJECT.Tag) {
            const auto created = frame.GetModel<CreateNetworkObjectModel>();
            // Objects of other owners can be announced too, so only the one carrying this client's
            // id is taken. That needs the login reply to have been handled first, as m_Id is 0
            // before it.
            if (created.OwnerID == m_Id)
                m_ObjectId = created.ObjectID;
        } else if (frame.Tag == NETWORK_BEHAVIOUR_UPDATE.Tag) {
            const double now = Now();
            for (const auto& update : frame.GetModel<NetworkMultiObjectUpdateModel>().m_Updates) {
                // Sender and receiver live in the same process and use the same clock, so the
                // difference is the whole trip through the server. The client's own states are
                // left out.
                if (update.m_OwnerId != m_Id)
                    delays.push_back(static_cast<float>(now - FromWire<double>(update.m_Bytes)));
            }
        }
    }

    Socket m_Socket = Socket::Tcp();
    FrameReader m_Reader;
    uint32_t m_Id = 0;
    uint32_t m_ObjectId = 0;
    int m_Sends = 0;
};

/// The clients send in turn, evenly spread. Gives the seconds that each state took to each
/// receiver.
std::vector<float> Play(std::deque<Client>& clients, int poller, double seconds) {
    std::vector<float> delays;
    Bytes buffer(1 << 16);
    std::array<epoll_event, 64> events;
    const double start = Now();
    for (size_t turn = 0; Now() - start < seconds;) {
        // Turn k is due at k * 0.1 / 1000 seconds, one every 0.1 ms. After a 5 ms hold-up the loop
        // sends the fifty overdue turns at once, which keeps the average rate.
        for (; static_cast<double>(turn) * SendInterval / Players <= Now() - start; ++turn)
            clients[turn % Players].SendState();
        const int ready = epoll_wait(poller, events.data(), events.size(), 1);
        // epoll_wait gives -1 when it fails, for instance on a signal; unclamped, that would
        // become an enormous span length.
        for (const epoll_event& event : std::span(events).first(std::max(ready, 0)))
            static_cast<Client*>(event.data.ptr)->Receive(buffer, delays);
    }
    return delays;
}

}

int main() {
    // Each process holds about a thousand sockets, close to a common soft limit of 1024. The limit
    // is raised before the fork so that the server inherits it.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    // A shared mapping made before the fork stays common to both processes. The empty parentheses
    // zero it, which the wait for a nonzero port relies on.
    auto& handover = *new (mmap(nullptr, sizeof(Handover), PROT_READ | PROT_WRITE,
                                MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Handover();
    const pid_t self = getpid();
    const pid_t server = fork();
    if (server == 0)
        Serve(handover, self);
    while (handover.port == 0) {
        // WNOHANG gives 0 while the server runs; anything else means it ended before it had a
        // port, and waiting on would never finish.
        if (waitpid(server, nullptr, WNOHANG) != 0)
            return 1;
        std::this_thread::yield();
    }

    const int poller = epoll_create1(0);
    // The poller keeps a pointer to each client. A deque leaves its elements in place when it
    // grows at the end, whereas a vector would move them.
    std::deque<Client> clients;
    for (const auto& seat : handover.seats) {
        Client& client = clients.emplace_back(handover.port, seat.data());
        epoll_event event{EPOLLIN, {&client}};
        epoll_ctl(poller, EPOLL_CTL_ADD, client.GetSocket().GetDescriptor(), &event);
    }
    // Two seconds for the logins and object replies to come in; these delays are thrown away, and
    // the processor time is first read afterwards.
    Play(clients, poller, 2);

    const double usedBefore = ProcessorSeconds(server);
    std::vector<float> delays = Play(clients, poller, RunSeconds);
    const double used = ProcessorSeconds(server) - usedBefore;
    const auto playing = std::ranges::count_if(clients, &Client::IsPlaying);
    handover.isOver = true;
    waitpid(server, nullptr, 0);

    std::ranges::sort(delays);
    fmt::print("room_players {} players\n", playing);
    fmt::print("room_cpu_cores {:.3f} cores\n", used / RunSeconds);
    // With 1000 sorted delays this picks index 990. If no state was relayed, at() throws instead
    // of printing a figure.
    fmt::print("room_relay_p99_ms {:.1f} ms\n", delays.at(delays.size() * 99 / 100) * 1000);
}
