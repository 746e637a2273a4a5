/*
 * Plays the yarn game from the client's side while a scripted peer stands in for the server, then
 * reads the outcome off creatures, yarn, players, HUD and results screen. Rounds start through
 * Start, which enrols the local player if asked and begins play; after that the server's messages
 * spawn waves, latch creatures onto players and confirm pick-ups, throws and saves. The client
 * asks, and its state changes when the answer comes, so tests look both at frames sent and at
 * state before and after the reply. Timing matters throughout: the opening cinematic must run out
 * before the HUD clock shows, and creatures need their landing time before they stand idle. The
 * last test checks the reward choice alone, without a scene.
 */
#include "engine/animation/animator/animator.h"
#include "engine/animation/timeline/timeline_player.h"
#include "engine/input/input_feed.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/ui/text/text.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "support/island_test.h"
#include "world/map_games/leaderboard_screen.h"
#include "world/map_games/map_game_manager.h"
#include "world/map_games/vorpuff/vorpuff_creatures.h"
#include "world/map_games/vorpuff/vorpuff_mania.h"
#include "world/player/island_player.h"

namespace VorpuffManiaTests {

using namespace NetworkMessages_VorpuffMania;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr uint32_t Bo = 9;
// Walking speed of a player whom no creature holds during play. A held player drops to 1, and the
// speed from before the game comes back at its end.
constexpr float GameSpeed = 2.5f;

/// The meadow where the island has it, with Bo in the room.
class VorpuffManiaTest : public IslandTest {
protected:
    // The arena's middle is at x -34, z 0 in the world, and the positions in the server's messages
    // are world x and z, not offsets from the arena. That is why the tests' coordinates cluster
    // around -34.
    VorpuffManiaTest() {
        arena = Spawn("{from: world/map_games/vorpuff_mania/arena, position: [-34, 0, 0]}");
        game = arena->GetComponent<MapGame_ZQVU_VorpuffMania>();
        creatures = game->GetVorpuffManager();
        yarn = game->GetYarnManager();
        RunFrames(2);
    }

    std::string Shown(std::string_view path) const {
        return arena->FindChild(path)->GetComponent<Text>()->GetText();
    }
    bool IsShown(std::string_view path) const { return arena->FindChild(path)->IsActive(); }
    static bool Flag(const Ref<IslandPlayer>& player, std::string_view name) {
        return player->GetAnimator()->GetBool(name);
    }
    // Looks Bo up by owner id. That is a different number from the networked object's id, which
    // throw requests carry.
    Ref<IslandPlayer> BoPlayer() const { return Players()->GetIslandPlayerByOwnerID(Bo); }

    /// Enrolment opens, and the local player joins unless only watching; then play begins.
    void Start(Testing::WirePeer& server, bool enrolled, std::vector<uint32_t> players = {}) {
        server.Send(MAPGAME_START_ENROLL.ToClient({MapGameType::ZQVU_VORPUFFMANIA, 60, {}}));
        Pass();
        if (enrolled) {
            // The client asks to enrol because it stands in the circle, so the player has to be
            // there, with time for the game to notice, before the server waits for the request.
            // Answering before the request came would skip the step under test.
            Local()->SetPosition(arena->FindChild("Join Circle")->GetPosition());
            Pass(0.2);
            server.Await(ENROLL_PLAYER);
            server.Send(ENROLL_PLAYER.ToClient());
            Pass();
        }
        // The default list names the local player even for an onlooker, so the flag at the head of
        // the start message is what tells the client whether it takes part.
        if (players.empty())
            players = {LocalId, Bo};
        server.Send(
            MAPGAME_START_GAME.ToClient({enrolled, players, ToWire(VorpuffStartGameModel{140})}));
        Pass();
    }
    // Sends one frame and lets the client handle it, so that a check on the next line sees its
    // effect. Tests call server.Send directly where two messages should be handled together.
    void Send(Testing::WirePeer& server, ByteSpan frame) {
        server.Send(frame);
        Pass();
    }
    Ref<Vorpuff> Creature(const std::string& id) const { return creatures->Find(id); }
    Ref<Yarn> Ball(const std::string& id) const { return yarn->Find(id); }
    Vector3 At(const std::string& id) const { return Creature(id)->GetObject()->GetPosition(); }
    /// The frames of that tag that the client sent.
    template <class Message>
    std::vector<typename Message::Received> SentOf(Testing::WirePeer& server,
                                                   const Message& message) {
        // Passing time first lets requests still on their way arrive. Taking the frames empties
        // the peer's list, and frames with other tags are dropped, so a call also serves to clear
        // old traffic, and two calls in a row for different tags do not see the same frames.
        Pass();
        std::vector<typename Message::Received> found;
        for (const IncomingMessage& frame : server.TakeFrames()) {
            if (frame.Tag == message.Tag)
                found.push_back(frame.GetModel<typename Message::Received>());
        }
        return found;
    }

