/*
 * Lists the fields of the social records for the engine's record handling; a friends entry leaves
 * out its `error`, while the other records are listed in full.
 */
#include "backend/models/social_models.h"

#include "engine/object/describe.h"

LUM_DESCRIBE_ENUM(Backend::PictureType, Selfie, CustomImage)
LUM_DESCRIBE_RECORD(Backend::FriendsModel, Fields(friendUserName, status, timestamp))
LUM_DESCRIBE_RECORD(Backend::FriendRequestReplyModel, Fields(approve, friendUserName))
LUM_DESCRIBE_RECORD(Backend::NicknameModel, Fields(userName, pending_nickname, nickname))
LUM_DESCRIBE_RECORD(Backend::SignatureModel, Fields(text, username))
LUM_DESCRIBE_RECORD(Backend::PictureModel, Fields(fileName, url, userName))
LUM_DESCRIBE_RECORD(Backend::ChatFilterModel, Fields(chatMessage))
