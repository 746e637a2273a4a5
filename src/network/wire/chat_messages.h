#pragma once

#include "network/wire/network_message.h"

// The chat service's protocol. It uses the game server's frames, on a connection of its own.

namespace Network {

struct ChatLoginModel {
    /// Only clients that agree on both of these hear each other.
    std::string m_AppId;
    std::string m_AppVersion;
    /// The web API's access token, which tells the service who is speaking.
    std::string m_Token;
    LUM_WIRE(m_AppId, m_AppVersion, m_Token)
};

struct ChatChannelsModel {
    std::vector<std::string> m_Channels;
    LUM_WIRE(m_Channels)
};

struct ChatSubscribedModel {
    std::vector<std::string> m_Channels;
    std::vector<bool> m_Results;
    LUM_WIRE(m_Channels, m_Results)
};

struct ChatPublishModel {
    /// In bytes: a message of 280 characters in any script.
    static constexpr size_t LongestText = 280 * 4;

    std::string m_Channel;
    std::string m_Text;
    LUM_WIRE(m_Channel, m_Text)
};

struct ChatLineModel {
    std::string m_Channel;
    std::string m_Sender;
    std::string m_Text;
    LUM_WIRE(m_Channel, m_Sender, m_Text)
};

enum class ChatUserStatus : uint8_t { Offline, Invisible, Online, Away };

struct ChatStatusModel {
    ChatUserStatus m_Status = ChatUserStatus::Offline;
    LUM_WIRE(m_Status)
};

namespace ChatMessages {

/// Open to every signed-in player. Any other channel is a room's, and is for those in it.
inline constexpr std::string_view GlobalChannel = "Global";

inline constexpr NetworkMessage<EmptyModel> PING{1};
inline constexpr NetworkMessage<EmptyModel> DISCONNECT{2};
inline constexpr NetworkMessage<ChatLoginModel, EmptyModel> LOGIN{10};
inline constexpr NetworkMessage<ChatChannelsModel, ChatSubscribedModel> SUBSCRIBE{30};
/// The service has taken the client out of channels, since its player left their room.
inline constexpr NetworkMessage<NullModel, ChatChannelsModel> UNSUBSCRIBED{31};
inline constexpr NetworkMessage<ChatPublishModel, ChatLineModel> PUBLISH{32};
inline constexpr NetworkMessage<ChatStatusModel, NullModel> SET_STATUS{33};

}

}
