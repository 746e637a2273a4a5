#include "network/chat/chat_client.h"

#include "backend/requests/world/session_requests.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/base/outside_work.h"
#include "engine/runtime/time.h"
#include "network/transport/socket_handler.h"

namespace Network {

using namespace ChatMessages;

namespace {

constexpr double PingIntervalSeconds = 5;
constexpr double AnswerLimitSeconds = 15;
constexpr size_t ReceiveBufferSize = 8192;

}

struct ChatClient::Link {
    SocketHandler handler{Socket::Tcp()};
    bool hasSentLogin = false;
    double lastPingAt = Time::RealNow();
    /// Since when an answer has been awaited: to the connection, the login or a ping.
    std::optional<double> waitingSince = Time::RealNow();
    /// Pings sent behind the frames that went out, whose answers have yet to come. The service
    /// answers each frame in turn, so once a ping's answer is in, so is all that the service said
    /// to the frames before it.
    int unansweredPings = 0;
    /// What came in while a stepped clock waited, kept for the next service in the order it came.
    std::vector<IncomingMessage> inbox;
    bool hasEnded = false;
    std::exception_ptr failure;
    /// The wait may look from another thread than the one that services the client.
    std::mutex receiving;
    /// A stepped clock waits for the connection to come about or to fail, and then for the
    /// service to answer what was sent: its answers, a player's own line or their arrival in a
    /// channel, come in at the same frame however busy the machine is.
    OutsideWork::Probe probe{[this] { return IsAwaitingService(); }};

    bool IsAwaitingService() {
        const std::lock_guard lock(receiving);
        if (!hasSentLogin)
            return !handler.GetSocket().IsWritable();
        if (unansweredPings == 0 || handler.HasBacklog())
            return false;
        // Something to read is not yet the answer to the last ping: an earlier ping's answer, the
        // one that keeps the connection alive, may come in ahead of the answer to a line.
        Pull();
        return unansweredPings > 0 && !hasEnded && !failure;
    }

    /// Sends a frame with a ping behind it. Throws when the connection is broken.
    void SendAwaitingAnswer(ByteSpan frame) {
        handler.Send(frame);
        SendPing();
    }

    void SendPing() {
        handler.Send(PING.ToServer());
        const std::lock_guard lock(receiving);
        ++unansweredPings;
    }

