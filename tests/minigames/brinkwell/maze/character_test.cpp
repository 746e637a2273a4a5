/*
 * Builds the explorer from its template, puts it through its states and checks its position,
 * animation, face and body over simulated time. States get their details from a callback handed to
 * SetState, and report back through completion callbacks that set a flag in the test. The tests
 * wait for those flags with a time limit, so a callback that does not come ends as a failure. Make
 * leaves the character inactive, and a test chooses the state from there.
 */
#include "engine/animation/animator/animator.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/brinkwell/maze/body_ik.h"
#include "minigames/brinkwell/maze/character.h"
#include "minigames/brinkwell/maze/face.h"
#include "minigames/brinkwell/maze/scene_environment.h"
#include "support/engine_test.h"

namespace Brinkwell::MazeNavigation {
namespace {

using Names = Character::AnimatorTriggerNames;

class CharacterTest : public EngineTest {
protected:
    // Lets the character run for a moment before placing it, so its start-up is over by the time
    // the position is set. A yaw of 0 faces along positive z and 90 along positive x.
    static Ref<Character> Make(Vector3 at = {}, float yaw = 0) {
        const Ref<Character> character =
            Instantiate(Assets::Load<Template>("minigames/brinkwell/maze/character/character"))
                ->GetComponent<Character>();
        RunFor(0.05);
        character->SetPosition(at, Quaternion::Euler(0, yaw, 0));
        character->SetState<CharacterInActiveState>();
        return character;
    }

