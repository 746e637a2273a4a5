/*
 * Plays the server's side of the chicken game against a spawned arena and checks what the local
 * player sees, reports and earns. The fixture's helpers each send the messages of one stage and
 * let them arrive; the tests use them in the order of a game, from enrolment through the start and
 * a wave of hens to the end. The enrolled flag given at the start separates the two arena tests: a
 * participant reports its position and gains trophy progress, an onlooker does neither. The choice
 * of a reward is tested apart, on a table of its own.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text/text.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "support/island_test.h"
#include "world/map_games/chicken_chaser/chicken_chaser.h"
#include "world/map_games/leaderboard_screen.h"
#include "world/map_games/map_game_manager.h"
#include "world/player/island_player.h"

using namespace NetworkMessages_ChickenChaser;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr uint32_t Bo = 9;

/// The farmyard where the island has it, with Bo in the room.
class ChickenChaserTest : public IslandTest {
protected:
    ChickenChaserTest() {
        arena = Spawn("{from: world/map_games/chicken_chaser/arena, position: [36, 0, 0]}");
        game = arena->GetComponent<MapGame_ZQVU_ChickenChaser>();
        chickens = game->GetChickenManager();
        RunFrames(2);
    }

    std::string Shown(std::string_view path) const {
        return arena->FindChild(path)->GetComponent<Text>()->GetText();
    }
    void Open(Testing::WirePeer& server) {
        server.Send(MAPGAME_START_ENROLL.ToClient({MapGameType::ZQVU_CHICKENCHASER, 60, {}}));
        Pass();
    }
    void Start(Testing::WirePeer& server, bool enrolled) {
        // The start model's 125 seconds show on the clock as 2:05.
        server.Send(MAPGAME_START_GAME.ToClient(
            {enrolled, {LocalId, Bo}, ToWire(ChickenChaserStartModel{125})}));
        Pass();
    }
    /// Two hens: one a second late from the first coop, one from a coop that is not there.
    void Wave(Testing::WirePeer& server) {
        server.Send(CHICKENCHASER_SPAWN_NEXT_WAVE.ToClient(
            {{{1, {26, -7}, {26, -4}, 1, 0}, {2, {30, 0}, {30, 2}, 0, 9}}}));
        Pass();
    }
    void End(Testing::WirePeer& server, int rescued) {
        // The number rescued goes out twice, as the game's total and as the local player's own
        // score. Player 77 is in no room, so the results have to cope with an id that they cannot
        // name.
        server.Send(MAPGAME_TIME_SYNC.ToClient(0));
        server.Send(MAPGAME_END_GAME.ToClient(
            {ToWire(ChickenChaserEndModel{rescued, {{LocalId, rescued}, {Bo, 0}, {77, 3}}})}));
        Pass();
    }
    // Counts the local player's position reports since the frames were last taken, because taking
    // them empties the list.
    int Reports(Testing::WirePeer& server) {
        Pass();
        return int(std::ranges::count_if(server.TakeFrames(), [](const IncomingMessage& frame) {
            return frame.Tag == CHICKENCHASER_UPDATE_PLAYER_POSITION.Tag &&
                   frame.GetModel<UpdatePlayerInfluenceModel>().m_PlayerId == LocalId;
        }));
    }

    Ref<SceneObject> arena;
    Ref<MapGame_ZQVU_ChickenChaser> game;
    Ref<MapGame_ZQVU_ChickenManager> chickens;
};

}

TEST_F(ChickenChaserTest, AParticipantHerdsTheServersChickensAndIsPaidByTheShareRescued) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    Open(server);
    Local()->SetPosition(arena->FindChild("Join Circle")->GetPosition());
    // Standing in the circle makes the client ask for a place, and the server's answer with the
    // same message grants it. The start comes after both.
    Pass(0.2);
    server.Await(ENROLL_PLAYER);
    server.Send(ENROLL_PLAYER.ToClient());
    Pass();
    // Kept from before the start, which sets the speed to 3, to check at the end that the old
    // speed is back.
    const float walking = Local()->GetNavAgent()->GetSpeed();
    Start(server, true);
    EXPECT_EQ(Local()->GetNavAgent()->GetSpeed(), 3);
    EXPECT_EQ(Shown("Chicken HUD/In Game/Playing/Clock/Timer"), "2:05");
    RunFor(4.5);
    EXPECT_LT(Vector3::Distance(Local()->GetPosition(), {34, 0, -6}), 0.5f)
        << "placed at the first start once the cinematic is over";

    Wave(server);
    ASSERT_EQ(chickens->GetChickens().size(), 2u);
    const Ref<MapGame_ZQVU_Chicken> late = chickens->GetChickens()[0];
    const Ref<MeshRenderer> body = late->GetObject()->GetComponent<MeshRenderer>();
    EXPECT_FALSE(body->IsEnabled()) << "still in the coop";
    const Ref<MapGame_ZQVU_ChickenSpawner> coop =
        arena->FindChild("Coops/Coop 1")->GetComponent<MapGame_ZQVU_ChickenSpawner>();
    // The hen is let out one second after the wave, so 1.1 seconds are just past the moment when
    // it shows and its coop opens.
    RunFor(1.1);
    EXPECT_TRUE(body->IsEnabled());
    EXPECT_TRUE(coop->IsOpen());
    // The way from z -7 to z -4 is 3 units, 1.5 seconds at this speed. The hen left at 1.0 and the
    // clock is now at 2.6, so it has arrived. Its place on the wire is x and z in the world, not
    // from the arena, which stands at x 36.
    RunFor(1.5);
    EXPECT_EQ(late->GetObject()->GetPosition(), Vector3(26, 0, -4)) << "2 units a second";
    // The 2.6 seconds since the wave would alone give 13 reports at that rate, so 10 leaves some
    // room.
    EXPECT_GE(Reports(server), 10) << "five reports a second";

    server.Send(CHICKENCHASER_UPDATE_CHICKEN_DESTINATION.ToClient({{{1, {0, 0}, {28, -2}}}}));
    // The local player is named twice for hen 1 and once for hen 44, which was never spawned.
    // Progress goes up by each mention, 3 in all, while the count of saved hens rises by one.
    server.Send(CHICKENCHASER_RESCUE_CHICKEN.ToClient({1, {LocalId, Bo, LocalId}}));
    server.Send(CHICKENCHASER_RESCUE_CHICKEN.ToClient({44, {LocalId}}));
    // Must be read before Pass(), which is when the rescues sent above take effect.
    const int before = Hub::TrophyProgress::Current()->GetProgress("ZQVU_CHICKENS");
    Pass();
    EXPECT_EQ(Hub::TrophyProgress::Current()->GetProgress("ZQVU_CHICKENS"), before + 3)
        << "twice for the first, once for a hen that is not here";
    EXPECT_EQ(Shown("Chicken HUD/In Game/Playing/Saved/Count"), "1/2");
    // Hen 1 is already rescued, so this order must not take it out of the pen.
    server.Send(CHICKENCHASER_UPDATE_CHICKEN_DESTINATION.ToClient({{{1, {0, 0}, {20, 0}}}}));
    Pass();
    EXPECT_NE(late->GetDestination(), Vector3(20, 0, 0)) << "a rescued hen wanders the pen";
    RunFor(5);
    EXPECT_FALSE(coop->IsOpen());

    End(server, 1);
    EXPECT_THAT(Play_MPG_Leaderboard_UIScreen::GetEntries(),
                ElementsAre(testing::Field(&LeaderboardEntry::Score, "1"),
                            testing::Field(&LeaderboardEntry::Username, "redcat1")))
        << "nobody of that id";
    EXPECT_THAT(Play_MPG_Leaderboard_UIScreen::GetStats(),
                ElementsAre("<b>Chickens Herded:</b> 1", "<b>Total Chickens Herded:</b> 1"));
    // One hen of two is a share of exactly 0.5, which is enough to reach that row.
    EXPECT_EQ(RewardOnShow(), std::pair(15, 30)) << "half of them: the 0.5 row";
    EXPECT_EQ(Local()->GetNavAgent()->GetSpeed(), walking) << "the game's speed is taken back";
    RunFor(0.3);
    EXPECT_THAT(arena->FindChild("Chickens")->GetChildren(), IsEmpty());
    EXPECT_EQ(chickens->ChickensRescued(), 0);
    // The pay goes to a backend that the test does not have.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Couldn't connect to server")));
}

TEST_F(ChickenChaserTest, AnOnlookerSeesTheChickensAndIsLeftWithNoneOfThemAfterwards) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    Open(server);
    Start(server, false);
    Wave(server);
    // Names the local player as the rescuer although it is not enrolled: the hen counts as
    // rescued, but no trophy progress may come of it. Hen 2 is the one whose coop does not exist,
    // and it can be rescued all the same.
    server.Send(CHICKENCHASER_RESCUE_CHICKEN.ToClient({2, {LocalId}}));
    const int before = Hub::TrophyProgress::Current()->GetProgress("ZQVU_CHICKENS");
    // The call also lets the rescue arrive, so it has to come before the checks below.
    EXPECT_EQ(Reports(server), 0);
    EXPECT_EQ(chickens->ChickensRescued(), 1);
    EXPECT_EQ(Hub::TrophyProgress::Current()->GetProgress("ZQVU_CHICKENS"), before);
    End(server, 1);
    RunFor(0.3);
    EXPECT_THAT(arena->FindChild("Chickens")->GetChildren(), IsEmpty());
    EXPECT_EQ(chickens->ChickensRescued(), 0) << "the next game counts from nothing";
    // A second game of the same two hens must total 2; a total of 4 would mean that the first wave
    // was carried over.
    Open(server);
    Start(server, false);
    Wave(server);
    EXPECT_EQ(chickens->TotalChickens(), 2);
}

TEST(ChickenChaserRewards, TheHighestRowReachedPaysAndOfEqualRowsTheLater) {
    const std::vector<ChickenRewardData> table{{0.25f, 5, 1}, {0.5f, 10, 2}, {0.5f, 12, 3}};
    // A share equal to a row's own reaches it, as 0.25 pays 5. At 0.6 both rows of 0.5 are reached
    // and the later pays 12, and 0.2 reaches none, so it pays nothing.
    for (const auto [fraction, tokens] : {std::pair{0.6f, 12}, {0.25f, 5}, {0.2f, 0}, {1.f, 12}})
        EXPECT_EQ(MapGame_ZQVU_ChickenChaser::ChooseReward(table, fraction).TokenReward, tokens)
            << fraction;
}
