#include "services/web/http/web_server.h"

#include "engine/base/log.h"
#include "engine/base/text.h"

// The installed library is built with these, and they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <future>

#include <unistd.h>

namespace Services {

namespace {

constexpr size_t MaxBodyBytes = 16 << 20;
constexpr size_t MaxConnections = 256;
/// A peer that neither sends nor reads for this long is dropped.
constexpr time_t PatienceSeconds = 3;

/// Gives each connection a thread, so that a slow peer keeps nobody else waiting. One for which
/// the system refuses a thread is served on the accepting thread, which then waits for it.
class ConnectionThreads : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        std::erase_if(m_Running, [](const std::future<void>& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        if (m_Running.size() >= MaxConnections)
            m_Running.front().wait();
        try {
            m_Running.push_back(std::async(std::launch::async, serve));
        } catch (const std::system_error& error) {
            Log::Warning("[WebServer] The system refused a thread [{}]; the request is served on "
                         "the accepting thread",
                         error.what());
            serve();
        }
    }

    void shutdown() override { m_Running.clear(); }

private:
    std::vector<std::future<void>> m_Running;
};

/// The library decodes the whole path at once, which would turn an escaped "/" into a separator.
std::vector<std::string> ReadSegments(std::string_view target) {
    std::vector<std::string> segments =
        Strings::Split(target.substr(0, target.find('?')), '/', Strings::EmptyParts::Drop);
    std::ranges::transform(segments, segments.begin(), Strings::PercentDecode);
    return segments;
}

IncomingRequest Describe(const httplib::Request& raw) {
    IncomingRequest request{.method = raw.method == "HEAD" ? "GET" : raw.method,
                            .segments = ReadSegments(raw.target),
                            .query = {raw.params.begin(), raw.params.end()},
                            .peerAddress = raw.remote_addr,
                            .localAddress = raw.local_addr,
                            .localPort = raw.local_port};
    for (const auto& [name, value] : raw.headers)
        request.headers[Strings::ToLower(name)] = value;
    return request;
}

/// False when the body is broken off, malformed or too large. It is read here, piece by piece,
/// because the library's own limit does not cover chunked or compressed bodies.
bool ReadBody(const httplib::Request& raw, const httplib::ContentReader& read,
              IncomingRequest& request, size_t& size) {
    if (!raw.has_header("Content-Length") && !raw.has_header("Transfer-Encoding"))
        return true;
    const auto append = [&](const char* data, size_t count) {
        size += count;
        (request.parts.empty() ? request.body : request.parts.back().content).append(data, count);
        return size <= MaxBodyBytes;
    };
    const auto startPart = [&](const httplib::MultipartFormData& part) {
        request.parts.push_back({part.name, part.filename});
        size += sizeof(FormPart) + part.name.size() + part.filename.size();
        return size <= MaxBodyBytes;
    };
    return raw.is_multipart_form_data() ? read(startPart, append) : read(append);
}

void Write(Reply reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_content(reply.body, reply.contentType);
}

}

WebServer::WebServer(const std::string& address, int port, Handler handler)
    : m_Server(std::make_unique<httplib::Server>()) {
    Configure(std::move(handler));
    const int listening = Bind(address, port);
    try {
        m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    } catch (const std::system_error& error) {
        // The library closes the port only once it has begun to accept.
        close(listening);
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}: the system refused a thread "
                                             "[{}]",
                                             address, port, error.what()));
    }
    // A stop that comes before the accepting has begun would be lost.
    while (!m_Server->is_running())
        std::this_thread::yield();
}

WebServer::~WebServer() {
    m_Server->stop();
    m_Thread.join();
}

void WebServer::Configure(Handler handler) {
    m_Server->new_task_queue = [] { return new ConnectionThreads; };
    // An idle connection that is kept open would hold up a stop.
    m_Server->set_keep_alive_max_count(1).set_keep_alive_timeout(PatienceSeconds);
    m_Server->set_read_timeout(PatienceSeconds).set_write_timeout(PatienceSeconds);
    m_Server->set_payload_max_length(MaxBodyBytes).set_tcp_nodelay(true);

    const auto withBody = [handler](const httplib::Request& raw, httplib::Response& response,
                                    const httplib::ContentReader& read) {
        IncomingRequest request = Describe(raw);
        size_t size = 0;
        if (ReadBody(raw, read, request, size))
            Write(handler(request), response);
        else if (size > MaxBodyBytes || response.status == Status::TooLarge)
            Write(Reply::Failure(Status::TooLarge, "The request is too large."), response);
        else
            Write(Reply::Failure(Status::BadRequest, "The body cannot be read."), response);
    };
    const std::string anyPath = R"([\s\S]*)";
    m_Server->Post(anyPath, withBody).Put(anyPath, withBody).Delete(anyPath, withBody);
    m_Server->Get(anyPath, [handler](const httplib::Request& raw, httplib::Response& response) {
        Write(handler(Describe(raw)), response);
    });
}

int WebServer::Bind(const std::string& address, int port) {
    const auto listening = std::make_shared<int>(-1);
    // The library's own options would let a second server share the port.
    m_Server->set_socket_options([listening](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listening = socket;
    });
    if (port == 0)
        m_Port = m_Server->bind_to_any_port(address);
    else if (m_Server->bind_to_port(address, port))
        m_Port = port;
    if (m_Port <= 0)
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", address, port));
    // With the library's backlog of five, a burst of saves would wait a second to connect.
    listen(*listening, SOMAXCONN);
    return *listening;
}

}
