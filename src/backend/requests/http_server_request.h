#pragma once

#include "backend/requests/server_callback.h"
#include "engine/web/web_request.h"

#include <functional>
#include <optional>

namespace Backend {

class User;

/// Which base address a path is joined to. With `NONE` the path is the whole address.
enum class URLType { MAIN, AUTH, PAIS, AWS, NONE };

/// All that sets one endpoint apart from the others.
struct Endpoint {
    enum class Token { Required, IfSignedIn, None };
    /// Which of "Content-Type" and "Accept" say "application/json".
    enum class JsonHeaders { Both, Accept, ContentType, None };
    /// What keeps a body out of the log.
    enum class Secret { None, InReply, InBoth };
    enum class Download { Text, Picture, Audio };
    enum class Success { Ok, OkOrCreated, Any2xx };
    /// How a failure is worded when `refusals` does not name its status.
    enum class Failure {
        UnexpectedStatus,
        /// The HTTP client's description, where it has one.
        ClientError,
        /// The reply's "errors" member, even in a reply of status 200; then as `ClientError`.
        ErrorsMember,
    };
    /// What a reply that `read` cannot make sense of gives.
    enum class Unreadable { InvalidJson, LoggedException };

    std::string name;
    std::string method = "GET";
    URLType base = URLType::MAIN;
    /// With its query, and its values already encoded.
    std::string path;
    Token token = Token::Required;
    std::string body;
    std::optional<MultipartForm> form;
    JsonHeaders json = JsonHeaders::Both;
    std::vector<std::pair<std::string, std::string>> headers;
    Secret secret = Secret::None;
    Download download = Download::Text;

    Success success = Success::Ok;
    std::vector<int> furtherSuccesses;
    std::vector<std::pair<int, std::string>> refusals;
    Failure failure = Failure::UnexpectedStatus;
    Unreadable unreadable = Unreadable::InvalidJson;
    /// Makes the response from a successful reply. It may throw; see `ReplyError`.
    std::function<ServerResponse(const WebReply&)> read;
};

/// One call of the web API. It is sent once and calls back once, on the main thread; an expired
/// token is refreshed and the request resent on the way. Nothing cancels it or times it out, and
/// it keeps itself alive until it is answered.
class HttpServerRequest : public std::enable_shared_from_this<HttpServerRequest> {
public:
    explicit HttpServerRequest(Endpoint endpoint) : m_Endpoint(std::move(endpoint)) {}
    virtual ~HttpServerRequest() = default;

    /// The request must be held by a `shared_ptr`; see `SendRequest`.
    void Send(HttpServerCallback callback);

    const std::string& RequestName() const { return m_Endpoint.name; }
    const std::string& URLSuffixPath() const { return m_Endpoint.path; }
    std::string FullURL() const;

    /// The text of the reply's "errors" member if `lookInJson` and it has one; otherwise the HTTP
    /// client's description. Empty when nothing is wrong.
    static std::string CheckWebResponseForErrors(const WebReply& reply, bool lookInJson);

protected:
    /// Goes to the server. A request that can answer from what the device holds overrides it.
    virtual void Attempt();
    void FireResponseCallback(const ServerResponse& response);

    /// Without a body, the block has no line for it.
    void LogRequest(std::optional<std::string_view> body) const;
    void LogResponse(int status, std::string_view error,
                     std::optional<std::string_view> body) const;

private:
    WebRequest BuildWebRequest();
    void OnReply(const WebReply& reply);
    /// True when it has answered the caller or started a refresh.
    bool HandleInitialErrorResponse(const WebReply& reply);
    bool RefreshIfSessionExpired(const WebReply& reply);
    void OnAccessTokenRefreshed(const HttpServerResponse& refresh, const WebReply& firstReply);
    void HandleRequestResponse(const WebReply& reply);
    ServerResponse Interpret(const WebReply& reply) const;

    Endpoint m_Endpoint;
    HttpServerCallback m_Callback;
    /// Who was signed in at the first attempt. A resend is theirs too, even after they have signed
    /// out: their last saves must arrive, and never under the next player's token.
    std::shared_ptr<User> m_Sender;
    bool m_HasSent = false;
    bool m_HasReAttempted = false;
};

/// Makes a request from `arguments` and sends it.
template <class Request, class... Arguments>
std::shared_ptr<Request> SendRequest(HttpServerCallback callback, Arguments&&... arguments) {
    const auto request = std::make_shared<Request>(std::forward<Arguments>(arguments)...);
    request->Send(std::move(callback));
    return request;
}

}
