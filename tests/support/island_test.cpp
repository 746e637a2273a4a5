/*
 * Opens a small written island for each test, waits for the local player to stand on it, and lets
 * the test play the server's side of a room. JoinRoomOf sends a snapshot of the room, and
 * EnterRoom builds on it by signing in first and then answering the client's own object. Visitor
 * makes the other players for such a snapshot, and TakeEchoed reads what the client sent
 * afterwards. Errors that these tests cause in normal running are filtered out before the log is
 * checked.
 */
#include "support/island_test.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/ui/text/text.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "support/sign_out.h"
#include "ui/loading/loading_screen_manager.h"
#include "ui/screens/event_ui_screen.h"
#include "ui/screens/screen_canvas.h"

using namespace LobbyToClient_Messages;

namespace {

/// With the radius of the beacon's ring.
constexpr const char* Scenery = R"(
objects:
  - from: world/island_base
    landing: [0, 0, -10]
    remove: [Session/Network.NetworkIslandJoiner]
    set: {{Spawn Beacon/World.SpawnBeacon.m_InnerSpawnRadius: {0}, Spawn Beacon/World.SpawnBeacon.m_OuterSpawnRadius: {0}}}
  - {{from: world/kit/ground, mesh: {{plane: [60, 60], color: grass}}}})";

// Each entry is matched against the start of an error line, so a changing tail, such as a name or
// a number, does not matter.
constexpr std::array RoutineErrors{
    // These tests run no web server, and the refusal of a request may arrive in any frame: a
    // player's tokens and portrait are asked for whenever one signs in.
    "Couldn't connect to server",
    "[Tokens] Couldn't connect to server",
    "[AvatarPortraitCreator] Couldn't connect to server",
    "[BookPodiumLocation] Failed to fetch podium metadata",
    "Initialising ",
    "Changing owner",
    "Joined Room",
    "ROOM CREATE OBJECT",
    "[VYX_NETWORK] Syncing local",
    "[BookPodiumLocation] Failed to fetch podium metadata"};

}

// The player appears some frames after the load, so the constructor waits for it and then gives
// the island 1.5 seconds to settle. A player that never comes fails the test but does not stop it
// here.
IslandTest::IslandTest() : ScriptedServerTest(&AddScenes) {
    Scenes::LoadNow("Test_island");
    EXPECT_TRUE(RunUntil([] { return Players()->GetLocalIslandPlayer() != nullptr; }));
    RunFor(1.5);
}

IslandTest::~IslandTest() {
    // An island signs in a guest, and a room a member; the next island in this process opens to a
    // new guest.
    EXPECT_TRUE(SignOutAsTheGameDoes(m_FoundKeysLocked));
    // Taken after the sign-out, so that the errors it logs are filtered and checked too.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EndTheLoadingScreen();
}

// Does nothing when no progress container is active, so it may be called whether or not loading
// has ended.
void EndTheLoadingScreen() {
    const Ref<LoadingScreenManager> loading = LoadingScreenManager::Instance();
    if (const LoadingScreenManager::Container active = loading->GetActiveProgressContainer())
        loading->EndLoadingScreen(active);
}

// Both radii of the beacon take the same number, so Ring_island has 3 for each and the others 0.
// Scenery begins with a line break, which ends the name's line before the objects.
void IslandTest::AddScenes() {
    for (const auto& [name, ring] :
         {std::pair{"Test_island", 0}, {"Other_island", 0}, {"Ring_island", 3}})
        AddContent(fmt::format("{}.scene.yaml", name),
                   fmt::format("name: {}{}", name, fmt::format(fmt::runtime(Scenery), ring)));
}

// Gives tokens first and experience second, or nothing when no card is showing. With an active
// Tokens line that reads 25 and a hidden Experience line, the result is 25 and NoAmount.
std::optional<std::pair<int, int>> IslandTest::RewardOnShow() {
    const auto rewards = Assets::Load<vyxEventUI_ScreenObject>("hub/progress/rewards/rewards");
    const Ref<Hub::Play_Rewards_UIScreen> screen =
        rewards->GetAttachedScript<Hub::Play_Rewards_UIScreen>();
    if (!screen || !screen->IsShowingCard())
        return std::nullopt;
    const auto amount = [&](std::string_view line) {
        const Ref<SceneObject> shown =
            screen->GetObject()->FindChild(fmt::format("Content/Window/Body/Main/{}", line));
        return shown && shown->IsActive()
                   ? std::stoi(shown->FindChild("Number")->GetComponent<Text>()->GetText())
                   : Hub::RewardScreenData::NoAmount;
    };
    return std::pair(amount("Tokens"), amount("Experience"));
}

