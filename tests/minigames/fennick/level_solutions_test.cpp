/*
 * Replays recorded solutions against the real levels and checks that each wins with three stars,
 * and that it needs the clay and the settings recorded for it. Load brings in a level and fills
 * the session, Draw turns strokes into drawer steps, Set adjusts the launchers, and Play puts
 * these together and waits for the balls to meet. The first test uses the same camera and drawer
 * to lay strokes for the eraser, without loading a level. A caller has to clear the environment
 * after each Play before it starts another.
 */
#include <fstream>
#include <sstream>

#include "engine/content/content_folder.h"
#include "engine/input/input_feed.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "minigames/fennick/balls.h"
#include "minigames/fennick/clay.h"
#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/game_states.h"
#include "minigames/fennick/interaction_areas.h"
#include "minigames/fennick/launcher_areas.h"
#include "minigames/fennick/scene_environment.h"
#include "minigames/fennick/setting_launchers.h"
#include "minigames/framework/util/manual_simulation.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Fennick {
namespace {

/// How a launcher that the player sets is set: its object's name and the value of its setter.
struct RecordedSetting {
    std::string launcher;
    // What the number means depends on the launcher: an angle for a cannon, a position for a claw,
    // and for a car the share of the handle's way from its start limit to its end limit.
    float value = 0;

    LUM_RECORD(RecordedSetting)
};

/// A level's recorded three-star solution: the clay strokes in world units, drawn in order, and
/// the launchers' settings. The journeys replay the same file by pointer.
struct RecordedSolution {
    int id = 0;
    std::vector<std::vector<Vector2>> strokes;
    std::vector<RecordedSetting> settings;

    LUM_RECORD(RecordedSolution)
};

// The root of the solutions file.
struct RecordedSolutions {
    std::vector<RecordedSolution> levels;

    LUM_RECORD(RecordedSolutions)
};

}
}

LUM_DESCRIBE_RECORD(Fennick::RecordedSetting, Fields(launcher, value))
LUM_DESCRIBE_RECORD(Fennick::RecordedSolution, Fields(id, strokes, settings))
LUM_DESCRIBE_RECORD(Fennick::RecordedSolutions, Fields(levels))

namespace Fennick {
namespace {

/// The drawer adds a point each time the finger has moved this far, and so does the replay.
constexpr float StrokeStep = 0.12f;
/// How far off the recorded strokes may be drawn, in units, and still win.
constexpr float StrokeSlack = 0.05f;
// Seconds of play after which a run counts as lost, even if a ball is still moving.
constexpr double RunLimit = 20;
/// A run whose balls are slower than this, for so long after its first seconds, is over.
constexpr float RestingSpeed = 0.05f;
// Balls may be slow just after the start, so rest is counted from 1.5 seconds at the earliest.
// With the two seconds of rest required, no run is given up for stillness before 3.5 seconds.
constexpr double RestDelay = 1.5;
constexpr double RestTime = 2;

RecordedSolutions LoadSolutions() {
    // The journeys' folder lies beside the content folder and not in it, so the path starts from
    // the content root's parent.
    const std::filesystem::path file =
        ContentFolder::Root().parent_path() / "tests/journeys/ball_puzzle/solutions.json";
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return FromJson<RecordedSolutions>(text.str());
}

/// Each level as the game loads it, with the game's physics, camera and clay drawer, and nothing of
/// its interface.
class LevelSolutionsTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    LevelSolutionsTest() {
        // The tag makes this the camera that Camera::Main returns, which Draw and the eraser test
        // use to turn world points into screen points.
        Spawn(R"(
name: Main Camera
tag: MainCamera
position: [0, 0, -65]
components:
  Camera: {fieldOfView: 9, near: 1, far: 200}
)");
        m_Manager = Spawn<SuperColliderGameManager>();
        m_Manager->gameData = Assets::Load<SuperColliderDataAsset>("minigames/fennick/game_data");
        // Gives the manager a place to put the levels it loads, as there is no game scene here to
        // provide one.
        m_Manager->environmentContainerTransform = SceneObject::Create("Level");
        Spawn<Dudu::Physics2DManualSimulation>();
    }

