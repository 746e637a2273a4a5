/*
 * Plays rounds of two map games against a ScriptedRound and checks what the server rules send,
 * accept and ignore. Play moves the clock, OnMessage delivers a player's frame, and Take or TakeOf
 * hands back what the rules have said since the last call and empties the log. The order of calls
 * therefore matters, because messages not taken show up in the next expectation. Yards built in
 * code keep the timers short and the numbers easy to follow.
 */
#include "engine/base/json.h"
#include "services/map_games/chicken_chaser_rules.h"
#include "services/map_games/spotlight_dodge_rules.h"
#include "support/scripted_round.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Services;
using namespace Testing;
using namespace NetworkMessages_SpotlightDodge;
using namespace NetworkMessages_ChickenChaser;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr uint32_t Ada = 11, Bo = 12;

}

// Spotlight dodge

namespace {

// Two players share one spawn position, and two waiting dogs fill the two dog spots, so list reuse
// and a full yard both occur from the start.
SpotlightDodgeArena SmallYard() {
    SpotlightDodgeArena arena;
    arena.m_CinematicDuration = 5;
    arena.m_PlayDuration = 60;
    arena.m_PlayerSpawnPositions = {{1, 0}};
    arena.m_DogSpawnPositions = {{0, 4}, {2, 4}};
    arena.m_SpannerSpawnPositions = {{-3, 3}};
    arena.m_WaitingDogs = 2;
    arena.m_DogInterval = 4;
    arena.m_Spanners = 1;
    arena.m_SpannerInterval = 10;
    arena.m_GateTypes = {0, 0, 1, 1, 1};
    arena.m_GateInterval = 20;
    arena.m_SpotlightInterval = 15;
    arena.m_DifficultyStep = 1;
    arena.m_FuseBoxes = 2;
    return arena;
}

class SpotlightDodgeRulesTest : public testing::Test {
protected:
    // The first tick of 0.1 seconds brings the dogs and already counts towards the five-second
    // cinematic, which is why other tests play 4.9 seconds more to reach its end.
    void SetUp() override {
        rules.StartGame(round);
        EXPECT_THAT(round.Take(), IsEmpty()) << "nothing before the start message";
        round.Play(rules, 0.1f);
        dogs = round.TakeOf(SPOTLIGHTDODGE_SPAWN_DOG);
    }
    void From(uint32_t sender, ByteSpan frame) { rules.OnMessage(round, sender, Sent(frame)); }
    std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        for (const auto& said : round.Take())
            heard.push_back(fmt::format("{} {}", said.frame.Tag, said.to));
        return heard;
    }

    ScriptedRound round{MapGameType::ZQVU_SPOTLIGHTDODGE, {Ada, Bo}};
    SpotlightDodgeRules rules{SmallYard()};
    std::vector<SpotlightCarryableModel> dogs;
};

}

TEST_F(SpotlightDodgeRulesTest, DogsWaitThroughTheCinematicThenGatesAndLightsChangeUntilTheEnd) {
    ASSERT_EQ(dogs.size(), 2u) << "the yard is full of waiting dogs at once";
    EXPECT_NE(dogs[0].ID, dogs[1].ID);
    EXPECT_NE(dogs[0].Position.x, dogs[1].Position.x) << "never two on one spot";
    const auto settings = FromWire<SpotlightDodgeSettings>(rules.GetStartSettings(round, Ada));
    EXPECT_EQ(settings.PlayerSpawnPositions.size(), 2u) << "a short list is used again";

    // This reaches 4.9 seconds. The dog interval of 4 has passed by then, but two dogs are already
    // waiting, so no third one is announced.
    round.Play(rules, 4.8f);
    EXPECT_THAT(Heard(), IsEmpty());
    round.Play(rules, 0.1f);
    EXPECT_THAT(Heard(), ElementsAre("507 all", "508 all"));
    round.Play(rules, 15);
    const auto lights = round.TakeOf(SPOTLIGHTDODGE_UPDATE_SPOTLIGHTS);
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_EQ(lights[0].m_Difficulty, 1) << "it grows at each change";
    // The clock stands at 20 here and goes to 64.9. The last tick reaches 65, which is 5 for the
    // cinematic and 60 for play.
    round.Play(rules, 44.9f);
    EXPECT_FALSE(round.ended);
    round.Play(rules, 0.1f);
    EXPECT_TRUE(round.ended) << "five minutes after the cinematic, here one";
}

