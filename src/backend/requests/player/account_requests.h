#pragma once

// Signing in, registering and leaving.

#include "backend/requests/generic_requests.h"

namespace Backend {

/// Answers a login, a refresh and a registration.
struct HttpServerResponse_User : HttpServerResponse {
    std::shared_ptr<User> user;
};

/// It does not make its user the current one.
struct HttpServerRequest_Login : HttpServerRequest {
    HttpServerRequest_Login(const std::string& userName, const std::string& password);
};

struct HttpServerRequest_RefreshAccessToken : HttpServerRequest {
    /// Renews the current player's tokens; with no such player, makes a user and makes it current.
    /// It fails if the current user has changed by the time the reply comes.
    explicit HttpServerRequest_RefreshAccessToken(const std::string& refreshToken);
    /// Renews this player's tokens, whoever is current.
    explicit HttpServerRequest_RefreshAccessToken(const std::shared_ptr<User>& user);
};

/// Answers inside `Send`, without the server.
struct HttpServerRequest_Registration_GetRegistrationCategories : HttpServerRequest {
    HttpServerRequest_Registration_GetRegistrationCategories();

    void Attempt() override;
};

struct HttpServerResponse_GetRegistrationCategories : HttpServerResponse {
    std::vector<std::string> Categories;
};

struct HttpServerRequest_Registration_GetRegistrationCategoryEntries : HttpServerRequest {
    explicit HttpServerRequest_Registration_GetRegistrationCategoryEntries(
        const std::string& category);
};

struct HttpServerResponse_GetRegistrationCategoryEntries : HttpServerResponse {
    std::string Category;
    /// In lower case.
    std::vector<std::string> Entries;
};

struct HttpServerRequest_Registration_RegisterScreenName : HttpServerRequest {
    HttpServerRequest_Registration_RegisterScreenName(const std::string& word1,
                                                      const std::string& word2);
};

struct HttpServerResponse_Registration_RegisterScreenName : HttpServerResponse {
    std::string word1;
    std::string word2;
    /// The free user name that the server made of them.
    std::string word3;
};

/// The confirmation is not sent.
struct HttpServerRequest_Registration_RegisterNewUser : HttpServerRequest {
    HttpServerRequest_Registration_RegisterNewUser(const std::string& userName,
                                                   const std::string& password,
                                                   const std::string& passwordConfirm,
                                                   const std::string& email,
                                                   const std::string& firstName,
                                                   const std::string& lastName);
};

struct HttpServerRequest_AccountRecovery_ForgotPassword : HttpServerRequest {
    explicit HttpServerRequest_AccountRecovery_ForgotPassword(const std::string& email);
};

struct HttpServerResponse_AccountRecovery_ForgotPassword : HttpServerResponse {};

/// The flag is not sent.
struct HttpServerRequest_NewsletterSubscription : HttpServerRequest {
    HttpServerRequest_NewsletterSubscription(const std::string& userEmail,
                                             const std::string& parentEmail,
                                             bool receiveNewsletters);
};

struct HttpServerResponse_NewsletterSubscription : HttpServerResponse {
    std::string UserEmail;
    std::string ParentEmail;
    bool ReceiveNewsletters = false;
    std::string ResultMessageHeader;
    std::string ResultMessageBody;
};

struct HttpServerRequest_Misc_UserStatus : HttpServerRequest {
    HttpServerRequest_Misc_UserStatus();
};

struct HttpServerResponse_Misc_UserStatus : HttpServerResponse {
    /// Whether the account is banned.
    bool m_status = false;
};

struct HttpServerResponse_Misc_DeleteAccount : HttpServerResponse_Generic {};

struct HttpServerRequest_Misc_DeleteAccount
    : HttpServerRequest_Generic_Delete<HttpServerResponse_Misc_DeleteAccount> {
    HttpServerRequest_Misc_DeleteAccount();
};

}
