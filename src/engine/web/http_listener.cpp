#include "engine/web/http_listener.h"

#include "engine/object/action.h"

// The installed library was built with these, and its classes change shape without them.
#define CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#include <httplib.h>

namespace Engine {

namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr size_t MaxRequestSize = 64 << 20;

HttpListener::Request Translate(const httplib::Request& source) {
    HttpListener::Request request{.method = source.method,
                                  .path = source.path,
                                  .target = source.target,
                                  .body = source.body,
                                  .isLocal = source.remote_addr.starts_with("127.")};
    for (const auto& [name, value] : source.headers)
        request.headers.Set(name, value);
    return request;
}

void Translate(HttpListener::Response source, httplib::Response& response) {
    response.status = source.status;
    response.body = std::move(source.body);
    if (source.stream && source.streamLength > 0) {
        const auto provide = [stream = source.stream](size_t sent, size_t,
                                                      httplib::DataSink& sink) {
            // A second call means that the stream ended short, and the connection is dropped.
            size_t written = 0;
            const auto send = [&](std::string_view piece) {
                written += piece.size();
                return sink.write(piece.data(), piece.size());
            };
            if (sent == 0)
                Guarded([&] { stream(send); });
            return written > 0;
        };
        response.set_content_provider(source.streamLength, "", provide);
        response.headers.erase("Content-Type");
    }
    for (const auto& [name, value] : source.headers)
        response.set_header(name, value);
}

}

struct HttpListener::Server {
    httplib::Server http;
    std::thread thread;
};

HttpListener::HttpListener(int port, Handler handler) : m_Server(std::make_unique<Server>()) {
    const auto answer = [handler](const httplib::Request& request, httplib::Response& reply) {
        // A body is always sent whole; the library would cut it to a range that was asked for.
        const_cast<httplib::Request&>(request).ranges.clear();
        Response response;
        try {
            handler(Translate(request), response);
        } catch (...) {
            Log::CurrentException();
            response = {.status = 500};
        }
        Translate(std::move(response), reply);
    };
    httplib::Server& http = m_Server->http;
    http.Get("[^]*", answer).Post("[^]*", answer).Put("[^]*", answer).Delete("[^]*", answer);
    http.new_task_queue = [] { return new httplib::ThreadPool(1); };
    http.set_keep_alive_max_count(1).set_keep_alive_timeout(1);
    http.set_payload_max_length(MaxRequestSize);
    // The library's default would share a port that is already in use.
    http.set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    m_Port = port == 0 ? http.bind_to_any_port(Loopback) : http.bind_to_port(Loopback, port) * port;
    if (m_Port <= 0)
        throw std::runtime_error(fmt::format("Cannot listen on port {}", port));
    m_Server->thread = std::thread([&http] { http.listen_after_bind(); });
    // A stop that came before the loop had begun would be lost.
    while (!http.is_running())
        std::this_thread::yield();
}

HttpListener::~HttpListener() {
    m_Server->http.stop();
    m_Server->thread.join();
}

std::string HttpListener::GetAddress() const {
    return fmt::format("http://{}:{}/", Loopback, m_Port);
}

}
