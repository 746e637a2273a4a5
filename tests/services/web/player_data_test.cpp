#include "engine/base/files.h"
#include "engine/content/content_folder.h"
#include "services/web/web_api_test.h"

namespace {

class WebPlayerData : public WebApiTest {
protected:
    static Answer Save(const Player& player, const std::string& name, const std::string& value,
                       int visibility = 0) {
        const std::string key = Sign(fmt::format("{}:LMTR:{}:{}", player.name, name, value));
        return player.Post(
            fmt::format("api/v1/storage/attribute/{}/LMTR", name),
            ValueMap{{"value", value}, {"visibility", visibility}, {"securityKey", key}});
    }

    static Answer Score(const Player& player, const std::string& board, int score) {
        const std::string key = Sign(fmt::format("SKRL:{}:{}:{}", board, player.name, score));
        return player.Post(fmt::format("api/v1/leaderboard/SKRL/{}/{}", board, player.name),
                           ValueMap{{"score", score}, {"securityKey", key}});
    }

    static Answer CheckIn(const Player& player) {
        return player.Post("api/v1/src/checkin",
                           ValueMap{{"bookTitle", "Frost"}, {"minutesRead", 15}});
    }

    Player m_Fox = SignUp("bluefox1");
    Player m_Owl = SignUp("redowl2");
    Player m_Cat = SignUp("pinkcat3");
};

}

TEST_F(WebPlayerData, SavedKeysObeyTheirVisibilityAndTheirSignature) {
    Befriend(m_Fox, m_Owl);
    for (int visibility = 0; visibility < 3; ++visibility) {
        ASSERT_EQ(Save(m_Fox, "playerxp", "7", visibility).status, 200);
        for (int distance = 0; const Player& reader : {m_Fox, m_Owl, m_Cat}) {
            EXPECT_EQ(reader.Get("api/v1/storage/attribute/bluefox1/PlayerXP/LMTR")["value"],
                      Value(distance++ <= visibility ? "7" : "#EMPTY"));
        }
    }
    Player impostor = m_Owl;
    impostor.name = m_Fox.name;
    EXPECT_EQ(Save(impostor, "playerxp", "0").status, 400);
    EXPECT_EQ(Save(m_Fox, "playerxp", "").status, 422);
    EXPECT_EQ(m_Owl.Get("api/v1/storage/attribute/allForUser/bluefox1").status, 403);
    Restart();
    EXPECT_EQ(m_Fox.Get("api/v1/storage/attribute/allForUser/bluefox1").Column("value"),
              ValueList{"7"});
}

TEST_F(WebPlayerData, TheBalanceNeverLeavesItsRange) {
    const std::pair<const char*, int> changes[] = {
        {"10", 200},  {"0", 200}, {"-11", 422}, {"2147483640", 422}, {"-9223372036854775808", 422},
        {"ten", 400}, {"-4", 200}};
    for (const auto& [change, status] : changes)
        EXPECT_EQ(m_Fox.Post("api/v1/tokens", change).status, status) << change;
    EXPECT_EQ(m_Fox.Get("api/v1/tokens").body, "6");
}

TEST_F(WebPlayerData, BoardsKeepEachPlayersBestInTheirOwnDirection) {
    m_Options.seedFolder = std::filesystem::temp_directory_path() / "seeds";
    copy(ContentFolder::Root() / "services", m_Options.seedFolder,
         std::filesystem::copy_options::recursive);
    Files::WriteAtomically(m_Options.seedFolder / "leaderboards.yaml", "lowestFirst: [Race]");
    Restart();
    Befriend(m_Fox, m_Cat);
    for (const char* board : {"Darts", "Race_Easy"}) {
        for (const int score : {50, 90, 70})
            Score(m_Fox, board, score);
        Score(m_Owl, board, 60);
        Score(m_Cat, board, 80);
    }
    EXPECT_EQ(m_Fox.Get("api/v1/leaderboard/SKRL/Darts").Column("score"), (ValueList{90, 80, 60}));
    EXPECT_EQ(m_Fox.Get("api/v1/leaderboard/SKRL/Race_Easy").Column("score"),
              (ValueList{50, 60, 80}));
    EXPECT_EQ(m_Fox.Get("api/v1/leaderboard/SKRL/Race_Easy?friendsOnly=true").Column("userName"),
              (ValueList{"bluefox1", "pinkcat3"}));
    EXPECT_EQ(m_Owl.Get("api/v1/leaderboard/rank/SKRL/Darts/redowl2")["rank"], Value(3));
    EXPECT_EQ(m_Owl.Get("api/v1/leaderboard/rank/SKRL/Maze/redowl2").status, 404);

    EXPECT_EQ(m_Owl.Post("api/v1/leaderboard/SKRL/Darts/redowl2", ValueMap{{"score", 999}}).status,
              400);
    EXPECT_EQ(m_Owl.Send("DELETE", "api/v1/leaderboard/SKRL/Darts/bluefox1").status, 403);
    EXPECT_EQ(Score(m_Owl, "SRCTotal", 999).status, 403);
}