    /// False once the service has closed the connection.
    bool Receive(std::vector<IncomingMessage>& messages) {
        const std::lock_guard lock(receiving);
        Pull();
        std::ranges::move(inbox, std::back_inserter(messages));
        inbox.clear();
        if (failure)
            std::rethrow_exception(std::exchange(failure, nullptr));
        return !hasEnded;
    }

private:
    /// Takes in all that has come, counting the pings answered.
    void Pull() {
        std::array<uint8_t, ReceiveBufferSize> buffer;
        try {
            while (!hasEnded && !failure) {
                const std::optional<size_t> count = handler.GetSocket().Receive(buffer);
                if (!count)
                    return;
                if (*count == 0) {
                    hasEnded = true;
                    return;
                }
                waitingSince.reset();
                handler.GetFrameReader().ExtractMessages(
                    ByteSpan(buffer).first(*count), [&](IncomingMessage message) {
                        if (message.Tag == PING.Tag)
                            unansweredPings = std::max(unansweredPings - 1, 0);
                        inbox.push_back(std::move(message));
                    });
            }
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
    }
};

ChatClient::ChatClient(Ref<IChatClientListener> listener) : m_Listener(listener) {}

ChatClient::~ChatClient() = default;

bool ChatClient::Connect(std::string appId, std::string appVersion) {
    const std::shared_ptr<User>& user = R2UServerManager::GetUser();
    if (IsUsable() || !user || user->IsOfflineUser())
        return false;
    m_Login = {std::move(appId), std::move(appVersion)};
    m_State = ChatState::Locating;
    SendRequest<HttpServerRequest_Misc_GetChatServer>(
        {this, [this, attempt = ++m_Attempt](const ServerRequest&, const ServerResponse& response) {
             if (attempt == m_Attempt && m_State == ChatState::Locating)
                 OnLocated(*response);
         }});
    return true;
}

void ChatClient::OnLocated(const HttpServerResponse& response) {
    const auto* server = response.As<HttpServerResponse_Misc_GetChatServer>();
    const std::shared_ptr<User>& user = R2UServerManager::GetUser();
    if (!server || !user)
        return Fail("The service was not found: " + response.Error);
    m_Login.m_Token = user->AccessToken();
    try {
        m_Link = std::make_shared<Link>();
        m_Link->handler.GetSocket().BeginConnect({server->ipAddress, server->port});
        m_State = ChatState::Connecting;
    } catch (const std::system_error& error) {
        Fail(error.what());
    }
}

void ChatClient::Disconnect() {
    if (!IsUsable())
        return;
    if (m_Link)
        std::exchange(m_Link, nullptr)->handler.Close();
    m_State = ChatState::Disconnecting;
}

void ChatClient::Service() {
    const Ref<ChatClient> self = this;
    std::vector<IncomingMessage> messages;
    const std::shared_ptr<Link> link = m_Link;
    std::string failure;
    try {
        if (link)
            failure = Exchange(*link, messages);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Any callback may disconnect, connect anew or destroy this client.
    for (const IncomingMessage& message : messages) {
        if (self && m_Link == link && m_Listener)
            Handle(message);
    }
    if (self && m_Link == link && !failure.empty())
        Fail(failure);
    if (self)
        ReportState();
}

std::string ChatClient::Exchange(Link& link, std::vector<IncomingMessage>& messages) {
    const double now = Time::RealNow();
    if (!link.hasSentLogin && link.handler.GetSocket().IsWritable()) {
        link.SendAwaitingAnswer(LOGIN.ToServer(m_Login));
        link.hasSentLogin = true;
        m_State = ChatState::Authenticating;
    }
    if (link.hasSentLogin) {
        link.handler.SendPending();
        if (!link.Receive(messages))
            return "The service ended the connection";
    }
    if (link.waitingSince && now - *link.waitingSince > AnswerLimitSeconds)
        return "The service does not answer";
    if (!link.waitingSince && now - link.lastPingAt >= PingIntervalSeconds) {
        link.SendPing();
        link.waitingSince = link.lastPingAt = now;
    }
    return {};
}

void ChatClient::Handle(const IncomingMessage& message) {
    switch (message.Tag) {
    case LOGIN.Tag:
        m_State = ChatState::Connected;
        return m_Listener->OnConnected();
    case SUBSCRIBE.Tag: {
        const auto reply = message.GetModel<ChatSubscribedModel>();
        return m_Listener->OnSubscribed(reply.m_Channels, reply.m_Results);
    }
    case UNSUBSCRIBED.Tag:
        return m_Listener->OnUnsubscribed(message.GetModel<ChatChannelsModel>().m_Channels);
    case PUBLISH.Tag: {
        const auto line = message.GetModel<ChatLineModel>();
        return m_Listener->OnGetMessages(line.m_Channel, {line.m_Sender}, {line.m_Text});
    }
    }
}

void ChatClient::Fail(std::string reason) {
    m_Failure = std::move(reason);
    Disconnect();
}

void ChatClient::ReportState() {
    const bool hasEnded = m_State == ChatState::Disconnecting;
    if (hasEnded)
        m_State = ChatState::Disconnected;
    const ChatState state = m_State;
    const bool hasChanged = std::exchange(m_ReportedState, state) != state;
    const std::string failure = std::exchange(m_Failure, {});
    const Ref<IChatClientListener> listener = m_Listener;
    if (listener && !failure.empty())
        listener->DebugReturn(ChatDebugLevel::Warning, failure);
    if (listener && hasChanged)
        listener->OnChatStateChange(state);
    if (listener && hasEnded)
        listener->OnDisconnected();
}

bool ChatClient::IsUsable() const {
    return m_State != ChatState::Uninitialized && m_State != ChatState::Disconnecting &&
           m_State != ChatState::Disconnected;
}

bool ChatClient::Subscribe(const std::vector<std::string>& channels) {
    return Send(SUBSCRIBE.ToServer({channels}));
}

bool ChatClient::Publish(const std::string& channel, const std::string& text) {
    return text.size() <= ChatPublishModel::LongestText && Send(PUBLISH.ToServer({channel, text}));
}

bool ChatClient::SetOnlineStatus(ChatUserStatus status) {
    return Send(SET_STATUS.ToServer({status}));
}

bool ChatClient::Send(ByteSpan frame) {
    if (m_State != ChatState::Connected)
        return false;
    try {
        m_Link->SendAwaitingAnswer(frame);
        return true;
    } catch (const std::system_error& error) {
        Fail(error.what());
        return false;
    }
}

}
