/*
 * Runs the HTTP server on its own thread against real loopback requests, then checks the header
 * helpers on a string stream and a socket pair.
 */
#include "engine/base/files.h"
#include "engine/web/web.h"
#include "network/http/http_server.h"
#include "support/engine_test.h"
#include "support/wire_peer.h"

#include <sstream>

using HttpServerTest = EngineTest;

TEST_F(HttpServerTest, ServesFilesFromInsideItsFolderOnly) {
    const std::filesystem::path home = std::filesystem::temp_directory_path();
    Files::WriteAtomically(home / "site/page.html", "the page");
    Files::WriteAtomically(home / "secret", "the secret");
    // The temporary listener is gone at the end of this statement, which leaves its port number
    // free for the server.
    const int port = Testing::ListenOnLoopback().GetLocalEndPoint().port;
    std::thread server(
        [&] { HttpServer::StartHTTPServer({home / "site", port, "views {0}{1}", 3}); });
    const auto fetch = [&](std::string_view path) {
        const WebCall call = Web::Get(fmt::format("http://127.0.0.1:{}{}", port, path));
        Web::FinishCalls(20);
        return call.GetReply().body;
    };
    // The server thread may not be listening yet, so the first fetch is repeated.
    EXPECT_TRUE(Testing::Eventually([&] { return fetch("/page.html") == "the page"; }));
    // The secret exists, so the fallback text means a refusal, both for an encoded "../" and for
    // an absolute path, which would replace the folder when joined to it.
    for (const std::string& path :
         {std::string("/none"), std::string("/..%2Fsecret"), "/" + (home / "secret").string()})
        EXPECT_EQ(fetch(path), "views 3") << path;
    // The checks above are EXPECTs, so a failure still gets here; destroying a thread that was
    // never joined would end the process.
    HttpServer::StopHTTPServer();
    server.join();
}

TEST(HttpHelper, AHeaderEndsAtItsBlankLineWithin16KB) {
    const auto read = [](const std::string& text) {
        std::istringstream stream(text);
        return HttpHelper::ReadHttpHeader(stream);
    };
    // 16380 + 4 bytes make 16384, exactly 16 KB; one more byte throws.
    const std::string longest = std::string(16380, 'x') + "\r\n\r\n";
    EXPECT_EQ(read(longest), longest);
    EXPECT_THROW(read("x" + longest), std::runtime_error);
    EXPECT_EQ(read("GET / HTTP/1.1\r\n"), "");

    Socket listener = Testing::ListenOnLoopback(), client = Socket::Tcp();
    client.BeginConnect({"127.0.0.1", listener.GetLocalEndPoint().port});
    HttpHelper::WriteHttpHeader(" HTTP/1.1 200 OK\n", client);
    Socket accepted = listener.Accept().value();
    EXPECT_EQ(HttpHelper::ReadHttpHeader(accepted), "HTTP/1.1 200 OK\r\n\r\n");
}
