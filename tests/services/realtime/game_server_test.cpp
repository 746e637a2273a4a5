/*
 * Connects clients to the game server, moves its clock with Pass and checks what each client gets
 * to read. A seat is reserved first, then claimed by logging in, and a join to room zero follows.
 * In a room the server passes on objects, states and echoed actions, and the tests pin who may
 * send what, in which order it arrives and what ends a connection. Taking frames empties a
 * player's queue, so tests often do it before the step that they watch.
 */
#include "services/realtime/link_host.h"
#include "services/rooms/room.h"
#include "support/own_process.h"
#include "support/room_rig.h"
#include "support/scarcity.h"

#include <thread>

using namespace Services;
using namespace Testing;
using namespace LobbyToClient_Messages;
using namespace NetworkMessages_Lumtree;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Gives the id that the server chose for the player's new object. Others in the room create
// objects too, so those of other owners are read and passed over until the player's own comes
// back.
uint32_t Announce(RoomPlayer& player) {
    player.Send(ROOM_CREATE_OBJECT.ToServer({.Data = {1}}));
    while (true) {
        const CreateNetworkObjectModel created = player.Await(ROOM_CREATE_OBJECT);
        if (created.OwnerID == player.id)
            return created.ObjectID;
    }
}

/// Ada and Bo in a room, with nothing unread.
class GameServerTest : public testing::Test {
protected:
    // Members are set up before this body runs, in the order of their declaration, so Bo has
    // joined by now and Ada's news of it is dropped.
    GameServerTest() { ada.TakeFrames(); }

    RoomRig rig;
    RoomPlayer ada = rig.Join("Ada");
    RoomPlayer bo = rig.Join("Bo");
};

}

TEST(RoomDirectory, FillsARoomBeforeOpeningTheNextAndTakesBackUnusedSeats) {
    double now = 0;
    RoomDirectory rooms([&] { return now; });
    const auto reserve = [&](std::string name, std::string wanted = "") {
        return rooms.Reserve({{name}, "Isle", wanted, 2});
    };
    // The second reservation for Ada replaces this one. Had both counted, the room for 2 would be
    // full and Bo would have to go to the next.
    reserve("Ada");
    const Seat ada = *reserve("Ada"), bo = *reserve("Bo"), cy = *reserve("Cy");
    EXPECT_EQ(bo.room.name, ada.room.name);
    EXPECT_NE(cy.room.name, ada.room.name);
    EXPECT_EQ(cy.room.instanceNumber, 2);
    EXPECT_FALSE(reserve("Di", ada.room.gameSessionId)) << "full";
    EXPECT_FALSE(reserve("Di", "room-99"));
    EXPECT_THAT(rooms.ListRooms("Other"), IsEmpty());

    EXPECT_TRUE(rooms.Claim(ada.playerSessionId));
    // After 61 seconds the unclaimed seats have lapsed. Bo's claim fails, and the room opened for
    // Cy is gone from the list, which leaves one room with one player, Ada.
    now = 61;
    EXPECT_FALSE(rooms.Claim(bo.playerSessionId));
    EXPECT_THAT(rooms.ListRooms("Isle"), ElementsAre(testing::Field(&RoomInfo::playerCount, 1)));
    rooms.Release(ada);
    EXPECT_THAT(rooms.ListRooms("Isle"), IsEmpty());
}

TEST_F(GameServerTest, ASeatLogsInOnceAndJoinsOnlyRoomZero) {
    const Seat seat = rig.Reserve("Cy");
    WirePeer first = rig.LogIn(seat.playerSessionId);
    EXPECT_EQ(first.Receive().Packet, FromHex("0A 03000000 03 0200"));
    // A seat already used, one made up and an empty one are refused alike, with a goodbye before
    // the close. The first login is not harmed by the second try: it still gets an answer below.
    for (const std::string& id : {seat.playerSessionId, std::string("made up"), std::string()}) {
        WirePeer refused = rig.LogIn(id);
        rig.Pass();
        EXPECT_THAT(refused.TakeTags(), ElementsAre(LobbyToClient_Messages::DISCONNECT.Tag));
        EXPECT_TRUE(refused.IsClosed());
    }
    first.Send(JOIN_ROOM.ToServer({.m_RoomID = 1}));
    EXPECT_FALSE(first.Await(JOIN_ROOM).m_Result);
}

