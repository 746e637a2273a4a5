#pragma once

#include "engine/web/web_request.h"

#include <functional>
#include <memory>

namespace Engine {

/// A small HTTP server on the loopback address. It answers one request at a time, on a thread of
/// its own, until it is destroyed.
class HttpListener {
public:
    struct Request {
        std::string method;
        /// Percent-decoded, without the query.
        std::string path;
        /// The path and query as they were sent.
        std::string target;
        WebHeaders headers;
        std::string body;
        bool isLocal = true;
    };

    struct Response {
        /// Sends the next piece of a body; false once the client is gone.
        using Send = std::function<bool(std::string_view piece)>;

        int status = 200;
        WebHeaders headers;
        std::string body;
        /// In place of `body`: called after the handler, to send `streamLength` bytes in pieces.
        std::function<void(const Send&)> stream;
        size_t streamLength = 0;
    };

    /// An exception from it is logged and answered with status 500.
    using Handler = std::function<void(const Request&, Response&)>;

    /// Port 0 takes a free one. Throws std::runtime_error when the port cannot be had.
    HttpListener(int port, Handler handler);
    ~HttpListener();

    int GetPort() const { return m_Port; }
    /// "http://127.0.0.1:port/".
    std::string GetAddress() const;

private:
    struct Server;

    std::unique_ptr<Server> m_Server;
    int m_Port = 0;
};

}
