/*
 * Plays rounds of the game's rules on a scripted round: frames go in under a player's id, Play
 * moves the time on, and the tests read what the rules said to the players. Messages gather until
 * they are fetched; Take empties them, while TakeSaid fetches one kind and leaves the others for a
 * later call. Many waits stop just before and just after a deadline, which pins it to a few tenths
 * of a second, so changing one wait shifts the sums of those after it.
 */
#include "services/map_games/vorpuff_mania_rules.h"
#include "support/calendar_rounds.h"
#include "support/scripted_round.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace VorpuffManiaRulesTests {

using namespace Services;
using namespace Testing;
using namespace NetworkMessages_VorpuffMania;

namespace {

constexpr uint32_t Ada = 11, Bo = 12;
constexpr float Cinematic = 5;

// The parts that grow with the number of players are zero, so two players get what one would. Two
// balls lie there at the start and 2 more are due every 10 seconds, but at most 3 may lie about,
// so just 1 of them fits.
VorpuffWave Wave(int creatures, float timeLimit) {
    VorpuffWave wave;
    wave.m_BaseVorpuffs = creatures;
    wave.m_ExtraVorpuffsPerPlayer = 0;
    wave.m_BaseInitialYarn = 2;
    wave.m_ExtraInitialYarn = 0;
    wave.m_BaseYarnPerInterval = 2;
    wave.m_ExtraYarnPerInterval = 0;
    wave.m_YarnSpawnInterval = 10;
    wave.m_TimeLimit = timeLimit;
    wave.m_BaseMaxYarn = 3;
    wave.m_ExtraMaxYarnPerPlayer = 0;
    return wave;
}

// The cinematics last 5 and 8 seconds, so the time of the first wave tells which of them was
// played.
VorpuffManiaSettings Settings(std::vector<VorpuffWave> waves) {
    VorpuffManiaSettings settings;
    settings.m_CinematicDuration = Cinematic;
    settings.m_LargeCinematicDuration = 8;
    settings.m_PlayAreaSize = {40, 40};
    settings.m_PounceRange = 3.5f;
    settings.m_Waves = std::move(waves);
    return settings;
}

// Two players share a round of two waves, with 1 and then 2 creatures. The sender's id and the id
// inside a frame are separate values, so a test can make them disagree.
class VorpuffManiaRulesTest : public testing::Test {
protected:
    void From(uint32_t sender, ByteSpan frame) { rules.OnMessage(round, sender, Sent(frame)); }
    void Stand(uint32_t player, Vector2 at) {
        From(player, VORPUFFMANIA_UPDATE_PLAYER_POSITION.ToServer({player, at}));
    }
    void PickUp(uint32_t player, const std::string& yarn, uint32_t asOwner = 0) {
        From(player, VORPUFFMANIA_PICKUP_YARN.ToServer({yarn, asOwner ? asOwner : player}));
    }
    void Throw(uint32_t player, const std::string& yarn, Vector2 from, Vector2 to) {
        From(player, VORPUFFMANIA_THROW_YARN.ToServer({yarn, 900, from, to}));
    }
    /// Plays past the cinematic and gives the first wave.
    VorpuffNextWaveModel FirstWave() {
        round.Play(rules, Cinematic + 0.1f);
        const auto waves = round.TakeSaid(VORPUFFMANIA_SPAWN_NEXT_WAVE);
        // ASSERT_EQ cannot stand in a function that returns a value, so a missing wave is noted
        // here and an empty model goes back, without reading the front of an empty list.
        EXPECT_EQ(waves.size(), 1u);
        return waves.empty() ? VorpuffNextWaveModel{} : waves.front().second;
    }

    VorpuffManiaRules rules{Settings({Wave(1, 60), Wave(2, 60)})};
    ScriptedRound round{MapGameType::ZQVU_VORPUFFMANIA, {Ada, Bo}};
    // Members are initialised in the order of their declaration, so this must stay below rules and
    // round. The comma expression starts the game and then gives the bool that the member needs.
    bool started = (rules.StartGame(round), true);
};

}