TEST_F(GameServerTest, ALateJoinerSeesWhereOthersStandAndWhatTheyWear) {
    // Bo claims Ada's id and name, the room as owner and 77 as object id. The server puts its own
    // values in their place: Bo, the client as owner, and 3.
    bo.Send(ROOM_CREATE_OBJECT.ToServer(
        {OwnerType::Room, ada.id, "\1", "Ada", 77, NetworkObjectType::PLAYER, {}, {1}}));
    const CreateNetworkObjectModel created = ada.Await(ROOM_CREATE_OBJECT);
    EXPECT_EQ(ToWire(created), ToWire(bo.Await(ROOM_CREATE_OBJECT)));
    // The fixture's two avatars came first.
    EXPECT_EQ(ToWire(created),
              ToWire(CreateNetworkObjectModel{
                  OwnerType::Client, bo.id, "\1", "Bo", 3, NetworkObjectType::PLAYER, {}, {1}}));
    bo.Send(NETWORK_BEHAVIOUR_UPDATE.ToServer({bo.id, created.ObjectID, {4, 2}}));
    bo.Send(ECHO.ToServer({UPDATE_APPEARANCE.ToServer({bo.id, "{}"})}));
    Announce(ada);
    ada.Close();
    EXPECT_EQ(bo.Await(PLAYER_LEFT).m_ConnectionSessionID, ada.id);

    const RoomPlayer cy = rig.Join("Cy");
    EXPECT_EQ(bo.Await(PLAYER_JOINED).m_Username, "Cy");
    EXPECT_EQ(cy.joinReply.m_RoomName, bo.joinReply.m_RoomName);
    EXPECT_THAT(cy.joinReply.m_PlayerModels,
                ElementsAre(testing::Field(&JoinRoom_PlayerModel::m_UserName, "Bo")));
    const auto players = cy.GetSnapshot().m_PlayerHandlerDict;
    ASSERT_THAT(players.GetKeys(), ElementsAre(bo.id));
    const NetworkObjectModel& avatar = players.at(bo.id).OwnedObjects.at(created.ObjectID);
    EXPECT_EQ(avatar.GetState(), (Bytes{4, 2}));
    // The appearance was sent as an action, yet a newcomer finds it kept in the avatar's data.
    EXPECT_EQ(avatar.Data, FromHex("03 '{}'"));
}

