#include "backend/requests/http_server_request.h"

#include "backend/requests/endpoint_tools.h"
#include "backend/requests/player/account_requests.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/base/text.h"
#include "engine/web/web.h"

namespace Backend {

namespace {

constexpr std::string_view JsonType = "application/json";
constexpr std::string_view NoBody = "<NULL>";
constexpr std::string_view RuleLine = "=========================================================";

constexpr int Ok = 200;
constexpr int Created = 201;
constexpr int ServerError = 500;
constexpr std::pair<int, const char*> SharedRefusals[] = {
    {401, "You need to be logged in."}, {403, "Forbidden"}, {404, "Not Found"}};

std::string BaseOf(URLType type) {
    switch (type) {
    case URLType::MAIN:
        return R2UServerManager::url();
    case URLType::AUTH:
        return R2UServerManager::AuthURL();
    case URLType::PAIS:
        return R2UServerManager::PAISURL();
    case URLType::AWS:
        return R2UServerManager::AWSURL();
    default:
        return {};
    }
}

std::string WithoutApiKey(std::string url) {
    constexpr std::string_view Key = "?APIKey=";
    if (const size_t found = url.find(Key); found != std::string::npos) {
        const size_t start = found + Key.size();
        url.replace(start, url.find('&', start) - start, NoBody);
    }
    return url;
}

std::string_view ShownBody(std::string_view body, bool isSecret) {
    return isSecret || body.empty() || !Utf8::IsValid(body) ? NoBody : body;
}

std::string_view ShownReply(const Endpoint& endpoint, const WebReply& reply) {
    if (endpoint.download == Endpoint::Download::Text)
        return ShownBody(reply.body, endpoint.secret != Endpoint::Secret::None);
    return endpoint.download == Endpoint::Download::Picture ? "TEXTURE" : "AUDIO_CLIP";
}

std::string BodyLine(std::optional<std::string_view> body) {
    return body ? fmt::format("<b>Body:</b> {}\n", *body) : "";
}

bool IsSuccess(const Endpoint& endpoint, int status) {
    using Success = Endpoint::Success;
    return status == Ok || (status == Created && endpoint.success == Success::OkOrCreated) ||
           (status / 100 == 2 && endpoint.success == Success::Any2xx) ||
           std::ranges::count(endpoint.furtherSuccesses, status) > 0;
}

/// Empty for a success.
std::string FailureOf(const Endpoint& endpoint, const WebReply& reply) {
    const bool looksInJson = endpoint.failure == Endpoint::Failure::ErrorsMember;
    const bool isSuccess = IsSuccess(endpoint, reply.status);
    if (looksInJson || (endpoint.failure == Endpoint::Failure::ClientError && !isSuccess)) {
        std::string error = HttpServerRequest::CheckWebResponseForErrors(reply, looksInJson);
        if (!error.empty())
            return error;
    }
    for (const auto& [status, error] : endpoint.refusals) {
        if (status == reply.status)
            return error;
    }
    return isSuccess ? "" : UnexpectedStatus(reply);
}

std::string DescribeErrors(const Value& errors) {
    if (errors.IsList()) {
        std::vector<std::string> lines;
        for (const Value& error : errors.AsList())
            lines.push_back(error.TextOr());
        return Strings::Join(lines, "\n");
    }
    if (!errors.IsMap())
        return errors.ToString();
    for (const auto& [name, error] : errors.AsMap()) {
        if (error.IsText())
            return error.AsText();
    }
    Log::Warning("Missing extension method [ToStringFull].");
    return {};
}

bool SaysSessionExpired(const WebReply& reply) {
    try {
        return Json::Parse(reply.body)["message"].TextOr() == "Invalid user session";
    } catch (const JsonError& error) {
        Log::Warning("Caught exception trying to review 500 error code: {}", error.what());
        return false;
    }
}

}

void HttpServerRequest::Send(HttpServerCallback callback) {
    if (std::exchange(m_HasSent, true)) {
        Log::Error("Trying to send request but it has already been sent before!");
        return;
    }
    m_Callback = std::move(callback);
    if (m_Endpoint.token != Endpoint::Token::None)
        m_Sender = R2UServerManager::GetUser();
    Attempt();
}

std::string HttpServerRequest::FullURL() const {
    const std::string& path = m_Endpoint.path;
    return BaseOf(m_Endpoint.base) + path.substr(path.starts_with('/') ? 1 : 0);
}

std::string HttpServerRequest::CheckWebResponseForErrors(const WebReply& reply, bool lookInJson) {
    const Value body = lookInJson ? Json::TryParse(reply.body).value_or(Value()) : Value();
    return body.Contains("errors") ? DescribeErrors(body["errors"]) : reply.error;
}

// Callbacks carry a request along, not a routine: they still run while a quitting game waits for
// its last saves.
void HttpServerRequest::Attempt() {
    WebRequest request = BuildWebRequest();
    LogRequest(ShownBody(request.body, m_Endpoint.secret == Endpoint::Secret::InBoth));
    Web::Send(std::move(request))
        .WhenReplied({Forever, [self = shared_from_this()](const WebReply& reply) {
                          self->OnReply(reply);
                      }});
}

void HttpServerRequest::FireResponseCallback(const ServerResponse& response) {
    // Dropped after the call, since it may hold on to this request.
    std::exchange(m_Callback, {})(shared_from_this(), response);
}

void HttpServerRequest::LogRequest(std::optional<std::string_view> body) const {
    Log::Info("{0}\n<b>REQUEST: {1}<b>\n<b>Url:</b> {2}\n{3}{0}\n", RuleLine, RequestName(),
              WithoutApiKey(FullURL()), BodyLine(body));
}

void HttpServerRequest::LogResponse(int status, std::string_view error,
                                    std::optional<std::string_view> body) const {
    Log::Info("{0}\n<b>RESPONSE: {1}<b>\n<b>Response code:</b> {2}\n<b>Error:</b> {3}\n{4}{0}\n",
              RuleLine, RequestName(), status, error, BodyLine(body));
}

WebRequest HttpServerRequest::BuildWebRequest() {
    using Headers = Endpoint::JsonHeaders;
    WebRequest request{.url = FullURL(), .method = m_Endpoint.method, .body = m_Endpoint.body};
    if (m_Endpoint.json == Headers::Both || m_Endpoint.json == Headers::ContentType)
        request.headers.Set("Content-Type", JsonType);
    if (m_Endpoint.json == Headers::Both || m_Endpoint.json == Headers::Accept)
        request.headers.Set("Accept", JsonType);
    if (m_Endpoint.form)
        request.SetForm(*m_Endpoint.form);
    for (const auto& [name, value] : m_Endpoint.headers)
        request.headers.Set(name, value);
    request.headers.Set("GameId", R2UServerManager::GameId());

    if (m_Sender) {
        request.headers.Set("Authorization", "Bearer " + m_Sender->AccessToken());
    } else if (m_Endpoint.token == Endpoint::Token::Required) {
        Log::Error("API Request [{}] wanted to add an access token, but the User is null!",
                   RequestName());
    }
    return request;
}

void HttpServerRequest::OnReply(const WebReply& reply) {
    LogResponse(reply.status, reply.error, ShownReply(m_Endpoint, reply));
    if (!HandleInitialErrorResponse(reply))
        HandleRequestResponse(reply);
}

bool HttpServerRequest::HandleInitialErrorResponse(const WebReply& reply) {
    if (!reply.IsNetworkError() && !reply.IsHttpError())
        return false;
    for (const auto& [status, error] : SharedRefusals) {
        if (status == reply.status) {
            FireResponseCallback(HttpServerResponse::FromError(reply, error));
            return true;
        }
    }
    if (reply.status == ServerError)
        return RefreshIfSessionExpired(reply);
    Log::Warning("Unhandled response code [{}]", reply.status);
    return false;
}

bool HttpServerRequest::RefreshIfSessionExpired(const WebReply& reply) {
    if (!SaysSessionExpired(reply))
        return false;
    if (m_HasReAttempted) {
        Log::Error("Got an error for an expired access token, but you have already retried "
                   "refreshing the token. Not retrying again.");
        return false;
    }
    if (!m_Sender || !m_Sender->CanRefreshHere())
        return false;
    Log::Info("Its an expired access token! Going to refresh the token now and then re-send the "
              "original request.");
    const auto resume = [self = shared_from_this(), reply](const ServerRequest&,
                                                           const ServerResponse& refresh) {
        self->OnAccessTokenRefreshed(*refresh, reply);
    };
    SendRequest<HttpServerRequest_RefreshAccessToken>({Forever, resume}, m_Sender);
    return true;
}

void HttpServerRequest::OnAccessTokenRefreshed(const HttpServerResponse& refresh,
                                               const WebReply& firstReply) {
    if (refresh.hasError()) {
        Log::Info("Callback for Refresh Access Token failed! Passing through original error");
        HandleRequestResponse(firstReply);
        return;
    }
    Log::Info("Callback for Refresh Access Token success! Retrying original request");
    m_HasReAttempted = true;
    Attempt();
}

void HttpServerRequest::HandleRequestResponse(const WebReply& reply) {
    FireResponseCallback(Interpret(reply));
}

ServerResponse HttpServerRequest::Interpret(const WebReply& reply) const {
    if (std::string error = FailureOf(m_Endpoint, reply); !error.empty())
        return HttpServerResponse::FromError(reply, std::move(error));
    try {
        return m_Endpoint.read(reply);
    } catch (const ReplyError& error) {
        return HttpServerResponse::FromError(reply, error.what());
    } catch (const std::exception& error) {
        if (m_Endpoint.unreadable == Endpoint::Unreadable::InvalidJson)
            return HttpServerResponse::FromError(reply, InvalidJsonError);
        Log::Error("Exception while parsing JSON response. [ {}]", error.what());
        return HttpServerResponse::FromError(reply, error.what());
    }
}

}
