/*
 * Checks how players' objects, their actions and the map games travel between a client and a
 * scripted server, down to the bytes of the frames. Doll and Island take the place of the avatar
 * and of the managers above the network layer, and write what they are told into the shared
 * Happenings list. The fixture first takes the local doll through its registration, from reference
 * to id, and then spawns a second player's doll. Tests then either change state and read what was
 * sent, or send frames and read the dolls and the list.
 */
#include "network/handlers/lobby_inbound.h"
#include "network/island/echo.h"
#include "network/island/network_map_game_handler.h"
#include "network/island/player_network_manager.h"
#include "network/objects/network_object_factory.h"
#include "network/objects/network_tick.h"
#include "support/scripted_server_test.h"

using namespace NetworkMessages_Lumtree;
using namespace Testing;
using testing::Contains, testing::ElementsAre, testing::ElementsAreArray, testing::HasSubstr,
    testing::IsEmpty, testing::Matcher, testing::SizeIs;

namespace IslandTest {

// Shared by the dolls and the island, so it shows the order of calls across both. It outlives each
// test, and the fixture empties it.
std::vector<std::string> Happenings;

/// An avatar whose state is some bytes.
class Doll : public NetworkedPlayer {
public:
    Bytes state{1};

    const std::string& GetPlayerName() const override { return GetName(); }
    void PlayEmote(const std::string& emote) override { Note("emote " + emote); }
    void OnSitAtPoint(const SeatPose& seat) override {
        Note(fmt::format("sit {}", seat.outDirection.x));
    }
    void OnGetUp() override { Note("stand"); }
    void UnseatInstant() override { Note("unseat"); }
    void SetPosition(Vector3 position) override { Note(fmt::format("warp {}", position.x)); }
    void UpdateAppearance(const std::string& json) override { Note("wear " + json); }

private:
    void OnSerialize(VyxSerializer& serializer) override { serializer.AddBytes(state); }
    // Reads back a single byte, so the states that tests send to a doll are one byte long.
    void OnDeserialize(VyxSerializer& serializer) override {
        state = {serializer.DeserializeByte()};
    }
    void Note(const std::string& what) {
        Happenings.push_back(fmt::format("{} {}", GetOwnerID(), what));
    }

    LUM_TYPE(Doll)
};

/// Stands in for the floor above: the player list, the map-game manager and one game.
struct Island : Tracked, IIslandPlayers, IIslandMapGames, IMapGameHandler {
    std::vector<Ref<Doll>> dolls;
    MapGameType current = MapGameType::INVALID;

    Ref<NetworkedPlayer> FindPlayer(uint32_t ownerId) const override {
        const auto found =
            std::ranges::find(dolls, ownerId, [](auto doll) { return doll->GetOwnerID(); });
        return found == dolls.end() ? nullptr : *found;
    }
    // The local doll has to be the first one in the list; at() throws while the list is empty.
    Ref<NetworkedPlayer> FindLocalPlayer() const override { return dolls.at(0); }
    void SpawnAnnouncedPlayer(const NetworkObjectModel& model, bool) override {
        dolls.push_back(SceneObject::Create(model.PlayerName)->AddComponent<Doll>());
        dolls.back()->Initialise(model.OwnerID, model.ObjectID, model.Data, model.GetState());
    }
    void AdoptExistingPlayer(Ref<NetworkedPlayer> player) override {
        dolls.push_back(player.As<Doll>());
    }

