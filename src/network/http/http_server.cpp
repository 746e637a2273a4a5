/*
 * Answers HTTP requests with a file from the base folder or the formatted default page, and reads
 * and writes raw headers over streams and sockets. Starting the server parks the calling thread on
 * an atomic flag while the listener calls back for requests; stopping clears the flag and wakes
 * that thread, whose return destroys the listener. The stream and socket readers share one loop
 * and differ only in how they fetch bytes.
 */
#include "network/http/http_server.h"

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/web/http_listener.h"
#include "floors.h"

#include <istream>
#include <ostream>

#include <poll.h>

namespace Network {

namespace {

constexpr size_t LongestHeader = 16384;
constexpr std::string_view BlankLine = "\r\n\r\n";

std::atomic<bool> RunServer = false;

std::string BodyFor(const std::string& path, const HttpServer::Settings& settings) {
    // Joining an absolute path would replace the base folder, so the root is taken off first:
    // "/a/b.html" under "/srv" becomes "/srv/a/b.html".
    const std::filesystem::path file =
        settings.baseDirectory / std::filesystem::path(path).relative_path();
    if (Files::IsInside(file, settings.baseDirectory) && Files::Exists(file)) {
        if (std::optional<std::string> content = Files::ReadAll(file))
            return *content;
    }
    return Format::Composite(settings.pageData, settings.pageViews, RunServer ? "" : "disabled");
}

/// `read` fills what it can of a buffer and gives the count, 0 at the end of the input.
std::string ReadHeader(const std::function<size_t(std::span<uint8_t>)>& read) {
    Bytes buffer(LongestHeader);
    for (size_t filled = 0; filled < buffer.size();) {
        const size_t count = read(std::span(buffer).subspan(filled));
        if (count == 0)
            return {};
        filled += count;
        // Searches all the bytes so far, not just the new ones, because a blank line may be split
        // between two reads.
        const std::string_view text = ViewAsText(ByteSpan(buffer).first(filled));
        if (text.find(BlankLine) != std::string_view::npos)
            return std::string(text);
    }
    throw std::runtime_error("Http header message too large to fit in buffer (16KB)");
}

std::string FinishHeader(std::string_view response) {
    return Strings::Trim(response).append(BlankLine);
}

void Await(const Socket& socket, short events) {
    pollfd request{socket.GetDescriptor(), events};
    poll(&request, 1, -1);
}

}

void HttpServer::StartHTTPServer(const Settings& settings) {
    RunServer = true;
    const HttpListener listener(settings.port, [&](const auto& request, auto& response) {
        response.headers.Set("Content-Type", "text/html; charset=utf-8");
        response.body = BodyFor(request.path, settings);
    });
    Log::Info("[HTTP] Listening for connections on {}", listener.GetAddress());
    RunServer.wait(true);
}

void HttpServer::StopHTTPServer() {
    Log::Info("[HTTP] Stopping HTTP Server");
    // Must change before the notification: a waiter that wakes and still finds true goes back to
    // sleep.
    RunServer = false;
    RunServer.notify_all();
}

std::string HttpHelper::ReadHttpHeader(std::istream& stream) {
    return ReadHeader([&](std::span<uint8_t> space) -> size_t {
        const auto into = reinterpret_cast<char*>(space.data());
        // Waits for one byte, and takes whatever else is already there.
        return stream.get(*into) ? 1 + stream.readsome(into + 1, std::ssize(space) - 1) : 0;
    });
}

std::string HttpHelper::ReadHttpHeader(Socket& socket) {
    return ReadHeader([&](std::span<uint8_t> space) {
        std::optional<size_t> count;
        // An empty result makes it wait for input and try again, while a count of 0 gets through
        // as the end of the input.
        while (!(count = socket.Receive(space)))
            Await(socket, POLLIN);
        return *count;
    });
}

void HttpHelper::WriteHttpHeader(std::string_view response, std::ostream& stream) {
    stream << FinishHeader(response);
}

void HttpHelper::WriteHttpHeader(std::string_view response, Socket& socket) {
    const std::string header = FinishHeader(response);
    // A send may take only a part: 60 of 100 bytes leave 40 for the next round. `rest` views
    // `header`, so that string has to outlive the loop.
    for (ByteSpan rest = ViewAsBytes(header); !rest.empty(); rest = rest.subspan(socket.Send(rest)))
        Await(socket, POLLOUT);
}

}
