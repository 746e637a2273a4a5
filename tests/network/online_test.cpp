// The joiner and the chat client against the real local services.

#include "engine/base/outside_work.h"
#include "network/chat/chat_client.h"
#include "network/island/network_island_joiner.h"
#include "network/manager/network_manager.h"
#include "support/backend_test.h"

using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

namespace {

// Owns its chat client and writes down each callback as a line of text. Only the first sender,
// message or channel of a batch is kept, so the tests let the client be served between the lines
// they want to tell apart.
struct Chatter : Tracked, IChatClientListener {
    ChatClient client{this};
    std::vector<std::string> heard;

    void OnConnected() override { heard.push_back("connected"); }
    void OnDisconnected() override { heard.push_back("disconnected"); }
    void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                       const std::vector<std::string>& messages) override {
        heard.push_back(fmt::format("{}/{}: {}", channel, senders.at(0), messages.at(0)));
    }
    void OnSubscribed(const std::vector<std::string>&, const std::vector<bool>& results) override {
        // Reads two results, and at() throws if there are fewer, so a Chatter has to subscribe to
        // two channels at a time.
        heard.push_back(fmt::format("subscribed {} {}", results.at(0), results.at(1)));
    }
    void OnUnsubscribed(const std::vector<std::string>& channels) override {
        heard.push_back("out of " + channels.at(0));
    }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

class Online : public BackendTest {
protected:
    Online() : BackendTest({.heldAtSeconds = 1'700'000'000}) {
        for (const char* name : {"MAIN_island", "HOME_island"}) {
            AddContent(fmt::format("test_{}.scene.yaml", name),
                       fmt::format("name: {}\nobjects: []", name));
        }
        Application::Start();
        Spawn("from: network/network_manager");
        NetworkIslandJoiner::OnCheckIfReady.Add(&m_Listening,
                                                [this] { m_Told.push_back("ready"); });
        NetworkIslandJoiner::OnActivateOfflineMode.Add(
            &m_Listening, [this](bool offline, bool popup) {
                m_Told.push_back(fmt::format("offline {} popup {}", offline, popup));
            });
        NetworkManager::OnRoomJoinedEvent.Add(&m_Listening, [this] { m_Told.push_back("joined"); });
    }

    static void Enter(const std::string& island) {
        Scenes::LoadNow(island);
        Spawn<NetworkIslandJoiner>();
    }

    /// Steps the game and the services together, as the driver does.
    std::vector<std::string> Play(double seconds) {
        constexpr double Frame = 0.05;
        // Half a frame is taken off so that rounding in the summed time cannot add a step:
        // Play(0.3) stops below 0.275, after the six steps from 0 to 0.25.
        for (double time = 0; time < seconds - Frame / 2; time += Frame) {
            // The order lets an answer arrive within the step: the services move first, the wait
            // lets outside work come in, and only then do the game and the chat clients look.
            m_Services.Step(Frame);
            EXPECT_TRUE(OutsideWork::WaitUntilDone(std::chrono::seconds(20)));
            FrameLoop::Step(Frame);
            for (Chatter* chatter : m_Chatters)
                chatter->client.Service();
        }
        return std::exchange(m_Told, {});
    }

    /// Signs a player up and connects the chatter, the only one the steps serve.
    void ConnectAlone(Chatter& chatter) {
        // Play serves these through bare pointers, so a chatter has to live until the last Play of
        // its test.
        m_Chatters = {&chatter};
        SignUp("bluefox1");
        chatter.client.Connect("app", "1");
        Play(0.3);
    }

    std::vector<std::string> m_Told;
    /// Whose the listeners on the game's lasting events are, which go with the test.
    const Tracked m_Listening;
    std::vector<Chatter*> m_Chatters;
};

}

TEST_F(Online, APlayerJoinsTwoSecondsAfterLoggingInAndStaysConnected) {
    Enter("MAIN_island");
    EXPECT_THAT(Play(3), IsEmpty());
    SignUp("bluefox1");
    EXPECT_THAT(Play(0.9), IsEmpty());
    // By now 1.9 s have passed since the login. The joiner first reports that play is online, and
    // "joined" follows once the server has answered.
    EXPECT_THAT(Play(1), ElementsAre("offline false popup false"));
    EXPECT_THAT(Play(0.5), ElementsAre("joined"));
    EXPECT_EQ(NetworkManager::Instance()->GetRoomName(), "MAIN_island 1");
    // A long quiet stretch, in which nothing but the manager's own traffic can keep the session
    // alive.
    Play(45);
    EXPECT_TRUE(NetworkManager::Instance()->IsConnectedToGameServer());
}

TEST_F(Online, GuestsAndTheHomeIslandNeverConnectAndARefusalMeansOfflinePlay) {
    R2UServerManager::SetUser(User::CreateGuest());
    Enter("MAIN_island");
    EXPECT_THAT(Play(3), ElementsAre("ready"));

    SignUp("bluefox1");
    Enter("HOME_island");
    EXPECT_THAT(Play(3), IsEmpty());

    // The listener edits the name in place, so the joiner asks for MAIN_island42 and is refused.
    // OnNameIsland outlasts the test, which is why the listener is removed at the end.
    const decltype(NetworkIslandJoiner::OnNameIsland)::Listener inGroup42(
        [](std::string& name) { name += "42"; });
    NetworkIslandJoiner::OnNameIsland.Add(inGroup42);
    Enter("MAIN_island");
    EXPECT_THAT(Play(3), ElementsAre("offline true popup true")) << "not a member of group 42";
    EXPECT_THAT(m_Log.TakeErrors(), Contains(HasSubstr("ERROR Connecting via Gamelift")));
    NetworkIslandJoiner::OnNameIsland.Remove(inGroup42);
}

TEST_F(Online, ChatNamesTheSenderAndKeepsARoomsChannelToThoseInIt) {
    Chatter inside, outside;
    m_Chatters = {&inside, &outside};
    EXPECT_FALSE(inside.client.Connect("app", "1")) << "nobody is signed in";
    // Signed up in this order because a client connects as whoever is signed in at that moment,
    // and the last one, bluefox1, is the player who then joins the island.
    for (const auto& [chatter, name] : {std::pair(&outside, "bluefox2"), {&inside, "bluefox1"}}) {
        SignUp(name);
        EXPECT_TRUE(chatter->client.Connect("app", "1"));
        EXPECT_FALSE(chatter->client.Publish("Global", "too early"));
        Play(0.3);
    }
    Enter("MAIN_island");
    Play(3);
    for (Chatter* chatter : m_Chatters)
        chatter->client.Subscribe({"Global", "MAIN_island 1"});
    // As long as the stall that costs a client its connection in the next test, but here both are
    // served at every step and stay connected.
    Play(40);
    for (Chatter* chatter : m_Chatters) {
        // Both try the room's channel, but "psst" from bluefox2 must reach nobody, as its
        // subscription was refused.
        chatter->client.Publish("MAIN_island 1", "psst");
        chatter->client.Publish("Global", "hi");
        Play(0.1);
    }
    EXPECT_THAT(inside.Take(),
                ElementsAre("connected", "subscribed true true", "MAIN_island 1/bluefox1: psst",
                            "Global/bluefox1: hi", "Global/bluefox2: hi"));
    EXPECT_THAT(outside.Take(), ElementsAre("connected", "subscribed true false",
                                            "Global/bluefox1: hi", "Global/bluefox2: hi"));

    // Leaving the game server also costs the player the room's channel: the chat service ends the
    // subscription, and the line published next is not heard.
    NetworkManager::Instance()->DisconnectFromGameServer();
    Play(0.1);
    inside.client.Publish("MAIN_island 1", "still here?");
    Play(0.1);
    inside.client.Disconnect();
    Play(0.1);
    // Connecting with another version leads to a separate "Global", so the other chatter, still on
    // "1", hears none of this.
    EXPECT_TRUE(inside.client.Connect("app", "2"));
    Play(0.3);
    inside.client.Subscribe({"Global", ""});
    inside.client.Publish("Global", "another version");
    Play(0.1);
    EXPECT_THAT(inside.Take(),
                ElementsAre("out of MAIN_island 1", "disconnected", "connected",
                            "subscribed true false", "Global/bluefox1: another version"));
    EXPECT_THAT(outside.Take(), IsEmpty());
}

TEST_F(Online, ChatReportsAConnectionThatTheServiceEnds) {
    Chatter chatter;
    ConnectAlone(chatter);
    // The services move on by 10 * 4 = 40 s while the client is never served, so they give its
    // connection up. The client finds out in the Play that follows.
    for (int stall = 0; stall < 10; ++stall)
        m_Services.Step(4);
    Play(0.1);
    EXPECT_THAT(chatter.Take(), ElementsAre("connected", "disconnected"));
    EXPECT_EQ(chatter.client.GetState(), ChatState::Disconnected);
}

TEST_F(Online, ASteppedClockWaitsForTheChatToAnswerWhatWasSent) {
    Chatter chatter;
    ConnectAlone(chatter);
    chatter.client.Subscribe({"Global", ""});
    Play(0.1);
    chatter.Take();
    // Once the wait is over the echo is in, for the very next look, however busy the machine.
    for (int line = 0; line < 20; ++line) {
        chatter.client.Publish("Global", fmt::format("line {}", line));
        // Neither the services nor the game are stepped here, so this wait alone has to cover the
        // whole way of the line there and back.
        ASSERT_TRUE(OutsideWork::WaitUntilDone(std::chrono::seconds(20)));
        chatter.client.Service();
        EXPECT_THAT(chatter.Take(), ElementsAre(fmt::format("Global/bluefox1: line {}", line)));
    }
}
