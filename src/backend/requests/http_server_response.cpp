#include "backend/requests/http_server_response.h"

#include "engine/base/json.h"
#include "engine/web/web_request.h"

namespace Backend {

ServerResponse HttpServerResponse::FromError(const WebReply& reply, std::string error) {
    const auto response = std::make_shared<HttpServerResponse>();
    response->Error = std::move(error);
    response->Body = reply.body;
    response->ErrorCode = reply.status;
    response->BodyErrorMessage = Json::TryParse(reply.body).value_or(Value())["message"].TextOr();
    return response;
}

ServerResponse HttpServerResponse::FromError(int64_t code, std::string error) {
    return FromError(WebReply{.status = int(code)}, std::move(error));
}

}
