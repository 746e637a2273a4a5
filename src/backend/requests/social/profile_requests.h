/*
 * Pairs each nickname and signature request with its response type. Nickname requests name their
 * response as the template argument of a generic base, which also fixes the type read from the
 * JSON. Signature requests derive from `HttpServerRequest` directly, and their constructors choose
 * the function that builds the response.
 */
#pragma once

// Nicknames and signatures, which others see once a moderator has approved them.

#include "backend/models/social_models.h"
#include "backend/requests/generic_requests.h"

namespace Backend {

// The optional leaves room for a player who has no nickname.
struct HttpServerResponse_Nickname_GetMyNickname
    : HttpServerResponse_Generic_JSONFromBody<std::optional<NicknameModel>> {};

struct HttpServerRequest_Nickname_GetMyNickname
    : HttpServerRequest_Generic_Get<HttpServerResponse_Nickname_GetMyNickname> {
    HttpServerRequest_Nickname_GetMyNickname();
};

struct HttpServerResponse_Nickname_ListNicknames
    : HttpServerResponse_Generic_JSONFromBody<std::vector<NicknameModel>> {};

/// Players without an approved nickname are left out.
struct HttpServerRequest_Nickname_ListNicknames
    : HttpServerRequest_Generic_Get<HttpServerResponse_Nickname_ListNicknames> {
    explicit HttpServerRequest_Nickname_ListNicknames(const std::vector<std::string>& userNames);
};

// Adds nothing to its base, but being a type of its own keeps it distinct from the response to a
// nickname report.
struct HttpServerResponse_Nickname_UpdateMyNickname : HttpServerResponse_Generic {};

struct HttpServerRequest_Nickname_UpdateMyNickname
    : HttpServerRequest_Generic_Post<HttpServerResponse_Nickname_UpdateMyNickname> {
    explicit HttpServerRequest_Nickname_UpdateMyNickname(const std::string& nickname);
};

struct HttpServerResponse_Nickname_ReportNickname : HttpServerResponse_Generic {};

struct HttpServerRequest_Nickname_ReportNickname
    : HttpServerRequest_Generic_Post<HttpServerResponse_Nickname_ReportNickname> {
    HttpServerRequest_Nickname_ReportNickname(const std::string& userName,
                                              const std::string& reason);
};

struct HttpServerRequest_Signatures_Get : HttpServerRequest {
    explicit HttpServerRequest_Signatures_Get(const std::vector<std::string>& userNames = {});
};

struct HttpServerResponse_Signatures_Get : HttpServerResponse {
    std::vector<SignatureModel> Signatures;
};

struct HttpServerRequest_Signatures_GetPending : HttpServerRequest {
    HttpServerRequest_Signatures_GetPending();
};

struct HttpServerResponse_Signatures_GetPending : HttpServerResponse {
    // A single signature, not a list. Its text is empty when the server held one space.
    SignatureModel Signature;
};

struct HttpServerRequest_Signatures_Set : HttpServerRequest {
    // Called without an argument, this sets an empty signature.
    explicit HttpServerRequest_Signatures_Set(const std::string& signature = {});
};

struct HttpServerResponse_Signatures_Set : HttpServerResponse {};

struct HttpServerRequest_Signatures_Report : HttpServerRequest {
    // Takes no reason, unlike the report of a nickname.
    explicit HttpServerRequest_Signatures_Report(const std::string& userName);
};

struct HttpServerResponse_Signatures_Report : HttpServerResponse {};

}
