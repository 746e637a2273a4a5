#pragma once

#include "network/transport/worker.h"
#include "network/wire/frame_reader.h"

#include <deque>

namespace Network {

/// One TCP connection: its socket, the unfinished frame that came in and the frames that wait to go
/// out. Any thread may send and close; one thread serves it.
class SocketHandler {
public:
    explicit SocketHandler(Socket socket) : m_Socket(std::move(socket)) {}

    Socket& GetSocket() { return m_Socket; }
    bool IsConnected() const { return m_IsConnected; }
    void Close();

    /// Never waits, and keeps packets whole and in order. Throws when the connection is broken.
    void Send(std::span<const uint8_t> packet);
    /// Whether packets still wait for room to go out.
    bool HasBacklog() const;

    std::shared_ptr<Socket> GetUDPSocket() const;
    void SetUDPSocket(std::shared_ptr<Socket> socket);

    // For the thread that serves the connection.

    FrameReader& GetFrameReader() { return m_Reader; }
    /// Waits for input, or for room while packets wait to be sent. False when told to stop.
    bool AwaitTraffic(Worker& worker);
    /// Sends what the system has room for. Throws when the connection is broken.
    void SendPending();

private:
    void SendPendingLocked();

    Socket m_Socket;
    std::atomic<bool> m_IsConnected = true;
    FrameReader m_Reader;

    mutable std::mutex m_Mutex;
    std::deque<Bytes> m_PendingMessages;
    size_t m_SentOfFirst = 0;
    Worker* m_WaitingWorker = nullptr;
    std::shared_ptr<Socket> m_UDPSocket;
};

}