    Ref<SceneEnvironment> Load(int id) {
        SuperColliderGameManager& manager = *m_Manager;
        manager.currentLevel = id;
        manager.levelData = manager.gameData->GetLevel(id);
        bool loaded = false;
        // Loading ends in a later frame, through a callback that writes to a local variable, so
        // the wait has to happen before this function returns.
        manager.StartLoadingEnvironment({m_Manager, [&loaded] { loaded = true; }});
        EXPECT_TRUE(RunUntil([&loaded] { return loaded; }));
        SuperColliderSessionData& session = manager.sessionData;
        // Each run starts with unused clay. The level's id, budget and limit are filled in after
        // the reset, so that it cannot wipe them.
        session.ResetToStart();
        session.levelId = id;
        session.clayTotal = manager.levelData.clayAmount;
        session.isClayLimited = manager.levelData.isClayLimited;
        RunFor(1);
        return manager.sceneEnvironment;
    }

    static void Draw(ClayDrawer& drawer, const std::vector<Vector2>& stroke) {
        const Ref<Camera> camera = Camera::Main();
        const auto screen = [&](Vector2 world) {
            // The drawer has a camera here and takes screen points, so the recorded world points
            // are converted at depth 0, the plane of the level. A stroke needs at least one point,
            // as its first one is the press.
            return camera->WorldToScreenPoint({world.x, world.y, 0});
        };
        drawer.Step(screen(stroke.front()), true, false);
        for (size_t i = 1; i < stroke.size(); ++i) {
            const Vector2 from = stroke[i - 1];
            const Vector2 to = stroke[i];
            // A segment of 0.3 units is split into 0.3 / 0.12 = 2.5, rounded up to 3 steps of 0.1.
            // At least one step is taken, so two equal points in a row do not divide by zero.
            const int steps = std::max(1, int(std::ceil((to - from).Length() / StrokeStep)));
            for (int step = 1; step <= steps; ++step)
                drawer.Step(screen(Vector2::Lerp(from, to, float(step) / float(steps))), false,
                            false);
        }
        drawer.Step(screen(stroke.back()), false, true);
    }

    static void Set(const SceneEnvironment& environment, const RecordedSetting& setting) {
        const Ref<SceneObject> object = environment.GetObject()->FindChild(setting.launcher);
        // A missing launcher ends only this function; the failure is recorded and the run goes on.
        ASSERT_TRUE(object) << setting.launcher;
        if (const Ref<CannonBallLauncher> cannon = object->GetComponent<CannonBallLauncher>())
            cannon->SetAngle(setting.value);
        else if (const Ref<ClawBallLauncher> claw = object->GetComponent<ClawBallLauncher>())
            claw->SetPosition(setting.value);
        else if (const Ref<CarLauncherInteractionArea> pull =
                     object->GetComponentInChildren<CarLauncherInteractionArea>()) {
            // As a drag of the handle that far along its way back.
            pull->dragValue = pull->dragTargetValue =
                Math::Lerp(pull->StartLimitX(), pull->EndLimitX(), setting.value);
            // The values were written directly, so the area is told of a move of 0 to act on them.
            pull->OnContentMoved(0);
        } else
            ADD_FAILURE() << setting.launcher << " is no launcher that the player sets";
    }

