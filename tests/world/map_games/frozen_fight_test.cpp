/*
 * Plays the server's side of the frozen fight and checks what the local game makes of it. A test
 * enters a room, sends messages through the wire peer, lets a Pass handle them, and then reads the
 * game's state or the tags it sent back. EnterRoom has to come before Start, which talks through
 * the peer that EnterRoom returns. A derived fixture goes on to the screens that open at the end
 * of a game and taps Done with a simulated mouse.
 */
#include "engine/input/input_feed.h"
#include "engine/render/particles.h"
#include "engine/ui/canvas/screen_points.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "network/wire/map_games/frozen_fight_messages.h"
#include "support/island_test.h"
#include "ui/screens/event_ui_screen.h"
#include "world/map_games/frozen_fight/frozen_fight.h"
#include "world/map_games/leaderboard_screen.h"
#include "world/map_games/map_game_manager.h"
#include "world/player/island_player.h"

namespace FrozenFightTests {

using namespace NetworkMessages_FrozenFight;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vector3 Arena{20, 0, 0};
constexpr uint32_t Bo = 9;

/// The frozen fight in its arena, the local player enrolled with Bo and as many others as asked.
class FrozenFightTest : public IslandTest {
protected:
    FrozenFightTest() {
        arena =
            Spawn(fmt::format("{{from: world/map_games/frozen_fight/arena, position: [{}, 0, {}]}}",
                              Arena.x, Arena.z));
        game = arena->GetComponent<TLMR_FrozenFight>();
        RunFrames(2);
    }

    /// Bo and `others` more in the room.
    static std::vector<NetworkObjectModel> Visitors(int others = 0) {
        // The others get the ids from 20 up, the same that Start gives them, so both must be
        // passed the same count.
        std::vector<NetworkObjectModel> visitors{Visitor(Bo, "redcat1")};
        for (int other = 0; other < others; ++other)
            visitors.push_back(Visitor(uint32_t(20 + other), fmt::format("visitor{}", other)));
        return visitors;
    }
    /// Play begins for everyone in the room, each with a spawn pair.
    void Start(Testing::WirePeer& server, int others = 0, bool enrolled = true) {
        std::vector<uint32_t> players{LocalId, Bo};
        // Two numbers a player, in the order of the ids in players: the local player's pair is
        // (0.5, 0.5) and Bo's is (-1.5, 0.5).
        FrozenFightSettings settings{{0.5f, 0.5f, -1.5f, 0.5f}};
        for (int other = 0; other < others; ++other) {
            players.push_back(uint32_t(20 + other));
            settings.PlayerSpawnPositions.insert(settings.PlayerSpawnPositions.end(), {0, 0});
        }
        server.Send(MAPGAME_START_ENROLL.ToClient({MapGameType::TLMR_FROZENFIGHT, 60, {}}));
        Pass();
        if (enrolled) {
            game->EnrolPlayer();
            server.Send(ENROLL_PLAYER.ToClient());
            Pass();
        }
        server.Send(MAPGAME_START_GAME.ToClient({enrolled, players, ToWire(settings)}));
        Pass();
    }
    std::vector<uint32_t> TakeTags(Testing::WirePeer& server) {
        // The Pass lets what the game has just sent arrive before the frames are taken. Taking
        // them uses them up, so a call also serves to clear out earlier traffic.
        Pass();
        std::vector<uint32_t> tags;
        for (const IncomingMessage& frame : server.TakeFrames()) {
            // Lower tags are left out, so that other traffic in the room cannot upset a test's
            // exact list.
            if (frame.Tag >= 900)
                tags.push_back(frame.Tag);
        }
        return tags;
    }
    Ref<SceneObject> Child(std::string_view path) const { return arena->FindChild(path); }

    Ref<SceneObject> arena;
    Ref<TLMR_FrozenFight> game;
};

}

