/*
 * Sends web requests as a guest or as a signed-up player and checks the status and text of the
 * answers for registration, login, tokens, password reset, bans and deletion. Several tests look
 * past the answers at the data folder, or restart the services on it, to see what is really kept.
 * Access tokens accompany a player's requests, while refresh tokens are posted to get new ones.
 */
#include "engine/base/files.h"
#include "services/web/web_api_test.h"

using testing::HasSubstr;

namespace {

class WebAccounts : public WebApiTest {
protected:
    Answer LogIn(const std::string& name, const std::string& password) {
        return m_Guest.Post("api/v1/auth/login",
                            ValueMap{{"username", name}, {"password", password}});
    }
    Answer Refresh(const std::string& token) {
        return m_Guest.Post("api/v1/auth/refresh", ValueMap{{"token", token}});
    }
};

}

TEST_F(WebAccounts, RegistrationRefusesEachBadValueInTheWordsThatTheScreenLooksFor) {
    // Needed for the last case, where the name is taken. The refused registrations leave no
    // account behind, so bluefox1 can be used again from case to case.
    SignUp("seaserpentblue7");
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"bluefox1", "acorn-tree", "no-at-sign.example", "invalid email address format"},
        {"bluefox1", "acorn-tree", "a@b.example\nBcc: c", "invalid email address format"},
        {"bluefox1", "short", "a@b.example", "invalid password"},
        {"myrealname1", "acorn-tree", "a@b.example", "invalid user name"},
        {"seaserpentblue7", "acorn-tree", "a@b.example", "taken"},
    };
    for (const auto& [name, password, email, message] : cases) {
        const Answer answer = Register(name, password, email);
        EXPECT_EQ(answer.status, 422) << message;
        EXPECT_THAT(answer["message"].TextOr(), HasSubstr(message));
    }
}

TEST_F(WebAccounts, OnlyTheRightPasswordSignsInAndItIsNeverStored) {
    SignUp("bluefox1");
    // Names are matched without regard to case, but passwords are not: Acorn-tree is refused
    // below. An unknown name gets the same answer as a wrong password, so the answer does not tell
    // which names exist.
    EXPECT_EQ(LogIn("BlueFox1", "acorn-tree").status, 200);
    for (const auto& [name, password] : {std::pair{"bluefox1", "Acorn-tree"},
                                         {"nobody", "x"},
                                         {"LumtreeTeam", ""},
                                         {"' OR 1 --", ""}}) {
        const Answer answer = LogIn(name, password);
        EXPECT_EQ(answer.status, 403) << name;
        EXPECT_THAT(answer.body, HasSubstr("Failed to authenticate"));
    }
    // The services have to go before the file is read, so that the database is closed and its
    // contents are in the file.
    m_Services.reset();
    const std::string stored = *Files::ReadAll(m_Options.dataFolder / "lumtree.sqlite");
    EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
    EXPECT_EQ(stored.find("acorn-tree"), std::string::npos);
}

TEST_F(WebAccounts, TokensExpireOutliveARestartAndCannotBeForged) {
    const Player fox = SignUp("bluefox1");
    const Player owl = SignUp("redowl2");
    Restart();
    EXPECT_EQ(fox.Get("api/v1/tokens").status, 200);

    // The signature is what follows the last dot. Fox's claims with owl's signature must fail,
    // although both halves come from valid tokens.
    const std::string foxClaimsOwlSignature =
        fox.access.substr(0, fox.access.rfind('.')) + owl.access.substr(owl.access.rfind('.'));
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    for (const std::string& token : {std::string(), foxClaimsOwlSignature, fox.refresh})
        EXPECT_EQ((Player{this, "", token}.Get("api/v1/tokens").status), 401);
    EXPECT_EQ(Refresh(fox.access).status, 403);

    // An expired token is answered differently from a forged one, with 500 and a fixed message
    // instead of 401. The refresh token outlives the day and can be used more than once.
    m_Services->Step(Day);
    const Answer expired = fox.Get("api/v1/tokens");
    EXPECT_EQ(expired.status, 500);
    EXPECT_EQ(expired["message"], Value("Invalid user session"));
    EXPECT_EQ(Refresh(fox.refresh).status, 200);
    EXPECT_EQ(Refresh(fox.refresh).status, 200);
}

