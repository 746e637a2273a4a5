/*
 * Pins the serializer's byte layout, the stored form of dates, the refusal of impossible lengths
 * and the lenient lookups of DictHelper. The serializer is checked against literal bytes as well
 * as by reading back, so a change made equally to writer and reader still fails. Lookups are also
 * checked for the warnings they leave in the fixture's log.
 */
#include "core/data/dict_helper.h"
#include "core/data/engine_serializer.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::StartsWith;

using CoreData = EngineTest;

TEST_F(CoreData, TheSerializerWritesKnownBytesAndReadsThemBack) {
    const EngineSerializer::BitArray bits{true,  false, false, false, false,
                                          false, false, false, false, true};
    EngineSerializer stream;
    stream.Serialize("ab");
    stream.Serialize(std::optional<std::string>());
    stream.Serialize(bits);
    stream.SerializeIntAsSingleByte(300);
    stream.Serialize(DateTime(1, DateTime::Kind::Utc));
    // Lengths are four bytes, low byte first, and a missing string has length -1. The ten bits are
    // packed from the lowest up: bit 0 gives 01 and bit 9 gives 02 in the second byte. 300 is
    // capped at 255. The date is tick 1 with bit 62 set for Utc.
    EXPECT_EQ(Hex::Encode(stream.GetByteArray()), "020000006162"
                                                  "ffffffff"
                                                  "0a0000000102"
                                                  "ff"
                                                  "0100000000000040");

    EXPECT_EQ(stream.DeserializeString(), "ab");
    EXPECT_EQ(stream.DeserializeString(), std::nullopt);
    EXPECT_EQ(stream.DeserializeBitArray(), bits);
    EXPECT_EQ(stream.DeserializeIntAsSingleByte(), 255);
    EXPECT_EQ(stream.DeserializeDateTime().GetKind(), DateTime::Kind::Utc);
    // Everything written has been read by now, so one more byte must throw.
    EXPECT_THROW(stream.DeserializeByte(), std::out_of_range);
}

TEST_F(CoreData, ALocalDateIsStoredAsItsUtcMoment) {
    // POSIX names the offset the other way round: -2 means two hours ahead of UTC.
    setenv("TZ", "XXX-2", 1);
    tzset();
    const DateTime noon(2026, 6, 1, 12, 0, 0, DateTime::Kind::Local);
    // The mask drops the two top bits, which hold the kind. Noon local is stored as the ticks of
    // 10:00 UTC.
    EXPECT_EQ(ToBinaryDate(noon) & ((1ll << 62) - 1), noon.AddHours(-2).GetTicks());
    // Tick 0 local falls two hours before the earliest date in UTC, and must still come back
    // unchanged.
    for (const DateTime date : {noon, DateTime(0, DateTime::Kind::Local)})
        EXPECT_EQ(FromBinaryDate(ToBinaryDate(date)), date);
}

TEST_F(CoreData, LengthsThatCannotBeAreRefused) {
    // In turn: a length of -2, a length of 2147483647 with one byte behind it, and only two of a
    // length's four bytes.
    for (const char* hex : {"feffffff", "ffffff7f00", "0100"}) {
        EXPECT_THROW(EngineSerializer(*Hex::TryDecode(hex), 0).DeserializeString(),
                     std::out_of_range);
        EXPECT_THROW(EngineSerializer(*Hex::TryDecode(hex), 0).DeserializeIntArray(),
                     std::out_of_range);
        EXPECT_THROW(EngineSerializer(*Hex::TryDecode(hex), 0).DeserializeBitArray(),
                     std::out_of_range);
    }
}

TEST_F(CoreData, MapNumbersAreReadInAnyForm) {
    // Fractions are cut towards zero, and a wide integer keeps its low 32 bits, so 2^32 + 1 gives
    // 1. Text that is no number, a bool and null give the default.
    const std::pair<Value, int> cases[] = {
        {5, 5},      {int64_t(5), 5}, {2.7, 2},
        {-2.7f, -2}, {"12", 12},      {(int64_t(1) << 32) + 1, 1},
        {"abc", -9}, {true, -9},      {nullptr, -9},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(DictHelper::GetIntValue(ValueMap{{"n", value}}, "n", -9, false), expected)
            << value.ToString();
    EXPECT_EQ(DictHelper::GetIntValue(nullptr, "n", 3), 3);
    EXPECT_THAT(m_Log.TakeWarnings(), testing::IsEmpty());

    EXPECT_FALSE(DictHelper::GetValue(ValueMap{{"n", 1}}, "n", false));
    EXPECT_THAT(m_Log.TakeWarnings(), ElementsAre(StartsWith("Dictionary DOES have the key [n]")));
    // An element that is no map becomes an empty value instead of being dropped, so the positions
    // hold.
    EXPECT_THAT(DictHelper::GetDictArrayValue(ValueMap{{"l", ValueList{ValueMap{}, 1}}}, "l"),
                ElementsAre(Value(ValueMap{}), Value()));
}