TEST_F(SpotlightDodgeRulesTest, TheServerGivesEachDogOnceAndPassesOnHitsAndRescues) {
    round.Play(rules, 4.9f);
    round.Take();
    const int16_t dog = dogs[0].ID;
    // A request counts when the sender is also the player named in the model. An accepted pickup
    // goes to the sender too, because the server decides who got the dog.
    From(Bo, SPOTLIGHTDODGE_PICKUP_DOG.ToServer({dog, Ada}));
    From(Ada, SPOTLIGHTDODGE_PICKUP_DOG.ToServer({dog, Ada}));
    From(Bo, SPOTLIGHTDODGE_PICKUP_DOG.ToServer({dog, Bo}));
    From(Ada, SPOTLIGHTDODGE_PICKUP_DOG.ToServer({dogs[1].ID, Ada}));
    EXPECT_THAT(Heard(), ElementsAre("501 all")) << "for somebody else, taken, one at a time";

    From(Bo, SPOTLIGHTDODGE_RESCUE_DOG.ToServer(Bo));
    From(Ada, SPOTLIGHTDODGE_RESCUE_DOG.ToServer(Bo));
    EXPECT_THAT(Heard(), IsEmpty()) << "without a dog, or for another";
    // The hit makes Ada lose the dog without removing it, so Bo can take the same one and bring it
    // in. Hits and rescues are not echoed to their sender.
    From(Ada, SPOTLIGHTDODGE_SPOTLIGHT_HIT.ToServer());
    From(Bo, SPOTLIGHTDODGE_PICKUP_DOG.ToServer({dog, Bo}));
    From(Bo, SPOTLIGHTDODGE_RESCUE_DOG.ToServer(Bo));
    EXPECT_THAT(Heard(), ElementsAre("502 all but 11", "501 all", "503 all but 12"));
    From(Ada, SPOTLIGHTDODGE_PICKUP_DOG.ToServer({dog, Ada}));
    EXPECT_THAT(Heard(), IsEmpty()) << "rescued";

    From(Ada, SPOTLIGHTDODGE_PICKUP_DOG.ToServer({dogs[1].ID, Ada}));
    // Without this call the dog would still count as held by Ada, and the pickup by Bo would be
    // refused.
    rules.OnPlayerLeft(round, Ada);
    round.Leave(Ada);
    From(Bo, SPOTLIGHTDODGE_PICKUP_DOG.ToServer({dogs[1].ID, Bo}));
    EXPECT_THAT(Heard(), ElementsAre("501 all", "501 all")) << "a leaver's dog is free";
}

TEST_F(SpotlightDodgeRulesTest, ASpannerDropsTheDogAndIsUsedUpOnARealFuseBox) {
    round.Play(rules, 4.9f);
    From(Ada, SPOTLIGHTDODGE_PICKUP_DOG.ToServer({dogs[0].ID, Ada}));
    round.Play(rules, 10);
    // TakeOf also discards messages with other tags: the 501 from the pickup above does not turn
    // up in the next Heard.
    const auto spanners = round.TakeOf(SPOTLIGHTDODGE_SPAWN_SPANNER);
    ASSERT_EQ(spanners.size(), 1u);
    const int16_t spanner = spanners[0].ID;
    EXPECT_NE(spanner, dogs[0].ID);

    From(Ada, SPOTLIGHTDODGE_USE_GENERATOR.ToServer({Ada, 0}));
    From(Ada, SPOTLIGHTDODGE_PICKUP_SPANNER.ToServer({spanner, Ada}));
    From(Bo, SPOTLIGHTDODGE_PICKUP_SPANNER.ToServer({spanner, Bo}));
    From(Bo, SPOTLIGHTDODGE_PICKUP_DOG.ToServer({dogs[0].ID, Bo}));
    EXPECT_THAT(Heard(), ElementsAre("504 all but 11", "501 all"))
        << "no spanner to use yet; taken; the dog was dropped for it";
    // Two fuse boxes have the indexes 0 and 1, so 2 is out of range. The refused attempts must
    // leave the spanner in Ada's hands, or the third one would fail as well.
    From(Ada, SPOTLIGHTDODGE_USE_GENERATOR.ToServer({Ada, 2}));
    From(Ada, SPOTLIGHTDODGE_USE_GENERATOR.ToServer({Bo, 1}));
    From(Ada, SPOTLIGHTDODGE_USE_GENERATOR.ToServer({Ada, 1}));
    From(Ada, SPOTLIGHTDODGE_USE_GENERATOR.ToServer({Ada, 1}));
    EXPECT_THAT(Heard(), ElementsAre("506 all but 11")) << "no such box, for another, used up";
    // No time has passed since the spanner appeared, was taken and was used, so the next one is
    // due a full ten-second interval from here.
    round.Play(rules, 9.9f);
    EXPECT_THAT(round.TakeOf(SPOTLIGHTDODGE_SPAWN_SPANNER), IsEmpty());
    round.Play(rules, 0.1f);
    EXPECT_EQ(round.TakeOf(SPOTLIGHTDODGE_SPAWN_SPANNER).size(), 1u);
}