std::vector<std::string> IslandTest::TakeErrors() {
    return WithoutRoutineErrors(m_Log.TakeErrors());
}

// Works on its own copy of the list. A line "Joined Room 5" goes, while "Cannot go on: Joined Room
// 5" stays, because only the start counts.
std::vector<std::string> WithoutRoutineErrors(std::vector<std::string> errors) {
    std::erase_if(errors, [](const std::string& line) {
        return std::ranges::any_of(RoutineErrors,
                                   [&](auto start) { return line.starts_with(start); });
    });
    return errors;
}

// The point is turned into a screen position once, before the press, so the mouse does not follow
// it if the camera moves during the hold. The two frames at the end let the game handle the
// release.
void IslandTest::TapAt(Vector3 point, double seconds) {
    InputFeed::MoveMouse(Camera::Main()->WorldToScreenPoint(point).XY());
    InputFeed::PressMouse();
    RunFor(seconds);
    InputFeed::ReleaseMouse();
    RunFrames(2);
}

void IslandTest::SignIn() {
    const std::string claims =
        R"({"payload":{"user":{"id":"1","credentials":{"userName":"bluefox1"}}}})";
    // The claims travel as the middle of three parts joined by dots, and the user is set directly,
    // with no request to a server.
    const std::string token = "e30." + Base64::Encode(Bytes(claims.begin(), claims.end())) + ".e30";
    Backend::R2UServerManager::SetUser(
        std::make_shared<User>(token, "", Time::UtcNow(), Time::UtcNow()));
}

Testing::WirePeer IslandTest::JoinRoomOf(const std::vector<NetworkObjectModel>& objects,
                                         const MapGameStateModel& mapGame) {
    Lumtree_GameSpecificJoinDataModel snapshot{.m_MapGameState = mapGame};
    // Objects are grouped by owner, and the first one of an owner creates its entry: owners 5, 5
    // and 7 give two entries, with two objects and one.
    for (const NetworkObjectModel& object : objects)
        snapshot.m_PlayerHandlerDict[object.OwnerID].AddObject(object);
    return JoinRoom(ToWire(snapshot));
}

Testing::WirePeer IslandTest::EnterRoom(const std::vector<NetworkObjectModel>& objects,
                                        const MapGameStateModel& mapGame) {
    SignIn();
    Local()->m_PlayerName = "GUEST";
    Testing::WirePeer server = JoinRoomOf(objects, mapGame);
    // The client announces its own object, and the server's reply gives it an ID. Visitor uses the
    // same rule of 100 plus the owner, so owner 7 has object 107, and IDs stay distinct as long as
    // the owners differ from each other and from LocalId.
    CreateNetworkObjectModel announcement = server.Await(ROOM_CREATE_OBJECT);
    announcement.ObjectID = 100 + LocalId;
    server.Send(ROOM_CREATE_OBJECT.ToClient(announcement));
    Pass(0.5);
    return server;
}

NetworkObjectModel IslandTest::Visitor(uint32_t ownerId, std::string name, Vector3 position) {
    NetworkObjectModel model{.OwnerID = ownerId,
                             .ObjectID = 100 + ownerId,
                             .PlayerName = std::move(name),
                             .Position = position};
    Avatar::AvatarAssetsManager::GetLocalAppearanceData(
        {Forever, [&](const AppearancePtr& look) {
             // Writes into the local model by reference, so the look has to be delivered before
             // this function returns the model.
             model.Data = IslandPlayer::PackAppearance(
                 Avatar::AvatarAppearanceSaveData(look.get()).ToJson());
         }});
    return model;
}

// Passes time first, so that what the client has yet to send can arrive. Frames with other tags
// are taken from the server as well and dropped, so a test that needs them must read them before
// this call.
std::vector<Bytes> IslandTest::TakeEchoed(Testing::WirePeer& server) {
    Pass();
    std::vector<Bytes> echoed;
    for (const IncomingMessage& frame : server.TakeFrames()) {
        if (frame.Tag == ECHO.Tag || frame.Tag == ECHO_ALL.Tag)
            echoed.push_back(frame.GetModel<Lobby_EchoModel>().m_EchoPacket);
    }
    return echoed;
}
