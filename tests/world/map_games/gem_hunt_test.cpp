#include <numbers>

#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "network/wire/island_messages.h"
#include "network/wire/map_games/map_game_data_file.h"
#include "support/engine_test.h"
#include "support/island_test.h"
#include "world/map_games/gem_hunt/gem_hunt_game.h"
#include "world/map_games/gem_hunt/gem_hunt_gem.h"
#include "world/player/island_player.h"
#include "world/session/island_player_manager.h"

namespace GemHuntTests {

using namespace World;
using namespace NetworkMessages_ScavengerHunt;

namespace {

class GemHuntGemTest : public EngineTest {
protected:
    static Ref<MapGame_SKRL_Gem> GemAt(Vector3 position) {
        const Ref<MapGame_SKRL_Gem> gem = Spawn<MapGame_SKRL_Gem>();
        gem->GetObject()->SetPosition(position);
        RunFrames(1);
        return gem;
    }
};

}

TEST_F(GemHuntGemTest, ATailLinkGlidesToItsSpacingOnlyWhenItHasFallenBehind) {
    struct Case {
        Vector3 target;
        bool towardsPlayer;
        Vector3 expected;
    };
    const Case cases[] = {
        {{2, 0, 0}, true, {1.2f, 0, 0}},
        {{0, 0, 2}, false, {0, 0, 1.4f}},
        {{0.7f, 0, 0}, true, {0, 0, 0}},
        {{0.55f, 0, 0}, false, {0, 0, 0}},
    };
    for (const Case& test : cases) {
        const Ref<MapGame_SKRL_Gem> gem = GemAt({});
        gem->UpdatePosition(test.target, test.towardsPlayer);
        EXPECT_EQ(gem->TargetLerpPosition(), test.expected);
        RunFor(0.02);
        if (test.expected != Vector3{})
            EXPECT_TRUE(gem->IsGliding()) << "one step takes 0.04 s";
        RunFor(0.05);
        EXPECT_EQ(gem->GetObject()->GetPosition(), test.expected);
        EXPECT_FALSE(gem->IsGliding());
    }
}

TEST_F(GemHuntGemTest, AScatteredGemSlidesOverTheGroundUntilSomebodyTakesIt) {
    const Ref<MapGame_SKRL_Gem> gem = GemAt({0, 0.5f, 0});
    gem->StartRoutine(gem->MoveTo({4, 3, 0}, 0.5f));
    RunFor(0.25);
    EXPECT_NEAR(gem->GetObject()->GetPosition().x, 2, 0.2);
    RunFor(0.3);
    EXPECT_EQ(gem->GetObject()->GetPosition(), (Vector3{4, 0.5f, 0})) << "at its own height";

    gem->StartRoutine(gem->MoveTo({0, 0, 0}, 0.5f));
    // Asleep: only its being there matters.
    const Ref<SceneObject> player = SceneObject::Create("Player");
    player->SetActive(false);
    gem->Owner = player->AddComponent<IslandPlayer>();
    RunFor(0.6);
    EXPECT_GT(gem->GetObject()->GetPosition().x, 3.5f) << "a gem in a tail follows its player";
    gem->ResetLerpTarget();
    EXPECT_EQ(gem->TargetLerpPosition(), gem->GetObject()->GetPosition());
}

namespace {

constexpr uint32_t Bo = 9;

/// The gem hunt in its arena beside the local player, with Bo in the room.
class GemHuntTest : public IslandTest {
protected:
    GemHuntTest() {
        arena = Spawn("{from: world/map_games/gem_hunt/arena, position: [10, 0, 0]}");
        game = arena->GetComponent<MapGame_SKRL_GemHunt>();
        RunFrames(2);
    }

    void Begin(Testing::WirePeer& server, bool enrolled) {
        server.Send(MAPGAME_START_ENROLL.ToClient({MapGameType::SKRL_SCAVENGER, 60}));
        Pass();
        if (enrolled) {
            Local()->SetPosition(arena->FindChild("Join Circle")->GetPosition());
            Pass(0.2);
            server.Await(ENROLL_PLAYER);
            server.Send(ENROLL_PLAYER.ToClient());
            Pass();
        }
        server.Send(MAPGAME_START_GAME.ToClient({enrolled, {LocalId, Bo}}));
        Pass();
    }
    size_t TailOf(uint32_t ownerId) {
        return game->GetPlayerData(Players()->GetIslandPlayer(ownerId)).Gems.size();
    }
    std::vector<ScavengerHuntSetGemOwnerModel> TakeClaims(Testing::WirePeer& server) {
        Pass();
        std::vector<ScavengerHuntSetGemOwnerModel> claims;
        for (const IncomingMessage& frame : server.TakeFrames()) {
            if (frame.Tag == SCAVENGERHUNT_SET_GEM_OWNER.Tag)
                claims.push_back(frame.GetModel<ScavengerHuntSetGemOwnerModel>());
        }
        return claims;
    }