TEST_F(GameServerTest, ANewcomerIsAnsweredOnceThoseWhoJoinedBeforeHavePlacedTheirAvatars) {
    // Lets the room work and tells whether the join was answered by then. The answer must be the
    // first frame, ahead of whatever else the room has to say.
    const auto answered = [&](RoomPlayer& player) {
        rig.Pass();
        const std::vector<IncomingMessage> frames = player.TakeFrames();
        if (frames.empty())
            return false;
        EXPECT_EQ(frames.front().Tag, JOIN_ROOM.Tag);
        player.joinReply = frames.front().GetModel<Lobby_JoinRoom_S2C>();
        return true;
    };
    RoomPlayer cy = rig.AskToJoin("Cy");
    ASSERT_TRUE(answered(cy)) << "those before have their avatars";
    RoomPlayer di = rig.AskToJoin("Di");
    di.Send(ECHO_ALL.ToServer({EMOTE_PLAYER.ToServer({di.id, "Wave"})}));
    EXPECT_FALSE(answered(di)) << "Cy, who joined first, is still arriving";
    EXPECT_THAT(ada.TakeTags(), ElementsAre(PLAYER_JOINED.Tag)) << "Di's wave goes to nobody";
    // Di's answer waited for this avatar, so the snapshot that comes with it already shows Cy in
    // place.
    cy.Send(ROOM_CREATE_OBJECT.ToServer({.Position = {3, 0, 4}}));
    ASSERT_TRUE(answered(di));
    const auto cys = di.GetSnapshot().m_PlayerHandlerDict.at(cy.id).OwnedObjects.GetValues();
    ASSERT_EQ(cys.size(), 1u);
    EXPECT_EQ(cys.front().Position, Vector3(3, 0, 4));

    // One who waits is let in when the one before leaves, and one who leaves while waiting is
    // heard of by nobody; nor does one who never places an avatar hold the room up for long.
    RoomPlayer ev = rig.AskToJoin("Ev");
    ev.TakeFrames();
    di.Close();
    ASSERT_TRUE(answered(ev));
    EXPECT_FALSE(ev.GetSnapshot().m_PlayerHandlerDict.Find(di.id));
    // Ev has placed no avatar, so Fi and Gi both wait. Fi's leaving does not let Gi in, since Ev
    // is still arriving.
    RoomPlayer fi = rig.AskToJoin("Fi");
    RoomPlayer gi = rig.AskToJoin("Gi");
    fi.Close();
    rig.Pass(Room::ArrivingSeconds / 2);
    EXPECT_FALSE(answered(gi));
    EXPECT_THAT(ada.TakeTags(), ElementsAre(ROOM_CREATE_OBJECT.Tag, PLAYER_JOINED.Tag,
                                            PLAYER_LEFT.Tag, PLAYER_JOINED.Tag))
        << "Cy's avatar, Di and Ev; nothing of Fi or Gi";
    rig.Pass(Room::ArrivingSeconds / 2);
    EXPECT_TRUE(answered(gi));

    // Nor for long while the clock stands still, as a test's clock does while the newcomer's game
    // waits for its answer: the game would hold up the clock that the room waits on.
    RoomPlayer hi = rig.AskToJoin("Hi");
    EXPECT_FALSE(answered(hi));
    std::this_thread::sleep_for(std::chrono::duration<double>(Room::ArrivingSeconds));
    EXPECT_TRUE(answered(hi));
}

TEST_F(GameServerTest, AJoinAskedForAgainIsRefusedAfterTheAnswerToTheFirst) {
    RoomPlayer cy = rig.AskToJoin("Cy");
    RoomPlayer di = rig.AskToJoin("Di");
    rig.Pass();
    cy.TakeFrames();
    // Di's join waits while Cy places no avatar; the one asked for again waits behind it.
    di.Send(JOIN_ROOM.ToServer({.m_RoomID = 0}));
    di.Send(JOIN_ROOM.ToServer({.m_RoomID = 1}));
    rig.Pass();
    EXPECT_THAT(di.TakeTags(), IsEmpty());
    cy.Send(ROOM_CREATE_OBJECT.ToServer({}));
    rig.Pass();
    // The answers keep the order of the requests. A refusal that overtook the first answer would
    // look to the client like the refusal of its first join.
    const std::vector<IncomingMessage> answers = di.TakeFrames();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[0].GetModel<Lobby_JoinRoom_S2C>().m_Result);
    for (const IncomingMessage& later : {answers[1], answers[2]}) {
        EXPECT_EQ(later.Tag, JOIN_ROOM.Tag);
        EXPECT_FALSE(later.GetModel<Lobby_JoinRoom_S2C>().m_Result);
    }

    // In the room, a join asked for again is refused at once.
    di.Send(JOIN_ROOM.ToServer({.m_RoomID = 0}));
    EXPECT_FALSE(di.Await(JOIN_ROOM).m_Result);
}

