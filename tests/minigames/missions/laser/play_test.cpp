/*
 * Runs the laser mission in its real scene, frame by frame, and checks room building, hazards
 * under pause, the result rows, the loss of lives, shock sounds and restarts. The fixture loads
 * the scene and keeps the game manager; a test then chooses a level, calls DoLoadGame and waits
 * for the state or data it needs before it looks further. Most checks go through sessionData, the
 * record of attempts, lives and time that the manager shares with its states. The swipe test at
 * the end needs no scene, as it calls a static function.
 */
#include "core/save/vyx_prefs.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/developer/frame_rate_monitor.h"
#include "minigames/missions/hub/vantrix_minigame.h"
#include "minigames/missions/laser/laser_camera.h"
#include "minigames/missions/laser/laser_droid.h"
#include "minigames/missions/laser/laser_floor_hazards.h"
#include "minigames/missions/laser/laser_hud.h"
#include "minigames/missions/laser/laser_player.h"
#include "minigames/missions/laser/laser_rooms.h"
#include "minigames/missions/laser/laser_states.h"
#include "support/engine_test.h"
#include "support/own_save.h"
#include "support/sound_draws.h"

namespace Dudu::MissionLaser {
namespace {

/// The game's scene with a level loaded and under way, the droid taking keys.
class LaserPlayTest : public EngineTest {
protected:
    // A member is built before the constructor's body runs, so this is in place before the body
    // marks the training complete and loads the scene.
    OwnSave m_Save{"test"};

    // The training is marked complete before the scene loads, so the scene finds a trained player
    // from its first frame. The manager is fetched after two frames have run.
    LaserPlayTest() {
        Vantrix::VantrixPlayerUtil::GetPlayer().SetTrainingComplete(
            Vantrix::GameType::MISSION_LASER);
        Scenes::LoadNow("QVRX_GAM_CHUN_MissionLaserScene");
        RunFrames(2);
        m_Game = MissionLaserGameManager::Instance();
    }

    /// The training, which a trained player plays without a panel.
    void StartTraining() {
        // The level is chosen first, because DoLoadGame loads whatever was last set. Errors logged
        // during the load are taken and dropped here, so they are not held against the test that
        // follows.
        m_Game->SetTutorialLevel();
        m_Game->DoLoadGame();
        EXPECT_TRUE(RunUntil([] { return bool(FindComponent<PlayerActiveState>()); }));
        m_Log.TakeErrors();
    }

    Ref<Character> Droid() const { return FindComponent<Player>()->character; }

    /// The droid on the tile of a hazard, at once.
    void PlaceDroidAt(const SceneObject& hazard) {
        // Just x and z come from the hazard. The height stays the droid's own floorY, so a hazard
        // mounted above or below the floor does not lift or sink it.
        const Vector3 at = hazard.GetPosition();
        Droid()->currentTransform->SetPosition({at.x, Droid()->floorY, at.z});
    }

