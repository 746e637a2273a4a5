/*
 * Tests the components that hang on a character: the relay for clip events, the stack of carried
 * books, the bump and nearness handlers, and the lines drawn for a nearness watcher. Each test
 * spawns its objects from inline YAML, drives them by messages, direct calls or body velocities,
 * lets frames or seconds run, and reads public fields. The steps within a test build on one
 * another, so a check often depends on the state left by the one before.
 */
#include "engine/physics3d/body3d.h"
#include "engine/render/debug_lines.h"
#include "minigames/runafair/book.h"
#include "minigames/runafair/character_parts.h"
#include "minigames/runafair/game_manager.h"
#include "support/own_save.h"
#include "support/physics_witness.h"

namespace RunAFair {
namespace {

/// Notes the steps that reach it.
class StepProbe : public Behaviour {
public:
    std::vector<int> sides;

    // Reached by name, so it has to match both the message string and the entry in LUM_DESCRIBE.
    void OnAnimEventFootStep(int side) { sides.push_back(side); }

    LUM_TYPE(StepProbe)
};

}
}

LUM_DESCRIBE(RunAFair::StepProbe, Engine::Behaviour, Methods(OnAnimEventFootStep))

namespace RunAFair {
namespace {

using FairCharacterPartsTest = EngineTest;

// The messages go to the Model child while the probe sits on the root, so a recorded step can only
// have come through the dispatcher and its target `../`.
TEST_F(FairCharacterPartsTest, TheDispatcherRelaysClipEventsToTheBodysRoot) {
    const auto body = Spawn(R"(
components: {RunAFair.StepProbe: {}}
children: [{name: Model, components: {RunAFair.CharacterAnimatorEventDispatcher: {target: ../}}}])");
    const auto model = body->FindChild("Model");
    EXPECT_TRUE(model->SendMessage("OnAnimEventFootStep", 1));
    model->SendMessage("OnAnimEventFootStep", 0);
    // The probe has no handler of this name; the relay must cope with that and leave the recorded
    // sides alone.
    model->SendMessage("OnAnimEventGetUpCompleted");
    EXPECT_EQ(body->GetComponent<StepProbe>()->sides, (std::vector{1, 0}));
}

TEST_F(FairCharacterPartsTest, AStackGrowsUpwardsKeepsItsGapsUntilPackedAndFollowsItsCarrier) {
    const auto carrier = Spawn(
        "{name: Carrier, position: [2, 0, 1], children: [{name: Hands, position: [0, 1, 0.5]}]}");
    const auto stack = Spawn(R"(
components:
  BoxCollider: {size: [0.4, 1, 0.4]}
  RunAFair.CharacterPropBookStack: {currentCollider: ./, contentTransform: ./Content}
children: [{name: Content}])")
                           ->GetComponent<CharacterPropBookStack>();
    stack->followTransform = carrier->FindChild("Hands");
    // The collider follows the contents: off while the stack is empty, on from the first slot, off
    // again once the last book goes.
    EXPECT_FALSE(stack->currentCollider->IsEnabled());
    RunFrames();
    // Carrier (2, 0, 1) plus Hands (0, 1, 0.5) gives (2, 1, 1.5), and an empty stack offers its
    // own position as the next one.
    EXPECT_THAT(stack->GetObject()->GetPosition(), IsNear(Vector3(2, 1, 1.5f), 1e-4f));
    EXPECT_THAT(stack->NextPosition(), IsNear(Vector3(2, 1, 1.5f), 1e-4f));

    std::vector<Ref<Book>> books;
    for (int i = 0; i < 4; ++i) {
        books.push_back(Spawn("{components: {RunAFair.Book: {}}}")->GetComponent<Book>());
        const auto slot = stack->CreateSlot(books.back());
        EXPECT_NEAR(slot->GetLocalPosition().y, 0.2f * float(i), 1e-5f);
    }
    EXPECT_TRUE(stack->currentCollider->IsEnabled());
    // Four slots of 0.2 put the next place 0.8 above the stack's base at height 1.
    EXPECT_THAT(stack->NextPosition(), IsNear(Vector3(2, 1.8f, 1.5f), 1e-4f));

    stack->RemoveSlot(books[1]);
    // Removing the same book again must change nothing: the count stays 3 and does not drop to 2.
    stack->RemoveSlot(books[1]);
    EXPECT_EQ(stack->SlotCount(), 3);
    EXPECT_EQ(stack->books, (std::vector{books[0], books[2], books[3]}));
    // books[2] was made at 2 * 0.2 = 0.4 and keeps that height, though it is now at index 1.
    EXPECT_NEAR(stack->slots[1]->GetLocalPosition().y, 0.4f, 1e-5f) << "the gap stays";
    stack->InvalidateSlots();
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(stack->slots[i]->GetLocalPosition().y, 0.2f * float(i), 1e-5f);

    for (const Ref<Book>& book : {books[0], books[2], books[3]})
        stack->RemoveSlot(book);
    EXPECT_FALSE(stack->currentCollider->IsEnabled());

    stack->Pause();
    carrier->SetPosition({5, 0, 5});
    RunFrames();
    // A paused stack stays where it was; after Resume it catches up with the carrier, (5, 0, 5) +
    // (0, 1, 0.5).
    EXPECT_THAT(stack->GetObject()->GetPosition(), IsNear(Vector3(2, 1, 1.5f), 1e-4f));
    stack->Resume();
    RunFrames();
    EXPECT_THAT(stack->GetObject()->GetPosition(), IsNear(Vector3(5, 1, 5.5f), 1e-4f));
}

TEST_F(FairCharacterPartsTest, CustomersFeelBumpsAndCountHowLongOthersStayNear) {
    const auto customer = Spawn(R"(
name: CustomerCharacter
tag: Character
components:
  CapsuleCollider: {}
  Body3D: {bodyType: Kinematic}
  RunAFair.CharacterCollisionHandlerBehaviour: {}
  RunAFair.NearbyCharacterHandlerBehaviour: {radius: 1.5})");
    const auto bumps = customer->GetComponent<CharacterCollisionHandlerBehaviour>();
    const auto nearby = customer->GetComponent<NearbyCharacterHandlerBehaviour>();
    int felt = 0;
    bumps->onCollision.Add(Forever, [&] { ++felt; });

    const auto crate = Spawn("{position: [3, 0, 0], components: {BoxCollider: {size: [1, 2, 1]}, "
                             "Body3D: {gravityScale: 0}}}");
    // From 3 m away at 4 m/s the crate reaches the customer within the second, so the zero counts
    // below mean it was ignored, not that it missed.
    crate->GetComponent<Body3D>()->SetVelocity({-4, 0, 0});
    RunFor(1);
    EXPECT_EQ(felt, 0) << "only characters count";
    EXPECT_EQ(nearby->nearPassedTime, 0);

    const auto other = Spawn("{tag: Character, position: [-3, 0, 0], components: "
                             "{CapsuleCollider: {}, Body3D: {gravityScale: 0}}}");
    other->GetComponent<Body3D>()->SetVelocity({3, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return felt > 0; }, 2));
    EXPECT_GT(bumps->appliedForce, 2);
    bumps->ClearAppliedForces();
    EXPECT_EQ(bumps->appliedForce, 0);