    Ref<SceneObject> arena;
    Ref<MapGame_ZQVU_VorpuffMania> game;
    Ref<VorpuffManager> creatures;
    Ref<YarnManager> yarn;
};

}

// One round from enrolment to payout. The steps build on each other: the saves made with the first
// yarn feed the reward at the end, and the one pounce on the local player decides the trophy.
TEST_F(VorpuffManiaTest, APlayerFreesAFriendWithYarnAndIsPaidByTheRoomsTierAndOwnSaves) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    // Read before Start, because the game sets its own speed at once; the end of the round has to
    // restore this value.
    const float walking = Local()->GetNavAgent()->GetSpeed();
    Start(server, true);
    const Ref<IslandPlayer> local = Local();
    EXPECT_EQ(local->GetNavAgent()->GetSpeed(), GameSpeed);
    EXPECT_EQ(Shown("Vorpuff HUD/In Game/Playing/Soon/Label"),
              "Great job!\nWave 1 starting soon...")
        << "no creature is loose before the first wave";
    EXPECT_FALSE(IsShown("Vorpuff HUD/In Game/Playing/Clock")) << "during the cinematic";
    // Outlasts the cinematic that two players get; the clock is hidden until then.
    RunFor(5.2);
    EXPECT_TRUE(IsShown("Vorpuff HUD/In Game/Playing/Clock/Timer"));
    EXPECT_LT(Vector3::Distance(local->GetPosition(), {-27, 0, -3}), 0.5f) << "at the first start";

    // A wave with a creature that is already there once more.
    Send(server,
         VORPUFFMANIA_SPAWN_NEXT_WAVE.ToClient(
             {40, {{"v1", {-34, 0}}, {"v2", {-36, -4}}, {"v1", {-30, 0}}}, {{"y1", {-30, -3}}}}));
    // Three entries but two ids: the second v1 is ignored, neither counted nor moved. The landing
    // check below finds v1 at x -34 from its first entry, not at -30 from the repeated one.
    EXPECT_EQ(creatures->TotalVorpuffs(), 2);
    // Held until the end of the test, where the reference reads false once its creature has been
    // destroyed.
    const Ref<Vorpuff> first = Creature("v1");
    EXPECT_EQ(first->GetState(), VorpuffState::SPAWNING);
    EXPECT_EQ(Shown("Vorpuff HUD/In Game/Playing/Loose/Count"), "2");
    EXPECT_EQ(Shown("Vorpuff HUD/In Game/Playing/Wave/Number"), "1");
    EXPECT_EQ(Shown("Vorpuff HUD/In Game/Playing/Clock/Timer"), "0:40");
    EXPECT_FALSE(IsShown("Vorpuff HUD/In Game/Playing/Soon"));
    // A crouch of 0.5 s and a leap of 1 s make 1.5 s, so 1.55 s is just past the landing.
    RunFor(1.55);
    EXPECT_EQ(Creature("v1")->GetState(), VorpuffState::IDLE) << "landed after crouch and leap";
    EXPECT_EQ(At("v1"), Vector3(-34, 0, 0));

    // Bo is pounced on twice; the second creature sits at the second offset.
    Send(server, VORPUFFMANIA_ENSNARE_PLAYER.ToClient({"v1", Bo}));
    Send(server, VORPUFFMANIA_ENSNARE_PLAYER.ToClient({"v2", Bo}));
    const Ref<IslandPlayer> bo = BoPlayer();
    // A second creature does not slow the player further: the speed is 1 however many hold on.
    EXPECT_EQ(bo->GetNavAgent()->GetSpeed(), 1);
    EXPECT_TRUE(Flag(bo, "VorpuffAttack"));
    // Each creature takes the next free offset on its victim, in the order in which they latched
    // on, so that two do not sit in the same place.
    EXPECT_EQ(Creature("v1")->CurrentPounceOffset(), Creature("v1")->PounceOffsets()[0]);
    EXPECT_EQ(Creature("v2")->CurrentPounceOffset(), Creature("v2")->PounceOffsets()[1]);

    // The local player's pick-up waits for the server, and the tap of the pick-up throws nothing.
    RunFor(0.5);
    // IsThrown also covers the drop from above when a wave brings the yarn, so it must read false
    // before this counts as yarn lying on the ground.
    EXPECT_FALSE(Ball("y1")->IsThrown()) << "it has fallen onto its spot";
    // StartPickup sends a request and changes nothing on the yarn; IsPickedup stays false until
    // the server's own pick-up message arrives.
    Ball("y1")->StartPickup(local);
    const auto asked = SentOf(server, VORPUFFMANIA_PICKUP_YARN);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].m_PlayerId, LocalId);
    EXPECT_FALSE(Ball("y1")->IsPickedup);
    // The button goes down before the pick-up is confirmed and comes up after it. That release
    // belongs to the tap that picked the yarn up, so it must not count as a throw at the ground
    // under the pointer.
    InputFeed::MoveMouse(Camera::Main()->WorldToScreenPoint({-33, 0, -2}).XY());
    InputFeed::PressMouse();
    Send(server, VORPUFFMANIA_PICKUP_YARN.ToClient({"y1", LocalId}));
    InputFeed::ReleaseMouse();
    EXPECT_THAT(SentOf(server, VORPUFFMANIA_THROW_YARN), IsEmpty());
    EXPECT_TRUE(Ball("y1")->IsPickedup);
    EXPECT_TRUE(Flag(local, "HoldYarn"));
    EXPECT_TRUE(local->IsUncontrollable());

    // A tap on the ground asks for a throw there; the yarn flies only when the server says so.
    const Vector3 bo_at = bo->GetPosition();
    // This tap begins after the yarn is in hand, so it does ask for a throw.
    TapAt(bo_at);
    const auto throws = SentOf(server, VORPUFFMANIA_THROW_YARN);
    ASSERT_EQ(throws.size(), 1u);
    EXPECT_EQ(throws[0].m_YarnId, "y1");
    EXPECT_EQ(throws[0].m_PlayerId, local->GetObjectID()) << "the networked object, not the owner";
    EXPECT_NEAR(throws[0].m_EndPos.x, bo_at.x, 0.3f);
    // The wire's end position has two coordinates, and its y carries the world's z.
    EXPECT_NEAR(throws[0].m_EndPos.y, bo_at.z, 0.3f);
    EXPECT_TRUE(Ball("y1")->IsPickedup);
    Send(server, VORPUFFMANIA_THROW_YARN.ToClient({"y1", 1, {}, {bo_at.x, bo_at.z}}));
    EXPECT_TRUE(Ball("y1")->IsThrown());
    RunFrames(2);
    EXPECT_FALSE(Flag(local, "HoldYarn")) << "a frame after letting go";
    // Letting go swaps the open-ended hold of the pick-up for a short timed one. Both must be over
    // by now, or the player would stay stuck after each throw.
    RunFor(0.25);
    EXPECT_FALSE(local->IsUncontrollable()) << "the timed hold ends the pick-up's too";

    // The landing frees Bo from both: two saves of the local player's.
    Send(server, VORPUFFMANIA_SAVE_VORPUFFS.ToClient({"y1", {"v1", "v2", "v9"}}));
    // Three ids were sent, but v9 does not exist, so two saves count. They are the local player's
    // because the local player threw y1.
    EXPECT_EQ(game->PlayerSaves(), 2);
    EXPECT_EQ(creatures->VorpuffsSaved(), 2);
    EXPECT_EQ(Creature("v1")->GetState(), VorpuffState::RESCUED);
    // Both creatures let go in the same message, and with no holder left the speed returns to the
    // game's, not to the walking speed from before the round.
    EXPECT_EQ(bo->GetNavAgent()->GetSpeed(), GameSpeed);
    EXPECT_FALSE(Flag(bo, "VorpuffAttack"));
    EXPECT_FALSE(Ball("y1")->GetObject()->IsActive());
    RunFrames(2);
    EXPECT_EQ(Shown("Vorpuff HUD/In Game/Playing/Saves/Count"), "2");
    EXPECT_EQ(Shown("Vorpuff HUD/In Game/Playing/Soon/Label"),
              "Great job!\nWave 2 starting soon...");

    // Bo frees the local player: no save of the local player's.
    Send(server,
         VORPUFFMANIA_SPAWN_NEXT_WAVE.ToClient({45, {{"v3", {-30, -3}}}, {{"y2", {-29, -1}}}}));
    // Lets v3 land before it is made to latch on.
    RunFor(1.6);
    Send(server, VORPUFFMANIA_ENSNARE_PLAYER.ToClient({"v3", LocalId}));
    EXPECT_EQ(local->GetNavAgent()->GetSpeed(), 1);
    Ball("y2")->StartPickup(local);
    EXPECT_THAT(SentOf(server, VORPUFFMANIA_PICKUP_YARN), IsEmpty()) << "held by a Vorpuff";
    EXPECT_THAT(m_Log.TakeInfos(), testing::IsSupersetOf({"Pickup1", "Pickup2"}));
    Send(server, VORPUFFMANIA_PICKUP_YARN.ToClient({"y2", Bo}));
    Send(server, VORPUFFMANIA_THROW_YARN.ToClient({"y2", 2, {}, {-28, -3}}));
    Send(server, VORPUFFMANIA_SAVE_VORPUFFS.ToClient({"y2", {"v3"}}));
    // Bo threw y2, so v3 adds to the room's saves, now 3, and leaves the local player's at 2.
    EXPECT_EQ(game->PlayerSaves(), 2);
    EXPECT_EQ(local->GetNavAgent()->GetSpeed(), GameSpeed);

    // Trophy progress is compared with its value from before the end message rather than with a
    // fixed number. It must not move here, as the local player was pounced on once.
    const int noPounce = Hub::TrophyProgress::Current()->GetProgress("ZQVU_NO_POUNCE");
    server.Send(MAPGAME_TIME_SYNC.ToClient(0));
    // The end model holds four parallel lists, one column per player: id, saves, accuracy and
    // times pounced on. The local player's column reads 2, 100 and 1. Id 77 has the most saves but
    // matches nobody in the room, so it gets no leaderboard entry.
    Send(server, MAPGAME_END_GAME.ToClient({ToWire(
                     VorpuffEndGameModel{{LocalId, Bo, 77}, {2, 1, 4}, {100, 50, 0}, {1, 2, 0}})}));
    EXPECT_THAT(Play_MPG_Leaderboard_UIScreen::GetEntries(),
                ElementsAre(testing::Field(&LeaderboardEntry::Username, "bluefox1"),
                            testing::Field(&LeaderboardEntry::Username, "redcat1")))
        << "nobody of that id";
    EXPECT_THAT(Play_MPG_Leaderboard_UIScreen::GetStats(),
                ElementsAre("<b>Vorpuffs Saved:</b> 2", "<b>Yarn Throw Accuracy:</b> 100%",
                            "<b>Times Pounced On:</b> 1"));
    EXPECT_EQ(Hub::TrophyProgress::Current()->GetProgress("ZQVU_NO_POUNCE"), noPounce);
    // The tier goes by what the room saved, 3 of 3, while the extra on top goes by the local
    // player's own 2.
    EXPECT_EQ(RewardOnShow(), std::pair(25 + 1, 50 + 2))
        << "all 3 saved reach the top tier; 2 saves add 1 token and 2 XP";
    EXPECT_EQ(local->GetNavAgent()->GetSpeed(), walking) << "the speed before the game";
    RunFor(0.3);
    EXPECT_THAT(creatures->Vorpuffs(), IsEmpty());
    EXPECT_THAT(yarn->YarnList(), IsEmpty());
    EXPECT_FALSE(first) << "gone from the scene";
    // Each also accepts an empty list, so this allows failed connections in the log and nothing
    // else.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Couldn't connect to server")));
}