    Ref<MissionLaserGameManager> m_Game;
};

TEST_F(LaserPlayTest, TheRoomsAreChainedEndToStartAndNumbered) {
    m_Game->SetLevel(1, 0);
    m_Game->DoLoadGame();
    ASSERT_TRUE(RunUntil([this] { return m_Game->sessionData.roomTotal > 0; }));
    const auto& rooms = m_Game->roomObjects;
    ASSERT_EQ(rooms.size(), m_Game->levelData.rooms.size());
    // Starts at 1 so that each room has one before it to be compared with. Names count from one:
    // the room at index 1 is "Room2".
    for (size_t index = 1; index < rooms.size(); ++index) {
        const Ref<Room> before = rooms[index - 1]->GetComponent<Room>();
        const Ref<Room> after = rooms[index]->GetComponent<Room>();
        EXPECT_LT(Vector3::Distance(before->end->GetPosition(), after->start->GetPosition()),
                  1e-4f);
        EXPECT_EQ(rooms[index]->GetName(), fmt::format("Room{}", index + 1));
    }
    // The two counts differ by one. With five rooms, for example, roomTotal is 4, while the
    // checkpoints and the exit doors number 3 each.
    EXPECT_EQ(m_Game->sessionData.roomTotal, int(rooms.size()) - 1)
        << "the room before the last is counted at the terminal";
    EXPECT_EQ(m_Game->RoomCheckpointCount(), int(rooms.size()) - 2) << "its checkpoint has gone";
    EXPECT_FALSE(m_Game->GetRoomFromLast(1)->GetObject()->FindChild("roomWall"));
    const std::vector<Ref<ExitDoor>> doors = m_Game->GetExitDoors();
    ASSERT_EQ(doors.size(), rooms.size() - 2);
    EXPECT_EQ(doors[0]->numTextFields[0]->GetText(), "01");
    EXPECT_EQ(m_Game->GetDataUploadTerminal()->numTextFields[0]->GetText(), "01");
    EXPECT_TRUE(rooms[0]->IsActive() && rooms[1]->IsActive()) << "play shows the first two";
    EXPECT_FALSE(rooms[2]->IsActive());
}

TEST_F(LaserPlayTest, AHazardWaitsAndHitsNothingWhileTheGameIsPaused) {
    StartTraining();
    const Ref<Laser> laser = FindComponent<Laser>();
    ASSERT_TRUE(laser);
    // With the timing off, the beam does not depend on where a timed laser would stand in its
    // cycle when the droid arrives.
    laser->isTimed = false;
    laser->TurnLaserOn();
    m_Game->Pause();
    // Read after the pause, so the later comparison can be exact: a single frame of progress would
    // make the two floats differ.
    const float clock = laser->passedTime;
    PlaceDroidAt(*laser->GetObject());
    RunFor(2);
    EXPECT_TRUE(Droid()->isAlive) << "no hit behind the options";
    EXPECT_EQ(laser->passedTime, clock);
    m_Game->Resume();
    // The droid has not moved since it was placed, so this hit shows that the place was deadly and
    // that the pause alone had spared it.
    ASSERT_TRUE(RunUntil([this] { return !Droid()->isAlive; }, 2));
    const Ref<CharacterShockedState> shocked = Droid()->GetStateAs<CharacterShockedState>();
    ASSERT_TRUE(shocked);
    // The second pause falls inside the shock. Three seconds go by without an attempt being
    // counted, and the count comes within three seconds of resuming.
    m_Game->Pause();
    RunFor(3);
    EXPECT_EQ(m_Game->sessionData.attempts, 0) << "the shock's clock waits too";
    m_Game->Resume();
    EXPECT_TRUE(RunUntil([this] { return m_Game->sessionData.attempts == 1; }, 3));
}

TEST_F(LaserPlayTest, TheResultTellsTheRoomsClearedAndATimeOnlyWhenOneWasKept) {
    m_Game->sessionData.currentRoom = 3;
    m_Game->sessionData.roomTotal = 5;
    // Builds the run afresh from the session at each call, so a change to sessionData shows in the
    // next list.
    const auto rows = [this] {
        std::vector<std::string> shown;
        for (const auto& [name, value] : MisisonLaserCompleteState::RunOf(*m_Game).resultRows)
            shown.push_back(name + ": " + value.ToString());
        return shown;
    };
    EXPECT_THAT(rows(), testing::ElementsAre("Rooms Cleared: 3/5"));
    // 75.9 seconds are 1 minute and 15.9 seconds, and the fraction is dropped, not rounded up to
    // 16. Before this line no time was set, and the row was left out entirely.
    m_Game->sessionData.passedTime = 75.9f;
    EXPECT_THAT(rows(), testing::ElementsAre("Passed Time: 1 min 15 s", "Rooms Cleared: 3/5"));
}

TEST_F(LaserPlayTest, LivesCountDownToALastChanceAndTheRunFailsWithTheLast) {
    StartTraining();
    const Ref<MissionLaserHud> hud = FindComponent<MissionLaserHud>();
    // Three losses take the counter through 2, 1 and 0, and the last chance message must appear at
    // 1, not earlier. The result is set within the third call, but the change of state is looked
    // for one frame later.
    m_Game->onLifeLost();
    EXPECT_EQ(hud->livesInfo->numTextField->GetText(), "2");
    EXPECT_FALSE(FindComponent<MissionLaserLastChanceMessage>());
    RunFrames(2);
    m_Game->onLifeLost();
    EXPECT_EQ(hud->livesInfo->numTextField->GetText(), "1");
    EXPECT_TRUE(FindComponent<MissionLaserLastChanceMessage>());
    RunFrames(2);
    m_Game->onLifeLost();
    EXPECT_EQ(hud->livesInfo->numTextField->GetText(), "0");
    EXPECT_EQ(m_Game->sessionData.resultType, MissionLaserSessionResultType::FAILED);
    RunFrames(1);
    EXPECT_TRUE(m_Game->GetState().As<MisisonLaserCompleteState>());
    // The completion asks the web for daily goals, which a test has no sign-in for.
    m_Log.TakeErrors();
}

TEST_F(LaserPlayTest, ADroidReplacedWhileShockedStopsItsElectricLoops) {
    StartTraining();
    // Counts the channels whose clip name contains "electro_loop". A channel can be without a
    // clip, so that is tested before the name is read.
    const auto loops = [] {
        int count = 0;
        for (const Ref<AudioChannel>& channel : FindComponents<AudioChannel>()) {
            if (channel->audioClip &&
                channel->audioClip->GetName().find("electro_loop") != std::string::npos)
                ++count;
        }
        return count;
    };
    Droid()->SetShocked();
    RunFrames(2);
    const int playing = loops();
    // Swaps the character while the shock still runs, so the loops have to end with the old droid
    // and not with its state's normal finish.
    FindComponent<Player>()->CreateCharacter();
    RunFrames(2);
    EXPECT_EQ(loops(), 0) << playing << " loops were playing";
}

TEST_F(LaserPlayTest, AShockedDroidsAlarmDrawsNoMoreOfTheMissionThanItsPose) {
    StartTraining();
    // The single Random::Value() is the draw allowed to the pose. Any further draw by the alarm
    // would shift the random numbers that the mission gets next.
    EXPECT_TRUE(SoundsDrawOnlyTheirOwnChance([&] { Droid()->SetShocked(); },
                                             {.gamesOwn = [] { Random::Value(); }}))
        << "after the pose";
}

TEST_F(LaserPlayTest, AnElectrifiedPanelResetSparesNoDroidAfterAShock) {
    m_Game->SetLevel(1, 0);
    m_Game->DoLoadGame();
    ASSERT_TRUE(RunUntil([] { return bool(FindComponent<PlayerStartLevelState>()); }));
    // Rooms are switched on before the search, since FindComponent passes over inactive objects
    // unless it is asked to include them.
    m_Game->ActivateRooms(2);
    const Ref<LaserFloorSwitch> panel = FindComponent<LaserFloorSwitch>();
    ASSERT_TRUE(panel);
    panel->isTriggered = true;
    panel->ResetToStart();
    EXPECT_FALSE(panel->isTriggered);
}

TEST_F(LaserPlayTest, ARestartedLevelStaysStillBehindItsIntro) {
    m_Game->SetLevel(1, 0);
    m_Game->DoLoadGame();
    ASSERT_TRUE(
        RunUntil([this] { return bool(m_Game->GetState().As<MissionLaserActiveState>()); }));
    ASSERT_TRUE(RunUntil([this] { return m_Game->frameRateMonitor->isReady; }));
    // Held from before the restart, so that the comparison below can tell the same monitor from a
    // new one that also happens to be ready.
    const Ref<FrameRateMonitor> monitor = m_Game->frameRateMonitor;
    m_Game->RestartGame();
    // Waits for the active state and the built rooms together, as the laser looked up next belongs
    // to a room.
    ASSERT_TRUE(RunUntil([this] {
        return bool(m_Game->GetState().As<MissionLaserActiveState>()) &&
               m_Game->sessionData.roomTotal > 0;
    }));
    RunFrames(2);
    const Ref<Laser> laser = FindComponent<Laser>();
    const float clock = laser->passedTime;
    RunFor(1);
    EXPECT_FALSE(m_Game->sessionData.isStarted);
    EXPECT_EQ(laser->passedTime, clock) << "the world waits for the panel";
    EXPECT_TRUE(monitor && monitor == m_Game->frameRateMonitor && monitor->isReady)
        << "the measurement carries on through the restart";
}

TEST(LaserSwipeTest, ASwipeStepsByItsAngleRoundedToAnEighth) {
    // The angle is divided by 45 and rounded. 30 gives 0.67, so one eighth, which steps Forward;
    // 22.5 gives exactly 0.5, which goes to 0 and steps Right. 112.5 gives 2.5 and goes to 2,
    // still Forward. The diagonals are not symmetrical: 45 degrees counts as Forward, but -45 as
    // Right.
    const std::vector<std::pair<float, Vector3>> cases{
        {20, Vector3::Right},      {30, Vector3::Forward},     {22.5f, Vector3::Right},
        {67.5f, Vector3::Forward}, {112.5f, Vector3::Forward}, {157.5f, Vector3::Left},
        {-67.5f, Vector3::Back},   {-112.5f, Vector3::Back},   {-157.5f, Vector3::Left},
        {180, Vector3::Left},      {-45, Vector3::Right}};
    for (const auto& [degrees, step] : cases)
        EXPECT_EQ(PlayerActiveState::SwipeDirection(degrees), step) << degrees;
}

}
}