TEST_F(GameServerTest, OwnStatesAreBatchedTenTimesASecondAndKeptAheadOfLaterActions) {
    RoomPlayer elsewhere = rig.Join("Cy", "Other");
    const uint32_t adas = Announce(ada), bos = Announce(bo);
    // The object's owner decides, not the id written in the frame: the second state names Bo but
    // is for Ada's own object and counts, while the third is for Bo's object and is dropped. Of
    // {1} and {2} just the later goes out, and the next tenth of a second brings no repeat.
    ada.Send(NETWORK_BEHAVIOUR_UPDATE.ToServer({ada.id, adas, {1}}));
    ada.Send(NETWORK_BEHAVIOUR_UPDATE.ToServer({bo.id, adas, {2}}));
    ada.Send(NETWORK_BEHAVIOUR_UPDATE.ToServer({bo.id, bos, {3}}));
    rig.Pass(0.05);
    EXPECT_THAT(bo.TakeTags(), IsEmpty());
    rig.Pass(0.05);
    EXPECT_EQ(bo.Receive().Packet, FromHex("69 05000000 02 01 03 01 02"));
    rig.Pass(0.1);
    EXPECT_THAT(bo.TakeTags(), IsEmpty());

    // A state waits for its batch, but an action goes out at once. The waiting state must be sent
    // ahead of the teleport, or others would apply it after the newer action.
    ada.Send(NETWORK_BEHAVIOUR_UPDATE.ToServer({ada.id, adas, {4}}));
    ada.Send(ECHO.ToServer({TELEPORT_PLAYER.ToServer({ada.id})}));
    rig.Pass(0.1);
    EXPECT_THAT(bo.TakeTags(), ElementsAre(105, 208));
    EXPECT_THAT(elsewhere.TakeTags(), IsEmpty());
}

TEST_F(GameServerTest, RelaysOnlyWhatTheSenderHasARightTo) {
    RoomPlayer staff = rig.Join("Sam", "MAIN_island", true);
    struct Case {
        RoomPlayer& sender;
        Bytes frame;
        bool isRelayed;
    };
    // The name in the message is checked along with the status: Ada may start a book under her own
    // name, and the empty name will do for a stop but not for a start.
    const auto book = [](std::string name, NetworkAudiobookStatus status) {
        return NETWORK_AUDIOBOOK.ToServer({.m_Username = name, .m_Status = status});
    };
    const Case cases[] = {
        {ada, EMOTE_PLAYER.ToServer({ada.id, "Wave"}), true},
        {ada, EMOTE_PLAYER.ToServer({bo.id, "Wave"}), false},
        {ada, SLIDE.ToServer(ada.id), true},
        {ada, SLIDE.ToServer(bo.id), false},
        {ada, UPDATE_APPEARANCE.ToServer({bo.id, "{}"}), false},
        {ada, GET_ADMIN_TOOLS.ToServer(), true},
        {ada, book("Ada", NetworkAudiobookStatus::Play), true},
        {ada, book("Bo", NetworkAudiobookStatus::Stop), false},
        {ada, book("", NetworkAudiobookStatus::Stop), true},
        {ada, book("", NetworkAudiobookStatus::Play), false},
        {ada, SEND_ADMIN_TOOLS.ToServer({ada.id, "{}"}), false},
        {staff, SEND_ADMIN_TOOLS.ToServer({staff.id, "{}"}), true},
        {staff, SEND_ADMIN_TOOLS.ToServer({bo.id, "{}"}), false},
        {ada, KICK_PLAYER.ToServer(bo.id), false},
        {staff, KICK_PLAYER.ToServer(bo.id), true},
        {ada, CRASH_PLAYER.ToServer(bo.id), false},
        {staff, LobbyToClient_Messages::DISCONNECT.ToServer(), false},
        {staff, MAPGAME_END_GAME.ToServer(), false},
    };
    for (const Case& each : cases) {
        // ECHO reaches the others and ECHO_ALL the sender as well, so the sender expects a copy
        // just from the second. The bool serves as the number of frames, 0 or 1, that Bo must get.
        for (const auto& echo : {ECHO, ECHO_ALL}) {
            SCOPED_TRACE(Hex::Encode(echo.ToServer({each.frame})));
            bo.TakeFrames();
            each.sender.TakeFrames();
            each.sender.Send(echo.ToServer({each.frame}));
            rig.Pass();
            EXPECT_THAT(bo.TakeFrames(),
                        testing::AllOf(
                            testing::SizeIs(each.isRelayed),
                            testing::Each(testing::Field(&IncomingMessage::Packet, each.frame))));
            EXPECT_EQ(each.sender.TakeTags().size(), each.isRelayed && echo.Tag == ECHO_ALL.Tag);
        }
    }
    // Here the order is sent by itself, not inside an echo. Two senders give it, and one copy
    // arrives.
    for (RoomPlayer* sender : {&ada, &staff})
        sender->Send(CRASH_PLAYER.ToServer(bo.id));
    rig.Pass();
    EXPECT_THAT(bo.TakeTags(), ElementsAre(CRASH_PLAYER.Tag));
}

