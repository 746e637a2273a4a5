/*
 * Each function here turns one plain call into one typed request: it names a request class as the
 * template argument of SendRequest, passes the callback first and then its own arguments, and
 * returns the resulting ServerRequest. The public functions take the callback last, so the order
 * changes on the way. No function checks its arguments or asks whether somebody is signed in, so
 * empty texts and odd ranges go straight on to the request class. Apart from Events_GetEvents,
 * which converts its dates, the arguments are passed on unchanged.
 */
#include "backend/requests/player/account_requests.h"
#include "backend/requests/player/reading_requests.h"
#include "backend/requests/player/storage_requests.h"
#include "backend/requests/player/store_requests.h"
#include "backend/requests/social/circle_requests.h"
#include "backend/requests/social/friend_requests.h"
#include "backend/requests/social/moderation_requests.h"
#include "backend/requests/social/picture_requests.h"
#include "backend/requests/social/profile_requests.h"
#include "backend/requests/world/content_requests.h"
#include "backend/requests/world/session_requests.h"
#include "backend/server/r2u_server_manager.h"

namespace Backend::R2UServerManager {

// The credentials are only handed to the request here. IsLoggedIn depends on CurrentUser, which
// changes only through SetUser and LogOut.
ServerRequest Login(const std::string& userName, const std::string& password,
                    HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Login>(callback, userName, password);
}

// ServerIdentity is not compared here. A caller with a stored token has to do that first, since a
// token kept from another server would be passed on all the same.
ServerRequest RefreshAccessToken(const std::string& refreshToken, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_RefreshAccessToken>(callback, refreshToken);
}

ServerRequest Registration_GetCategories(HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Registration_GetRegistrationCategories>(callback);
}

// Covers one category for each call, so the entries of three categories take three requests.
ServerRequest Registration_GetCategoryEntries(const std::string& category,
                                              HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Registration_GetRegistrationCategoryEntries>(callback,
                                                                                      category);
}

// The two words stay separate arguments, in the order given; they are not joined here.
ServerRequest Registration_RegisterScreenName(const std::string& word1, const std::string& word2,
                                              HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Registration_RegisterScreenName>(callback, word1, word2);
}

// The six texts are all strings, so the compiler accepts them in any order; keep to the order of
// the parameters. The two passwords are not compared here, and a pair that differs is passed on as
// it is.
ServerRequest Registration_RegisterNewUser(const std::string& userName, const std::string& password,
                                           const std::string& passwordConfirm,
                                           const std::string& email, const std::string& firstName,
                                           const std::string& lastName,
                                           HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Registration_RegisterNewUser>(
        callback, userName, password, passwordConfirm, email, firstName, lastName);
}

// Takes the email, not the user name that Login takes. Both are strings, so the wrong one would
// still compile.
ServerRequest AccountRecovery_ForgotPassword(const std::string& email,
                                             HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_AccountRecovery_ForgotPassword>(callback, email);
}

// The user's own address comes before the parent's, and swapped arguments still compile. A false
// receiveNewsletters makes a request too; it does not skip the call.
ServerRequest NewsletterSubscription(const std::string& userEmail, const std::string& parentEmail,
                                     bool receiveNewsletters, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_NewsletterSubscription>(callback, userEmail, parentEmail,
                                                                 receiveNewsletters);
}

ServerRequest Misc_UserStatus(HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Misc_UserStatus>(callback);
}

// The first text is called name here and key in Storage_GetSaveGameData; in both, the brand
// follows it.
ServerRequest Storage_SetSaveGameData(const std::string& name, const std::string& brand,
                                      const UserAttributeModel& model,
                                      HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Storage_SetAttribute>(callback, name, brand, model);
}

// Without a key this sends GetAllForUser, while the overloads with a key send GetAttribute. The
// request class differs, so a callback written for one may not fit the other.
ServerRequest Storage_GetSaveGameData(HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Storage_GetAllForUser>(callback);
}

ServerRequest Storage_GetSaveGameData(const std::string& key, const std::string& brand,
                                      HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Storage_GetAttribute>(callback, key, brand);
}

// Sends the same request class as the overload above, with the user name as one more argument.
// Leaving the name out still compiles and picks the other overload.
ServerRequest Storage_GetSaveGameData(const std::string& key, const std::string& brand,
                                      const std::string& userName, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Storage_GetAttribute>(callback, key, brand, userName);
}

// The sequence stays text, so a caller that holds a number has to convert it first.
ServerRequest Storage_DeleteAttribute(const std::string& name, const std::string& brand,
                                      const std::string& sequence, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Storage_DeleteAttribute>(callback, name, brand, sequence);
}

ServerRequest Tokens_GetTokens(HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Tokens_GetTokens>(callback);
}

// The argument is a signed change, not a new balance: 5 and -5 both go through this one function
// with their sign kept. Zero is not filtered out and still makes a request.
ServerRequest Tokens_AddOrRemoveTokens(int change, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Tokens_AddOrRemoveTokens>(callback, change);
}

ServerRequest Store_GetAllStoreItems(HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Store_GetAllStoreItems>(callback);
}

// The tag goes into a request class of its own; it is not a filter applied here to the answer of
// Store_GetAllStoreItems.
ServerRequest Store_GetAllStoreItemsWithTag(const std::string& tag, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Store_GetAllStoreItemsWithTag>(callback, tag);
}

// One request carries the whole list, so ten users need one call and not ten. An empty list is not
// caught here and is passed on too.
ServerRequest SRC_GetOtherUserDetails(const std::vector<std::string>& userNames,
                                      HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_SRC_GetOtherUserDetails>(callback, userNames);
}

ServerRequest SRC_GetCheckins(HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_SRC_GetCheckins>(callback);
}

ServerRequest SRC_GetGlobalStats(HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_SRC_GetGlobalStats>(callback);
}

// The manager's header only forward-declares SRCCheckinSubmitData, so a caller also needs the
// header that defines it to fill one in.
ServerRequest SRC_DoCheckIn(const SRCCheckinSubmitData& checkIn, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_SRC_DoCheckIn>(callback, checkIn);
}

ServerRequest SRC_GetProfile(HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_SRC_GetProfile>(callback);
}

// Takes the same SRCProfileData as SRC_UpdateProfile. Only the request class tells the two apart,
// and neither function falls back to the other, so the caller has to know which one applies.
ServerRequest SRC_CreateProfile(const SRCProfileData& profile, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_SRC_CreateProfile>(callback, profile);
}

ServerRequest SRC_UpdateProfile(const SRCProfileData& profile, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_SRC_UpdateProfile>(callback, profile);
}

// Goes by the id of the check-in, not by the text of the title, so the caller must keep the id
// together with the title it shows.
ServerRequest SRC_ReportBookTitle(const std::string& checkinId, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_SRC_ReportBookTitle>(callback, checkinId);
}

ServerRequest Ads_GetAds(const std::string& scope, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Ads_GetAds>(callback, scope);
}

// The dates are not corrected for a time zone. Give both in UTC, or the range moves by the local
// offset.
ServerRequest Events_GetEvents(DateTime from, DateTime to, HttpServerCallback callback) {
    // Both ends become whole Unix seconds: a range from 10.9 to 20.9 seconds after the epoch is
    // sent as 10 to 20. The order is not checked, so a start after the end is passed on as well.
    return SendRequest<HttpServerRequest_Events_GetEventsFromTo>(callback, FromDateTimeToUNIX(from),
                                                                 FromDateTimeToUNIX(to));
}

ServerRequest Metadata_GetMetadata(const std::string& itemName, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Metadata_GetMetadata>(callback, itemName);
}

ServerRequest GetData(const std::string& storagePath, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_GetData>(callback, storagePath);
}

// Names no session; to ask for a particular one, use the overload with gameSessionId.
ServerRequest Misc_GameliftJoinOrCreateSession(const std::string& islandName,
                                               HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Misc_GameLiftJoinOrCreateSession>(callback, islandName);
}

// Sends the same request class as the shorter overload. The island name is still needed beside the
// session id, and comes before it.
ServerRequest Misc_GameliftJoinOrCreateSession(const std::string& islandName,
                                               const std::string& gameSessionId,
                                               HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Misc_GameLiftJoinOrCreateSession>(callback, islandName,
                                                                           gameSessionId);
}

ServerRequest Misc_GameLiftListSessions(const std::string& islandName,
                                        HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Misc_GameLiftListSessions>(callback, islandName);
}

// Friends, blocked users and pending requests have three separate request classes. A screen that
// shows them all makes three calls and should not count on the order of the answers.
ServerRequest Friends_GetAllFriends(HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Friends_GetAllFriends>(callback);
}

ServerRequest Friends_GetAllBlockedUsers(HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Friends_GetAllBlockedUsers>(callback);
}

ServerRequest Friends_GetPendingRequests(HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Friends_GetPendingRequests>(callback);
}

// There is no separate flag for the verdict, so the player's answer has to be in the model before
// the call.
ServerRequest Friends_ReplyFriendRequest(const FriendRequestReplyModel& model,
                                         HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Friends_ReplyRequest>(callback, model);
}

ServerRequest Friends_RequestFriend(const std::string& userName, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Friends_RequestFriend>(callback, userName);
}

ServerRequest Friends_RemoveFriend(const std::string& userName, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Friends_RemoveFriend>(callback, userName);
}

// Sends the block request only. It does not call Friends_RemoveFriend as well.
ServerRequest Friends_BlockUser(const std::string& userName, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Friends_BlockUser>(callback, userName);
}

ServerRequest GetMyNickname(HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Nickname_GetMyNickname>(callback);
}

ServerRequest ListNicknames(const std::vector<std::string>& userNames,
                            HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Nickname_ListNicknames>(callback, userNames);
}

// Does not run the text through Chat_FilterText first; a caller that wants that check sends it
// separately.
ServerRequest UpdateMyNickname(const std::string& nickname, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Nickname_UpdateMyNickname>(callback, nickname);
}

ServerRequest Pictures_GetPictures(HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Pictures_GetPictures>(callback);
}

// The span only points at the image bytes, so the caller's buffer must stay alive and unchanged
// while this call runs. Nothing here checks that the bytes are a PNG.
ServerRequest Pictures_UploadPicture(ByteSpan png, PictureType type, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Pictures_UploadPicture>(callback, png, type);
}

// The name alone selects the picture; the PictureType given at upload is not asked for again.
ServerRequest Pictures_DeletePicture(const std::string& pictureName, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Pictures_DeletePicture>(callback, pictureName);
}

// The nickname itself is not an argument: the report names its owner by user name and then gives
// the reason.
ServerRequest ReportNickname(const std::string& userName, const std::string& reason,
                             HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Nickname_ReportNickname>(callback, userName, reason);
}

// Unlike the reports on nicknames, players and circles, this one takes no reason.
ServerRequest Misc_ReportSignature(const std::string& userName, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Signatures_Report>(callback, userName);
}

// Has the same parameters as ReportNickname but another request class, so calling the wrong one
// compiles and reports the wrong thing.
ServerRequest Misc_ReportPlayer(const std::string& userName, const std::string& reason,
                                HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Player_Report>(callback, userName, reason);
}

// The caller's string is not changed; the result has to be taken from the request or its callback.
ServerRequest Chat_FilterText(const std::string& text, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Misc_Filter>(callback, text);
}

// Five strings in a row, so a swapped pair goes unnoticed by the compiler. The key is supplied by
// the caller; no other function here takes one.
ServerRequest CrispCheckContent(const std::string& apiKey, const std::string& sender,
                                const std::string& receiver, const std::string& content,
                                const std::string& policy, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Crisp_CheckContent>(callback, apiKey, sender, receiver,
                                                             content, policy);
}

// The flag is part of the request, so a caller that left the reading data out and needs it later
// has to call again.
ServerRequest GetCircleWithMembers(int64_t circleId, bool withReadingData,
                                   HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Circles_GetCircleWithMembers>(callback, circleId,
                                                                       withReadingData);
}

// Creating and updating both send the CreateCircle request. The model is the only input, so
// whatever tells a new circle from an existing one must be in it.
ServerRequest CreateOrUpdateCircle(const CircleModel& circle, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Circles_CreateCircle>(callback, circle);
}

// The bool and int arguments convert to each other silently, so check their order at the call.
// Neither number is limited here: a page size of zero or a negative page is passed on.
ServerRequest ListCircles(CircleCategory category, CircleType type, bool oldestFirst, int page,
                          int pageSize, bool withReadingData, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Circles_ListCircles>(callback, category, type, oldestFirst,
                                                              page, pageSize, withReadingData);
}

// Takes the same arguments in the same order as ListCircles, so a change to the paging of one
// usually belongs in both.
ServerRequest ListMyCircles(CircleCategory category, CircleType type, bool oldestFirst, int page,
                            int pageSize, bool withReadingData, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Circles_ListMyCircles>(
        callback, category, type, oldestFirst, page, pageSize, withReadingData);
}

// There is no confirmation step here, so a caller that wants one has to ask the player before this
// call.
ServerRequest DeletCircle(int64_t circleId, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Circles_DeleteCircle>(callback, circleId);
}

// One function gives both verdicts: false is not skipped but sent as a request, just like true.
ServerRequest ApproveCircleMember(int64_t circleId, const std::string& userName, bool approve,
                                  HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Circles_ApproveMember>(callback, circleId, userName,
                                                                approve);
}

ServerRequest SubmitCircleBookName(int64_t circleId, const std::string& bookName,
                                   HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Circles_SubmitBookName>(callback, circleId, bookName);
}

ServerRequest InviteUserToCircle(int64_t circleId, const std::string& userName,
                                 HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Circles_InviteToCircle>(callback, circleId, userName);
}

// Has no user name argument; InviteUserToCircle and RemoveUserFromCircle are the calls that name
// another user.
ServerRequest JoinCircle(int64_t circleId, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Circles_JoinCircle>(callback, circleId);
}

ServerRequest LeaveCircle(int64_t circleId, HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Circles_LeaveCircle>(callback, circleId);
}

ServerRequest RemoveUserFromCircle(int64_t circleId, const std::string& userName,
                                   HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Circles_RemoveUserFromCircle>(callback, circleId,
                                                                       userName);
}

// Reports the circle as a whole, by id. A single member is reported through Misc_ReportPlayer.
ServerRequest ReportCircle(int64_t circleId, const std::string& reason,
                           HttpServerCallback callback) {
    return SendRequest<HttpServerRequest_Circles_ReportCircle>(callback, circleId, reason);
}

}
