/*
 * Lists the fields by which the player records are converted, signs saved keys and writes
 * attribute replies as JSON text. The `error` members of `UserAttributeModel` and
 * `LeaderboardModel` are absent from their lists.
 */
#include "backend/models/player_models.h"

#include "backend/server/r2u_server_manager.h"
#include "engine/object/describe.h"
#include "engine/object/record_json.h"

LUM_DESCRIBE_ENUM(Backend::StorageVisiblity, Private, Friends, Public)
LUM_DESCRIBE_RECORD(Backend::ErrorDetails, Fields(details, message))
LUM_DESCRIBE_RECORD(Backend::UserAttributeModel, Fields(gameId, brand, name, securityKey, timestamp,
                                                        userID, userName, value, visibility))
LUM_DESCRIBE_RECORD(Backend::UserItemModel, Base(Backend::UserAttributeModel), Fields(id))
LUM_DESCRIBE_RECORD(Backend::R2UAttributeValue, Fields(value))
LUM_DESCRIBE_RECORD(Backend::R2UAttribute, Fields(attribute))
LUM_DESCRIBE_RECORD(Backend::LeaderboardModel,
                    Fields(brand, leaderboardId, rank, score, securityKey, timestamp, userName))
LUM_DESCRIBE_RECORD(Backend::UserAlertResponseModel,
                    Fields(m_PostedOn, m_ReadOn, m_Text, m_Username))
LUM_DESCRIBE_RECORD(Backend::UserAlertResponseModelList, Fields(_UserAlerts))

namespace Backend {

void UserAttributeModel::GenerateSecurityKey() {
    // The signature covers the four values as they are now, in this order. Call this after the
    // last change to any of them, or the key will no longer match the record.
    securityKey = R2UServerManager::GetSecurityKey({userName, brand, name, value});
}

std::string R2UAttributeValue::ToString() const {
    return ToJson(*this);
}

std::string R2UAttribute::ToString() const {
    return ToJson(*this);
}

}
