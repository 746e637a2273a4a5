#pragma once

#include "engine/engine.h"
#include "engine/web/http_listener.h"

namespace Core {

/// A developer's tool: serves a browser build from a folder, to this machine only, and opens it in
/// the browser.
class SimpleWebGLServer {
public:
    /// `a_BasePath` has no trailing "/". Port 0 takes a free one.
    SimpleWebGLServer(std::string a_BasePath, int a_Port = 80);
    ~SimpleWebGLServer() { Shutdown(); }

    const std::string& GetURL() const { return URL; }
    void Shutdown();

    /// Called once, by `Shutdown`.
    Action<> OnServerClose;

private:
    void HandleRequest(const HttpListener::Request& request,
                       HttpListener::Response& response) const;

    const std::string BasePath;
    std::string URL;
    std::unique_ptr<HttpListener> m_Listener;
};

}
