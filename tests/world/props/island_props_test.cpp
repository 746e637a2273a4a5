/*
 * Spawns props from short YAML, uses them as a player or the game server would, and checks what
 * changes in the player, the room and the trophies. The rules that need no island run on the plain
 * engine fixture; the rest stand a local player on an island, and some add a visitor through a
 * wire peer that plays the server. Effects that take time are judged only after the clock has been
 * run on, so the waits between steps are part of each check.
 */
#include "support/island_test.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "engine/object/record_json.h"
#include "engine/platform/desktop.h"
#include "engine/ui/text/text.h"
#include "hub/hovering_icons/hovering_icon_screen.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "network/wire/lobby_messages.h"
#include "world/interaction/confirm_manager.h"
#include "world/props/portal.h"
#include "world/props/sittable.h"
#include "world/rides/slide_prizes.h"
#include "world/stage/events_admin_tools.h"
#include "world/stands/link_props.h"
#include "world/videos/zone_video_player.h"

using IslandPropsTest = IslandTest;
using PropRulesTest = EngineTest;

TEST_F(PropRulesTest, ASeatOffersThePointNearestToTheTap) {
    const auto seat = Spawn(R"(
position: [10, 0, 0]
components:
  World.PlayerInteractable:
  World.Sittable:
    areas:
      - {startPosition: [-1, 0, 0], endPosition: [1, 0, 0], sitDirection: [0, 0, -1]}
      - {startPosition: [0, 0, 4], endPosition: [0, 0, 4], sitDirection: [0, 0, 1], outDirection: [1, 0, 0]})")
                          ->GetComponent<Sittable>();
    // The seat stands at x 10, so its first area runs from x 9 to 11 at z 0, and the second is a
    // single point at z 4. A tap at x 13 is clamped to the end at 11. The tap at z 2 is 2 m from
    // both areas, and the one listed first wins. Without an outDirection, the way out is the
    // sitDirection.
    const struct {
        Vector3 tap, position, out;
    } cases[] = {{{13, 0, 0.5f}, {11, 0, 0}, {0, 0, -1}},
                 {{10.25f, 0, -4}, {10.25f, 0, 0}, {0, 0, -1}},
                 {{10, 0, 2}, {10, 0, 0}, {0, 0, -1}},
                 {{10, 0, 3}, {10, 0, 4}, {1, 0, 0}}};
    for (const auto& [tap, position, out] : cases) {
        const SeatPose pose = seat->GetClosestPoint(tap);
        EXPECT_LT((pose.position - position).Length(), 0.001f) << tap.z;
        EXPECT_LT((pose.outDirection - out).Length(), 0.001f) << tap.z;
    }
}

TEST_F(PropRulesTest, PrizesAreDrawnByTheirWeights) {
    AddContent("odds.asset.yaml", R"(
class: World.CatapultSlidePrizeChances
NothingChance: 3
TokenChance: 1
RareItemChance: 1
RareItemAdditionalXP: 7)");
    const auto chances = Assets::Load<CatapultSlidePrizeChances>("odds");
    Random::Seed(1);
    std::map<CatapultSlidePrize, int> drawn;
    // Free rides draw only two of the three outcomes, nothing and a token, at weights 3 to 1. A
    // quarter of 1000 rides is 250 tokens; the spread of such a draw is about 14, so a margin of
    // 50 is wide.
    for (int ride = 0; ride < 1000; ++ride)
        ++drawn[chances->GetFreePrize()];
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[CatapultSlidePrize::Token], 250, 50);
    // The paid prize earns the extra XP set for a rare item, 7 here.
    EXPECT_EQ(chances->GetAdditionalPrizeXP(chances->GetPaidPrize()), 7);
    EXPECT_EQ(chances->GetAdditionalPrizeXP(Avatar::Rarity(9)), 0);
}

TEST_F(PropRulesTest, ALinkOpensAtMostOnceASecond) {
    int opened = 0;
    const Tracked counting;
    Desktop::OnAddressOpened.Add(&counting, [&](const std::string&) { ++opened; });
    const auto link = Spawn("components: {World.PlayerInteractable: ~, World.OpenURL: {m_URL: "
                            "'https://example.org'}}")
                          ->GetComponent<OpenURL>();
    // The uses come at 0, 0.6 and 1.2 seconds. The second is too early; the third opens because
    // the second is counted from the last opening, not from the last try. Were a refused use to
    // restart the wait, only 0.6 seconds would have passed.
    for (const int expected : {1, 1, 2}) {
        link->OnInteract();
        EXPECT_EQ(opened, expected);
        RunFor(0.6);
    }
}