    /// Seconds from play to the balls' meeting; none when they never meet: a ball left the view,
    /// everything came to rest, or time ran out.
    std::optional<double> Play(const RecordedSolution& solution, bool withClay = true,
                               bool withSettings = true, Vector2 strokeOffset = {}) {
        // Loading afresh for each run keeps clay used, settings and ball positions from one run
        // out of the next.
        const Ref<SceneEnvironment> environment = Load(solution.id);
        if (!environment)
            return std::nullopt;
        const Ref<ClayDrawer> drawer =
            Instantiate(Assets::Load<Template>("minigames/fennick/clay/drawer"))
                ->GetComponent<ClayDrawer>();
        // The stroke is taken by value, so the offset moves a copy and the recorded solution stays
        // as it was for the next run.
        for (std::vector<Vector2> stroke : solution.strokes) {
            for (Vector2& spot : stroke)
                spot += strokeOffset;
            if (withClay)
                Draw(*drawer, stroke);
        }
        // Drawing is over before the launchers are set and the balls released, and the drawn paths
        // stay without the drawer.
        Destroy(drawer->GetObject());
        for (const RecordedSetting& setting : solution.settings) {
            if (withSettings)
                Set(*environment, setting);
        }
        RunFrames(2);
        // The listeners below refer to this local variable, so after Play returns no frame should
        // run until the caller has cleared the environment.
        bool met = false;
        for (const Ref<Character>& ball : environment->GetActive<Character>())
            ball->onCharacterCollided.Add(ball, [&met](const Contact2D&) { met = true; });
        // The listeners are in place before the run starts, so even a meeting in its first moments
        // is noticed.
        environment->StartRun();
        const double start = Time::Now();
        const std::vector<Ref<Character>> balls = environment->GetAll<Character>();
        // The moment from which stillness is counted. While a ball moves it is pushed forward, but
        // it is never earlier than 1.5 seconds into the run: balls that stop at 5 seconds end the
        // run just after 7.
        double restingSince = start + RestDelay;
        const auto over = [&] {
            if (std::ranges::any_of(balls, [](const Ref<Character>& ball) {
                    return !ball || !ball->isWithinBounds;
                }))
                return true;
            // One moving ball keeps the run going, since it may still reach another that lies
            // still.
            const bool moving = std::ranges::any_of(
                balls, [](const Ref<Character>& ball) { return ball->Velocity() > RestingSpeed; });
            if (moving)
                restingSince = std::max(Time::Now(), start + RestDelay);
            return Time::Now() - restingSince > RestTime;
        };
        // A meeting is tested first, so it counts even in the frame in which a ball leaves the
        // view. The second test of met turns a run that ended in any other way into no result.
        if (!RunUntil([&] { return met || over(); }, RunLimit) || !met)
            return std::nullopt;
        return Time::Now() - start;
    }

