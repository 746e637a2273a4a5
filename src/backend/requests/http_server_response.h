#pragma once

#include "floors.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
struct WebReply;
}

namespace Backend {

struct HttpServerResponse;
/// Never null. It may be kept for as long as it is needed.
using ServerResponse = std::shared_ptr<const HttpServerResponse>;

/// The answer to a request. A success is of the endpoint's own class, and a failure of this one:
///
///     if (const auto* balance = response->As<HttpServerResponse_Tokens_GetTokens>())
struct HttpServerResponse {
    virtual ~HttpServerResponse() = default;

    static ServerResponse FromError(const WebReply& reply, std::string error);
    /// For a failure without a reply.
    static ServerResponse FromError(int64_t code, std::string error);

    bool hasError() const { return !Error.empty(); }

    /// Null for a failure, and for another endpoint's answer.
    template <class T>
    const T* As() const {
        return hasError() ? nullptr : dynamic_cast<const T*>(this);
    }

    std::string Error;
    /// These three are filled for a failure only. The code is the HTTP status; 0 if no reply came.
    std::string Body;
    int64_t ErrorCode = 0;
    /// The "message" of a JSON reply.
    std::string BodyErrorMessage;
};

}