    // The flag is held by reference until the walk ends, so the caller's variable has to live that
    // long. The points are moved out of this function's own parameter inside the callback, which
    // requires SetState to run the callback before it returns.
    static void Walk(const Ref<Character>& character, std::vector<Vector3> points, bool& arrived) {
        character->SetState<CharacterMovementState>([&](CharacterMovementState& state) {
            state.pathPoints = std::move(points);
            state.onComplete = {character, [&arrived] { arrived = true; }};
        });
    }
};

TEST_F(CharacterTest, TurnsAreSignedRightwardAndThePathIsWalkedToItsLastPoint) {
    EXPECT_NEAR(CharacterMath::SignedTurn({0, 0, 1}, {1, 0, 0}), 90, 1e-3f);
    EXPECT_NEAR(CharacterMath::SignedTurn({0, 0, 1}, {-1, 0, 0}), -90, 1e-3f);

    const Ref<Character> character = Make();
    EXPECT_EQ(character->cameraTarget->GetName(), "Character Camera Target");
    bool arrived = false;
    // Six units straight ahead and then four to the right: the start needs no turn, while the
    // corner needs one of 90 degrees in mid-walk.
    Walk(character, {{0, 0, 6}, {4, 0, 6}}, arrived);
    EXPECT_EQ(character->currentAnimator->GetState().name, "Idle") << "the trigger waits a step";
    RunFor(0.2);
    EXPECT_EQ(character->currentAnimator->GetState().tag, "Movement") << "straight ahead: at once";
    EXPECT_TRUE(RunUntil([&arrived] { return arrived; }, 20));
    EXPECT_NEAR(Vector3::Distance(character->Position(), {4, 0.01f, 6}), 0, 0.02f)
        << "on the point, raised by the floor offset";
    EXPECT_NEAR(CharacterMath::SignedTurn(character->GetObject()->GetForward(), {1, 0, 0}), 0, 1)
        << "turned at the corner, while walking";
    EXPECT_GE(character->moveSpeed, character->minMoveSpeed) << "braking never goes below it";
    EXPECT_LE(character->moveSpeed, character->maxWalkSpeed) << "the legs are short: walked";
    RunFor(0.5);
    EXPECT_EQ(character->currentAnimator->GetState().name, "Idle")
        << "the stop was called ahead of the last point";
    EXPECT_NEAR(Vector3::Distance(character->cameraTarget->GetPosition(), character->Position()), 0,
                1e-3f);
}

TEST_F(CharacterTest, AWalkFarOffItsFacingTurnsOnTheSpotFirst) {
    const Ref<Character> character = Make();
    bool arrived = false;
    // The target lies 90 degrees to the left of the facing. That is enough for a turn on the spot,
    // during which the component that moves the character has not been added yet.
    Walk(character, {{-3, 0, 0}}, arrived);
    RunFor(0.1);
    EXPECT_EQ(character->currentAnimator->GetState().name, "Turning");
    EXPECT_TRUE(character->GetComponent<CharacterFaceDirection>());
    EXPECT_FALSE(character->GetComponent<CharacterMoveToTarget>()) << "not before it faces";
    EXPECT_NEAR(character->Position().x, 0, 1e-3f);
    EXPECT_TRUE(RunUntil([&arrived] { return arrived; }, 10));
    EXPECT_NEAR(character->Position().x, -3, 0.02f);

    // Twenty units away, so the walk is still under way after 1.5 seconds and the pause falls in
    // the middle of it.
    character->SetState<CharacterMovementState>(
        [](CharacterMovementState& state) { state.pathPoints = {{-3, 0, 20}}; });
    RunFor(1.5);
    // The movement components are paused one by one besides the character itself. Resuming goes in
    // the reverse order, movements first.
    character->Pause();
    for (const Ref<CharacterMovement>& movement : character->GetComponents<CharacterMovement>())
        movement->Pause();
    const Vector3 held = character->Position();
    RunFor(1);
    // Compared exactly, as even a small drift during the pause would be wrong.
    EXPECT_EQ(character->Position(), held) << "paused mid-walk";
    for (const Ref<CharacterMovement>& movement : character->GetComponents<CharacterMovement>())
        movement->Resume();
    character->Resume();
    RunFor(0.5);
    EXPECT_GT(character->Position().z, held.z);
}

TEST_F(CharacterTest, ReactionsCallBackAtTheirClipsEndsAndTheLeverGoesDownWithTheHand) {
    const Ref<Character> character = Make();
    bool confused = false;
    character->SetState<CharacterConfusedReactionState>([&](CharacterConfusedReactionState& state) {
        state.onComplete = {character, [&confused] { confused = true; }};
    });
    EXPECT_TRUE(RunUntil([&confused] { return confused; }, 3));

    const Ref<WaypointSwitch> lever =
        Instantiate(Assets::Load<Template>("minigames/brinkwell/maze/pieces/waypoint_switch"))
            ->GetComponent<WaypointSwitch>();
    bool pressed = false;
    character->SetState<CharacterPressWaypointSwitchPressState>(
        [&](CharacterPressWaypointSwitchPressState& state) {
            state.waypointSwitch = lever;
            state.onPressed = {character, [&pressed] { pressed = true; }};
        });
    // This callback comes when the hand presses the lever, at which point the lever already counts
    // as activated.
    EXPECT_TRUE(RunUntil([&pressed] { return pressed; }, 3));
    EXPECT_TRUE(lever->isActivated);
    bool leverDone = false;
    // Set only after the press has begun. The lever's own clip is still running then, so its end
    // is yet to come and reaches this callback.
    lever->onPressComplete = {lever, [&leverDone] { leverDone = true; }};
    EXPECT_TRUE(RunUntil([&leverDone] { return leverDone; }, 3));
    lever->PlayPressed();
    RunFor(1);
    EXPECT_EQ(lever->currentAnimator->GetState().name, "Down") << "a second press plays nothing";
}

TEST_F(CharacterTest, ThePlainLeverPullPressesItsSwitchAndCallsBackOnlyAtTheClipsEnd) {
    const Ref<Character> character = Make();
    const Ref<WaypointSwitch> lever =
        Instantiate(Assets::Load<Template>("minigames/brinkwell/maze/pieces/waypoint_switch"))
            ->GetComponent<WaypointSwitch>();
    bool complete = false;
    const Ref<CharacterSwitchPressState> pull =
        character->SetState<CharacterSwitchPressState>([&](CharacterSwitchPressState& state) {
            state.waypointSwitch = lever;
            state.onComplete = {character, [&complete] { complete = true; }};
        });
    // Activation and completion are two moments of one clip, so the test waits for the first and
    // checks that the second has not come yet.
    ASSERT_TRUE(RunUntil([&lever] { return lever->isActivated; }, 3));
    EXPECT_FALSE(complete) << "the hand is on the lever; the clip goes on";
    EXPECT_TRUE(RunUntil([&complete] { return complete; }, 3));
    EXPECT_TRUE(pull) << "it stays until its caller moves the explorer on";

    complete = false;
    character->SetState<CharacterActiveState>();
    // Raises the clip's end by hand on the old state, right after another one took over and before
    // a frame runs. The flag was cleared just before, so any answer would set it again.
    pull->OnAnimEventPressButtonPlayComplete();
    EXPECT_FALSE(complete) << "a state that is no longer current answers no clip";
}

TEST_F(CharacterTest, AnIdleCharacterTurnsToFaceTheCameraTheShorterWay) {
    const Ref<Character> character = Make({}, 80);
    character->SetState<CharacterActiveState>();
    RunFor(0.9);
    // Facing 80 degrees, the character has 10 left to reach positive x, so after 0.9 seconds the
    // turn has not begun.
    EXPECT_NEAR(CharacterMath::SignedTurn(character->GetObject()->GetForward(), {1, 0, 0}), 10, 1);
    RunFor(1.2);
    // Facing negative z is 180 degrees: 100 to the right from 80, against 260 to the left. The
    // turn is over by 2.1 seconds, and the component that made it is gone.
    EXPECT_NEAR(CharacterMath::SignedTurn(character->GetObject()->GetForward(), {0, 0, -1}), 0,
                0.5f);
    EXPECT_FALSE(character->GetComponent<CharacterLookAtCamera>());
}

TEST_F(CharacterTest, WrenBlinksEverySevenToEightSecondsAndBreathes) {
    const Ref<Character> character = Make();
    const Ref<CharacterEyeBlink> eyes = character->GetComponent<CharacterEyeBlink>();
    const Ref<SkinnedMeshRenderer> face = eyes->skinMeshRenderer;
    // Make has already run 0.05 seconds, so no blink is due at 6.55. Two more seconds reach 8.55,
    // past the latest moment for one. A weight near 100 means closed, and a weight back near 0
    // means open again.
    RunFor(6.5);
    EXPECT_FALSE(eyes->isClosed) << "open for seven seconds at least";
    EXPECT_TRUE(RunUntil([&] { return face->GetBlendShapeWeight(0) > 99; }, 2));
    EXPECT_TRUE(RunUntil([&] { return face->GetBlendShapeWeight(1) < 1; }, 0.5));
    // Breathing can be at either of the two shapes when the blink ends, so their weights are added
    // and the sum has to be above zero.
    const float mouth =
        face->GetBlendShapeWeight(CharacterMouthBreathing::BlendShapeNames::MOUTH_OPEN) +
        face->GetBlendShapeWeight(CharacterMouthBreathing::BlendShapeNames::MOUTH_CLOSE);
    EXPECT_GT(mouth, 0) << "one of the two mouth shapes is always on the way";
}

TEST_F(CharacterTest, TheHeadTurnsToWhatItLooksAtAsFarAsANeckGoesAndBackAheadAfter) {
    const Ref<Character> character = Make();
    const Ref<CharacterAnimatorHeadLookIK> look =
        character->GetComponent<CharacterAnimatorHeadLookIK>();
    const Ref<SceneObject> head = character->GetObject()->FindChild("Hips/Spine/Neck/Head");
    const Ref<SceneObject> target = SceneObject::Create("Target");
    const Vector3 eyes = head->GetPosition();
    // One unit to the side and two ahead is about 27 degrees off, which the head can meet in full.
    target->SetPosition(eyes + Vector3(1, 0, 2));
    look->lookAtTarget = target;
    look->isEnabled = true;
    // Full weight set by hand skips any easing in, so two frames are enough for the head to
    // arrive.
    look->lookWeight = 1;
    RunFrames(2);
    EXPECT_LT(Vector3::Angle(head->GetForward(), target->GetPosition() - head->GetPosition()), 2);

    // Three to the side and one behind is about 108 degrees from straight ahead, so the head stops
    // at its limit short of the target.
    target->SetPosition(eyes + Vector3(3, 0, -1));
    RunFrames(2);
    EXPECT_NEAR(Vector3::Angle(head->GetForward(), character->GetObject()->GetForward()),
                HumanoidIK::MaxLookAngle, 2)
        << "no farther round than a neck turns";

    // Called twice in a row, because the second call must not add a second component to work on
    // the same weight.
    character->LookAhead();
    character->LookAhead();
    ASSERT_EQ(character->GetObject()->GetComponents<CharacterLookAtDirection>().size(), 1u);
    RunFor(0.6);
    EXPECT_LT(look->lookWeight, 0.01f);
    EXPECT_LT(Vector3::Angle(head->GetForward(), character->GetObject()->GetForward()), 15)
        << "back as the pose holds it";
    // Easing may leave a remainder below 0.01. At exactly 0 the look has to be switched off and
    // the easing component gone.
    look->lookWeight = 0;
    RunFrames(2);
    EXPECT_FALSE(character->GetComponent<CharacterLookAtDirection>());
    EXPECT_EQ(look->lookWeight, 0);
    EXPECT_FALSE(look->isEnabled);
    character->LookAhead();
    EXPECT_FALSE(character->GetComponent<CharacterLookAtDirection>()) << "not looking, so nothing";
}

}
}

