/*
 * Runs small 2D scenes and compares the outcome with figures that follow from their settings. A
 * test mostly spawns objects from YAML, lets time pass by frames or by single physics steps, then
 * reads poses and velocities or takes what a witness component heard. Taking empties the witness,
 * so each check covers just the time since the one before. The last tests ask whether the physics
 * world can be started anew without a trace of what it held.
 */
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/physics2d.h"
#include "support/physics_witness.h"

using testing::ElementsAre;
using testing::IsEmpty;

class Witness2D : public WitnessOf<Collider2D, Vector2> {
    LUM_TYPE(Witness2D)
};

LUM_DESCRIBE(Witness2D, Engine::Behaviour)

class Simulation2D : public EngineTest {
protected:
    /// A line along y = 0, in stretches of 1 m.
    static Ref<SceneObject> AddGround() {
        // Gives 81 points and so 80 edges, whose joins at every whole metre are where a sliding
        // box could catch.
        std::vector<Vector2> points;
        for (float x = -40; x <= 40; ++x)
            points.emplace_back(x, 0);
        const auto ground = SceneObject::Create("Ground");
        ground->AddComponent<EdgeCollider2D>()->SetPoints(points);
        return ground;
    }
    static Ref<Body2D> AddBody(std::string_view yaml) {
        return Spawn(yaml)->GetComponent<Body2D>();
    }
    static Ref<Body2D> AddCrate() {
        // The box is 1 m high and rests with a gap of 0.01 m, hence 0.51. The z of 3 plays no part
        // in the physics and shows whether the simulation leaves it alone.
        return AddBody(
            "{name: Crate, position: [0, 0.51, 3], components: {BoxCollider2D: {}, Body2D: {}}}");
    }
};

TEST_F(Simulation2D, ContactsCarryTheVelocityFromBeforeTheBounce) {
    const auto ground = AddGround()->AddComponent<Witness2D>();
    // The ball comes once from above and once from below, as the line must stop it from both
    // sides.
    for (const float side : {1, -1}) {
        const auto ball =
            AddBody(R"({name: Ball, components: {Witness2D: {}, Body2D: {gravityScale: 0},
            CircleCollider2D: {material: {bounciness: 0.5}}}})");
        // Off the whole metres, so that the ball meets one edge and not a join. At 30 m/s it is
        // there in under 0.1 s, which leaves time to bounce off and end the contact.
        ball->SetPosition({0.3f, 3 * side});
        ball->SetVelocity({0, -30 * side});
        RunFor(0.5);
        const Contact2D contact = ball->GetComponent<Witness2D>()->firstContact;
        EXPECT_THAT(ground->Take(), ElementsAre("begin Ball", "end Ball"));
        // This is the other side's velocity less the ball's own, 0 - (-30) = 30 from above, taken
        // before the bounce halves the speed to 15.
        EXPECT_THAT(contact.relativeVelocity, IsNear(Vector2(0, 30 * side), 0.01f));
        EXPECT_THAT(contact.points.at(0).point, IsNear(Vector2(0.3f, 0), 0.02f));
        EXPECT_THAT(contact.points.at(0).normal, IsNear(Vector2(0, side), 0.01f));
        EXPECT_NEAR(ball->GetVelocity().y, 15 * side, 0.1f);
    }
}

TEST_F(Simulation2D, ABoxSlidesOverJoinsAsOneContactAndFrictionChangesInPlay) {
    AddGround();
    const auto crate = AddCrate();
    const auto witness = crate->AddComponent<Witness2D>();
    crate->GetComponent<Collider2D>()->SetMaterial({.friction = 0});
    crate->SetVelocity({5, 0});
    RunFor(2);
    // Without friction 5 m/s lasts for 2 s, which takes the crate 10 m over the joins.
    EXPECT_THAT(crate->GetObject()->GetPosition(), IsNear(Vector3(10, 0.51f, 3), 0.15f));

    crate->GetComponent<Collider2D>()->SetMaterial({.friction = 0.5f});
    ASSERT_TRUE(RunUntil([&] { return crate->IsAsleep(); }));
    // Stirs the world while the crate sleeps, which must neither end its contact nor begin it
    // again. The witness is read only after this, so its single entry covers the slide as well.
    AddBody("{position: [0, 50, 0], components: {Body2D: {}}}");
    RunFor(0.5);
    EXPECT_THAT(witness->Take(), ElementsAre("begin Ground"));
}

