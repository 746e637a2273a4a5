/*
 * Connects clients to the chat server and checks that those it refuses are cut off before a
 * listener hears anything of them.
 */
#include "network/wire/chat_messages.h"
#include "support/room_rig.h"

using namespace Network;
using namespace Testing;
using namespace ChatMessages;

TEST(ChatServer, EndsTheConnectionOfAnyoneWhoIsNotSignedInOrSaysTooMuch) {
    RoomRig rig;
    const Bytes login = LOGIN.ToServer({"app", "1", "token of Ada"});
    const Bytes subscribe = SUBSCRIBE.ToServer({{"Global"}});
    const auto connect = [&](const std::vector<Bytes>& frames) {
        WirePeer client = WirePeer::ConnectTo(rig.GetServices().GetChatPort());
        for (const Bytes& frame : frames)
            client.Send(frame);
        rig.Pass();
        return client;
    };
    // Subscribed before the refused clients come, so that it would hear whatever got through.
    WirePeer listener = connect({login, subscribe});
    listener.TakeFrames();

    const Bytes hello = PUBLISH.ToServer({"Global", "hello"});
    EXPECT_TRUE(connect({subscribe, hello}).IsClosed());
    EXPECT_TRUE(connect({LOGIN.ToServer({"app", "1", "forged"}), subscribe, hello}).IsClosed());
    EXPECT_TRUE(connect({login, subscribe, PUBLISH.ToServer({"Global", std::string(2000, 'x')})})
                    .IsClosed());
    EXPECT_THAT(listener.TakeTags(), testing::IsEmpty());

    EXPECT_FALSE(connect({login, subscribe, hello}).IsClosed());
    // The body is 17 bytes, hex 11. Each text is led by its length plus one: 07 for the six
    // letters of Global.
    EXPECT_EQ(listener.Receive().Packet, FromHex("20 11000000 07'Global' 04'Ada' 06'hello'"));
}
