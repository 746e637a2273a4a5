/*
 * Tests the player's rules for score, combo, crashes and steering. The fixture puts a rider in a
 * room without gravity, gives the player its session and level data, and enters the active state.
 * Most tests call that state's handlers directly, as a touched gem or obstacle would, and read the
 * results from the session or the player. A last gem or a crash moves the player on to another
 * state; steering instead goes through fed key presses and needs frames to run.
 */
#include "engine/input/input_feed.h"
#include "engine/physics2d/physics2d.h"
#include "minigames/carpet_ride/player.h"
#include "minigames/carpet_ride/scene_environment.h"
#include "minigames/carpet_ride/special_behaviours.h"
#include "minigames/carpet_ride/template_manager.h"
#include "support/engine_test.h"

namespace Tellmoor::MagicCarpetRide {
namespace {

class CarpetPlayerTest : public EngineTest {
protected:
    CarpetPlayerTest() {
        // With no gravity, nothing but the test's own input moves the rider.
        Physics2D::Settings().gravity = {};
        m_Room = Spawn("{name: Environment, components: "
                       "{Tellmoor.MagicCarpetRide.SceneEnvironment: {}}}");
        const Ref<Character> rider = Spawn(R"(
name: Rider
tag: Character
components:
  Body2D: {drag: 3}
  CircleCollider2D: {radius: 0.5}
  Tellmoor.MagicCarpetRide.Character: {currentRigidBody: ., moveSpeed: 0.1}
)",
                                           m_Room)
                                         ->GetComponent<Character>();
        m_Player = Spawn<Player>();
        m_Player->character = rider;
        m_Player->sessionData = &m_Session;
        m_Player->levelData = &m_Level;
        m_Player->environmentTransform = m_Room;
        // Does nothing, but gives the player something to call where it would fade the music.
        m_Player->fadeMusic = {Forever, [](float, float) {}};
        // High enough that the 50 gems of the longest streak here do not finish the room; the test
        // of the last gem lowers it.
        m_Session.gemsTotal = 100;
        m_Session.totalTime = 60;
        m_Active = m_Player->SetState<PlayerActiveState>();
    }

    // Reports the same gem again and again, so the handler must count calls and not distinct gems.
    // No collision is involved.
    void TakeGems(int count) {
        for (int gem = 0; gem < count; ++gem)
            m_Active->OnGemCollected(m_Gem);
    }

