/*
 * Stirs the 2D and 3D physics at random, both between frames and from inside contact and overlap
 * callbacks, then checks that no collider outlives its scene. Each frame spawns one more object
 * with a listener that may meddle in turn, so objects can vanish or change while the physics is
 * still reporting on them. A second test feeds in numbers that are not finite.
 */
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/physics3d.h"
#include "support/physics_witness.h"

namespace {

template <class T>
Ref<T> PickAny() {
    const std::vector<Ref<T>> all = FindComponents<T>(Search::WithInactive | Search::SkipDoomed);
    // Relies on the integer range leaving out its upper end, since an index equal to the size
    // would be out of bounds.
    return all.empty() ? nullptr : all[Random::Range(0, static_cast<int>(all.size()))];
}

/// Does to some part of the physics one of the things that game code does.
void Meddle() {
    const Ref<PhysicsPart> part = PickAny<PhysicsPart>();
    const Ref<PhysicsBody> body = PickAny<PhysicsBody>();
    // Only the body is checked, so the use of part below relies on there being a part whenever
    // there is a body.
    if (!body)
        return;
    const Ref<SceneObject> object = part->GetObject();
    // Reaches below zero, so masses and scales may be negative; the scale's y is rounded and so
    // can be exactly 0, which flattens the shape.
    const auto any = [] { return Random::Range(-2.0f, 2.0f); };
    const std::function<void()> deeds[] = {
        [&] { Destroy(object); },
        [&] { DestroyNow(object); },
        [&] { DestroyNow(part); },
        [&] { part->SetEnabled(!part->IsEnabled()); },
        [&] { object->SetActive(!object->IsActiveSelf()); },
        [&] {
            // An object that already holds the body goes to the root instead, as hanging it under
            // its own descendant would close a loop.
            object->SetParent(body->GetObject()->IsUnder(object) ? nullptr : body->GetObject());
        },
        [&] { object->SetPose({any(), any(), 0}, Quaternion::Euler(0, 0, any() * 90)); },
        [&] { object->SetLocalScale({any(), Math::Round(any()), 1}); },
        [&] { body->SetBodyType(static_cast<BodyType>(Random::Range(0, 3))); },
        [&] { body->SetMass(any()); },
        [&] {
            // A joint is never connected to the body it sits on; if the body picked is a 3D one,
            // the cast comes back empty and the joint loses its connection.
            if (const auto collider = part.As<PhysicsCollider>())
                collider->SetTrigger(!collider->IsTrigger());
            else if (const auto flat = part.As<Body2D>())
                flat->SetSimulated(!flat->IsSimulated());
            else if (const auto joint = part.As<Joint2D>(); joint && joint->GetBody() != body)
                joint->SetConnectedBody(body.As<Body2D>());
        },
    };
    deeds[Random::Range(0, static_cast<int>(std::size(deeds)))]();
}

}

/// Meddles from inside the listeners.
class Meddler : public Behaviour,
                public ContactListener,
                public TriggerListener2D,
                public ContactListener2D {
public:
    static inline int meddlings = 0;

private:
    void OnContactBegin(const Contact&) override { React(); }
    void OnContactBegin(const Contact2D&) override { React(); }
    void OnOverlapEnd(Ref<Collider2D>) override { React(); }
    // Counts each callback, though only about one in four meddles. The count is static and goes up
    // first, so nothing of this object is touched after Meddle, which may have destroyed it.
    void React() {
        ++meddlings;
        if (Random::Range(0, 4) == 0)
            Meddle();
    }

    LUM_TYPE(Meddler)
};

LUM_DESCRIBE(Meddler, Engine::Behaviour)

using PhysicsChurn = EngineTest;

TEST_F(PhysicsChurn, NothingIsLeftBehindWhateverListenersDo) {
    const char* const kinds[] = {
        "Body3D: {}, BoxCollider: {}, SphereCollider: {center: [0, 1, 0]}",
        "Body3D: {}, MeshCollider: {mesh: {box: 1}}",
        "MeshCollider: {mesh: {box: [9, 1, 9]}}",
        "Body2D: {reportsAllContacts: true}, CapsuleCollider2D: {}, HingeJoint2D: {useLimits: true}",
        "Body2D: {}, CircleCollider2D: {}, WheelJoint2D: {useMotor: true}, SpringJoint2D: {}",
        "Body2D: {}, PolygonCollider2D: {paths: [[[0, 0], [2, 2], [2, 0], [0, 2]]]}",
        "EdgeCollider2D: {points: [[-5, 0], [0, -1], [0, -1], [5, 0]]}, BoxCollider2D: {}",
    };
    Random::Seed(1);
    for (int frame = 0; frame < 400; ++frame) {
        Spawn(fmt::format("components: {{Meddler: {{}}, {}}}", kinds[frame % std::size(kinds)]))
            ->SetPosition({Random::Range(-9.0f, 9.0f), Random::Range(-9.0f, 9.0f), 0});
        Meddle();
        RunFrames();
    }
    // Guards against passing for nothing, as when hardly any callback came.
    EXPECT_GT(Meddler::meddlings, 100);
    // Also holds for an empty log. A joint that lost its body to the meddling may complain; no
    // other error is let through.
    EXPECT_THAT(m_Log.TakeErrors(), testing::Each(testing::HasSubstr("needs a Body2D")));

    for (const Ref<SceneObject>& root : Scenes::GetActive()->GetRoots())
        Destroy(root);
    RunFrames(3);
    EXPECT_THAT(Physics3D::Overlap(Probe::Sphere({}, 1e4f)), testing::IsEmpty());
    EXPECT_THAT(Physics2D::Overlap(Probe2D::Circle({}, 1e4f)), testing::IsEmpty());
}

TEST_F(PhysicsChurn, NumbersThatAreNotFiniteAreRefused) {
    const auto ball = Spawn("{name: Ball, components: {Body2D: {}, CircleCollider2D: {}}}");
    const float notANumber = std::nanf("");
    EXPECT_THROW(ball->GetComponent<Body2D>()->AddForce({notANumber, 0}), std::invalid_argument);
    // Unlike the force, the bad position does not throw here; it shows up as a logged error that
    // names the object.
    ball->SetLocalPosition({notANumber, 0, 0});
    RunFor(0.1);
    EXPECT_THAT(m_Log.TakeErrors(), testing::Contains(testing::HasSubstr("on 'Ball'")));
    EXPECT_TRUE(std::isfinite(ball->GetPosition().x));
}
