/*
 * Drives a small body with simulated keys and fingers, and offers rated actions to a queue, to
 * check what each makes of its input. The drive turns the body, sets the target speed on the
 * player and reports through hooks that are counted here. The queue is given actions, told to
 * choose a current one, then asked to run, cancel or withdraw it; the noted actions share one
 * list, so the order of calls can be checked too. A press or a move is followed by RunFrames
 * before its effect is checked.
 */
#include "engine/input/input_feed.h"
#include "minigames/framework/controls/key_touch_drive.h"
#include "minigames/framework/controls/player_action_queue.h"
#include "support/engine_test.h"

namespace Dudu {
namespace {

/// A body as the drive steers it: it turns its target heading straight to what it is asked.
class DrivenBody : public Behaviour {
public:
    float targetAngle = 0;
    float moveSpeed = 0;
    // Differs from minMoveSpeed so that a check can tell a stop, which aims at 0.5, from braking
    // during a drag, which goes no lower than 1.
    float minSpeed = 0.5f;
    float minMoveSpeed = 1;
    float maxSpeed = 5;
    bool isMoving = false;
    float decay = 0;

    bool IsMoving() const { return isMoving; }
    void MovementStarted() { isMoving = true; }
    void MovementEnded() { isMoving = false; }
    void SetActiveState() {}
    void SetAngle(float value) { targetAngle = value; }
    float FacingAngle() const { return targetAngle; }
    // Turns the short way by a share of the gap: from 0 towards 90 with 0.5 gives 45, and a share
    // of 1 or more closes the gap. The sum is not wrapped, so from 0 towards 270 it ends at -90;
    // checks for a heading of 0 therefore compare through DeltaAngle.
    void MoveTargetTowardsAngle(float value, float share) {
        targetAngle += Math::DeltaAngle(targetAngle, value) * Math::Clamp01(share);
    }
    void DecayVelocity(float factor) { decay = factor; }

    LUM_TYPE(DrivenBody)
};

class DrivingPlayer : public Behaviour,
                      public KeyTouchDriveTuning,
                      public PlayerActionQueue<PlayerAction> {
public:
    DrivingPlayer() : PlayerActionQueue(LockedAction::StaysForGood) {}

    Event<> onInteractionStateChanged;
    bool isInteractionEnabled = true;

    // Stores the value before raising the event, so listeners that read the flag see the new
    // state. The event is raised even when the value stays the same.
    void SetInteractionEnabled(bool value) {
        isInteractionEnabled = value;
        onInteractionStateChanged();
    }

    LUM_TYPE(DrivingPlayer)
};

class DrivingStateBase : public Behaviour {
public:
    Ref<DrivingPlayer> player;
    virtual void Startup() {}
    virtual void Shutdown() {}

    LUM_TYPE(DrivingStateBase)
};

/// The drive with its hooks counted.
class CountingDrive : public KeyTouchDrive<CountingDrive, DrivingStateBase> {
public:
    Ref<DrivenBody> character;
    int moves = 0;
    int dashes = 0;
    int releases = 0;
    int frames = 0;

private:
    void MoveStarted() override { ++moves; }
    void Dash() override { ++dashes; }
    void ActionKeyReleased() override { ++releases; }
    void AfterDrive() override { ++frames; }

    LUM_TYPE(CountingDrive)
};

/// An action whose rating the test sets, and which writes down what is done to it.
class NotedAction final : public PlayerAction {
public:
    // Holds the list by reference, so the list must outlive the action. The fixture owns it, while
    // the queues and actions are locals of the tests.
    NotedAction(Ref<Component> about, float rating, std::vector<std::string>& notes,
                std::string name)
        : m_Rating(rating), m_Notes(notes), m_Name(std::move(name)) {
        target = about;
    }

