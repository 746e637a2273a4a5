#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/content/content_folder.h"
#include "engine/content/yaml.h"
#include "services/web/http/web_server.h"
#include "services/web/web_api_test.h"
#include "support/own_process.h"
#include "support/scarcity.h"

#include <arpa/inet.h>
#include <unistd.h>

namespace {

class WebServing : public WebApiTest {
protected:
    int GetPort() {
        return std::stoi(m_Services->GetBaseUrl().substr(std::size("http://127.0.0.1")));
    }

    static Value ReadSeed(const char* name) {
        return Yaml::ParseFile(ContentFolder::Root() / "services" / name).ToValue();
    }
};

}

TEST_F(WebServing, BadRequestsGetAClearRefusal) {
    const Player fox = SignUp("bluefox1");
    const std::tuple<const char*, const char*, std::string, int> cases[] = {
        {"POST", "api/v1/auth/login", "{broken", 400},
        {"POST", "api/v1/auth/login", R"({"username": 5})", 400},
        {"POST", "api/v1/auth/login", std::string(100'000, '['), 400},
        {"POST", "api/v1/misc/signature", "\xff\xfe", 400},
        {"POST", "api/v1/misc/signature", std::string(17 << 20, 'a'), 413},
        {"POST", "api/v2/newsfeed", "{}", 400},
        {"POST", "api/v1/nothing", "", 404},
        {"POST", "test/clock", R"({"advance": 5})", 404},
        {"GET", "api/v2/newsfeed?pageNumber=-1", "", 400},
        {"GET", "api/v2/newsfeed?brands=%FF", "", 400},
        {"GET", "api/v1/misc/circles/list?circleType=Secret", "", 400},
        {"GET", "api/v1/events/0/99999999999", "", 400},
        {"GET", "%2E%2E/shared_settings.yaml", "", 404},
        {"GET", "covers/..%2F..%2Fshared_settings.yaml", "", 404},
        {"GET", "%2Fetc%2Fpasswd", "", 404},
        {"GET", "covers", "", 404},
    };
    for (const auto& [method, path, body, status] : cases) {
        const Answer answer = fox.Send(method, path, body);
        EXPECT_EQ(answer.status, status) << path;
        EXPECT_TRUE(answer["message"].IsText()) << path;
    }
}

TEST_F(WebServing, SilentPeersKeepNobodyWaitingAndThePortIsNotShared) {
    const sockaddr_in address{AF_INET, htons(GetPort()), {htonl(INADDR_LOOPBACK)}};
    std::vector<int> peers(40);
    for (int& peer : peers) {
        peer = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    EXPECT_EQ(m_Guest.Send({.url = "api/v1/events/", .timeout = 2.5f}).status, 200);
    for (const int peer : peers)
        close(peer);

    m_Options.port = GetPort();
    EXPECT_THROW(Services::LocalServices{m_Options}, std::runtime_error);
}

TEST(WebServer, ServesOnItsOwnThreadWhatTheSystemRefusesAThreadFor) {
    SKIP_WHERE_LITTLE_ROOM_CANNOT_HOLD();
    using namespace Services;
    const auto answer = [](const IncomingRequest&) {
        return Reply::Failure(Status::NotFound, "Nothing here.");
    };
    const WebServer server("127.0.0.1", 0, answer);
    const int peer = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval patience{.tv_sec = 10};
    setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in address{AF_INET, htons(server.GetPort()), {htonl(INADDR_LOOPBACK)}};
    std::string reply;
    {
        const LittleRoom tight(4 << 20);
        ASSERT_TRUE(tight.IsSet());
        ASSERT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        const std::string_view request = "GET /x HTTP/1.1\r\nHost: here\r\n\r\n";
        ASSERT_EQ(send(peer, request.data(), request.size(), 0), ssize_t(request.size()));
        std::array<char, 4096> chunk{};
        for (ssize_t count; (count = recv(peer, chunk.data(), chunk.size(), 0)) > 0;)
            reply.append(chunk.data(), size_t(count));
        EXPECT_THAT([&] { WebServer("127.0.0.1", 0, answer); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::HasSubstr("the system refused a thread")));
    }
    close(peer);
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 404"));
}

TEST_F(WebServing, EventsRecurWithStableIds) {
    const Player fox = SignUp("bluefox1");
    const auto between = [&](int64_t from, int64_t to) {
        return fox.Get(fmt::format("api/v1/events/{}/{}", from, to));
    };
    EXPECT_EQ(between(Noon + 1, Noon + 360).Column("eventStartTime"),
              (ValueList{Noon + 180, Noon + 360}));
    EXPECT_EQ(between(Noon, Noon + 180).json[1], between(Noon + 180, Noon + 999).json[0]);

    const int64_t visit = Noon + 5 * 3600;
    for (const auto& [now, start] : {std::pair{visit + 60, visit}, {visit + 3600, visit + Day}}) {
        m_Services->GetClock().SetSeconds(now);
        EXPECT_EQ(m_Guest.Get("api/v1/events/").json[0]["eventStartTime"], Value(start));
    }
}

TEST_F(WebServing, TheSinksKeepWhatTheyAreSent) {
    m_Guest.Get("b/ss/lumtree/0?pageName=App%20Launch&v1=a%26b");
    const Value event = Json::Parse(*Files::ReadAll(m_Options.dataFolder / "analytics.jsonl"));
    EXPECT_EQ(event["v1"], Value("a&b"));

    for (const auto& [fileName, status] :
         {std::pair{"PlayerLog.txt", 200}, {"../token.key", 400}}) {
        MultipartForm form;
        form.AddField("summary", "It fell over");
        form.AddFile("", ViewAsBytes("the log"), fileName, "text/plain; charset=utf-8");
        WebRequest request{.url = "TrelloBugReport", .method = "POST"};
        request.SetForm(form);
        const Answer answer = m_Guest.Send(std::move(request));
        ASSERT_EQ(answer.status, status) << answer.body;
        if (status == 200)
            EXPECT_EQ(Files::ReadAll(m_Options.dataFolder / answer.body / fileName), "the log");
    }
}

TEST_F(WebServing, EverythingThatTheSeedsNameIsServed) {
    std::vector<std::string> paths{"api/v1/store"};
    const std::function<void(const Value&)> collect = [&](const Value& seed) {
        for (const Value& child : seed.IsMap()    ? seed.AsMap().GetValues()
                                  : seed.IsList() ? seed.AsList()
                                                  : ValueList())
            collect(child);
        const std::string text = seed.TextOr();
        const bool isPath =
            text.find('/') != std::string::npos && text.find(' ') == std::string::npos;
        for (const std::string& path :
             Strings::Split(isPath ? text : "", "|_|", Strings::EmptyParts::Drop))
            paths.push_back(Strings::Replace(path, "{server}/", ""));
    };
    for (const char* file : {"books.yaml", "metadata.yaml", "adverts.yaml", "community/posts.yaml",
                             "community/comics.yaml"})
        collect(ReadSeed(file));
    for (const std::string& list : ReadSeed("book_lists.yaml").AsMap().GetKeys())
        paths.push_back("api/v1/metadata/" + list);

    EXPECT_GT(paths.size(), 50u);
    for (const std::string& path : paths)
        EXPECT_EQ(m_Guest.Get(path).status, 200) << path;
}
