#include "backend/requests/social/moderation_requests.h"

#include "backend/requests/endpoint_tools.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/base/text.h"

namespace Backend {

namespace {

std::string CurrentAccessToken() {
    const std::shared_ptr<User> user = R2UServerManager::GetUser();
    return user ? user->AccessToken() : "";
}

ServerResponse ReadContentCheck(const WebReply& reply) {
    const Value check = JsonOf(reply);
    const auto response =
        Answer(&HttpServerResponse_Crisp_CheckContent::result, check["Result"].AsInt());
    response->originalMessage = Member(check, "Original").ToString();
    response->filteredMessage = Member(check, "Filtered").ToString();
    response->errorMessage = check["Error"].ToString();
    return response;
}

}

HttpServerRequest_Player_Report::HttpServerRequest_Player_Report(const std::string& userName,
                                                                 const std::string& reason)
    : HttpServerRequest({.name = "PLAYER_REPORT",
                         .method = "POST",
                         .path = "/api/v1/misc/user/report",
                         .body = Json::Write(ValueMap{{"username", userName}, {"reason", reason}}),
                         .read = Acknowledge<HttpServerResponse_Player_Report>}) {}

HttpServerRequest_Misc_Filter::HttpServerRequest_Misc_Filter(const std::string& text)
    : HttpServerRequest({.name = "MISC_FILTER",
                         .method = "POST",
                         .path = "/api/v1/misc/filter",
                         .body = text,
                         .json = JsonHeaders::None,
                         .read = [](const WebReply& reply) {
                             return Answer(&HttpServerResponse_Misc_Filter::m_status,
                                           Strings::TryParseBool(reply.body).value_or(false));
                         }}) {}

HttpServerRequest_Crisp_CheckContent::HttpServerRequest_Crisp_CheckContent(
    const std::string& apiKey, const std::string& sender, const std::string& receiver,
    const std::string& content, const std::string& policy)
    : HttpServerRequest(
          {.name = "CRISP_CHECKCONTENT",
           .path = Path("/api/crisp/rmf/check_content?APIKey={}&Sender={}&Receiver={}&Content={}"
                        "&Policy={}",
                        apiKey, sender, receiver, content, policy),
           .json = JsonHeaders::None,
           .headers = {{"Auth-Token", CurrentAccessToken()}},
           .furtherSuccesses = {400, 406},
           .failure = Failure::ClientError,
           .read = ReadContentCheck}) {}

}