TEST_F(GameServerTest, ABadFrameEndsOnlyItsOwnConnection) {
    // The first two claim far more bytes than follow; with the low byte first, the second length
    // is 1,048,576. In the last, an action that Ada may echo is followed by a goodbye that even
    // staff may not, so a check of the first frame alone would let the other through.
    const Bytes frames[] = {
        FromHex("69 FFFFFFFF"), FromHex("69 00001000"), FromHex("66 01000000 01"),
        ECHO.ToServer({FromHex("CC01 00000000")}),
        ECHO.ToServer({NetworkMessageBase::JoinPackets(
            GET_ADMIN_TOOLS.ToServer(), LobbyToClient_Messages::DISCONNECT.ToServer())})};
    for (const Bytes& frame : frames) {
        RoomPlayer vandal = rig.Join("Vi");
        vandal.Send(frame);
        rig.Pass();
        EXPECT_TRUE(vandal.IsClosed()) << Hex::Encode(frame);
        EXPECT_THAT(ada.TakeTags(),
                    ElementsAre(PLAYER_JOINED.Tag, ROOM_CREATE_OBJECT.Tag, PLAYER_LEFT.Tag));
    }
}

TEST_F(GameServerTest, AClientDroppedWhileItStillSendsReadsTheGoodbyeAndTheEndOfTheStream) {
    // More behind the bad frame than the server reads before it closes.
    Bytes burst = FromHex("69 FFFFFFFF");
    // Pads the frame with zeros to 307,200 bytes. A TCP socket closed with unread input usually
    // sends a reset, which can cost the client a goodbye that it has not read yet, so the check
    // for a reset belongs to this case.
    burst.resize(300 << 10);
    RoomPlayer vandal = rig.Join("Vi");
    vandal.Send(burst);
    rig.Pass();
    EXPECT_TRUE(vandal.IsClosed());
    EXPECT_THAT(vandal.TakeTags(), ElementsAre(LobbyToClient_Messages::DISCONNECT.Tag));
    EXPECT_FALSE(vandal.IsReset());
}

TEST_F(GameServerTest, DropsTheSilentButNobodyForAJumpOfTheClock) {
    WirePeer lurker = WirePeer::ConnectTo(rig.GetServices().GetGamePort());
    // A jump of a day ahead and an hour back must not count as silence, so Bo hears of no leaver.
    // Silence is then counted in steps of a second, in which Ada pings and Bo sends nothing.
    rig.Pass(86400);
    rig.Pass(-3600);
    EXPECT_THAT(bo.TakeTags(), IsEmpty());
    for (int second = 0; second < 30 && !lurker.IsClosed(); ++second) {
        lurker.Send(LobbyToClient_Messages::PING.ToServer());
        ada.Send(LobbyToClient_Messages::PING.ToServer());
        rig.Pass(1);
        EXPECT_EQ(ada.Receive().Tag, LobbyToClient_Messages::PING.Tag);
    }
    EXPECT_TRUE(bo.IsClosed());
    EXPECT_TRUE(lurker.IsClosed()) << "pings keep only those who have logged in";
    EXPECT_FALSE(ada.IsClosed());
}

