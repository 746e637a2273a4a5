/*
 * Plays the dog game from the server's side: a wire peer sends the messages of a round while the
 * tests call the game's own methods as the local player would, then read its lists, score, speed
 * and outgoing tags. A round runs in a fixed order of enrolment, start, cinematic and play, and
 * the helpers of the fixture bring a test to the stage it needs. The last two tests need no room,
 * since they check the spotlight draw and the spotlight path as plain functions.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/ui/text/text.h"
#include "support/island_test.h"
#include "world/map_games/map_game_manager.h"
#include "world/map_games/spotlight_dodge/spotlight_dodge.h"
#include "world/player/island_player.h"

namespace SpotlightDodgeTests {

using namespace NetworkMessages_SpotlightDodge;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The same number enters the room as a visitor and stands for Bo in the pickup and hit messages,
// so the two have to agree.
constexpr uint32_t Bo = 9;

/// The dog yard where the island has it, with Bo in the room.
class SpotlightDodgeTest : public IslandTest {
protected:
    // The world positions that the tests expect, such as z -33 for the player and -23 for the dog,
    // count on the arena standing at z -26.
    SpotlightDodgeTest() {
        arena = Spawn("{from: world/map_games/spotlight_dodge/arena, position: [0, 0, -26]}");
        game = arena->GetComponent<MapGame_ZQV_SpotlightDodge>();
        RunFrames(2);
    }

    // The player list names the local player in both cases, so for an onlooker only the flag in
    // the start message differs. Enrolling takes the whole exchange: walk into the circle, wait
    // for the client's request, then grant it.
    void Start(Testing::WirePeer& server, bool enrolled) {
        server.Send(MAPGAME_START_ENROLL.ToClient({MapGameType::ZQVU_SPOTLIGHTDODGE, 60, {}}));
        Pass();
        if (enrolled) {
            Local()->SetPosition(arena->FindChild("Join Circle")->GetPosition());
            Pass(0.2);
            server.Await(ENROLL_PLAYER);
            server.Send(ENROLL_PLAYER.ToClient());
            Pass();
        }
        server.Send(MAPGAME_START_GAME.ToClient(
            {enrolled, {LocalId, Bo}, ToWire(SpotlightDodgeSettings{{{1, 0}}})}));
        Pass();
    }
    /// Plays until the local player holds a dog and Bo a spanner; gives the speed before the game.
    float CarryADog(Testing::WirePeer& server) {
        // Read ahead of Start, because the tests compare it with the speed after the game has
        // ended.
        const float before = Local()->GetNavAgent()->GetSpeed();
        Start(server, true);
        // Outlasts the cinematic, during which a dog from the server would be held back.
        RunFor(6.5);
        server.Send(SPOTLIGHTDODGE_SPAWN_DOG.ToClient({4, {-2, 5}}));
        server.Send(SPOTLIGHTDODGE_SPAWN_SPANNER.ToClient({5, {0, 9}}));
        server.Send(SPOTLIGHTDODGE_PICKUP_DOG.ToClient({4, LocalId}));
        server.Send(SPOTLIGHTDODGE_PICKUP_SPANNER.ToClient({5, Bo}));
        Pass();
        EXPECT_EQ(game->GetDogs().at(0)->Owner, LocalId);
        return before;
    }
    // Gives the tags from 500 to 599 that the client has sent since the last call. Pass comes
    // first so that messages just caused by a test have time to arrive.
    std::vector<uint32_t> Sent(Testing::WirePeer& server) {
        Pass();
        std::vector<uint32_t> tags;
        for (const IncomingMessage& frame : server.TakeFrames()) {
            if (frame.Tag >= 500 && frame.Tag < 600)
                tags.push_back(frame.Tag);
        }
        return tags;
    }

    Ref<SceneObject> arena;
    Ref<MapGame_ZQV_SpotlightDodge> game;
};

}

TEST_F(SpotlightDodgeTest, DogsWaitForTheCinematicAndTheServersRepliesDecideWhoCarriesThem) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    Start(server, true);
    EXPECT_LT(Vector3::Distance(Local()->GetPosition(), {1, 0, -33}), 0.1f)
        << "from the spawn point";
    // The dog is sent only once. Its appearance after the wait shows that it was kept for later
    // and not dropped.
    server.Send(SPOTLIGHTDODGE_SPAWN_DOG.ToClient({4, {-2, 5}}));
    Pass();
    EXPECT_THAT(game->GetDogs(), IsEmpty()) << "held back while the cinematic runs";
    RunFor(6.5);
    ASSERT_EQ(game->GetDogs().size(), 1u);
    const Ref<MapGame_ZQV_Dog> dog = game->GetDogs()[0];
    EXPECT_EQ(dog->GetObject()->GetPosition(), Vector3(-2, 0, -23));

    // Each call sends its own request and changes nothing locally, hence two 501 tags and a dog
    // that still counts as not picked up.
    game->PickupDog(dog);
    game->PickupDog(dog);
    EXPECT_THAT(Sent(server), ElementsAre(501, 501)) << "nothing is taken before the reply";
    EXPECT_FALSE(dog->IsPickedup);
    server.Send(SPOTLIGHTDODGE_PICKUP_DOG.ToClient({4, Bo}));
    Pass();
    EXPECT_EQ(dog->Owner, Bo);
    game->RescueZoneEntered();
    EXPECT_THAT(Sent(server), IsEmpty()) << "the local player carries nothing";

    // Bo still owns dog 4 here, so the hit on Bo goes ahead of the pickup that names the local
    // player.
    server.Send(SPOTLIGHTDODGE_SPOTLIGHT_HIT.ToClient(Bo));
    server.Send(SPOTLIGHTDODGE_PICKUP_DOG.ToClient({4, LocalId}));
    Pass();
    EXPECT_EQ(dog->Owner, LocalId);
    // The same call that sent nothing while Bo had the dog now sends 503. The point counts at
    // once, with no reply from the server in between.
    game->RescueZoneEntered();
    EXPECT_THAT(Sent(server), ElementsAre(503));
    EXPECT_EQ(game->GetPlayerScore(), 1);
    EXPECT_EQ(arena->FindChild("Spotlight HUD/In Game/Playing/Room/Score")
                  ->GetComponent<Text>()
                  ->GetText(),
              "1");

    // What the wire names but the scene does not have is left alone.
    server.Send(SPOTLIGHTDODGE_USE_GENERATOR.ToClient({Bo, 200}));
    server.Send(
        SPOTLIGHTDODGE_UPDATE_GATE_STATE.ToClient({{true, true, true, true, true, true, true}}));
    // Shows that messages are still handled after the two above.
    server.Send(SPOTLIGHTDODGE_SPAWN_SPANNER.ToClient({5, {0, 9}}));
    Pass();
    ASSERT_EQ(game->GetSpanners().size(), 1u);
    game->GeneratorUsed(
        arena->FindChild("Fuse Box West")->GetComponent<MapGame_ZQV_SpotlightDeactivator>());
    EXPECT_THAT(Sent(server), IsEmpty()) << "no spanner carried";
    // No reply is sent between these two calls, so a spanner is of use from the moment it is asked
    // for, unlike a dog. Using the fuse box spends it, which leaves the list empty.
    game->PickupSpanner(game->GetSpanners()[0]);
    game->GeneratorUsed(
        arena->FindChild("Fuse Box West")->GetComponent<MapGame_ZQV_SpotlightDeactivator>());
    EXPECT_THAT(Sent(server), ElementsAre(504, 506));
    EXPECT_THAT(game->GetSpanners(), IsEmpty());
    EXPECT_FALSE(game->GetSpotlightManager()->IsGeneratorActive(1));
    // A static count, read through the class and not through this game, so the exact 1 depends on
    // the value it held before.
    EXPECT_EQ(MapGame_ZQV_SpotlightDodge::SpotlightsDisabled, 1);
}

TEST_F(SpotlightDodgeTest, TheEndWithADogInHandTakesItAwayAndGivesBackTheWalkingSpeed) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    const float before = CarryADog(server);
    // This const Ref cannot be reassigned, so if it tests false after the end, the object itself
    // is gone.
    const Ref<SceneObject> dog = game->GetDogs()[0]->GetObject();
    server.Send(MAPGAME_END_GAME.ToClient({}));
    Pass();
    EXPECT_FALSE(dog);
    EXPECT_EQ(Local()->GetNavAgent()->GetSpeed(), before);
}

TEST_F(SpotlightDodgeTest, LosingTheRoomWithADogInHandLeavesNoDogsOrSpannersBehind) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    const float before = CarryADog(server);
    const Ref<SceneObject> dog = game->GetDogs()[0]->GetObject();
    const Ref<SceneObject> spanner = game->GetSpanners()[0]->GetObject();
    // Ends the round from the client, without an end message or results from the server.
    MapGameManager::Instance()->AbortLocalMapGame();
    Pass();
    EXPECT_FALSE(dog) << "no dog left in the hand";
    EXPECT_FALSE(spanner);
    EXPECT_THAT(game->GetDogs(), IsEmpty());
    EXPECT_THAT(game->GetSpanners(), IsEmpty());
    EXPECT_EQ(Local()->GetNavAgent()->GetSpeed(), before);
}

TEST_F(SpotlightDodgeTest, AGameThatEndsDuringTheCinematicLeavesThePlayersTheirOwnSpeed) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    const float before = Local()->GetNavAgent()->GetSpeed();
    Start(server, true);
    // Comes straight after the start, with no wait for the cinematic and no dog picked up, so a
    // changed speed could not be put down to carrying.
    MapGameManager::Instance()->AbortLocalMapGame();
    Pass();
    EXPECT_EQ(Local()->GetNavAgent()->GetSpeed(), before);
}

TEST_F(SpotlightDodgeTest, AnOnlookerKeepsNoDogsAndSeesNoLights) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    Start(server, false);
    // With the cinematic over, an empty list of dogs cannot be explained by dogs being held back.
    RunFor(6.5);
    server.Send(SPOTLIGHTDODGE_SPAWN_DOG.ToClient({4, {-2, 5}}));
    server.Send(SPOTLIGHTDODGE_UPDATE_SPOTLIGHTS.ToClient({5, 77}));
    Pass();
    EXPECT_THAT(game->GetDogs(), IsEmpty());
    EXPECT_THAT(game->GetSpotlightManager()->GetActiveSpotlights(), IsEmpty());
}

// A draw gives positions in a shrinking list, not numbers of spotlights. With 5 candidates the
// limits are 5, 4, 3, 2 and 1, so the last position can only be 0, and the same position may turn
// up twice and still mean different candidates.
TEST(SpotlightDraw, EveryClientLightsTheSameAndTheLastDrawIsAlwaysTheFirstCandidate) {
    EXPECT_EQ(MapGame_ZQV_SpotlightManager::Draw(6, 1234),
              MapGame_ZQV_SpotlightManager::Draw(6, 1234));
    for (const int32_t seed : {0, 1, 99, -5}) {
        const std::vector<int> drawn = MapGame_ZQV_SpotlightManager::Draw(5, seed);
        ASSERT_EQ(drawn.size(), 5u);
        EXPECT_EQ(drawn.back(), 0);
        for (int index = 0; index < 5; ++index)
            EXPECT_LT(drawn[index], 5 - index) << "a position in what is left";
    }
    EXPECT_THAT(MapGame_ZQV_SpotlightManager::Draw(1, 42), ElementsAre(0));
    EXPECT_THAT(MapGame_ZQV_SpotlightManager::Draw(0, 42), IsEmpty());
}

// Four points make one cubic segment, so the fifth point, (9, 0, 9), starts a segment that is
// never finished and must not pull on the curve. Halfway, the weights are 1/8, 3/8, 3/8 and 1/8: x
// is 3/8 + 9/8 + 4/8 = 2 and z is 6/8 + 6/8 = 1.5.
TEST(SpotlightPath, ACurveRunsThroughItsEndsAndLeavesOutAnUnfinishedSegment) {
    const std::vector<Vector3> path{{0, 0, 0}, {1, 0, 2}, {3, 0, 2}, {4, 0, 0}, {9, 0, 9}};
    EXPECT_EQ(MapGame_ZQV_Spotlight::BezierPoint(path, 0), Vector3(0, 0, 0));
    EXPECT_EQ(MapGame_ZQV_Spotlight::BezierPoint(path, 1), Vector3(4, 0, 0));
    EXPECT_EQ(MapGame_ZQV_Spotlight::BezierPoint(path, 7), Vector3(4, 0, 0)) << "clamped";
    EXPECT_EQ(MapGame_ZQV_Spotlight::BezierPoint(path, 0.5f), Vector3(2, 0, 1.5f));
}

}
