#include "services/web/web_api_test.h"

namespace {

class WebSocial : public WebApiTest {
protected:
    static constexpr int Public = 1;
    static constexpr int Private = 2;

    /// Led by the fox.
    Value MakeCircle(int type) {
        return m_Fox.Post("api/v1/misc/circles", ValueMap{{"circleName", "Den"},
                                                          {"circleType", type},
                                                          {"circleCategory", 3},
                                                          {"circleOwner", "redowl2"},
                                                          {"circleMaxMembers", 999}})["circleId"];
    }

    static Answer Act(const Player& player, const Value& circle, const char* action,
                      const char* more = "") {
        return player.Post(
            fmt::format("api/v1/misc/circles/{}?circleId={}{}", action, circle.ToString(), more));
    }

    static Answer Look(const Player& player, const Value& circle) {
        return player.Get("api/v1/misc/circles/?circleId=" + circle.ToString());
    }

    static Answer Submit(const Player& player, ValueMap meta) {
        meta.emplace("content", "{}");
        meta.emplace("contentType", 0);
        return player.PostPart("api/v2/newsfeed", "meta", meta);
    }

    static Answer React(const Player& player, const Answer& post, const char* action,
                        const char* description = "") {
        return player.PostPart(
            fmt::format("api/v2/newsfeed/{}/{}", post["postId"].AsText(), action),
            "postActionRequest", ValueMap{{"description", description}});
    }

    static ValueList Titles(const Player& player, const std::string& query) {
        return player.Get("api/v2/newsfeed?" + query).Column("title");
    }

    Player m_Fox = SignUp("bluefox1");
    Player m_Owl = SignUp("redowl2");
    Player m_Cat = SignUp("pinkcat3");
};

}

TEST_F(WebSocial, FriendshipNeedsBothSidesAndABlockEndsIt) {
    const auto accept = [](const Player& player, const Player& other) {
        return player
            .Send("PUT", "api/v1/friends/request",
                  ValueMap{{"approve", true}, {"friendUserName", other.name}})
            .status;
    };
    m_Fox.Post("api/v1/friends/request", "redowl2");
    EXPECT_EQ(accept(m_Fox, m_Owl), 404);
    EXPECT_EQ(m_Owl.Get("api/v1/friends/request").Column("friendUserName"), ValueList{"bluefox1"});
    EXPECT_EQ(accept(m_Owl, m_Fox), 200);
    EXPECT_EQ(m_Fox.Get("api/v1/friends/").Column("friendUserName"), ValueList{"redowl2"});

    m_Owl.Post("api/v1/friends/block", "bluefox1");
    EXPECT_EQ(m_Fox.Get("api/v1/friends/").body, "[]");
    m_Fox.Send("DELETE", "api/v1/friends/remove", "redowl2");
    EXPECT_EQ(m_Fox.Post("api/v1/friends/request", "redowl2").status, 409);
    EXPECT_EQ(m_Fox.Post("api/v1/friends/request", "bluefox1").status, 422);
}

TEST_F(WebSocial, APrivateCircleTakesMembersOnlyThroughItsLeader) {
    const Value den = MakeCircle(Private);
    Act(m_Owl, den, "join");
    EXPECT_EQ(Look(m_Owl, den)["circleModel"]["myMembershipStatus"], Value(1));
    EXPECT_EQ(Look(m_Cat, den)["circleMembers"].AsList().size(), 1u);
    EXPECT_EQ(Look(m_Fox, den)["circleMembers"].AsList().size(), 2u);
    for (const char* action : {"approvemember", "invite", "remove", "book"})
        EXPECT_EQ(Act(m_Owl, den, action, "&username=redowl2&approve=True").status, 403) << action;
    EXPECT_EQ(Act(m_Fox, den, "approvemember", "&username=pinkcat3&approve=True").status, 409);
    EXPECT_EQ(Act(m_Fox, den, "approvemember", "&username=redowl2&approve=True").status, 200);

    const Value record = Look(m_Fox, den)["circleModel"];
    EXPECT_EQ(record["circleMaxMembers"], Value(50));
    record.AsMap()["circleJoinEnabled"] = false;
    EXPECT_EQ(m_Owl.Post("api/v1/misc/circles", record).status, 403);
    m_Fox.Post("api/v1/misc/circles", record);
    EXPECT_EQ(Act(m_Cat, den, "join")["message"], Value("This Circle is not taking new members."));
    Act(m_Fox, den, "invite", "&username=pinkcat3");
    EXPECT_EQ(m_Cat.Get("api/v1/misc/circles/mylist").Column("myMembershipStatus"), ValueList{2});
    Act(m_Cat, den, "join");
    EXPECT_EQ(Look(m_Cat, den)["circleModel"]["circleCurrentMemberCount"], Value(3));
}

