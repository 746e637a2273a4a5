/*
 * Tests a customer's body in the shop, then the spoken lines on its card. The body is driven
 * through its states (inactive, idle, walking, falling) and through the emotions and bubbles shown
 * on top of them. The fixture has no animator, so tests send the clip events by hand; several
 * steps finish on such an event and not on a timer. Callbacks are counted to show whether a result
 * is reported once or repeatedly.
 */
#include "engine/navigation/nav_cut.h"
#include "engine/physics3d/body3d.h"
#include "minigames/framework/effects/layer_blend.h"
#include "minigames/runafair/customer_character.h"
#include "minigames/runafair/shop_scene.h"
#include "support/physics_witness.h"

namespace RunAFair {
namespace {

/// A shop of 20 by 20 m with a wall across it at x = 0 that leaves a gap at z from 6 to 10, and a
/// customer at its west side with an angry and a waiting bubble.
class FairCustomerBodyTest : public EngineTest {
protected:
    // Only the ANGRY and WAITING_FOR_ORDER bubbles have templates; the missing ORDER_COMPLETED is
    // used later to provoke an error. The wall is 16 m long around z = -2, so it covers z from -10
    // to 6, and it is 4 m thick, from x = -2 to 2.
    FairCustomerBodyTest() {
        AddContent("test/angry.template.yaml", R"(
name: Angry
components: {RunAFair.CustomerCharacterReactionMessage: {targetPositionOffset: [0, 2, 0]}})");
        AddContent("test/waiting.template.yaml", R"(
name: Waiting
components: {RunAFair.CustomerCharacterWaitingReactionMessage: {}})");
        m_Shop = Spawn(R"(
name: Environment
components: {RunAFair.SceneEnvironment: {floorCollider: ./Floor}, NavSurface: {}}
children:
  - {name: Floor, tag: Floor, position: [0, -0.5, 0], components: {BoxCollider: {size: [20, 1, 20]}}}
  - {name: Wall, position: [0, 1, -2], components: {BoxCollider: {size: [4, 3, 16]}, NavMarker: {use: Obstacle}}}
  - name: CustomerCharacter
    position: [-6, 0, 0]
    components:
      CapsuleCollider: {radius: 0.4, height: 1.6, center: [0, 0.8, 0]}
      Body3D: {gravityScale: 0}
      NavCut: {radius: 0.4}
      NavMarker: {use: Ignored}
      RunAFair.CustomerCharacter:
        currentRigidBody: ./
        currentCollider: ./
        navMeshCut: ./
        bookStack: ./Stack
        bookStackTargetTransform: ./Hands
        accelSpeed: 4
        brakeSpeed: 8
        moveSpeed: 0
        maxSpeed: 12
        minSpeed: 0
        turnSpeed: 0.5
        turnLimit: 10
        moveWithinAngle: 60
        speedDecay: 3
        ReactionMessageTemplates:
          - {messageType: ANGRY, Template: test/angry}
          - {messageType: WAITING_FOR_ORDER, Template: test/waiting}
        seekSteering: {isEnabled: true, maxAcceleration: 1}
    children:
      - {name: Hands, position: [0, 1, 0.6]}
      - name: Stack
        components:
          BoxCollider: {size: [0.4, 1, 0.4]}
          RunAFair.CharacterPropBookStack: {currentCollider: ./}
)");
        m_Body = m_Shop->FindChild("CustomerCharacter")->GetComponent<CustomerCharacter>();
    }

    // Takes a book through the whole pick-up: a slot in the stack, the book's own mark, and last
    // the body, which then counts it as carried.
    Ref<Book> CarryBook() {
        const auto book = Spawn(R"(
name: Book
components: {BoxCollider: {size: [0.3, 0.1, 0.4]}, RunAFair.Book: {currentCollider: ./}})",
                                m_Shop)
                              ->GetComponent<Book>();
        m_Body->bookStack->CreateSlot(book);
        book->SetPickedUp();
        m_Body->AddBook(book);
        return book;
    }

    Ref<SceneObject> m_Shop;
    Ref<CustomerCharacter> m_Body;
};

TEST_F(FairCustomerBodyTest, ACustomerIsMadeHeldStillAndWalksRoundTheWallToItsGoal) {
    EXPECT_TRUE(m_Body->GetCurrentState().As<CustomerCharacterInActiveState>());
    EXPECT_TRUE(m_Body->currentRigidBody->IsKinematic());
    RunFrames();
    EXPECT_THAT(m_Body->ignoredColliders,
                testing::Contains(m_Shop->FindChild("Floor")->GetComponent<Collider>()));

    int arrived = 0;
    // The goal lies straight across the wall, 12 m away. Round the wall's two corners the way is
    // about 7.2 + 4 + 7.2 = 18.4 m, so a length over 15 proves that the path uses the gap.
    m_Body->SetMoveToState({6, 0, 0}, Vector3::Back, {Forever, [&] { ++arrived; }});
    const auto walk = m_Body->GetCurrentState().As<CustomerCharacterMoveToTargetState>();
    ASSERT_TRUE(walk);
    EXPECT_GT(walk->walk.pathDistance, 15) << "the first way is there before the first step";
    EXPECT_FALSE(m_Body->navMeshCut->IsEnabled()) << "a walker is nobody's obstacle";
    float farthestNorth = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Sampled all along the walk, because by the time of arrival z is back near 0.
            farthestNorth = std::max(farthestNorth, m_Body->Position().z);
            return arrived > 0;
        },
        30));
    EXPECT_GT(farthestNorth, 5) << "through the gap";
    EXPECT_LE(Vector3::Distance(m_Body->Position(), {6, 0, 0}), m_Body->nearGoalDistance + 0.1f);
    // The arrival callback repeats, so a caller that wants to act once has to change the state
    // itself, as SetIdleState does below.
    const int once = arrived;
    RunFrames(3);
    EXPECT_GT(arrived, once) << "told in every step at the goal until the caller moves on";
    m_Body->SetIdleState();
    EXPECT_TRUE(m_Body->navMeshCut->IsEnabled()) << "one who stands is in the others' way";
    EXPECT_TRUE(m_Body->isWaiting);
}