TEST(VorpuffManiaCounts, GrowWithEveryPlayerBeyondTheFirstAndFlightsLastASecondAtLeast) {
    // The count is the base plus the extra for each player after the first, rounded: 5 + 1.5 × 1 =
    // 6.5 gives 7, and 2 + 0.25 × 4 gives 3.
    for (const auto& [base, extra, players, count] : {std::tuple{5, 1.5f, 1, 5},
                                                      {5, 1.5f, 2, 7},
                                                      {5, 1.5f, 3, 8},
                                                      {2, 0.25f, 5, 3},
                                                      {4, 0.f, 9, 4}})
        EXPECT_EQ(VorpuffManiaRules::CountFor(base, extra, size_t(players)), count)
            << players << " players";
    const VorpuffManiaRules rules{Settings({Wave(1, 30)})};
    // At 10 units a second, 5 units would take half a second, which is raised to the minimum of
    // one; 25 units take 2.5.
    EXPECT_FLOAT_EQ(rules.FlightSeconds(5), 1);
    EXPECT_FLOAT_EQ(rules.FlightSeconds(25), 2.5f);
}

TEST(VorpuffManiaData, TheDataFileGivesEveryWaveAndTheRulesRunFromIt) {
    const VorpuffManiaSettings settings =
        VorpuffManiaSettings::Read(MapGameDataFile::Get(MapGameType::ZQVU_VORPUFFMANIA));
    EXPECT_FALSE(settings.m_Waves.empty());
    EXPECT_EQ(MapGameDataFile::Get(MapGameType::ZQVU_VORPUFFMANIA).m_Island, "ZQVU_island");
    const std::unique_ptr<MapGameRules> made = MakeMapGameRules(MapGameType::ZQVU_VORPUFFMANIA);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetType(), MapGameType::ZQVU_VORPUFFMANIA);
}

TEST(VorpuffManiaData, TheCalendarOffersItAndItsLongestRoundEndsBeforeTheIslandsNextEnrolment) {
    const VorpuffManiaSettings settings =
        VorpuffManiaSettings::Read(MapGameDataFile::Get(MapGameType::ZQVU_VORPUFFMANIA));
    // The longest round has the large cinematic and waves that all run to their time limits.
    double longest = settings.m_LargeCinematicDuration;
    for (const VorpuffWave& wave : settings.m_Waves)
        longest += wave.m_TimeLimit;
    const Testing::CalendarRounds rounds =
        Testing::RoundsOfTheDay(MapGameType::ZQVU_VORPUFFMANIA, longest);
    EXPECT_THAT(rounds.overruns, testing::IsEmpty());
    EXPECT_GE(rounds.count, 24) << "at least once an hour";
}

TEST_F(VorpuffManiaRulesTest, WavesComeAfterTheCinematicToThePlayersAndTheLastEndsTheGame) {
    round.Play(rules, Cinematic - 0.2f);
    EXPECT_THAT(round.Take(), testing::IsEmpty());
    round.Play(rules, 0.3f);
    const auto first = round.TakeSaid(VORPUFFMANIA_SPAWN_NEXT_WAVE);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].first, "players") << "onlookers hear nothing of it";
    EXPECT_EQ(first[0].second.m_NextWaveTime, 60);
    EXPECT_EQ(first[0].second.m_Vorpuffs.size(), 1u);
    EXPECT_EQ(first[0].second.m_Yarn.size(), 2u);

    // The first wave came at 5 seconds and ends at 65; play now stands at 65.1.
    round.Play(rules, 60);
    const auto second = round.TakeSaid(VORPUFFMANIA_SPAWN_NEXT_WAVE);
    ASSERT_EQ(second.size(), 1u) << "the time limit brings the next wave";
    EXPECT_EQ(second[0].second.m_Vorpuffs.size(), 2u);
    EXPECT_NE(second[0].second.m_Vorpuffs[0].m_ObjectId, first[0].second.m_Vorpuffs[0].m_ObjectId);
    // Nobody took the two balls of the start, so the first top-up is cut from 2 to 1.
    const auto extra = round.TakeSaid(VORPUFFMANIA_SPAWN_YARN);
    ASSERT_FALSE(extra.empty()) << "yarn falls during a wave";
    EXPECT_EQ(extra[0].second.m_Yarn.size(), 1u) << "topped up to 3 free balls";
    round.Play(rules, 59.8f);
    EXPECT_FALSE(round.ended);
    round.Play(rules, 0.3f);
    EXPECT_TRUE(round.ended);
}

