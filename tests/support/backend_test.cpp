/*
 * Starts local services for a test, turns the server address and the five web API addresses to
 * them, and undoes this when the test ends. Ask builds a request for Await, which sends it and
 * runs FinishRequests until the answer has landed. SignUp takes the same path, then sets the
 * current user from the answer.
 */
#include "support/backend_test.h"

#include "backend/login/tokens.h"
#include "backend/requests/player/account_requests.h"
#include "backend/save/save_system.h"
#include "core/save/vyx_prefs.h"
#include "engine/web/web.h"
#include "support/sign_out.h"

namespace {

constexpr double PatienceSeconds = 60;

Services::LocalServicesOptions InOwnFolder(Services::LocalServicesOptions options) {
    options.dataFolder = NewTestFolder("services");
    return options;
}

}

BackendTest::BackendTest(Services::LocalServicesOptions options)
    : m_Services(InOwnFolder(std::move(options))), m_FoundServer(Application::GetServerAddress()),
      m_FoundURLs{R2UServerManager::url(), R2UServerManager::AuthURL(), R2UServerManager::PAISURL(),
                  R2UServerManager::AWSURL(), R2UServerManager::NewsfeedMediaURL()},
      m_FoundKeysLocked(vyxPrefs::IsLocked()) {
    // The initialisers above have already read the addresses in force, which these calls
    // overwrite.
    const std::string& base = m_Services.GetBaseUrl();
    Application::SetServerAddress(base);
    R2UServerManager::UpdateAPIURLs(base, base, base, base, base);
}

BackendTest::~BackendTest() {
    // Comes first, while the API still points at m_Services, which is destroyed only after this
    // body has run.
    EXPECT_TRUE(SignOutAsTheGameDoes(m_FoundKeysLocked))
        << "The sign-out's requests were never answered";
    // Once read, the balance is read again at each load; a process that has just started reads
    // it when first asked for.
    SaveSystem::UnsubscribeFromFireOnInitialised(&Tokens::Initialize);
    Application::SetServerAddress(m_FoundServer);
    const auto& [main, auth, pais, aws, media] = m_FoundURLs;
    R2UServerManager::UpdateAPIURLs(main, auth, pais, aws, media);
}

std::shared_ptr<User> BackendTest::SignUp(const std::string& userName) {
    const ServerResponse response = Ask<HttpServerRequest_Registration_RegisterNewUser>(
        userName, Password, Password, "parent@example.com", "", "");
    R2UServerManager::SetUser(Success<HttpServerResponse_User>(response).user);
    return R2UServerManager::GetUser();
}

void BackendTest::FinishRequests() {
    if (!Web::FinishCalls(PatienceSeconds))
        throw std::runtime_error("A request was never answered");
}

ServerResponse BackendTest::Await(const ServerRequest& request) {
    // Shared with the callback, so that the list still exists for a late answer if FinishRequests
    // throws.
    const auto answers = std::make_shared<std::vector<ServerResponse>>();
    request->Send({Forever, [answers](const ServerRequest&, const ServerResponse& response) {
                       answers->push_back(response);
                   }});
    FinishRequests();
    // With no answer this check fails and at(0) then throws; with two the test fails but goes on
    // with the first.
    EXPECT_EQ(answers->size(), 1u) << request->RequestName();
    return answers->at(0);
}