namespace Brinkwell::MazeNavigation {
namespace {

TEST_F(CharacterTest, AWalkingTurnLeansTheBodyAndTheFeetLookAheadWhileWalking) {
    const Ref<Character> character = Make();
    const Ref<CharacterAnimatorBodyIK> bodyIK = character->GetComponent<CharacterAnimatorBodyIK>();
    ASSERT_TRUE(bodyIK);
    bool arrived = false;
    Walk(character, {{0, 0, 6}, {4, 0, 6}}, arrived);
    float mostLean = 0;
    bool leanedRight = false;
    bool lookedAhead = false;
    // The condition also samples the body while it waits. The lean and the look ahead are back at
    // rest on arrival, so the largest lean and the two flags have to be gathered along the way.
    EXPECT_TRUE(RunUntil(
        [&] {
            lookedAhead |= bodyIK->checkAheadDistance > 0;
            // Counts a lean only while the corner turn is running and the body IK is on, which
            // keeps values from outside the turn out of the result.
            if (character->GetComponent<CharacterTurnToDirection>() && bodyIK->isEnabled) {
                mostLean = std::max(mostLean, bodyIK->bodyAnglesWeight);
                // The body has to turn and shift to the right in the same sample, not at different
                // times.
                leanedRight |= bodyIK->bodyAngles.y > 0 && bodyIK->bodyOffset.x > 0;
            }
            return arrived;
        },
        20));
    EXPECT_TRUE(lookedAhead);
    EXPECT_EQ(bodyIK->checkAheadDistance, 0) << "not once arrived";
    EXPECT_GT(mostLean, 0.5f) << "the lean rises over the turn";
    EXPECT_TRUE(leanedRight) << "into a turn to the right";
    EXPECT_FALSE(bodyIK->isEnabled) << "and ends with it";
}

}
}