TEST_F(Simulation2D, TriggersAndKinematicBodiesReportWhatTheSolverIgnores) {
    AddGround();
    Spawn("{name: Zone, position: [5, 5, 0], components: {CircleCollider2D: {isTrigger: true}}}");
    const auto head =
        Spawn(
            "{name: Head, position: [0, 1, 0], components: {CapsuleCollider2D: {size: [1, 1.5]}}}")
            ->AddComponent<Witness2D>();
    // Runs exactly one step per move, so what is returned belongs to that move alone.
    const auto visit = [&](Vector3 position) {
        head->GetObject()->SetPosition(position);
        Physics2D::Step(0.1f);
        return head->Take();
    };
    EXPECT_THAT(visit({0, 1, 0}), IsEmpty());
    // The head reaches up to 4 + 0.75 = 4.75 and the zone down to 5 - 0.5 = 4.5, so they overlap.
    EXPECT_THAT(visit({5, 4, 0}), ElementsAre("enter Zone"));
    const auto body = head->AddComponent<Body2D>();
    body->SetKinematic(true);
    // The head's foot is now at 0.7 - 0.75 = -0.05, in the ground, but a kinematic body does not
    // report that contact until it is told to report all.
    EXPECT_THAT(visit({0, 0.7f, 0}), ElementsAre("leave Zone"));

    body->SetReportsAllContacts(true);
    // Moves sideways ahead of the next visit, so that the velocity measured there is purely
    // vertical.
    EXPECT_THAT(visit({0.5f, 1, 0}), IsEmpty());
    EXPECT_THAT(visit({0.5f, 0.7f, 0}), ElementsAre("begin Ground"));
    EXPECT_THAT(head->firstContact.points.at(0).normal, IsNear(Vector2::Up, 0.01f));
    // The head sank 0.3 m in a step of 0.1 s, which is -3 m/s, and the ground's velocity less that
    // is 3.
    EXPECT_THAT(head->firstContact.relativeVelocity, IsNear(Vector2(0, 3), 0.01f));
    EXPECT_THAT(visit({0.5f, 0.7f, 0}), IsEmpty());
    EXPECT_THAT(visit({0.5f, 1, 0}), ElementsAre("end Ground"));
}

TEST_F(Simulation2D, AColliderRemovedByAListenerEndsAfterBothHaveHeardItBegin) {
    const auto ground = AddGround()->AddComponent<Witness2D>();
    const auto crate = AddCrate()->AddComponent<Witness2D>();
    ground->onBegin = [&] {
        Destroy(ground->GetObject());
        // A step cannot be started from inside a listener, which is called during one.
        EXPECT_THROW(Physics2D::Step(0.02f), std::logic_error);
    };
    RunFor(0.5);
    EXPECT_THAT(crate->Take(), ElementsAre("begin Ground", "end Ground"));
}

TEST_F(Simulation2D, IgnoredPairsOutlastEveryChange) {
    const auto ground = AddGround()->GetComponent<Collider2D>();
    const auto crate = AddCrate();
    const auto collider = crate->GetComponent<BoxCollider2D>();
    // Set from the ground's side here and lifted from the crate's side below, as the pair has no
    // direction.
    ground->Ignore(collider);
    collider->SetSize({2, 1});
    crate->SetKinematic(true);
    crate->SetSimulated(false);
    crate->GetObject()->SetParent(Spawn("{components: {Body2D: {bodyType: Static}}}"));
    RunFor(0.1);
    crate->SetKinematic(false);
    crate->SetSimulated(true);
    RunFor(1);
    // A free fall of 1 s covers about 4.9 m, so the crate must have gone straight through the
    // ground.
    EXPECT_LT(crate->GetPosition().y, -3);

    collider->Ignore(ground, false);
    crate->SetPosition({0, 2});
    RunFor(1);
    EXPECT_NEAR(crate->GetPosition().y, 0.51f, 0.02f);
}

