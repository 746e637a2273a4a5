/*
 * Plays the gem hunt's rules for two players against a scripted round. SetUp starts the game and
 * then the play, which already records the laying of the field, so a test either reads that frame
 * or clears it with Take before looking for others. Claims, drops, crashes, dashes and moves go in
 * as the players' frames, and the outcome is read from the frames sent and from the list of gem
 * owners.
 */
#include "services/map_games/gem_hunt_rules.h"
#include "support/scripted_round.h"

namespace GemHuntRulesTests {

using namespace Services;
using namespace Testing;
using namespace NetworkMessages_ScavengerHunt;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

constexpr uint32_t Ada = 7, Bo = 9;

// Small enough to reach each limit by hand: two players get 4 + 2 * 1 = 6 gems, two claims bring
// the free ones to 4, below the minimum of 5, and one more gem reaches the maximum of 7.
GemHuntSettings Small() {
    GemHuntSettings settings;
    settings.m_GemCount = 4;
    settings.m_ExtraGemsPerPlayer = 1;
    settings.m_MinFreeGems = 5;
    settings.m_MaxGems = 7;
    settings.m_GemSpawnInterval = 1;
    settings.m_RespawnRadius = 3;
    return settings;
}

class GemHuntRulesTest : public testing::Test {
protected:
    void SetUp() override {
        rules.StartGame(round);
        rules.OnPlayStarted(round);
    }
    // A named of 0 stands for the sender, so an honest claim needs no third argument, and a claim
    // for someone else passes that player's id.
    void Claim(uint32_t sender, int gem, uint32_t named = 0) {
        rules.OnMessage(round, sender,
                        Sent(SCAVENGERHUNT_SET_GEM_OWNER.ToServer({gem, named ? named : sender})));
    }

    ScriptedRound round{MapGameType::SKRL_SCAVENGER, {Ada, Bo}};
    GemHuntRules rules{Small()};
};

}

TEST_F(GemHuntRulesTest, EveryClaimIsAnsweredToAllWithTheGemsTrueOwner) {
    const auto field = round.TakeSaid(SCAVENGERHUNT_INIT_GEMS);
    ASSERT_EQ(field.size(), 1u);
    EXPECT_EQ(field[0].first, "all") << "onlookers lay the field too";
    EXPECT_EQ(field[0].second.m_Count, 6);

    // Gem 3 goes to Ada, and Bo's claim for it is answered with her name, which corrects his game.
    // The other three get no answer: one names Ada but comes from Bo, 6 is one past the last of
    // gems 0 to 5, and -1 is below the first.
    Claim(Ada, 3);
    Claim(Bo, 3);
    Claim(Bo, 2, Ada);
    Claim(Bo, 6);
    Claim(Bo, -1);
    const auto answers = round.TakeSaid(SCAVENGERHUNT_SET_GEM_OWNER);
    ASSERT_EQ(answers.size(), 2u) << "a claim for someone else or for no gem goes unanswered";
    for (const auto& [to, answer] : answers) {
        EXPECT_EQ(to, "all");
        EXPECT_EQ(answer.m_GemID, 3);
        EXPECT_EQ(answer.m_PlayerID, Ada);
    }
    // The list is indexed by gem, and 0 marks a free one.
    EXPECT_THAT(rules.GetGemOwners(), ElementsAre(0, 0, 0, Ada, 0, 0));
}

TEST_F(GemHuntRulesTest, ACrashFreesTheTailAndOnlyTheOwnerDropsAGem) {
    Claim(Ada, 0);
    Claim(Ada, 1);
    Claim(Bo, 2);
    // Clears the answers to the claims, so that the check for silence below sees only what the
    // drop brings.
    round.Take();

    const ScavengerHuntRemoveGemOwnerModel drop{1, {2, 0, 3}};
    rules.OnMessage(round, Bo, Sent(SCAVENGERHUNT_REMOVE_GEM_OWNER.ToServer(drop)));
    EXPECT_THAT(round.Take(), IsEmpty()) << "not Bo's gem";
    rules.OnMessage(round, Ada, Sent(SCAVENGERHUNT_REMOVE_GEM_OWNER.ToServer(drop)));
    const auto relayed = round.TakeSaid(SCAVENGERHUNT_REMOVE_GEM_OWNER);
    ASSERT_EQ(relayed.size(), 1u);
    // Ada is left out because the drop came from her.
    EXPECT_EQ(relayed[0].first, "all but 7");
    EXPECT_EQ(relayed[0].second.m_GemPosition.z, 3);

    // Gem 1 is already dropped, so the crash has gem 0 left to free. Bo's gem 2 must stay his.
    rules.OnMessage(round, Ada, Sent(SCAVENGERHUNT_DAZE_PLAYER.ToServer()));
    const auto crash = round.TakeSaid(SCAVENGERHUNT_DAZE_PLAYER);
    ASSERT_EQ(crash.size(), 1u);
    EXPECT_EQ(crash[0].first, "all") << "the crasher's own game waits for it too";
    EXPECT_EQ(crash[0].second.m_PlayerID, Ada);
    EXPECT_LE(crash[0].second.m_PlayerSpawnPosition.Length(), 3.0f);
    EXPECT_THAT(rules.GetGemOwners(), ElementsAre(0, 0, Bo, 0, 0, 0));

    round.Leave(Bo);
    rules.OnPlayerLeft(round, Bo);
    EXPECT_THAT(rules.GetGemOwners(), testing::Each(0u)) << "a player who leaves frees the tail";
}

