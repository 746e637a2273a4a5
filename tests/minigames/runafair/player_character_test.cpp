/*
 * Drives a player's body over a flat shop floor and checks how it turns, runs, dashes, carries
 * books, falls and steps. The fixture spawns shop and body from text with its own speeds and
 * limits, and many expected numbers follow from those. For a run, a test sets a state, starts
 * movement and gives a heading, and running time does the rest. The fixture's body gets its
 * animation events by hand, while one test loads a template whose moves end by themselves.
 */
#include "engine/physics3d/body3d.h"
#include "minigames/runafair/character_parts.h"
#include "minigames/runafair/player_character.h"
#include "minigames/runafair/shop_scene.h"
#include "support/physics_witness.h"

namespace RunAFair {
namespace {

/// A shop floor with the player's body standing at its middle, facing +z.
class FairPlayerBodyTest : public EngineTest {
protected:
    /// Runs physics steps until `done`, with the body asked to move towards `heading`.
    void Drive(float heading, double seconds) {
        // Movement stays switched on after the time has run, so a test that wants the body to stop
        // calls MovementEnded itself.
        m_Body->MovementStarted();
        m_Body->targetAngle = heading;
        RunFor(seconds);
    }

    Ref<SceneObject> m_Shop = Spawn(R"(
name: Environment
components: {RunAFair.SceneEnvironment: {floorCollider: ./Floor}}
children:
  - {name: Floor, tag: Floor, position: [0, -0.5, 0], components: {BoxCollider: {size: [40, 1, 40]}}}
  - name: PlayerCharacter
    tag: Character
    components:
      CapsuleCollider: {radius: 0.4, height: 1.6, center: [0, 0.8, 0]}
      Body3D: {gravityScale: 0}
      RunAFair.PlayerCharacter:
        currentRigidBody: ./
        currentCollider: ./
        bookStack: ./Stack
        bookStackTargetTransform: ./Hands
        turnSpeed: 0.4
        moveSpeed: 40
        maxSpeed: 5
        turnLimit: 12
        moveWithinAngle: 90
        dashSpeed: 2
        dashTime: 0.35
    children:
      - {name: Hands, position: [0, 1, 1.2]}
      - {name: Stack, components: {RunAFair.CharacterPropBookStack: {}}})");
    // Declared after the shop, since members are initialised in that order and this one is looked
    // up in it.
    Ref<PlayerCharacter> m_Body =
        m_Shop->FindChild("PlayerCharacter")->GetComponent<PlayerCharacter>();
};

TEST_F(FairPlayerBodyTest, TheBodyTurnsToItsHeadingDrivesAlongItAndKeepsToTheFloor) {
    m_Body->SetActiveState();
    Drive(90, 2);
    const Vector3 at = m_Body->Position();
    EXPECT_NEAR(m_Body->FacingAngle(), 90, 0.5f);
    EXPECT_GT(at.x, 4);
    EXPECT_NEAR(at.z, 0, 0.6f);
    EXPECT_EQ(at.y, 0);
    // A step can add 40 times its length after the cap of 5 has been applied: steps of 0.02 s, for
    // example, would allow 5.8.
    EXPECT_LE(m_Body->MovementVelocitySpeed(), 5 + 40 * Time::GetStepLength() + 0.01f)
        << "capped before the step's push";

    m_Body->MovementEnded();
    RunFor(2);
    EXPECT_LT(m_Body->MovementVelocitySpeed(), 0.01f);
    m_Body->targetAngle = 95;
    RunFor(0.1);
    EXPECT_NEAR(m_Body->FacingAngle(), 95, 1e-3f) << "within the turn limit it is set straight";
}

TEST_F(FairPlayerBodyTest, AHeadingToTheLeftAlwaysDrivesButOneFarToTheRightDoesNot) {
    struct Case {
        float heading;
        bool drives;
    };
    // Both headings are 150 degrees off the facing and differ in sign alone: -150 lies below
    // `moveWithinAngle`, which is 90, and 150 lies above it.
    for (const Case test : {Case{-150, true}, Case{150, false}}) {
        // The cases share one body, so its place, facing and speed are put back first.
        m_Body->SetPosition({}, Quaternion::Identity);
        m_Body->currentRigidBody->SetVelocity({});
        m_Body->SetActiveState();
        m_Body->MovementStarted();
        m_Body->targetAngle = test.heading;
        RunFor(0.05);
        EXPECT_EQ(m_Body->MovementVelocitySpeed() > 0.1f, test.drives) << test.heading;
        m_Body->MovementEnded();
        m_Body->RemoveState();
    }
}

TEST_F(FairPlayerBodyTest, ASecondDashStartsAfreshFromItsPress) {
    m_Body->SetActiveState();
    m_Body->ApplyDash();
    RunFor(0.25);
    m_Body->ApplyDash();
    // The replaced dash may still hang on the object awaiting its destruction, so doomed
    // components are left out of the count.
    EXPECT_EQ(m_Body->GetObject()->GetComponents<DashMovement>(Search::SkipDoomed).size(), 1u);
    // This is 0.55 s after the first press, when a dash of 0.35 s from there would be over, but
    // only 0.3 s after the second. The 0.1 s below ends that one too.
    RunFor(0.3);
    EXPECT_TRUE(m_Body->isDashing);
    RunFor(0.1);
    EXPECT_FALSE(m_Body->isDashing);
    EXPECT_GT(m_Body->Position().z, 1) << "a dash drives without being asked to move";
}

TEST_F(FairPlayerBodyTest, CarryingBlendsTheUpperBodyInAndOutAndThrowsLandInTheShop) {
    m_Body->ThrowBooks();
    m_Body->ThrowLastBook();
    EXPECT_FALSE(m_Body->HasBooks());

    std::vector<Ref<Book>> books;
    for (int i = 0; i < 2; ++i) {
        books.push_back(Spawn("{components: {BoxCollider: {size: [0.3, 0.1, 0.4]}, "
                              "RunAFair.Book: {currentCollider: ./}}}",
                              m_Shop)
                            ->GetComponent<Book>());
        books.back()->SetParent(m_Body->bookStack->CreateSlot(books.back()));
        books.back()->SetPickedUp();
        books.back()->RemoveRigidBody();
        m_Body->AddBook(books.back());
    }
    // Half weight after 0.15 s means a blend of 0.3 s, so 0.35 s in all reaches exactly 1.
    RunFor(0.15);
    EXPECT_NEAR(m_Body->animatorLayerWeights[1], 0.5f, 0.06f);
    RunFor(0.2);
    EXPECT_EQ(m_Body->animatorLayerWeights[1], 1);
    EXPECT_EQ(m_Body->DroppableBooks(), books);
    // Two are held and six may still come, so the body carries eight at most.
    EXPECT_EQ(m_Body->BookCollectRemainCount(), 6);

    m_Body->ThrowLastBook();
    EXPECT_EQ(m_Body->books, std::vector{books[0]});
    EXPECT_EQ(books[1]->GetObject()->GetParent(), m_Shop);
    EXPECT_FALSE(books[1]->isCollected);
    RunFor(0.05);
    // The book's rigid body was removed when it was stacked, so the throw has to have given it one
    // again.
    EXPECT_GT(books[1]->currentRigidBody->GetVelocity().y, 2.5f) << "it flies up and away";
    m_Body->RemoveAllBooks();
    EXPECT_EQ(m_Body->bookStack->SlotCount(), 0);
    RunFor(0.35);
    EXPECT_EQ(m_Body->animatorLayerWeights[1], 0);
}

TEST_F(FairPlayerBodyTest, AFallFliesItsArcInAboutAThirdOfASecondAndHoldsInAPause) {
    struct Case {
        float length;
        double flight;
    };
    // Twelve times the length takes only twice the time, so the flight does not grow in step with
    // the distance.
    for (const Case test : {Case{1, 0.2}, Case{3, 0.3}, Case{12, 0.4}}) {
        m_Body->SetPosition({}, Quaternion::Identity);
        const auto fall = m_Body->SetFallOverState({}, {}, {test.length, 0, 0}, 0.8f, {});
        const double start = Time::Now();
        ASSERT_TRUE(RunUntil([&] { return fall->currentAction != FallAction::IN_AIR; }, 2));
        EXPECT_NEAR(Time::Now() - start, test.flight, 0.04) << test.length;
        EXPECT_NEAR(m_Body->Position().x, test.length, 0.05f);
    }

    int done = 0;
    m_Body->SetPosition({}, Quaternion::Identity);
    const auto fall =
        m_Body->SetFallOverState({0, 2, 0}, {0, 2, 0}, {3, 0, 0}, 0.8f, {Forever, [&] { ++done; }});
    RunFor(0.1);
    fall->Pause();
    const Vector3 held = m_Body->Position();
    // Longer than the whole flight of about 0.3 s, so a clock that ran on in the pause would have
    // landed the body.
    RunFor(0.5);
    EXPECT_EQ(m_Body->Position(), held);
    EXPECT_GT(held.y, 0.1f) << "the arc rises";
    fall->Resume();
    ASSERT_TRUE(RunUntil([&] { return fall->currentAction == FallAction::FALLING; }, 1));
    // The fixture gives this body no animation, so the test itself sends the event that ends the
    // landing.
    m_Body->GetObject()->SendMessage("OnAnimEventFallLandedCompleted");
    RunFor(0.15);
    EXPECT_EQ(fall->currentAction, FallAction::GETTING_UP);
    m_Body->GetObject()->SendMessage("OnAnimEventGetUpCompleted");
    // The callback and the change to idle happen within the message, with no frame between. The
    // path object is checked only after a further frame.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(m_Body->GetCurrentState().As<PlayerCharacterIdleState>());
    RunFrames();
    EXPECT_FALSE(m_Shop->FindChild("Character Fall Path"));
}

TEST_F(FairPlayerBodyTest, TheShopkeepersOwnMovesEndAFallByThemselves) {
    const auto body = Instantiate(Assets::Load<Template>("minigames/runafair/player/body"), m_Shop)
                          ->GetComponent<PlayerCharacter>();
    body->SetPosition({4, 0, 0}, Quaternion::Identity);
    RunFrames();
    int got = 0;
    const auto fall = body->SetFallOverState({}, {}, {2, 0, 0}, 0.8f, {Forever, [&] { ++got; }});
    ASSERT_TRUE(RunUntil([&] { return fall->currentAction == FallAction::GETTING_UP; }, 3))
        << "the landing ends by itself";
    ASSERT_TRUE(RunUntil([&] { return got > 0; }, 2)) << "and so does the getting up";
    EXPECT_TRUE(body->GetCurrentState().As<PlayerCharacterIdleState>());
    EXPECT_NEAR(body->Position().x, 2, 0.1f) << "where the fall was aimed";
}

TEST_F(FairPlayerBodyTest, FootstepsCloserThanASeventhOfASecondAreOne) {
    RunFor(0.3);
    // A step that counts sets the clock back to 0. The next one comes 0.1 s later, sooner than a
    // seventh of a second (0.143 s), and leaves the clock running.
    m_Body->OnAnimEventFootStep(-1);
    EXPECT_EQ(m_Body->lastFootStepPassedTime, 0);
    RunFor(0.1);
    m_Body->OnAnimEventFootStep(1);
    EXPECT_GT(m_Body->lastFootStepPassedTime, 0.05f) << "the second step is silent";
}

TEST_F(FairPlayerBodyTest, TheBodyIsSeenByTheOthersSteeringUntilItIsDestroyed) {
    const Ref<Body3D> physics = m_Body->currentRigidBody;
    ASSERT_TRUE(GameConstants::SteeringEntities().contains(physics));
    Destroy(m_Body->GetObject());
    RunFrames(1);
    EXPECT_FALSE(GameConstants::SteeringEntities().contains(physics));
    // Checked as well as the lookup, so that no entry for a destroyed body stays behind.
    EXPECT_TRUE(GameConstants::SteeringEntities().empty());
}

}
}