TEST_F(WebPlayerData, CheckInsMakeOneADayStreaksAndDonations) {
    EXPECT_EQ(m_Fox.Get("api/v1/src/profile").status, 404);
    for (int day = 0; day < 3; ++day) {
        EXPECT_EQ(CheckIn(m_Fox).status, 200);
        EXPECT_EQ(CheckIn(m_Fox).status, 400);
        EXPECT_EQ(m_Fox.Get("api/v1/src/profile")["nextCheckinAllowed"], Value(Day / 2));
        Wait(Day, m_Fox);
    }
    EXPECT_EQ(m_Fox.Get("api/v1/src/profile")["currentStreak"], Value(3));
    Wait(Day, m_Fox);
    EXPECT_EQ(m_Fox.Get("api/v1/src/profile")["currentStreak"], Value(0));
    CheckIn(m_Fox);
    const Answer profile = m_Fox.Get("api/v1/src/profile");
    EXPECT_EQ(
        (ValueList{profile["currentStreak"], profile["highestStreak"], profile["totalCheckins"],
                   profile["booksDonated"], profile["lastCheckin"]}),
        (ValueList{1, 3, 4, 1, "2025-06-14"}));
    EXPECT_EQ(m_Fox.Get("api/v1/src/checkins").json[0]["checkinDate"],
              Value("2025-06-14T12:00:00"));
    Wait(250 * Day, m_Fox);
    EXPECT_EQ(m_Fox.Get("api/v1/src/checkins").body, "[]");
}

TEST_F(WebPlayerData, ReadersAppearToOthersOnlyWithConsent) {
    CheckIn(m_Fox);
    for (const bool consents : {false, true}) {
        m_Fox.Send("PUT", "api/v1/src/profile", ValueMap{{"showInLeaderboards", consents}});
        for (const std::string path :
             {"leaderboard/LMTR/SRCTotal", "leaderboard/LMTR/SRCStreak",
              "leaderboard/LMTR/SRCCheckinHistory", "src/book/titles?usernames=bluefox1"}) {
            const ValueList names = m_Owl.Get("api/v1/" + path).Column("userName");
            EXPECT_EQ(std::ranges::count(names, Value("bluefox1")), consents) << path;
        }
    }
    EXPECT_EQ(m_Owl.Get("api/v1/leaderboard/LMTR/SRCCheckinHistory").json[0]["userName"],
              Value("bluefox1"));
    EXPECT_EQ(m_Owl.Get("api/v1/leaderboard/LMTR/CirclesSRCTotal").json[0]["userName"],
              Value("8608_Midnight%20Readers"));
}

TEST_F(WebPlayerData, HeldTextsShowOnlyOnceTheOperatorApproves) {
    m_Options.holdTextsForApproval = true;
    Restart();
    EXPECT_EQ(m_Fox.Post("api/v1/misc/nickname/update", "Thirteen long").status, 422);
    m_Fox.Post("api/v1/misc/nickname/update", "Foxy");
    m_Fox.Post("api/v1/misc/signature", "Hello");
    EXPECT_EQ(m_Fox.Get("api/v1/misc/nickname")["pending_nickname"], Value("Foxy"));
    EXPECT_EQ(m_Fox.Get("api/v1/misc/signature/pending")["text"], Value("Hello"));
    EXPECT_EQ(m_Owl.Get("api/v1/misc/nickname/list?userNames=bluefox1").body, "[]");
    EXPECT_EQ(m_Services->GetOperator().ListPendingTexts().size(), 2u);

    EXPECT_TRUE(m_Services->GetOperator().ApproveTexts("bluefox1"));
    EXPECT_EQ(m_Owl.Get("api/v1/misc/nickname/list?userNames=redowl2,bluefox1").Column("nickname"),
              ValueList{"Foxy"});
    EXPECT_EQ(m_Owl.Get("api/v1/misc/signature?usernames=bluefox1").Column("text"),
              ValueList{"Hello"});
}
