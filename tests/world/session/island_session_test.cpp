#include "support/island_test.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "backend/login/login_manager.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/text/text.h"
#include "hub/books/excerpts/audio_book_excerpt_manager.h"
#include "world/fading/fade_under_interface.h"
#include "world/player/player_components.h"
#include "world/session/island_model.h"
#include "world/session/spawn_beacon.h"

using namespace LobbyToClient_Messages;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

class IslandSessionTest : public IslandTest {
protected:
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const Ref<IslandPlayer>& player : Players()->GetAllIslandPlayers())
            names.push_back(player->m_PlayerName);
        return names;
    }

    /// Where the letters of the player's name stand on the screen.
    static Rect ShownName(uint32_t owner) {
        const Ref<Text> name = Players()->GetIslandPlayer(owner)->GetShownName();
        EXPECT_TRUE(name) << owner;
        return name ? ScreenPoints::GetScreenRect(name->GetObject(),
                                                  *FadeUnderInterface::FindLetters(name))
                    : Rect();
    }

    /// Stands the player `depth` metres beyond a spot in the camera's sight, as the camera sees
    /// it, and `right` metres to its right.
    static void Place(uint32_t owner, float depth, float right) {
        const SceneObject& camera = *Camera::Main()->GetObject();
        const Vector3 ground = camera.GetForward().WithY(0);
        Players()->GetIslandPlayer(owner)->SetPosition(
            Vector3(3, 0, 3) + ground * (depth / ground.SquaredLength()) +
            camera.GetRight().WithY(0).Normalized() * right);
    }

    static float Lift(uint32_t owner) {
        return Players()->GetIslandPlayer(owner)->GetOverheadLift();
    }

    /// The players made but the local one, listed or not.
    static std::vector<Ref<IslandPlayer>> MadeOthers() {
        std::vector<Ref<IslandPlayer>> made = FindComponents<IslandPlayer>();
        std::erase(made, Local());
        return made;
    }

    static void Announce(Testing::WirePeer& server, const NetworkObjectModel& model) {
        server.Send(PLAYER_JOINED.ToClient({.m_ConnectionSessionID = model.OwnerID,
                                            .m_PlayerIndexes = {0},
                                            .m_Username = model.PlayerName}));
        server.Send(ROOM_CREATE_OBJECT.ToClient({.OwnerID = model.OwnerID,
                                                 .PlayerName = model.PlayerName,
                                                 .ObjectID = model.ObjectID,
                                                 .Position = model.Position,
                                                 .Data = model.Data}));
    }

    static Ref<IslandPlayer> Arrive(const NetworkObjectModel& model) {
        Players()->SpawnPlayer(model);
        RunFrames(4);
        return Players()->GetIslandPlayer(model.OwnerID);
    }
};

}

TEST_F(IslandSessionTest, IsReadyOnlyWithABeaconAndRunsWhatWaitedInOrder) {
    Scenes::LoadNow("Other_island");
    const Ref<IslandManager> island = IslandManager::Instance();
    std::string order;
    for (const char letter : {'a', 'b'})
        island->DoWhenReady({Forever, [&order, letter] { order += letter; }});
    island->DoWhenReady({});
    island->CheckIfReady();
    EXPECT_FALSE(island->IsReady());

    RunFrames();
    island->CheckIfReady();
    island->DoWhenReady({Forever, [&] { order += 'c'; }});
    EXPECT_EQ(order, "abc");
}

TEST_F(IslandSessionTest, SpawnsTheSnapshotAndListsTheAnnouncedLocalPlayerOnce) {
    NetworkObjectModel drone = Visitor(4, "drone");
    drone.ObjectType = NetworkObjectType::DRONE;
    // Drones share their owner's id and one another's names, and all of them come.
    NetworkObjectModel secondDrone = drone;
    secondDrone.ObjectID = 105;
    NetworkObjectModel ownersDrone = drone;
    ownersDrone.OwnerID = 2;
    ownersDrone.ObjectID = 106;
    NetworkObjectModel moved = Visitor(2, "redowl2");
    VyxSerializer state;
    state.Serialize(Vector3(8, 0, 1));
    state.Serialize(Vector3(8, 0, 1));
    state.Serialize(90.0f);
    moved.AddProperty("NBD", state.GetByteArray());
    int remoteSpawns = 0;
    Players()->OnRemotePlayerSpawnedE.Add(Forever, [&] { ++remoteSpawns; });

    // Owner 0 is also the id that the local player came with.
    const auto server = EnterRoom(
        {moved, ownersDrone, Visitor(3, "redowl2"), drone, secondDrone, Visitor(0, "nought")});

    EXPECT_THAT(Names(),
                UnorderedElementsAre("bluefox1", "redowl2", "drone", "drone", "drone", "nought"));
    EXPECT_EQ(remoteSpawns, 5);
    EXPECT_EQ(Players()->GetPlayerOtherCount(), 5);
    EXPECT_EQ(Players()->GetIslandPlayer(LocalId), Local());
    EXPECT_EQ(Players()->GetIslandPlayerByObjectID(100 + LocalId), Local());
    EXPECT_TRUE(Players()->GetIslandPlayerByName("drone")->m_IsTestDrone);
    EXPECT_LT(
        Vector3::Distance(Players()->GetIslandPlayerByName("redowl2")->GetPosition(), {8, 0, 1}),
        0.2f);
}

