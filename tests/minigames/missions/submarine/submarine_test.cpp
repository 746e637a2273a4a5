/*
 * Tests the submarine's moves, currents, sinking and beacon in a small world, and the game
 * manager's objectives, sonar count and sections without one. A command is played either alone
 * through PerformCommand or as part of a program through RunCommands, which plays a world step for
 * each command. A step ends only when the submarine is ready again, and sinking delays that until
 * its animation event is raised. The tests raise this event themselves, which lets them hold a
 * step open. Sonar presses go from the HUD through the manager's onSonarUsed to listeners that the
 * tests add.
 */
#include "engine/ui/canvas/canvas.h"
#include "minigames/missions/submarine/submarine.h"
#include "minigames/missions/submarine/submarine_commands.h"
#include "minigames/missions/submarine/submarine_game_manager.h"
#include "minigames/missions/submarine/submarine_hud.h"
#include "minigames/missions/submarine/submarine_world.h"
#include "support/engine_test.h"

namespace Dudu::Minedive {
namespace {

/// A submarine at (2, 2) in a world of its own, with a wall to its right.
class SubmarineTest : public EngineTest {
protected:
    // The world already exists here, since its member initializer runs before this body. The wall
    // covers x from 2.5 to 3.5, the cell right of the start.
    SubmarineTest() {
        Spawn("{name: Wall, position: [3, 2, 0], components: {BoxCollider2D: {size: [1, 1]}}}",
              m_World->GetObject());
        m_Submarine =
            Spawn("{name: Sub, components: {Dudu.Minedive.Submarine: "
                  "{containerTransform: ./Hull, badgeTransform: ./Badge, messagesTransform: "
                  "./Messages}}, children: [{name: Hull}, {name: Badge}, {name: Messages}]}",
                  m_World->GetObject())
                ->GetComponent<Submarine>();
        // As the play state does: the origin is the section's start.
        m_Submarine->SetOriginPosition({2, 2, 0}, Quaternion::Identity);
        m_Submarine->ResetToOriginPosition();
        RunFrames(2);
    }

    Vector3 At() const { return m_Submarine->GetObject()->GetLocalPosition(); }

    /// Seconds until the submarine has played one command by itself.
    double Perform(MinediveCommandType type) {
        // The 0.5 passed below is the command's length in seconds at normal speed. The wait is
        // checked with EXPECT because a gtest ASSERT cannot be used in a function that returns a
        // value.
        const double start = Time::Now();
        m_Submarine->PerformCommand(type, 0.5f, 0, 0);
        EXPECT_TRUE(RunUntil([this] { return m_Submarine->IsReady(); }, 10));
        return Time::Now() - start;
    }