// Follows single creatures through walking, pouncing, latching on and letting go. A player is free
// again when the last holder leaves, however it leaves.
TEST_F(VorpuffManiaTest, WalksArriveExactlyAndPouncesLandFreeAndALeapBackOrHopOffLetsGo) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    Start(server, true);
    RunFor(5.2);
    Send(server, VORPUFFMANIA_SPAWN_NEXT_WAVE.ToClient(
                     {40, {{"v1", {-34, 0}}, {"v2", {-36, -4}}, {"v3", {-30, -4}}}, {}}));
    RunFor(1.6);

    // v1 has 6 units to walk at one unit a second, so it is still short of the goal after 5.9 s
    // and exactly on it after 6.1 s. The unknown v8 must not upset the rest of the message.
    Send(server, VORPUFFMANIA_VORPUFF_UPDATE.ToClient({{{"v1", {-34, -6}}, {"v8", {0, 0}}}}));
    EXPECT_EQ(Creature("v1")->GetState(), VorpuffState::FOLLOWING);
    RunFor(5.9);
    EXPECT_GT(At("v1").z, -6);
    RunFor(0.2);
    EXPECT_EQ(At("v1"), Vector3(-34, 0, -6)) << "a unit a second, never past it";
    EXPECT_EQ(Creature("v1")->GetState(), VorpuffState::IDLE);

    Send(server, VORPUFFMANIA_VORPUFF_POUNCE.ToClient({"v2", {-36, -4}, {-32, -1}}));
    // The crouch takes 0.5 s, and another 0.5 s is half of the one-second leap, where it is
    // highest.
    RunFor(0.5 + 0.5);
    EXPECT_NEAR(At("v2").y, 2, 0.1f) << "the peak of the leap, after the crouch";
    RunFor(0.55);
    EXPECT_EQ(Creature("v2")->GetState(), VorpuffState::IDLE);
    EXPECT_FALSE(Creature("v2")->PouncedPlayer()) << "a pounce never latches by itself";
    EXPECT_EQ(At("v2"), Vector3(-32, 0, -1));

    // Two hold on to the local player; the one that leaps back leaves the other holding on.
    const Ref<IslandPlayer> local = Local();
    Send(server, VORPUFFMANIA_ENSNARE_PLAYER.ToClient({"v2", LocalId}));
    Send(server, VORPUFFMANIA_ENSNARE_PLAYER.ToClient({"v3", LocalId}));
    // The leap back uses the same state as spawning. v3 still holds the player, so the speed and
    // the animation flag must not change yet.
    Creature("v2")->ReturnToPlayArea();
    EXPECT_EQ(Creature("v2")->GetState(), VorpuffState::SPAWNING);
    EXPECT_EQ(local->GetNavAgent()->GetSpeed(), 1);
    EXPECT_TRUE(Flag(local, "VorpuffAttack"));
    // The last one hops off: the player is free at once.
    const Vector3 here = local->GetPosition();
    Send(server, VORPUFFMANIA_VORPUFF_POUNCE.ToClient({"v3", {here.x, here.z}, {-31, -5}}));
    // Checked before the leap has had time to end: the player is released when the creature jumps
    // off, not when it lands.
    EXPECT_EQ(local->GetNavAgent()->GetSpeed(), GameSpeed);
    EXPECT_FALSE(Flag(local, "VorpuffAttack"));
    RunFor(1.6);
    EXPECT_EQ(Creature("v3")->GetState(), VorpuffState::IDLE);
    EXPECT_EQ(Creature("v2")->GetState(), VorpuffState::IDLE) << "back where it leapt from";

    // One that is alone on a player and leaps back frees them too.
    Send(server, VORPUFFMANIA_ENSNARE_PLAYER.ToClient({"v1", LocalId}));
    EXPECT_EQ(local->GetNavAgent()->GetSpeed(), 1);
    Creature("v1")->ReturnToPlayArea();
    EXPECT_EQ(local->GetNavAgent()->GetSpeed(), GameSpeed);
    EXPECT_FALSE(Flag(local, "VorpuffAttack"));
}