TEST_F(IslandSessionTest, ReplacesANamesakeAndHandsALeaversMeshOn) {
    const auto server = EnterRoom();
    const auto mesh = Arrive(Visitor(2, "redowl2"))->GetAvatarMesh();

    const Ref<IslandPlayer> again = Arrive(Visitor(3, "redowl2"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Found an existing player called [redowl2]")));
    EXPECT_THAT(Names(), ElementsAre("bluefox1", "redowl2"));
    EXPECT_EQ(again->GetAvatarMesh(), mesh);

    Players()->OnPlayerLeft(3, "");
    RunFrames(2);
    EXPECT_FALSE(again);
    EXPECT_EQ(Arrive(Visitor(4, "pinkcat4"))->GetAvatarMesh(), mesh);
}

TEST_F(IslandSessionTest, OneWhoLeavesWhileArrivingIsNeitherListedNorSeenAndFreesTheMesh) {
    auto server = EnterRoom();
    const size_t meshes = FindComponents<Avatar::BlankAvatarMesh>().size();
    // The leave comes with the announcement, or in one of the frames in which the player is made,
    // dressed and listed.
    for (const int frames : {0, 1, 2, 3}) {
        Announce(server, Visitor(2, "redowl2"));
        for (int frame = 0; frame < frames; ++frame)
            Pass();
        server.Send(PLAYER_LEFT.ToClient({.m_ConnectionSessionID = 2, .m_PlayerIndexes = {0}}));
        for (int frame = 0; frame < 4; ++frame) {
            Pass();
            for (const Ref<IslandPlayer>& ghost : MadeOthers()) {
                EXPECT_FALSE(ghost->IsModelWanted()) << frames << " frames, then " << frame;
                EXPECT_FALSE(ghost->GetShownName()) << frames << " frames, then " << frame;
            }
        }
        EXPECT_THAT(Names(), ElementsAre("bluefox1")) << frames;
        EXPECT_THAT(MadeOthers(), testing::IsEmpty()) << frames;
        EXPECT_EQ(FindComponents<Avatar::BlankAvatarMesh>().size(), meshes + 1) << frames;
    }
    // Only that one: another who arrives meanwhile stays.
    Announce(server, Visitor(3, "pinkcat3"));
    Announce(server, Visitor(2, "redowl2"));
    Pass();
    server.Send(PLAYER_LEFT.ToClient({.m_ConnectionSessionID = 2, .m_PlayerIndexes = {0}}));
    Pass(0.3);
    EXPECT_THAT(Names(), ElementsAre("bluefox1", "pinkcat3"));
}

TEST_F(IslandSessionTest, OneWhoLeavesWhileArrivingAndComesBackAtOnceIsSeenOnceOnly) {
    auto server = EnterRoom();
    for (const int frames : {0, 1, 2, 3}) {
        Announce(server, Visitor(2, "redowl2"));
        for (int frame = 0; frame < frames; ++frame)
            Pass();
        server.Send(PLAYER_LEFT.ToClient({.m_ConnectionSessionID = 2, .m_PlayerIndexes = {0}}));
        Announce(server, Visitor(2, "redowl2"));
        Pass(0.5);
        EXPECT_THAT(Names(), ElementsAre("bluefox1", "redowl2")) << frames;
        ASSERT_EQ(MadeOthers().size(), 1u) << frames;
        EXPECT_TRUE(MadeOthers()[0]->IsModelWanted()) << frames;
        EXPECT_TRUE(MadeOthers()[0]->GetShownName()) << frames;
        server.Send(PLAYER_LEFT.ToClient({.m_ConnectionSessionID = 2, .m_PlayerIndexes = {0}}));
        Pass(0.3);
    }
    // Told of twice while still arriving, a player is made twice but stands there once.
    Announce(server, Visitor(3, "pinkcat3"));
    Pass();
    Announce(server, Visitor(3, "pinkcat3"));
    Pass(0.5);
    EXPECT_THAT(Names(), ElementsAre("bluefox1", "pinkcat3"));
    EXPECT_EQ(MadeOthers().size(), 1u);
}

TEST_F(IslandSessionTest, ThePlayersStillArrivingFromARoomThatIsLeftForAnotherStayAway) {
    SignIn();
    Local()->m_PlayerName = "GUEST";
    // A map game that this island does not have: taken up, it would be told in an error.
    const MapGameStateModel game{.m_CurrentState = MapGameState::PLAYING,
                                 .m_GameType = MapGameType::INVALID};
    auto server = JoinRoomOf({Visitor(2, "redowl2"), Visitor(3, "pinkcat3")}, game);
    ASSERT_THAT(Names(), ElementsAre("bluefox1")) << "the room's players are still arriving";

    // The server browser moves the player on to another room.
    IslandManager::Instance()->NotifyManualRoomDisconnection();
    m_Manager->DisconnectFromGameServer();
    server = JoinRoomOf({Visitor(4, "greenowl4")});
    Pass(0.5);
    EXPECT_THAT(Names(), UnorderedElementsAre("bluefox1", "greenowl4"));
    EXPECT_EQ(MadeOthers().size(), 1u);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "the first room's map game is left with it";
}

TEST_F(IslandSessionTest, AMemberIsAnnouncedApartFromThePlayersOfTheRoomThatItJoins) {
    SignIn();
    Scenes::LoadNow("Ring_island");
    RunFrames(2);
    ASSERT_FALSE(Local()) << "a member waits for the room to announce them";
    // Six players stand round most of the beacon's ring, so close that a name between two of them
    // would run into theirs; only a narrow stretch of the gap that they leave stands 1.6 m clear
    // of them all, which the few places drawn at random on the ring mostly miss.
    const Vector3 beacon = Players()->GetSpawnBeacon()->GetObject()->GetPosition();
    std::vector<NetworkObjectModel> visitors;
    for (uint32_t owner = 10; owner < 16; ++owner) {
        const Vector2 way = Vector2(3, 0).Rotated(55.f * float(owner - 10));
        visitors.push_back(
            Visitor(owner, fmt::format("redowl{}", owner), beacon + Vector3(way.x, 0, way.y)));
    }

    auto server = JoinRoomOf(visitors);
    const Vector3 place = server.Await(ROOM_CREATE_OBJECT).Position;
    for (const NetworkObjectModel& visitor : visitors)
        EXPECT_GE(Vector2::Distance(place.XZ(), visitor.Position.XZ()), 1.6f) << visitor.PlayerName;
}

TEST_F(IslandSessionTest, AMemberIsAnnouncedBesideThePlayersAsTheCameraSeesThem) {
    SignIn();
    Scenes::LoadNow("Ring_island");
    RunFrames(2);
    // Three players on the beacon's ring, two on the far side, right and left, and one on the near
    // side: most of the places 1.6 m clear of them all stand before or behind one of them as the
    // camera looks, and only a stretch round the far middle stands beside them all.
    const Vector3 beacon = Players()->GetSpawnBeacon()->GetObject()->GetPosition();
    const Vector2 along = Camera::Main()->GetObject()->GetForward().XZ().Normalized();
    std::vector<NetworkObjectModel> visitors;
    for (const float degrees : {45.f, 315.f, 180.f}) {
        const Vector2 way = along.Rotated(degrees) * 3;
        visitors.push_back(Visitor(uint32_t(visitors.size() + 10),
                                   fmt::format("redowl{}", visitors.size() + 10),
                                   beacon + Vector3(way.x, 0, way.y)));
    }

    auto server = JoinRoomOf(visitors);
    const Vector3 place = server.Await(ROOM_CREATE_OBJECT).Position;
    for (const NetworkObjectModel& visitor : visitors) {
        const Vector2 way = place.XZ() - visitor.Position.XZ();
        EXPECT_GE(way.Length(), 1.6f) << visitor.PlayerName;
        if (std::abs(Vector2::Dot(way, along)) < 5)
            EXPECT_GE(std::abs(Vector2::Cross(along, way)), 1.2f) << visitor.PlayerName;
    }
}

TEST_F(IslandSessionTest, TwoRequestsAtOnceMakeOneLocalPlayerAtTheOverride) {
    int told = 0;
    IslandPlayerManager::spawnPointOverride = {5, 0, 5};
    Players()->SpawnGuestPlayer({Forever, [&] { ++told; }});
    Players()->SpawnLocalPlayerForOfflineMode({Forever, [&] { ++told; }});
    RunFrames(5);

    EXPECT_EQ(told, 2);
    EXPECT_EQ(FindComponents<IslandPlayer>().size(), 1u);
    EXPECT_LT(Vector3::Distance(Local()->GetPosition(), {5, 0, 5}), 0.2f);
    EXPECT_EQ(IslandPlayerManager::spawnPointOverride, Vector3::Zero);
}

TEST_F(IslandSessionTest, OnlyAnUnannouncedDisconnectionLeadsToTheMainMenu) {
    auto server = EnterRoom();
    IslandManager::Instance()->LeaveRoom();
    Pass(0.2);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    Scenes::LoadNow("Other_island");
    RunFrames(2);
    server = Connect();
    server.Send(LOGIN.ToClient({LocalId, {0}}));
    Pass();
    server.Close();
    ASSERT_TRUE(Testing::Eventually([&] {
        Pass();
        return !m_Manager->IsConnectedToGameServer();
    }));
    Pass(0.2);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Returning to main menu from error")));
}

TEST_F(IslandSessionTest, ARefusedJoinEndsTheSessionAndPlaysOffline) {
    auto server = Connect();
    server.Send(LOGIN.ToClient({LocalId, {0}}));
    Pass();
    server.Send(JOIN_ROOM.ToClient({.m_Result = false}));
    Pass(0.2);

    EXPECT_TRUE(IslandManager::Instance()->IsOfflineMode());
    EXPECT_FALSE(m_Manager->IsConnectedToGameServer());
    EXPECT_THAT(TakeErrors(), testing::Not(testing::Contains(HasSubstr("Returning to main menu"))));
}

TEST_F(IslandSessionTest, AnIslandMakesTheExcerptPlayerOnlyWhereThereIsNone) {
    using Hub::AudioBookExcerptManager;
    const auto made = [] { return FindComponents<AudioBookExcerptManager>().size(); };
    const Ref<AudioBookExcerptManager> first = AudioBookExcerptManager::Existing();
    ASSERT_TRUE(first) << "the first island makes it";
    Scenes::LoadNow("Other_island");
    Pass(0.5);
    EXPECT_EQ(AudioBookExcerptManager::Existing(), first) << "the next keeps it";
    EXPECT_EQ(made(), 1u);
    DestroyNow(first->GetObject());
    Scenes::LoadNow("Test_island");
    Pass(0.5);
    EXPECT_TRUE(AudioBookExcerptManager::Existing()) << "one that went is made again";
    EXPECT_EQ(made(), 1u);
}

TEST_F(IslandSessionTest, AGuestIsRemindedOfAnAccountFiveHundredSecondsAfterTheLastSignOut) {
    const auto reminded = [] {
        return std::ranges::any_of(FindComponents<Text>(), [](const Ref<Text>& text) {
            return text->GetText() == "Register Your Account!" && text->IsRunning();
        });
    };
    // The guest before played a hundred seconds; the game has run longer.
    Backend::LoginManager::Logout();
    RunFor(100);
    ASSERT_FALSE(reminded());
    Backend::LoginManager::Logout();
    RunFor(490);
    EXPECT_FALSE(reminded()) << "too soon for the guest after";
    RunFor(20);
    EXPECT_TRUE(reminded());
}

TEST_F(IslandSessionTest, QuitsOnlyWhenTheCrashMessageNamesThisPlayer) {
    auto server = EnterRoom();
    server.Send(CRASH_PLAYER.ToClient(LocalId + 1));
    Pass();
    EXPECT_FALSE(Application::IsQuitRequested());
    server.Send(CRASH_PLAYER.ToClient(LocalId));
    Pass();
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(IslandSessionTest, TheNamesOfPlayersSideBySideStandApartAndAHiddenOneTakesNoRoom) {
    const auto server =
        EnterRoom({Visitor(2, "redowl2", {3, 0, 3}), Visitor(3, "pinkcat3", {3.3f, 0, 3.6f}),
                   Visitor(4, "bluefox4", {-6, 0, 3})});
    RunFor(0.5);
    EXPECT_FALSE(ShownName(2).Overlaps(ShownName(3))) << "the two side by side are read apart";
    EXPECT_GT(Lift(3), 0) << "the farther one stands higher";
    EXPECT_EQ(Lift(2), 0);
    EXPECT_EQ(Lift(4), 0) << "one with room round it";

    // A step nearer than the other leaves the names where they stand; a clear one trades them.
    const struct {
        const char* what;
        float z;
        uint32_t over;
    } steps[] = {{"a step nearer", 2.9f, 3}, {"clearly nearer", 2.4f, 2}};
    for (const auto& [what, z, over] : steps) {
        Players()->GetIslandPlayer(3)->SetPosition({3.3f, 0, z});
        RunFor(0.5);
        EXPECT_FALSE(ShownName(2).Overlaps(ShownName(3))) << what;
        EXPECT_GT(Lift(over), 0) << what;
        EXPECT_EQ(Lift(5 - over), 0) << what;
    }

    Players()->GetIslandPlayer(3)->HidePlayerName();
    RunFrames();
    EXPECT_EQ(Lift(3), 0) << "a hidden name is no name";
}

TEST_F(IslandSessionTest, ARisenNameHoldsAMomentBeforeItSettles) {
    const auto server = EnterRoom({Visitor(2, "redowl2"), Visitor(3, "pinkcat3")});
    Place(2, 0, 0);
    Place(3, 0.5f, 0.3f);
    RunFor(0.5);
    const float risen = Lift(3);
    ASSERT_GT(risen, 0) << "the farther name rises over the nearer";
    // The nearer one steps aside, out of its column: the risen name stays a moment, as it would
    // were the two swaying apart and back, and then settles.
    Place(2, 0, -4);
    RunFor(0.15);
    EXPECT_FLOAT_EQ(Lift(3), risen);
    RunFor(0.5);
    EXPECT_EQ(Lift(3), 0);

    // Where a name has just risen over another and that one comes clearly nearer, they trade
    // places at once: the name that rose settles under the other's.
    Place(2, 0, 0);
    Place(3, 0.5f, 0.3f);
    RunFor(0.5);
    Place(2, 0.5f, 0);
    Place(3, 0, 0.3f);
    RunFor(0.1);
    ASSERT_GT(Lift(2), 0);
    Place(2, 0, 0);
    Place(3, 0.5f, 0.3f);
    RunFor(0.1);
    EXPECT_EQ(Lift(2), 0) << "held over the one that it now stands before";
    EXPECT_GT(Lift(3), 0);
}

TEST_F(IslandSessionTest, ATalkIconOverAPlayersNameGivesWayToIt) {
    const auto server = EnterRoom({Visitor(2, "redowl2", {3, 0, 3})});
    RunFor(0.5);
    const Ref<SceneObject> icons = Spawn(R"(
rect: fill
components: {Canvas: {scaling: None}}
children:
  - {name: Icon, rect: {anchor: bottom-left, pivot: [0.5, 0.5], size: [40, 40]}, components: {Image: {}, World.FadeUnderInterface: {m_GivesWay: true}}}
)");
    const Ref<SceneObject> icon = icons->FindChild("Icon");
    icon->GetRect()->SetAnchoredPosition(ShownName(2).Center());
    RunFor(0.5);
    const Ref<Text> name = Players()->GetIslandPlayer(2)->GetShownName();
    EXPECT_FALSE(name->GetComponent<FadeUnderInterface>()->IsFaded()) << "the name stays read";
    EXPECT_FLOAT_EQ(icon->GetComponent<CanvasGroup>()->GetAlpha(), 0) << "the icon gives way";
}

TEST(NamesOverPlayers, RiseOverWhatTheyWouldCoverOrRunIntoAndNotOverWhatTheyBrush) {
    using Parts = IslandPlayerManager::OverheadParts;
    // The nearer player's name, 30 px high, and its bubble over it, wider than the name.
    const Rect name(100, 100, 60, 30), bubble(60, 140, 200, 60);
    const struct {
        const char* what;
        Rect farther;
        float rise;
    } cases[] = {
        {"meeting the bubble's end by 3 px", {257, 150, 80, 30}, 0},
        {"reaching 20 px under the bubble's end", {240, 150, 80, 30}, 52},
        {"with its letters' top 4 px into the bubble's foot", {210, 114, 80, 30}, 0},
        {"with its letters' top 10 px into the bubble's foot", {210, 120, 80, 30}, 82},
        {"on the name's line a line and a half past its end", {205, 105, 60, 30}, 0},
        {"on the name's line 10 px past its end, under the bubble", {170, 105, 60, 30}, 97},
        {"over half of the name", {130, 100, 60, 30}, 102},
    };
    for (const auto& [what, farther, rise] : cases) {
        const std::vector<Parts> stacks = {{name, {bubble}}, {farther, {}}};
        EXPECT_THAT(IslandPlayerManager::FindRises(stacks), ElementsAre(0, rise)) << what;
    }

    // Two names alone read as one on a line where they meet or stand closer than one and a half
    // of its height; a bubble beside a name is no name.
    const struct {
        const char* what;
        Parts farther;
        float rise;
    } names[] = {
        {"meeting its end edge to edge", {Rect(157, 100, 60, 30), {}}, 32},
        {"on its line 10 px past its end", {Rect(170, 100, 60, 30), {}}, 32},
        {"half a line higher, 5 px past its end", {Rect(165, 115, 60, 30), {}}, 17},
        {"on its line a line's height past its end", {Rect(190, 100, 60, 30), {}}, 32},
        {"on its line a line and a half past its end", {Rect(205, 100, 60, 30), {}}, 0},
        {"a line higher, brushing its top", {Rect(130, 125, 60, 30), {}}, 0},
        {"a bubble alone on its line, 10 px past its end", {std::nullopt, {{170, 100, 60, 30}}}, 0},
    };
    for (const auto& [what, farther, rise] : names) {
        const std::vector<Parts> stacks = {{name, {}}, farther};
        EXPECT_THAT(IslandPlayerManager::FindRises(stacks), ElementsAre(0, rise)) << what;
    }

    // A third, behind both, rises over the second where that has risen to.
    const std::vector<Parts> three = {
        {name, {bubble}}, {Rect(130, 100, 60, 30), {}}, {Rect(140, 200, 60, 30), {}}};
    EXPECT_THAT(IslandPlayerManager::FindRises(three), ElementsAre(0, 102, 34));
    // Held higher, as one that rose a moment ago, a stack stands there where it lies over none of
    // the others; one that would lie over the one behind, as held, stands where it must instead,
    // and the one behind does not rise over it there, far over its own head. One held lower than
    // it must stand rises as far as it must.
    const std::vector<Parts> besideTwo = {
        {name, {bubble}}, {Rect(130, 100, 60, 30), {}}, {Rect(400, 200, 60, 30), {}}};
    const std::vector<Parts> apart = {{name, {}}, {Rect(400, 100, 60, 30), {}}};
    const struct {
        const char* what;
        const std::vector<Parts>* stacks;
        std::vector<float> least;
        std::vector<float> rises;
    } held[] = {
        {"the farthest, with none over it", &three, {0, 0, 60}, {0, 102, 60}},
        {"the second, with the third over it", &three, {0, 120, 0}, {0, 102, 34}},
        {"the nearest, under the second", &three, {10, 0, 0}, {0, 102, 34}},
        {"the second, with the third beside it", &besideTwo, {0, 120, 0}, {0, 120, 0}},
        {"lower than they must stand", &three, {0, 50, 10}, {0, 102, 34}},
        {"apart from all", &apart, {0, 40}, {0, 40}},
    };
    for (const auto& [what, stacks, least, rises] : held)
        EXPECT_THAT(IslandPlayerManager::FindRises(*stacks, {}, nullptr, least),
                    ElementsAreArray(rises))
            << what;
}

TEST(NamesOverPlayers, ThatMetStayRisenUntilClearlyApartAsTheirPlayersWalkOnSwaying) {
    using Parts = IslandPlayerManager::OverheadParts;
    // The farther player walks slowly away from the nearer one's name, 30 px high, along its line
    // or up off it, swaying 2 px either way at each step: past where the two read as two, a line
    // and a half past its end or a fifth of a line up, and then well past it.
    const Rect name(100, 100, 60, 30);
    const struct {
        const char* what;
        Rect farther;
        Vector2 step;
    } walks[] = {
        {"along its line", {170, 100, 60, 30}, {0.5f, 0}},
        {"up off its line", {130, 105, 60, 30}, {0, 0.25f}},
    };
    for (const auto& [what, farther, step] : walks) {
        std::vector<IslandPlayerManager::Meeting> met;
        int changes = 0;
        bool wasRisen = true;
        for (int frame = 0; frame < 200; ++frame) {
            Rect walked = farther;
            walked.x += step.x * float(frame);
            walked.y += step.y * float(frame);
            (step.x != 0 ? walked.x : walked.y) += frame % 2 ? 2.f : -2.f;
            const std::vector<Parts> stacks = {{name, {}}, {walked, {}}};
            std::vector<IslandPlayerManager::Meeting> meeting;
            const bool isRisen = IslandPlayerManager::FindRises(stacks, met, &meeting)[1] > 0;
            changes += isRisen != wasRisen;
            wasRisen = isRisen;
            met = std::move(meeting);
        }
        EXPECT_EQ(changes, 1) << what << ": it settles once, for good";
        EXPECT_FALSE(wasRisen) << what;
    }
}

TEST(NamesOverPlayers, StandInOrderOfDistanceWhereTheyShareAColumnAndKeepThatOrder) {
    using Parts = IslandPlayerManager::OverheadParts;
    // Names 60 px wide on one line: at x 100 and 130 they meet, at 400 they stand apart; a bubble
    // high over one at 400 reaches over the column of 100.
    const auto name = [](float x, float depth) { return Parts{Rect(x, 100, 60, 20), {}, depth}; };
    const struct {
        const char* what;
        std::vector<Parts> lastOrder;
        std::vector<size_t> order;
    } cases[] = {
        {"a step nearer keeps behind", {name(100, 1), name(130, 0.8f)}, {0, 1}},
        {"clearly nearer goes before", {name(100, 1), name(130, 0.65f)}, {1, 0}},
        {"clearly nearer but a column apart keeps its place",
         {name(100, 1), name(400, 0.5f)},
         {0, 1}},
        {"a bubble over its column is met",
         {name(100, 1), {std::nullopt, {{60, 300, 200, 60}}, 0.5f}},
         {1, 0}},
        // The last is clearly nearer than the first, and a step nearer than the second, which a
        // step nearer than the first stood behind it: it does not pass the second, and the
        // first goes back behind both.
        {"all in one column", {name(100, 2.2f), name(120, 2), name(140, 1.85f)}, {1, 2, 0}},
        // The same, but the second stands apart from the last, which passes it.
        {"the middle one apart from the last",
         {name(100, 2.2f), Parts{Rect(40, 100, 60, 20), {}, 2}, name(160, 1.85f)},
         {2, 0, 1}},
        {"past one in another column to the one clearly farther",
         {name(100, 1), name(400, 0.85f), name(130, 0.65f)},
         {2, 0, 1}},
    };
    for (const auto& [what, lastOrder, order] : cases) {
        EXPECT_THAT(IslandPlayerManager::FindOrder(lastOrder), ElementsAreArray(order)) << what;
        // The next frame, with nobody moved, keeps it.
        std::vector<Parts> next;
        for (const size_t place : IslandPlayerManager::FindOrder(lastOrder))
            next.push_back(lastOrder[place]);
        const std::vector<size_t> kept = IslandPlayerManager::FindOrder(next);
        EXPECT_TRUE(std::ranges::is_sorted(kept) && kept.size() == order.size()) << what;
    }
}

/// A bubble over a head, the figures that stand behind it, and how far it slides aside of them.
struct BubbleSlideCase {
    const char* what;
    Rect home;
    float head;
    std::vector<Rect> behind;
    float slide;
};

TEST(BubblesOverPlayers, SlideTheLeastWayClearOfTheFiguresBehindWhereTheirTailsReach) {
    // A bubble 200 px wide and 100 tall over a head at x 500, on a screen 1000 px wide: its
    // middle may go 200 px aside, so that its tail reaches its foot.
    const Rect bubble(400, 300, 200, 100);
    const Rect behind(495, 320, 20, 60);
    const BubbleSlideCase cases[] = {
        {"with nobody behind", bubble, 500, {}, 0},
        {"with one behind beside it", bubble, 500, {{650, 300, 20, 60}}, 0},
        {"with one behind under its foot", bubble, 500, {{495, 200, 20, 90}}, 0},
        {"over one behind, the nearer way", bubble, 500, {behind}, -109},
        {"over one behind by the screen's left edge",
         {20, 300, 200, 100},
         120,
         {{115, 320, 20, 60}},
         119},
        {"over one behind, with another on the nearer side",
         bubble,
         500,
         {behind, {360, 320, 30, 60}},
         119},
        {"over one too wide to clear within reach", bubble, 500, {{300, 300, 400, 100}}, 0},
        {"over one wide, clear of it only on its far side",
         bubble,
         500,
         {{380, 300, 210, 100}},
         194},
    };
    const Vector2 screen(1000, 700);
    for (const auto& [what, home, head, figures, slide] : cases)
        EXPECT_FLOAT_EQ(IslandPlayerManager::FindBubbleSlide(home, head, figures, screen), slide)
            << what;

    // Slid to the far side of one behind, it stays there rather than cross over the figure; once
    // nobody stands behind it, it goes back over the head.
    EXPECT_FLOAT_EQ(IslandPlayerManager::FindBubbleSlide(bubble, 500, {{behind}}, screen, 119),
                    119);
    EXPECT_FLOAT_EQ(IslandPlayerManager::FindBubbleSlide(bubble, 500, {}, screen, 119), 0);
}

TEST(BubblesOverPlayers, RiseAsTheySlideAndSlideWhollyIntoSight) {
    // A bubble 200 px wide and 100 tall over a head at x 500 that rises 1 px for each pixel that
    // it slides past 50 px aside, as its tail leans.
    const Rect bubble(400, 300, 200, 100);
    const auto rise = [](float slide) { return std::max(0.f, std::abs(slide) - 50); };
    const BubbleSlideCase cases[] = {
        // Risen 59 px the nearer way, it would stand over the one above.
        {"over one behind, with another above the nearer side",
         bubble,
         500,
         {{495, 320, 20, 60}, {300, 420, 30, 60}},
         119},
        {"over one behind, rising past the screen's top either way",
         {400, 580, 200, 100},
         500,
         {{495, 600, 20, 60}},
         0},
        {"cut by the screen's left edge over a head by it", {-40, 300, 200, 100}, 20, {}, 44},
        {"cut by the screen's right edge over a head by it", {900, 300, 200, 100}, 990, {}, -104},
        {"cut by the edge, over a head too far past it to reach",
         {-400, 300, 200, 100},
         -300,
         {},
         0},
    };
    for (const auto& [what, home, head, figures, slide] : cases)
        EXPECT_FLOAT_EQ(
            IslandPlayerManager::FindBubbleSlide(home, head, figures, {1000, 700}, 0, rise), slide)
            << what;
}

TEST_F(IslandSessionTest, ANameClearlyNearerThanAnotherStandsBelowItWhoeverStoodBetweenThem) {
    const auto server =
        EnterRoom({Visitor(2, "redowl2"), Visitor(3, "pinkcat3"), Visitor(4, "bluefox4")});
    // Places by how far they are from the camera, in metres, and how far to its right: 2 and 4
    // side by side, where their names run into each other, and 3 well apart from both.
    const struct {
        const char* what;
        float depths[3];
        uint32_t over;
    } steps[] = {
        {"4 a step behind 2, and 3 between them", {0, 0.1f, 0.2f}, 4},
        // Each a step from the one before it in the order, but 4 clearly nearer than 2.
        {"2 gone back past both", {1, 0.85f, 0.65f}, 2},
    };
    for (const auto& [what, depths, over] : steps) {
        Place(2, depths[0], 0);
        Place(3, depths[1], -4);
        Place(4, depths[2], 0.3f);
        RunFor(0.5);
        EXPECT_FALSE(ShownName(2).Overlaps(ShownName(4))) << what;
        EXPECT_GT(Lift(over), 0) << what;
        EXPECT_EQ(Lift(6 - over), 0) << what;
        EXPECT_EQ(Lift(3), 0) << what;
    }
}

TEST_F(IslandSessionTest, ACrowdsNamesKeepOneOrderAndTradePlacesWithoutBlinking) {
    const auto server =
        EnterRoom({Visitor(2, "redowl2"), Visitor(3, "pinkcat3"), Visitor(4, "bluefox4"),
                   Visitor(5, "greenfrog5"), Visitor(6, "goldbee6")});
    const auto faded = [](uint32_t owner) {
        return Players()
            ->GetIslandPlayer(owner)
            ->GetShownName()
            ->GetComponent<FadeUnderInterface>()
            ->IsFaded();
    };
    // Five close together, their names all in one column; 2, 3 and 4 first clearly one behind
    // another, then 2 back behind 3 and 4, but only a step behind 3, which is a step behind 4.
    const float right[] = {0, 0.1f, 0.2f, 0.5f, 0.6f};
    const float before[] = {0, 0.4f, 0.8f, 1.5f, 1.6f}, after[] = {1.2f, 1, 0.85f, 1.5f, 1.6f};
    for (uint32_t owner = 2; owner <= 6; ++owner)
        Place(owner, before[owner - 2], right[owner - 2]);
    RunFor(1);
    for (uint32_t owner = 2; owner <= 6; ++owner)
        Place(owner, after[owner - 2], right[owner - 2]);
    // 2 goes straight up past the names of 3 and 4 as they settle, rather than blink over them
    // on its way.
    for (int frame = 0; frame < 12; ++frame) {
        RunFrames();
        for (const uint32_t other : {3u, 4u})
            EXPECT_FALSE(ShownName(2).Overlaps(ShownName(other))) << other << " at frame " << frame;
        for (uint32_t owner = 2; owner <= 6; ++owner)
            EXPECT_FALSE(faded(owner)) << owner << " at frame " << frame;
    }
    RunFor(1);
    // 4 stays behind 3, which it is not clearly nearer than: 3 lowest, 4 over it, and 2 over both.
    EXPECT_EQ(Lift(3), 0);
    EXPECT_GT(Lift(4), 0);
    EXPECT_GT(Lift(2), Lift(4));

    // Standing still, they keep their order and places frame after frame, each read apart.
    std::vector<float> settled;
    for (uint32_t owner = 2; owner <= 6; ++owner)
        settled.push_back(Lift(owner));
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames();
        for (uint32_t owner = 2; owner <= 6; ++owner) {
            EXPECT_NEAR(Lift(owner), settled[owner - 2], 0.001f) << owner << " at frame " << frame;
            EXPECT_FALSE(faded(owner)) << owner << " at frame " << frame;
            for (uint32_t other = owner + 1; other <= 6; ++other) {
                const Rect mine = ShownName(owner), theirs = ShownName(other);
                const float shared =
                    std::min(mine.YMax(), theirs.YMax()) - std::max(mine.y, theirs.y);
                const float apart =
                    std::max(mine.x, theirs.x) - std::min(mine.XMax(), theirs.XMax());
                EXPECT_TRUE(shared <= 0 || apart >= 1.5f * mine.height)
                    << owner << " and " << other << " read as one at frame " << frame;
            }
        }
    }
}

TEST_F(IslandSessionTest, ASpeakerByTheScreensEdgeShowsItsNameAndWordsWholeWithinIt) {
    const auto server = EnterRoom({Visitor(2, "redowl2")});
    const Ref<IslandPlayer> speaker = Players()->GetIslandPlayer(2);
    speaker->PostChatBubble("Hello there, does anybody want to come and play with me?");
    const Rect screen = Camera::Main()->GetPixelRect();
    const auto figure = [&] {
        return *FindFigureOnScreen(*speaker->GetComponent<PlayerAnchors>(), *Camera::Main());
    };
    // Where its head's middle stands across the screen, as a share of its figure's width past
    // the left or the right edge.
    const auto headAt = [&](float right) {
        Place(2, 2, right);
        RunFor(0.5);
        return figure().head.x;
    };
    // How far right of the spot it stands there.
    const auto stand = [&](float past, bool isLeft) {
        const float wanted =
            isLeft ? -past * figure().rect.width : screen.XMax() + past * figure().rect.width;
        // Seen in perspective, a few steps along the line between the last two places.
        float one = 0, other = 1, at = headAt(one), next = headAt(other);
        for (int step = 0; step < 4 && std::abs(next - wanted) > 0.5f; ++step) {
            const float right = other + (wanted - next) * (other - one) / (next - at);
            one = std::exchange(other, right);
            at = std::exchange(next, headAt(right));
        }
        return other;
    };
    const auto shows = [&] { return speaker->GetShownName() && speaker->GetShownBubble(); };
    const struct {
        const char* what;
        float past;
        bool isLeft, isShown;
    } cases[] = {
        {"its head's middle just past the left edge", 0.1f, true, true},
        {"its head's middle just past the right edge", 0.1f, false, true},
        {"its head's middle within the left edge", -0.5f, true, true},
        {"all but a sliver of it past the left edge", 0.55f, true, false},
    };
    for (const auto& [what, past, isLeft, isShown] : cases) {
        stand(past, isLeft);
        ASSERT_NEAR(
            figure().head.x,
            isLeft ? -past * figure().rect.width : screen.XMax() + past * figure().rect.width, 2)
            << what;
        const Ref<SceneObject> bubble = speaker->GetShownBubble();
        ASSERT_EQ(bool(speaker->GetShownName()), isShown) << what;
        ASSERT_EQ(bool(bubble), isShown) << what;
        if (!isShown)
            continue;
        const Rect name = ShownName(2), said = ScreenPoints::GetScreenRect(bubble->GetRect());
        EXPECT_TRUE(name.x >= screen.x && name.XMax() <= screen.XMax()) << what;
        EXPECT_TRUE(said.x >= screen.x && said.XMax() <= screen.XMax()) << what;
        // Its tail points down at the name.
        const Vector2 tip =
            ScreenPoints::GetScreenRect(speaker->GetShownTail()->GetRect()).Center();
        EXPECT_TRUE(tip.x > name.x && tip.x < name.XMax()) << what;
        for (const Ref<FadeUnderInterface>& fade :
             {speaker->GetShownName()->GetComponent<FadeUnderInterface>(),
              bubble->GetComponentInParent<FadeUnderInterface>()})
            EXPECT_FALSE(fade->IsFaded()) << what;
    }

    // Shown by the edge, its name and words stay while a sixth of its figure is in sight, so
    // that they do not come and go as it sways there; gone, they come back at a quarter. Its
    // figure stands a little right of its head's middle, seen in perspective: at 0.4 of its width
    // past the edge, a fifth of it shows.
    const float shown = stand(0.1f, true), fifth = stand(0.4f, true), sliver = stand(0.55f, true);
    speaker->PostChatBubble("Is anybody there?");
    headAt(shown);
    ASSERT_TRUE(shows());
    headAt(fifth);
    EXPECT_TRUE(shows()) << "a fifth of it in sight, having shown";
    headAt(sliver);
    EXPECT_FALSE(shows());
    headAt(fifth);
    EXPECT_FALSE(shows()) << "a fifth of it in sight, having gone";

    // Shown there, it leaves and comes back to stand where it stood: it is seen afresh, and a
    // fifth of it in sight is too little.
    headAt(shown);
    headAt(fifth);
    ASSERT_TRUE(shows());
    const Vector3 there = speaker->GetPosition();
    Players()->OnPlayerLeft(2, "");
    RunFrames(2);
    const Ref<IslandPlayer> back = Arrive(Visitor(2, "redowl2", there));
    back->PostChatBubble("I am back!");
    RunFor(0.5);
    EXPECT_FALSE(back->GetShownName() || back->GetShownBubble()) << "back with a fifth in sight";
}

TEST_F(IslandSessionTest, TheLocalPlayersBubbleSlidesAsideOfANameBehindOrElseTheNameRisesClear) {
    const auto server =
        EnterRoom({Visitor(2, "redowl2", {0.2f, 0, 1.2f}), Visitor(3, "pinkcat3", {-40, 0, 1.2f}),
                   Visitor(4, "bluefox4", {40, 0, 1.2f})});
    Local()->PostChatBubble("Hello there, owl!");
    RunFor(0.5);
    const std::vector<Ref<SceneObject>> overhead = Local()->GetShownOverhead();
    ASSERT_EQ(overhead.size(), 1u) << "the local player's own bubble shows";
    const auto said = [&] { return ScreenPoints::GetScreenRect(overhead[0]->GetRect()); };
    EXPECT_FALSE(ShownName(2).Overlaps(said())) << "the name behind stands under what is said";
    EXPECT_NE(Local()->GetBubbleSlide(), 0);
    EXPECT_EQ(Lift(2), 0) << "the name behind rose over the bubble";
    const auto fade =
        Players()->GetIslandPlayer(2)->GetShownName()->GetComponent<FadeUnderInterface>();
    EXPECT_FALSE(fade->IsUnderInterface());

    // With one more behind on either side, a little further back, wherever the bubble slides, and
    // rises as it slides, it stands over a figure: the name of the one that it stands over rises
    // clear of it.
    const Vector3 behind = Players()->GetIslandPlayer(2)->GetPosition();
    const Vector3 right = Camera::Main()->GetObject()->GetRight().WithY(0).Normalized();
    const Vector3 beyond = Camera::Main()->GetObject()->GetForward().WithY(0).Normalized();
    Players()->GetIslandPlayer(3)->SetPosition(behind - right * 1.5f + beyond * 2);
    Players()->GetIslandPlayer(4)->SetPosition(behind + right * 1.5f + beyond * 2);
    RunFor(0.5);
    constexpr std::array<uint32_t, 3> Behind = {2, 3, 4};
    const auto risen = std::ranges::find_if(Behind, Lift);
    ASSERT_NE(risen, Behind.end()) << "no name rose over the bubble";
    for (const uint32_t owner : Behind)
        EXPECT_FALSE(ShownName(owner).Overlaps(said())) << owner << " stands under what is said";

    // A row of buttons over the screen just above the bubble, as a HUD's top row, with no room
    // for the name between them: it keeps off what is said, and fades under the row.
    Spawn(fmt::format(R"(
rect: fill
components: {{Canvas: {{scaling: None}}}}
children:
  - {{name: Row, rect: {{anchor: bottom-left, pivot: [0, 0], at: [0, {}], size: [4000, 80]}}, components: {{Image: {{}}}}}})",
                      said().YMax() + 8));
    RunFor(0.5);
    const Ref<Text> name = Players()->GetIslandPlayer(*risen)->GetShownName();
    EXPECT_FALSE(ShownName(*risen).Overlaps(said()))
        << "a name held under the row would lie over it";
    EXPECT_TRUE(name->GetComponent<FadeUnderInterface>()->IsUnderInterface());
}
