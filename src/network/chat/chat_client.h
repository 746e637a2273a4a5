#pragma once

#include "backend/requests/http_server_response.h"
#include "engine/object/ref.h"
#include "network/wire/chat_messages.h"

namespace Network {

enum class ChatState {
    Uninitialized,
    /// Asking the web API where the service is.
    Locating,
    Connecting,
    Authenticating,
    Connected,
    Disconnecting,
    Disconnected,
};

enum class ChatDebugLevel { Error = 1, Warning, Info };

/// Hears from a `ChatClient`, always inside its `Service`. It must also be a tracked object.
class IChatClientListener {
public:
    virtual ~IChatClientListener() = default;

    virtual void OnConnected() = 0;
    /// Also when an attempt fails, and after `Disconnect`.
    virtual void OnDisconnected() = 0;
    /// The player's own lines come back this way too.
    virtual void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                               const std::vector<std::string>& messages) = 0;
    virtual void OnSubscribed(const std::vector<std::string>& channels,
                              const std::vector<bool>& results) = 0;
    virtual void OnUnsubscribed(const std::vector<std::string>& channels) {}
    virtual void OnChatStateChange(ChatState state) {}
    virtual void DebugReturn(ChatDebugLevel level, const std::string& text) {}
};

/// The signed-in player's connection to the chat service. It has no thread: its owner calls
/// `Service` once a frame. It can connect again after a disconnection.
class ChatClient : public Tracked {
public:
    explicit ChatClient(Ref<IChatClientListener> listener);
    ~ChatClient() override;

    /// Whether the attempt started: it does not for a guest, or while a connection is in use. The
    /// service takes the player's name from their token.
    bool Connect(std::string appId, std::string appVersion);
    void Disconnect();
    void Service();

    ChatState GetState() const { return m_State; }
    /// False when there is no connection, and none on its way.
    bool IsUsable() const;

    // These tell whether the request was queued. There is no history to fetch.
    bool Subscribe(const std::vector<std::string>& channels);
    bool Publish(const std::string& channel, const std::string& text);
    bool SetOnlineStatus(ChatUserStatus status);

private:
    struct Link;

    void OnLocated(const HttpServerResponse& response);
    /// Sends what is due and collects what has come. Gives the reason if the connection is over.
    std::string Exchange(Link& link, std::vector<IncomingMessage>& messages);
    void Handle(const IncomingMessage& message);
    bool Send(ByteSpan frame);
    void Fail(std::string reason);
    void ReportState();

    Ref<IChatClientListener> m_Listener;
    ChatState m_State = ChatState::Uninitialized;
    ChatState m_ReportedState = ChatState::Uninitialized;
    ChatLoginModel m_Login;
    /// Tells the answer to the latest look-up from those of attempts that were given up.
    int m_Attempt = 0;
    /// Shared, because a listener may end the connection while its frames are being handled.
    std::shared_ptr<Link> m_Link;
    std::string m_Failure;
};

}