    MapGameType GetCurrentMapGameType() const override { return current; }
    void StartCurrentMapGame(const std::vector<uint32_t>&) override { Note("start current"); }
    void EnrolLocalPlayer() override { Note("in"); }
    void UnenrolLocalPlayer() override { Note("out"); }
    void Start_Enroll(const BeginEnrollModel& model) override { current = model.m_Type; }
    void Start_Game(const BeginMapGameModel&) override { Note("start"); }
    void End_Game(const EndMapGameModel&) override { Note("end"); }
    // Records the enrolment flag as it is during the call, which shows whether the flag changes
    // before or after the handler runs.
    void Note(std::string_view what) const {
        Happenings.push_back(fmt::format("{} {}", what, FindLocalPlayer()->IsEnrolledToMapGame));
    }
};

/// In a room, with the local doll as object 3 and another player's (5) as object 4.
class NetworkedIsland : public ScriptedServerTest {
protected:
    // The members are initialised before this body, in the order they are declared, so the room is
    // already joined and the local doll spawned here.
    NetworkedIsland() {
        Happenings.clear();
        IIslandPlayers::Current = &island;
        IIslandMapGames::Current = &island;
        mine->ManuallySetDataForNetworkSync({9});
        NetworkObjectFactory::SyncLocalObjectToServer(mine);
        // The reference counts on through the run, whichever tests synced an object before, and
        // takes more bytes once it is past the first 127.
        const std::string reference = mine->GetReferenceID();
        std::string referenceBytes;
        for (const char byte : reference)
            referenceBytes += fmt::format("{:02X}", uint8_t(byte));
        // The length counts 25 fixed bytes plus the reference: one of 3 characters gives 28,
        // written 1C. Strings and byte arrays are prefixed with their size plus one, so 'Test' has
        // 05 and the single byte 9 has 02.
        EXPECT_THAT(TakeSent(server),
                    ElementsAre(FromHex(fmt::format("66 {:02X}000000 01 07 {:02X}{} 05'Test' 00 00 "
                                                    "00000000 00000000 00000000 0209 01",
                                                    25 + reference.size(), reference.size() + 1,
                                                    referenceBytes))));
        Pass(0.3);
        EXPECT_THAT(TakeSent(server), IsEmpty()) << "nothing is sent before the id is known";
        // The answer is matched by the reference, and only now does the local doll get its id, 3.
        NetworkObjectFactory::InitializeExistingObject({LocalId, 3, reference});
        NetworkObjectFactory::SpawnNetworkObject(
            {.OwnerID = 5, .ObjectID = 4, .Properties = {{"NBD", {8}}}});
        theirs = island.dolls.at(1);
        // Drops whatever the setup logged, so that each test counts only its own errors.
        m_Log.TakeErrors();
    }

    Island island;
    WirePeer server = JoinRoom();
    Ref<Doll> mine = Spawn<Doll>();
    Ref<Doll> theirs;
};

}

LUM_DESCRIBE(IslandTest::Doll, Network::NetworkedPlayer)

using namespace IslandTest;

TEST_F(NetworkedIsland, AnOwnObjectSendsOnlyChangesAndOnlyWhileRegistered) {
    // Half a second spans several ticks, yet one frame goes out, since the state does not change.
    // Its 4 bytes are owner 7, object 3, a state length of 1 and the state 1.
    Pass(0.5);
    EXPECT_THAT(TakeSent(server), ElementsAre(FromHex("69 04000000 07 03 01 01")));

    NetworkBehaviour::Unregister(mine);
    mine->state = {2};
    Pass(0.2);
    EXPECT_THAT(TakeSent(server), IsEmpty());
    NetworkBehaviour::Register(mine);
    Pass(0.2);
    EXPECT_THAT(TakeSent(server), ElementsAre(FromHex("69 04000000 07 03 01 02")));

    // The state length is a single byte, so 256 is one more than it can hold: an error is logged
    // and nothing is sent.
    mine->state = Bytes(256);
    // Firing the tick by hand gives exactly one attempt, hence exactly one error.
    NetworkTick::OnTick();
    EXPECT_THAT(m_Log.TakeErrors(), SizeIs(1));
    EXPECT_THAT(TakeSent(server), IsEmpty());

    mine->state = {2};
    m_Manager->DisconnectFromGameServer();
    server = JoinRoom();
    // The state has changed, but the new room has not given the doll an id, so nothing may go out.
    mine->state = {3};
    Pass(0.2);
    EXPECT_THAT(TakeSent(server), IsEmpty());
    // 2 is also the last state sent to the old room. Comparing against that memory would hold the
    // update back, so it must not outlive the old connection.
    mine->state = {2};
    mine->Initialise(LocalId, 3, {});
    m_Log.TakeErrors();
    Pass(0.2);
    EXPECT_THAT(TakeSent(server), SizeIs(1)) << "the new room has not seen this state";
}

