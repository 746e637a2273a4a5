#pragma once

#include "engine/base/value.h"

#include <map>

namespace Services {

using namespace Engine;

struct FormPart {
    std::string name;
    std::string fileName;
    std::string content;
};

/// One request as it came in.
struct IncomingRequest {
    std::string method;
    /// The path between its slashes, decoded.
    std::vector<std::string> segments;
    /// Decoded.
    std::map<std::string, std::string> query;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;
    std::vector<FormPart> parts;
    std::string peerAddress;
    /// The numeric address and the port at which the caller reached this machine.
    std::string localAddress;
    int localPort = 0;
};

namespace Status {
constexpr int Ok = 200;
constexpr int BadRequest = 400;
constexpr int Unauthorised = 401;
constexpr int Forbidden = 403;
constexpr int NotFound = 404;
constexpr int Conflict = 409;
constexpr int TooLarge = 413;
constexpr int Unprocessable = 422;
constexpr int ServerError = 500;
}

struct Reply {
    /// A JSON reply.
    Reply(const Value& json);
    Reply(ValueMap json) : Reply(Value(std::move(json))) {}
    Reply(ValueList json) : Reply(Value(std::move(json))) {}
    Reply(std::string content, std::string type);

    static Reply PlainText(std::string text);
    /// The answer to an action that has nothing to return.
    static Reply Done();
    static Reply Failure(int status, std::string_view message);

    int status = Status::Ok;
    std::string body;
    std::string contentType;
};

/// Refuses a request and undoes its changes. The text reaches the caller as "message".
struct Refusal : std::runtime_error {
    Refusal(int httpStatus, const std::string& message)
        : runtime_error(message), status(httpStatus) {}

    int status;
};

/// Throws a `Refusal` unless `holds`.
void Require(bool holds, int status, std::string_view message);

}