TEST_F(WebSocial, ALeaderHandsOverBeforeLeavingAndARemovalHolds) {
    const Value den = MakeCircle(Public);
    Act(m_Owl, den, "join");
    Act(m_Cat, den, "join");
    Act(m_Fox, den, "remove", "&username=pinkcat3");
    Act(m_Cat, den, "leave");
    EXPECT_EQ(Act(m_Cat, den, "join").status, 409);
    EXPECT_EQ(Act(m_Fox, den, "leave").status, 409);

    const Value record = Look(m_Fox, den)["circleModel"];
    for (const auto& [leader, status] : {std::pair{"pinkcat3", 422}, {"redowl2", 200}}) {
        record.AsMap()["circleOwner"] = leader;
        EXPECT_EQ(m_Fox.Post("api/v1/misc/circles", record).status, status);
    }
    EXPECT_EQ(Act(m_Fox, den, "leave").status, 200);
    EXPECT_EQ(Act(m_Owl, den, "leave").status, 200);
    EXPECT_EQ(Look(m_Owl, den).status, 404);
}

TEST_F(WebSocial, ALeaderMayHandOverToAPlayerWhoAskedToJoin) {
    const Value den = MakeCircle(Private);
    Act(m_Owl, den, "join");
    const Value record = Look(m_Fox, den)["circleModel"];
    record.AsMap()["circleOwner"] = "redowl2";
    EXPECT_EQ(m_Fox.Post("api/v1/misc/circles", record).status, 200);
    EXPECT_EQ(Act(m_Fox, den, "leave").status, 200);
    const Value circle = Look(m_Owl, den)["circleModel"];
    EXPECT_EQ(circle["circleOwner"], Value("redowl2"));
    EXPECT_EQ(circle["myMembershipStatus"], Value(0));
    EXPECT_EQ(circle["circleCurrentMemberCount"], Value(1));
}

TEST_F(WebSocial, ACircleAndItsIslandHoldFiftyMembersAndNobodyElse) {
    const Value den = MakeCircle(Public);
    for (int member = 2; member <= 50; ++member)
        ASSERT_EQ(Act(SignUp(fmt::format("tinyfrog{}", member)), den, "join").status, 200);
    EXPECT_EQ(Act(m_Owl, den, "join")["message"], Value("This Circle is full."));

    ValueMap request{{"gameliftAction", "CreateOrJoinSession"},
                     {"islandName", "CIRCLE_island" + den.ToString()}};
    EXPECT_EQ(m_Owl.Post("api/v1/misc/gl", request).status, 403);
    EXPECT_EQ(m_Fox.Post("api/v1/misc/gl", request)["ipAddress"], Value("127.0.0.1"));
    request["gameliftAction"] = "ListSessions";
    EXPECT_EQ(m_Fox.Post("api/v1/misc/gl", request).Column("maximumPlayerSessionCount"),
              ValueList{50});
}

TEST_F(WebSocial, CircleListsArePagedFilteredAndOrdered) {
    const auto names = [&](const char* query) {
        return m_Fox.Get(fmt::format("api/v1/misc/circles/list?{}", query)).Column("circleName");
    };
    EXPECT_EQ(names("pageNumber=0&size=20").size(), 20u);
    EXPECT_EQ(names("pageNumber=1&size=20").back(), Value("Announcements"));
    EXPECT_EQ(names("oldestFirst=True").front(), Value("Announcements"));
    EXPECT_EQ(names("circleType=Private&circleCategory=Classroom"), ValueList{"Room 12 Readers"});
}

