/*
 * Sends real HTTP calls to a small server in the same process and checks the replies, the failures
 * and what happens to calls when the application quits. The server echoes the method, target and
 * body of a request, and a few paths make it redirect, stall, stream or break off. Calls run
 * outside the main thread, so a test waits for that work and then runs frames for the reply to
 * arrive. The quitting tests run no frames themselves and leave it to the shut down to finish the
 * calls.
 */
#include "engine/base/files.h"
#include "engine/base/outside_work.h"
#include "engine/runtime/application.h"
#include "engine/scene/probe.h"
#include "engine/web/http_listener.h"
#include "engine/web/web.h"
#include "support/engine_test.h"

#include <latch>

using namespace std::chrono_literals;

namespace {

class WebTest : public EngineTest {
protected:
    // Waits for the work and then runs frames, as it is the frames that mark a call done and hand
    // over its reply. That holds for an aborted call too. The first check means that a call can be
    // awaited just once.
    WebReply Await(const WebCall& call) {
        EXPECT_FALSE(call.IsDone());
        EXPECT_TRUE(OutsideWork::WaitUntilDone(20s));
        RunFrames();
        EXPECT_TRUE(call.IsDone());
        return call.GetReply();
    }

    // The path goes in without its leading slash, which the server's address already ends with.
    WebRequest To(std::string_view path, std::string method = "GET", std::string body = "") {
        return {.url = m_Server.GetAddress().append(path), .method = method, .body = body};
    }

    void Answer(const HttpListener::Request& request, HttpListener::Response& response) {
        response.body = request.method + " " + request.target + " " + request.body;
        response.headers.Set("X-Echo", request.headers.Get("authorization"));
        if (request.path == "/missing") {
            response.status = 404;
        } else if (request.path == "/moved") {
            response.status = 302;
            response.headers.Set("Location", request.headers.Get("X-To"));
        } else if (request.path == "/slow") {
            m_SlowMayEnd.wait();
        } else if (request.path == "/pieces" || request.path == "/cut") {
            response.body.clear();
            // "/cut" promises 9 bytes and sends 4, so the connection ends in the middle of the
            // body. "/pieces" promises the 4 that it sends.
            response.streamLength = request.path == "/cut" ? 9 : 4;
            response.stream = [](const auto& send) { send("ab") && send("cd"); };
        }
    }

    void TearDown() override {
        // Lets a waiting "/slow" handler return, since the server can't finish while one of its
        // handlers is blocked.
        m_SlowMayEnd.count_down();
        EngineTest::TearDown();
    }

    // Declared before the server so that it is destroyed after it: a handler may still be using
    // the latch until the server is gone.
    std::latch m_SlowMayEnd{1};
    // Port 0 lets the system choose a free port.
    HttpListener m_Server{0, std::bind_front(&WebTest::Answer, this)};
};

}

TEST_F(WebTest, CarriesEachMethodWithItsHeadersAndBinaryBody) {
    // The length is given because the text would otherwise end at the zero byte.
    const std::string body("a\0b", 3);
    for (std::string method : {"POST", "PUT", "DELETE"}) {
        WebRequest request = To("a b?q=1", method, body);
        request.headers.Set("Authorization", "old");
        // Header names ignore case, so this replaces the first value and the server sees one
        // header.
        request.headers.Set("AUTHORIZATION", "Bearer x");
        const WebReply reply = Await(Web::Send(request));
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body, method + " /a%20b?q=1 " + body);
        EXPECT_EQ(reply.headers.Get("x-echo"), "Bearer x");
    }
    EXPECT_EQ(Await(Web::Send(To("", "POST"))).body, "POST / ");
    EXPECT_EQ(Await(Web::Send(To("pieces"))).body, "abcd");
    // A line break in a value would start a header of its own, so it is refused.
    EXPECT_THROW(WebHeaders().Set("Name", "x\r\nOther: y"), std::invalid_argument);
}

