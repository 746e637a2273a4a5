/*
 * Runs the 3D simulation and checks what bodies do and what their objects are told: contacts,
 * triggers, sleep, compound bodies, forces, nesting, kinematic motion and coming to rest. Small
 * helpers spawn a floor, a crate or any body from a recipe, and a witness component notes the
 * events its object receives. Time passes either by running frames or, where the number of steps
 * matters, by stepping the physics by hand.
 */
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/physics3d.h"
#include "support/physics_witness.h"

using testing::ElementsAre;
using testing::IsEmpty;

// The notes name the event and the other object: "begin" and "end" for solid contacts, "enter" and
// "leave" for triggers. The first contact is kept whole, so that its points and velocity can be
// checked later.
class Witness3D : public WitnessOf<Collider, Vector3> {
    LUM_TYPE(Witness3D)
};

LUM_DESCRIBE(Witness3D, Engine::Behaviour)

class Simulation3D : public EngineTest {
protected:
    // The box hangs below its object, so the top is at y = 0 and a body's height above the floor
    // is simply its y.
    static Ref<SceneObject> AddFloor() {
        return Spawn(
            "{name: Floor, components: {BoxCollider: {size: [40, 1, 40], center: [0, -0.5, 0]}}}");
    }
    static Ref<Body3D> AddBody(std::string_view yaml) {
        return Spawn(yaml)->GetComponent<Body3D>();
    }
    // Half of its 1 m side is 0.5, so the crate starts exactly on the floor and doesn't have to
    // fall first.
    static Ref<Body3D> AddCrate() {
        return AddBody(
            "{name: Crate, position: [0, 0.5, 0], components: {BoxCollider: {}, Body3D: {}}}");
    }
};

TEST_F(Simulation3D, BothSidesHearOfAContactWithTheVelocityFromBeforeIt) {
    const auto floor = AddFloor()->AddComponent<Witness3D>();
    const auto ball = AddBody(R"({name: Ball, position: [2, 1.5, 0], components: {Witness3D: {},
        Body3D: {gravityScale: 0}, SphereCollider: {material: {bounciness: 0.5}}}})");
    // The ball's lower edge is 1 m above the floor, so at 4 m/s it arrives after 0.25 s and has
    // time to bounce and part again within the second. Without gravity it doesn't come back for
    // another contact.
    ball->SetVelocity({0, -4, 0});
    RunFor(1);

    const auto witness = ball->GetComponent<Witness3D>();
    EXPECT_THAT(witness->Take(), ElementsAre("begin Floor", "end Floor"));
    EXPECT_THAT(floor->Take(), ElementsAre("begin Ball", "end Ball"));
    // This is the other side's velocity less one's own, 0 - (-4) = 4, taken before the bounce;
    // taken after it, the sign would be reversed.
    EXPECT_THAT(witness->firstContact.relativeVelocity, IsNear(Vector3(0, 4, 0), 0.01f));
    EXPECT_THAT(witness->firstContact.points.at(0).point, IsNear(Vector3(2, 0, 0), 0.1f));
    // The normal points towards the one who is told, so the two sides receive opposite ones.
    EXPECT_THAT(witness->firstContact.points.at(0).normal, IsNear(Vector3::Up, 0.01f));
    EXPECT_THAT(floor->firstContact.points.at(0).normal, IsNear(Vector3::Down, 0.01f));
    // A bounciness of 0.5 returns half of the 4 m/s.
    EXPECT_NEAR(ball->GetVelocity().y, 2, 0.1f);
}

