/*
 * Checks the client's side of the server connection: who a token names, what time it is, how
 * security keys are hashed and which address is in use. The tests set process-wide state, such as
 * the clock, the shared settings, the server address and the saved environment, and then read it
 * back through the static calls, so the setting has to come before the reading.
 */
#include "backend/server/api_environment.h"
#include "backend/server/r2u_server_manager.h"
#include "backend/server/simple_jwt_token_parser.h"
#include "engine/base/crypto.h"
#include "support/engine_test.h"

using ServerFront = EngineTest;

TEST_F(ServerFront, AUserIsNamedByTheTokenOrStaysUnknown) {
    const auto token = [](std::string_view claims) {
        return "h." + Base64::EncodeUrl(ViewAsBytes(claims)) + ".s";
    };
    // The first case's "f>>" encodes as "Zj4-", whose last character exists only in the URL
    // alphabet, and its é is two UTF-8 bytes, hence two question marks after the real one. A
    // fourth part does no harm, and a payload may itself be a string of JSON.
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {token(R"({"payload":{"user":{"id":7,"credentials":{"userName":"f>>?é"}}}})") + ".extra",
         "7", "f>>???"},
        {token(R"({"payload":"{\"user\":{\"id\":\"x\"}}"})"), "x", "unknown"},
        {token("[1]"), "unknown", "unknown"},
        {"h.abcde.s", "unknown", "unknown"},
        {"two.parts", "unknown", "unknown"},
    };
    for (const auto& [accessToken, id, name] : cases) {
        const User user(accessToken, "", DateTime(), DateTime());
        EXPECT_EQ(user.UserID(), id);
        EXPECT_EQ(user.UserName(), name);
    }
    // "abcde" has five characters, a length no Base64 text can have. The parser throws on it,
    // while User above answers "unknown" for the same token.
    EXPECT_THROW(SimpleJWTTokenParser::ParseJWTTokenBodyToJSONString("h.abcde.s"),
                 std::invalid_argument);
}

TEST_F(ServerFront, ServerTimeIsTheUtcClockWhateverTheZoneOfTheLogin) {
    Time::SetUtcNow(DateTime::FromUnixSeconds(1'000'000));
    // The login lies 18,000 seconds behind the clock, and that gap must not show in the server's
    // time.
    const DateTime localLogin = Time::UtcNow().AddHours(-5);
    EXPECT_EQ(User("", "", localLogin, localLogin).ServerTimeNowUnix(), 1'000'000);
    EXPECT_EQ(User().ServerTimeNowUnix(), 1'000'000);
    // Half a second before the epoch gives 0, so the result is not floored to -1.
    EXPECT_EQ(R2UServerManager::FromDateTimeToUNIX(DateTime::UnixEpoch().AddSeconds(-0.5)), 0);
}

TEST_F(ServerFront, SecurityKeysUseTheSharedSettings) {
    AddContent("services/shared_settings.yaml",
               "{signaturePrefix: '0042', integrityPhrase: PHRASE, newsletterName: n}");
    // Each part is followed by a colon, the prefix included, so the empty middle part still leaves
    // its own: "0042:", "a:", ":", "b:".
    EXPECT_EQ(R2UServerManager::GetSecurityKey({"a", "", "b"}),
              Hex::Encode(Crypto::Sha1("0042:a::b:")));
    // A single string takes the phrase at its end, with no prefix or colon, and here é becomes
    // just one question mark.
    EXPECT_EQ(R2UServerManager::GetSecurityKey("café"), Hex::Encode(Crypto::Sha1("caf?PHRASE")));
}

TEST_F(ServerFront, LiveFollowsTheServerAddressUntilADeveloperChoosesAnotherEnvironment) {
    Application::SetServerAddress("http://family:9/");
    InstallAPIEnvironment(GetSavedAPIEnvironment());
    EXPECT_EQ(R2UServerManager::NewsfeedMediaURL(), "http://family:9/");
    EXPECT_EQ(R2UServerManager::ServerIdentity(), "http://family:9/");
    R2UServerManager::SetBuiltInServer("http://family:9/");
    EXPECT_EQ(R2UServerManager::ServerIdentity(), "built-in");

    // The values stand in the order Dev, QA, Perf. The object is built once, before the loop, so
    // Value() has to look up the saved environment at each call.
    const APIEnvValue<int64_t> circle(8606, 1454, -1);
    for (const auto& [environment, id] : {std::pair{APIEnvironment::QA, 1454},
                                          {APIEnvironment::Perf, -1},
                                          {APIEnvironment::Dev, 8606}}) {
        SetSavedAPIEnvironment(environment);
        EXPECT_EQ(circle.Value(), id);
        EXPECT_EQ(R2UServerManager::ServerIdentity(),
                  OmbrinServerSettings::Instance()->GetAuthURL(environment));
    }
}