    Ref<SceneObject> arena;
    Ref<MapGame_SKRL_GemHunt> game;
};

}

TEST_F(GemHuntTest, AClaimShowsAtOnceAndTheServersAnswerSettlesWhoseTailItJoins) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    Begin(server, true);
    ASSERT_TRUE(game->IsLocalPlayerEnrolled());
    server.Send(SCAVENGERHUNT_INIT_GEMS.ToClient({42, 5}));
    Pass();
    ASSERT_EQ(game->GetGems().size(), 5u);

    game->SetGemOwner(game->GetGems()[2], Local());
    EXPECT_EQ(TailOf(LocalId), 1u) << "the claimant's own tail grows at once";
    EXPECT_EQ(game->GetLongestTail(), 1);
    const auto claims = TakeClaims(server);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].m_GemID, 2);
    EXPECT_EQ(claims[0].m_PlayerID, LocalId);

    // Bo's claim won; another of Bo's gems comes as no answer to a claim of ours.
    server.Send(SCAVENGERHUNT_SET_GEM_OWNER.ToClient({2, Bo}));
    server.Send(SCAVENGERHUNT_SET_GEM_OWNER.ToClient({3, Bo}));
    server.Send(SCAVENGERHUNT_SET_GEM_OWNER.ToClient({3, LocalId}));
    server.Send(SCAVENGERHUNT_SET_GEM_OWNER.ToClient({99, LocalId}));
    Pass();
    EXPECT_EQ(TailOf(LocalId), 0u);
    EXPECT_EQ(TailOf(Bo), 2u) << "a gem in a tail cannot be claimed";
    EXPECT_EQ(game->GetGems()[2]->Owner, Players()->GetIslandPlayer(Bo));
    ASSERT_TRUE(game->GetLeader());
    EXPECT_EQ(game->GetLeader()->Player, Players()->GetIslandPlayer(Bo));

    // Bo crashes: the tail scatters as free gems, the same on every client.
    server.Send(SCAVENGERHUNT_DAZE_PLAYER.ToClient({Bo, 7, {1, 1}}));
    Pass();
    EXPECT_EQ(TailOf(Bo), 0u);
    EXPECT_FALSE(game->GetGems()[3]->Owner);
    EXPECT_TRUE(game->GetPlayerData(Players()->GetIslandPlayer(Bo)).Immune);
    RunFor(5.2);
    EXPECT_FALSE(game->GetPlayerData(Players()->GetIslandPlayer(Bo)).Immune);
}

TEST_F(GemHuntTest, AWalkThroughTheFieldClaimsAndCrashesAsItAlwaysHas) {
    // A recorded run: the local hunter walks a spiral out through a full field on the ground, by
    // Bo's tail, crashing twice, and every claim and crash comes in the frame and the order that it
    // always has.
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    Begin(server, true);
    RunFor(MapGameDataFile::Get(MapGameType::SKRL_SCAVENGER).Require("m_CountdownTime").AsFloat());
    // Out of the way while Bo's tail gathers behind Bo.
    const Vector3 centre = arena->GetPosition();
    Local()->SetPosition(centre + Vector3{20, 0, 0});
    server.Send(SCAVENGERHUNT_INIT_GEMS.ToClient({42, 30}));
    for (int gem = 0; gem < 5; ++gem)
        server.Send(SCAVENGERHUNT_SET_GEM_OWNER.ToClient({gem, Bo}));
    Pass();
    ASSERT_EQ(TailOf(Bo), 5u);
    RunFor(3);
    server.TakeFrames();

    // The touches are found in the physics steps, which are laid out afresh here, so that the
    // frames before, as many as the loads took, leave them where they were; and each frame waits
    // for the server's answer to the last, so that an answer never comes a frame late.
    std::vector<std::string> happenings;
    Time::RestartPhysicsSteps();
    for (int frame = 0; frame < 900; ++frame) {
        const float turn = float(frame) / 40;
        const float reach = 0.5f + float(frame) / 200;
        Local()->SetPosition(centre + Vector3{reach * std::cos(turn), 0, reach * std::sin(turn)});
        Pass();
        for (const IncomingMessage& message : server.TakeFrames()) {
            if (message.Tag == SCAVENGERHUNT_SET_GEM_OWNER.Tag)
                happenings.push_back(
                    fmt::format("{}: claims {}", frame,
                                message.GetModel<ScavengerHuntSetGemOwnerModel>().m_GemID));
            else if (message.Tag == SCAVENGERHUNT_DAZE_PLAYER.Tag) {
                happenings.push_back(fmt::format("{}: crashes", frame));
                // The server scatters the tail, and the hunter may claim again after a while.
                server.Send(SCAVENGERHUNT_DAZE_PLAYER.ToClient({LocalId, frame, {}}));
            }
        }
    }
    EXPECT_THAT(happenings,
                testing::ElementsAre("73: crashes", "388: claims 17", "404: claims 25",
                                     "436: claims 24", "449: claims 19", "505: claims 8",
                                     "526: claims 23", "533: claims 10", "561: claims 7",
                                     "577: claims 6", "595: claims 20", "621: crashes"));
}