    // Leaves priority as it is until Invalidate runs, so a test calls ValidateCurrentAction after
    // rating an action anew.
    void Rate(float rating) { m_Rating = rating; }
    void Invalidate() override { priority = m_Rating; }
    bool Execute() override { return Note("run"); }
    bool Cancel() override { return Note("cancel"); }
    void Selected() override { Note("on"); }
    void Unselected() override { Note("off"); }
    void Destroy() override { Note("gone"); }

private:
    bool Note(const char* what) {
        m_Notes.push_back(m_Name + " " + what);
        return true;
    }

    float m_Rating;
    std::vector<std::string>& m_Notes;
    std::string m_Name;
};

class PlayerActionQueueTest : public EngineTest {
protected:
    // Spawns a new target for each offer, so offers made here do not replace one another; a repeat
    // for the same target has to be built by hand. The lock is set before AddAction, so the queue
    // sees it from the start.
    std::shared_ptr<NotedAction> Offer(PlayerActionQueue<NotedAction>& queue, std::string name,
                                       float rating, bool locked = false) {
        const Ref<Component> about = Spawn<Behaviour>();
        auto action = std::make_shared<NotedAction>(about, rating, notes, name);
        action->isLocked = locked;
        queue.AddAction(action);
        return action;
    }

    // Hands over the notes and leaves the list empty in place, so the references in the actions
    // stay valid and the next check sees only later calls.
    std::vector<std::string> Take() { return std::exchange(notes, {}); }

    std::vector<std::string> notes;
};

TEST_F(PlayerActionQueueTest, TheBestPositiveActionIsCurrentTheFirstOfferedOfEqualOnes) {
    PlayerActionQueue<NotedAction> queue(LockedAction::StaysAfterRunning);
    const auto first = Offer(queue, "first", 100);
    const auto second = Offer(queue, "second", 100);
    // A rating of 0 is not positive, so this one is not chosen even once the other two drop to
    // -100 below.
    Offer(queue, "none", 0);
    queue.ValidateCurrentAction();
    EXPECT_EQ(queue.executeAction, first);
    EXPECT_THAT(Take(), testing::ElementsAre("first on"));

    second->Rate(150);
    queue.ValidateCurrentAction();
    EXPECT_EQ(queue.executeAction, second);
    EXPECT_THAT(Take(), testing::ElementsAre("first off", "second on"));

    second->isBusy = true;
    queue.RemoveExecuteAction();
    queue.ValidateCurrentAction();
    EXPECT_EQ(queue.executeAction, second);
    EXPECT_THAT(Take(), testing::ElementsAre("second off")) << "a busy action is not lit again";

    first->Rate(-100);
    second->Rate(-100);
    queue.ValidateCurrentAction();
    EXPECT_FALSE(queue.HasExecuteAction());
}

TEST_F(PlayerActionQueueTest, AnActionRunsOnceAWaitAndOnlyAnUnlockedOneLeavesAfterRunning) {
    PlayerActionQueue<NotedAction> queue(LockedAction::StaysAfterRunning);
    int fired = 0;
    queue.onExecuteActionFired.Add(Forever, [&](std::shared_ptr<NotedAction>) { ++fired; });
    const auto locked = Offer(queue, "locked", 200, true);
    const auto loose = Offer(queue, "loose", 100);
    EXPECT_FALSE(queue.ExecuteCurrentAction()) << "nothing is current yet";

    queue.ValidateCurrentAction();
    ASSERT_TRUE(queue.ExecuteCurrentAction());
    EXPECT_FALSE(queue.ExecuteCurrentAction()) << "within the wait";
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(queue.currentActions.size(), 2u);

    // Sets the passed time by hand instead of running frames, which is enough to end the wait.
    // With the locked action rated 0, the loose one at 100 is then chosen.
    queue.actionPassedTime = 1;
    locked->Rate(0);
    queue.ValidateCurrentAction();
    Take();
    ASSERT_TRUE(queue.ExecuteCurrentAction());
    EXPECT_THAT(Take(), testing::ElementsAre("loose run", "loose gone"));
    EXPECT_FALSE(queue.HasAction(loose->target));
    EXPECT_TRUE(queue.CancelCurrentAction());
    EXPECT_THAT(Take(), testing::ElementsAre("loose cancel")) << "current until the next choice";
}

TEST_F(PlayerActionQueueTest, AWithdrawnOfferTakesALockedActionOnlyWhereLocksAreNotForGood) {
    for (const LockedAction rule : {LockedAction::StaysAfterRunning, LockedAction::StaysForGood}) {
        PlayerActionQueue<NotedAction> queue(rule);
        int removed = 0;
        queue.onActionRemoved.Add(Forever, [&](std::shared_ptr<NotedAction>) { ++removed; });
        const auto locked = Offer(queue, "locked", 100, true);
        // Shares the locked action's target, which makes this a repeat. With StaysAfterRunning it
        // pushes the locked one out and then goes itself, two removals, and the last RemoveAction
        // finds nothing. With StaysForGood the locked one outlasts both calls, and this one alone
        // is removed.
        const auto again = std::make_shared<NotedAction>(locked->target, 50, notes, "again");
        queue.AddAction(again);
        queue.RemoveAction(locked->target);
        queue.RemoveAction(locked);
        if (rule == LockedAction::StaysForGood) {
            EXPECT_THAT(queue.currentActions, testing::ElementsAre(locked));
            EXPECT_EQ(removed, 1) << "only the unlocked one went";
        } else {
            EXPECT_TRUE(queue.currentActions.empty());
            EXPECT_EQ(removed, 2) << "the repeated offer replaced the locked one, then went";
        }
    }
}

/// An area that lights up when an action about it is current.
class LitArea : public Behaviour {
public:
    int lit = 0;

