/*
 * Plays the server in the hot dog scramble and checks that the local game acts ahead of its
 * answers and then gives way to them. Play brings a test to a running game with four hot dogs; the
 * test then calls the game as the player would, reads the tags sent, and sends the server's answer
 * followed by a Pass. A claim or delivery stays open between the call and the answer, and several
 * tests put a daze into that gap. Hot dogs are known by their slot, which gets a fresh one after a
 * delivery.
 */
#include "avatar/mesh/blank_avatar_mesh.h"
#include "engine/animation/animator/animator.h"
#include "engine/ui/text/text.h"
#include "network/wire/map_games/hot_dog_scramble_messages.h"
#include "support/island_test.h"
#include "world/map_games/hot_dogs/hot_dog_scramble.h"
#include "world/map_games/leaderboard_screen.h"
#include "world/map_games/map_game_manager.h"
#include "world/player/island_player.h"

namespace HotDogScrambleTests {

using namespace NetworkMessages_HotDogScramble;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Where the server has the playfield.
constexpr Vector3 Arena{0, 0, -27};
constexpr uint32_t Bo = 9, Cy = 11;

/// The hot dog scramble in its arena; the local player, Bo and Cy are in the room.
class HotDogScrambleTest : public IslandTest {
protected:
    HotDogScrambleTest() {
        arena = Spawn(fmt::format("{{from: world/map_games/hot_dogs/arena, position: [{}, 0, {}]}}",
                                  Arena.x, Arena.z));
        game = arena->GetComponent<MapGame_VRNA_HotDogScramble>();
        RunFrames(2);
    }

    /// Play starts with the local player (ketchup), Bo (mustard) and Cy (ketchup), and runs past
    /// the start; the server then lays four hot dogs, ketchup and mustard by turns.
    Testing::WirePeer Play(bool enrolled = true, std::vector<Vector2> spawns = {
                                                     {0.1f, 0.5f}, {0.9f, 0.5f}, {0.1f, 0.2f}}) {
        Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1"), Visitor(Cy, "greenowl1")});
        server.Send(MAPGAME_START_ENROLL.ToClient({MapGameType::VRNA_HOTDOGSCRAMBLE, 60, {}}));
        Pass();
        if (enrolled) {
            game->EnrolPlayer();
            server.Send(ENROLL_PLAYER.ToClient());
            Pass();
        }
        // The order of the ids sets the teams by turns, and the spawns go with them by index: the
        // local player's (0.1, 0.5) is x = 0.1 * 10 - 5 = -4 from the middle of the playfield.
        server.Send(MAPGAME_START_GAME.ToClient(
            {enrolled, {LocalId, Bo, Cy}, ToWire(HotDogScrambleSettings{spawns, 7})}));
        // Places are fractions of the 10 by 8 playfield, and a hot dog's id is its index here: id
        // 3 at (0.5, 0.25) lies at x = 0 and z = 0.25 * 8 - 4 = -2.
        server.Send(HOTDOGSCRAMBLE_INITIALIZE_HOTDOGS.ToClient(
            {{{0.5f, 0.5f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.25f}}}));
        Pass();
        // Runs out the opening, with 0.2 s to spare, so that an enrolled player's game has started
        // by the time the test gets the peer.
        RunFor(MapGame_VRNA_HotDogScramble::CINEMATIC_DURATION + 0.2f);
        return server;
    }
    std::vector<uint32_t> TakeTags(Testing::WirePeer& server) {
        Pass();
        std::vector<uint32_t> tags;
        for (const IncomingMessage& frame : server.TakeFrames()) {
            // In these tests 1001 is a daze, 1002 a claim and 1003 a delivery; lower tags are
            // other traffic and are left out.
            if (frame.Tag >= 1000)
                tags.push_back(frame.Tag);
        }
        return tags;
    }
    // Looks the slot up afresh at each call. After a delivery the same id gives the new hot dog,
    // while a Ref kept from before turns false.
    Ref<MapGame_VRNA_HotDogScramble_HotDog> Hotdog(int id) const { return game->GetHotdogs()[id]; }
    Ref<IslandPlayer> BoPlayer() const { return Players()->GetIslandPlayer(Bo); }
    bool InHandOf(int id, const Ref<IslandPlayer>& player) const {
        return Hotdog(id)->GetObject()->GetParent() == player->GetAvatarMesh()->GetRightHand();
    }
    std::string HudText(std::string_view path) const {
        return arena->FindChild(path)->GetComponent<Text>()->GetText();
    }