namespace Brinkwell::MazeNavigation {
namespace {

TEST_F(CharacterTest, AMouthShapeEasesToItsWeightAndANewBlendOfItReplacesTheOld) {
    const Ref<Character> character = Make();
    const Ref<CharacterMouthBlendShape> mouth = character->GetComponent<CharacterMouthBlendShape>();
    ASSERT_TRUE(mouth && mouth->skinMeshRenderer);
    using Shape = CharacterMouthBlendShape::BlendShapeNames;
    mouth->BlendProperty(Shape::MOUTH_SMILE, 100, 0.2f, 0);
    // Slightly longer than the 0.2 seconds of the blend, so the smile has reached its full weight.
    RunFor(0.3);
    EXPECT_NEAR(mouth->skinMeshRenderer->GetBlendShapeWeight(Shape::MOUTH_SMILE), 100, 1e-3f);
    mouth->BlendProperty(Shape::MOUTH_FROWN, 100, 1, 0);
    RunFor(0.2);
    // Replaces a one-second blend after 0.2 seconds. The wait that follows runs past the time when
    // the old blend would have ended, so had it survived it would have brought the frown to 100.
    mouth->BlendProperty(Shape::MOUTH_FROWN, 0, 0.1f, 0);
    RunFor(1);
    EXPECT_NEAR(mouth->skinMeshRenderer->GetBlendShapeWeight(Shape::MOUTH_FROWN), 0, 1e-3f)
        << "the slower blend was replaced";
    EXPECT_NEAR(mouth->skinMeshRenderer->GetBlendShapeWeight(Shape::MOUTH_SMILE), 100, 1e-3f)
        << "another shape keeps its own";
}

}
}
