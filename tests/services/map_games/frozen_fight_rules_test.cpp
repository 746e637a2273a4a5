/*
 * Drives FrozenFightRules without a network: the fixture starts a game for two players, frames go
 * in through the rules' OnMessage, and the scripted round supplies the clock and records what the
 * rules send. Taking the recorded frames also empties the record, so a later check sees just what
 * came after the last take, and the order of calls matters. Start settings and results come back
 * as wire bytes and are decoded before they are checked. Two tests need no round, one for the
 * grid's size and one for the times read from the data file.
 */
#include "services/map_games/frozen_fight_rules.h"
#include "support/scripted_round.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace FrozenFightRulesTests {

using namespace Services;
using namespace Testing;
using namespace NetworkMessages_FrozenFight;

namespace {

constexpr uint32_t Ada = 11, Bo = 12;
// 13.5 is exact in binary, so a sum such as Cinematic + 1 + 2 = 16.5 brings in no rounding of its
// own.
constexpr float Cinematic = 13.5f, Fight = 300;

FrozenFightTimes Times() {
    FrozenFightTimes times;
    times.m_CinematicDuration = Cinematic;
    times.m_GameDuration = Fight;
    return times;
}

class FrozenFightRulesTest : public testing::Test {
protected:
    void From(uint32_t sender, ByteSpan frame) { rules.OnMessage(round, sender, Sent(frame)); }
    // Fills in nothing but the spot. The throw expected further down is at 16.5 s, so the rules
    // must reckon the times themselves.
    void AskForSpot(uint32_t sender, uint8_t spot) {
        From(sender, FROZENFIGHT_SCHEDULE_SNOWBALL.ToServer(ScheduledSnowballModel(0, 0, spot)));
    }

    FrozenFightRules rules{Times()};
    ScriptedRound round{MapGameType::TLMR_FROZENFIGHT, {Ada, Bo}};
    // Members are built in the order they are declared, so this must stay below rules and round.
    // The comma drops StartGame's result and leaves true.
    bool started = (rules.StartGame(round), true);
};

}

TEST(FrozenFightGrid, GrowsByOneCellForEveryFivePlayers) {
    // The sizes fit 5 cells plus a fifth of the players, rounded to the nearest: 2 / 5 = 0.4 adds
    // none, 3 / 5 = 0.6 adds one and 13 / 5 = 2.6 adds three.
    for (const auto& [players, size] :
         {std::pair{1, 5}, {2, 5}, {3, 6}, {5, 6}, {13, 8}, {100, 25}})
        EXPECT_EQ(FrozenFightRules::GridSizeFor(size_t(players)), size) << players << " players";
}

TEST_F(FrozenFightRulesTest, EachPlayerStartsOnACellOfTheirOwn) {
    const auto spawns =
        FromWire<FrozenFightSettings>(rules.GetStartSettings(round, Ada)).PlayerSpawnPositions;
    ASSERT_EQ(spawns.size(), 4u);
    // The positions lie flat, two floats a player. Sharing a row or a column is fine; only both
    // matching would put the two on one cell.
    EXPECT_FALSE(spawns[0] == spawns[2] && spawns[1] == spawns[3]);
    for (const float offset : spawns) {
        // Five cells around 0 have their centres at -2, -1, 0, 1 and 2.
        EXPECT_LE(std::abs(offset), 2.0f) << "on the 5 by 5 grid";
        EXPECT_EQ(offset, std::round(offset)) << "at a cell's centre";
    }
}

