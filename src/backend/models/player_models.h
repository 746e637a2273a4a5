#pragma once

// What the server keeps for one player: saved keys, scores and alerts.

#include "engine/object/object.h"
#include "floors.h"

namespace Backend {

/// Who may read a saved key.
enum class StorageVisiblity { Private, Friends, Public };

/// Part of some replies; never sent.
struct ErrorDetails {
    std::string details;
    std::string message;

    LUM_RECORD(ErrorDetails)
};

/// One saved key as the server stores it.
struct UserAttributeModel {
    std::string gameId;
    std::string brand;
    ErrorDetails error;
    std::string name;
    std::string securityKey;
    int64_t timestamp = 0;
    std::string userID;
    std::string userName;
    /// The key's data, as JSON.
    std::string value;
    StorageVisiblity visibility = StorageVisiblity::Private;

    /// Signs the user name, brand, name and value.
    void GenerateSecurityKey();

    LUM_RECORD(UserAttributeModel)
};

/// A saved key that names an item.
struct UserItemModel : UserAttributeModel {
    std::string id;

    LUM_RECORD(UserItemModel)
};

/// The reply to a read of one saved key.
struct R2UAttributeValue {
    std::string value;

    std::string ToString() const;

    LUM_RECORD(R2UAttributeValue)
};

struct R2UAttribute {
    R2UAttributeValue attribute;

    std::string ToString() const;

    LUM_RECORD(R2UAttribute)
};

/// One entry of a leaderboard.
struct LeaderboardModel {
    std::string brand;
    ErrorDetails error;
    std::string leaderboardId;
    int64_t rank = 0;
    int64_t score = 0;
    /// The signature of the brand, the leaderboard id, the user name and the score.
    std::string securityKey;
    int64_t timestamp = 0;
    std::string userName;

    LUM_RECORD(LeaderboardModel)
};

/// A message from the moderators.
struct UserAlertResponseModel {
    int64_t m_PostedOn = 0;
    int64_t m_ReadOn = 0;
    std::string m_Text;
    std::string m_Username;

    LUM_RECORD(UserAlertResponseModel)
};

/// The alerts that wait on the device.
struct UserAlertResponseModelList {
    std::vector<UserAlertResponseModel> _UserAlerts;

    LUM_RECORD(UserAlertResponseModelList)
};

}