TEST_F(Simulation2D, RotationCountsWholeTurnsAndKeepsTheFacing) {
    const auto body =
        AddBody("{rotation: [0, 180, 0], components: {Body2D: {gravityScale: 0, angularDrag: 0}}}");
    // Over 50 steps of 0.02 s this makes 450 degrees, a full turn and a quarter, and the angle is
    // not wrapped to 90.
    body->SetAngularVelocity(450);
    for (int step = 0; step < 50; ++step)
        Physics2D::Step(0.02f);
    EXPECT_NEAR(body->GetRotation(), 450, 0.01f);
    // The turn is about the world's z although the body faces backward; about its own z, up would
    // have ended on the right.
    EXPECT_THAT(body->GetObject()->GetUp(), IsNear(Vector3::Left, 1e-3f));
    EXPECT_THAT(body->GetObject()->GetForward(), IsNear(Vector3::Back, 1e-3f));

    body->GetObject()->SetEulerAngles({0, 0, 100});
    // Of the angles that look like 100, the one nearest to the present 450 is taken: 100 + 360 =
    // 460.
    EXPECT_NEAR(body->GetRotation(), 460, 0.01f);
    body->SetRotation(-720);
    EXPECT_NEAR(body->GetRotation(), -720, 0.01f);
}

TEST_F(Simulation2D, MassComesFromTheBodyOrItsDensitiesAndForcesHeedIt) {
    const auto body = AddBody(R"({components: {Body2D: {massFromDensity: true, gravityScale: 0}},
        children: [{components: {BoxCollider2D: {density: 3}}},
                   {position: [4, 0, 0], components: {BoxCollider2D: {}}}]})");
    // Two unit boxes of densities 3 and 1 make 4, with the centre at (3 * 0 + 1 * 4) / 4 = 1 along
    // x.
    EXPECT_NEAR(body->GetMass(), 4, 1e-3f);
    EXPECT_THAT(body->GetCenterOfMass(), IsNear(Vector2(1, 0), 1e-3f));
    body->SetCenterOfMass(Vector2(0, -1));
    // For a push of 8 on a mass of 4 over 0.1 s: 8 * 0.1 / 4 = 0.2, 8 * 0.1 = 0.8, 8 / 4 = 2, and
    // 8 as it stands.
    for (const auto& [mode, speed] : {std::pair(ForceMode::Force, 0.2f),
                                      {ForceMode::Acceleration, 0.8f},
                                      {ForceMode::Impulse, 2.0f},
                                      {ForceMode::VelocityChange, 8.0f}}) {
        // Clears the speed left by the mode before, which would add to this one.
        body->SetVelocity({});
        body->AddForce({8, 0}, mode);
        Physics2D::Step(0.1f);
        EXPECT_NEAR(body->GetVelocity().x, speed, 1e-3f) << EnumName(mode);
    }
    body->AddTorque(90, ForceMode::VelocityChange);
    EXPECT_NEAR(body->GetAngularVelocity(), 90, 0.01f);
}

TEST_F(Simulation2D, BeltsAndMovingPlatformsCarryTheirLoad) {
    const auto ground = AddGround();
    const auto crate = AddCrate();
    // The crate has to be asleep first, so that the belt must wake it to carry it along.
    ASSERT_TRUE(RunUntil([&] { return crate->IsAsleep(); }));
    const auto belt = ground->AddComponent<SurfaceEffector2D>();
    belt->SetSpeed(2);
    RunFor(1);
    EXPECT_NEAR(crate->GetVelocity().x, 2, 0.01f);

    belt->SetEnabled(false);
    const auto platform = ground->AddComponent<Body2D>();
    platform->SetKinematic(true);
    for (int step = 0; step < 100; ++step) {
        // Each step of 0.02 s moves (-0.02, 0.01), which is a velocity of (-1, 0.5); a hundred of
        // them end at (-2, 1).
        ground->MoveBy({-0.02f, 0.01f, 0});
        platform->MoveTo(ground->GetPosition().XY());
        Physics2D::Step(0.02f);
    }
    EXPECT_THAT(crate->GetVelocity(), IsNear(Vector2(-1, 0.5f), 0.01f));
    EXPECT_THAT(platform->GetPosition(), IsNear(Vector2(-2, 1), 1e-3f));
}