TEST_F(GameServerTest, AClientThatStopsReadingIsDroppedAndDelaysNobody) {
    const Bytes bulk =
        ECHO_ALL.ToServer({EMOTE_PLAYER.ToServer({ada.id, std::string(16000, 'x')})});
    int sent = 0;
    // Ada reads one frame for each that she sends, while Bo reads nothing. The loop ends once she
    // gets something other than her own emote; if that does not happen, it fails after 2,999
    // sends, about 48 million bytes.
    do {
        ASSERT_LT(++sent, 3000);
        ada.Send(bulk);
    } while (ada.Receive().Tag == EMOTE_PLAYER.Tag);
    EXPECT_FALSE(ada.IsClosed());
    EXPECT_TRUE(Eventually([&] { return bo.IsClosed(); }));
}

TEST(LinkHost, SaysSoWhereTheSystemRefusesItsThread) {
    SKIP_WHERE_LITTLE_ROOM_CANNOT_HOLD();
    const LittleRoom tight;
    ASSERT_TRUE(tight.IsSet());
    // A bare std::system_error, which std::thread throws for this, is a runtime_error too. The
    // type alone would prove nothing, so the text is checked.
    EXPECT_THAT([] { LinkHost([] { return 0.0; }, [](double) {}); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::HasSubstr("Cannot serve connections: the system refused a thread")));
}

TEST_F(GameServerTest, APlayerKeepsOneAvatarAndAFewDrones) {
    // A new avatar takes the place of the one before, so the second id is what remains of three.
    // The drones come after it, and those beyond the limit, which counts the avatar too, are not
    // kept.
    Announce(ada);
    const uint32_t avatar = Announce(ada);
    for (int drone = 0; drone < 20; ++drone)
        ada.Send(ROOM_CREATE_OBJECT.ToServer({.ObjectType = NetworkObjectType::DRONE}));
    rig.Pass();
    const auto objects = rig.Join("Cy").GetSnapshot().m_PlayerHandlerDict.at(ada.id).OwnedObjects;
    EXPECT_EQ(objects.size(), Room::MostObjectsOfAPlayer);
    EXPECT_EQ(objects.begin()->first, avatar);
}

TEST(MapGameHost, HearsItsRoomsMessagesTicksAndLeavers) {
    /// Tells the room what it hears, as a time.
    struct Reporter : MapGameHost {
        explicit Reporter(Room& room) : room(room) {}
        void Tick(float seconds) override { clock += seconds; }
        void OnMessage(uint32_t sender, const IncomingMessage& message) override {
            // The time sync message serves as a carrier for numbers, so that a client can see what
            // reached the host: here the tag that was heard, and below the id of the one who left.
            room.SendTo(sender, MAPGAME_TIME_SYNC.ToClient(message.Tag));
        }
        void OnPlayerLeft(uint32_t id) override { room.SendToAll(MAPGAME_TIME_SYNC.ToClient(id)); }
        MapGameStateModel GetState() const override {
            return {MapGameState::PLAYING, MapGameType::PLST_CHEESE, clock};
        }
        Room& room;
        float clock = 0;
    };
    RoomRig rig(
        {.makeMapGameHost = [](Room& room, auto&) { return std::make_unique<Reporter>(room); }});
    RoomPlayer ada = rig.Join("Ada");
    rig.Pass(2);
    RoomPlayer bo = rig.Join("Bo");
    EXPECT_NEAR(bo.GetSnapshot().m_MapGameState.m_CurrentTime, 2, 0.001);
    ada.Send(ENROLL_PLAYER.ToServer());
    EXPECT_EQ(ada.Await(MAPGAME_TIME_SYNC).m_Value, 300);
    ada.Close();
    EXPECT_EQ(bo.Await(MAPGAME_TIME_SYNC).m_Value, ada.id);
}