TEST_F(VorpuffManiaRulesTest, TenPlayersWaitForTheLargeCinematic) {
    std::vector<uint32_t> many;
    for (uint32_t player = 1; player <= 10; ++player)
        many.push_back(player);
    ScriptedRound crowd{MapGameType::ZQVU_VORPUFFMANIA, many};
    // Starts the fixture's rules over again on a round of ten. At 7.9 seconds, well past the small
    // cinematic's 5, there must still be no wave.
    rules.StartGame(crowd);
    crowd.Play(rules, 7.9f);
    EXPECT_THAT(crowd.TakeSaid(VORPUFFMANIA_SPAWN_NEXT_WAVE), testing::IsEmpty());
    crowd.Play(rules, 0.2f);
    EXPECT_EQ(crowd.TakeSaid(VORPUFFMANIA_SPAWN_NEXT_WAVE).size(), 1u);
}

TEST_F(VorpuffManiaRulesTest, OnlyAFreeBallIsGrantedToItsOwnPlayerAndAThrowRescuesOnLanding) {
    const VorpuffNextWaveModel wave = FirstWave();
    const std::string yarn = wave.m_Yarn[0].m_ObjectId;
    const Vector2 creature = wave.m_Vorpuffs[0].m_Position;
    // Ada stands far away, so that nothing pounces on her.
    Stand(Ada, creature + Vector2{20, 0});
    round.Take();

    PickUp(Ada, yarn, Bo);
    PickUp(Ada, "y99");
    EXPECT_THAT(round.TakeSaid(VORPUFFMANIA_PICKUP_YARN), testing::IsEmpty())
        << "for another player, or a ball that is not there";
    // The order matters: Bo can be refused for a held ball, and Ada for a second one, just because
    // this first request was granted.
    PickUp(Ada, yarn);
    PickUp(Bo, yarn);
    PickUp(Ada, wave.m_Yarn[1].m_ObjectId);
    const auto granted = round.TakeSaid(VORPUFFMANIA_PICKUP_YARN);
    ASSERT_EQ(granted.size(), 1u) << "one ball a player, and a held ball to nobody else";
    EXPECT_EQ(granted[0].first, "players");
    EXPECT_EQ(granted[0].second.m_PlayerId, Ada);

    Throw(Bo, yarn, {}, creature);
    EXPECT_THAT(round.TakeSaid(VORPUFFMANIA_THROW_YARN), testing::IsEmpty()) << "Bo holds nothing";
    // The frame claims a start at zero. The rules must put Ada's own position in its place, or a
    // client could throw from wherever it liked.
    Throw(Ada, yarn, {}, creature);
    const auto thrown = round.TakeSaid(VORPUFFMANIA_THROW_YARN);
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_EQ(thrown[0].first, "players") << "to the thrower too: it flies only then";
    EXPECT_EQ(thrown[0].second.m_StartPos, (creature + Vector2{20, 0})) << "from where Ada stands";
    EXPECT_EQ(thrown[0].second.m_EndPos, creature);

    // 20 units at 10 a second: two seconds in the air.
    round.Play(rules, 1.9f);
    EXPECT_THAT(round.TakeSaid(VORPUFFMANIA_SAVE_VORPUFFS), testing::IsEmpty());
    round.Play(rules, 0.2f);
    const auto saved = round.TakeSaid(VORPUFFMANIA_SAVE_VORPUFFS);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].second.m_YarnId, yarn);
    EXPECT_THAT(saved[0].second.m_VorpuffId, testing::ElementsAre(wave.m_Vorpuffs[0].m_ObjectId));
    PickUp(Bo, yarn);
    EXPECT_THAT(round.TakeSaid(VORPUFFMANIA_PICKUP_YARN), testing::IsEmpty()) << "it is used up";

    // The lists run side by side with one entry a player. Ada's 1 rescue from 1 throw gives 100;
    // Bo threw nothing and gets 0, not a division by zero.
    const auto results = FromWire<VorpuffEndGameModel>(rules.GetResults(round));
    EXPECT_THAT(results.m_PlayerIds, testing::ElementsAre(Ada, Bo));
    EXPECT_THAT(results.m_Score, testing::ElementsAre(1, 0));
    EXPECT_THAT(results.m_Accuracy, testing::ElementsAre(100, 0));
    EXPECT_THAT(results.m_TimesHit, testing::ElementsAre(0, 0));
}