// A landing spot on the ring around the meadow is not kept: the creature turns round and ends
// where the pounce started.
TEST_F(VorpuffManiaTest, APounceIntoTheBoundsLeapsBackToWhereItBegan) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    Start(server, true);
    RunFor(5.2);
    Send(server, VORPUFFMANIA_SPAWN_NEXT_WAVE.ToClient({40, {{"v1", {-34, 0}}}, {}}));
    RunFor(1.6);
    // The ring's north side is 6 to the north of the meadow's middle.
    Send(server, VORPUFFMANIA_VORPUFF_POUNCE.ToClient({"v1", {-34, 0}, {-34, 6}}));
    // Just past the 1.5 s of crouch and leap, so the creature is already on its way back, which
    // shows as the spawning state.
    RunFor(1.6);
    EXPECT_EQ(Creature("v1")->GetState(), VorpuffState::SPAWNING) << "leaping back";
    RunFor(1.1);
    EXPECT_EQ(Creature("v1")->GetState(), VorpuffState::IDLE);
    EXPECT_EQ(At("v1"), Vector3(-34, 0, 0));
}

// Checks flight time and height for a short and a long throw, then the range clamp.
TEST_F(VorpuffManiaTest, YarnFliesAtLeastASecondWithAnArcThatGrowsWithTheFlight) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    Start(server, true);
    RunFor(5.2);
    Send(server, VORPUFFMANIA_SPAWN_NEXT_WAVE.ToClient(
                     {40, {{"v1", {-40, 4}}}, {{"y1", {-34, -2}}, {"y2", {-34, -5}}}}));
    // Both balls have to be on the ground, since the distances below are measured from their
    // spots.
    RunFor(2.5);
    EXPECT_EQ(Ball("y1")->GetObject()->GetPosition(), Vector3(-34, 0, -2)) << "fell onto its spot";
    for (const auto& [id, to, seconds, arc] :
         {std::tuple{"y1", Vector2{-29, -2}, 1.f, 3.f}, {"y2", Vector2{-34, 20}, 2.5f, 7.5f}}) {
        // y1 flies 5 units, which at 10 units a second would take 0.5 s and is raised to the
        // minimum of 1 s. y2 flies 25 units and takes 2.5 s. The arc is 3 high for each second of
        // flight: 3 and 7.5.
        Send(server, VORPUFFMANIA_THROW_YARN.ToClient({id, 1, {}, to}));
        EXPECT_FLOAT_EQ(Ball(id)->ThrowDuration(), seconds) << id;
        EXPECT_FLOAT_EQ(Ball(id)->TrajectoryHeight(), arc) << id;
    }
    // The clamp measures from where the yarn is now, so a point 100 units away is pulled in to 30.
    const Vector3 from = Ball("y1")->GetObject()->GetPosition();
    EXPECT_NEAR(Vector3::Distance(Ball("y1")->ClampToMaxRange(from + Vector3{100, 0, 0}), from), 30,
                0.001f);
    RunFor(2.6);
    EXPECT_FALSE(Ball("y2")->IsThrown());
    EXPECT_EQ(Ball("y2")->GetObject()->GetPosition(), Vector3(-34, 0, 20)) << "no range limit";
}

