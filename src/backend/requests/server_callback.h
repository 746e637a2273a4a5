#pragma once

#include "backend/requests/http_server_response.h"
#include "engine/object/action.h"

// What a caller of the web API names without sending anything itself: the request it is handed and
// the callback that hears the answer. The request itself is in http_server_request.h.

namespace Backend {

class HttpServerRequest;

using ServerRequest = std::shared_ptr<HttpServerRequest>;
/// The callee takes both arguments or none.
using HttpServerCallback = Action<const ServerRequest&, const ServerResponse&>;

}
