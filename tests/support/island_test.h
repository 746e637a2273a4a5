#pragma once

#include "core/save/vyx_prefs.h"
#include "network/wire/island_messages.h"
#include "support/scripted_server_test.h"
#include "support/tutorial_flags_kept.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

using namespace World;
using namespace NetworkMessages_Lumtree;

/// Leaves out the error lines that normal play on an island writes.
std::vector<std::string> WithoutRoutineErrors(std::vector<std::string> errors);

/// The one loading screen lasts the whole run: a journey that a test cuts short leaves it up, and
/// the next test's journey in the process could start none.
void EndTheLoadingScreen();

/// The base of tests on an island: flat ground 60 wide, with a guest standing free at the origin.
/// "Test_island" and "Other_island" are alike; "Ring_island" is too, but that its beacon places
/// players on a ring 3 m round it. The error lines of normal play are passed over.
class IslandTest : public ScriptedServerTest {
protected:
    IslandTest();
    /// Signs the player out as the game does, so that the next island in the process opens to a
    /// new guest, and leaves the keys open where it found them open and the tutorial's flags as it
    /// found them.
    ~IslandTest() override;

    static Ref<IslandPlayerManager> Players() { return IslandManager::Players(); }
    static Ref<IslandPlayer> Local() { return IslandManager::LocalPlayer(); }

    /// Puts a finger on a world point for that long, and lifts it.
    static void TapAt(Vector3 point, double seconds = 0.05);

    /// Becomes "bluefox1", a member.
    static void SignIn();
    /// Has the manager join a room that holds these objects and map game.
    Testing::WirePeer JoinRoomOf(const std::vector<NetworkObjectModel>& objects = {},
                                 const MapGameStateModel& mapGame = MapGameStateModel::Empty());
    /// Signs in and joins such a room. The local player is announced and answered.
    Testing::WirePeer EnterRoom(const std::vector<NetworkObjectModel>& objects = {},
                                const MapGameStateModel& mapGame = MapGameStateModel::Empty());
    /// Another player, who looks like the local one.
    static NetworkObjectModel Visitor(uint32_t ownerId, std::string name,
                                      Vector3 position = {3, 0, 3});
    /// The frames that the server has been asked to pass on.
    static std::vector<Bytes> TakeEchoed(Testing::WirePeer& server);

    /// What the reward card on show reads, its tokens and experience, each -1 where it shows none,
    /// or nothing while no card is up, from the moment the screen begins to open. A map game's end
    /// opens the screen, which takes the card off the queue as it begins.
    static std::optional<std::pair<int, int>> RewardOnShow();

    /// The error lines so far, but for those of normal play.
    std::vector<std::string> TakeErrors();

private:
    static void AddScenes();

    const TutorialFlagsKept m_TutorialFlags;
    const bool m_FoundKeysLocked = vyxPrefs::IsLocked();
};
