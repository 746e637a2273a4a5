/*
 * Runs the falling cheese game from a fixed seed and checks where a player is saved or squashed,
 * and the scores, results and rewards that follow. A hole code of six digits ties the tests
 * together: a digit's index stands for a spot of the arena and '1' marks a hole, so an index found
 * in the code also picks a position from the list of spots. A game is first brought past its
 * start, then each fall is played by placing the local player and waiting for the next slice. The
 * slices' own data is checked without an arena.
 */
#include "network/wire/map_games/holey_swiss_cheese_messages.h"
#include "support/island_test.h"
#include "world/map_games/falling_cheese/falling_cheese.h"
#include "world/map_games/leaderboard_screen.h"
#include "world/map_games/map_game_manager.h"
#include "world/player/island_player.h"

namespace FallingCheeseTests {

using namespace NetworkMessages_HoleySwissCheese;
using testing::ElementsAre;

namespace {

constexpr Vector3 Arena{20, 0, 0};
constexpr uint32_t Bo = 9;

// Two codes share a hole when the same index is '1' in both: "100100" and "000110" share index 3.
// Each code must have at least six digits, as the indices are not checked.
bool SharesHole(const std::string& a, const std::string& b) {
    for (size_t spot = 0; spot < 6; ++spot) {
        if (a[spot] == '1' && b[spot] == '1')
            return true;
    }
    return false;
}

std::string CodeOf(const Ref<SceneObject>& slice) {
    return MapGame_PLST_HoleySwiss_Data::HoleCode(slice);
}

/// The falling cheese in its arena, with the local player and Bo in the room.
class FallingCheeseTest : public IslandTest {
protected:
    FallingCheeseTest() {
        arena = Spawn(
            fmt::format("{{from: world/map_games/falling_cheese/arena, position: [{}, 0, {}]}}",
                        Arena.x, Arena.z));
        game = arena->GetComponent<Mapgame_PLST_HoleySwiss>();
        RunFrames(2);
    }

    /// Play starts for the local player and Bo, and `absent` players who are not in the room, with
    /// the seed 42, and runs past the start.
    Testing::WirePeer Play(bool enrolled = true, std::vector<uint32_t> absent = {}) {
        Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
        server.Send(MAPGAME_START_ENROLL.ToClient({MapGameType::PLST_CHEESE, 60, {}}));
        Pass();
        // Enrolment takes the client's request and the server's confirmation, both before the
        // start message. An onlooker skips them and is told at the start that it is not enrolled.
        if (enrolled) {
            game->EnrolPlayer();
            server.Send(ENROLL_PLAYER.ToClient());
            Pass();
        }
        // One place only: Bo stays where he is.
        std::vector<uint32_t> players{LocalId, Bo};
        // The absent go last, so the local player stays first in the list and gets the single
        // place.
        players.insert(players.end(), absent.begin(), absent.end());
        server.Send(MAPGAME_START_GAME.ToClient(
            {enrolled, players, ToWire(HoleySwissCheeseSettings{{{0.5f, 0}}})}));
        // The seed follows the start message, and both arrive in the same Pass(). With the seed
        // fixed, a failure can be repeated.
        server.Send(HOLEYSWISSCHEESE_INIT_CHEESE.ToClient(42));
        Pass();
        // The extra 0.2 carries the game over the end of the cinematic, so the first slice is on
        // its way when a test takes over.
        RunFor(Mapgame_PLST_HoleySwiss::CINEMATIC_DURATION + 0.2f);
        return server;
    }
    Vector3 Spot(std::string_view name) const {
        return arena->FindChild(fmt::format("Spots/{}", name))->GetPosition();
    }
    /// The spots in the order of a hole code.
    std::vector<Vector3> Spots() const {
        // The order has to match the code's digits, from 0 for bottom left to 5 for top right.
        // Swapping two entries would put players on the wrong spots without any error here.
        return {Spot("Bottom Left"),   Spot("Top Left"),     Spot("Top Middle"),
                Spot("Bottom Middle"), Spot("Bottom Right"), Spot("Top Right")};
    }
    /// Stands the local player on a spot that is, or is not, a hole of the falling slice.
    void StandOn(bool hole) {
        // Takes the first digit that fits: for "010010" a hole is spot 1, top left, and solid
        // cheese is spot 0. A failed assertion leaves only this helper, and the test itself runs
        // on.
        const std::string code = game->FallingCode();
        const auto spot = code.find(hole ? '1' : '0');
        ASSERT_NE(spot, std::string::npos);
        Local()->SetPosition(Spots()[spot]);
    }
    /// Until the slice now falling has landed.
    void RunFall() {
        // A landing is seen by the next slice being spawned, so the count is taken first and then
        // waited on to rise. If it does not rise within the limit, the wait fails.
        const int spawned = game->SlicesSpawned();
        ASSERT_TRUE(RunUntil([&] { return game->SlicesSpawned() > spawned; }, 10));
    }