TEST(SpotlightDodgeGates, FewerGatesOpenAsItGetsHarderButOneOfEachKindStays) {
    const std::vector<int> types{0, 0, 1, 1, 1, 1};
    Engine::RandomGenerator random(3);
    for (const auto [difficulty, front, back] :
         {std::tuple{0.f, 2, 3}, {1.5f, 1, 2}, {2.f, 1, 1}, {9.f, 1, 1}}) {
        // The draw decides which gates open, not how many, so counts can be checked. The four back
        // gates go from 3 open to 2 and 1 as difficulty rises to 2, and stay at 1 even at 9.
        const std::vector<bool> open = SpotlightDodgeRules::ChooseGates(types, difficulty, random);
        EXPECT_EQ(std::count(open.begin(), open.begin() + 2, true), front) << difficulty;
        EXPECT_EQ(std::count(open.begin() + 2, open.end(), true), back) << difficulty;
    }
    EXPECT_THAT(SpotlightDodgeRules::ChooseGates({1}, 0, random), ElementsAre(true));
}

TEST(SpotlightDodgeArenaFile, TheIslandsFileIsSoundAndAnUnsoundOneIsNamed) {
    const SpotlightDodgeArena arena =
        SpotlightDodgeArena::Read(MapGameDataFile::Get(MapGameType::ZQVU_SPOTLIGHTDODGE));
    EXPECT_GE(arena.m_PlayerSpawnPositions.size(), 8u);
    EXPECT_EQ(arena.m_PlayDuration, 300);
    MapGameDataFile file = MapGameDataFile::Get(MapGameType::ZQVU_SPOTLIGHTDODGE);
    // Writing and parsing again builds a fresh tree, so the edit below cannot reach the data that
    // Get hands to others.
    file.m_Data = Json::Parse(Json::Write(file.m_Data));
    file.m_Data.AsMap()["m_GateTypes"] = ValueList{2};
    EXPECT_THAT([&] { SpotlightDodgeArena::Read(file); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("SpotlightDodge")));
}

// Chicken chaser

namespace {

/// A 24 by 20 yard with the pen at its far side and one coop at the near side.
MapDataModel OneCoopYard() {
    // Rectangles are a centre and a size: the pen around (0, 7.5) is 5 deep, so it covers y from 5
    // to the yard's edge at 10. The last list holds the two points that waves name by index, 0 at
    // (0, -8) and 1 at (8, -8).
    return {{{0, 0}, {24, 20}}, {{0, 7.5f}, {7, 5}}, {{{6, 0}, {2, 2}}}, {{0, -8}, {8, -8}}};
}

class ChickenChaserRulesTest : public testing::Test {
protected:
    ChickenChaserRules Rules(std::vector<WaveModel> waves) {
        // The 60 is the game time in seconds, and 0.8 is the gap between two chickens leaving the
        // same coop.
        return ChickenChaserRules({60, 3, 2, 0.8f}, OneCoopYard(), {std::move(waves)});
    }
    void Report(ChickenChaserRules& rules, uint32_t sender, uint32_t player, Vector2 at) {
        rules.OnMessage(round, sender,
                        Sent(CHICKENCHASER_UPDATE_PLAYER_POSITION.ToServer({player, at})));
    }

    ScriptedRound round{MapGameType::ZQVU_CHICKENCHASER, {Ada, Bo}};
};

}

TEST_F(ChickenChaserRulesTest, AWaveComesOutOfItsCoopsInTurnWithMoreChickensForMorePlayers) {
    // A wave gives its chickens, the extra ones for each further player, its delay in seconds, the
    // coops in turn and a text. Two players get 3 + 2 = 5 chickens after one second, and the
    // second wave is not yet due.
    ChickenChaserRules rules = Rules({{3, 2, 1, {1, 0}, "Out they come!"}, {1, 0, 30, {0}, ""}});
    rules.StartGame(round);
    EXPECT_EQ(FromWire<ChickenChaserStartModel>(rules.GetStartSettings(round, Ada)).m_GameTime, 60);
    round.Play(rules, 0.9f);
    EXPECT_THAT(round.Take(), IsEmpty());
    round.Play(rules, 0.1f);
    const auto waves = round.TakeOf(CHICKENCHASER_SPAWN_NEXT_WAVE);
    ASSERT_EQ(waves.size(), 1u);
    const auto& chickens = waves[0].m_Chickens;
    ASSERT_EQ(chickens.size(), 5u) << "3 and 2 for the second player";
    std::vector<int> coops;
    std::vector<float> delays;
    for (const ChickenAgentDataModel& chicken : chickens) {
        coops.push_back(chicken.m_SpawnIndex);
        delays.push_back(chicken.m_ActivateTimer);
        EXPECT_GT(chicken.m_Destination.y, chicken.m_CurrentPosition.y) << "into the yard";
    }
    EXPECT_THAT(coops, ElementsAre(1, 0, 1, 0, 1));
    // A delay is the chicken's place in its own coop's queue times 0.8: coop 1 sends the first,
    // third and fifth at 0, 0.8 and 1.6. The exact comparison holds because 1.6f is precisely
    // twice 0.8f.
    EXPECT_THAT(delays, ElementsAre(0, 0, 0.8f, 0.8f, 1.6f)) << "one after another from a coop";
    EXPECT_EQ(chickens[0].m_CurrentPosition.x, 8);
    EXPECT_NE(chickens[0].m_ObjectID, chickens[1].m_ObjectID);
}