TEST_F(Simulation3D, TriggersNoticeWhatMovesWithoutABodyButNotScenery) {
    AddFloor();
    const auto gate =
        Spawn("{name: Gate, components: {BoxCollider: {isTrigger: true, size: [2, 2, 2]}}}")
            ->AddComponent<Witness3D>();
    const auto walker =
        Spawn("{name: Walker, position: [5, 1, 0], components: {CapsuleCollider: {}}}")
            ->AddComponent<Witness3D>();
    RunFor(0.1);
    // The floor reaches into the lower half of the gate from the start, but neither has a body or
    // has moved, so nothing is reported.
    EXPECT_THAT(gate->Take(), IsEmpty());

    // The gate ends at x = 1 and the capsule's radius is 0.5: at x = 1 they overlap, at 1.6 there
    // is a gap of 0.1. The walker has no body; being moved is enough.
    walker->GetObject()->SetPosition({1, 1, 0});
    // Stepping by hand fixes the count whatever the frame rate: one stay for each step, the first
    // included.
    for (int step = 0; step < 3; ++step)
        Physics3D::Step(0.02f);
    EXPECT_EQ(gate->stays, 3);
    walker->GetObject()->SetPosition({1.6f, 1, 0});
    RunFor(0.1);
    EXPECT_THAT(gate->Take(), ElementsAre("enter Walker", "leave Walker"));
    EXPECT_THAT(walker->Take(), ElementsAre("enter Gate", "leave Gate"));
}

TEST_F(Simulation3D, APickupThatDestroysItselfIsHeardOnceByBothSides) {
    const auto gem = Spawn("{name: Gem, components: {SphereCollider: {isTrigger: true}}}")
                         ->AddComponent<Witness3D>();
    int taken = 0;
    // The gem goes away in the middle of the event that reports it. The player touches it with two
    // colliders, and the second must not bring another event.
    gem->onBegin = [&] {
        ++taken;
        Destroy(gem->GetObject());
    };
    // The body and the witness are on the parent while the colliders are on its children, so the
    // events of both colliders go to one listener.
    const auto player = Spawn(R"({components: {Body3D: {bodyType: Kinematic}},
        children: [{components: {BoxCollider: {}}}, {components: {SphereCollider: {}}}]})")
                            ->AddComponent<Witness3D>();
    RunFor(0.2);
    EXPECT_EQ(taken, 1);
    // The player still hears of the gem that is gone, and hears no leave for it.
    EXPECT_THAT(player->Take(), ElementsAre("enter Gem"));
}

TEST_F(Simulation3D, ASleepingBodyFallsOnceNothingHoldsIt) {
    using Change = std::function<void(Ref<SceneObject> floor, Ref<Body3D> crate)>;
    // Each entry takes away the crate's support in its own way. The last one changes a setting
    // that the loop doesn't put back, so a further entry after it would find a floor that holds
    // nothing.
    const Change changes[] = {
        [](auto floor, auto) { floor->MoveBy({100, 0, 0}); },
        [](auto floor, auto) { floor->SetActive(false); },
        [](Ref<SceneObject> floor, Ref<Body3D> crate) {
            // The ignored pair has to outlast a change of body type, a new parent and a spell of
            // being inactive. At the end the crate is dynamic again with the floor still beneath
            // it, and has to fall through.
            crate->GetComponent<Collider>()->Ignore(floor->GetComponent<Collider>());
            crate->SetKinematic(true);
            crate->GetObject()->SetParent(floor);
            crate->GetObject()->SetActive(false);
            crate->GetObject()->SetActive(true);
            crate->SetKinematic(false);
        },
        [](auto, auto) { Physics3D::Settings().layers.SetIgnored(0, 0); },
    };
    for (const Change& change : changes) {
        // The difference of the two pointers is the index of the change, which names the case in a
        // failure.
        SCOPED_TRACE(&change - changes);
        const auto floor = AddFloor();
        const auto crate = AddCrate();
        const auto witness = crate->AddComponent<Witness3D>();
        // The crate must really be asleep before the change, or the test wouldn't show that the
        // change wakes it.
        ASSERT_TRUE(RunUntil([&] { return crate->IsAsleep(); }));
        RunFor(0.1);
        EXPECT_NEAR(crate->GetPosition().y, 0.5f, 0.02f);
        // Falling asleep doesn't end the contact: there is one begin and no end.
        EXPECT_THAT(witness->Take(), ElementsAre("begin Floor"));
        change(floor, crate);
        RunFor(1);
        EXPECT_LT(crate->GetPosition().y, -3);
        // One of the changes makes the crate a child of the floor, so the crate is destroyed
        // first, while its reference still holds.
        Destroy(crate->GetObject());
        Destroy(floor);
    }
}