    Ref<SceneObject> arena;
    Ref<Mapgame_PLST_HoleySwiss> game;
};

}

TEST(FallingCheeseSlices, EverySliceHasASuccessorWithoutSharedHolesInEachPoolThatMayFollow) {
    const auto data =
        Assets::Load<MapGame_PLST_HoleySwiss_Data>("world/map_games/falling_cheese/slices");
    const std::vector<Ref<SceneObject>>* pools[] = {
        &data->Easy_CheeseSlice, &data->Medium_CheeseSlice, &data->Hard_CheeseSlice};
    for (size_t pool = 0; pool < 3; ++pool) {
        ASSERT_FALSE(pools[pool]->empty());
        for (const Ref<SceneObject>& slice : *pools[pool]) {
            const std::string code = CodeOf(slice);
            ASSERT_EQ(code.find_first_not_of("01"), std::string::npos) << slice->GetName();
            // A slice may be followed by one of its own pool or of the next harder one: easy by
            // easy or medium, medium by medium or hard, and hard by hard alone, where the cap of 3
            // stops the loop.
            for (size_t next = pool; next < std::min<size_t>(pool + 2, 3); ++next)
                EXPECT_TRUE(std::ranges::any_of(*pools[next],
                                                [&](const Ref<SceneObject>& other) {
                                                    return !SharesHole(code, CodeOf(other));
                                                }))
                    << code << " in pool " << pool << " has no successor in pool " << next;
        }
    }
}

TEST_F(FallingCheeseTest, TheQueueStandsReadyWithoutSharedHolesAndTheMarkersShowTheFirstHoles) {
    Play();
    const auto& queue = game->GetQueue();
    // Compares each slice with the one before it. Without a shared hole, a spot that saves a
    // player from one slice never saves it from the next, so nobody can survive by standing still.
    for (size_t slot = 1; slot < queue.size(); ++slot)
        EXPECT_FALSE(SharesHole(CodeOf(queue[slot]), CodeOf(queue[slot - 1]))) << slot;
    EXPECT_EQ(game->SlicesSpawned(), 1);
    EXPECT_EQ(queue[2]->GetLocalRotation(), Quaternion::Euler({-90, 0, 0})) << "standing";
    EXPECT_EQ(queue[3]->GetLocalRotation(), Quaternion::Identity) << "lying";
    ASSERT_TRUE(game->HasGameStarted());
    const std::string code = game->FallingCode();
    // A marker is on exactly where the falling slice has a hole.
    for (size_t spot = 0; spot < 6; ++spot)
        EXPECT_EQ(game->GetIndicators()[spot]->IsActive(), code[spot] == '1') << spot;
    // The last 0.5 is the x of the one place that Play() sends with the start.
    EXPECT_NEAR(Local()->GetPosition().x, Spot("Bottom Left").x + 1.9f + 0.5f, 0.01f);
    EXPECT_NEAR(game->DropTimestamp(), 3 + Mapgame_PLST_HoleySwiss::CINEMATIC_DURATION, 1e-4f);
}

TEST_F(FallingCheeseTest, ANearestHoleSavesAndOneUnitFromEverySpotCrushes) {
    Play();
    const std::string code = game->FallingCode();
    const std::vector<Vector3> spots = Spots();
    // Bottom left and bottom middle neighbour each other.
    for (const auto& [a, b] :
         {std::pair(0, 3), std::pair(3, 4), std::pair(1, 2), std::pair(2, 5)}) {
        // The point halfway is equally near to both spots, so it tells something only if one is a
        // hole and the other solid. The hole must then win.
        if ((code[a] == '1') == (code[b] == '1'))
            continue;
        EXPECT_FALSE(game->IsCrushedAt((spots[a] + spots[b]) / 2)) << a << " and " << b;
    }
    const size_t solid = code.find('0');
    EXPECT_TRUE(game->IsCrushedAt(spots[solid]));
    // An offset of 0.7 both ways is about 0.99 from the hole and still saves; the next check
    // stands exactly 1 away and is crushed. The limit itself is therefore outside.
    EXPECT_FALSE(game->IsCrushedAt(spots[code.find('1')] + Vector3{0.7f, 0, 0.7f}));
    EXPECT_TRUE(game->IsCrushedAt(spots[code.find('1')] + Vector3{0, 0, -1}));
}

TEST_F(FallingCheeseTest, FallsSurvivedCountUntilAPlayerIsSquashedAndTheResultsShowThem) {
    constexpr uint32_t Gone = 99;
    // Player 99 is listed at the start but not in the room. That logs one error, and the game goes
    // on with a record for that player whose score stays 0.
    Testing::WirePeer server = Play(true, {Gone});
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[PLST_HoleySwissCheese] Player is null for enrolled player [99]."));
    StandOn(true);
    RunFall();
    EXPECT_EQ(game->GetPlayerData(LocalId).Score, 1);
    EXPECT_EQ(game->GetPlayerData(Bo).Score, 1) << "nobody said Bo was crushed";
    EXPECT_EQ(game->GetPlayerData(Gone).Score, 0) << "not in the room";
    // Throws away the frames sent so far, so that the crush message found below can only come from
    // the second fall.
    server.TakeFrames();
    server.Send(HOLEYSWISSCHEESE_CRUSH_PLAYER.ToClient(Bo));
    Pass();
    EXPECT_FALSE(Players()->GetIslandPlayer(Bo)->IsModelWanted());

    // Here the client finds for itself that the local player is under solid cheese, and it must
    // tell the server. The fall adds no point.
    StandOn(false);
    RunFall();
    std::vector<uint32_t> tags;
    for (const IncomingMessage& frame : server.TakeFrames())
        tags.push_back(frame.Tag);
    EXPECT_THAT(tags, testing::Contains(HOLEYSWISSCHEESE_CRUSH_PLAYER.Tag));
    EXPECT_TRUE(game->GetPlayerData(LocalId).IsCrushed);
    EXPECT_EQ(game->GetPlayerData(LocalId).Score, 1);
    EXPECT_EQ(game->GetPlayerData(Bo).Score, 1);
    RunFall();
    EXPECT_EQ(game->GetPlayerData(LocalId).Score, 1) << "out till the end";

    server.Send(MAPGAME_END_GAME.ToClient({}));
    Pass();
    // The average is over all three players, the absent one too: 1 + 1 + 0 over 3 is 0.67, shown
    // as 0.7.
    EXPECT_THAT(Play_MPG_Leaderboard_UIScreen::GetStats(),
                ElementsAre("<b>Slices Dodged:</b> 1", "<b>Average Slices Dodged:</b> 0.7"));
    EXPECT_EQ(Play_MPG_Leaderboard_UIScreen::GetEntries().back().Username, "Player");
    EXPECT_TRUE(Players()->GetIslandPlayer(Bo)->IsModelWanted()) << "all back at the end";
    // A reference to a destroyed object tests as false, so the queue may keep its slots while the
    // slices themselves must be gone.
    for (const Ref<SceneObject>& slice : game->GetQueue())
        EXPECT_FALSE(slice);
    EXPECT_EQ(RewardOnShow(), std::pair(10, 10));
}

namespace {

struct CheeseRewardCase {
    int score, tokens, experience;
};

class FallingCheeseRewards : public FallingCheeseTest,
                             public testing::WithParamInterface<CheeseRewardCase> {};

}

TEST_P(FallingCheeseRewards, GoBySlicesDodged) {
    Testing::WirePeer server = Play();
    // The scores are written straight into the game's records, so no slice has to fall for them.
    // This must come after Play(), which starts the game that keeps them, and before the end
    // message, which pays by them.
    game->GetPlayerData(LocalId).Score = GetParam().score;
    game->GetPlayerData(Bo).Score = 0;
    server.Send(MAPGAME_END_GAME.ToClient({}));
    Pass();
    EXPECT_EQ(RewardOnShow(), std::pair(GetParam().tokens, GetParam().experience));
}

// Scores 4 and 5 lie on either side of a step in the pay, from 10 tokens to 25; each later case
// must pay more than the one before.
INSTANTIATE_TEST_SUITE_P(Scores, FallingCheeseRewards,
                         testing::Values(CheeseRewardCase{4, 10, 10}, CheeseRewardCase{5, 25, 15},
                                         CheeseRewardCase{11, 50, 20}, CheeseRewardCase{32, 75, 25},
                                         CheeseRewardCase{46, 100, 30}));

TEST_F(FallingCheeseTest, LosingTheRoomInPlayTakesTheSlicesAwayAndFreesThePlayers) {
    Testing::WirePeer server = Play();
    server.Send(HOLEYSWISSCHEESE_CRUSH_PLAYER.ToClient(Bo));
    Pass();
    // No end message comes in this case, so leaving the game must itself remove the slices, show
    // Bo's model again and clear the mark that he was crushed.
    MapGameManager::Instance()->AbortLocalMapGame();
    Pass();
    for (const Ref<SceneObject>& slice : game->GetQueue())
        EXPECT_FALSE(slice);
    EXPECT_TRUE(Players()->GetIslandPlayer(Bo)->IsModelWanted());
    EXPECT_FALSE(game->GetPlayerData(Bo).IsCrushed) << "a fresh record";
}

}
