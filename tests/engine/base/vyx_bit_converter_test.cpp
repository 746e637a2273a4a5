/*
 * Checks the conversion of numbers to and from little-endian bytes, the reversal of byte order at
 * several widths, and the bounds of a read.
 */
#include "engine/base/vyx_bit_converter.h"

using namespace Engine::VyxBitConverter;
using testing::ElementsAre;

TEST(VyxBitConverter, NumbersAreLittleEndianAndNeverPadded) {
    EXPECT_THAT(GetBytes(1.0f), ElementsAre(0x00, 0x00, 0x80, 0x3F));
    // 258 is 2 + 1 * 256, low byte first.
    EXPECT_THAT(GetBytes(int16_t{258}), ElementsAre(2, 1));
    EXPECT_THAT(GetBytes(u'A'), ElementsAre(0x41, 0));
    EXPECT_EQ(ReverseBytes(0x01020304), 0x04030201);
    EXPECT_EQ(ReverseBytes(uint64_t{0x0102030405060708}), uint64_t{0x0807060504030201});
    EXPECT_EQ(ReverseBytes(uint16_t{0x0102}), uint16_t{0x0201});

    const std::vector<uint8_t> bytes{7, 0xE8, 0x03, 0, 0};
    EXPECT_EQ(ToInt32(bytes, 1), 1000);
    EXPECT_TRUE(ToBoolean(bytes, 0));
    // An int needs four bytes, so in five bytes index 1 is the last that fits; index 2 leaves only
    // three.
    for (const int index : {-1, 2, 5, 9})
        EXPECT_THROW(ToInt32(bytes, index), std::out_of_range) << index;
}