TEST_F(VorpuffManiaTest, YarnCaughtInItsFallIsHeldAtOnceAndAPlayerWithoutARowScoresNothing) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    Start(server, true);
    RunFor(5.2);
    Send(server,
         VORPUFFMANIA_SPAWN_NEXT_WAVE.ToClient({40, {{"v1", {-40, 4}}}, {{"y1", {-30, -5}}}}));
    EXPECT_TRUE(Ball("y1")->IsThrown()) << "falling onto its spot";
    // Sent while the yarn is still dropping. The pick-up has to end the fall, or the yarn would go
    // on to its spot instead of following the hands.
    Send(server, VORPUFFMANIA_PICKUP_YARN.ToClient({"y1", LocalId}));
    EXPECT_FALSE(Ball("y1")->IsThrown());
    RunFrames(2);
    EXPECT_LT(Vector3::Distance(Ball("y1")->GetObject()->GetPosition(), Local()->GetPosition()),
              1.5f)
        << "in the player's hands";

    const int noPounce = Hub::TrophyProgress::Current()->GetProgress("ZQVU_NO_POUNCE");
    server.Send(MAPGAME_TIME_SYNC.ToClient(0));
    // The results name Bo alone. The local player has no row, so the stats fall back to zeros, and
    // the round still counts as one without a pounce.
    Send(server, MAPGAME_END_GAME.ToClient({ToWire(VorpuffEndGameModel{{Bo}, {3}, {50}, {1}})}));
    EXPECT_THAT(Play_MPG_Leaderboard_UIScreen::GetStats(),
                ElementsAre("<b>Vorpuffs Saved:</b> 0", "<b>Yarn Throw Accuracy:</b> 0%",
                            "<b>Times Pounced On:</b> 0"));
    EXPECT_EQ(Hub::TrophyProgress::Current()->GetProgress("ZQVU_NO_POUNCE"), noPounce + 1);
    RunFor(0.3);
    // The yarn was still in hand when the round ended. Its removal has to release the hold, or the
    // player could not move afterwards.
    EXPECT_FALSE(Local()->IsUncontrollable()) << "the yarn, gone, let go of the player";
    TakeErrors();
}