    Ref<MinediveSceneEnvironmentContainer> m_World =
        Spawn("components: {Dudu.Minedive.MinediveSceneEnvironmentContainer: {}}")
            ->GetComponent<MinediveSceneEnvironmentContainer>();
    Ref<Submarine> m_Submarine;
};

TEST_F(SubmarineTest, EachMoveTakesACellAndTurnsTheHullToItsHeading) {
    struct Case {
        MinediveCommandType type;
        Vector3 to;
        Vector3 heading;
    };
    // The four moves go round a square and end where they began. RIGHT comes last and enters (2,
    // 2) from the left, so the wall is never touched. Up and down share one heading.
    const Case cases[] = {
        {MinediveCommandType::UP, {2, 3, 0}, {0, 90, 0}},
        {MinediveCommandType::LEFT, {1, 3, 0}, {0, 180, 0}},
        {MinediveCommandType::DOWN, {1, 2, 0}, {0, 90, 0}},
        {MinediveCommandType::RIGHT, {2, 2, 0}, {0, 0, 0}},
    };
    for (const Case& each : cases) {
        EXPECT_NEAR(Perform(each.type), 0.5, 0.1);
        EXPECT_NEAR(Vector3::Distance(At(), each.to), 0, 1e-3f) << EnumName(each.type);
        // The container is what turns; the comparison is by angle between rotations, so equal
        // headings written differently still match.
        EXPECT_LT(Quaternion::Angle(m_Submarine->containerTransform->GetLocalRotation(),
                                    Quaternion::Euler(each.heading)),
                  0.5f)
            << EnumName(each.type);
    }
}

TEST_F(SubmarineTest, AMoveIntoAWallIsAWaitOfTheSameTimeAtEitherSpeed) {
    int completed = 0;
    m_Submarine->onCommandCompleted = {m_Submarine, [&completed] { ++completed; }};
    EXPECT_NEAR(Perform(MinediveCommandType::RIGHT), 0.5, 0.1);
    EXPECT_NEAR(Vector3::Distance(At(), {2, 2, 0}), 0, 1e-4f);
    // Double speed halves the blocked move as well: 0.5 / 2 = 0.25 s.
    m_Submarine->SetTimeSpeed(2);
    EXPECT_NEAR(Perform(MinediveCommandType::RIGHT), 0.25, 0.1);
    EXPECT_EQ(completed, 2) << "a blocked move still counts";
    EXPECT_NEAR(Perform(MinediveCommandType::NONE), 0, 0.05) << "no command: ready at once";
}

TEST_F(SubmarineTest, ACurrentCarriesTheSubmarineOnInTheSameStepUntilAWallStopsIt) {
    // Up onto a current that points left, then a current that points right into the wall.
    Spawn("{name: WaterCurrent, position: [2, 3, 0], rotation: [0, 0, 180], components: "
          "{BoxCollider2D: {size: [1, 1], isTrigger: true}, Dudu.Minedive.WaterCurrent: {}}}",
          m_World->GetObject());
    // A turn of 180 points a current left, so a turn of -90 points this one down from (1, 3), into
    // the rock at (1, 2).
    Spawn("{name: WaterCurrent2, position: [1, 3, 0], rotation: [0, 0, -90], components: "
          "{BoxCollider2D: {size: [1, 1], isTrigger: true}, Dudu.Minedive.WaterCurrent: {}}}",
          m_World->GetObject());
    Spawn("{name: Rock, position: [1, 2, 0], components: {BoxCollider2D: {size: [1, 1]}}}",
          m_World->GetObject());
    RunFrames(1);
    int completed = 0;
    m_Submarine->onCommandCompleted = {m_Submarine, [&completed] { ++completed; }};
    // Three parts of 0.5 s each: up to (2, 3), carried to (1, 3), then held there by the rock. All
    // of it belongs to one command, so the callback runs once.
    EXPECT_NEAR(Perform(MinediveCommandType::UP), 1.5, 0.15)
        << "its own move, the current's, then a wait against the rock";
    EXPECT_NEAR(Vector3::Distance(At(), {1, 3, 0}), 0, 1e-3f);
    EXPECT_EQ(completed, 1);
}

TEST_F(SubmarineTest, TwoAttacksInAStepSinkItOnceAndItStaysUnreadyUntilTheSinkingEnds) {
    m_Submarine->OnAttacked(AttackType::EXPLOSIVE, {});
    const Ref<SubmarineState> sunk = m_Submarine->CurrentState();
    m_Submarine->OnAttacked(AttackType::ELECTRIC, {});
    // The same state object after the second attack shows that the sinking was not started over.
    EXPECT_EQ(m_Submarine->CurrentState(), sunk);
    EXPECT_FALSE(m_Submarine->isAlive);
    EXPECT_FALSE(m_Submarine->IsReady());
    // Ends the sinking as the animation would. It makes the submarine ready but not yet alive;
    // that takes SetIdle.
    m_Submarine->OnAnimEventSunkComplete();
    EXPECT_TRUE(m_Submarine->IsReady());
    m_Submarine->SetIdle();
    EXPECT_TRUE(m_Submarine->isAlive);
}

TEST_F(SubmarineTest, AProgramPlaysAWorldStepACommandAndEndsOnceAtTheStepItSankIn) {
    int runs = 0;
    // UP leads to (2, 3) and WAIT stays there. The callback belongs to the whole program, not to a
    // single command.
    m_Submarine->RunCommands({{MinediveCommandType::UP}, {MinediveCommandType::WAIT}},
                             {m_Submarine, [&runs] { ++runs; }});
    ASSERT_TRUE(RunUntil([&runs] { return runs > 0; }, 10));
    EXPECT_NEAR(Vector3::Distance(At(), {2, 3, 0}), 0, 1e-3f);
    EXPECT_EQ(m_Submarine->commandType, MinediveCommandType::WAIT) << "the last played stays";

    runs = 0;
    m_Submarine->SetIdle();
    // The second program starts from (2, 3), where the first one ended.
    m_Submarine->RunCommands({{MinediveCommandType::LEFT}, {MinediveCommandType::LEFT}},
                             {m_Submarine, [&runs] { ++runs; }});
    RunFor(0.2);
    // Hits the submarine 0.2 s into its first move. That move still finishes at x = 1, but the
    // second LEFT is dropped, or x would be 0.
    m_Submarine->OnAttacked(AttackType::EXPLOSIVE, {});
    // Three times the length of a move passes without the program ending, since the step waits for
    // the sinking.
    RunFor(1.5);
    EXPECT_EQ(runs, 0) << "the step lasts while it sinks";
    m_Submarine->OnAnimEventSunkComplete();
    ASSERT_TRUE(RunUntil([&runs] { return runs > 0; }, 5));
    // Two more seconds would bring out a second callback or a late move.
    RunFor(2);
    EXPECT_EQ(runs, 1);
    EXPECT_NEAR(At().x, 1, 1e-3f) << "it slid on into its cell, and no further";
}

TEST_F(SubmarineTest, OnlyALivingSubmarineCollectsTheBeaconItEndsAStepIn) {
    const auto beacon =
        Spawn("{name: Beacon, position: [2, 2, 0], components: {BoxCollider2D: {size: [1, 1], "
              "isTrigger: true}, Dudu.Minedive.Beacon: {messagesTransform: .}}}",
              m_World->GetObject())
            ->GetComponent<Beacon>();
    RunFrames(1);
    // Contact is set by hand and the end of the step is called directly. Between the two calls
    // only the submarine's state changes, so that alone decides whether the beacon is collected.
    beacon->isContacted = true;
    m_Submarine->OnAttacked(AttackType::EXPLOSIVE, {});
    beacon->OnPlayTimeUpdateCompleted();
    EXPECT_FALSE(beacon->isCollected);
    EXPECT_FALSE(m_Submarine->HasCollectedBeacon()) << "sunk, it is put back, not passed";

    m_Submarine->OnAnimEventSunkComplete();
    m_Submarine->SetIdle();
    beacon->OnPlayTimeUpdateCompleted();
    EXPECT_TRUE(beacon->isCollected);
    EXPECT_TRUE(m_Submarine->HasCollectedBeacon());
    // A collected beacon also locks the submarine's state.
    EXPECT_TRUE(m_Submarine->isStateLocked);
}

/// The game's manager by itself, with a HUD whose sonar button counts presses.
class SubmarineManagerTest : public EngineTest {
protected:
    Ref<MinediveGameManager> m_Game = Spawn("components: {Dudu.Minedive.MinediveGameManager: {}}")
                                          ->GetComponent<MinediveGameManager>();
};

TEST_F(SubmarineManagerTest, TheObjectivesReadTheFirstThreeBandsAsRanges) {
    struct Case {
        std::vector<int> bands;
        std::vector<std::string> labels;
    };
    // A range starts one above the band before it: after 4, a band of 6 reads 5-6. Where start and
    // end are equal, as with 7 after 6, the number stands alone. The fourth band, 12, gets no
    // label.
    const Case cases[] = {
        {{4, 6, 7}, {"4 OR FEWER", "5-6", "7"}},
        {{3, 4, 5}, {"3 OR FEWER", "4", "5"}},
        {{2, 5, 9, 12}, {"2 OR FEWER", "3-5", "6-9"}},
    };
    for (const Case& each : cases) {
        // One manager serves all the cases, so the bands of the case before have to go first.
        m_Game->levelData.resultRewards.clear();
        for (const int count : each.bands)
            m_Game->levelData.resultRewards.push_back({count, 0});
        EXPECT_EQ(m_Game->ObjectiveLabels(), each.labels);
    }
}

TEST_F(SubmarineManagerTest, ASonarPressWithNoUseLeftIsIgnored) {
    const auto hud =
        Spawn("components: {Dudu.Minedive.MinediveHud: {}}")->GetComponent<MinediveHud>();
    int used = 0;
    // The listener does the counting that makes the remaining uses fall: 2 - 2 = 0 after two
    // presses. The third and fourth press then find none left and raise no event.
    m_Game->onSonarUsed.Add(m_Game, [this, &used] {
        ++used;
        ++m_Game->sessionData.sonarUsed;
    });
    m_Game->sessionData.sonarTotal = 2;
    for (int press = 0; press < 4; ++press)
        hud->OnSonarPress();
    EXPECT_EQ(used, 2);
    EXPECT_EQ(m_Game->SonarRemainCount(), 0);
}

TEST_F(SubmarineManagerTest, EachSonarSentPulsesOverTheScreenAndThePulseFadesAway) {
    const Ref<SceneObject> canvas =
        Instantiate(Assets::Load<Template>("minigames/framework/canvas"));
    const Ref<SceneObject> messages = Spawn("{name: Messages, rect: fill}", canvas);
    const auto hud = Spawn("components: {Dudu.Minedive.MinediveHud: {SonarEffectTemplate: "
                           "minigames/missions/submarine/hud/sonar_pulse}}")
                         ->GetComponent<MinediveHud>();
    hud->messagesTransform = messages;
    // Without this count the single sonar would never be used up, and the second press would send
    // a pulse too.
    m_Game->onSonarUsed.Add(m_Game, [this] { ++m_Game->sessionData.sonarUsed; });
    m_Game->sessionData.sonarTotal = 1;
    hud->OnSonarPress();
    hud->OnSonarPress();
    RunFrames(1);
    const auto pulses = messages->GetComponentsInChildren<MinediveSonarEffect>();
    ASSERT_EQ(pulses.size(), 1u) << "a press with no sonar left sends no pulse";
    // Held from the start, so that the fading can be read from the group itself: below full after
    // 0.4 s, and the pulse is gone after 0.8 s.
    const Ref<CanvasGroup> group = pulses.front()->canvasGroup;
    RunFor(0.4);
    EXPECT_LT(group->GetAlpha(), 1);
    RunFor(0.4);
    EXPECT_TRUE(messages->GetChildren().empty()) << "gone once faded";
}

TEST_F(SubmarineManagerTest, SectionsLoadInOrderHiddenWhereTheyStoodAndShowOneAtATime) {
    // Each scene differs in its x position and in the name of its child, so a loaded section can
    // be told from the others.
    for (int index = 1; index <= 3; ++index)
        AddContent(fmt::format("test/section_{}.scene.yaml", index),
                   fmt::format("name: section_{0}\nobjects:\n  - {{name: Section, position: [{0}, "
                               "0, 0], children: [{{name: Part{0}}}]}}\n",
                               index));
    m_Game->environmentTransform = SceneObject::Create("Environment");
    // The raised parent shows that a section keeps its own local position under it: y = 0 in the
    // scene becomes 5 in the world.
    m_Game->environmentTransform->SetPosition({0, 5, 0});
    for (int index = 1; index <= 3; ++index)
        m_Game->levelData.sections.push_back({fmt::format("section_{}", index)});
    // Loading takes its time, and the callback reports that all the sections are there. Until then
    // the list must not be read.
    bool loaded = false;
    m_Game->LoadAllSections({m_Game, [&loaded] { loaded = true; }});
    ASSERT_TRUE(RunUntil([&loaded] { return loaded; }, 10));
    // A reference to the manager's own list, not a copy. Once a section is removed below, the
    // indices no longer match the loading order.
    const auto& sections = m_Game->sectionObjects;
    ASSERT_EQ(sections.size(), 3U);
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(sections[size_t(index)]->FindChild(fmt::format("Part{}", index + 1)));
        EXPECT_FALSE(sections[size_t(index)]->IsActive());
        EXPECT_NEAR(sections[size_t(index)]->GetLocalPosition().x, float(index + 1), 1e-4f);
        EXPECT_NEAR(sections[size_t(index)]->GetPosition().y, 5, 1e-4f);
    }
    m_Game->ActivateNextSection();
    EXPECT_EQ(m_Game->activeSectionObject, sections[0]);
    EXPECT_TRUE(sections[0]->IsActive());
    // Takes the first section out of the list, which is why two remain at the end. The next two
    // activations then show the second and the third.
    m_Game->RemoveActiveSection();
    m_Game->ActivateNextSection();
    m_Game->ActivateNextSection();
    EXPECT_TRUE(m_Game->IsLastSection());
    const Ref<SceneObject> last = m_Game->activeSectionObject;
    // With no section left to show, the call keeps the active one instead of clearing it.
    m_Game->ActivateNextSection();
    EXPECT_EQ(m_Game->activeSectionObject, last) << "nothing after the last";
    EXPECT_EQ(m_Game->sectionObjects.size(), 2U);
}

}
}
