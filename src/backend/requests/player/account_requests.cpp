#include "backend/requests/player/account_requests.h"

#include "backend/requests/endpoint_tools.h"
#include "backend/server/ombrin_server_settings.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/base/text.h"
#include "engine/runtime/time.h"

namespace Backend {

namespace {

const std::vector<std::string> NameCategories = {
    "Action", "Activity",          "Animal",          "Attribute",  "Body Part", "Color", "Emotion",
    "Food",   "Mythical Creature", "Mythical Person", "Occupation", "Place",     "Thing", "Time",
    "Weather"};

struct TokenPair {
    std::string access;
    std::string refresh;
};

TokenPair ReadTokens(std::string_view json) {
    const Value tokens = Json::TryParse(json).value_or(Value());
    const auto isToken = [](const Value& token) {
        return token.IsText() && token.AsText().find_first_of("\r\n") == std::string::npos;
    };
    if (!isToken(tokens["access"]) || !isToken(tokens["refresh"]))
        throw ReplyError("Unknown error: Invalid data returned");
    return {tokens["access"].AsText(), tokens["refresh"].AsText()};
}

std::shared_ptr<User> MakeUser(const TokenPair& tokens) {
    const DateTime now = Time::LocalNow();
    return std::make_shared<User>(tokens.access, tokens.refresh, now, now);
}

TokenPair ReadTokensOfReply(const WebReply& reply) {
    return ReadTokens(BodyOf(reply, UnexpectedStatus(reply)));
}

ServerResponse ReadLogin(const WebReply& reply) {
    return Answer(&HttpServerResponse_User::user, MakeUser(ReadTokensOfReply(reply)));
}

ServerResponse RenewUser(const WebReply& reply, const std::shared_ptr<User>& user) {
    const TokenPair tokens = ReadTokensOfReply(reply);
    user->UpdateJWTTokens(tokens.access, tokens.refresh);
    return Answer(&HttpServerResponse_User::user, user);
}

/// A refresh that outlives its player must neither sign them in again nor replace the next one.
ServerResponse RenewCurrentUser(const WebReply& reply, const std::shared_ptr<User>& askedFor) {
    if (R2UServerManager::GetUser() != askedFor)
        throw ReplyError("The player changed while the token was being refreshed");
    if (askedFor && !askedFor->IsOfflineUser())
        return RenewUser(reply, askedFor);
    R2UServerManager::SetUser(MakeUser(ReadTokensOfReply(reply)));
    return Answer(&HttpServerResponse_User::user, R2UServerManager::GetUser());
}

Endpoint RefreshEndpoint(const std::string& refreshToken, std::shared_ptr<User> user,
                         decltype(&RenewUser) renew) {
    return {.name = "AUTH_REFRESHROKENS",
            .method = "POST",
            .base = URLType::AUTH,
            .path = "/api/v1/auth/refresh?deviceType=mobile",
            .token = Token::None,
            .body = Json::Write(ValueMap{{"token", refreshToken}}),
            .secret = Secret::InBoth,
            .read = [user, renew](const WebReply& reply) { return renew(reply, user); }};
}

ServerResponse ReadCategoryEntries(const WebReply& reply, const std::string& category) {
    using Response = HttpServerResponse_GetRegistrationCategoryEntries;
    const auto response = Answer(&Response::Category, category);
    response->Entries = EachObject(JsonOf(reply, EmptyResponseError), [](const Value& entry) {
        return Strings::ToLower(Member(entry, "label").AsText());
    });
    return response;
}

ServerResponse ReadScreenName(const WebReply& reply, const std::string& word1,
                              const std::string& word2) {
    std::string_view name = BodyOf(reply, EmptyResponseError);
    name.remove_prefix(name.starts_with('"') ? 1 : 0);
    name.remove_suffix(name.ends_with('"') ? 1 : 0);
    const auto response =
        Answer(&HttpServerResponse_Registration_RegisterScreenName::word3, std::string(name));
    response->word1 = word1;
    response->word2 = word2;
    return response;
}

std::string WriteSubscription(const std::string& userEmail, const std::string& parentEmail) {
    const ValueMap subscription{
        {"email", userEmail},
        {"parents_email", parentEmail},
        {"newsletter_names", ValueList{SharedServerSettings::Get().newsletterName}}};
    return Json::Write(ValueMap{{"newsletter_subscription", subscription}});
}

ServerResponse ReadSubscription(const WebReply& reply, const std::string& userEmail,
                                const std::string& parentEmail) {
    const Value body = JsonOf(reply, EmptyResponseError);
    const Value& medal = Member(body, "medal");
    const auto response = Answer(&HttpServerResponse_NewsletterSubscription::UserEmail, userEmail);
    response->ParentEmail = parentEmail;
    response->ReceiveNewsletters = Strings::ToLower(Member(body, "active").ToString()) == "true";
    response->ResultMessageHeader = medal["description_completed"].ToString();
    response->ResultMessageBody = medal["notification_result_text"].ToString();
    return response;
}

}

HttpServerRequest_Login::HttpServerRequest_Login(const std::string& userName,
                                                 const std::string& password)
    : HttpServerRequest(
          {.name = "REGISTER_LOGIN",
           .method = "POST",
           .base = URLType::AUTH,
           .path = "/api/v1/auth/login?deviceType=mobile",
           .token = Token::None,
           .body = Json::Write(ValueMap{{"username", userName}, {"password", password}}),
           .secret = Secret::InBoth,
           .read = ReadLogin}) {}

HttpServerRequest_RefreshAccessToken::HttpServerRequest_RefreshAccessToken(
    const std::string& refreshToken)
    : HttpServerRequest(
          RefreshEndpoint(refreshToken, R2UServerManager::GetUser(), RenewCurrentUser)) {}

HttpServerRequest_RefreshAccessToken::HttpServerRequest_RefreshAccessToken(
    const std::shared_ptr<User>& user)
    : HttpServerRequest(RefreshEndpoint(user->RefreshToken(), user, RenewUser)) {}

HttpServerRequest_Registration_GetRegistrationCategories::
    HttpServerRequest_Registration_GetRegistrationCategories()
    : HttpServerRequest({.name = "REGISTRATION_GETCATEGORIES"}) {}

void HttpServerRequest_Registration_GetRegistrationCategories::Attempt() {
    FireResponseCallback(
        Answer(&HttpServerResponse_GetRegistrationCategories::Categories, NameCategories));
}

HttpServerRequest_Registration_GetRegistrationCategoryEntries::
    HttpServerRequest_Registration_GetRegistrationCategoryEntries(const std::string& category)
    : HttpServerRequest({.name = "REGISTER_GETCATEGORYENTRIES",
                         .base = URLType::AUTH,
                         .path = Path("/api/v1/auth/screen-name-list?key={}", category),
                         .token = Token::None,
                         .json = JsonHeaders::ContentType,
                         .unreadable = Unreadable::LoggedException,
                         .read = [category](const WebReply& reply) {
                             return ReadCategoryEntries(reply, category);
                         }}) {}

HttpServerRequest_Registration_RegisterScreenName::
    HttpServerRequest_Registration_RegisterScreenName(const std::string& word1,
                                                      const std::string& word2)
    : HttpServerRequest({.name = "REGISTER_SCREENNAME",
                         .base = URLType::AUTH,
                         .path = Path("/api/v1/auth/generate-username?username={}{}", word1, word2),
                         .token = Token::None,
                         .json = JsonHeaders::ContentType,
                         .success = Success::OkOrCreated,
                         .read = [word1, word2](const WebReply& reply) {
                             return ReadScreenName(reply, word1, word2);
                         }}) {}

HttpServerRequest_Registration_RegisterNewUser::HttpServerRequest_Registration_RegisterNewUser(
    const std::string& userName, const std::string& password, const std::string&,
    const std::string& email, const std::string& firstName, const std::string& lastName)
    : HttpServerRequest(
          {.name = "REGISTER_NEWUSER",
           .method = "POST",
           .base = URLType::AUTH,
           .path = Path("/api/v1/auth/register-user?deviceType=mobile&lastname={}&firstname={}",
                        lastName, firstName),
           .token = Token::None,
           .body = Json::Write(
               ValueMap{{"username", userName}, {"password", password}, {"email", email}}),
           .secret = Secret::InBoth,
           .success = Success::OkOrCreated,
           .refusals = {{422, "Registration Error: 422"}},
           .read = [](const WebReply& reply) {
               return Answer(&HttpServerResponse_User::user, MakeUser(ReadTokens(reply.body)));
           }}) {}

HttpServerRequest_AccountRecovery_ForgotPassword::HttpServerRequest_AccountRecovery_ForgotPassword(
    const std::string& email)
    : HttpServerRequest({.name = "ACCOUNTRECOVERY_FORGOTPASSWORD",
                         .method = "POST",
                         .base = URLType::AUTH,
                         .path = Path("/api/v1/auth/request-reset-email?email={}", email),
                         .token = Token::None,
                         .headers = {{"X-Enforce-Status-Code-200", "true"}},
                         .failure = Failure::ErrorsMember,
                         .read = Acknowledge<HttpServerResponse_AccountRecovery_ForgotPassword>}) {}

HttpServerRequest_NewsletterSubscription::HttpServerRequest_NewsletterSubscription(
    const std::string& userEmail, const std::string& parentEmail, bool)
    : HttpServerRequest({.name = "NEWSLETTERSUBSCRIPTION",
                         .method = "POST",
                         .path = "/api/newsletter-subscriptions",
                         .body = WriteSubscription(userEmail, parentEmail),
                         .success = Success::OkOrCreated,
                         .failure = Failure::ErrorsMember,
                         .unreadable = Unreadable::LoggedException,
                         .read = [userEmail, parentEmail](const WebReply& reply) {
                             return ReadSubscription(reply, userEmail, parentEmail);
                         }}) {}

HttpServerRequest_Misc_UserStatus::HttpServerRequest_Misc_UserStatus()
    : HttpServerRequest({.name = "MISC_USER_STATUS",
                         .path = "/api/v1/misc/user/bstatus",
                         .json = JsonHeaders::None,
                         .read = [](const WebReply& reply) {
                             return Answer(&HttpServerResponse_Misc_UserStatus::m_status,
                                           Strings::TryParseBool(reply.body).value_or(false));
                         }}) {}

HttpServerRequest_Misc_DeleteAccount::HttpServerRequest_Misc_DeleteAccount()
    : HttpServerRequest_Generic_Delete("DELETE_ACCOUNT", "/api/v1/misc/user") {}

}
