#pragma once

#include "backend/models/player_models.h"

namespace Backend {

/// One entry of the list of friends, of incoming requests or of blocked players.
struct FriendsModel {
    ErrorDetails error;
    std::string friendUserName;
    std::string status;
    int64_t timestamp = 0;

    LUM_RECORD(FriendsModel)
};

struct FriendRequestReplyModel {
    bool approve = false;
    std::string friendUserName;

    LUM_RECORD(FriendRequestReplyModel)
};

struct NicknameModel {
    std::string userName;
    /// Waits for a moderator; empty when none does.
    std::string pending_nickname;
    std::string nickname;

    LUM_RECORD(NicknameModel)
};

struct SignatureModel {
    /// Absent when there is no signature, which differs from an empty one.
    std::optional<std::string> text;
    std::string username;

    LUM_RECORD(SignatureModel)
};

enum class PictureType { Selfie, CustomImage };

/// A stored picture. Its address is also the newsfeed media base followed by its file name.
struct PictureModel {
    std::string fileName;
    std::string url;
    std::string userName;

    LUM_RECORD(PictureModel)
};

struct ChatFilterModel {
    std::string chatMessage;

    LUM_RECORD(ChatFilterModel)
};

}
