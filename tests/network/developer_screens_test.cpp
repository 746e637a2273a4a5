/*
 * Checks the network overlay of a developer's build and the room list by what a person would see
 * and press. The tests read the texts in the scene, click buttons by their labels, and compare the
 * stored device settings afterwards. A scripted server plays the other end of the connection.
 * NetworkOverlay runs with the developer variable set, ReleaseBuild without the fixture's setting
 * it.
 */
#include "engine/platform/device_settings.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "network/developer/debug_network_manager_ui.h"
#include "network/developer/room_scroll_list.h"
#include "support/scripted_server_test.h"

using testing::Contains, testing::HasSubstr, testing::IsSupersetOf, testing::Not;

namespace {

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : FindComponents<Text>())
        texts.push_back(text->GetText());
    return texts;
}

// Matches by prefix, so "Release" finds the button whose text goes on with an address. The first
// match wins, and it must sit under a Button; "Room" is also how "Room : Isle 1" begins.
void Click(std::string_view label) {
    for (const Ref<Text>& text : FindComponents<Text>()) {
        if (text->GetText().starts_with(label))
            return text->GetComponentInParent<Button>()->Click();
    }
    FAIL() << "no button says " << label;
}

/// A developer's build, for the test only: the build and the network's settings are handed on to
/// the next test in the process as they were found, since the build is made before the engine's
/// test notes the environment that it hands on, and a developer's build chooses its own settings.
class DeveloperBuild {
public:
    // The member initialisers below run before this body, so they still see the environment as it
    // was found.
    DeveloperBuild() { setenv(Variable, "1", 1); }
    ~DeveloperBuild() {
        if (m_Found)
            setenv(Variable, m_Found->c_str(), 1);
        else
            unsetenv(Variable);
        NetworkManager::CurrentNetworkSettings = m_FoundSettings;
    }
    DeveloperBuild(const DeveloperBuild&) = delete;
    DeveloperBuild& operator=(const DeveloperBuild&) = delete;

private:
    static constexpr const char* Variable = "LUMTREE_DEVELOPER";
    // The value is copied into a string because the pointer from getenv may not survive the setenv
    // that follows.
    const std::optional<std::string> m_Found =
        getenv(Variable) ? std::optional<std::string>(getenv(Variable)) : std::nullopt;
    const NetworkSettingsStruct m_FoundSettings = NetworkManager::CurrentNetworkSettings;
};

// Bases are built in the order listed and destroyed in reverse. The variable is therefore set
// before ScriptedServerTest is constructed and restored after it is gone; swapping the two would
// break both.
class NetworkOverlay : DeveloperBuild, public ScriptedServerTest {};
using ReleaseBuild = ScriptedServerTest;

}

TEST_F(NetworkOverlay, ShowsWhatIsSwitchedOnWhileConnectedAndCanDisconnect) {
    DeviceSettings::SetInt("P_RD", 1);
    Pass();
    EXPECT_THAT(ShownTexts(), Contains("Not connected"));

    Testing::WirePeer server = JoinRoom();
    Pass(2.1);
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"Room : Isle 1", "Players : 1/20"}));
    EXPECT_THAT(ShownTexts(), Not(Contains(HasSubstr("kbps"))));
    // Each click flips one display: Ping and Traffic come on, while Room, switched on through P_RD
    // at the start, goes off.
    for (const char* label : {"Ping", "Traffic", "Room"})
        Click(label);
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"Ping : 0ms", "OUT : 5kbps", "LOSS : 0%"}));
    EXPECT_THAT(ShownTexts(), Not(Contains("Players : 1/20")));
    EXPECT_EQ(DeviceSettings::GetInt("P_IO"), 1);
    EXPECT_EQ(DeviceSettings::GetInt("P_RD"), 0);

    Click("Disconnect");
    Pass();
    EXPECT_TRUE(server.IsClosed());
    EXPECT_THAT(ShownTexts(), Contains("Not connected"));
}

TEST_F(NetworkOverlay, OffersEachSettingOnceAndRemembersTheChoice) {
    // With 99 stored as the choice, the overlay comes up on the developer's server.
    DeviceSettings::SetInt("P_SE", 99);
    Pass();
    // Opening the options repeatedly must not add the entries again, which Times(1) checks below.
    for (int opening = 0; opening < 3; ++opening)
        FindComponent<Debug_NetworkManager_UI>()->OnOptionsSelected();
    EXPECT_THAT(ShownTexts(), Contains("Server Name : Lumtree (developer)"));
    EXPECT_THAT(ShownTexts(), Contains("Release\n127.0.0.1:10050\nlocalhost\nGameID : 1").Times(1));
    Click("Release");
    EXPECT_THAT(ShownTexts(), Contains("Server Name : Lumtree"));
    EXPECT_EQ(DeviceSettings::GetInt("P_SE"), 1);
}

TEST_F(ReleaseBuild, HasNoOverlayAndOnlyOneManager) {
    const Ref<SceneObject> second = Spawn("from: network/network_manager");
    Pass();
    // The reference turns false because the second manager has been destroyed; the first stays the
    // instance.
    EXPECT_FALSE(second);
    EXPECT_EQ(NetworkManager::Instance(), m_Manager);
    EXPECT_FALSE(FindComponent<Debug_NetworkManager_UI>());
    EXPECT_EQ(NetworkManager::CurrentNetworkSettings.Name, "Lumtree");
}

TEST_F(ReleaseBuild, TheRoomListFillsReportsClicksAndEmpties) {
    const auto list = Spawn("from: network/developer/room_list")->GetComponent<roomScrollList>();
    Pass();
    for (const char* room : {"Meadow", "Castle", "Cave"})
        list->AddButton(room);
    Pass();
    ASSERT_THAT(ShownTexts(), IsSupersetOf({"Meadow", "Castle", "Cave"}));
    Click("Castle");
    EXPECT_THAT(m_Log.TakeInfos(), Contains("Want to join room Castle"));
    // The buttons are looked for again only after another pass of frames.
    list->ClearButtons();
    Pass();
    EXPECT_THAT(ShownTexts(), Not(Contains(testing::AnyOf("Meadow", "Castle", "Cave"))));
}