TEST_F(GemHuntTest, ACrashWaitsForTheServersAnswerAndTheHunterNeitherClaimsNorCrashesMeanwhile) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    Begin(server, true);
    RunFor(MapGameDataFile::Get(MapGameType::SKRL_SCAVENGER).Require("m_CountdownTime").AsFloat());
    server.Send(SCAVENGERHUNT_INIT_GEMS.ToClient({42, 5}));
    Pass();
    game->SetGemOwner(game->GetGems()[0], Local());
    server.Send(SCAVENGERHUNT_SET_GEM_OWNER.ToClient({0, LocalId}));
    Pass();
    server.TakeFrames();

    // The answer is on its way for as long as the hunter runs over a free gem and bumps again.
    game->DazePlayer(Local());
    game->DazePlayer(Local());
    Local()->SetPosition(game->GetGems()[3]->GetObject()->GetPosition());
    Pass(0.3);
    std::vector<uint32_t> sent;
    for (const IncomingMessage& frame : server.TakeFrames()) {
        if (frame.Tag == SCAVENGERHUNT_DAZE_PLAYER.Tag ||
            frame.Tag == SCAVENGERHUNT_SET_GEM_OWNER.Tag)
            sent.push_back(frame.Tag);
    }
    EXPECT_THAT(sent, testing::ElementsAre(SCAVENGERHUNT_DAZE_PLAYER.Tag));
    EXPECT_EQ(TailOf(LocalId), 1u) << "the tail scatters only with the server's answer";
    EXPECT_FALSE(game->GetGems()[3]->Owner);

    server.Send(SCAVENGERHUNT_DAZE_PLAYER.ToClient({LocalId, 7, {}}));
    Pass();
    EXPECT_EQ(TailOf(LocalId), 0u);
    EXPECT_FALSE(game->GetGems()[0]->Owner);
}

TEST_F(GemHuntTest, AnOnlookerLaysOnlyAFieldItWasGivenAndTakesItAwayAtTheEnd) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    Begin(server, false);
    server.Send(SCAVENGERHUNT_SPAWN_GEM.ToClient());
    Pass();
    EXPECT_THAT(game->GetGems(), testing::IsEmpty()) << "a late joiner has no field to add to";
    server.Send(SCAVENGERHUNT_INIT_GEMS.ToClient({42, 3}));
    server.Send(SCAVENGERHUNT_SPAWN_GEM.ToClient());
    server.Send(SCAVENGERHUNT_SET_GEM_OWNER.ToClient({1, Bo}));
    Pass();
    ASSERT_EQ(game->GetGems().size(), 4u);
    EXPECT_FALSE(game->GetGems()[1]->Owner) << "onlookers leave the tails to the players";

    // An end without its seed still ends, and the field goes, so the next game's ids start at 0.
    server.Send(MAPGAME_TIME_SYNC.ToClient(0));
    server.Send(MAPGAME_END_GAME.ToClient({}));
    Pass();
    EXPECT_EQ(game->GetGameState(), MapGameState::ENDED);
    EXPECT_THAT(game->GetGems(), testing::IsEmpty());
}

TEST_F(GemHuntTest, TheServersRespawnsAndTheFieldStayOnTheHuntingGround) {
    // The server draws a crashed runner's place within its radius of the arena's middle, and the
    // field and the start places are the game's own radii: every one must land on the ground.
    const MapGameDataFile& data = MapGameDataFile::Get(MapGameType::SKRL_SCAVENGER);
    const Vector3 centre = arena->GetPosition();
    // The island's ground reaches well beyond the arena; only the hunting ground is "GemHunt".
    const Ref<SceneObject> island =
        Spawn("{position: [10, 0, 0], components: {NavSurface: {}, "
              "BoxCollider: {size: [40, 1, 40], center: [0, -0.5, 0]}}}");
    island->GetComponent<NavSurface>()->Bake();
    RunFrames(1);
    ASSERT_TRUE(Navigation::FindNearest(centre, 0.05f, "GemHunt")) << "the ground is baked";
    for (const char* radius : {"m_RespawnRadius", "m_GemSpawnRadius", "m_PlayerSpawnRadius"}) {
        const float distance = data.Require(radius).AsFloat();
        for (int step = 0; step < 16; ++step) {
            const float angle = float(step) * std::numbers::pi_v<float> / 8;
            const Vector3 point =
                centre + Vector3{distance * std::cos(angle), 0, distance * std::sin(angle)};
            const std::optional<Vector3> ground = Navigation::FindNearest(point, 0.05f, "GemHunt");
            EXPECT_TRUE(ground.has_value())
                << radius << " leaves the ground at angle " << step * 22.5f;
        }
    }
}

}
