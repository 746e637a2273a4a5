/*
 * Plays the hot dog scramble's rules for three players in two teams, on a field whose positions
 * run from 0 to 1 on both axes. SetUp starts the game and the play, and the tests then send
 * pickups, falls and deliveries as the players would. They compare the frames the rules send with
 * the hot dogs and scores the rules keep. A hot dog keeps its id throughout: delivering it frees
 * it and puts it somewhere new.
 */
#include "services/map_games/hot_dog_scramble_rules.h"
#include "support/scripted_round.h"

namespace HotDogScrambleRulesTests {

using namespace Services;
using namespace Testing;
using namespace NetworkMessages_HotDogScramble;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Ada and Cy are ketchup, Bo mustard.
constexpr uint32_t Ada = 7, Bo = 9, Cy = 11;
/// Even ids are ketchup.
constexpr int Ketchup = 0, OtherKetchup = 2, Mustard = 1;

class HotDogScrambleRulesTest : public testing::Test {
protected:
    void SetUp() override {
        rules.StartGame(round);
        rules.OnPlayStarted(round);
    }
    // A named of 0 stands for the sender; another id makes a claim on someone else's behalf.
    void Pickup(uint32_t sender, int hotdog, uint32_t named = 0) {
        rules.OnMessage(
            round, sender,
            Sent(HOTDOGSCRAMBLE_PICKUP_HOTDOG.ToServer({named ? named : sender, hotdog})));
    }
    // Lists who carries each hot dog, in the order of their ids, with 0 for one that nobody holds.
    std::vector<uint32_t> Holders() const {
        std::vector<uint32_t> holders;
        for (const auto& hotdog : rules.GetHotdogs())
            holders.push_back(hotdog.m_Holder);
        return holders;
    }

    ScriptedRound round{MapGameType::VRNA_HOTDOGSCRAMBLE, {Ada, Bo, Cy}};
    // The origin is away from zero, so a rule that forgot to subtract it from a world position
    // would fail the daze test.
    HotDogScrambleRules rules{HotDogScrambleArena{.m_Origin = {10, 20}, .m_HotdogsPerKind = 2}};
};

}

TEST_F(HotDogScrambleRulesTest, TeamsStartOnTheirOwnSideAndEveryoneSeesTheHotDogs) {
    const auto start = FromWire<HotDogScrambleSettings>(rules.GetStartSettings(round, Ada));
    ASSERT_EQ(start.PlayerSpawnPositions.size(), 3u);
    // Positions come in the order of the players, so Ada and Cy, first and third, share the lower
    // half of x and have to differ in y.
    EXPECT_LT(start.PlayerSpawnPositions[0].x, 0.5f);
    EXPECT_GT(start.PlayerSpawnPositions[1].x, 0.5f);
    EXPECT_LT(start.PlayerSpawnPositions[2].x, 0.5f);
    EXPECT_NE(start.PlayerSpawnPositions[0].y, start.PlayerSpawnPositions[2].y);

    const auto init = round.TakeSaid(HOTDOGSCRAMBLE_INITIALIZE_HOTDOGS);
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].first, "all");
    EXPECT_EQ(init[0].second.m_Positions.size(), 6u) << "two of each kind, and one more for three";
    for (const Vector2 at : init[0].second.m_Positions) {
        EXPECT_THAT(at.x, testing::AllOf(testing::Ge(0), testing::Le(1)));
        EXPECT_THAT(at.y, testing::AllOf(testing::Ge(0), testing::Le(1)));
    }
}

TEST_F(HotDogScrambleRulesTest, AHotDogGoesToTheFirstOfItsTeamWhoClaimsIt) {
    Pickup(Ada, Mustard);
    // The six hot dogs have ids 0 to 5, so this is one past the last.
    Pickup(Ada, 6);
    Pickup(Ada, Ketchup, Cy);
    EXPECT_THAT(round.TakeSaid(HOTDOGSCRAMBLE_PICKUP_HOTDOG), IsEmpty())
        << "the other kind, no such hot dog, or someone else's claim";

    // Ada takes it, and Cy's claim is answered with Ada as the holder, so that Cy's game learns
    // who has it. Ada's claim for a second one gets no answer, which leaves two.
    Pickup(Ada, Ketchup);
    Pickup(Cy, Ketchup);
    Pickup(Ada, OtherKetchup);
    const auto answers = round.TakeSaid(HOTDOGSCRAMBLE_PICKUP_HOTDOG);
    ASSERT_EQ(answers.size(), 2u) << "one hot dog in hand at a time";
    for (const auto& [to, answer] : answers) {
        EXPECT_EQ(to, "all");
        EXPECT_EQ(answer.m_PlayerID, Ada);
        EXPECT_EQ(answer.m_HotdogID, Ketchup);
    }
    EXPECT_THAT(Holders(), ElementsAre(Ada, 0, 0, 0, 0, 0));
}