    Ref<SuperColliderGameManager> m_Manager;
};

TEST_F(LevelSolutionsTest, APressOfTheEraserTakesTheTopPathItFirstMeetsAndItsPointFollowsOnBlock) {
    SuperColliderSessionData& session = m_Manager->sessionData;
    session.clayTotal = 30;
    session.isClayLimited = true;
    const Ref<ClayDrawer> drawer =
        Instantiate(Assets::Load<Template>("minigames/fennick/clay/drawer"))
            ->GetComponent<ClayDrawer>();
    // The four strokes get the sorting orders 0 to 3 as they are drawn. The first two cross at the
    // origin, and the other two lie one above the other at heights 1.5 and 2. Together they take
    // about 8 of the 30 units.
    Draw(*drawer, {{-2, 0}, {2, 0}});
    Draw(*drawer, {{0, -1}, {0, 1}});
    Draw(*drawer, {{-2, 1.5f}, {-1, 1.5f}});
    Draw(*drawer, {{-2, 2}, {-1, 2}});
    Destroy(drawer->GetObject());
    RunFrames(2);
    const auto paths = [] { return FindComponents<ClayPath>(); };
    ASSERT_EQ(paths().size(), 4u);
    const auto lengthOf = [&](int order) {
        for (const Ref<ClayPath>& path : paths())
            if (path->SortingOrder() == order)
                return path->totalLength;
        // No path can have this length, so asking for an order that is gone does not pass for a
        // real result.
        return -1.0f;
    };
    const Ref<ClayEraser> eraser =
        Instantiate(Assets::Load<Template>("minigames/fennick/clay/eraser"))
            ->GetComponent<ClayEraser>();
    const Ref<Camera> camera = Camera::Main();
    const auto pointAt = [&](Vector2 world) {
        const Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
        InputFeed::MoveMouse({screen.x, screen.y});
        // A frame runs after every move, so the eraser sees each spot on the way and not just the
        // last one.
        RunFrames();
    };
    const auto orders = [&] {
        std::vector<int> left;
        for (const Ref<ClayPath>& path : paths())
            left.push_back(path->SortingOrder());
        std::ranges::sort(left);
        return left;
    };

    // At the crossing the stroke drawn later goes, with its clay.
    const float before = session.clayUsed;
    // Measured before the press, because the path and its length are gone afterwards.
    const float crossing = lengthOf(1);
    // Orders 0 and 1 both lie under this point, so only the choice of the top one leaves 0, 2 and
    // 3.
    pointAt({0, 0});
    InputFeed::PressMouse();
    RunFrames(2);
    EXPECT_EQ(orders(), (std::vector<int>{0, 2, 3}));
    EXPECT_NEAR(session.clayUsed, before - crossing, 1e-4);
    InputFeed::ReleaseMouse();
    RunFrames();

    // Held and slid upward over two strokes, it takes only the first.
    pointAt({-1.5f, 0.8f});
    InputFeed::PressMouse();
    RunFrames();
    // The slide crosses order 2 at height 1.5 and then order 3 at height 2. Order 3 is still there
    // at the end, because one press takes one path, however far it goes on.
    for (const float y : {1.1f, 1.5f, 1.8f, 2.0f, 2.3f})
        pointAt({-1.5f, y});
    EXPECT_EQ(orders(), (std::vector<int>{0, 3}));
    InputFeed::ReleaseMouse();
    RunFrames();

    // Over a no-draw area the point keeps following the finger, and rubs nothing out there.
    const Ref<SceneObject> blocked = Spawn(R"(
name: No Clay Here
position: [3, -2, 0]
components:
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  Fennick.BlockDrawingInteractionArea: {}
)");
    const auto area = blocked->GetComponent<BlockDrawingInteractionArea>();
    area->hitAreaCollider = blocked->GetComponent<BoxCollider2D>();
    eraser->blockDrawingAreas.push_back(area);
    // The area covers heights from -2.5 to -1.5, so this press begins above it and the next move
    // enters it.
    pointAt({3, -0.5f});
    InputFeed::PressMouse();
    RunFrames();
    pointAt({3, -2});
    ASSERT_TRUE(eraser->cursorPoint);
    EXPECT_NEAR(eraser->cursorPoint->target.y, -2, 1e-3);
    InputFeed::ReleaseMouse();
    RunFrames();
    // The point belongs to the press and goes with it.
    EXPECT_FALSE(eraser->cursorPoint);
    EXPECT_EQ(orders(), (std::vector<int>{0, 3}));
}

TEST_F(LevelSolutionsTest, EveryLevelIsWonWithThreeStarsByItsRecordedSolution) {
    const RecordedSolutions solutions = LoadSolutions();
    ASSERT_EQ(solutions.levels.size(), m_Manager->gameData->GetEnabledLevels().size())
        << "one solution for each level";
    // Set once a level without strokes has been won, so the test also fails if no such level is
    // left in the set.
    bool noClayLevel = false;
    for (const RecordedSolution& solution : solutions.levels) {
        SCOPED_TRACE(fmt::format("level {}", solution.id));
        const SuperColliderLevelData& level = m_Manager->gameData->GetLevel(solution.id);
        const std::optional<double> seconds = Play(solution);
        EXPECT_TRUE(seconds) << "the balls never met";
        // The stars are worked out before the environment is cleared and another run resets the
        // session, which would lose the clay used here.
        const SuperColliderSessionData& session = m_Manager->sessionData;
        EXPECT_EQ(SuperColliderCompleteState::GetStars(level, session.ClayRemainingFactor()), 3)
            << session.clayUsed << " of " << session.clayTotal << " clay used";
        noClayLevel = noClayLevel || (solution.strokes.empty() && seconds);
        m_Manager->ClearEnvironment();
        RunFrames(2);
        // A level that has no strokes is won without clay, so playing it that way could not be
        // expected to fail.
        if (!solution.strokes.empty()) {
            EXPECT_FALSE(Play(solution, false)) << "the level needs its clay";
            m_Manager->ClearEnvironment();
            RunFrames(2);
            // A child's finger lands a little off: the level must not hang on a hair.
            for (const Vector2 offset :
                 {Vector2{StrokeSlack, StrokeSlack}, -Vector2{StrokeSlack, StrokeSlack}}) {
                // Each offset moves all strokes by 0.05 both across and upward, about 0.07 units
                // in a straight line, once in each direction. Only the meeting is asked for here,
                // not the stars.
                EXPECT_TRUE(Play(solution, true, true, offset)) << "clay moved by " << offset.x;
                m_Manager->ClearEnvironment();
                RunFrames(2);
            }
        }
        if (!solution.settings.empty()) {
            // The clay is drawn as recorded and only the settings are left out, so a win would
            // show that the launchers' starting positions already do the job.
            EXPECT_FALSE(Play(solution, true, false)) << "the launchers must be set";
            m_Manager->ClearEnvironment();
            RunFrames(2);
        }
    }
    EXPECT_TRUE(noClayLevel) << "one level is won without any clay";
}

}
}