    Ref<SceneObject> arena;
    Ref<MapGame_VRNA_HotDogScramble> game;
};

}

TEST_F(HotDogScrambleTest, TeamsGoByOrderAndTheHotDogsLieOnThePlayfieldByKind) {
    Testing::WirePeer server = Play(true, {{0.1f, 0.5f}});
    ASSERT_TRUE(game->HasGameStarted());
    EXPECT_FALSE(game->GetPlayerData(LocalId).IsMustard);
    EXPECT_TRUE(game->GetPlayerData(Bo).IsMustard);
    EXPECT_FALSE(game->GetPlayerData(Cy).IsMustard);
    // The playfield is 10 by 8 round the game's position.
    EXPECT_NEAR(Local()->GetPosition().x, Arena.x - 4, 0.01f);
    EXPECT_NE(BoPlayer()->GetPosition().x, Arena.x + 4) << "no place for Bo: he stays put";
    ASSERT_EQ(game->GetHotdogs().size(), 4u);
    EXPECT_FALSE(Hotdog(0)->IsMustard());
    EXPECT_TRUE(Hotdog(1)->IsMustard());
    EXPECT_EQ(Hotdog(3)->GetObject()->GetPosition(), Arena + Vector3(0, 0, -2));
    EXPECT_EQ(HudText("Hot Dog HUD/In Game/Playing/Banner/Label"), "You are on Team Ketchup");

    // Runs and stops for hot dogs that are not there change nothing.
    server.Send(HOTDOGSCRAMBLE_HOTDOG_SET_DESTINATION.ToClient({4, {0.9f, 0.9f}}));
    // Ids 0 to 3 exist, so 4, -1 and 17 lie outside on both sides. The last message is a valid
    // one: hot dog 0 runs from the middle towards x = 1 * 10 - 5 = 5.
    server.Send(HOTDOGSCRAMBLE_HOTDOG_SET_DESTINATION.ToClient({-1, {0.9f, 0.9f}}));
    server.Send(HOTDOGSCRAMBLE_HOTDOG_STOP_MOVING.ToClient(17));
    server.Send(HOTDOGSCRAMBLE_HOTDOG_SET_DESTINATION.ToClient({0, {1, 0.5f}}));
    Pass();
    RunFor(1);
    EXPECT_GT(Hotdog(0)->GetObject()->GetPosition().x, Arena.x + 1) << "running east";
}