TEST_F(ChickenChaserRulesTest, AChickenRunsFromThePlayerBehindItIntoThePenAndCreditsThem) {
    ChickenChaserRules rules = Rules({{1, 0, 0.1f, {0}, ""}});
    rules.StartGame(round);
    round.Play(rules, 0.1f);
    Vector2 chicken =
        round.TakeOf(CHICKENCHASER_SPAWN_NEXT_WAVE).at(0).m_Chickens.at(0).m_Destination;
    // Bo claims that Ada stands right on the chicken. If the rules believed it, the chicken would
    // flee and send a new destination during the next two seconds.
    Report(rules, Bo, Ada, chicken);
    Report(rules, Bo, Bo, {10, 9});
    round.Play(rules, 2);
    EXPECT_THAT(round.TakeOf(CHICKENCHASER_UPDATE_CHICKEN_DESTINATION), IsEmpty())
        << "nobody near, and a report for another player does not count";

    // Ada keeps a step behind it, on the side away from the pen; Bo stays far away.
    std::vector<RescueChickenModel> rescues;
    float lastDestination = chicken.y;
    // The limit of 200 ticks is 20 seconds, so a chicken that never reaches the pen fails the test
    // well before the 60-second clock could end the round.
    for (int tick = 0; tick < 200 && rescues.empty(); ++tick) {
        // Standing 1.5 behind the chicken on the line to the pen makes running away lead into the
        // pen. The report comes before Play so that this tick already uses it.
        const Vector2 toPen = (Vector2{0, 7.5f} - chicken).Normalized();
        Report(rules, Ada, Ada, chicken - toPen * 1.5f);
        round.Play(rules, 0.1f);
        for (const auto& said : round.Take()) {
            EXPECT_EQ(said.to, "all") << "onlookers see the chickens too";
            if (said.frame.Tag == CHICKENCHASER_RESCUE_CHICKEN.Tag)
                rescues.push_back(said.frame.GetModel<RescueChickenModel>());
            if (said.frame.Tag != CHICKENCHASER_UPDATE_CHICKEN_DESTINATION.Tag)
                continue;
            // The position sent by the server places Ada for the next tick; with a single chicken
            // its update is the first entry.
            const auto move = said.frame.GetModel<UpdateChickenDestinationsModel>().m_Updates.at(0);
            chicken = move.m_Position;
            lastDestination = move.m_Destination.y;
        }
    }
    // The pen starts at y = 5, so a destination beyond that lies level with it.
    EXPECT_GT(lastDestination, 5) << "it ran up the yard";
    ASSERT_EQ(rescues.size(), 1u) << "herded into the pen";
    EXPECT_THAT(rescues[0].m_PlayerGainsId, ElementsAre(Ada));
    EXPECT_TRUE(round.ended) << "every chicken of the last wave is in";
    const auto end = FromWire<ChickenChaserEndModel>(rules.GetResults(round));
    EXPECT_EQ(end.m_ChickensRescued, 1);
    ASSERT_EQ(end.m_PlayerResults.size(), 2u);
    EXPECT_EQ(end.m_PlayerResults[0].m_RescuedCount, 1);
    EXPECT_EQ(end.m_PlayerResults[1].m_RescuedCount, 0);
}

TEST_F(ChickenChaserRulesTest, TheGameEndsOnTimeAndAWaveNamingAMissingCoopIsRefused) {
    ChickenChaserRules rules = Rules({{2, 0, 1, {0}, ""}});
    rules.StartGame(round);
    // Nobody herds the two chickens, so the clock alone can end this round. It runs for 60 seconds
    // from the start, with no cinematic added.
    round.Play(rules, 59.9f);
    EXPECT_FALSE(round.ended);
    round.Play(rules, 0.1f);
    EXPECT_TRUE(round.ended);
    // Coops 0 and 1 exist, so index 2 is one too far. The constructor refuses it, before any round
    // can start.
    EXPECT_THAT([&] { Rules({{1, 0, 1, {2}, ""}}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("coop 2")));
    EXPECT_NO_THROW(ChickenChaserRules());
}