TEST_F(WebSocial, TheFeedAppliesEveryFilterAndBothOrders) {
    const Answer liked = Submit(m_Fox, {{"title", "liked"}, {"brand", "A B"}});
    m_Services->Step(1);
    const Answer poll = Submit(m_Owl, {{"title", "poll"}, {"contentType", 4}, {"brand", "C"}});
    Submit(m_Owl, {{"title", "reply"}, {"parentId", liked["postId"]}});
    React(m_Cat, liked, "Like");
    const std::pair<std::string, ValueList> cases[] = {
        {"userNames=bluefox1,redowl2", {"liked", "poll"}},
        {"userNames=bluefox1,redowl2&sortBy=NEW", {"poll", "liked"}},
        {"brands=A%20B%2CZ", {"liked"}},
        {"contentTypes=Poll&userNames=redowl2,bluefox1", {"poll"}},
        {fmt::format("sortBy=NEW&since={}", Noon * 1000), {"poll"}},
        {"parentId=" + liked["postId"].AsText(), {"reply"}},
        {"postIds=junk," + poll["postId"].AsText(), {"poll"}},
        {"shortLinkIds=" + liked["shortLinkId"].ToString(), {"liked"}},
        {"circleIds=8606&sortBy=NEW", {"An author is visiting", "Lantern Party"}},
        {"pinned=true&brands=Vornash", {"Make your own comic"}},
    };
    for (const auto& [query, titles] : cases)
        EXPECT_EQ(Titles(m_Cat, query), titles) << query;
    EXPECT_EQ(Titles(m_Cat, "pageNumber=0").size(), 20u);
    EXPECT_THAT(Titles(m_Cat, "pageNumber=1"), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(m_Cat.Get("api/v2/newsfeed?userNames=bluefox1").Column("numChildPosts"),
              ValueList{1});
}

TEST_F(WebSocial, APostIsItsAuthorsAndAPrivateOneItsCircles) {
    const Value den = MakeCircle(Private);
    const Answer secret =
        Submit(m_Fox, {{"title", "secret"}, {"circleId", den}, {"userName", "redowl2"}});
    const Answer reply = Submit(m_Fox, {{"parentId", secret["postId"]}});
    EXPECT_EQ(secret["userName"], Value("bluefox1"));
    EXPECT_EQ(Titles(m_Fox, "circleIds=" + den.ToString()), ValueList{"secret"});
    for (const std::string& query :
         {"circleIds=" + den.ToString(), "parentId=" + secret["postId"].AsText(),
          "postIds=" + reply["postId"].AsText()})
        EXPECT_EQ(Titles(m_Owl, query), ValueList()) << query;
    EXPECT_EQ(React(m_Owl, secret, "Like").status, 404);
    EXPECT_EQ(Submit(m_Owl, {{"circleId", den}}).status, 403);
    EXPECT_EQ(Submit(m_Owl, {{"circleId", 8606}}).status, 403);
    m_Services->GetOperator().SetStaff("redowl2", true);
    EXPECT_EQ(Submit(m_Owl, {{"circleId", 8606}}).status, 200);

    const Answer open = Submit(m_Fox, {{"title", "open"}});
    EXPECT_EQ(Submit(m_Owl, {{"postId", open["postId"]}}).status, 403);
    EXPECT_EQ(m_Owl.Send("DELETE", "api/v2/newsfeed/" + open["postId"].AsText()).status, 403);
    EXPECT_EQ(
        Submit(m_Fox, {{"postId", open["postId"]}, {"title", "moved"}, {"circleId", 8607}}).status,
        403);
    EXPECT_EQ(Titles(m_Owl, "userNames=bluefox1"), ValueList{"open"}) << "a refused edit is undone";
}

TEST_F(WebSocial, AGuestSeesOnlyTheComicClub) {
    for (const Answer feed = m_Guest.Get("api/v2/newsfeed"); const Value& post : feed.json.AsList())
        EXPECT_TRUE(post["contentType"] == Value("Comic") || post["pinned"].AsBool());
    EXPECT_EQ(Titles(m_Guest, "contentTypes=Comic").size(), 3u);
    EXPECT_EQ(m_Guest.Get("api/v2/newsfeed?postIds=5").status, 401);
}

TEST_F(WebSocial, EachPlayerLikesVotesAndReportsOnce) {
    const Answer poll =
        Submit(m_Fox, {{"contentType", 4}, {"content", R"({"Answers":["a","b"]})"}});
    const std::string results = fmt::format("api/v2/newsfeed/{}/results", poll["postId"].AsText());
    EXPECT_EQ(m_Owl.Get(results).body, R"({"userVote":-1})");
    EXPECT_EQ(React(m_Owl, poll, "PollVote", "2").status, 422);
    for (const int status : {200, 409}) {
        EXPECT_EQ(React(m_Owl, poll, "Like").status, status);
        EXPECT_EQ(React(m_Owl, poll, "PollVote", "1").status, status);
        React(m_Cat, poll, "Report", "rude");
    }
    EXPECT_EQ(m_Owl.Get(results).body, R"({"userVote":1,"1":1})");
    EXPECT_EQ(m_Owl.Get("api/v2/newsfeed?userNames=bluefox1").Column("reportedCount"),
              ValueList{1});
    EXPECT_EQ(Titles(m_Cat, "userNames=bluefox1"), ValueList());
    EXPECT_EQ(m_Services->GetOperator().ListReports().at(0)["reason"], Value("rude"));

    Submit(m_Fox, {{"postId", poll["postId"]}, {"content", R"({"Answers":["a","c"]})"}});
    EXPECT_EQ(m_Owl.Get(results)["userVote"], Value(-1));
}