TEST_F(NetworkedIsland, AnAnswerForAReferenceThatNothingAwaitsChangesNothing) {
    // Taken as a baseline, since only the change in the count matters here.
    const size_t waiting = NetworkObjectFactory::CountReferenceObjects();
    const Ref<Doll> gone = Spawn<Doll>();
    NetworkObjectFactory::SyncLocalObjectToServer(gone);
    // Kept as a copy because the object is about to be destroyed.
    const std::string goneReference = gone->GetReferenceID();
    EXPECT_EQ(NetworkObjectFactory::CountReferenceObjects(), waiting + 1);
    DestroyNow(gone->GetObject());
    EXPECT_EQ(NetworkObjectFactory::CountReferenceObjects(), waiting)
        << "an object that goes before the answer waits no longer";
    m_Log.TakeErrors();
    // Answered once already, never given, and given to an object that has gone.
    const std::vector<std::string> references = {mine->GetReferenceID(), "?", goneReference};
    std::vector<Matcher<std::string>> told;
    for (const std::string& reference : references) {
        NetworkObjectFactory::InitializeExistingObject({LocalId, 6, reference});
        told.push_back(
            HasSubstr("No object waits under the reference [" + reference + "] for the id [6]"));
    }
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAreArray(told));
    EXPECT_THAT(island.dolls, ElementsAre(mine, theirs));
    // The late answers offered id 6, and the doll must keep the one it has.
    EXPECT_EQ(mine->GetObjectID(), 3u);
}

TEST_F(NetworkedIsland, UpdatesReachOnlyOtherPlayersLiveObjects) {
    EXPECT_EQ(theirs->state, Bytes{8});
    // Entries are owner, object and state. The first is for the local doll and the second for an
    // unknown object, and both are passed over silently. The empty state logs an error without
    // stopping the last entry, which is applied although its owner is 0, as the object id decides.
    server.Send(
        NETWORK_BEHAVIOUR_UPDATE.ToClient({{{7, 3, {5}}, {9, 99, {5}}, {5, 4, {}}, {0, 4, {6}}}}));
    Pass();
    EXPECT_EQ(mine->state, Bytes{1});
    EXPECT_EQ(theirs->state, Bytes{6});
    EXPECT_THAT(m_Log.TakeErrors(), SizeIs(1)) << "the empty state";

    // The clash is reported, but the new doll is still made. Once the first holder of id 4 is
    // destroyed, updates for 4 must reach the new one.
    NetworkObjectFactory::SpawnNetworkObject({.OwnerID = 6, .ObjectID = 4});
    EXPECT_THAT(m_Log.TakeErrors(), Contains(HasSubstr("ID [4], but it already exists")));
    DestroyNow(theirs->GetObject());
    server.Send(NETWORK_BEHAVIOUR_UPDATE.ToClient({{{6, 4, {7}}}}));
    Pass();
    EXPECT_EQ(island.dolls.back()->state, Bytes{7});
}

TEST_F(NetworkedIsland, TheTickFiresOnceAFrameAtMostAndKeepsTheRemainder) {
    int ticks = 0;
    const Tracked counting;
    NetworkTick::OnTick.Add(&counting, [&] { ++ticks; });
    RunFor(2);
    // 20 ticks in 2 seconds put one every 0.1 s. Throwing away the time left over at a tick would
    // lose ticks whenever the frames do not divide 0.1 evenly.
    EXPECT_EQ(std::exchange(ticks, 0), 20);
    // One frame covers three intervals but fires one tick, and the other two are not made up in
    // the frames that follow.
    FrameLoop::Step(0.3);
    EXPECT_EQ(std::exchange(ticks, 0), 1);
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(ticks, 0);
}