TEST_F(Simulation3D, CollidersJoinTheNearestBodyAndAreFilteredOneByOne) {
    // With its turning locked the cart can't tip over. The leg's underside is 1.5 below the cart's
    // origin, so the cart first rests at y = 1.5.
    const auto floor = AddFloor()->GetComponent<Collider>();
    const auto cart =
        AddBody(R"({position: [0, 3, 0], components: {Body3D: {turnAxes: [0, 0, 0]}, Witness3D: {}},
        children: [{name: Bed, components: {BoxCollider: {}}},
                   {name: Leg, position: [0, -1, 0], components: {BoxCollider: {}}}]})");
    const auto leg = cart->GetObject()->FindChild("Leg")->GetComponent<Collider>();
    RunFor(2);
    EXPECT_EQ(leg->GetBody(), cart);
    EXPECT_NEAR(cart->GetPosition().y, 1.5f, 0.05f);
    // Two equal boxes at 0 and -1 have their centre at -0.5.
    EXPECT_THAT(cart->GetCenterOfMass(), IsNear(Vector3(0, -0.5f, 0), 0.001f));
    EXPECT_EQ(cart->GetComponent<Witness3D>()->firstContact.own, leg);

    // Only this pair is ignored. The leg sinks into the floor, and the cart comes down until the
    // bed, with its underside at -0.5, carries it at y = 0.5.
    leg->Ignore(floor);
    RunFor(2);
    EXPECT_NEAR(cart->GetPosition().y, 0.5f, 0.05f);

    // Without a parent the leg has no body, and the cart's centre of mass is that of the bed alone
    // at once, before another step.
    leg->GetObject()->SetParent({});
    EXPECT_FALSE(leg->GetBody());
    EXPECT_THAT(cart->GetCenterOfMass(), IsNear(Vector3::Zero, 0.001f));
}

TEST_F(Simulation3D, ForcesAndTorquesActInFourModes) {
    // Frames no longer advance the physics, so the force waits for the explicit steps below and
    // acts for a known time.
    Physics3D::Settings().steppedByScript = true;
    // A cube of 6 kg and side 2 has an inertia of 4.
    for (const auto& [mode, speed, spin] : {std::tuple(ForceMode::Force, 0.05f, 0.075f),
                                            {ForceMode::Acceleration, 0.3f, 0.3f},
                                            {ForceMode::Impulse, 0.5f, 0.75f},
                                            {ForceMode::VelocityChange, 3.0f, 3.0f}}) {
        const auto body = AddBody(
            "{scale: 2, components: {BoxCollider: {}, Body3D: {mass: 6, gravityScale: 0, angularDrag: 0}}}");
        // Over one step of 0.1 s, Force gives 3 / 6 * 0.1 = 0.05 and its torque 3 / 4 * 0.1 =
        // 0.075. Acceleration leaves out mass and inertia: 0.3 for both. Impulse leaves out the
        // time: 3 / 6 = 0.5 and 3 / 4 = 0.75. VelocityChange leaves out both: 3.
        body->AddForce({3, 0, 0}, mode);
        body->AddTorque({0, 3, 0}, mode);
        RunFor(0.1);
        EXPECT_EQ(body->GetPosition(), Vector3::Zero);
        Physics3D::Step(0.1f);
        // The second step must add no speed, because a force lasts for one step.
        Physics3D::Step(0.1f);
        EXPECT_NEAR(body->GetVelocity().x, speed, 1e-3f) << EnumName(mode);
        EXPECT_NEAR(body->GetAngularVelocity().y, spin, 1e-3f) << EnumName(mode);
        // The new spin already turns the body in the step that brings it about, so two steps turn
        // it by spin * 0.2 radians.
        EXPECT_NEAR(body->GetObject()->GetEulerAngles().y, spin * 0.2f * Math::RadToDeg, 0.1f);
        Destroy(body->GetObject());
    }
}

