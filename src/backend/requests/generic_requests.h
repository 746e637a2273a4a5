#pragma once

#include "backend/requests/http_server_request.h"

namespace Backend {

/// The answer of a generic request. This one carries no data.
struct HttpServerResponse_Generic : HttpServerResponse {
    virtual void ParseEngineWebRequest(const WebReply&) {}
};

/// An answer whose whole body is one model. Each model's reader is in generic_requests.cpp.
template <class Model>
struct HttpServerResponse_Generic_JSONFromBody : HttpServerResponse_Generic {
    void ParseEngineWebRequest(const WebReply& reply) override;

    Model ResponseModel;
};

/// A request to the main base, with a token and JSON headers, that succeeds with status 200.
template <std::derived_from<HttpServerResponse_Generic> Response>
class HttpServerRequest_Generic : public HttpServerRequest {
protected:
    HttpServerRequest_Generic(std::string name, const char* method, std::string path,
                              std::string body = {})
        : HttpServerRequest({.name = std::move(name),
                             .method = method,
                             .path = std::move(path),
                             .body = std::move(body),
                             .read = Read}) {}

private:
    static ServerResponse Read(const WebReply& reply) {
        const auto response = std::make_shared<Response>();
        response->ParseEngineWebRequest(reply);
        return response;
    }
};

template <class Response>
struct HttpServerRequest_Generic_Get : HttpServerRequest_Generic<Response> {
    HttpServerRequest_Generic_Get(std::string name, std::string path)
        : HttpServerRequest_Generic<Response>(std::move(name), "GET", std::move(path)) {}
};

template <class Response>
struct HttpServerRequest_Generic_Delete : HttpServerRequest_Generic<Response> {
    HttpServerRequest_Generic_Delete(std::string name, std::string path)
        : HttpServerRequest_Generic<Response>(std::move(name), "DELETE", std::move(path)) {}
};

template <class Response>
struct HttpServerRequest_Generic_Post : HttpServerRequest_Generic<Response> {
    HttpServerRequest_Generic_Post(std::string name, std::string path, std::string body = {})
        : HttpServerRequest_Generic<Response>(std::move(name), "POST", std::move(path),
                                              std::move(body)) {}
};

}