TEST_F(WebAccounts, TheResetLinkWorksOnceAndEndsOldSessions) {
    const Player fox = SignUp("bluefox1");
    // An address without an account gets the same 200 as a known one; that no mail folder appears
    // is the only sign.
    EXPECT_EQ(m_Guest.Post("api/v1/auth/request-reset-email?email=else%40example.com").status, 200);
    EXPECT_FALSE(std::filesystem::exists(m_Options.dataFolder / "mail"));
    m_Guest.Post("api/v1/auth/request-reset-email?email=Parent%40example.com");
    const std::string mail = Files::ReadAll(m_Options.dataFolder / "mail/bluefox1.eml").value();
    const size_t start = mail.find("reset-password/");
    const std::string link = mail.substr(start, mail.find('\n', start) - start);

    // Opening the form does not use up the link; posting a new password does. The body is
    // form-encoded, so new+one%21 becomes "new one!".
    EXPECT_THAT(m_Guest.Get(link).body, HasSubstr("<form"));
    EXPECT_EQ(m_Guest.Post(link + "0", "password=guessed-it").status, 404);
    EXPECT_EQ(m_Guest.Post(link, "password=new+one%21").status, 200);
    EXPECT_EQ(m_Guest.Post(link, "password=another").status, 404);
    EXPECT_EQ(LogIn("bluefox1", "new one!").status, 200);
    EXPECT_EQ(Refresh(fox.refresh).status, 403);
}

TEST_F(WebAccounts, ABannedPlayerCanReadButReachesNobody) {
    const Player fox = SignUp("bluefox1");
    m_Services->GetOperator().SetBanned("bluefox1", true);
    EXPECT_EQ(fox.Get("api/v1/misc/user/bstatus").body, "true");
    EXPECT_EQ(fox.Get("api/v1/storage/attribute/allForUser/bluefox1").body, "[]");
    EXPECT_EQ(fox.Post("api/v1/friends/request", "LumtreeTeam").status, 403);
    EXPECT_EQ(fox.Post("api/v1/misc/gl", ValueMap{}).status, 403);
    EXPECT_THROW(m_Services->GetOperator().SetBanned("nobody", true), std::runtime_error);
}

TEST_F(WebAccounts, DeletionRemovesEverythingButHandsACircleOn) {
    const Player fox = SignUp("bluefox1");
    const Player owl = SignUp("redowl2");
    Befriend(fox, owl);
    fox.Post("api/v1/tokens", 30);
    fox.PostPart("api/v2/newsfeed", "meta", ValueMap{{"content", "hi"}, {"contentType", 0}});
    const std::string picture =
        fox.PostPart("api/v1/newsfeed/pictures", "picture", "\x89PNG\r\n\x1a\n.").body;
    const std::string circle =
        fox.Post("api/v1/misc/circles", ValueMap{{"circleName", "Den"},
                                                 {"circleType", 1},
                                                 {"circleCategory", 3}})["circleId"]
            .ToString();
    // Owl has to be a member before fox goes, or there would be nobody to take over the circle.
    owl.Post("api/v1/misc/circles/join?circleId=" + circle);
    ASSERT_EQ(m_Guest.Get(picture).status, 200);

    EXPECT_EQ(fox.Send("DELETE", "api/v1/misc/user").status, 200);
    EXPECT_EQ(owl.Get("api/v1/friends/").body, "[]");
    EXPECT_EQ(owl.Get("api/v2/newsfeed?userNames=bluefox1").body, "[]");
    EXPECT_EQ(m_Guest.Get(picture).status, 404);
    EXPECT_EQ(owl.Get("api/v1/misc/circles?circleId=" + circle)["circleModel"]["circleOwner"],
              Value("redowl2"));
    // The name is free again, and the new account starts at 0 tokens, not at the old 30. The old
    // access token stays refused even though an account of that name exists once more.
    EXPECT_EQ(SignUp("bluefox1").Get("api/v1/tokens").body, "0");
    EXPECT_EQ(fox.Get("api/v1/tokens").status, 401);
}
