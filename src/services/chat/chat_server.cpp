/*
 * Serves one chat connection per `Client`: it must log in with its first frame, and later frames
 * subscribe to channels or publish a line. The server's list holds plain pointers to the clients
 * that have logged in, entered by `LogIn` and erased on disconnect, and publishing walks that
 * list. A right to a channel is checked again at each use, so the room directory decides who hears
 * a line at the moment it is sent.
 */
#include "services/chat/chat_server.h"

#include "network/wire/chat_messages.h"

namespace Services {

using namespace ChatMessages;

class ChatServer::Client final : public Peer {
public:
    Client(ChatServer& server, Link& link) : m_Server(server), m_Link(link) {}

    void OnFrame(const IncomingMessage& frame) override {
        if (!m_Player)
            LogIn(frame);
        else if (frame.Tag == SUBSCRIBE.Tag)
            Subscribe(frame.GetModel<ChatChannelsModel>().m_Channels);
        else if (frame.Tag == PUBLISH.Tag)
            Publish(frame.GetModel<ChatPublishModel>());
    }

    // Does nothing for a client that never logged in, since it is not in the list.
    void OnDisconnected() override { std::erase(m_Server.m_Clients, this); }

private:
    void LogIn(const IncomingMessage& frame) {
        if (frame.Tag != LOGIN.Tag)
            return m_Link.Close();
        const auto login = frame.GetModel<ChatLoginModel>();
        // Once set, this also marks the client as logged in: `OnFrame` sends frames to `LogIn`
        // only while it is empty.
        m_Player = m_Server.m_Options.checkToken(login.m_Token);
        if (!m_Player)
            return m_Link.Close();
        m_Application = {login.m_AppId, login.m_AppVersion};
        m_Server.m_Clients.push_back(this);
        m_Link.Admit();
        m_Link.Send(LOGIN.ToClient());
    }

    void Subscribe(const std::vector<std::string>& channels) {
        ChatSubscribedModel reply{channels};
        for (const std::string& channel : channels) {
            // One result for each requested channel, in the order of the request; a refusal does
            // not stop the rest.
            reply.m_Results.push_back(MayUse(channel));
            if (reply.m_Results.back())
                m_Channels.insert(channel);
        }
        m_Link.Send(SUBSCRIBE.ToClient(reply));
    }

    void Publish(const ChatPublishModel& line) {
        if (line.m_Text.size() > ChatPublishModel::LongestText)
            throw WireError("A chat line is too long");
        if (!ConfirmSubscription(line.m_Channel))
            return;
        const Bytes frame = PUBLISH.ToClient({line.m_Channel, m_Player->userName, line.m_Text});
        // The sender is in this list too, so its own line comes back to it.
        for (Client* listener : m_Server.m_Clients) {
            if (listener->m_Application == m_Application &&
                listener->ConfirmSubscription(line.m_Channel))
                listener->m_Link.Send(frame);
        }
    }

    /// A player who has left a room since subscribing is taken out of its channel here.
    bool ConfirmSubscription(const std::string& channel) {
        // The client is told only by the call that drops the channel; later calls find it gone and
        // just return false.
        if (m_Channels.contains(channel) && !MayUse(channel)) {
            m_Channels.erase(channel);
            m_Link.Send(UNSUBSCRIBED.ToClient({{channel}}));
        }
        return m_Channels.contains(channel);
    }

    bool MayUse(const std::string& channel) const {
        return channel == GlobalChannel ||
               m_Server.m_Directory.IsSeatedIn(m_Player->userName, channel);
    }

    ChatServer& m_Server;
    Link& m_Link;
    std::optional<PlayerIdentity> m_Player;
    /// Its id and version.
    std::pair<std::string, std::string> m_Application;
    std::set<std::string> m_Channels;
};

std::unique_ptr<Peer> ChatServer::Welcome(Link& link) {
    return std::make_unique<Client>(*this, link);
}

}
