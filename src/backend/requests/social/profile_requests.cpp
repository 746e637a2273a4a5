/*
 * Describes the nickname and signature endpoints. Nickname requests hand a name, a path and
 * sometimes a text to the generic Get and Post bases. Signature requests fill in the endpoint
 * themselves, because an empty signature has to be translated both ways: `Signatures_Set` sends it
 * as one space, and `ReadSignature` turns that space back into empty text for both of the requests
 * that read signatures.
 */
#include "backend/requests/social/profile_requests.h"

#include "backend/requests/endpoint_tools.h"

namespace Backend {

namespace {

/// An empty signature travels as one space.
constexpr const char* EmptySignature = " ";

// Gives callers back the empty text that was set. The text must equal one space exactly: " "
// becomes "", while two spaces or " a" stay as they are.
SignatureModel ReadSignature(const Value& object) {
    auto signature = FromValue<SignatureModel>(object);
    if (signature.text == EmptySignature)
        signature.text = "";
    return signature;
}

// Parses the body here so that a bad one is logged before the error goes on. `BodyOf` runs ahead
// of the `try`, so an error it throws is not logged here.
ServerResponse ReadPendingSignature(const WebReply& reply) {
    const std::string body = BodyOf(reply, EmptyJsonError);
    try {
        return Answer(&HttpServerResponse_Signatures_GetPending::Signature,
                      ReadSignature(AsObject(Json::Parse(body))));
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
        // A bare `throw` passes on the same exception with its own type, so the caller still sees
        // the read fail.
        throw;
    }
}

}

HttpServerRequest_Nickname_GetMyNickname::HttpServerRequest_Nickname_GetMyNickname()
    : HttpServerRequest_Generic_Get("GET_MY_NICKNAME", "/api/v1/misc/nickname") {}

HttpServerRequest_Nickname_ListNicknames::HttpServerRequest_Nickname_ListNicknames(
    const std::vector<std::string>& userNames)
    : HttpServerRequest_Generic_Get("LIST_NICKNAMES",
                                    Path("/api/v1/misc/nickname/list?userNames={}", userNames)) {}

HttpServerRequest_Nickname_UpdateMyNickname::HttpServerRequest_Nickname_UpdateMyNickname(
    const std::string& nickname)
    : HttpServerRequest_Generic_Post("NICKNAME_CREATE_OR_UPDATE", "/api/v1/misc/nickname/update",
                                     nickname) {}

// The reported player goes into the path, and the reason is handed over separately.
HttpServerRequest_Nickname_ReportNickname::HttpServerRequest_Nickname_ReportNickname(
    const std::string& userName, const std::string& reason)
    : HttpServerRequest_Generic_Post(
          "REPORT_NICKNAME", Path("/api/v1/misc/nickname/report?username={}", userName), reason) {}

HttpServerRequest_Signatures_Get::HttpServerRequest_Signatures_Get(
    const std::vector<std::string>& userNames)
    : HttpServerRequest({.name = "SIGNATURES_GET",
                         .path = "/api/v1/misc/signature" + NamesQuery(userNames),
                         .json = JsonHeaders::Accept,
                         .read = [](const WebReply& reply) {
                             return Answer(&HttpServerResponse_Signatures_Get::Signatures,
                                           EachObject(JsonOf(reply), ReadSignature));
                         }}) {}

HttpServerRequest_Signatures_GetPending::HttpServerRequest_Signatures_GetPending()
    : HttpServerRequest({.name = "SIGNATURES_GET",
                         .path = "/api/v1/misc/signature/pending",
                         .json = JsonHeaders::Accept,
                         .read = ReadPendingSignature}) {}

// An empty signature, which is also the default argument, makes the body " "; other text is sent
// unchanged.
HttpServerRequest_Signatures_Set::HttpServerRequest_Signatures_Set(const std::string& signature)
    : HttpServerRequest({.name = "SIGNATURES_POST",
                         .method = "POST",
                         .path = "/api/v1/misc/signature",
                         .body = signature.empty() ? EmptySignature : signature,
                         .read = Acknowledge<HttpServerResponse_Signatures_Set>}) {}

HttpServerRequest_Signatures_Report::HttpServerRequest_Signatures_Report(
    const std::string& userName)
    : HttpServerRequest({.name = "SIGNATURES_REPORT",
                         .method = "POST",
                         .path = Path("/api/v1/misc/signature/report?username={}", userName),
                         .read = Acknowledge<HttpServerResponse_Signatures_Report>}) {}

}
