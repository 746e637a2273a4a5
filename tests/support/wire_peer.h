#pragma once

#include "network/transport/socket.h"
#include "network/wire/frame_reader.h"

#include <deque>

namespace Testing {

/// Bytes from hexadecimal digits; blanks are skipped and a part in single quotes is taken as text.
Engine::Bytes FromHex(std::string_view digits);

/// Waits, in real time, for something that another thread is about to do. False when it never does.
bool Eventually(const std::function<bool()>& condition);

/// A listening socket on a free port.
Network::Socket ListenOnLoopback();

/// The far end of a real TCP connection, worked by hand: a scripted client or a scripted server.
class WirePeer {
public:
    static WirePeer ConnectTo(int port);
    static WirePeer AcceptFrom(Network::Socket& listener);
    /// Has every open peer take in what has reached it and its system acknowledge that at once,
    /// where the system might hold the acknowledgement back for tens of milliseconds while the
    /// other side waits for it.
    static void AcknowledgeWhatHasArrived();

    WirePeer(WirePeer&& other) noexcept;
    WirePeer& operator=(WirePeer&& other) noexcept;
    /// Reads what is left, then ends the stream before closing: closing on unread bytes resets the
    /// connection, which the other side, not yet told of the end, takes for a failure.
    ~WirePeer();

    void Send(Engine::ByteSpan bytes);
    void Close() { m_Socket.Shutdown(); }
    /// Ends the connection at once with a reset, as a server does that goes away on unread bytes.
    void Reset();

    /// Waits for the next frame. Throws when none comes.
    Network::IncomingMessage Receive();
    /// The same, passing over frames with other tags.
    Network::IncomingMessage Receive(uint32_t tag);
    /// Waits for a message that a server sends, passing over others.
    template <class Sent, class Received>
    Received Await(const Network::NetworkMessage<Sent, Received>& message) {
        return Receive(message.Tag).template GetModel<Received>();
    }

    /// The frames that have arrived, without waiting.
    std::vector<Network::IncomingMessage> TakeFrames();
    std::vector<uint32_t> TakeTags();
    bool IsClosed();
    /// Whether the other side ended the connection with a reset rather than the end of the stream.
    bool IsReset();

private:
    explicit WirePeer(Network::Socket socket);
    void Pump();

    Network::Socket m_Socket;
    Network::FrameReader m_Reader;
    std::deque<Network::IncomingMessage> m_Frames;
    bool m_IsClosed = false;
    bool m_IsReset = false;
};

}
