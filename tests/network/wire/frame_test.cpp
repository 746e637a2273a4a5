/*
 * Pins the byte layout of a frame and checks that FrameReader takes it apart again. A frame is a
 * varint tag, a four-byte little-endian length and the payload. The compression case feeds the
 * reader what NetworkMessage wrote, while the split and length cases feed it raw hex.
 */
#include "network/wire/frame_reader.h"
#include "support/wire_peer.h"

using namespace Network;
using Testing::FromHex;

TEST(Frames, AreWrittenAsTagLengthAndPayload) {
    const NetworkMessage<IntModel> message(300);
    EXPECT_EQ(message.ToServer(5), FromHex("AC02 01000000 06"));
    EXPECT_EQ(message.AppendMessagePacket(Bytes{9}, std::vector<std::any>{true}),
              FromHex("AC02 02000000 01 09"));
    EXPECT_EQ(message.GenerateMessagePacketUDP(128), FromHex("AC02 02000000 8001"));
    EXPECT_EQ(message.AppendMessagePacketUDP(258, Bytes{9}), FromHex("AC02 03000000 0201 09"));

    IncomingMessage packed =
        *FrameReader::ReadWholeFrame(message.AppendMessagePacketCompressed(Bytes{6, 7}));
    EXPECT_THAT(packed.GetPayload().first(2), testing::ElementsAre(0x1F, 0x8B));
    packed.Decompress();
    EXPECT_EQ(packed.GetModel<IntModel>().m_Value, 5);
    EXPECT_EQ(packed.ExtractMessageBytes(1), Bytes{7});
}

TEST(Frames, SurviveEverySplitOfTheStream) {
    const Bytes stream = FromHex("CC08 00000000  69 03000000 050300  FFFFFFFFFF 01000000 2A");
    // The two cuts make three parts, some of them empty, so a tag, a length or a payload can break
    // at any byte and the reader must keep the partial frame between calls.
    for (size_t first = 0; first <= stream.size(); ++first) {
        for (size_t second = first; second <= stream.size(); ++second) {
            FrameReader reader;
            std::string seen;
            const ByteSpan all(stream);
            for (ByteSpan part :
                 {all.first(first), all.subspan(first, second - first), all.subspan(second)}) {
                reader.ExtractMessages(part, [&](const IncomingMessage& frame) {
                    seen += fmt::format("{}@{}={};", frame.Tag, frame.MessageStart,
                                        Hex::Encode(frame.GetPayload()));
                });
            }
            // MessageStart counts from the frame's own first byte: two tag bytes and four length
            // bytes give 6 for tag 1100.
            ASSERT_EQ(seen, "1100@6=;105@5=050300;4294967295@9=2a;") << first << " " << second;
        }
    }
}

TEST(Frames, ALengthThatIsNegativeOrExcessiveFailsBeforeAnythingIsCollected) {
    // The lengths are -1, 2147483647 and 8388609, which is one over 8 MiB. No payload follows, so
    // the header alone has to throw.
    for (const char* header : {"0A FFFFFFFF", "0A FFFFFF7F", "0A 01008000"})
        EXPECT_THROW(FrameReader().ExtractMessages(FromHex(header), [](auto) {}), WireError);
}