TEST_F(VorpuffManiaRulesTest, AThrowIsClampedToItsRangeAndAMissLiesThereForAnyoneToPickUp) {
    const VorpuffNextWaveModel wave = FirstWave();
    const std::string yarn = wave.m_Yarn[0].m_ObjectId;
    const Vector2 creature = wave.m_Vorpuffs[0].m_Position;
    // Fifteen units keep Ada out of reach: the creature walks about a unit a second, and the
    // flight below takes 3 seconds.
    const Vector2 ada = creature + Vector2{0, 15};
    Stand(Ada, ada);
    PickUp(Ada, yarn);
    round.Take();
    // Aimed 100 units straight away from the creature, so it misses. Cut to 30 units, it is down
    // after 3 seconds, hence the wait of 3.1.
    Throw(Ada, yarn, {}, ada + Vector2{0, 100});
    const auto thrown = round.TakeSaid(VORPUFFMANIA_THROW_YARN);
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_NEAR(Vector2::Distance(thrown[0].second.m_EndPos, ada), 30, 0.001f);
    round.Play(rules, 3.1f);
    EXPECT_THAT(round.TakeSaid(VORPUFFMANIA_SAVE_VORPUFFS), testing::IsEmpty());
    PickUp(Bo, yarn);
    EXPECT_EQ(round.TakeSaid(VORPUFFMANIA_PICKUP_YARN).size(), 1u) << "the miss lies free";
    const auto results = FromWire<VorpuffEndGameModel>(rules.GetResults(round));
    EXPECT_THAT(results.m_Accuracy, testing::ElementsAre(0, 0));
}

TEST_F(VorpuffManiaRulesTest, CreaturesWalkAtPlayersPounceLatchAndHopOffAgain) {
    const VorpuffNextWaveModel wave = FirstWave();
    const std::string id = wave.m_Vorpuffs[0].m_ObjectId;
    const Vector2 start = wave.m_Vorpuffs[0].m_Position;
    const Vector2 ada = start + Vector2{6, 0};
    Stand(Ada, ada);
    // The wave is already 0.1 seconds old here, so the two steps look at 1.4 and 1.7 seconds of
    // its life, on either side of the end of the leap.
    round.Play(rules, 1.3f);
    EXPECT_THAT(round.TakeSaid(VORPUFFMANIA_VORPUFF_UPDATE), testing::IsEmpty())
        << "it is still leaping in";
    round.Play(rules, 0.3f);
    const auto walks = round.TakeSaid(VORPUFFMANIA_VORPUFF_UPDATE);
    ASSERT_EQ(walks.size(), 1u);
    ASSERT_EQ(walks[0].second.m_VorpuffUpdates.size(), 1u);
    EXPECT_EQ(walks[0].second.m_VorpuffUpdates[0].m_VorpuffId, id);
    // The walk aims 2 units short of Ada. That is inside the pounce range of 3.5, so the creature
    // gets to pounce before its walk is over.
    EXPECT_NEAR(Vector2::Distance(walks[0].second.m_VorpuffUpdates[0].m_Destination, ada), 2,
                0.01f);

    // At a unit a second it comes within 3.5 units of Ada after about 2.5 seconds.
    round.Play(rules, 2.2f);
    EXPECT_THAT(round.TakeSaid(VORPUFFMANIA_VORPUFF_POUNCE), testing::IsEmpty());
    round.Play(rules, 0.5f);
    const auto pounces = round.TakeSaid(VORPUFFMANIA_VORPUFF_POUNCE);
    ASSERT_EQ(pounces.size(), 1u);
    EXPECT_EQ(pounces[0].second.m_EndPos, ada);
    EXPECT_NEAR(pounces[0].second.m_StartPos.x, ada.x - 3.5f, 0.15f);

    // Ada stays put, so it latches when it lands; she can pick up nothing meanwhile.
    round.Play(rules, 1.5f);
    const auto latched = round.TakeSaid(VORPUFFMANIA_ENSNARE_PLAYER);
    ASSERT_EQ(latched.size(), 1u);
    EXPECT_EQ(latched[0].second.m_VorpuffId, id);
    EXPECT_EQ(latched[0].second.m_PlayerId, Ada);
    PickUp(Ada, wave.m_Yarn[0].m_ObjectId);
    EXPECT_THAT(round.TakeSaid(VORPUFFMANIA_PICKUP_YARN), testing::IsEmpty());

    round.Play(rules, 6.1f);
    // Hopping off is said with the same message as a pounce; the start, where Ada stands, tells
    // them apart.
    const auto hops = round.TakeSaid(VORPUFFMANIA_VORPUFF_POUNCE);
    ASSERT_EQ(hops.size(), 1u) << "it lets go by itself";
    EXPECT_EQ(hops[0].second.m_StartPos, ada);
    // Lets the hop come down. It must not latch on again there, and it must not count as a second
    // hit.
    round.Play(rules, 1.6f);
    EXPECT_THAT(round.TakeSaid(VORPUFFMANIA_ENSNARE_PLAYER), testing::IsEmpty());
    PickUp(Ada, wave.m_Yarn[0].m_ObjectId);
    EXPECT_EQ(round.TakeSaid(VORPUFFMANIA_PICKUP_YARN).size(), 1u);
    EXPECT_THAT(FromWire<VorpuffEndGameModel>(rules.GetResults(round)).m_TimesHit,
                testing::ElementsAre(1, 0));
}

