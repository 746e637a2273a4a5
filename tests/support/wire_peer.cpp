#include "support/wire_peer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <set>
#include <sys/socket.h>

namespace Testing {

using namespace Network;

namespace {

/// The peers that are open, all on the test's thread.
std::set<WirePeer*> LivePeers;

void Require(bool happened, const char* what) {
    if (!happened)
        throw std::runtime_error(fmt::format("Waited in vain for {}", what));
}

}

Bytes FromHex(std::string_view digits) {
    Bytes bytes;
    for (size_t at = 0; at < digits.size(); ++at) {
        if (digits[at] == '\'') {
            while (digits.at(++at) != '\'')
                bytes.push_back(digits[at]);
        } else if (digits[at] != ' ') {
            bytes.push_back(std::stoi(std::string(digits.substr(at++, 2)), nullptr, 16));
        }
    }
    return bytes;
}

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    // Long enough for a busy machine; only a fault waits it out.
    const auto deadline = steady_clock::now() + 60s;
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}

Socket ListenOnLoopback() {
    Socket listener = Socket::Tcp();
    listener.Bind(0);
    listener.Listen(16);
    return listener;
}

void WirePeer::AcknowledgeWhatHasArrived() {
    const int on = 1;
    for (WirePeer* peer : LivePeers) {
        // The system acknowledges only what has been read.
        peer->Pump();
        setsockopt(peer->m_Socket.GetDescriptor(), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
    }
}

WirePeer::WirePeer(Socket socket) : m_Socket(std::move(socket)) {
    LivePeers.insert(this);
}

WirePeer::WirePeer(WirePeer&& other) noexcept
    : m_Socket(std::move(other.m_Socket)), m_Reader(std::move(other.m_Reader)),
      m_Frames(std::move(other.m_Frames)), m_IsClosed(other.m_IsClosed),
      m_IsReset(other.m_IsReset) {
    LivePeers.insert(this);
}

WirePeer& WirePeer::operator=(WirePeer&& other) noexcept {
    m_Socket = std::move(other.m_Socket);
    m_Reader = std::move(other.m_Reader);
    m_Frames = std::move(other.m_Frames);
    m_IsClosed = other.m_IsClosed;
    m_IsReset = other.m_IsReset;
    return *this;
}

WirePeer::~WirePeer() {
    LivePeers.erase(this);
    Pump();
    // The end of the stream goes out before the socket closes: what the other side sends in the
    // meantime is left unread, and the close answers it with a reset, which the other side would
    // take for a failure were it not already told that the stream has ended.
    m_Socket.Shutdown();
}

WirePeer WirePeer::ConnectTo(int port) {
    Socket socket = Socket::Tcp();
    socket.BeginConnect({"127.0.0.1", port});
    Require(Eventually([&] { return socket.IsWritable(); }), "a connection");
    return WirePeer(std::move(socket));
}

WirePeer WirePeer::AcceptFrom(Socket& listener) {
    std::optional<Socket> socket;
    Require(Eventually([&] { return (socket = listener.Accept()).has_value(); }), "a client");
    return WirePeer(std::move(*socket));
}

void WirePeer::Send(ByteSpan bytes) {
    const auto isSent = [&] {
        try {
            return (bytes = bytes.subspan(m_Socket.Send(bytes))).empty();
        } catch (const std::system_error&) {
            // The other side has hung up over an earlier frame; `IsClosed` tells.
            return true;
        }
    };
    Require(Eventually(isSent), "room to send");
    // Until the peer's system has the bytes, the peer's threads cannot know that they are coming.
    Require(
        Eventually([&] { return m_Socket.HasEnded() || m_Socket.GetUnacknowledgedBytes() == 0; }),
        "the peer to take the bytes");
}

void WirePeer::Reset() {
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    setsockopt(m_Socket.GetDescriptor(), SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    // The socket given in exchange closes the old one as it goes.
    m_Socket = Socket::Tcp();
    m_IsClosed = true;
}

IncomingMessage WirePeer::Receive() {
    Eventually([&] { return IsClosed() || !m_Frames.empty(); });
    Require(!m_Frames.empty(), "a frame");
    const IncomingMessage frame = m_Frames.front();
    m_Frames.pop_front();
    return frame;
}

IncomingMessage WirePeer::Receive(uint32_t tag) {
    IncomingMessage frame = Receive();
    while (frame.Tag != tag)
        frame = Receive();
    return frame;
}

std::vector<IncomingMessage> WirePeer::TakeFrames() {
    Pump();
    const std::deque<IncomingMessage> frames = std::exchange(m_Frames, {});
    return {frames.begin(), frames.end()};
}

std::vector<uint32_t> WirePeer::TakeTags() {
    std::vector<uint32_t> tags;
    for (const IncomingMessage& frame : TakeFrames())
        tags.push_back(frame.Tag);
    return tags;
}

bool WirePeer::IsClosed() {
    Pump();
    return m_IsClosed;
}

bool WirePeer::IsReset() {
    Pump();
    return m_IsReset;
}

void WirePeer::Pump() {
    std::array<uint8_t, 65536> buffer;
    try {
        while (const std::optional<size_t> count = m_Socket.Receive(buffer)) {
            m_IsClosed = *count == 0;
            if (m_IsClosed)
                return;
            m_Reader.ExtractMessages(ByteSpan(buffer).first(*count), [&](IncomingMessage frame) {
                m_Frames.push_back(std::move(frame));
            });
        }
    } catch (const std::system_error&) {
        m_IsClosed = m_IsReset = true;
    }
}

}