// Plays as many waves as the game's own list has, clearing each at once.
TEST_F(VorpuffManiaTest, TheHudCheersTheLastWaveOnceItIsCleared) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    Start(server, true);
    RunFor(5.2);
    const int waves = int(game->Waves().m_Waves.size());
    // With at least two waves, IsLastWave is seen both false and true.
    ASSERT_GE(waves, 2);
    for (int wave = 1; wave <= waves; ++wave) {
        const std::string id = fmt::format("v{}", wave);
        Send(server, VORPUFFMANIA_SPAWN_NEXT_WAVE.ToClient({30, {{id, {-34, 0}}}, {}}));
        EXPECT_EQ(game->IsLastWave(), wave == waves);
        // The creature is saved while still spawning, by a yarn id that no wave brought; the save
        // counts all the same.
        Send(server, VORPUFFMANIA_SAVE_VORPUFFS.ToClient({"y0", {id}}));
    }
    RunFrames(2);
    EXPECT_EQ(Shown("Vorpuff HUD/In Game/Playing/Soon/Label"), "Great job!\nFinal wave complete!");
    EXPECT_FALSE(IsShown("Vorpuff HUD/In Game/Playing/Wave"));
}

// A room of ten gets the larger intro, which also runs longer.
TEST_F(VorpuffManiaTest, TenPlayersSeeTheLargeCinematic) {
    std::vector<NetworkObjectModel> visitors;
    std::vector<uint32_t> players{LocalId};
    // Ids 20 to 28 are nine visitors, and the local player makes ten. Their x runs from -20 to
    // -12, so they do not stand on one spot.
    for (uint32_t id = 20; id < 29; ++id) {
        visitors.push_back(Visitor(id, fmt::format("visitor{}", id), {float(id) - 40, 0, -20}));
        players.push_back(id);
    }
    Testing::WirePeer server = EnterRoom(visitors);
    Start(server, true, players);
    EXPECT_TRUE(arena->FindChild("Big Intro")->GetComponent<TimelinePlayer>()->IsPlaying());
    EXPECT_THAT(m_Log.TakeInfos(),
                testing::Contains("[VorpuffMania] Playing large version of cinematic"));
    EXPECT_TRUE(game->GetIsCinematicActive());
    // Longer than the 5.2 s that the other tests wait for the intro with two players.
    RunFor(7.2);
    EXPECT_FALSE(game->GetIsCinematicActive());
}