TEST_F(Simulation2D, ANegativeWheelMotorDrivesTowardPlusXWithANestedRider) {
    AddGround();
    const auto chassis = AddBody(R"(
position: [0, 1, 0]
components: {Body2D: {mass: 5}, BoxCollider2D: {size: [3, 0.4]}}
children:
  - {name: Rider, position: [0, 1, 0], components: {Body2D: {bodyType: Kinematic}}}
  - copies: [[-1, -0.5, 0], [1, -0.5, 0]]
    components:
      Body2D: {}
      CircleCollider2D: {material: {friction: 4}}
      WheelJoint2D: {connectedBody: .., useMotor: true, motorStrength: 10})");
    for (const auto& wheel : chassis->GetComponentsInChildren<WheelJoint2D>())
        wheel->SetMotorSpeed(-360);
    RunFor(3);
    // One turn a second is 2 pi radians, times the wheel's radius of 0.5 gives pi metres a second.
    // Clockwise is negative, which rolls toward +x.
    EXPECT_THAT(chassis->GetVelocity(), IsNear(Vector2(Math::Pi, 0), 0.1f));
    EXPECT_THAT(chassis->GetObject()->GetChild(1)->GetLocalPosition(),
                IsNear(Vector3(-1, -0.5f, 0), 0.1f));
    const auto rider = chassis->GetObject()->FindChild("Rider");
    // Compared exactly: a kinematic rider follows its parent without any drift from the solver.
    EXPECT_EQ(rider->GetLocalPosition(), Vector3::Up);
}

TEST_F(Simulation2D, AHingeKeepsItsLimitsWhenReconnectedAndLetsGoOfTheDestroyed) {
    const auto post = AddBody("{components: {Body2D: {bodyType: Static}}}");
    // The anchor lies 1 m left of the flap's centre, so the pivot is at the post. The motor has a
    // speed but stays off until the test turns it on.
    const auto flap = AddBody(R"({position: [1, 0, 0], components: {Body2D: {}, BoxCollider2D: {},
        HingeJoint2D: {anchor: [-1, 0], useLimits: true, limits: [-30, 60], motorSpeed: 90}}})");
    const auto hinge = flap->GetComponent<HingeJoint2D>();
    hinge->SetConnectedBody(post);
    RunFor(1);
    EXPECT_NEAR(flap->GetRotation(), -30, 2.5f);

    // The flap hangs at -30 by now. If connecting again took that for the new zero, the limit
    // would let it sink 30 degrees further.
    hinge->SetConnectedBody({});
    hinge->SetConnectedBody(post);
    // The same pose as -30, which the hinge must read as within its limits and not as far beyond
    // 60.
    flap->SetRotation(330);
    RunFor(1);
    EXPECT_NEAR(hinge->GetAngle(), -30, 2.5f);
    hinge->SetUseMotor(true);
    RunFor(2);
    // From -30 to the limit of 60 takes 1 s at 90 degrees a second; the flap's centre then lies 1
    // m from the pivot at 60 degrees.
    EXPECT_THAT(flap->GetPosition(), IsNear(Vector2::Right.Rotated(60), 0.05f));

    Destroy(post->GetObject());
    RunFor(1);
    EXPECT_LT(flap->GetPosition().y, -3);
}

TEST_F(Simulation2D, ASpringOnASliderSagsByItsFrequency) {
    const auto seat =
        AddBody(R"({position: [0, 2, 0], components: {Body2D: {}, SliderJoint2D: {angle: 90},
        SpringJoint2D: {connectedAnchor: [0, 0], frequency: 1, dampingRatio: 1}}})");
    // The slider runs along y, so it must take away this sideways speed.
    seat->SetVelocity({5, 0});
    RunFor(1);
    // The sag is g / (2 pi f)^2, about 0.25 m at 1 Hz, and has no mass in it, so a new mass must
    // not change where the seat settles.
    seat->SetMass(20);
    RunFor(3);
    EXPECT_THAT(seat->GetPosition(),
                IsNear(Vector2(0, 2 - 9.81f / (4 * Math::Pi * Math::Pi)), 0.01f));

    Spawn("{name: Loose, components: {HingeJoint2D: {}}}");
    RunFor(0.1);
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(testing::HasSubstr("'Loose' needs a Body2D")));
}