TEST_F(IslandPropsTest, APortalAsksFirstAndThenMovesThePlayerOncePerUse) {
    const auto portal =
        Spawn("{from: world/props/portal, position: [5, 0, 5], to: [-9, 0, 9], asks: true}")
            ->GetComponent<Portal>();
    int teleports = 0;
    portal->OnTeleport.Add(Forever, [&] { ++teleports; });
    // One portal is used three times. Refusing leaves the count at 0, and each acceptance adds
    // exactly one, even the last, which starts from where the portal already leads.
    for (const auto& [answer, expected] : {std::pair(false, 0), {true, 1}, {true, 2}}) {
        portal->OnInteract(Local());
        FindComponent<ConfirmScreen>()->Choose(answer);
        // Control is taken as soon as the player agrees, not when the move happens, and must be
        // back once the 3 seconds are over.
        EXPECT_EQ(Local()->IsUncontrollable().Get(), answer);
        RunFor(3);
        EXPECT_EQ(teleports, expected);
        EXPECT_NEAR(Local()->GetPosition().x, answer ? -9 : 0, 0.1f);
        EXPECT_FALSE(Local()->IsUncontrollable().Get());
    }
}

TEST_F(IslandPropsTest, ARiderWhoLeavesInMidFlightLeavesNoDriverBehind) {
    const Ref<SceneObject> catapult =
        Spawn("{from: world/props/rides/catapult, position: [9, 0, 0]}");
    Testing::WirePeer server = EnterRoom({Visitor(9, "redowl2")});
    Pass(1);
    // No visitor made here has the id 99; a launch for such a rider must not disturb the one that
    // follows.
    server.Send(FIRE_CATAPULT.ToClient(99));
    server.Send(FIRE_CATAPULT.ToClient(9));
    Pass(2.5);
    // Being above 3 m shows that the rider is still in flight, without which the leaving below
    // would prove nothing. The local player keeps control during another's ride.
    EXPECT_GT(Players()->GetIslandPlayer(9)->GetPosition().y, 3);
    EXPECT_FALSE(Local()->IsUncontrollable().Get());

    Players()->OnPlayerLeft(9, "redowl2");
    Pass(2);
    EXPECT_FALSE(catapult->FindChild("Catapult Driver"));
}

TEST_F(IslandPropsTest, AClipThatCannotPlayGivesTheIslandBackAndIsNotOfferedAgain) {
    const auto video =
        Spawn("{from: world/props/videos/zone_video, once: gate, file: /missing.mp4}")
            ->GetComponent<ZoneVideoPlayer>();
    bool isOver = false;
    video->OnVideoPlayed.Add(Forever, [&] { isOver = true; });
    // Starting succeeds although the file is missing, since the failure only shows later. Until
    // then the player is held and the hovering icons are hidden, as for a clip that plays.
    ASSERT_TRUE(video->PlayVideo());
    EXPECT_TRUE(Local()->IsUncontrollable().Get());
    EXPECT_TRUE(Hub::Play_HoveringIcon_UIScreen::HideAll);

    // The end is announced for a failed clip too. Whatever waits on that event would otherwise
    // wait forever, and the player would stay locked.
    ASSERT_TRUE(RunUntil([&] { return isOver; }));
    EXPECT_FALSE(Local()->IsUncontrollable().Get());
    EXPECT_FALSE(Hub::Play_HoveringIcon_UIScreen::HideAll);
    EXPECT_FALSE(video->PlayVideo());
}