TEST_F(VorpuffManiaTest, AnOnlookerSendsNothingAndSeesNoResults) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    Start(server, false);
    RunFor(1);
    EXPECT_THAT(SentOf(server, VORPUFFMANIA_UPDATE_PLAYER_POSITION), IsEmpty());
    EXPECT_FALSE(IsShown("Vorpuff HUD/In Game"));
    // The screen is read through static calls and may still hold the results of an earlier round.
    // Emptying it first makes the check below prove that this round wrote nothing.
    Play_MPG_Leaderboard_UIScreen::Initialize({}, {});
    server.Send(MAPGAME_TIME_SYNC.ToClient(0));
    Send(server, MAPGAME_END_GAME.ToClient({ToWire(VorpuffEndGameModel{{Bo}, {3}, {50}, {0}})}));
    EXPECT_THAT(Play_MPG_Leaderboard_UIScreen::GetStats(), IsEmpty());
    // The onlooker's game still ends; it is the results that are held back.
    EXPECT_EQ(game->GetGameState(), MapGameState::ENDED);
}

TEST_F(VorpuffManiaTest, APlayerReportsWhereTheyAreFiveTimesASecond) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    Start(server, true);
    // Throws away the reports sent so far, so that the count covers the next 2.05 s.
    SentOf(server, VORPUFFMANIA_UPDATE_PLAYER_POSITION);
    RunFor(2.05);
    const auto reports = SentOf(server, VORPUFFMANIA_UPDATE_PLAYER_POSITION);
    // 2.05 s hold ten intervals of 0.2 s. Each report waits for the first frame past its interval,
    // and those small delays can add up to one report fewer.
    EXPECT_GE(reports.size(), 9u);
    EXPECT_LE(reports.size(), 10u) << "only after more than 0.2 s each";
    for (const VorpuffPlayerUpdateModel& report : reports)
        EXPECT_EQ(report.m_PlayerId, LocalId);
}

// A tier holds the share it needs, its tokens and its XP. A share of 0.75 reaches both tiers at
// 0.5, and the later one pays 12. Exactly 0.8 is enough for 20, although a lower tier follows in
// the list. 0.4 reaches none, and neither does NaN, which 0 divided by 0 would give.
TEST(VorpuffManiaRewards, TheHighestTierReachedPaysAndOfEqualTiersTheLater) {
    const std::vector<RewardData> tiers{{0.5f, 10, 20}, {0.8f, 20, 40}, {0.5f, 12, 24}};
    for (const auto [share, tokens] : {std::pair{0.75f, 12},
                                       {0.8f, 20},
                                       {0.4f, 0},
                                       {std::numeric_limits<float>::quiet_NaN(), 0}})
        EXPECT_EQ(MapGame_ZQVU_VorpuffMania::ChooseReward(tiers, share).TokenReward, tokens)
            << share;
}

}