TEST_F(HotDogScrambleRulesTest, ADazedCarrierDropsItWhereItFellAndADeliveryScoresForTheTeam) {
    Pickup(Ada, Ketchup);
    round.Take();
    // The place is in world units, with z as the depth.
    rules.OnMessage(round, Ada, Sent(HOTDOGSCRAMBLE_DAZE_PLAYER.ToServer({Ada, {11, 0, 22}})));
    const auto dazes = round.TakeSaid(HOTDOGSCRAMBLE_DAZE_PLAYER);
    ASSERT_EQ(dazes.size(), 1u);
    EXPECT_EQ(dazes[0].first, "all but 7");
    EXPECT_EQ(dazes[0].second.m_Position.z, 22);
    EXPECT_THAT(Holders(), testing::Each(0u));
    // From world to field: 0.5 + (11 - 10) / 10 = 0.6 across, and 0.5 + (22 - 20) / 8 = 0.75 in
    // depth, where the world's z becomes the field's y.
    EXPECT_NEAR(rules.GetHotdogs()[Ketchup].m_Position.x, 0.6, 1e-5) << "1 of 10 right of centre";
    EXPECT_NEAR(rules.GetHotdogs()[Ketchup].m_Position.y, 0.75, 1e-5) << "2 of 8 beyond";

    rules.OnMessage(round, Cy, Sent(HOTDOGSCRAMBLE_DROPOFF_HOTDOG.ToServer()));
    EXPECT_THAT(round.TakeSaid(HOTDOGSCRAMBLE_DROPOFF_HOTDOG), IsEmpty()) << "Cy carries nothing";
    // A dropped hot dog is free to the whole team, not just to the one who dropped it.
    Pickup(Cy, Ketchup);
    // Had this counted, Cy would have lost the hot dog and the delivery after it would not score.
    rules.OnMessage(round, Bo, Sent(HOTDOGSCRAMBLE_CRUSH_PLAYER.ToServer({Cy, {0, 0, 0}})));
    rules.OnMessage(round, Cy, Sent(HOTDOGSCRAMBLE_DROPOFF_HOTDOG.ToServer()));
    EXPECT_THAT(round.TakeSaid(HOTDOGSCRAMBLE_CRUSH_PLAYER), IsEmpty()) << "Bo speaks only for Bo";
    const auto delivered = round.TakeSaid(HOTDOGSCRAMBLE_DROPOFF_HOTDOG);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].first, "all");
    EXPECT_EQ(delivered[0].second.m_PlayerID, Cy);
    EXPECT_EQ(rules.GetKetchupScore(), 1);
    EXPECT_EQ(rules.GetMustardScore(), 0);

    // Repeats what a client does with the seed: the first number drawn is x, held between 0.05 and
    // 0.95. Drawing anything before x in the rules would put server and clients out of step.
    Engine::RandomGenerator place(delivered[0].second.m_SpawnSeed);
    const auto x = float(place.NextDouble());
    EXPECT_NEAR(rules.GetHotdogs()[Ketchup].m_Position.x, std::clamp(x, 0.05f, 0.95f), 1e-5)
        << "the fresh hot dog stands where every client puts it";
    EXPECT_THAT(Holders(), testing::Each(0u));
}

TEST_F(HotDogScrambleRulesTest, FreeHotDogsRunAndStopWhileCarriedOnesStayInHand) {
    // Bo's hot dog is the one that must stay out of the runs counted below.
    Pickup(Bo, Mustard);
    round.Take();
    round.Play(rules, 30);
    std::map<int, int> runs, stops;
    for (const auto& [to, run] : round.TakeSaid(HOTDOGSCRAMBLE_HOTDOG_SET_DESTINATION)) {
        EXPECT_EQ(to, "all");
        EXPECT_THAT(run.m_Destination.x, testing::AllOf(testing::Ge(0.05f), testing::Le(0.95f)));
        EXPECT_THAT(run.m_Destination.y, testing::AllOf(testing::Ge(0.05f), testing::Le(0.95f)));
        ++runs[run.m_HotdogID];
    }
    for (const auto& [to, stop] : round.TakeSaid(HOTDOGSCRAMBLE_HOTDOG_STOP_MOVING))
        ++stops[stop.m_Value];
    EXPECT_EQ(runs.count(Mustard), 0u);
    EXPECT_EQ(runs.size(), 5u);
    // Each run is followed by a stop, but the last may still be under way when the 30 s are over:
    // four runs go with three or four stops.
    for (const auto& [id, count] : runs)
        EXPECT_THAT(stops[id], testing::AllOf(testing::Ge(count - 1), testing::Le(count)));

    // Bo still carries the mustard hot dog here, so leaving has to free it.
    round.Leave(Bo);
    rules.OnPlayerLeft(round, Bo);
    EXPECT_THAT(Holders(), testing::Each(0u));
    // Brings the clock to 131.6 s in all, just short of the end.
    round.Play(rules, 131.6f - 30);
    EXPECT_FALSE(round.ended);
    round.Play(rules, 0.2f);
    EXPECT_TRUE(round.ended) << "at the cinematic and two minutes";
}

}
