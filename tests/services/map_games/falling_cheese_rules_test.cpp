/*
 * Runs the falling cheese rules with a ScriptedRound and checks the start settings, the handling
 * of crushes and both ways a round ends. Started brings the rules into play, after which the tests
 * move the clock or deliver messages and read what was sent. A round ends when its time is up or
 * when no player is left standing.
 */
#include "services/map_games/falling_cheese_rules.h"
#include "support/scripted_round.h"

namespace FallingCheeseRulesTests {

using namespace Services;
using namespace Testing;
using namespace NetworkMessages_HoleySwissCheese;
using testing::ElementsAre;
using testing::Pair;

namespace {

constexpr uint32_t Ada = 7, Bo = 9, Cy = 11;

struct Started {
    explicit Started(std::vector<uint32_t> players) : round(MapGameType::PLST_CHEESE, players) {
        // StartGame sets the round up and OnPlayStarted opens play; the tests call both directly,
        // without waiting for a tick.
        rules.StartGame(round);
        rules.OnPlayStarted(round);
    }
    ScriptedRound round;
    FallingCheeseRules rules{FallingCheeseArena{}};
};

}

TEST(FallingCheeseRules, EveryPlayerGetsASpawnAndTheSeedFollowsTheStart) {
    Started game({Ada, Bo, Cy});
    const auto start =
        FromWire<HoleySwissCheeseSettings>(game.rules.GetStartSettings(game.round, Ada));
    ASSERT_EQ(start.PlayerSpawnPositions.size(), 3u);
    // The spawns lie on a circle of radius 1.5 around the origin.
    for (const Vector2 spawn : start.PlayerSpawnPositions)
        EXPECT_NEAR(spawn.Length(), 1.5, 1e-4);
    EXPECT_THAT(game.round.TakeSaid(HOLEYSWISSCHEESE_INIT_CHEESE),
                ElementsAre(Pair("all", testing::_)));

    game.round.Play(game.rules, 132.3f);
    EXPECT_FALSE(game.round.ended);
    game.round.Play(game.rules, 0.1f);
    EXPECT_TRUE(game.round.ended);
}

TEST(FallingCheeseRules, CrushesArePassedOnOnceAndTheRoundEndsWhenNobodyStands) {
    Started game({Ada, Bo, Cy});
    game.round.Take();
    game.rules.OnMessage(game.round, Bo, Sent(HOLEYSWISSCHEESE_CRUSH_PLAYER.ToServer()));
    // The request names no player, so the rules add the sender's number, 9. A repeat from somebody
    // already crushed is dropped.
    game.rules.OnMessage(game.round, Bo, Sent(HOLEYSWISSCHEESE_CRUSH_PLAYER.ToServer()));
    const auto crushes = game.round.TakeSaid(HOLEYSWISSCHEESE_CRUSH_PLAYER);
    ASSERT_EQ(crushes.size(), 1u);
    EXPECT_EQ(crushes[0].first, "all but 9");
    EXPECT_EQ(crushes[0].second.m_Value, Bo);

    game.rules.OnMessage(game.round, Ada, Sent(HOLEYSWISSCHEESE_CRUSH_PLAYER.ToServer()));
    EXPECT_FALSE(game.round.ended) << "Cy still stands";
    // Cy leaves the round before the rules hear of it, and with the other two crushed that ends
    // the game.
    game.round.Leave(Cy);
    game.rules.OnPlayerLeft(game.round, Cy);
    EXPECT_TRUE(game.round.ended);

    Started alone({Ada});
    EXPECT_EQ(FromWire<HoleySwissCheeseSettings>(alone.rules.GetStartSettings(alone.round, Ada))
                  .PlayerSpawnPositions.size(),
              1u);
    alone.rules.OnMessage(alone.round, Ada, Sent(HOLEYSWISSCHEESE_CRUSH_PLAYER.ToServer()));
    EXPECT_TRUE(alone.round.ended);
}

}
