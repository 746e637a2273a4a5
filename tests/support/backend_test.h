#pragma once

#include "backend/server/r2u_server_manager.h"
#include "services/local_services.h"
#include "support/engine_test.h"
#include "support/test_folder.h"

/// The base of tests that talk to the real local services, started on an empty data folder with
/// the web API's front pointed at them. Replies arrive only inside `FinishRequests`, `Await` or a
/// frame.
class BackendTest : public EngineTest {
protected:
    static constexpr const char* Password = "acorn-tree";

    explicit BackendTest(Services::LocalServicesOptions options = {});
    /// Signs the player out, as the game does where it has started, and points the web API back
    /// where it pointed before, so that the next test in this process finds nobody signed in to
    /// services that are gone, nor their keys, and the keys open where it found them open.
    ~BackendTest() override;

    /// Registers an account and makes it the current user. A name is two words of
    /// content/services/name_words.yaml and any number, such as "bluefox1".
    std::shared_ptr<User> SignUp(const std::string& userName);

    /// Waits for every request under way, and for those that their callbacks send.
    static void FinishRequests();

    /// Sends a request and waits for its one answer.
    static ServerResponse Await(const ServerRequest& request);

    template <class Request, class... Arguments>
    static ServerResponse Ask(Arguments&&... arguments) {
        return Await(std::make_shared<Request>(std::forward<Arguments>(arguments)...));
    }

    /// A copy of a success; throws, failing the test, for anything else.
    template <class Response>
    static Response Success(const ServerResponse& response) {
        if (const Response* success = response->As<Response>())
            return *success;
        throw std::runtime_error(
            fmt::format("Request failed: {} {}", response->Error, response->Body));
    }

    Services::LocalServices m_Services;

private:
    const std::string m_FoundServer;
    const std::array<std::string, 5> m_FoundURLs;
    const bool m_FoundKeysLocked;
};