// The 11 others, Bo and the local player make 13. With 8 cells of width 1 to a side there are 8 *
// 8 = 64 cells, and a wall's middle lies 8 / 2 + 0.5 = 4.5 from the centre.
TEST_F(FrozenFightTest, ThirteenPlayersGetAnEightCellGridWithTwentyFourSpots) {
    Testing::WirePeer server = EnterRoom(Visitors(11));
    Start(server, 11);
    ASSERT_EQ(game->GridSize(), 8);
    EXPECT_EQ(Child("Walls/Top")->GetLocalScale(), Vector3(8, 1, 1));
    EXPECT_EQ(Child("Walls/Top")->GetLocalPosition(), Vector3(0, 0, -4.5f));
    EXPECT_EQ(Child("Walls/Left")->GetLocalPosition(), Vector3(4.5f, 0, 0));
    EXPECT_EQ(Child("Cells")->GetChildCount(), 64);
    ASSERT_EQ(game->GlacimpSpots().size(), 24u);
    // In the world this is (22.5, 0, -4.5), half a cell outside the grid's edge at z = -4 and in
    // the column that the snowball then follows.
    EXPECT_EQ(game->GlacimpSpots()[9]->GetObject()->GetPosition(), Arena + Vector3(2.5f, 0, -4.5f));
    EXPECT_EQ(Local()->GetPosition().x, Arena.x + 0.5f) << "on its spawn pair";

    // Spot 9's snowball rolls up its column in 8 s, on the game clock.
    server.Send(FROZENFIGHT_SCHEDULE_SNOWBALL.ToClient(
        ScheduledSnowballModel(game->CurrentTime() + 0.1f, game->CurrentTime() + 8.1f, 9)));
    server.Send(FROZENFIGHT_SCHEDULE_SNOWBALL.ToClient(ScheduledSnowballModel(0, 8, 24)));
    Pass();
    EXPECT_EQ(game->ScheduledSnowballs().size(), 1u) << "no spot 24";
    RunFor(0.3f);
    // The ball's start lay 0.1 s ahead, so after 0.3 s it is rolling; its life is the difference
    // of its two times, 8.1 - 0.1 = 8 s.
    ASSERT_EQ(game->SnowballParent()->GetChildCount(), 1);
    const auto snowball =
        game->SnowballParent()->GetChildren()[0]->GetComponent<MapGame_TLMR_FrozenFight_Snowball>();
    EXPECT_EQ(snowball->GetStartPoint(), Vector3(2.5f, 0.5f, -4));
    EXPECT_EQ(snowball->GetEndPoint(), Vector3(2.5f, 0.5f, 4));
    EXPECT_FLOAT_EQ(snowball->GetLifeTime(), 8);
    // The ball counts as soon as it is out, with nearly all of its 8 s still to run.
    EXPECT_EQ(game->SnowballsDodged(), 1);
}

TEST_F(FrozenFightTest, TwoHitsInAMomentTurnAPlayerWhoThenThrowsOnlyFromFreeSpots) {
    Testing::WirePeer server = EnterRoom(Visitors());
    Start(server);
    TakeTags(server);
    game->LocalPlayerHit();
    RunFor(1.2f);
    game->LocalPlayerHit();
    EXPECT_THAT(TakeTags(server), ElementsAre(906, 906)) << "the first had run out";
    EXPECT_FALSE(game->IsLocalPlayerGlacimp());
    // Only the Pass in TakeTags lies between this hit and the last, so the two fall together: 907
    // goes out in place of another 906, and the player is no longer snowed in.
    game->LocalPlayerHit();
    EXPECT_THAT(TakeTags(server), ElementsAre(907));
    EXPECT_TRUE(game->IsLocalPlayerGlacimp());
    EXPECT_FALSE(game->IsSnowedIn(LocalId));

    // Bo's report from his own client slows him down here.
    server.Send(FROZENFIGHT_PLAYER_SNOWED_IN.ToClient(Bo));
    Pass();
    EXPECT_TRUE(game->IsSnowedIn(Bo));

    // The ball rolls only in 2 s, but its spot is taken from the moment it is scheduled.
    server.Send(FROZENFIGHT_SCHEDULE_SNOWBALL.ToClient(
        ScheduledSnowballModel(game->CurrentTime() + 2, game->CurrentTime() + 7, 3)));
    Pass();
    game->RequestSpot(3);
    EXPECT_THAT(TakeTags(server), IsEmpty()) << "spot 3 is busy";
    // The server gives no answer here, so the request stays open: the markers of all spots are
    // hidden, and a request for spot 5 is not sent.
    game->RequestSpot(4);
    EXPECT_THAT(TakeTags(server), ElementsAre(905));
    for (const auto& spot : game->GlacimpSpots())
        EXPECT_FALSE(spot->AvailableVisual()->GetObject()->IsActive()) << "while waiting";
    game->RequestSpot(5);
    EXPECT_THAT(TakeTags(server), IsEmpty()) << "still waiting";
}

TEST_F(FrozenFightTest, TheResultsShowEachTimeInMinutesAndSecondsAndTheArenaGoes) {
    Testing::WirePeer server = EnterRoom(Visitors());
    Start(server);
    FrozenFightResults results;
    // Times are in seconds and the fraction is cut off: 125.7 is 2 minutes and 5.7 seconds, shown
    // as 2:05.
    results.m_GlacimpTimes[Bo] = 125.7f;
    results.m_GlacimpTimes[LocalId] = 300;
    server.Send(MAPGAME_TIME_SYNC.ToClient(0));
    server.Send(MAPGAME_END_GAME.ToClient({ToWire(results)}));
    Pass();
    // Handed over shortest first; the screen puts the highest first.
    EXPECT_THAT(Play_MPG_Leaderboard_UIScreen::GetEntries(),
                ElementsAre(testing::AllOf(testing::Field(&LeaderboardEntry::Score, "2:05"),
                                           testing::Field(&LeaderboardEntry::Username, "redcat1")),
                            testing::Field(&LeaderboardEntry::Score, "5:00")));
    EXPECT_THAT(Play_MPG_Leaderboard_UIScreen::GetStats(),
                ElementsAre("<b>Snowballs Dodged:</b> 0"));
    EXPECT_TRUE(game->GlacimpSpots().empty());
    EXPECT_FALSE(Child("Walls/Top")->IsActive());
}

