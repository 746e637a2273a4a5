/*
 * Serves the files under BasePath over HTTP and opens the address in the browser as soon as it is
 * constructed. The listener passes each request to HandleRequest, which fills in the status and
 * headers and, for a file that exists, leaves a callback that streams it through SendFile. The
 * listener's handler holds `this`, so the server must stay in place while m_Listener lives;
 * Shutdown ends that.
 */
#include "core/files/simple_web_gl_server.h"

#include "engine/base/files.h"
#include "engine/platform/desktop.h"

#include <fstream>

namespace Core {
namespace {

namespace fs = std::filesystem;

constexpr size_t ChunkBytes = 4096;

// Takes the path by value, as it strips the packing suffix to find the real type: "game.wasm.gz"
// is sent as gzip, then becomes "game.wasm" and gets application/wasm. Types other than these two
// get no Content-Type here.
void SetContentHeaders(fs::path path, WebHeaders& headers) {
    if (const fs::path packing = path.extension(); packing == ".gz" || packing == ".br") {
        headers.Set("Content-Encoding", packing == ".gz" ? "gzip" : "br");
        path.replace_extension();
    }
    if (path.extension() == ".wasm")
        headers.Set("Content-Type", "application/wasm");
    else if (path.extension() == ".js")
        headers.Set("Content-Type", "application/javascript");
}

void SendFile(const fs::path& file, const HttpListener::Response::Send& send) {
    std::ifstream stream(file, std::ios::binary);
    char chunk[ChunkBytes];
    bool isSent = bool(stream);
    // The last read usually fails for want of a full chunk but still delivers bytes, so gcount
    // decides and not the stream's state. A file of 10000 bytes goes out as 4096, 4096 and 1808,
    // and then a count of 0 ends the loop.
    while (isSent && stream.read(chunk, ChunkBytes).gcount() > 0)
        isSent = send({chunk, size_t(stream.gcount())});
    // Reaching the end sets eof and fail but not bad, so a complete file logs nothing. A file that
    // did not open has isSent false from the start and is reported here too.
    if (!isSent || stream.bad())
        Log::Error("[SimpleHTTPServer] Caught Exception sending file: {} was cut short.",
                   file.string());
}

}

SimpleWebGLServer::SimpleWebGLServer(std::string a_BasePath, int a_Port)
    : BasePath(std::move(a_BasePath)) {
    m_Listener = std::make_unique<HttpListener>(a_Port, [this](const auto& request,
                                                               auto& response) {
        try {
            HandleRequest(request, response);
        } catch (const std::exception& error) {
            Log::Error("[SimpleHTTPServer] Caught Exception handling request: {}", error.what());
            // Replaces the whole response, so that headers or a stream set before the exception do
            // not go out with the error.
            response = {.status = 500};
        }
    });
    // Asked of the listener, since with port 0 the real port is known only once it exists.
    URL = m_Listener->GetAddress();
    Log::Info("[SimpleHTTPServer] Starting web server at {}", URL);
    Desktop::OpenAddress(URL);
}

void SimpleWebGLServer::Shutdown() {
    // Both members are emptied before use, so the destructor's call after an explicit Shutdown
    // neither closes nor notifies again. The listener is already destroyed when the callback runs.
    if (std::exchange(m_Listener, nullptr))
        Log::Info("[SimpleHTTPServer] Closing web server.");
    std::exchange(OnServerClose, {})();
}

void SimpleWebGLServer::HandleRequest(const HttpListener::Request& request,
                                      HttpListener::Response& response) const {
    response.headers.Set("Cache-Control", "no-cache, no-store, must-revalidate");
    response.headers.Set("Pragma", "no-cache");
    response.headers.Set("Expires", "0");
    Log::Info("[SimpleHTTPServer] Handling request: {}", request.path);
    const fs::path path = request.path == "/" ? "/index.html" : request.path;
    // Joined as strings, because the "/" operator of fs::path would drop BasePath in front of an
    // absolute path. "/builds/web" and "/index.html" give "/builds/web/index.html".
    const fs::path file = BasePath + path.string();

    // Checked before the disk is touched. Only a whole ".." component counts: "/a/../b.js" is
    // refused, while "/a..b.js" passes.
    if (!request.isLocal || !path.is_absolute() || std::ranges::count(path, fs::path("..")) > 0) {
        Log::Error("[SimpleHTTPServer] Forbidden.");
        response.status = 403;
        response.body = "<HTML><BODY>403 Forbidden.</BODY></HTML>";
    } else if (!Files::Exists(file)) {
        Log::Error("[SimpleHTTPServer] Page not found.");
        response.status = 404;
        response.body = "<HTML><BODY>404 Not found.</BODY></HTML>";
    } else {
        SetContentHeaders(path, response.headers);
        response.streamLength = fs::file_size(file);
        // The stream runs after this method has returned, so it needs its own copy of the file's
        // path.
        response.stream = [file](const auto& send) { SendFile(file, send); };
    }
}

}