TEST_F(GemHuntRulesTest, ADashGoesToAllAsAUnitDirectionOfTheSendersOwn) {
    // The first has length 5 and becomes (3 / 5, 4 / 5). The second names Bo but comes from Ada,
    // and the third has no length to divide by, so neither goes out.
    rules.OnMessage(round, Ada, Sent(SCAVENGERHUNT_DASH.ToServer({Ada, {3, 4}})));
    rules.OnMessage(round, Ada, Sent(SCAVENGERHUNT_DASH.ToServer({Bo, {1, 0}})));
    rules.OnMessage(round, Ada, Sent(SCAVENGERHUNT_DASH.ToServer({Ada, {0, 0}})));
    const auto dashes = round.TakeSaid(SCAVENGERHUNT_DASH);
    ASSERT_EQ(dashes.size(), 1u);
    EXPECT_EQ(dashes[0].first, "all");
    EXPECT_NEAR(dashes[0].second.m_Direction.x, 0.6, 1e-5);
    EXPECT_NEAR(dashes[0].second.m_Direction.y, 0.8, 1e-5);
}

TEST_F(GemHuntRulesTest, MovesGoOutTenTimesASecondWithoutStandingStill) {
    round.Take();
    // Of these three frames one reaches the batch, Ada's second: it is her latest, and Bo's move
    // of (0, 0) counts as standing still.
    rules.OnMessage(round, Ada, Sent(SCAVENGERHUNT_MOVE_FRAME.ToServer({Bo, true, {1, 1}})));
    rules.OnMessage(round, Ada, Sent(SCAVENGERHUNT_MOVE_FRAME.ToServer({Ada, false, {2, 5}})));
    rules.OnMessage(round, Bo, Sent(SCAVENGERHUNT_MOVE_FRAME.ToServer({Bo, false, {0, 0}})));
    round.Play(rules, 0.1f);
    const auto batches = round.TakeSaid(SCAVENGERHUNT_MOVE_FRAME);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].first, "all");
    const auto& moves = batches[0].second.m_PlayerMoves;
    ASSERT_EQ(moves.size(), 1u) << "the latest of each player, and none for standing still";
    EXPECT_EQ(moves[0].m_PlayerId, Ada);
    EXPECT_FALSE(moves[0].m_Dash);
    EXPECT_EQ(moves[0].m_Destination.y, 5);
    // A move goes out once; with no new ones there is no batch at all, not an empty one.
    round.Play(rules, 0.1f);
    EXPECT_THAT(round.TakeSaid(SCAVENGERHUNT_MOVE_FRAME), IsEmpty()) << "nothing new";
}

TEST_F(GemHuntRulesTest, TheFieldGrowsWhileFewGemsAreFreeAndTheEndCarriesASeed) {
    round.Play(rules, 1);
    EXPECT_THAT(round.TakeSaid(SCAVENGERHUNT_SPAWN_GEM), IsEmpty()) << "six free, above five";
    Claim(Ada, 0);
    Claim(Ada, 1);
    // Four gems are free now, so the field may grow. Three seconds at one gem a second would allow
    // three, but the first already makes 6 + 1 = 7, the maximum.
    round.Play(rules, 3);
    EXPECT_EQ(round.TakeSaid(SCAVENGERHUNT_SPAWN_GEM).size(), 1u) << "up to seven gems in all";
    EXPECT_EQ(rules.GetGemOwners().size(), 7u);

    // The clock stands at 4 s, so the two steps place the end between 122.9 and 123.1 s.
    round.Play(rules, 118.9f);
    EXPECT_FALSE(round.ended);
    round.Play(rules, 0.2f);
    EXPECT_TRUE(round.ended) << "after the countdown and the play time";
    EXPECT_NO_THROW(FromWire<IntModel>(rules.GetResults(round)));
}

}