TEST_F(FrozenFightRulesTest, SpotsThrowAfterTheCinematicAndATurnedPlayerThrowsFromAFreeSpot) {
    AskForSpot(Bo, 3);
    EXPECT_THAT(round.Take(), testing::IsEmpty()) << "Bo has not turned";
    // Brings the clock to 14.5 s, the moment at which the requests below are made.
    round.Play(rules, Cinematic + 1);
    std::vector<ScheduledSnowballModel> first;
    for (const ScriptedRound::Said& said : round.Take()) {
        EXPECT_EQ(said.to, "all") << "onlookers see the snowballs too";
        first.push_back(said.frame.GetModel<ScheduledSnowballModel>());
    }
    ASSERT_FALSE(first.empty());
    for (const ScheduledSnowballModel& snowball : first) {
        EXPECT_GE(snowball.m_ThrowTime, Cinematic);
        EXPECT_FLOAT_EQ(snowball.m_EndTime, snowball.m_ThrowTime + 5) << "5 cells at 1 a second";
        EXPECT_LT(snowball.m_Position, 15);
        EXPECT_FALSE(snowball.m_FromPlayer);
    }

    // These frames carry no id. The relay adds the sender's and leaves the sender out.
    From(Bo, FROZENFIGHT_PLAYER_SNOWED_IN.ToServer());
    From(Bo, FROZENFIGHT_PLAYER_TURNED_GLACIMP.ToServer());
    const std::vector<ScriptedRound::Said> relayed = round.Take();
    ASSERT_EQ(relayed.size(), 2u);
    EXPECT_EQ(relayed[0].to, "players but 12");
    EXPECT_EQ(relayed[0].frame.Tag, FROZENFIGHT_PLAYER_SNOWED_IN.Tag);
    EXPECT_EQ(relayed[0].frame.GetModel<UintModel>().m_Value, Bo);
    EXPECT_EQ(relayed[1].frame.Tag, FROZENFIGHT_PLAYER_TURNED_GLACIMP.Tag);
    EXPECT_EQ(relayed[1].frame.GetModel<UintModel>().m_Value, Bo);

    // A spot still rolling and one past the last are refused; a free one is Bo's, timed here.
    uint8_t free = 0;
    // Finds the lowest spot that no snowball in first uses. Those count as busy: one thrown at
    // 13.5 s or later rolls until at least 18.5 s, and it is now 14.5 s.
    while (std::ranges::any_of(first, [&](const auto& ball) { return ball.m_Position == free; }))
        ++free;
    AskForSpot(Bo, first.front().m_Position);
    AskForSpot(Bo, 15);
    AskForSpot(Bo, free);
    const std::vector<ScheduledSnowballModel> thrown = round.TakeOf(FROZENFIGHT_SCHEDULE_SNOWBALL);
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_EQ(thrown[0].m_Position, free);
    EXPECT_TRUE(thrown[0].m_FromPlayer);
    EXPECT_EQ(thrown[0].m_PlayerId, Bo);
    // A player's throw comes two seconds after it is asked for: 14.5 + 2 = 16.5 s, rolling until
    // 21.5 s.
    EXPECT_FLOAT_EQ(thrown[0].m_ThrowTime, Cinematic + 1 + 2);
    EXPECT_FLOAT_EQ(thrown[0].m_EndTime, thrown[0].m_ThrowTime + 5);
    AskForSpot(Bo, free);
    EXPECT_THAT(round.Take(), testing::IsEmpty()) << "taken by Bo's own snowball";

    // Turning twice counts once; when the last player standing turns, the fight is over.
    round.Play(rules, 3);
    From(Bo, FROZENFIGHT_PLAYER_TURNED_GLACIMP.ToServer());
    From(Ada, FROZENFIGHT_PLAYER_TURNED_GLACIMP.ToServer());
    // The message alone does not end the round; the next tick does.
    EXPECT_FALSE(round.ended);
    round.Play(rules, 0.1f);
    EXPECT_TRUE(round.ended);
    const auto times = FromWire<FrozenFightResults>(rules.GetResults(round)).m_GlacimpTimes;
    // Counted from the end of the cinematic: Bo turned at 14.5 - 13.5 = 1, which his second
    // message at 17.5 s leaves alone, and Ada at 17.5 - 13.5 = 4.
    EXPECT_FLOAT_EQ(times.at(Bo), 1);
    EXPECT_FLOAT_EQ(times.at(Ada), 4);
}

TEST_F(FrozenFightRulesTest, APlayerLeftAloneFightsToTheEndAgainstEverFasterSpots) {
    round.Play(rules, 20);
    From(Bo, FROZENFIGHT_PLAYER_TURNED_GLACIMP.ToServer());
    round.Leave(Bo);
    rules.OnPlayerLeft(round, Bo);
    std::map<int, float> busyUntil;
    int early = 0, late = 0;
    // This asks for 313.5 s on top of the 20 already played, so the end has to come from the rules
    // and not from the clock running out.
    round.Play(rules, Cinematic + Fight);
    for (const ScheduledSnowballModel& snowball : round.TakeOf(FROZENFIGHT_SCHEDULE_SNOWBALL)) {
        // A spot not met before reads as 0 from the map, so its first snowball passes. The check
        // relies on each spot's snowballs having been sent in the order of their throws.
        EXPECT_GE(snowball.m_ThrowTime, busyUntil[snowball.m_Position])
            << "spot " << int(snowball.m_Position) << " is still rolling";
        busyUntil[snowball.m_Position] = snowball.m_EndTime;
        early += snowball.m_ThrowTime < Cinematic + 60;
        late += snowball.m_ThrowTime >= Cinematic + Fight - 60;
    }
    EXPECT_GT(late, early * 2) << early << " in the first minute, " << late << " in the last";
    EXPECT_TRUE(round.ended);
    const auto times = FromWire<FrozenFightResults>(rules.GetResults(round)).m_GlacimpTimes;
    // Bo turned before leaving, yet the results list only who is still there.
    ASSERT_EQ(times.size(), 1u);
    // Ada never turned, so she is given the whole fight; the margin leaves room for one tick of
    // 0.1 s.
    EXPECT_NEAR(times.at(Ada), Fight, 0.15);
}

TEST(FrozenFightData, TheDataFileHoldsTheCinematicAndTheFight) {
    const FrozenFightTimes times =
        FrozenFightTimes::Read(MapGameDataFile::Get(MapGameType::TLMR_FROZENFIGHT));
    EXPECT_FLOAT_EQ(times.m_CinematicDuration, 13.50952f);
    EXPECT_FLOAT_EQ(times.m_GameDuration, 300);
}

}