TEST_F(Simulation3D, ANestedBodyKeepsItsOwnCourseButFollowsWrites) {
    const auto outer = AddBody(R"({components: {Body3D: {gravityScale: 0}},
        children: [{name: Inner, components: {Body3D: {gravityScale: 0, sleepMode: StartAsleep}}}]})");
    const auto inner = outer->GetObject()->FindChild("Inner");
    // The simulation moves the outer body by 1 m, and the inner one, asleep, stays where it is in
    // the world although its parent moves.
    outer->SetVelocity({1, 0, 0});
    RunFor(1);
    EXPECT_NEAR(outer->GetPosition().x, 1, 0.05f);
    EXPECT_THAT(inner->GetPosition(), IsNear(Vector3::Zero, 1e-3f));

    // A move written by script does carry the child: it gains the 7 m, but still none of the drift
    // along x.
    outer->GetObject()->MoveBy({0, 7, 0});
    RunFor(0.5);
    EXPECT_THAT(inner->GetPosition(), IsNear(Vector3(0, 7, 0), 1e-3f));
}

TEST_F(Simulation3D, AKinematicBodyCarriesItsLoad) {
    const auto raft = AddFloor()->AddComponent<Body3D>();
    raft->SetKinematic(true);
    const auto crate = AddCrate();
    for (int step = 0; step < 100; ++step) {
        // A step of 0.02 m in 0.02 s is 1 m/s, and 100 of them make 2 m. The crate starts at rest
        // and lags until friction has brought it up to speed, hence about 1.9.
        raft->MoveTo(raft->GetPosition() + Vector3(0.02f, 0, 0));
        Physics3D::Step(0.02f);
    }
    EXPECT_THAT(crate->GetPosition(), IsNear(Vector3(1.9f, 0.5f, 0), 0.1f));
}

TEST_F(Simulation3D, RoundBodiesComeToRestOnFloorsLargeAndSmall) {
    // Each standing and lying, but for the ball; and a small capsule laid on its side, off its
    // object's centre, which would roll on for ever on the large floor.
    const std::string_view shapes[] = {
        "components: {CapsuleCollider: {}, Body3D: {}}",
        "components: {CapsuleCollider: {axis: X}, Body3D: {}}",
        "components: {SphereCollider: {}, Body3D: {}}",
        R"(rotation: [180, 0, -90], components: {
            CapsuleCollider: {radius: 0.12, height: 0.5, center: [0, 0.25, 0]},
            Body3D: {mass: 3, drag: 0.7, angularDrag: 3}})",
        "components: {MeshCollider: {mesh: {cylinder: [0.5, 1]}}, Body3D: {}}",
        "rotation: [90, 0, 0], components: {MeshCollider: {mesh: {cylinder: [0.5, 1]}}, Body3D: {}}",
    };
    // The narrow floor is no larger than some of the shapes, so contacts near its edges are tried
    // as well.
    for (const float width : {40.0f, 1.0f}) {
        const auto floor = Spawn(fmt::format(
            "{{components: {{BoxCollider: {{size: [{0}, 1, {0}], center: [0, -0.5, 0]}}}}}}",
            width));
        for (const std::string_view shape : shapes) {
            SCOPED_TRACE(fmt::format("{} on a floor of {} m", shape, width));
            const auto body = AddBody(fmt::format("{{position: [0, 1.5, 0], {}}}", shape));
            // Both speeds count, since a body can spin on the spot or slide without turning.
            const auto resting = [&] {
                return body->IsAsleep() || (body->GetVelocity().Length() < 0.005f &&
                                            body->GetAngularVelocity().Length() < 0.005f);
            };
            // A body just spawned hangs still in the air and would pass for resting, so it gets a
            // second to fall first.
            RunFor(1);
            EXPECT_TRUE(RunUntil(resting, 4));
            // Slow creep would pass the speed limit above, so the place is compared again after
            // two more seconds, within 5 mm.
            const Vector3 restsAt = body->GetPosition();
            RunFor(2);
            EXPECT_THAT(body->GetPosition(), IsNear(restsAt, 0.005f));
            Destroy(body->GetObject());
        }
        Destroy(floor);
    }
}
