/*
 * Checks the wire form of numbers, texts, collections and message models against literal bytes.
 * Round trips go through ExpectForm, which writes a value, reads it back and tries the truncated
 * inputs; one-way writers and refused input call the serializer or its helpers directly. Text
 * lengths and many collection counts are stored plus one, so that 0 can stand for absent and 1 for
 * empty. A model is a plain run of its fields, so moving a field changes the bytes.
 */
#include "network/wire/island_messages.h"
#include "network/wire/lobby_messages.h"
#include "network/wire/map_games/chicken_chaser_messages.h"
#include "network/wire/map_games/frozen_fight_messages.h"
#include "network/wire/map_games/scavenger_hunt_messages.h"
#include "network/wire/map_games/spotlight_dodge_messages.h"
#include "network/wire/map_games/trivia_messages.h"
#include "network/wire/routing/routing_messages.h"
#include "support/wire_peer.h"

// Both ends share this code, so every expectation here is bytes worked out by hand.

using namespace Network;
using Testing::FromHex;

namespace {

/// The value gives these bytes, the bytes give the value, and no shorter run of them gives any.
template <class T>
void ExpectForm(const T& value, std::string_view digits) {
    SCOPED_TRACE(digits);
    const Bytes bytes = FromHex(digits);
    EXPECT_EQ(ToWire(value), bytes);
    VyxSerializer reader(bytes);
    // Comparing the bytes written again, not the values, means T needs no equality operator.
    EXPECT_EQ(ToWire(reader.Deserialize<T>()), bytes);
    EXPECT_EQ(reader.GetIndex(), bytes.size());
    for (size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(FromWire<T>(ByteSpan(bytes).first(size)), WireError) << size;
}

}

TEST(Serializer, Numbers) {
    ExpectForm(127u, "7F");
    ExpectForm(300u, "AC 02");
    ExpectForm(16384u, "80 80 01");
    ExpectForm(UINT32_MAX, "FF FF FF FF 0F");
    // A signed int is stored as its value plus one in an unsigned varint: -1 gives 0, and 127
    // gives 128, hence 80 01. INT32_MAX becomes 2^31, which a signed addition could not hold.
    ExpectForm(-1, "00");
    ExpectForm(127, "80 01");
    ExpectForm(INT32_MAX, "80 80 80 80 08");
    ExpectForm(int16_t{-2}, "FE FF");
    ExpectForm(int64_t{258}, "02 01 00 00 00 00 00 00");
    ExpectForm(1.0, "00 00 00 00 00 00 F0 3F");
    ExpectForm(Vector3(1, 0, -2.5f), "0000803F 00000000 000020C0");
    ExpectForm(Color32(1, 2, 3, 4), "01 02 03 04");
    // The kind sits in the top two bits, 01 for Utc, which makes the last byte 40; the 258 ticks
    // fill the low end as 02 01.
    ExpectForm(DateTime(258, DateTime::Kind::Utc), "02 01 00 00 00 00 00 40");

    // The fifth byte still asks for another one, yet reading stops there and drops the bits above
    // 32. The 07 is left over and then reads as true.
    const Bytes overlong = FromHex("FF FF FF FF FF 07");
    VyxSerializer reader(overlong);
    EXPECT_EQ(reader.DeserializeUint(), UINT32_MAX);
    EXPECT_TRUE(reader.DeserializeBool());
}

TEST(Serializer, TextsAndCollections) {
    ExpectForm(std::optional<std::string>(), "00");
    ExpectForm(std::optional<std::string>(""), "01");
    ExpectForm(std::string("Aé"), "04 41 C3 A9");
    ExpectForm(Bytes{1, 2, 3}, "04 01 02 03");
    ExpectForm(std::vector<int32_t>{0, -1}, "03 01 00");
    ExpectForm(std::vector<bool>{true, false}, "03 01 00");
    ExpectForm(PropertyMap{{"z", {9}}, {"a", {}}}, "03 02'z' 02 09 02'a' 01");
    // The bit count is a plain four-byte int, with -1 for absent. Bits fill each byte from the
    // lowest: bits 0 and 2 make 05, and bit 8 starts the second byte.
    ExpectForm(std::optional<BitArray>(), "FF FF FF FF");
    ExpectForm(std::optional(BitArray{{1, 0, 1, 0, 0, 0, 0, 0, 1}}), "09 00 00 00 05 01");
    EXPECT_TRUE(FromWire<std::vector<int32_t>>(Bytes{0}).empty());
}

TEST(Serializer, SpecialWriters) {
    VyxSerializer writer;
    writer.SerializeIntAsSingleByte(-5);
    writer.SerializeIntAsSingleByte(300);
    writer.Serialize(1000, false);
    // This is a quarter into the day before the OLE epoch of 30 December 1899. The fraction adds
    // to the size of the number, so the result is -1.25 and not -0.75.
    writer.SerializeDateTimeOADate(DateTime(1899, 12, 29, 6, 0));
    // The empty any and the char add no bytes: 06 and 05 are followed at once by the text and the
    // four colour bytes.
    writer.SerializeObjects(std::vector<std::any>{5, 5u, {}, 'x', "A", Color::Red});
    EXPECT_EQ(writer.GetByteArray(),
              FromHex("00 FF E8030000 000000000000F4BF 06 05 02'A' FF0000FF"));

    VyxSerializer reader(writer.GetByteArrayAsString(), 6);
    EXPECT_EQ(reader.DeserializeDateTimeOADate(), DateTime(1899, 12, 29, 6, 0));
}

TEST(Serializer, RefusesWhatCannotBe) {
    // The count decodes to 2147483647 while a single byte follows, so it has to be refused as a
    // WireError and not end in a huge allocation.
    const Bytes hugeCount = FromHex("FF FF FF FF 07 00");
    EXPECT_THROW(FromWire<Bytes>(hugeCount), WireError);
    EXPECT_THROW(FromWire<NextWaveModel>(hugeCount), WireError);
    EXPECT_THROW(FromWire<PropertyMap>(FromHex("FF FF FF FF 0F")), WireError);
    EXPECT_THROW(FromWire<std::optional<BitArray>>(FromHex("FF FF FF 7F 00")), WireError);
    EXPECT_THROW(FromWire<std::vector<uint32_t>>(Bytes{0}), WireError);
    EXPECT_THROW(VyxSerializer(hugeCount, 6).DeserializeByteArray(), WireError);
    EXPECT_THROW(VyxSerializer(hugeCount, 9).DeserializeByteArraySmall(), WireError);
    // The length of these bytes is one plain byte, which holds 255 at most.
    EXPECT_THROW(ToWire(NetworkObjectUpdateModel{1, 1, Bytes(256)}), WireError);

    // The final 02 promises one more text byte that is not there. The failed read gives an empty
    // question here, not an exception.
    const BeginMapGameModel cutShort{.m_Settings = FromHex("03 'Hi' 02")};
    EXPECT_EQ(cutShort.GetModelSettings<TriviaQuestionModel>().m_Question, "");
}

TEST(Models, Lobby) {
    ExpectForm(Lobby_LoginModel_C2S{"UserName", "1234", PlatformType::Unknown, {}, 1},
               "09'UserName' 05'1234' 80 00 02");
    ExpectForm(Lobby_JoinRoom_C2S{}, "00 00 00");
    ExpectForm(Lobby_JoinRoom_S2C{true, "R", "M", 2, 20, {7}, "x", "p", "n", "s", {{{3, 0}, "Al"}}},
               "01 02'R' 02'M' 03 15 0207 02'x' 02'p' 02'n' 02's' 02 0300 03'Al' 01 80");
    ExpectForm(Lobby_PlayerJoinedModel{300, {0, 1}, "Al", "c"}, "AC02 030001 03'Al' 02'c' 01");
}

TEST(Models, IslandAndSnapshot) {
    const CreateNetworkObjectModel create{OwnerType::Client,        5,         "\1", "Al", 3,
                                          NetworkObjectType::DRONE, {1, 0, 0}, {9}};
    ExpectForm(create, "01 05 0201 03'Al' 03 01 0000803F 00000000 00000000 0209 01");
    ExpectForm(NetworkMultiObjectUpdateModel{{{5, 3, {7, 8}}}}, "02 05 03 02 07 08");
    ExpectForm(MapGameStateModel::Empty(), "04");

    // The stored object has its own layout: the leading owner type byte is gone and 03 moves up to
    // follow 05, so the two forms cannot stand in for each other.
    NetworkObjectModel stored = NetworkObjectModel::FromCreateNetworkObjectModel(create);
    stored.AddProperty("NBD", {4});
    Lumtree_GameSpecificJoinDataModel snapshot{
        .m_MapGameState = {MapGameState::PLAYING, MapGameType::PLST_CHEESE, 1, 0, {5}, {}}};
    snapshot.m_PlayerHandlerDict[5].AddObject(stored);
    ExpectForm(snapshot, "01 01 02 05 02"
                         "05 03 0201 03'Al' 01 0000803F 00000000 00000000 0209 02 04'NBD' 0204"
                         "02 09 0000803F 00000000 0205 01");
}

TEST(Models, MapGames) {
    ExpectForm(BeginMapGameModel{true}, "01 01 01");
    ExpectForm(SpotlightObjectIdentifierModel{7, 5}, "07 00 05");
    ExpectForm(RescueChickenModel{4}, "04 01");
    // The count of this list is the plain number, 01 for one entry, where the results two lines
    // down write 02.
    ExpectForm(GameMovementFrameModel{{{5, true, {1, 0}}}}, "01 05 01 0000803F 00000000");
    ExpectForm(ScheduledSnowballModel(1, 0, 3, 5), "0000803F 00000000 03 01 05");
    ExpectForm(FrozenFightResults{{{5, 1.0f}}}, "02 05 0000803F");
    ExpectForm(TriviaEndModel{{{5, {true, false}}}}, "02 05 03 01 00");
}

TEST(Models, Routing) {
    ExpectForm(MatchmakeResultModel::RoomFull, "00 02");
    ExpectForm(MatchmakeResultModel(1, 2, "i", 3, "a", "c"), "01 01 02 02'i' 04 02'a' 02'c'");
    // Each property is its key, a 00 byte, a byte from 01 to 04 for the kind of value, and the
    // value itself, so the int 4 ends up as 00 01 05.
    ExpectForm(MatchmakeRoomModel{{{"n", 4}, {"s", "x"}, {"b", true}, {"e", OwnerType::Room}}},
               "05 02'n' 00 01 05  02's' 00 02 02'x'  02'b' 00 03 01  02'e' 00 04 03  01");
    ExpectForm(TournamentPlayerModel{"p", "N"}, "00 02'p' 02'N'");

    EXPECT_EQ(CustomValueModel("ABC"), CustomValueModel("abc"));
    EXPECT_NE(CustomValueModel(1), CustomValueModel(true));
    EXPECT_EQ(CustomValueModel(1.5), CustomValueModel(nullptr));
    // Criteria tell upper from lower case, although the custom values above do not. The extra
    // parentheses keep the macro from splitting its argument at the comma inside the braces.
    EXPECT_FALSE((MatchmakeCriteria{"s", "ABC"}.CompareString("abc")));
}
