#pragma once

#include "backend/requests/server_callback.h"
#include "backend/server/user.h"

namespace Backend {
struct CircleModel;
struct FriendRequestReplyModel;
struct SRCCheckinSubmitData;
struct SRCProfileData;
struct UserAttributeModel;
enum class CircleCategory;
enum class CircleType;
enum class PictureType;
}

/// The front of the web API: where it is, who is signed in, and one function for each common call.
/// A call returns its request; the classes of its answer are in backend/requests/.
namespace Backend::R2UServerManager {

/// Only the first call has an effect. Each address ends with "/".
void Initialise(std::string mainUrl, std::string authUrl, std::string paisUrl, std::string awsUrl,
                std::string mediaUrl);
void UpdateAPIURLs(std::string mainUrl, std::string authUrl, std::string paisUrl,
                   std::string awsUrl, std::string mediaUrl);

const std::string& url();
const std::string& AuthURL();
/// Book covers.
const std::string& PAISURL();
/// Stored files.
const std::string& AWSURL();
const std::string& NewsfeedMediaURL();

/// Names the server that requests go to, alike from one run to the next. Keep it with a stored
/// refresh token, and use the token only while the two agree.
std::string ServerIdentity();
/// The services inside the game take a new port at each start; this marks their address.
void SetBuiltInServer(std::string address);

constexpr const char* GameId() {
    return "LMTR";
}

/// Null when nobody is signed in.
const std::shared_ptr<User>& GetUser();
void SetUser(std::shared_ptr<User> user);
/// The server's time; the device's while nobody is signed in.
DateTime ServerTimeNow();
/// True for a guest too.
bool IsLoggedIn();
void LogOut();

/// The signature that the server checks on saved keys and scores: 40 hexadecimal digits.
std::string GetSecurityKey(std::initializer_list<std::string_view> texts);
/// The digest of the data and the integrity phrase.
std::string GetSecurityKey(ByteSpan data);
std::string GetSecurityKey(std::string_view jsonMessage);
/// Every character outside ASCII becomes "?".
Bytes GetByteArrayFromString(std::string_view text);
/// In hexadecimal, padded with zeros to at least 32 digits.
std::string GetStringFromByteArray(ByteSpan data);

/// None of these looks at time zones. Fractions of a second are dropped.
int64_t FromDateTimeToUNIX(DateTime time);
DateTime FromUNIXToDateTime(int64_t seconds);
DateTime FromUNIXMsToDateTime(int64_t milliseconds);

// Accounts.
ServerRequest Login(const std::string& userName, const std::string& password,
                    HttpServerCallback callback);
ServerRequest RefreshAccessToken(const std::string& refreshToken, HttpServerCallback callback);
ServerRequest Registration_GetCategories(HttpServerCallback callback);
ServerRequest Registration_GetCategoryEntries(const std::string& category,
                                              HttpServerCallback callback);
ServerRequest Registration_RegisterScreenName(const std::string& word1, const std::string& word2,
                                              HttpServerCallback callback);
ServerRequest Registration_RegisterNewUser(const std::string& userName, const std::string& password,
                                           const std::string& passwordConfirm,
                                           const std::string& email, const std::string& firstName,
                                           const std::string& lastName,
                                           HttpServerCallback callback);
ServerRequest AccountRecovery_ForgotPassword(const std::string& email, HttpServerCallback callback);
ServerRequest NewsletterSubscription(const std::string& userEmail, const std::string& parentEmail,
                                     bool receiveNewsletters, HttpServerCallback callback);
ServerRequest Misc_UserStatus(HttpServerCallback callback);

// Saves, tokens and the store.
ServerRequest Storage_SetSaveGameData(const std::string& name, const std::string& brand,
                                      const UserAttributeModel& model, HttpServerCallback callback);
ServerRequest Storage_GetSaveGameData(HttpServerCallback callback);
ServerRequest Storage_GetSaveGameData(const std::string& key, const std::string& brand,
                                      HttpServerCallback callback);
ServerRequest Storage_GetSaveGameData(const std::string& key, const std::string& brand,
                                      const std::string& userName, HttpServerCallback callback);
ServerRequest Storage_DeleteAttribute(const std::string& name, const std::string& brand,
                                      const std::string& sequence, HttpServerCallback callback);
ServerRequest Tokens_GetTokens(HttpServerCallback callback);
ServerRequest Tokens_AddOrRemoveTokens(int change, HttpServerCallback callback);
ServerRequest Store_GetAllStoreItems(HttpServerCallback callback);
ServerRequest Store_GetAllStoreItemsWithTag(const std::string& tag, HttpServerCallback callback);

// Summer reading.
ServerRequest SRC_GetOtherUserDetails(const std::vector<std::string>& userNames,
                                      HttpServerCallback callback);
ServerRequest SRC_GetCheckins(HttpServerCallback callback);
ServerRequest SRC_GetGlobalStats(HttpServerCallback callback);
ServerRequest SRC_DoCheckIn(const SRCCheckinSubmitData& checkIn, HttpServerCallback callback);
ServerRequest SRC_GetProfile(HttpServerCallback callback);
ServerRequest SRC_CreateProfile(const SRCProfileData& profile, HttpServerCallback callback);
ServerRequest SRC_UpdateProfile(const SRCProfileData& profile, HttpServerCallback callback);
ServerRequest SRC_ReportBookTitle(const std::string& checkinId, HttpServerCallback callback);

// Content and rooms.
ServerRequest Ads_GetAds(const std::string& scope, HttpServerCallback callback);
ServerRequest Events_GetEvents(DateTime from, DateTime to, HttpServerCallback callback);
ServerRequest Metadata_GetMetadata(const std::string& itemName, HttpServerCallback callback);
ServerRequest GetData(const std::string& storagePath, HttpServerCallback callback);
ServerRequest Misc_GameliftJoinOrCreateSession(const std::string& islandName,
                                               HttpServerCallback callback);
ServerRequest Misc_GameliftJoinOrCreateSession(const std::string& islandName,
                                               const std::string& gameSessionId,
                                               HttpServerCallback callback);
ServerRequest Misc_GameLiftListSessions(const std::string& islandName, HttpServerCallback callback);

// Friends, nicknames and pictures.
ServerRequest Friends_GetAllFriends(HttpServerCallback callback);
ServerRequest Friends_GetAllBlockedUsers(HttpServerCallback callback);
ServerRequest Friends_GetPendingRequests(HttpServerCallback callback);
ServerRequest Friends_ReplyFriendRequest(const FriendRequestReplyModel& model,
                                         HttpServerCallback callback);
ServerRequest Friends_RequestFriend(const std::string& userName, HttpServerCallback callback);
ServerRequest Friends_RemoveFriend(const std::string& userName, HttpServerCallback callback);
ServerRequest Friends_BlockUser(const std::string& userName, HttpServerCallback callback);
ServerRequest GetMyNickname(HttpServerCallback callback);
ServerRequest ListNicknames(const std::vector<std::string>& userNames, HttpServerCallback callback);
ServerRequest UpdateMyNickname(const std::string& nickname, HttpServerCallback callback);
ServerRequest Pictures_GetPictures(HttpServerCallback callback);
ServerRequest Pictures_UploadPicture(ByteSpan png, PictureType type, HttpServerCallback callback);
ServerRequest Pictures_DeletePicture(const std::string& pictureName, HttpServerCallback callback);

// Moderation.
ServerRequest ReportNickname(const std::string& userName, const std::string& reason,
                             HttpServerCallback callback);
ServerRequest Misc_ReportSignature(const std::string& userName, HttpServerCallback callback);
ServerRequest Misc_ReportPlayer(const std::string& userName, const std::string& reason,
                                HttpServerCallback callback);
ServerRequest Chat_FilterText(const std::string& text, HttpServerCallback callback);
ServerRequest CrispCheckContent(const std::string& apiKey, const std::string& sender,
                                const std::string& receiver, const std::string& content,
                                const std::string& policy, HttpServerCallback callback);

// Circles.
ServerRequest GetCircleWithMembers(int64_t circleId, bool withReadingData,
                                   HttpServerCallback callback);
ServerRequest CreateOrUpdateCircle(const CircleModel& circle, HttpServerCallback callback);
ServerRequest ListCircles(CircleCategory category, CircleType type, bool oldestFirst, int page,
                          int pageSize, bool withReadingData, HttpServerCallback callback);
ServerRequest ListMyCircles(CircleCategory category, CircleType type, bool oldestFirst, int page,
                            int pageSize, bool withReadingData, HttpServerCallback callback);
ServerRequest DeletCircle(int64_t circleId, HttpServerCallback callback);
ServerRequest ApproveCircleMember(int64_t circleId, const std::string& userName, bool approve,
                                  HttpServerCallback callback);
ServerRequest SubmitCircleBookName(int64_t circleId, const std::string& bookName,
                                   HttpServerCallback callback);
ServerRequest InviteUserToCircle(int64_t circleId, const std::string& userName,
                                 HttpServerCallback callback);
ServerRequest JoinCircle(int64_t circleId, HttpServerCallback callback);
ServerRequest LeaveCircle(int64_t circleId, HttpServerCallback callback);
ServerRequest RemoveUserFromCircle(int64_t circleId, const std::string& userName,
                                   HttpServerCallback callback);
ServerRequest ReportCircle(int64_t circleId, const std::string& reason,
                           HttpServerCallback callback);

}