TEST_F(HotDogScrambleTest, RunsBeforeTheHotDogsAreLaidAreIgnored) {
    Testing::WirePeer server = EnterRoom({Visitor(Bo, "redcat1")});
    server.Send(MAPGAME_START_ENROLL.ToClient({MapGameType::VRNA_HOTDOGSCRAMBLE, 60, {}}));
    Pass();
    // No hot dogs are laid after this, so the list is empty while ids come in for it; the messages
    // must be dropped without even an error.
    server.Send(MAPGAME_START_GAME.ToClient({false, {Bo}, ToWire(HotDogScrambleSettings{})}));
    server.Send(HOTDOGSCRAMBLE_HOTDOG_SET_DESTINATION.ToClient({0, {0.9f, 0.9f}}));
    server.Send(HOTDOGSCRAMBLE_HOTDOG_STOP_MOVING.ToClient(0));
    server.Send(HOTDOGSCRAMBLE_PICKUP_HOTDOG.ToClient({Bo, 0}));
    server.Send(HOTDOGSCRAMBLE_DROPOFF_HOTDOG.ToClient({Bo, 5}));
    Pass();
    EXPECT_THAT(game->GetHotdogs(), IsEmpty());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(HotDogScrambleTest, TheServerSettlesAClaimAndTheOtherKindCannotBePickedUp) {
    Testing::WirePeer server = Play();
    TakeTags(server);
    game->TryPickup(Hotdog(1), Local());
    EXPECT_THAT(TakeTags(server), IsEmpty()) << "mustard is Bo's";
    // The claim is shown before it is settled: the hot dog goes to the hand as the message goes
    // out, and the flag marks it as unanswered.
    game->TryPickup(Hotdog(0), Local());
    EXPECT_THAT(TakeTags(server), ElementsAre(1002));
    EXPECT_TRUE(game->IsTemporarilyHoldingHotdog());
    EXPECT_TRUE(InHandOf(0, Local())) << "in hand at once";
    // Hot dog 2 is ketchup too, so it is refused for the full hand and not for its kind.
    game->TryPickup(Hotdog(2), Local());
    EXPECT_THAT(TakeTags(server), IsEmpty()) << "one at a time";

    // Cy claimed it first.
    server.Send(HOTDOGSCRAMBLE_PICKUP_HOTDOG.ToClient({Cy, 0}));
    Pass();
    EXPECT_FALSE(game->IsTemporarilyHoldingHotdog());
    EXPECT_FALSE(game->GetPlayerData(LocalId).CurrentHotdog);
    EXPECT_EQ(game->GetPlayerData(Cy).CurrentHotdog, Hotdog(0));
    EXPECT_TRUE(InHandOf(0, Players()->GetIslandPlayer(Cy)));
    EXPECT_FALSE(Local()->GetAnimator()->GetBool("HoldHotDog"));

    // Cy is stomped where he stands: the hot dog falls there, free for the ketchup team again.
    const Vector3 there = Arena + Vector3{1, 0, 1};
    // The place is in the world, not a fraction of the playfield as for runs.
    server.Send(HOTDOGSCRAMBLE_CRUSH_PLAYER.ToClient({Cy, there}));
    Pass();
    EXPECT_FALSE(Hotdog(0)->IsPickedUp());
    EXPECT_NEAR(Hotdog(0)->GetObject()->GetPosition().x, there.x, 0.01f);
    game->TryPickup(Hotdog(0), Local());
    server.Send(HOTDOGSCRAMBLE_PICKUP_HOTDOG.ToClient({LocalId, 0}));
    Pass();
    EXPECT_FALSE(game->IsTemporarilyHoldingHotdog());
    EXPECT_EQ(game->GetPlayerData(LocalId).CurrentHotdog, Hotdog(0));
}

TEST_F(HotDogScrambleTest, ADeliveryCountsOnTheServersWordEvenForAHotDogDroppedMeanwhile) {
    Testing::WirePeer server = Play();
    game->TryPickup(Hotdog(0), Local());
    // The hot dog is in hand, but the server has not granted it yet, so this delivery sends
    // nothing and sets no flag.
    game->DropoffHotdog();
    TakeTags(server);
    EXPECT_EQ(game->HasSentDropoff(), false) << "not while the claim is unanswered";
    server.Send(HOTDOGSCRAMBLE_PICKUP_HOTDOG.ToClient({LocalId, 0}));
    Pass();
    game->DropoffHotdog();
    game->DropoffHotdog();
    EXPECT_THAT(TakeTags(server), ElementsAre(1003)) << "one delivery a time";

    // Dazed on the way: the hot dog falls, but the server had already counted it.
    game->DazeLocalPlayer();
    EXPECT_THAT(TakeTags(server), ElementsAre(1001));
    EXPECT_FALSE(game->GetPlayerData(LocalId).CurrentHotdog);
    // Kept to tell the delivered hot dog from its successor, since Hotdog(0) gives the new one
    // once the answer is in.
    const Ref<MapGame_VRNA_HotDogScramble_HotDog> old = Hotdog(0);
    server.Send(HOTDOGSCRAMBLE_DROPOFF_HOTDOG.ToClient({LocalId, 5}));
    Pass();
    EXPECT_FALSE(game->HasSentDropoff()) << "the next delivery may go";
    EXPECT_FALSE(old);
    ASSERT_TRUE(Hotdog(0));
    EXPECT_FALSE(Hotdog(0)->IsMustard()) << "a fresh one of the same kind, in the same slot";
    // The 5 in the server's message seeds the fresh hot dog's place: the first draw is the
    // fraction across the field, 10 wide, so a draw of 0.5 would land in the middle, at 0.5 * 10 -
    // 5 = 0.
    Engine::RandomGenerator place(5);
    const auto x = float(place.NextDouble());
    EXPECT_NEAR(Hotdog(0)->GetObject()->GetPosition().x, Arena.x + x * 10 - 5, 0.01f);
    EXPECT_EQ(game->GetPlayerData(LocalId).Score, 1);
    EXPECT_EQ(game->GetKetchupScore(), 1);
    EXPECT_EQ(HudText("Hot Dog HUD/In Game/Playing/Mine/Score"), "1");
    EXPECT_EQ(HudText("Hot Dog HUD/In Game/Playing/Teams/Ketchup Score"), "1");
    EXPECT_EQ(game->TimesDazed(), 1);
}

TEST_F(HotDogScrambleTest, AGrantThatCrossesTheLocalPlayersOwnDropLeavesTheHotDogOnTheGround) {
    Testing::WirePeer server = Play();
    game->TryPickup(Hotdog(0), Local());
    // Dazed before the answer: the hot dog falls, and the daze that frees it goes after the claim.
    game->DazeLocalPlayer();
    // The order matters: the server meets the claim before the daze, so its grant arrives for a
    // hot dog that the player has already let go.
    EXPECT_THAT(TakeTags(server), ElementsAre(1002, 1001));
    const Vector3 fallen = Hotdog(0)->GetObject()->GetPosition();
    server.Send(HOTDOGSCRAMBLE_PICKUP_HOTDOG.ToClient({LocalId, 0}));
    Pass();
    EXPECT_FALSE(Hotdog(0)->IsPickedUp()) << "the server frees it on the daze, as everyone sees";
    EXPECT_FALSE(game->GetPlayerData(LocalId).CurrentHotdog);
    EXPECT_EQ(Hotdog(0)->GetObject()->GetPosition(), fallen);

    // Claimed afresh, the server's answer puts it in hand.
    game->TryPickup(Hotdog(0), Local());
    server.Send(HOTDOGSCRAMBLE_PICKUP_HOTDOG.ToClient({LocalId, 0}));
    Pass();
    EXPECT_FALSE(game->IsTemporarilyHoldingHotdog());
    EXPECT_TRUE(InHandOf(0, Local()));
    // Another claim answered with the local player as holder changes nothing.
    server.Send(HOTDOGSCRAMBLE_PICKUP_HOTDOG.ToClient({LocalId, 0}));
    Pass();
    EXPECT_TRUE(InHandOf(0, Local()));
}

namespace {

/// Which hot dog the player grabs while the delivery of hot dog 0 is on its way.
class HotDogGrabbedMeanwhile : public HotDogScrambleTest,
                               public testing::WithParamInterface<int> {};

}

TEST_P(HotDogGrabbedMeanwhile, IsKeptOrFreedAndTheNextDeliveryGoes) {
    const int grabbed = GetParam();
    Testing::WirePeer server = Play();
    game->TryPickup(Hotdog(0), Local());
    server.Send(HOTDOGSCRAMBLE_PICKUP_HOTDOG.ToClient({LocalId, 0}));
    Pass();
    game->DropoffHotdog();
    // Dazed on the way, the player grabs the fallen hot dog again, or another ketchup one.
    game->DazeLocalPlayer();
    // Both are kept before anything is grabbed, to check afterwards which object went and which
    // stayed.
    const Ref<MapGame_VRNA_HotDogScramble_HotDog> counted = Hotdog(0);
    const Ref<MapGame_VRNA_HotDogScramble_HotDog> other = Hotdog(2);
    game->TryPickup(Hotdog(grabbed), Local());
    if (grabbed == 2) {
        // Dropped and grabbed again before the answer comes, it is still not the one counted.
        RunFor(1.1f);
        game->DazeLocalPlayer();
        game->TryPickup(Hotdog(2), Local());
    }
    // Drops the claims and dazes sent so far, so that the last check sees the delivery alone.
    TakeTags(server);
    server.Send(HOTDOGSCRAMBLE_DROPOFF_HOTDOG.ToClient({LocalId, 5}));
    Pass();
    EXPECT_FALSE(counted) << "the hot dog counted goes";
    ASSERT_TRUE(Hotdog(0));
    EXPECT_FALSE(Hotdog(0)->IsPickedUp()) << "its fresh one lies free";
    EXPECT_EQ(game->GetPlayerData(LocalId).Score, 1);
    if (grabbed == 2) {
        EXPECT_EQ(Hotdog(2), other);
        EXPECT_TRUE(InHandOf(2, Local())) << "the other one stays in hand";
        EXPECT_TRUE(Local()->GetAnimator()->GetBool("HoldHotDog"));
    } else {
        // What the player held was the very hot dog counted, so the hand is empty now, though the
        // claim on slot 0 is still open.
        EXPECT_FALSE(game->GetPlayerData(LocalId).CurrentHotdog);
    }
    // The server answers the claim, for the fresh one in slot 0; the next delivery goes out.
    server.Send(HOTDOGSCRAMBLE_PICKUP_HOTDOG.ToClient({LocalId, grabbed}));
    Pass();
    EXPECT_FALSE(game->IsTemporarilyHoldingHotdog());
    EXPECT_TRUE(InHandOf(grabbed, Local()));
    // Goes out because the server's answers have closed both the first delivery and the claim;
    // either one still open would hold it back.
    game->DropoffHotdog();
    EXPECT_THAT(TakeTags(server), ElementsAre(1003));
}

// 0 is the hot dog being delivered and 2 the other ketchup one; 1 and 3 are mustard, which the
// local player cannot pick up.
INSTANTIATE_TEST_SUITE_P(Grabbed, HotDogGrabbedMeanwhile, testing::Values(0, 2));

namespace {

struct HotDogRewardCase {
    int ketchup, mustard, tokens, experience;
};

class HotDogRewards : public HotDogScrambleTest,
                      public testing::WithParamInterface<HotDogRewardCase> {};

}

TEST_P(HotDogRewards, GoByTheTeamsTotals) {
    const HotDogRewardCase row = GetParam();
    Testing::WirePeer server = Play();
    // Cy, also on ketchup, is left at 0, so the local player's score is the whole ketchup total.
    game->GetPlayerData(LocalId).Score = row.ketchup;
    game->GetPlayerData(Bo).Score = row.mustard;
    server.Send(MAPGAME_END_GAME.ToClient({}));
    Pass();
    EXPECT_EQ(RewardOnShow(), std::pair(row.tokens, row.experience));
    EXPECT_THAT(Play_MPG_Leaderboard_UIScreen::GetStats(),
                ElementsAre("<b>Times Dazed:</b> 0", "<b>Times Stomped:</b> 0"));
}

// A draw, a win and a loss for the local player's ketchup team: 3 to 3 pays 10 tokens and 20
// experience, 4 to 3 pays 15 and 30, and 3 to 4 pays 5 and 10.
INSTANTIATE_TEST_SUITE_P(Scores, HotDogRewards,
                         testing::Values(HotDogRewardCase{3, 3, 10, 20},
                                         HotDogRewardCase{4, 3, 15, 30},
                                         HotDogRewardCase{3, 4, 5, 10}));

TEST_F(HotDogScrambleTest, AnOnlookerWatchesTheHotDogsAndLosesThemAtTheEnd) {
    Testing::WirePeer server = Play(false);
    EXPECT_EQ(game->GetHotdogs().size(), 4u);
    EXPECT_FALSE(game->HasGameStarted());
    server.Send(HOTDOGSCRAMBLE_PICKUP_HOTDOG.ToClient({Bo, 1}));
    Pass();
    EXPECT_TRUE(InHandOf(1, BoPlayer()));
    server.Send(MAPGAME_END_GAME.ToClient({}));
    Pass();
    EXPECT_THAT(game->GetHotdogs(), IsEmpty());
    EXPECT_EQ(arena->FindChild("Hot Dogs")->GetChildCount(), 0);
    // The holding pose ends with the hot dog, also for a player whom the onlooker merely watched.
    EXPECT_FALSE(BoPlayer()->GetAnimator()->GetBool("HoldHotDog"));
}

TEST_F(HotDogScrambleTest, LosingTheRoomInPlayTakesTheHotDogsAndMarkersAway) {
    Testing::WirePeer server = Play();
    // Left unanswered, so the room is lost with a claim still open and the hot dog in hand.
    game->TryPickup(Hotdog(0), Local());
    MapGameManager::Instance()->AbortLocalMapGame();
    Pass();
    EXPECT_THAT(game->GetHotdogs(), IsEmpty());
    EXPECT_EQ(arena->FindChild("Hot Dogs")->GetChildCount(), 0);
    EXPECT_FALSE(Local()->GetAnimator()->GetBool("HoldHotDog"));
    EXPECT_FALSE(game->GetPlayerData(LocalId).TeamIndicator) << "a fresh record";
    EXPECT_FALSE(game->HasGameStarted());
}

}