    void Selected() { ++lit; }
    void Unselected() { --lit; }

    LUM_TYPE(LitArea)
};

class RatedAreaAction final : public AreaPlayerAction<LitArea, PlayerAction> {
public:
    explicit RatedAreaAction(Ref<Component> about) { target = about; }

    void Invalidate() override { priority = 100; }
};

TEST_F(PlayerActionQueueTest, AnAreaActionLightsItsAreaWhileCurrentAndSkipsOneThatIsGone) {
    PlayerActionQueue<PlayerAction> queue(LockedAction::StaysAfterRunning);
    const Ref<LitArea> area = Spawn<LitArea>();
    const auto action = std::make_shared<RatedAreaAction>(area);
    queue.AddAction(action);
    queue.ValidateCurrentAction();
    EXPECT_EQ(area->lit, 1);
    queue.RemoveExecuteAction();
    EXPECT_EQ(area->lit, 0);

    // Makes the action current without a round of rating, then destroys the area under it, so
    // Unselected has nothing left to be called on.
    queue.SetExecuteAction(action);
    DestroyNow(area->GetObject());
    queue.RemoveExecuteAction();
    EXPECT_FALSE(queue.HasExecuteAction()) << "a gone area is passed over, not reached";
}

using DriveKeysTest = EngineTest;

// Headings are degrees clockwise from up the screen: right is 90, down 180, left 270, and two
// neighbouring directions give the diagonal, so Down with Right is 135. Opposite keys do not
// cancel out: A with Right gives 270. No key gives no heading, which is not the same as 0 for up.
TEST_F(DriveKeysTest, HeldKeysAskForEightHeadingsLeftBeforeRightAndUpBeforeDown) {
    struct Case {
        std::vector<Key> held;
        std::optional<float> heading;
    };
    for (const Case& test : std::vector<Case>{{{Key::Up}, 0},
                                              {{Key::D}, 90},
                                              {{Key::Down, Key::Right}, 135},
                                              {{Key::S}, 180},
                                              {{Key::Left, Key::S}, 225},
                                              {{Key::Left, Key::W}, 315},
                                              {{Key::A, Key::Right}, 270},
                                              {{Key::Up, Key::Down}, 0},
                                              {{}, std::nullopt}}) {
        for (const Key key : test.held)
            InputFeed::PressKey(key);
        RunFrames();
        EXPECT_EQ(DriveKeys::HeldKeysHeading(), test.heading) << test.held.size() << " keys";
        InputFeed::ReleaseAll();
        RunFrames();
    }
    EXPECT_NEAR(DriveKeys::ScreenAngleOf({0, 1}), 0, 1e-4f);
    EXPECT_NEAR(DriveKeys::ScreenAngleOf({1, 0}), 90, 1e-4f);
    EXPECT_NEAR(Math::DeltaAngle(DriveKeys::ScreenAngleOf({-1, 0}), 270), 0, 1e-4f);
}

class KeyTouchDriveTest : public EngineTest {
protected:
    // Puts all three on one object and links them before Startup. That call is left to the tests,
    // since each sets the input switch or touch first.
    KeyTouchDriveTest() {
        const Ref<SceneObject> object = SceneObject::Create("Player");
        player = object->AddComponent<DrivingPlayer>();
        body = object->AddComponent<DrivenBody>();
        drive = object->AddComponent<CountingDrive>();
        drive->player = player;
        drive->character = body;
    }