    MagicCarpetRideSessionData m_Session;
    MagicCarpetRideLevelData m_Level;
    Ref<SceneObject> m_Room;
    Ref<Player> m_Player;
    Ref<PlayerActiveState> m_Active;
    Ref<Collectable> m_Gem = Spawn("{components: {Tellmoor.MagicCarpetRide.Collectable: {}}}")
                                 ->GetComponent<Collectable>();
};

TEST_F(CarpetPlayerTest, GemsScoreByTheComboWhichRisesEveryTenGemsToThree) {
    TakeGems(9);
    EXPECT_EQ(m_Player->comboFactor, 1);
    EXPECT_EQ(m_Session.score, 90);
    TakeGems(1);
    EXPECT_EQ(m_Player->comboFactor, 2) << "the tenth gem raises it";
    TakeGems(10);
    // The first ten gems pay 10 each, the tenth still at the old factor, which gives 100. The next
    // ten pay 20 each, 200 more, and only then does the factor reach 3.
    EXPECT_EQ(m_Player->comboFactor, 3);
    EXPECT_EQ(m_Session.score, 100 + 200);
    TakeGems(5);
    EXPECT_EQ(m_Player->comboFactor, 3);
    EXPECT_EQ(m_Session.score, 300 + 150);
}

TEST_F(CarpetPlayerTest, LongStreaksPayFiveHundredFromThirtyOnwardsEveryTen) {
    TakeGems(20);
    // Taken at 20 gems, where the factor has just become 3, so each later gem pays a plain 30 and
    // what is left over is the streak bonus. It comes at 30 and again at 40.
    const int at20 = m_Session.score;
    TakeGems(10);
    EXPECT_EQ(m_Session.score, at20 + 10 * 30 + 500);
    TakeGems(10);
    EXPECT_EQ(m_Session.score, at20 + 20 * 30 + 1000);
    m_Session.isTutorial = true;
    TakeGems(10);
    EXPECT_EQ(m_Session.score, at20 + 30 * 30 + 1000) << "the tutorial pays no streak bonus";
}

TEST_F(CarpetPlayerTest, TheLastGemEndsTheRoomWithItsTimeAndNoCrashBonuses) {
    m_Session.gemsTotal = 3;
    // Leaves 12.2 s on the clock, which pays 260. With three gems at 10 and the level's bonus of
    // 40 for not crashing, the total is 330.
    m_Session.passedTime = 60 - 12.2f;
    m_Session.isTimerActive = true;
    m_Level.noCrashBonus = 40;
    TakeGems(3);
    EXPECT_FALSE(m_Session.isTimerActive);
    EXPECT_EQ(m_Session.timeBonusScore, 260);
    EXPECT_EQ(m_Session.perfectRunBonusScore, 40);
    EXPECT_EQ(m_Session.totalScore, 30 + 260 + 40);
    EXPECT_TRUE(m_Player->GetCurrentState().As<PlayerRoomCompleteState>());
}

TEST_F(CarpetPlayerTest, ACrashCostsFiveSecondsAndASecondLaterTheRiderFliesOnSafely) {
    int crashes = 0;
    m_Player->onObstacleCollision.Add(Forever, [&crashes] { ++crashes; });
    m_Active->OnObstacleCollision(
        {.contactPoint = {1, 0}, .surfaceType = CollisionSurfaceType::OBSTACLE});
    // Read before a frame runs, so the 5 s are the crash's cost alone, with no time from the clock
    // mixed in.
    EXPECT_EQ(m_Session.passedTime, 5);
    EXPECT_TRUE(m_Player->isCrashed);
    EXPECT_EQ(crashes, 1);
    RunFor(1.1);
    EXPECT_FALSE(m_Player->isCrashed);
    EXPECT_TRUE(m_Player->GetCurrentState().As<PlayerActiveState>());
    EXPECT_TRUE(m_Player->character->HasBehaviour<InvulnerableBehaviour>());
}

TEST_F(CarpetPlayerTest, AGemsScoreLabelFloatsInTheRoomSoACrashSweepsItAway) {
    // In the game the rider and the room share a holder; the room is the one swept.
    const Ref<SceneObject> holder = Spawn("{name: Environments}");
    m_Room->SetParent(holder);
    // The player now knows only the holder, so the label has to find its way to the room below it.
    // Placed directly under the holder, it would outlive a sweep of the room.
    m_Player->environmentTransform = holder;
    Spawn<MagicCarpetRideTemplateManager>()->CollectedScoreLabelTemplate = Template::Parse(R"(
components: {Text: {}, Tellmoor.MagicCarpetRide.CollectedScoreLabel: {valueTextField: .}}
)");
    TakeGems(1);
    // Looks the labels up afresh at each call, since the list from before the crash would not show
    // that they are gone.
    const auto labels = [&] { return holder->GetComponentsInChildren<CollectedScoreLabel>(); };
    ASSERT_EQ(labels().size(), 1u);
    EXPECT_EQ(labels().front()->GetObject()->GetParent(), m_Room);
    m_Active->OnObstacleCollision(
        {.contactPoint = {1, 0}, .surfaceType = CollisionSurfaceType::OBSTACLE});
    RunFrames();
    EXPECT_TRUE(labels().empty());
}

TEST_F(CarpetPlayerTest, DirectionKeysTurnTheRiderCounterClockwiseFromScreenRight) {
    // Lifts the limit on turning so far that the rider reaches each new angle well within the
    // second that a case runs.
    m_Player->character->moveTowardsAngleMaxSpeed = 100000;
    int starts = 0;
    int ends = 0;
    m_Player->onMovementStarted.Add(Forever, [&starts] { ++starts; });
    m_Player->onMovementEnded.Add(Forever, [&ends] { ++ends; });
    struct Case {
        std::vector<Key> held;
        float angle;
    };
    // Arrows and letters are mixed because either may stand for a direction. In the last case
    // opposite keys are held together: left wins over right and up over down, which gives 135.
    for (const Case& c : std::vector<Case>{{{Key::Right}, 0},
                                           {{Key::W}, 90},
                                           {{Key::Left}, 180},
                                           {{Key::S}, 270},
                                           {{Key::Up, Key::D}, 45},
                                           {{Key::A, Key::Up}, 135},
                                           {{Key::Left, Key::Down}, 225},
                                           {{Key::Right, Key::S}, 315},
                                           {{Key::A, Key::D, Key::W, Key::Down}, 135}}) {
        for (const Key key : c.held)
            InputFeed::PressKey(key);
        RunFor(1);
        // DeltaAngle measures the shorter way round, so an angle just under 360 still matches 0.
        EXPECT_NEAR(Math::DeltaAngle(m_Player->character->moveAngle, c.angle), 0, 0.5f)
            << c.held.size() << " keys, " << c.angle;
        EXPECT_TRUE(m_Active->isMoving);
        for (const Key key : c.held)
            InputFeed::ReleaseKey(key);
        RunFrames();
        EXPECT_FALSE(m_Active->isMoving);
    }
    // One start and one end per case, even where two or four keys go down: pressing more keys
    // while moving must not start the movement again.
    EXPECT_EQ(starts, 9);
    EXPECT_EQ(ends, 9);

    const float before = m_Player->character->moveAngle;
    RunFor(0.5);
    EXPECT_EQ(m_Player->character->moveAngle, before) << "no key held, no turn";
}

}
}
