#pragma once

#include "services/web/http/http_message.h"

#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace Services {

/// Takes HTTP requests on threads of its own while it lives and hands each to one function.
class WebServer {
public:
    using Handler = std::function<Reply(const IncomingRequest&)>;

    /// Port 0 picks a free one. Throws std::runtime_error when it cannot listen, as where the
    /// system refuses its thread.
    WebServer(const std::string& address, int port, Handler handler);
    ~WebServer();

    int GetPort() const { return m_Port; }

private:
    void Configure(Handler handler);
    /// Gives the listening socket.
    int Bind(const std::string& address, int port);

    std::unique_ptr<httplib::Server> m_Server;
    std::thread m_Thread;
    int m_Port = 0;
};

}