    // A kinematic body is not pushed by contacts, so it stays put at 1.2 m, inside the watcher's
    // radius of 1.5.
    other->GetComponent<Body3D>()->SetKinematic(true);
    other->SetPosition(customer->GetPosition() + Vector3(1.2f, 0, 0));
    // Clears the time gathered while the other came closer, so the next second is measured alone.
    nearby->nearPassedTime = 0;
    RunFor(1);
    EXPECT_NEAR(nearby->nearPassedTime, 1, 0.25f);
    EXPECT_EQ(nearby->colliders, std::vector{other->GetComponent<Collider>()});
    other->SetPosition({20, 0, 20});
    RunFor(0.25);
    // Leaving the radius sets the time back to zero instead of just stopping it.
    EXPECT_EQ(nearby->nearPassedTime, 0);
}

// Drawing needs three switches at once: the environment variable, the game's showsNearbyWatchers
// and the watcher's own isDrawDebugEnabled. Each is off once while the other two are on.
TEST_F(FairCharacterPartsTest, ADevelopersRunDrawsACustomersWatchOnlyWhileTheMenuShowsIt) {
    const OwnSave save{"test"};
    const Ref<RunAFairGameManager> game =
        Spawn(
            "components: {RunAFair.RunAFairGameManager: {gameData: minigames/runafair/game_data}}")
            ->GetComponent<RunAFairGameManager>();
    const auto watcher = Spawn("{tag: Character, components: {CapsuleCollider: {}, "
                               "RunAFair.NearbyCharacterHandlerBehaviour: {radius: 1.5}}}")
                             ->GetComponent<NearbyCharacterHandlerBehaviour>();
    Spawn("{tag: Character, position: [1, 0, 0], components: {CapsuleCollider: {}}}");
    const auto drawn = [] { return int(Engine::DebugLines::GetShownCount()); };
    ::setenv("LUMTREE_DEVELOPER", "1", 1);
    RunFor(0.3);
    EXPECT_EQ(drawn(), 0) << "off until the menu shows the watchers";
    game->showsNearbyWatchers = true;
    RunFor(0.3);
    ASSERT_TRUE(watcher->hasContacts);
    // One watcher gives one circle of 24 lines, and the cross adds 2. The neighbour has no
    // handler, so it draws no circle of its own.
    EXPECT_EQ(drawn(), 24 + 2) << "the circle, and a cross on the one nearby";
    watcher->isDrawDebugEnabled = false;
    RunFor(0.1);
    EXPECT_EQ(drawn(), 0) << "a watcher can keep out of it";
    watcher->isDrawDebugEnabled = true;
    ::setenv("LUMTREE_DEVELOPER", "0", 1);
    RunFor(0.1);
    EXPECT_EQ(drawn(), 0) << "never in a player's run";
}

}
}
