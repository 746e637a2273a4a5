#pragma once

#include "network/transport/connection_session.h"
#include "network/transport/worker.h"
#include "network/wire/network_message.h"

#include <list>

namespace Network {

/// What the TCP and UDP modules share: the sessions, the threads that work on them, the byte
/// counters and the events. Any thread may call it.
class CommModuleBase {
public:
    // Raised on the module's threads with no lock held. Set them before connecting or listening.
    std::function<void()> OnConnectedEvent;
    std::function<void(float milliseconds)> OnPing;
    /// A connection attempt failed, for whatever reason. Raised once an attempt.
    std::function<void(SessionType)> OnConnectionTimedOut;
    std::function<void(const SessionPtr&)> OnNewSession;
    std::function<void(const SessionPtr&)> OnSessionQuit;
    std::function<void(const IncomingMessage&)> OnMessageReceivedEvent;

    virtual ~CommModuleBase();

    virtual std::string_view GetModuleName() const = 0;
    virtual void SendMessage(std::span<const uint8_t> packet, ConnectionSession& target) = 0;
    virtual void Shutdown() = 0;

    void BeginConnectionToIP(const std::string& address, int port, SessionType type);
    void BeginConnectionToAddress(const std::string& name, int port, SessionType type);
    /// Returns at once; the outcome is `OnNewSession` or `OnConnectionTimedOut`. An attempt for
    /// which the system refuses a thread, its own or one of those that keep every session alive,
    /// fails at once.
    void Connect(const EndPoint& endPoint, SessionType type);
    /// Gives up the attempts of that type which have not become sessions yet, without an event.
    void CancelConnecting(SessionType type);

    void AddSession(const SessionPtr& session);
    SessionPtr AddSession(std::shared_ptr<SocketHandler> handler, SessionType type);
    void RemoveSession(SocketHandler& handler);
    /// Unique in the process. The ids of ended sessions are used again, oldest first.
    static uint32_t GetNewSessionID();

    void SendMessageToAll(std::span<const uint8_t> message,
                          const ConnectionSession* sender = nullptr, bool sendToSender = false);
    /// Sends bare text, without a frame, to every session.
    void BeginMessageSend(std::string_view message);

    int GetReceivedBytesAndClear() { return m_ReceivedBytes.exchange(0); }
    int GetSentBytesAndClear() { return m_SentBytes.exchange(0); }

protected:
    CommModuleBase(ConnectionType connectionType, std::shared_ptr<TransportClock> clock);

    /// Runs on the attempt's own thread. It calls `FinishAttempt` before it reports the outcome.
    virtual void ConnectTo(const EndPoint& endPoint, SessionType type, Worker& worker) = 0;
    /// False when the attempt was cancelled, and so must not be reported.
    bool FinishAttempt(Worker& worker);
    void ReportFailedAttempt(SessionType type);

    void StartThread(std::string name, Worker::Job job);
    /// Starts a thread that runs until the module shuts down. Should the system refuse it, that is
    /// logged and the next connection attempt asks again.
    void KeepRunning(std::string name, Worker::Job job);
    /// Starts those of `KeepRunning` that the system refused before; throws `std::system_error`
    /// while it still refuses one.
    void StartRefusedThreads();
    /// Stops and joins every thread; none starts afterwards. Not for the module's own threads.
    void StopThreads();

    std::vector<SessionPtr> GetSessions() const;
    void QueueForRemoval(std::shared_ptr<SocketHandler> handler);
    void RemoveQueuedSessions();

    const std::shared_ptr<TransportClock> m_Clock;
    std::atomic<int> m_SentBytes = 0;
    std::atomic<int> m_ReceivedBytes = 0;

private:
    struct Thread {
        std::unique_ptr<Worker> worker;
        /// Set while the thread is making a connection.
        std::optional<SessionType> attempt;
    };
    struct LastingThread {
        std::string name;
        Worker::Job job;
        bool isStarted = false;
    };

    void StartThread(std::string name, Worker::Job job, std::optional<SessionType> attempt);

    const ConnectionType m_ConnectionType;

    mutable std::mutex m_SessionsMutex;
    std::vector<SessionPtr> m_ConnectedSockets;
    std::vector<std::shared_ptr<SocketHandler>> m_SocketsToRemove;

    std::mutex m_ThreadsMutex;
    std::list<Thread> m_Threads;
    std::vector<LastingThread> m_LastingThreads;
    bool m_AreThreadsStopped = false;
};

/// The ISO-8859-1 form of the texts that travel without a frame; '?' stands for what it lacks.
Bytes ToNetworkEncoding(std::string_view text);
std::string FromNetworkEncoding(std::span<const uint8_t> bytes);

}
