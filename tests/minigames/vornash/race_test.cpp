#include "engine/input/input_feed.h"
#include "minigames/framework/tracks/ground_surface.h"
#include "minigames/vornash/vehicle_chase/game_camera.h"
#include "minigames/vornash/vehicle_chase/game_states.h"
#include "minigames/vornash/vehicle_chase/player.h"
#include "minigames/vornash/vehicle_chase/vehicle.h"
#include "support/engine_test.h"

namespace Vornash::ZoboRacers {
namespace {

/// The race's manager on its real levels, track parts and racers, with the menus passed by.
class RaceTest : public EngineTest {
protected:
    void SetUp() override {
        Spawn(R"(
name: Main Camera
tag: MainCamera
position: [0, 0, -10]
components:
  Camera: {fieldOfView: 40}
  Vornash.ZoboRacers.GameCamera: {}
)");
        const Ref<SceneObject> canvas = Spawn("{name: Canvas, from: minigames/framework/canvas}");
        Spawn("{from: minigames/vornash/vehicle_chase/templates}");
        m_Manager = Spawn(R"(
name: Game
components:
  Dudu.Physics2DManualSimulation: {}
  Vornash.ZoboRacers.ZoboRacersGameManager:
    gameData: minigames/vornash/vehicle_chase/game_data
    BlackFaderTemplate: minigames/framework/black_fader
    ResultPassedMessageTemplate: minigames/framework/messages/result
    ResultFailedMessageTemplate: minigames/framework/messages/result
    InstructionsScreenTemplate: minigames/framework/messages/how_to_play
    startLocation: ./Start
    environmentTransform: ./Environment
    menuOptions: 0
children:
  - {name: Start, position: [0, 0, 0]}
  - {name: Environment, components: {Vornash.ZoboRacers.SceneEnvironment: {}}}
)")
                        ->GetComponent<ZoboRacersGameManager>();
        m_Manager->gameCamera = FindComponent<GameCamera>();
        m_Manager->canvasTransform = canvas;
        // The tutorial's instructions are a matter of their own.
        ZoboRacersBrandUtil::SaveTutorialComplete(GameType::ZOBO_RACERS);
        RunFrames();
    }

    Ref<ZoboRacersGameManager> m_Manager;
};

TEST_F(RaceTest, TheTrackIsJoinedFromItsPartsIntoOneGround) {
    m_Manager->levelData = m_Manager->gameData->GetLevel(0);
    bool isLoaded = false;
    m_Manager->LoadTrack({Forever, [&] { isLoaded = true; }});
    ASSERT_TRUE(RunUntil([&] { return isLoaded; }, 10));
    ASSERT_EQ(m_Manager->currentTracks.size(), 4u);
    RunFrames();
    // The start stands apart; hills, jump and bank are welded into the ground before them.
    const auto grounds =
        m_Manager->environmentTransform->GetComponentsInChildren<Dudu::GroundSurface>();
    EXPECT_EQ(grounds.size(), 1u);
    const Vector3 bankStart = m_Manager->currentTracks[3]->GetObject()->GetPosition();
    EXPECT_NEAR(bankStart.x, 18 + 36 + 28, 1e-3);
    EXPECT_NEAR(bankStart.y, -2.6f - 4 - 4, 1e-3);
    EXPECT_FALSE(m_Manager->environmentTrackTemplatesTransform);
}

TEST_F(RaceTest, ABuggyWithNoInputReachesTheBankLateAndEarnsFewStars) {
    m_Manager->LoadGame(Minigames::MinigameInputData());
    ASSERT_TRUE(
        RunUntil([&] { return m_Manager->localPlayer && m_Manager->sessionData.isStarted; }, 20));
    int crashes = 0;
    bool wasCrashing = false;
    for (int frame = 0; frame < 60 * 90 && !m_Manager->sessionData.isCompleted; ++frame) {
        RunFrames();
        const bool isCrashing =
            bool(m_Manager->localPlayer->GetCurrentState().As<ResetVehicleState>());
        crashes += isCrashing && !wasCrashing;
        wasCrashing = isCrashing;
    }
    ASSERT_TRUE(m_Manager->sessionData.isCompleted)
        << "the buggy stands at x " << m_Manager->localPlayer->vehicle->ChassisPosition().x;
    EXPECT_EQ(crashes, 0) << "a buggy left alone keeps its rider upright";
    EXPECT_LT(Time::Now(), 40) << "a race lasts well under a minute";
    EXPECT_TRUE(m_Manager->sessionData.IsResultPassed());
    RunFrames(2);
    EXPECT_TRUE(m_Manager->GetCurrentState().As<ZoboRacersCompleteGameState>());
    EXPECT_LT(m_Manager->sessionData.stars, 3) << "the robber gets some of the cash";
    EXPECT_GT(m_Manager->sessionData.stars, 0);
    const ZoboRacersPlayerGameData player = ZoboRacersUtils::GetPlayer();
    EXPECT_TRUE(player.HasPassedLevel(0, 0, DifficultyOption::EASY));
    EXPECT_EQ(player.gamePlayCount, 0);
}

TEST_F(RaceTest, DivingDownEveryHillBeatsTheRobberToTheBank) {
    m_Manager->LoadGame(Minigames::MinigameInputData());
    ASSERT_TRUE(
        RunUntil([&] { return m_Manager->localPlayer && m_Manager->sessionData.isStarted; }, 20));
    bool isDiving = false;
    for (int frame = 0; frame < 60 * 90 && !m_Manager->sessionData.isCompleted; ++frame) {
        const Ref<Vehicle> vehicle = m_Manager->localPlayer->vehicle;
        const bool isDownhill = vehicle && vehicle->chassis->GroundDirection().y < -0.08f;
        if (isDownhill != isDiving) {
            isDownhill ? InputFeed::PressKey(Key::Space) : InputFeed::ReleaseKey(Key::Space);
            isDiving = isDownhill;
        }
        RunFrames();
    }
    ASSERT_TRUE(m_Manager->sessionData.isCompleted);
    RunFrames(2);
    EXPECT_EQ(m_Manager->sessionData.stars, 3);
}

}
}