// The 3 m fall gets 10 m/s, between the limits; the 1 m and 12 m falls land on the limits of 5 and
// 30.
TEST_F(FairCustomerBodyTest, AFallFliesAtLeastFiveAndAtMostThirtyMetresASecond) {
    struct Case {
        float length;
        float speed;
    };
    for (const Case test : {Case{1, 5}, Case{3, 10}, Case{12, 30}}) {
        // Each case starts again from the same spot, so the target's z is the length of the fall.
        m_Body->SetPosition({-6, 0, 0}, Quaternion::Identity);
        const auto fall = m_Body->SetFallOverState({}, {}, {-6, 0, test.length}, 1, {});
        EXPECT_NEAR(fall->flight.moveSpeed, test.speed, 0.05f) << test.length;
        EXPECT_TRUE(m_Body->currentRigidBody->IsKinematic());
    }
}

TEST_F(FairCustomerBodyTest, AFallEndsOnlyWhenTheGetUpClipSaysSo) {
    m_Body->SetIdleState();
    int gotUp = 0;
    // The fall goes through stages: the flight to the target, FALLING, GETTING_UP after the landed
    // event, and the end after the get-up event.
    const auto fall = m_Body->SetFallOverState(Vector3::Up, Vector3::Up, {-6, 0, 1.5f}, 1,
                                               {Forever, [&] { ++gotUp; }});
    ASSERT_TRUE(RunUntil([&] { return fall->currentAction == FallAction::FALLING; }, 1));
    // The flight is over once the action is FALLING, so the body is already at its target.
    EXPECT_NEAR(m_Body->Position().z, 1.5f, 0.05f);
    m_Body->GetObject()->SendMessage("OnAnimEventFallLandedCompleted");
    ASSERT_TRUE(RunUntil([&] { return fall->currentAction == FallAction::GETTING_UP; }, 1));
    // A full second without an event shows that no timer ends the getting up.
    RunFor(1);
    EXPECT_EQ(gotUp, 0);
    EXPECT_TRUE(m_Body->currentRigidBody->IsKinematic()) << "still lying";
    m_Body->GetObject()->SendMessage("OnAnimEventGetUpCompleted");
    // Checked with no frame in between: the message itself calls back and makes the body dynamic
    // again.
    EXPECT_EQ(gotUp, 1);
    EXPECT_FALSE(m_Body->currentRigidBody->IsKinematic());
}

TEST_F(FairCustomerBodyTest, AnAngryCustomerThrowsItsBooksAndItsBubbleGoesAfterTheClip) {
    m_Body->SetIdleState();
    const std::vector<Ref<Book>> books = {CarryBook(), CarryBook()};
    EXPECT_EQ(m_Body->GetComponents<Dudu::AnimatorBlendLayerWeight>().size(), 1u)
        << "only the first book starts the carrying pose";
    int done = 0;
    m_Body->PlayAngryEmotionBehaviour({Forever, [&] { ++done; }});
    // The books are thrown as soon as the emotion starts, not when its clip ends, and go back to
    // the shop as their parent.
    EXPECT_FALSE(m_Body->HasBooks());
    EXPECT_EQ(books[0]->GetObject()->GetParent(), m_Shop);
    const Ref<CustomerCharacterReactionMessage> bubble = m_Body->reactionMessage;
    ASSERT_TRUE(bubble);

    // Sent twice on purpose: the second event finds the emotion finished and must not call back
    // again.
    for (int i = 0; i < 2; ++i)
        m_Body->GetObject()->SendMessage("OnAnimEventAngryPlayCompleted");
    EXPECT_EQ(done, 1) << "only the first completion counts";
    EXPECT_FALSE(m_Body->emotionBehaviour);
    EXPECT_TRUE(bubble->isWaiting);
    // The bubble is already marked as waiting, but a whole second does not hide it. After the show
    // event 0.6 s is enough, so the wait is counted from there.
    RunFor(1);
    EXPECT_FALSE(bubble->isHiding) << "its wait begins once it has shown";
    bubble->GetObject()->SendMessage("OnAnimEventShowComplete");
    RunFor(0.6);
    EXPECT_TRUE(bubble->isHiding);
    // The offset of 2 m upwards comes from targetPositionOffset in the angry template.
    EXPECT_THAT(bubble->GetObject()->GetPosition(),
                IsNear(m_Body->Position() + Vector3(0, 2, 0), 1e-3f));
}