TEST_F(VorpuffManiaRulesTest, APlayerWhoLeavesDropsTheirYarnAndIsLetGo) {
    const VorpuffNextWaveModel wave = FirstWave();
    const Vector2 start = wave.m_Vorpuffs[0].m_Position;
    // One unit is within the pounce range from the start, so the creature pounces without a walk
    // once its leap is over.
    Stand(Bo, start + Vector2{1, 0});
    PickUp(Bo, wave.m_Yarn[0].m_ObjectId);
    round.Take();
    round.Play(rules, 1.6f);
    ASSERT_EQ(round.TakeSaid(VORPUFFMANIA_VORPUFF_POUNCE).size(), 1u);
    round.Play(rules, 1.5f);
    ASSERT_EQ(round.TakeSaid(VORPUFFMANIA_ENSNARE_PLAYER).size(), 1u);

    // Bo leaves the round before the rules are told, so they find the player gone when they hear
    // of it.
    round.Leave(Bo);
    rules.OnPlayerLeft(round, Bo);
    round.Play(rules, 0.1f);
    const auto hops = round.TakeSaid(VORPUFFMANIA_VORPUFF_POUNCE);
    ASSERT_EQ(hops.size(), 1u);
    EXPECT_EQ(hops[0].second.m_VorpuffId, wave.m_Vorpuffs[0].m_ObjectId);
    Stand(Ada, start + Vector2{15, 15});
    PickUp(Ada, wave.m_Yarn[0].m_ObjectId);
    EXPECT_EQ(round.TakeSaid(VORPUFFMANIA_PICKUP_YARN).size(), 1u) << "Bo's ball is free";
    EXPECT_THAT(FromWire<VorpuffEndGameModel>(rules.GetResults(round)).m_PlayerIds,
                testing::ElementsAre(Ada));
}

TEST_F(VorpuffManiaRulesTest, AClearedWaveBringsTheNextSoonAndTheLastClearedEndsTheGame) {
    VorpuffManiaRules quick{Settings({Wave(1, 60), Wave(1, 60)})};
    // These rules play on the fixture's round, while the fixture's own rules get no more time. One
    // creature a wave means that one ball clears it.
    quick.StartGame(round);
    for (int wave = 0; wave < 2; ++wave) {
        // The first pass waits for the cinematic, the second for the pause after a cleared wave,
        // far less than the time limit of 60 seconds.
        round.Play(quick, wave == 0 ? Cinematic + 0.1f : 4.1f);
        const auto waves = round.TakeSaid(VORPUFFMANIA_SPAWN_NEXT_WAVE);
        ASSERT_EQ(waves.size(), 1u) << "wave " << wave;
        const Vector2 creature = waves[0].second.m_Vorpuffs[0].m_Position;
        const std::string yarn = waves[0].second.m_Yarn[0].m_ObjectId;
        // Near enough for it to walk at her, and she throws before it can pounce.
        quick.OnMessage(
            round, Ada,
            Sent(VORPUFFMANIA_UPDATE_PLAYER_POSITION.ToServer({Ada, creature + Vector2{5, 0}})));
        round.Play(quick, 1.6f);
        quick.OnMessage(round, Ada, Sent(VORPUFFMANIA_PICKUP_YARN.ToServer({yarn, Ada})));
        // Thrown from 5 units away at where the creature appeared, the ball lands after the
        // minimum of 1 second. The creature has walked on by about a unit by then and must still
        // be rescued.
        quick.OnMessage(round, Ada,
                        Sent(VORPUFFMANIA_THROW_YARN.ToServer({yarn, 1, {}, creature})));
        round.Take();
        round.Play(quick, 1.1f);
        ASSERT_EQ(round.TakeSaid(VORPUFFMANIA_SAVE_VORPUFFS).size(), 1u) << "wave " << wave;
    }
    // The last ball landed 0.1 seconds ago, so these steps look at 3.9 and 4.2 seconds after the
    // rescue.
    round.Play(quick, 3.8f);
    EXPECT_FALSE(round.ended);
    round.Play(quick, 0.3f);
    EXPECT_TRUE(round.ended);
}

}