TEST_F(NetworkedIsland, PlayersActionsTravelInsideEchoesAndAreActedOut) {
    const PlayerNetworkManager actions;
    actions.EmotePlayer(*mine, "Hi");
    actions.GetUp(*mine);
    actions.SitAtPoint(*mine, {});
    actions.Teleport(*mine, {1, 0, 0});
    // Each action is a complete message wrapped in an echo. For "Hi" the inner message has 10
    // bytes, so its prefix is 0B, and that prefix brings the outer length to 11. Sitting goes out
    // under 11, the others under 10, and its 72 zeros are three vectors of 12 bytes.
    EXPECT_THAT(TakeSent(server),
                ElementsAre(FromHex("10 0B000000 0B CA01 04000000 07 03'Hi'"),
                            FromHex("10 08000000 08 CC01 01000000 07"),
                            FromHex("11 2C000000 2C CB01 25000000 07" + std::string(72, '0')),
                            FromHex("10 14000000 14 D001 0D000000 07 0000803F 00000000 00000000")));

    for (const Bytes& frame :
         {EMOTE_PLAYER.ToClient({5, "Yo"}), EMOTE_PLAYER.ToClient({99, "Nobody"}),
          SIT_PLAYER.ToClient({7, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}), STAND_PLAYER.ToClient(5),
          STAND_PLAYER_INSTANT.ToClient(5), TELEPORT_PLAYER.ToClient({5, {4, 0, 0}}),
          UPDATE_APPEARANCE.ToClient({5, "{}"})})
        server.Send(frame);
    Pass();
    // "7 warp 1" comes from the Teleport call above, which moves the own doll at once. The own
    // emote, sitting and standing leave no entry when they are sent. Player 99 is unknown and is
    // skipped.
    EXPECT_THAT(Happenings, ElementsAre("7 warp 1", "5 emote Yo", "7 sit 3", "5 stand", "5 unseat",
                                        "5 warp 4", "5 wear {}"));
}

TEST_F(NetworkedIsland, MapGameControlReachesTheGameWhoseEnrolmentWasSeen) {
    // The island handles this one type only, so the enrolment for the other type ends in an error
    // and never reaches it.
    NetworkMapGameHandler::AddMapGameHandler(MapGameType::PLST_CHEESE, &island);
    NetworkMapGameHandler::OnGameTimeRecieved.Add(
        {&island, [](float time) { Happenings.push_back(fmt::format("{} s", time)); }});
    for (const Bytes& frame :
         {MAPGAME_END_GAME.ToClient(),
          MAPGAME_START_ENROLL.ToClient({MapGameType::TLMR_SNOWWHITEANDSEEK}),
          MAPGAME_START_ENROLL.ToClient({MapGameType::PLST_CHEESE}), ENROLL_PLAYER.ToClient(),
          UNENROLL_PLAYER.ToClient(), ENROLL_PLAYER.ToClient(), MAPGAME_START_GAME.ToClient(),
          MAPGAME_TIME_SYNC.ToClient(2), MAPGAME_END_GAME.ToClient()})
        server.Send(frame);
    Pass();
    // The flag is already set when "in" is noted and already cleared at "out". At the end of a
    // game it is the other way round: the handler still sees true, and the flag is cleared
    // afterwards.
    EXPECT_THAT(Happenings, ElementsAre("in true", "out false", "in true", "start current true",
                                        "start true", "2 s", "end true"));
    EXPECT_FALSE(mine->IsEnrolledToMapGame);
    // The first error comes from the end that arrives before any enrolment, while the current type
    // is still INVALID.
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("[INVALID] has no handler"),
                                                HasSubstr("[TLMR_SNOWWHITEANDSEEK]")));
}
