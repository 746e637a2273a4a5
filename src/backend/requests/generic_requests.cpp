#include "backend/requests/generic_requests.h"

#include "backend/models/circle_models.h"
#include "backend/models/social_models.h"
#include "backend/requests/endpoint_tools.h"

namespace Backend {

template <class Model>
void HttpServerResponse_Generic_JSONFromBody<Model>::ParseEngineWebRequest(const WebReply& reply) {
    if (const Value body = JsonOf(reply); !body.IsNull())
        ResponseModel = FromValue<Model>(body);
}

template struct HttpServerResponse_Generic_JSONFromBody<std::optional<CircleWithMembersModel>>;
template struct HttpServerResponse_Generic_JSONFromBody<std::vector<CircleModel>>;
template struct HttpServerResponse_Generic_JSONFromBody<std::optional<NicknameModel>>;
template struct HttpServerResponse_Generic_JSONFromBody<std::vector<NicknameModel>>;

}
