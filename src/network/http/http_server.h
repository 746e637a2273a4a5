#pragma once

#include "network/transport/socket.h"

#include <filesystem>
#include <iosfwd>

namespace Network {

/// Serves the files of one folder, and a default page for every other path.
namespace HttpServer {

struct Settings {
    std::filesystem::path baseDirectory;
    int port = 80;
    /// The default page: {0} is `pageViews`, and {1} is "disabled" once the server is stopping.
    std::string pageData;
    int pageViews = 0;
};

/// Blocks until another thread calls `StopHTTPServer`. Throws when the port cannot be had.
void StartHTTPServer(const Settings& settings);
void StopHTTPServer();

}

/// Raw HTTP headers. These calls block.
namespace HttpHelper {

inline constexpr std::string_view NewLine = "\r\n";

/// All that was read by the time the blank line had come; empty when the input ends first. Throws
/// when there is no blank line within 16 KB.
std::string ReadHttpHeader(std::istream& stream);
std::string ReadHttpHeader(Socket& socket);

/// Trims the text and ends it with a blank line.
void WriteHttpHeader(std::string_view response, std::ostream& stream);
void WriteHttpHeader(std::string_view response, Socket& socket);

}

}