TEST_F(IslandPropsTest, APresentersRecordMovesThemOnlyWhenTheStageFlagChanges) {
    if (!EventsAdminTools::Instance())
        EventsAdminTools::Init();
    Testing::WirePeer server = EnterRoom({Visitor(9, "redowl2")});
    Pass(1);
    const Ref<IslandPlayer> presenter = Players()->GetIslandPlayer(9);
    const auto send = [&](const EventsAdminTools::ToolsData& data) {
        server.Send(SEND_ADMIN_TOOLS.ToClient({9, ToJson(data)}));
        Pass(0.5);
    };
    send({.AvatarSize = 2, .IsOnStage = true, .StagePositionX = 8, .UsernameColour = "#FF8000"});
    // Still on stage, so the new x of -8 is ignored, while the size of 3 is taken. The colour is
    // not a valid one, though it begins with four hex digits, and the earlier orange stays: FF, 80
    // and 00 give 1, 128/255 and 0.
    send({.AvatarSize = 3, .IsOnStage = true, .StagePositionX = -8, .UsernameColour = "face it"});

    EXPECT_NEAR(presenter->GetPosition().x, 8, 0.1f);
    EXPECT_FLOAT_EQ(presenter->GetAvatarMesh()->GetObject()->GetLocalScale().y, 3);
    const auto labels = presenter->GetComponentsInChildren<Text>(Search::WithInactive);
    EXPECT_TRUE(std::ranges::any_of(labels, [](const Ref<Text>& label) {
        return label->GetColor() == Color(1, 128 / 255.0f, 0, 1);
    }));

    // Empties what the server has received so far, so that the next take holds only the kicks:
    // one, for the visitor, and none for the local player.
    TakeEchoed(server);
    EventsAdminTools::Instance()->KickAllPlayers();
    EXPECT_THAT(TakeEchoed(server),
                testing::ElementsAre(KICK_PLAYER.AppendMessagePacket(ToWire(UintModel(9)))));
}

TEST_F(IslandPropsTest, VolumesAwardOnlyAPlayerWhoMeetsTheirTerms) {
    Spawn(R"(
position: [8, 0, 0]
components:
  SphereCollider: {radius: 2, isTrigger: true}
  World.TrophyTrigger: {m_TrophyToUnlock: FIRST_SLIDE}
  World.TrophyTrigger#2: {m_TrophyToUnlock: PUZZLE_CAT, m_UnlockRequirement: {endDateTime: "31/12/2001 23:59"}}
  World.TrophyTriggerVolume: {m_trophyToUnlock: TLMR_FAIRY_RING, m_NeedsFairyTaleOutfit: true}
  World.SittableTrophyTrigger: {m_TrophyID: VLMP_NPC_TALK}
  World.MultiplayerSittableTrophyTrigger: {m_TrophyName: CAMPFIRE_CIRCLE, m_NumberOfPlayers: 2})");
    // At x 8 the player is in the middle of the sphere; at x 0 they are 8 m away, well outside its
    // radius of 2. The same sitting is done at both, and the expected counts are the totals of the
    // two rounds.
    for (const float x : {8.0f, 0.0f}) {
        Local()->SetPosition(x, 0);
        RunFor(1);
        Local()->OnSitAtPoint({{x, 0, 0}, Vector3::Forward, Vector3::Forward});
        Local()->UnseatInstant();
    }
    // The three zeros each miss one term: an end date long past, an outfit not worn, and a second
    // player not there.
    for (const auto& [trophy, count] : {std::pair("FIRST_SLIDE", 1),
                                        {"PUZZLE_CAT", 0},
                                        {"TLMR_FAIRY_RING", 0},
                                        {"VLMP_NPC_TALK", 1},
                                        {"CAMPFIRE_CIRCLE", 0}})
        EXPECT_EQ(Hub::TrophyProgress::Current()->GetProgress(trophy), count) << trophy;
}

TEST_F(IslandPropsTest, AFullGroupIslandAwardsWhenTheLastPlayerArrives) {
    Spawn("components: {World.CircleIslandPlayerCountTrophyCheck: {m_DefaultPlayerCount: 2}}");
    Testing::WirePeer server = EnterRoom();
    const auto awarded = [] { return Hub::TrophyProgress::Current()->GetProgress("CRCI_FULL"); };
    EXPECT_EQ(awarded(), 0) << "alone";

    const NetworkObjectModel owl = Visitor(9, "redowl2");
    // The announcement and the object that follows carry the same owner id and name, which ties
    // the two messages to one player.
    server.Send(LobbyToClient_Messages::PLAYER_JOINED.ToClient(
        {.m_ConnectionSessionID = 9, .m_PlayerIndexes = {0}, .m_Username = owl.PlayerName}));
    server.Send(ROOM_CREATE_OBJECT.ToClient({.OwnerID = owl.OwnerID,
                                             .PlayerName = owl.PlayerName,
                                             .ObjectID = owl.ObjectID,
                                             .Position = owl.Position,
                                             .Data = owl.Data}));
    Pass(0.5);
    // Checked before the trophy, so that an arrival that failed is not mistaken for an award that
    // failed.
    ASSERT_EQ(Players()->GetAllIslandPlayers().size(), 2u);
    EXPECT_EQ(awarded(), 1);
    // The trophy's tokens are asked for from a web service that tests do not reach.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Couldn't connect to server")));
}
