#include "services/realtime/link_host.h"

#include "engine/base/log.h"
#include "network/wire/frame_reader.h"
#include "network/wire/lobby_messages.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include <sys/resource.h>

namespace Services {

namespace {

using asio::ip::tcp;
using LobbyToClient_Messages::DISCONNECT;
using LobbyToClient_Messages::PING;

/// How often the clock is looked at while anyone is connected.
constexpr std::chrono::milliseconds ClockInterval(5);
constexpr std::chrono::milliseconds AcceptRetryDelay(100);
constexpr size_t ReceiveBufferSize = 64 << 10;
constexpr size_t LongestBacklog = FrameReader::DefaultLongestPayload;
constexpr double BacklogLimitSeconds = 15;

/// A usual process may open only 1,024 descriptors until it asks for more.
void AllowManySockets() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

/// A socket that is read and written without ever waiting, and the peer that speaks through it.
class Connection final : public Link, public std::enable_shared_from_this<Connection> {
public:
    using List = std::vector<std::shared_ptr<Connection>>;

    /// The connection adds itself to `unsettled` when it has bytes to write or is to be closed.
    Connection(tcp::socket socket, List& unsettled, const LinkHost::PeerFactory& makePeer)
        : m_Socket(std::move(socket)), m_Unsettled(unsettled), m_Peer(makePeer(*this)) {
        asio::error_code ignored;
        m_Socket.non_blocking(true, ignored);
        m_Socket.set_option(tcp::no_delay(true), ignored);
    }

    void Send(ByteSpan frame) override {
        if (m_IsClosing)
            return;
        m_Outbox.insert(m_Outbox.end(), frame.begin(), frame.end());
        m_IsClosing = m_Outbox.size() > LongestBacklog;
        Unsettle();
    }

    void Close() override {
        Send(DISCONNECT.ToClient());
        m_IsClosing = true;
    }

    void Admit() override { m_IsAdmitted = true; }

    tcp::socket& GetSocket() { return m_Socket; }
    bool IsClosing() const { return m_IsClosing; }

    /// Hands over the frames that the socket holds; false once it holds nothing more.
    bool Receive(Bytes& buffer) {
        asio::error_code error;
        const size_t count = m_Socket.read_some(asio::buffer(buffer), error);
        if (error && error != asio::error::would_block)
            Close();
        if (error)
            return false;
        try {
            m_Reader.ExtractMessages(ByteSpan(buffer).first(count),
                                     [this](const IncomingMessage& frame) { Dispatch(frame); });
        } catch (const std::exception& fault) {
            Drop(fault.what());
        }
        return count == buffer.size() && !m_IsClosing;
    }

    void PassTime(double seconds) {
        m_SilentSeconds += seconds;
        if (!m_Outbox.empty()) {
            m_BacklogSeconds += seconds;
            Unsettle();
        }
        if (m_SilentSeconds > LinkHost::SilenceLimitSeconds)
            Drop("It is silent");
        else if (m_BacklogSeconds > BacklogLimitSeconds)
            Drop("It has stopped reading");
    }

    /// Writes what the system has room for. False when the connection is over.
    bool Settle() {
        m_IsUnsettled = false;
        asio::error_code error;
        const size_t written = m_Socket.write_some(asio::buffer(m_Outbox), error);
        m_Outbox.erase(m_Outbox.begin(), m_Outbox.begin() + static_cast<ptrdiff_t>(written));
        if (written > 0)
            m_BacklogSeconds = 0;
        if (error && error != asio::error::would_block)
            m_IsClosing = true;
        return !m_IsClosing;
    }

    void Finish(Bytes& buffer) {
        // Closing on unread bytes resets the connection. The end of the stream goes out first,
        // behind the goodbye, so that the client reads the end rather than a failure even where
        // more comes from it than is read here.
        asio::error_code ignored;
        m_Socket.shutdown(tcp::socket::shutdown_send, ignored);
        m_Socket.read_some(asio::buffer(buffer), ignored);
        m_Socket.close(ignored);
        std::exchange(m_Peer, nullptr)->OnDisconnected();
    }

private:
    void Dispatch(const IncomingMessage& frame) {
        if (m_IsClosing)
            return;
        if (frame.Tag == PING.Tag)
            Send(PING.ToClient());
        else if (frame.Tag == DISCONNECT.Tag)
            Close();
        else
            m_Peer->OnFrame(frame);
        if (m_IsAdmitted)
            m_SilentSeconds = 0;
    }

    void Drop(std::string_view reason) {
        if (!m_IsClosing)
            Log::Warning("[LinkHost] Dropping a client: {}", reason);
        Close();
    }

    void Unsettle() {
        if (!std::exchange(m_IsUnsettled, true))
            m_Unsettled.push_back(shared_from_this());
    }

