/*
 * Builds the JSON and plain-text replies that route functions return, and supplies `Require`,
 * whose thrown `Refusal` is turned into a failure reply by `Router::Answer`.
 */
#include "services/web/http/http_message.h"

#include "engine/base/json.h"

namespace Services {

Reply::Reply(const Value& json) : Reply(Json::Write(json), "application/json") {}

Reply::Reply(std::string content, std::string type)
    : body(std::move(content)), contentType(std::move(type)) {}

Reply Reply::PlainText(std::string text) {
    return {std::move(text), "text/plain; charset=utf-8"};
}

Reply Reply::Done() {
    return ValueMap{{"message", "OK"}};
}

// The JSON constructor leaves the status at 200, so the failure status is set afterwards.
Reply Reply::Failure(int status, std::string_view message) {
    Reply reply = ValueMap{{"message", message}};
    reply.status = status;
    return reply;
}

void Require(bool holds, int status, std::string_view message) {
    if (!holds)
        throw Refusal(status, std::string(message));
}

}