TEST_F(Simulation2D, ABallRestsInAStrokeThatIsRedrawnEveryFrame) {
    const auto stroke = Spawn<PolygonCollider2D>();
    const auto ball = AddBody(
        "{position: [1, 2, 0], components: {Body2D: {angularDrag: 5}, CircleCollider2D: {radius: 0.3}}}");
    std::vector<Vector2> top, bottom;
    for (float x = -3; x < 12; x += 0.1f) {
        // The curve is -cos x, whose slope is sin x, so this is the normal scaled to half the
        // stroke's width.
        const Vector2 across = Vector2(1, std::sin(x)).Normalized().Perpendicular() * 0.1f;
        top.push_back(Vector2(x, -std::cos(x)) + across);
        // Goes in at the front, so that the outline runs out along the top and back along the
        // bottom as one loop.
        bottom.insert(bottom.begin(), Vector2(x, -std::cos(x)) - across);
        std::vector<Vector2> outline = top;
        outline.insert(outline.end(), bottom.begin(), bottom.end());
        stroke->SetPaths({outline});
        // No frame runs until the stroke reaches past the valley at x = 0, or the ball would fall
        // by before there was anything to land on.
        RunFrames(x > 3 ? 5 : 0);
    }
    // The valley's middle is at -1; half the stroke, 0.1, the ball's radius, 0.3, and the gap of
    // 0.01 bring the ball to -0.59.
    EXPECT_THAT(ball->GetPosition(), IsNear(Vector2(0, -0.59f), 0.1f));
}

TEST_F(Simulation2D, QueriesFindEachColliderOnceAndSeeMovesAtOnce) {
    AddGround();
    const auto cup =
        Spawn(R"({name: Cup, position: [0, 2, 4], scale: [-1, 1, 1], components: {PolygonCollider2D:
        {paths: [[[0, 0], [3, 0], [3, 2], [2, 2], [2, 1], [1, 1], [1, 2], [0, 2]]]}}})");
    const auto ball =
        Spawn("{name: Ball, position: [9, 9, 1], components: {CircleCollider2D: {}}}");
    // Mirrored by its scale, the cup spans x from -3 to 0. The ray passes through both of its
    // arms, yet the cup is listed once.
    EXPECT_THAT(NamesOf(Physics2D::RaycastAll({-9, 3.5f}, Vector2::Right)), ElementsAre("Cup"));
    EXPECT_THAT(Physics2D::OverlapPoint({-1.5f, 3.5f}), IsEmpty());
    const auto shape = cup->GetComponent<Collider2D>();
    EXPECT_THAT(shape->ClosestPoint({-1.5f, 3.2f}), IsNear(Vector2(-1.5f, 3), 1e-3f));
    EXPECT_THAT(shape->GetBounds().Min(), IsNear(Vector3(-3, 2, 4), 1e-3f));

    // The box is 2 m wide and the cup's opening 1 m, so it lands on the rims at y = 4, having
    // started with its underside at 8.
    const std::optional<RayHit2D> dropped =
        Physics2D::Sweep(Probe2D::Box({-1.5f, 9}, {2, 2}), Vector2::Down);
    ASSERT_TRUE(dropped);
    EXPECT_NEAR(dropped->distance, 4, 0.03f);
    EXPECT_THAT(dropped->normal, IsNear(Vector2::Up, 0.01f));

    // No step runs between this move and the queries, which must see it all the same.
    ball->SetPosition({-1.5f, 3.4f, 1});
    const std::vector<RayHit2D> hits = Physics2D::RaycastAll({-1.5f, 3.5f}, Vector2::Down);
    ASSERT_THAT(NamesOf(hits), ElementsAre("Ball", "Cup", "Ground"));
    // The ray starts inside the ball, which counts as a hit at distance 0.
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_NEAR(hits[2].distance, 3.5f, 1e-3f);
    EXPECT_THAT(NamesOf(Physics2D::Overlap(Probe2D::Circle({-1.5f, 3}, 0.1f))),
                ElementsAre("Ball", "Cup"));
    // This ray runs through depth, falling 0.4 per metre of z: it is at y = 3.6 at the ball's z of
    // 1 and at 2.4 at the cup's z of 4.
    EXPECT_THAT(NamesOf(Physics2D::Pierce({{-1.5f, 4.4f, -1}, {0, -0.4f, 1}})),
                ElementsAre("Ball", "Cup"));
}