    tcp::socket m_Socket;
    List& m_Unsettled;
    FrameReader m_Reader{LinkHost::LongestPayload};
    Bytes m_Outbox;
    double m_SilentSeconds = 0;
    double m_BacklogSeconds = 0;
    bool m_IsAdmitted = false;
    bool m_IsClosing = false;
    bool m_IsUnsettled = false;
    std::unique_ptr<Peer> m_Peer;
};

}

/// The library only tells when a socket is ready. The work itself is done in turns under one lock,
/// so that `CatchUp` can take a turn from another thread without waiting for this one to be woken.
class LinkHost::Loop {
public:
    Loop(std::function<double()> now, Tick tick)
        : m_Now(std::move(now)), m_Tick(std::move(tick)), m_LastTime(m_Now()) {
        try {
            m_Thread = std::thread([this] { m_Context.run(); });
        } catch (const std::system_error& error) {
            throw std::runtime_error(fmt::format(
                "Cannot serve connections: the system refused a thread [{}]", error.what()));
        }
    }

    ~Loop() {
        m_Context.stop();
        m_Thread.join();
        for (const auto& connection : m_Connections)
            connection->Close();
        Settle();
    }

    uint16_t Listen(const std::string& address, uint16_t port, PeerFactory makePeer) {
        const std::lock_guard lock(m_Mutex);
        tcp::acceptor acceptor(m_Context, {asio::ip::make_address_v4(address), port});
        acceptor.non_blocking(true);
        Listener& listener = m_Listeners.emplace_back(std::move(acceptor), std::move(makePeer),
                                                      asio::steady_timer(m_Context));
        AwaitClients(listener);
        return listener.acceptor.local_endpoint().port();
    }

    void CatchUp() {
        const std::lock_guard lock(m_Mutex);
        for (Listener& listener : m_Listeners)
            Accept(listener);
        for (const auto& connection : m_Connections) {
            while (connection->Receive(m_Buffer)) {
            }
        }
        PassTime();
        Settle();
    }

private:
    struct Listener {
        tcp::acceptor acceptor;
        PeerFactory makePeer;
        asio::steady_timer retry;
    };

    /// Wraps a piece of work as the completion of a wait.
    auto Turn(auto work) {
        return [this, work](const asio::error_code& error) {
            if (error)
                return;
            const std::lock_guard lock(m_Mutex);
            work();
            Settle();
        };
    }

    void AwaitClients(Listener& listener) {
        const auto awaitAgain = [this, &listener] { AwaitClients(listener); };
        listener.acceptor.async_wait(tcp::acceptor::wait_read, Turn([=, this, &listener] {
                                         if (Accept(listener))
                                             return awaitAgain();
                                         listener.retry.expires_after(AcceptRetryDelay);
                                         listener.retry.async_wait(Turn(awaitAgain));
                                     }));
    }

    /// False when clients may be waiting that cannot be taken now, for want of descriptors.
    bool Accept(Listener& listener) {
        while (true) {
            asio::error_code error;
            tcp::socket socket = listener.acceptor.accept(error);
            if (error)
                return error == asio::error::would_block;
            if (m_Connections.empty()) {
                m_LastTime = m_Now();
                WatchClock();
            }
            AwaitBytes(m_Connections.emplace_back(
                std::make_shared<Connection>(std::move(socket), m_Unsettled, listener.makePeer)));
        }
    }

    void AwaitBytes(const std::shared_ptr<Connection>& connection) {
        connection->GetSocket().async_wait(tcp::socket::wait_read, Turn([this, connection] {
                                               if (connection->IsClosing())
                                                   return;
                                               connection->Receive(m_Buffer);
                                               AwaitBytes(connection);
                                           }));
    }

    void WatchClock() {
        m_Timer.expires_after(ClockInterval);
        m_Timer.async_wait(Turn([this] {
            PassTime();
            if (!m_Connections.empty())
                WatchClock();
        }));
    }

    void PassTime() {
        const double now = m_Now();
        const double seconds = std::min(now - std::exchange(m_LastTime, now), LongestStepSeconds);
        for (const auto& connection : m_Connections)
            connection->PassTime(std::max(seconds, 0.0));
        m_Tick(std::max(seconds, 0.0));
    }

    /// A client's going gives others something to hear, so this goes on until all is quiet.
    void Settle() {
        while (!m_Unsettled.empty()) {
            const std::shared_ptr<Connection> connection = std::move(m_Unsettled.back());
            m_Unsettled.pop_back();
            if (!connection->Settle() && std::erase(m_Connections, connection) > 0)
                connection->Finish(m_Buffer);
        }
    }

    const std::function<double()> m_Now;
    const Tick m_Tick;
    double m_LastTime;

    asio::io_context m_Context{1};
    asio::executor_work_guard<asio::io_context::executor_type> m_KeepRunning{
        m_Context.get_executor()};
    asio::steady_timer m_Timer{m_Context};

    std::mutex m_Mutex;
    std::list<Listener> m_Listeners;
    Connection::List m_Connections;
    Connection::List m_Unsettled;
    Bytes m_Buffer = Bytes(ReceiveBufferSize);
    std::thread m_Thread;
};

LinkHost::LinkHost(std::function<double()> now, Tick tick)
    : m_Loop(std::make_unique<Loop>(std::move(now), std::move(tick))) {
    AllowManySockets();
}

LinkHost::~LinkHost() = default;

uint16_t LinkHost::Listen(const std::string& address, uint16_t port, PeerFactory makePeer) {
    return m_Loop->Listen(address, port, std::move(makePeer));
}

void LinkHost::CatchUp() {
    m_Loop->CatchUp();
}

}