TEST_F(WebTest, TellsAnErrorStatusFromNoReply) {
    const WebCall missing = Web::Send(To("missing"));
    EXPECT_EQ(Await(missing).error, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(missing.GetReply().body, "GET /missing ");
    EXPECT_FALSE(missing.HasSucceeded());

    WebRequest impatient = To("slow");
    impatient.timeout = 0.05f;
    // Four ways to get no proper reply: a body that breaks off, a port where nothing listens, an
    // empty address and a timeout. The body stays empty even for the first, where 4 bytes had come
    // in.
    for (const WebRequest& request : {To("cut"), {.url = "http://127.0.0.1:1/"}, {}, impatient}) {
        const WebReply reply = Await(Web::Send(request));
        EXPECT_TRUE(reply.IsNetworkError() && reply.HasError() && reply.body.empty())
            << request.url;
    }

    const WebCall aborted = Web::Send(To("slow"));
    aborted.Abort();
    EXPECT_EQ(Await(aborted).error, "Request aborted");
}

TEST_F(WebTest, ReadsFilesOnlyWhenAskedForItsOwn) {
    // The percent sign and the space must be escaped in the address and read back as the same
    // name.
    const auto file = std::filesystem::temp_directory_path() / "100% mine.txt";
    Files::WriteAtomically(file, "secret");
    const std::string address = Web::FileAddress(file);
    EXPECT_EQ(Await(Web::GetOwnFile(address)).body, "secret");
    EXPECT_EQ(Await(Web::GetOwnFile(address + "x")).status, 404);
    EXPECT_TRUE(Await(Web::Get(address)).IsNetworkError());

    WebRequest moved = To("moved");
    moved.headers.Set("X-To", "/here");
    EXPECT_EQ(Await(Web::Send(moved)).body, "GET /here ");
    // A redirect to a file fails just as asking for one directly does, while the redirect within
    // the server above is followed.
    moved.headers.Set("X-To", address);
    EXPECT_TRUE(Await(Web::Send(moved)).IsNetworkError());
}

TEST_F(WebTest, QuittingFinishesTheCallsThatItStartsAndTheirRetries) {
    std::string saved;
    const auto retry = [&] {
        Web::Send(To("save", "POST", "last")).WhenReplied({Forever, [&](const WebReply& reply) {
                                                               saved = reply.body;
                                                           }});
    };
    Application::Start();
    // Owned by what the shut down destroys, so that a later run in this process never calls it.
    const Ref<Probe> owner = Spawn<Probe>();
    // The quit handler starts a call, its 404 starts the retry, and the retry's reply fills in the
    // text. The shut down must therefore keep waiting for calls that begin while it waits.
    Application::OnQuit.Add(owner, [&] { Web::Send(To("missing")).WhenDone({Forever, retry}); });
    Application::ShutDown();
    EXPECT_EQ(saved, "POST /save last");
}

TEST_F(WebTest, QuittingAlsoSendsWhatADestroyHookStarts) {
    std::atomic<bool> isSaved = false;
    const HttpListener server(0, [&](const auto&, auto&) {
        // The delay makes the check fail if the shut down returns without waiting for the reply.
        std::this_thread::sleep_for(100ms);
        isSaved = true;
    });
    Application::Start();
    Spawn<Probe>();
    Probe::Scripts["Test.destroy"] = [&](Probe&) { Web::Get(server.GetAddress()); };
    Application::ShutDown();
    EXPECT_TRUE(isSaved);
}

TEST_F(WebTest, WaitingForASilentServerHasABound) {
    Web::Send(To("slow"));
    // The server holds its answer until the test is torn down, so the wait can only run out of
    // time.
    EXPECT_FALSE(Web::FinishCalls(0.05));
}

TEST_F(WebTest, APortInUseIsRefused) {
    EXPECT_THROW(HttpListener(m_Server.GetPort(), {}), std::runtime_error);
}

TEST(MultipartForm, WritesSectionsThatNamesCannotBreakOutOf) {
    MultipartForm form;
    form.AddField("title", "hi");
    // The quote and the line break are written as %22, %0D and %0A, which keeps them inside the
    // quoted file name.
    form.AddFile("file", ToBytes("PNG"), "a\"\r\n.png", "image/png");
    EXPECT_EQ(form.GetBody(),
              fmt::format("--{0}\r\nContent-Disposition: form-data; name=\"title\"\r\n\r\nhi\r\n"
                          "--{0}\r\nContent-Disposition: form-data; name=\"file\"; "
                          "filename=\"a%22%0D%0A.png\"\r\nContent-Type: image/png\r\n\r\nPNG\r\n"
                          "--{0}--\r\n",
                          form.GetBoundary()));
}
