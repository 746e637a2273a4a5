/*
 * Keeps outgoing packets in a queue under one mutex and sends as much as the system takes. `Send`
 * tries at once on the caller's thread; what remains goes out when the serving thread returns from
 * `AwaitTraffic` and calls `SendPending`.
 */
#include "network/transport/socket_handler.h"

namespace Network {

void SocketHandler::Close() {
    // Cleared before the shutdown, so a thread woken by it already sees the connection as closed.
    m_IsConnected = false;
    m_Socket.Shutdown();
}

void SocketHandler::Send(std::span<const uint8_t> packet) {
    const std::lock_guard lock(m_Mutex);
    m_PendingMessages.emplace_back(packet.begin(), packet.end());
    SendPendingLocked();
    // A worker that found the queue empty waits for input alone; waking it lets the next wait
    // include room to send.
    if (!m_PendingMessages.empty() && m_WaitingWorker)
        m_WaitingWorker->Wake();
}

bool SocketHandler::HasBacklog() const {
    const std::lock_guard lock(m_Mutex);
    return !m_PendingMessages.empty();
}

std::shared_ptr<Socket> SocketHandler::GetUDPSocket() const {
    const std::lock_guard lock(m_Mutex);
    return m_UDPSocket;
}

void SocketHandler::SetUDPSocket(std::shared_ptr<Socket> socket) {
    const std::lock_guard lock(m_Mutex);
    m_UDPSocket = std::move(socket);
}

bool SocketHandler::AwaitTraffic(Worker& worker) {
    std::unique_lock lock(m_Mutex);
    const bool hasBacklog = !m_PendingMessages.empty();
    m_WaitingWorker = &worker;
    lock.unlock();
    const Worker::Outcome outcome =
        hasBacklog ? worker.AwaitInputOrRoomToSend(m_Socket) : worker.AwaitInput(m_Socket);
    lock.lock();
    m_WaitingWorker = nullptr;
    return outcome != Worker::Outcome::Stopped;
}

void SocketHandler::SendPending() {
    const std::lock_guard lock(m_Mutex);
    SendPendingLocked();
}

void SocketHandler::SendPendingLocked() {
    try {
        while (!m_PendingMessages.empty()) {
            const Bytes& first = m_PendingMessages.front();
            // If 60 of 100 bytes went out, the next call resumes at byte 60.
            m_SentOfFirst += m_Socket.Send(std::span(first).subspan(m_SentOfFirst));
            if (m_SentOfFirst < first.size())
                return;
            m_PendingMessages.pop_front();
            m_SentOfFirst = 0;
        }
    } catch (const std::system_error&) {
        m_IsConnected = false;
        m_PendingMessages.clear();
        m_SentOfFirst = 0;
        throw;
    }
}

}