TEST_F(Simulation2D, AWorldStartedAfreshSolvesAsIfNothingHadComeBefore) {
    // Crates tumble down a bumpy slope against each other and a hinged flap, so that the order in
    // which the solver meets their contacts shows in every step.
    const auto ride = [] {
        EXPECT_TRUE(Physics2D::StartAfresh());
        const auto scene = Spawn(R"(
name: Scene
children:
  - {name: Slope, components: {EdgeCollider2D: {points: [[-8, 6], [-4, 3], [-3, 3.2], [0, 1],
                                                         [2, 1.2], [6, 0], [12, 0.5]]}}}
  - name: Crates
    copies: [[-6, 7, 0], [-5.5, 8.2, 0], [-6.4, 9.5, 0], [-5, 10.6, 0], [-5.8, 12, 0],
             [-6.2, 13.1, 0]]
    components: {Body2D: {}, BoxCollider2D: {size: [0.9, 0.7]}}
  - name: Flap
    position: [3, 2, 0]
    components: {Body2D: {}, BoxCollider2D: {size: [0.2, 1.6]},
                 HingeJoint2D: {anchor: [0, 0.8], useLimits: true, limits: [-40, 40]}})");
        std::vector<std::vector<float>> steps;
        for (int step = 0; step < 200; ++step) {
            Physics2D::Step(0.02f);
            std::vector<float>& poses = steps.emplace_back();
            for (const Ref<Body2D>& body : scene->GetComponentsInChildren<Body2D>())
                poses.insert(poses.end(),
                             {body->GetPosition().x, body->GetPosition().y, body->GetRotation()});
        }
        // Must go at once, as the next fresh start is refused while any of these bodies take part.
        DestroyNow(scene);
        return steps;
    };
    const auto first = ride();

    // Another scene's crates come and go in an order of their own, some only switched off.
    std::vector<Ref<SceneObject>> others{AddGround()};
    for (int at = 0; at < 40; ++at)
        others.push_back(Spawn(fmt::format("{{position: [{}, {}, 0], components: {{Body2D: {{}}, "
                                           "BoxCollider2D: {{size: [0.5, 0.5]}}}}}}",
                                           at % 8 - 4, 1 + at / 8)));
    for (int step = 0; step < 30; ++step)
        Physics2D::Step(0.02f);
    const Ref<Body2D> idle = others.back()->GetComponent<Body2D>();
    // Set before switching off, to show at the end that a body out of play keeps its velocity
    // across a fresh start.
    idle->SetVelocity({3, 4});
    idle->GetObject()->SetActive(false);
    EXPECT_FALSE(Physics2D::StartAfresh()) << "not while bodies take part";
    EXPECT_THAT(m_Log.TakeErrors(),
                ElementsAre(testing::AllOf(testing::HasSubstr("cannot start afresh"),
                                           testing::HasSubstr("Ground"))));
    // Of the 41 objects the last, the idle one, is spared. As 7 and 40 share no factor, the index
    // meets each of the other 40 once, in the order 0, 7, 14, 21, 28, 35, 2 and so on.
    for (size_t at = 0; at + 1 < others.size(); ++at)
        DestroyNow(others[at * 7 % (others.size() - 1)]);

    // Compares floats exactly, since any trace of the earlier scene in the solver's order would
    // show as a tiny difference.
    EXPECT_EQ(ride(), first);
    idle->GetObject()->SetActive(true);
    EXPECT_THAT(idle->GetVelocity(), IsNear(Vector2(3, 4), 1e-4f)) << "switched off, it moved over";
}

TEST_F(Simulation2D, AWorldKeepsAsItIsWhileAColliderOfNoShapeTakesPart) {
    // Neither leaves a piece in the solver to be counted, yet each holds a body of it: one of its
    // own, or that of a body switched off in the solver but running.
    for (const auto* yaml : {"{name: Bare, components: {EdgeCollider2D: {points: []}}}",
                             "{name: Held, components: {Body2D: {isSimulated: false}, "
                             "CircleCollider2D: {radius: 0}}}"}) {
        const Ref<SceneObject> left = Spawn(yaml);
        Physics2D::Step(0.02f);
        EXPECT_FALSE(Physics2D::StartAfresh()) << yaml;
        EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(testing::HasSubstr(left->GetPath()))) << yaml;

        DestroyNow(left);
    }
    // With both gone the world starts afresh, so the refusals came from those colliders and do not
    // last.
    EXPECT_TRUE(Physics2D::StartAfresh());
}