/// The end opens the reward screen as well as the results; Done is tapped as soon as both are up.
class FrozenFightEndTest : public FrozenFightTest {
protected:
    void EndAndTapDone() {
        Testing::WirePeer& server = room.emplace(EnterRoom(Visitors()));
        Start(server);
        server.Send(MAPGAME_END_GAME.ToClient({ToWire(FrozenFightResults{})}));
        Pass();
        for (int frame = 0; frame < 600 && !(results->IsOpen() && rewards->IsOpen()); ++frame)
            Pass();
        ASSERT_TRUE(results->IsOpen() && rewards->IsOpen());
        // The results see the state of the reward screen in the frame after it changes.
        Pass();
        const Ref<SceneObject> done =
            results->GetUIScreenCanvas()->GetObject()->FindChild("Content/Window/Body/Done");
        // The press and the release come in different frames, so that the button sees the mouse go
        // down and then up.
        InputFeed::MoveMouse(ScreenPoints::GetScreenRect(done->GetRect()).Center());
        InputFeed::PressMouse();
        Pass();
        InputFeed::ReleaseMouse();
        Second();
    }

    /// Lets a screen's transitions end, the room kept up.
    static void Second() {
        for (int frame = 0; frame < 60; ++frame)
            Pass();
    }

    // Kept in the fixture so that the room outlives EndAndTapDone and lasts while the test checks
    // the screens.
    std::optional<Testing::WirePeer> room;
    Ref<vyxEventUI_ScreenObject> results =
        Assets::Load<vyxEventUI_ScreenObject>("world/map_games/results");
    Ref<vyxEventUI_ScreenObject> rewards =
        Assets::Load<vyxEventUI_ScreenObject>("hub/progress/rewards/rewards");
};

TEST_F(FrozenFightEndTest, WithNoCardTheRewardScreenGoesUnseenAndDoneClosesTheResults) {
    EndAndTapDone();
    EXPECT_FALSE(rewards->IsOpen());
    EXPECT_FALSE(results->IsOpen());
    // The pay goes to a backend that the test does not have.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Couldn't connect to server")));
}

TEST_F(FrozenFightEndTest, ACardThatIsUpKeepsDoneCoveredUntilItIsCollected) {
    Hub::Play_Rewards_UIScreen::AddReward(Hub::RewardScreenData::OfTokens(5));
    EndAndTapDone();
    EXPECT_TRUE(results->IsOpen());
    rewards->GetAttachedScript<Hub::Play_Rewards_UIScreen>()->OnCollectButton_Clicked();
    Second();
    EXPECT_FALSE(rewards->IsOpen());
    // The tap on Done that the card covered is lost, not kept for later: the results stay open.
    EXPECT_TRUE(results->IsOpen());
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Couldn't connect to server")));
}

TEST_F(FrozenFightTest, LosingTheRoomInPlayFreesATurnedPlayerAndTakesTheArenaAway) {
    Testing::WirePeer server = EnterRoom(Visitors());
    Start(server);
    server.Send(FROZENFIGHT_PLAYER_SNOWED_IN.ToClient(Bo));
    Pass();
    game->LocalPlayerHit();
    game->LocalPlayerHit();
    ASSERT_TRUE(game->IsLocalPlayerGlacimp());
    ASSERT_TRUE(Local()->IsUncontrollable().Get(game));

    // The loss reaches the game through the manager; the server sends no results and no end.
    MapGameManager::Instance()->AbortLocalMapGame();
    Pass();
    EXPECT_FALSE(Local()->IsUncontrollable().Get(game));
    EXPECT_TRUE(Local()->IsModelWanted());
    EXPECT_TRUE(Players()->GetIslandPlayer(Bo)->IsModelWanted());
    EXPECT_FALSE(game->IsLocalPlayerGlacimp());
    EXPECT_FALSE(game->IsSnowedIn(Bo));
    EXPECT_TRUE(game->GlacimpSpots().empty());
    EXPECT_FALSE(Child("Walls/Top")->IsActive());
    EXPECT_EQ(game->GetGameState(), MapGameState::INACTIVE);
}

TEST_F(FrozenFightTest, AnOnlookerBuildsNoGridAndSeesThePlayersReturn) {
    Testing::WirePeer server = EnterRoom(Visitors());
    Start(server, 0, false);
    EXPECT_TRUE(game->GlacimpSpots().empty());
    // An onlooker's game clock stands still: a second of running leaves it exactly where it was.
    const float clock = game->CurrentTime();
    RunFor(1);
    EXPECT_EQ(game->CurrentTime(), clock);
    server.Send(MAPGAME_END_GAME.ToClient({}));
    Pass();
    EXPECT_TRUE(Players()->GetIslandPlayer(Bo)->IsModelWanted());
}

}