TEST_F(FairCustomerBodyTest, ANewBubbleReplacesTheOldAtOnceAndGoingInactiveRemovesIt) {
    const Ref<CustomerCharacterReactionMessage> first =
        m_Body->ShowReactionMessage(ReactionMessageType::ANGRY);
    const Ref<CustomerCharacterReactionMessage> second =
        m_Body->ShowReactionMessage(ReactionMessageType::WAITING_FOR_ORDER);
    // No frame has run since the second call, so the old bubble is destroyed within it.
    EXPECT_FALSE(first) << "gone without its hide";
    EXPECT_EQ(m_Body->reactionMessage, second);
    m_Body->SetInActiveState();
    EXPECT_FALSE(second);
    // A type without a template is reported as an error and not passed over silently.
    EXPECT_THROW(m_Body->ShowReactionMessage(ReactionMessageType::ORDER_COMPLETED),
                 std::runtime_error);
}

TEST_F(FairCustomerBodyTest, TheBooksStillMissingLieOnAnArcOverTheBubblesMiddle) {
    EXPECT_EQ(CustomerCharacterWaitingReactionMessage::SlotAngles(1), (std::vector<float>{90}));
    // Slots are 50 degrees apart and centred on 90, straight up: three give 90 - 50, 90 and 90 +
    // 50, and a single one gives 90.
    EXPECT_EQ(CustomerCharacterWaitingReactionMessage::SlotAngles(3),
              (std::vector<float>{40, 90, 140}));
}

TEST_F(FairCustomerBodyTest, AStandingCustomerStopsWhenSlowButAWalkingOneKeepsCreeping) {
    // The customer starts out kinematic, so the body is made dynamic before velocities are set on
    // it.
    m_Body->SetBodyAsKinematic(false);
    m_Body->isMoving = true;
    m_Body->currentRigidBody->SetVelocity({0.1f, 0, 0});
    // The same 0.1 m/s is clamped twice, and isMoving alone decides the outcome: kept while
    // walking, set to exactly zero while standing.
    m_Body->ClampVelocity();
    EXPECT_EQ(m_Body->currentRigidBody->GetVelocity(), Vector3(0.1f, 0, 0));
    m_Body->isMoving = false;
    m_Body->currentRigidBody->SetVelocity({0.1f, 0, 0});
    m_Body->ClampVelocity();
    EXPECT_EQ(m_Body->currentRigidBody->GetVelocity(), Vector3());
}

/// A card's place for lines, with two kinds of line.
class FairDialogueTest : public EngineTest {
protected:
    // Both kinds share one line template, which is enough to tell a replaced line from its
    // successor. KNOCKED has no entry, so asking for it throws.
    FairDialogueTest() {
        AddContent("test/line.template.yaml", R"(
name: Line
rect: {size: [200, 40]}
components: {RunAFair.RunAFairCustomerDialogueMessage: {messageType: ARRIVING, messageOptions: [Hello!]}})");
        m_Card = Spawn(R"(
name: Card
rect: {size: [300, 100]}
components:
  RunAFair.RunAFairCustomerDialogueMessageContainer:
    messageTemplates: [{messageType: ARRIVING, Template: test/line}, {messageType: ANGRY, Template: test/line}]
)")
                     ->GetComponent<RunAFairCustomerDialogueMessageContainer>();
    }

    Ref<RunAFairCustomerDialogueMessageContainer> m_Card;
};

TEST_F(FairDialogueTest, ALineLeavesOnceAndANewOneTakesItsPlaceAtOnce) {
    using Type = RunAFairCustomerDialogueMessageType;
    // The last argument says whether the line may leave by itself. The 7 s that follow outlast the
    // 5 s hold seen below, so it is this false that keeps the line.
    const auto first = m_Card->ShowMessage(Type::ARRIVING, 0, 0, false);
    RunFor(7);
    EXPECT_TRUE(first) << "it stays unless it may leave by itself";
    EXPECT_TRUE(first->AnimateOut(0, {}));
    // A line already on its way out refuses a second start and reports it by returning false.
    EXPECT_FALSE(first->AnimateOut(0, {})) << "once";
    const auto second = m_Card->ShowMessage(Type::ANGRY, 0, 0, true);
    RunFrames();
    EXPECT_FALSE(first) << "the fading line goes at once";
    EXPECT_EQ(m_Card->currentMessage, second);
    // The line is still there after 0.5 s and gone by 5.5 s, which leaves about half a second for
    // the fade after the hold.
    RunFor(0.5);
    EXPECT_TRUE(second);
    RunFor(5);
    EXPECT_FALSE(second) << "held for 5 s, then faded";
    EXPECT_FALSE(m_Card->HasMessage());
    EXPECT_THROW(m_Card->ShowMessage(Type::KNOCKED, 0, 0, true), std::runtime_error);
}

}
}