    Ref<DrivingPlayer> player;
    Ref<DrivenBody> body;
    Ref<CountingDrive> drive;
};

TEST_F(KeyTouchDriveTest, KeysDriveTellTheGameAndCatchUpAfterAPauseOrAnInputBreak) {
    player->SetInteractionEnabled(false);
    drive->Startup();
    InputFeed::PressKey(Key::Right);
    RunFrames();
    EXPECT_FALSE(body->isMoving);
    EXPECT_EQ(drive->frames, 0) << "nothing is driven while the input is off";
    // No frame runs before the next checks, so the switch itself must make the drive look at the
    // held keys.
    player->SetInteractionEnabled(true);
    EXPECT_TRUE(body->isMoving) << "the key held meanwhile starts the walk";
    EXPECT_EQ(player->moveTargetSpeed, body->maxSpeed);
    RunFor(1);
    EXPECT_NEAR(body->targetAngle, 90, 1);
    EXPECT_GT(body->moveSpeed, 1);

    drive->Pause();
    InputFeed::ReleaseKey(Key::Right);
    RunFrames();
    EXPECT_TRUE(body->isMoving) << "paused";
    // Here too no frame follows, so Resume must notice the released key by itself. A stop aims at
    // minSpeed with the braking rate, not at 0.
    drive->Resume();
    EXPECT_FALSE(body->isMoving);
    EXPECT_EQ(player->moveTargetSpeed, body->minSpeed);
    EXPECT_EQ(player->moveTargetAccel, player->moveBrakeSpeed);

    for (const Key key : {Key::V, Key::Space}) {
        InputFeed::PressKey(key);
        RunFrames();
        InputFeed::ReleaseKey(key);
        RunFrames();
    }
    EXPECT_EQ(drive->dashes, 1);
    EXPECT_EQ(drive->releases, 1) << "the action key only";
    EXPECT_EQ(drive->moves, 0) << "a key held from before is no news";
    InputFeed::PressKey(Key::W);
    RunFrames();
    EXPECT_EQ(drive->moves, 1);
    InputFeed::ReleaseAll();
    // No frame runs after the release, and the speed must be 0 at once, not the minSpeed that an
    // ordinary stop aims at.
    drive->Shutdown();
    EXPECT_FALSE(body->isMoving);
    EXPECT_EQ(body->moveSpeed, 0);
}

TEST_F(KeyTouchDriveTest, ASwipeStartsSpeedsUpBrakesAndLiftingTheFingerStops) {
    InputFeed::SetTouchSupported(true);
    drive->isTouchEnabled = true;
    drive->Startup();
    InputFeed::PressFinger(1, {400, 300});
    RunFrames();
    InputFeed::MoveFinger(1, {400, 310});
    RunFrames();
    EXPECT_FALSE(body->isMoving) << "shorter than the start";
    InputFeed::MoveFinger(1, {400, 330});
    RunFrames();
    ASSERT_TRUE(body->isMoving);
    EXPECT_NEAR(Math::DeltaAngle(body->targetAngle, 0), 0, 0.5f) << "up the screen";
    EXPECT_EQ(drive->moves, 1);
    EXPECT_EQ(player->moveTargetSpeed, body->minMoveSpeed);

    // The finger goes 300 units further along the heading, then the same way back. The target
    // speed climbs to the cap of 5 and falls to the floor of 1.
    InputFeed::MoveFinger(1, {400, 630});
    RunFrames();
    EXPECT_EQ(player->moveTargetSpeed, body->maxSpeed) << "along the heading, capped";
    InputFeed::MoveFinger(1, {400, 330});
    RunFrames();
    EXPECT_EQ(player->moveTargetSpeed, body->minMoveSpeed) << "against it, never below this";
    EXPECT_EQ(body->decay, CountingDrive::BrakeDecay);

    InputFeed::ReleaseFinger(1);
    RunFrames(2);
    EXPECT_FALSE(body->isMoving);
    EXPECT_EQ(player->moveTargetSpeed, body->minSpeed);
    EXPECT_EQ(drive->lastTouchFingerId, -1);
}

TEST_F(KeyTouchDriveTest, ALiftedFingerEndsTheDragSoTheNextPressStartsAfresh) {
    InputFeed::SetTouchSupported(true);
    drive->isTouchEnabled = true;
    drive->Startup();
    // Press and move get a frame each, so the drive sees where the drag starts before it sees how
    // far it went.
    const auto drag = [](Vector2 from, Vector2 to) {
        InputFeed::PressFinger(1, from);
        RunFrames();
        InputFeed::MoveFinger(1, to);
        RunFrames();
    };
    const auto lift = [] {
        InputFeed::ReleaseFinger(1);
        RunFrames();
    };

    drag({400, 300}, {440, 300});
    ASSERT_TRUE(body->isMoving);
    player->SetInteractionEnabled(false);
    lift();
    // The same finger id comes down elsewhere while the input is off. Had the old drag gone on,
    // the jump from (440, 300) to (200, 500) would read as a heading of about 310 degrees; instead
    // the body keeps its 90 and no second start is counted.
    InputFeed::PressFinger(1, {200, 500});
    RunFrames();
    player->SetInteractionEnabled(true);
    RunFrames(2);
    EXPECT_FALSE(body->isMoving) << "the finger lifted while the input was off ended the drag";
    EXPECT_NEAR(body->targetAngle, 90, 0.5f);
    EXPECT_EQ(drive->moves, 1);

    InputFeed::MoveFinger(1, {200, 540});
    RunFrames();
    ASSERT_TRUE(body->isMoving);
    EXPECT_NEAR(Math::DeltaAngle(body->targetAngle, 0), 0, 0.5f);
    lift();
    // Carried on from (200, 540), the press at (600, 200) would read as a heading of about 130;
    // measured from its own press the drag gives 90.
    drag({600, 200}, {640, 200});
    ASSERT_TRUE(body->isMoving);
    EXPECT_NEAR(body->targetAngle, 90, 0.5f) << "no jump back from where the last drag ended";
    EXPECT_EQ(drive->moves, 3);
}

}
}

// The component types are described with a base each; CountingDrive names DrivingStateBase,
// passing over the template between them.
LUM_DESCRIBE(Dudu::LitArea, Engine::Behaviour)
LUM_DESCRIBE(Dudu::DrivenBody, Engine::Behaviour)
LUM_DESCRIBE(Dudu::DrivingPlayer, Engine::Behaviour)
LUM_DESCRIBE(Dudu::DrivingStateBase, Engine::Behaviour)
LUM_DESCRIBE(Dudu::CountingDrive, Dudu::DrivingStateBase)
