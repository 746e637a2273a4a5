/*
 * Runs connection attempts on threads of their own and keeps the list of sessions that come of
 * them. Connect starts a worker on the derived module's ConnectTo, which closes the attempt with
 * FinishAttempt and then reports a session or a failure; RemoveSession ends a session and frees
 * its id. One mutex guards the sessions and the removal queue, another the threads. Neither is
 * recursive, so the code lets go of them before it calls out to the event handlers.
 */
#include "network/transport/comm_module_base.h"

#include "engine/base/text.h"
#include "network/transport/socket_handler.h"
#include "network/wire/network_log.h"

namespace Network {

namespace {

// One pool serves all modules in the process, hence its own mutex. Numbering begins at 1. After 1,
// 2 and 3 are taken and 2 and then 1 come back, the next calls give 2, 1 and 4.
class SessionIds {
public:
    uint32_t Take() {
        const std::lock_guard lock(m_Mutex);
        if (m_Recycled.empty())
            return ++m_Highest;
        const uint32_t oldest = m_Recycled.front();
        m_Recycled.pop_front();
        return oldest;
    }

    void Recycle(uint32_t id) {
        const std::lock_guard lock(m_Mutex);
        m_Recycled.push_back(id);
    }

private:
    std::mutex m_Mutex;
    uint32_t m_Highest = 0;
    std::deque<uint32_t> m_Recycled;
};

SessionIds sessionIds;

}

CommModuleBase::CommModuleBase(ConnectionType connectionType, std::shared_ptr<TransportClock> clock)
    : m_Clock(std::move(clock)), m_ConnectionType(connectionType) {}

CommModuleBase::~CommModuleBase() = default;

void CommModuleBase::BeginConnectionToIP(const std::string& address, int port, SessionType type) {
    if (IsIPAddress(address)) {
        Connect({address, port}, type);
        return;
    }
    Logger::WriteLineWarning("[{}(CommModuleBase)] BeginConnectionToIP - [{}] is no IP address",
                             GetModuleName(), address);
    // Raised on the caller's thread, before this function returns, as no worker has been started.
    ReportFailedAttempt(type);
}

void CommModuleBase::BeginConnectionToAddress(const std::string& name, int port, SessionType type) {
    Connect({name, port}, type);
}

void CommModuleBase::Connect(const EndPoint& endPoint, SessionType type) {
    const std::string name = fmt::format("{} Work Thread", GetModuleName());
    Logger::WriteLine("[{}(CommModuleBase)] Connect - starting new thread named ({}) @{}",
                      GetModuleName(), name, endPoint.ToString());
    try {
        // The lasting threads come first: if one is refused, the throw skips the attempt, and no
        // session arises without them.
        StartRefusedThreads();
        // The end point and type are captured by value, since the caller's references may be gone
        // when the worker runs. The module itself is captured as a bare pointer and has to outlive
        // the worker.
        StartThread(name, [=, this](Worker& worker) { ConnectTo(endPoint, type, worker); }, type);
    } catch (const std::system_error& error) {
        Logger::WriteLineError("[{}(CommModuleBase)] Connect - the system refused a thread [{}]",
                               GetModuleName(), error.what());
        ReportFailedAttempt(type);
        return;
    }
    Logger::WriteLine("[{}(CommModuleBase)] Started new thread named ({}) @{}", GetModuleName(),
                      name, endPoint.ToString());
}

void CommModuleBase::CancelConnecting(SessionType type) {
    const std::lock_guard lock(m_ThreadsMutex);
    for (Thread& thread : m_Threads) {
        // An empty attempt equals no type, so lasting threads and attempts that are already
        // finished are left alone.
        if (thread.attempt == type)
            thread.worker->RequestStop();
    }
}

bool CommModuleBase::FinishAttempt(Worker& worker) {
    const std::lock_guard lock(m_ThreadsMutex);
    for (Thread& thread : m_Threads) {
        // Clearing the attempt and reading the stop flag happen under the lock that
        // CancelConnecting takes. Either the cancel comes first and this returns false, or the
        // attempt is closed first and the cancel no longer finds it.
        if (thread.worker.get() == &worker)
            thread.attempt.reset();
    }
    return !worker.IsStopping();
}

void CommModuleBase::ReportFailedAttempt(SessionType type) {
    if (OnConnectionTimedOut)
        OnConnectionTimedOut(type);
}

void CommModuleBase::AddSession(const SessionPtr& session) {
    {
        const std::lock_guard lock(m_SessionsMutex);
        // Listed before the event, so that a handler which sends to all already reaches the new
        // session.
        m_ConnectedSockets.push_back(session);
    }
    if (OnNewSession)
        OnNewSession(session);
}

SessionPtr CommModuleBase::AddSession(std::shared_ptr<SocketHandler> handler, SessionType type) {
    Logger::WriteLine("[{}(CommModuleBase)] AddSession - SessionType: [{}] - ConnectionType: [{}]",
                      GetModuleName(), NameOf(type), NameOf(m_ConnectionType));
    const auto session = std::make_shared<ConnectionSession>(std::move(handler), GetNewSessionID(),
                                                             m_ConnectionType, type, m_Clock);
    AddSession(session);
    return session;
}

void CommModuleBase::RemoveSession(SocketHandler& handler) {
    SessionPtr session;
    {
        // The session leaves the list first, so that of two threads only one reports its end.
        const std::lock_guard lock(m_SessionsMutex);
        // Closed even if no session holds this handler, so a socket that never became a session is
        // shut as well.
        handler.Close();
        const auto found = std::ranges::find_if(m_ConnectedSockets, [&](const SessionPtr& each) {
            return each->GetHandler().get() == &handler;
        });
        if (found == m_ConnectedSockets.end())
            return;
        session = *found;
        m_ConnectedSockets.erase(found);
    }
    Logger::WriteLineWarning("[{}(CommModuleBase)] RemoveSession - Session is of type [{}]",
                             GetModuleName(), NameOf(session->GetSessionType()));
    if (OnSessionQuit)
        OnSessionQuit(session);
    // Recycled last; otherwise a new session could take the id while the handlers of OnSessionQuit
    // still use it for the old one.
    sessionIds.Recycle(session->GetSessionID());
}

uint32_t CommModuleBase::GetNewSessionID() {
    return sessionIds.Take();
}

void CommModuleBase::SendMessageToAll(std::span<const uint8_t> message,
                                      const ConnectionSession* sender, bool sendToSender) {
    // Walks a copy of the list, so SendMessage runs without the lock, and a session removed
    // meanwhile stays alive until the loop is done.
    for (const SessionPtr& session : GetSessions()) {
        if (sendToSender || !sender || session->GetHandler() != sender->GetHandler())
            SendMessage(message, *session);
    }
}

void CommModuleBase::BeginMessageSend(std::string_view message) {
    SendMessageToAll(ToNetworkEncoding(message));
}

void CommModuleBase::StartThread(std::string name, Worker::Job job) {
    StartThread(std::move(name), std::move(job), std::nullopt);
}

void CommModuleBase::StartThread(std::string name, Worker::Job job,
                                 std::optional<SessionType> attempt) {
    const std::lock_guard lock(m_ThreadsMutex);
    if (m_AreThreadsStopped)
        return;
    // Clears out finished workers here, or the list would grow with each connection attempt.
    m_Threads.remove_if([](const Thread& thread) { return thread.worker->IsFinished(); });
    m_Threads.push_back(
        {std::make_unique<Worker>(m_Clock, std::move(name), std::move(job)), attempt});
}

void CommModuleBase::KeepRunning(std::string name, Worker::Job job) {
    {
        const std::lock_guard lock(m_ThreadsMutex);
        // Recorded before the first try, so that a refused thread is still known when Connect asks
        // again.
        m_LastingThreads.push_back({std::move(name), std::move(job)});
    }
    try {
        StartRefusedThreads();
    } catch (const std::system_error& error) {
        Logger::WriteLineError("[{}(CommModuleBase)] The system refused a thread [{}]; the next "
                               "connection attempt asks again",
                               GetModuleName(), error.what());
    }
}

void CommModuleBase::StartRefusedThreads() {
    const std::lock_guard lock(m_ThreadsMutex);
    for (LastingThread& lasting : m_LastingThreads) {
        if (lasting.isStarted || m_AreThreadsStopped)
            continue;
        // Name and job are copied, not moved, because a refused thread needs them for the next
        // try. Each is marked only once it runs: if the second of three is refused, the first
        // stays started and the next call begins with the second.
        m_Threads.push_back(
            {std::make_unique<Worker>(m_Clock, lasting.name, lasting.job), std::nullopt});
        lasting.isStarted = true;
    }
}

void CommModuleBase::StopThreads() {
    // Joined after the lock is let go, since a thread may need the lock to finish.
    std::list<Thread> stopping;
    // Declared after the list on purpose: locals are destroyed in reverse order, so the lock is
    // released before the workers are joined. The other way round, a worker waiting in
    // FinishAttempt would deadlock with this thread.
    const std::lock_guard lock(m_ThreadsMutex);
    m_AreThreadsStopped = true;
    stopping.swap(m_Threads);
    for (Thread& thread : stopping)
        thread.worker->RequestStop();
}

std::vector<SessionPtr> CommModuleBase::GetSessions() const {
    const std::lock_guard lock(m_SessionsMutex);
    return m_ConnectedSockets;
}

void CommModuleBase::QueueForRemoval(std::shared_ptr<SocketHandler> handler) {
    const std::lock_guard lock(m_SessionsMutex);
    m_SocketsToRemove.push_back(std::move(handler));
}

void CommModuleBase::RemoveQueuedSessions() {
    std::vector<std::shared_ptr<SocketHandler>> queued;
    {
        const std::lock_guard lock(m_SessionsMutex);
        // Swapped out under the lock, since RemoveSession takes the same mutex. A handler queued
        // twice does no harm to the events: the second pass finds no session and reports nothing.
        queued.swap(m_SocketsToRemove);
    }
    for (auto handler = queued.rbegin(); handler != queued.rend(); ++handler)
        RemoveSession(**handler);
}

Bytes ToNetworkEncoding(std::string_view text) {
    Bytes bytes;
    for (const char16_t unit : Utf8::ToUtf16(text))
        bytes.push_back(unit <= 0xFF ? static_cast<uint8_t>(unit) : uint8_t{'?'});
    return bytes;
}

std::string FromNetworkEncoding(std::span<const uint8_t> bytes) {
    // Each byte widens to the unit of the same value, which is right because the first 256 code
    // points of Unicode are those of ISO-8859-1.
    return Utf8::FromUtf16(std::u16string(bytes.begin(), bytes.end()));
}

}
