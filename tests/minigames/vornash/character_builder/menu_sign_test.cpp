/*
 * Taps a menu sign and lets engine time run, then reads back its hit count, scale, face angle and
 * the fireworks it sends off. The sign carries a looping one-second animation whose event at 0.5 s
 * makes it fire, so fireworks appear just by running time. That makes the order and length of the
 * RunFor calls matter: they decide which events have passed and which fireworks are still alive.
 * The last test builds a firework by hand under a canvas to check its flight with known values.
 */
#include "engine/ui/graphics/image.h"
#include "minigames/vornash/character_builder/character_menu.h"
#include "minigames/vornash/character_builder/machine_pieces.h"
#include "support/engine_test.h"

namespace Vornash::How2Make {
namespace {

class MenuSignTest : public EngineTest {
protected:
    void SetUp() override {
        AddContent("test/firework.template.yaml",
                   "name: Firework\n"
                   "components: {Vornash.How2Make.How2MakeFirework: {}}\n");
        // The sign is a child of Menu, not the root, because a firework is placed beside it and
        // needs that shared parent.
        m_Sign = Spawn(R"(
name: Menu
children:
  - name: Sign
    components:
      Vornash.How2Make.How2MakeCharacterSelectMenuSign: {FireworkTemplate: test/firework, contentObject: ./Face}
      Animator: {graph: {states: {Idle: {clip: {length: 1, loop: true, events: {0.5: FireFirework}}}}}}
    children: [{name: Face, position: [3, 1, 0]}]
)")
                     ->FindChild("Sign")
                     ->GetComponent<How2MakeCharacterSelectMenuSign>();
    }

    static size_t Fireworks() { return FindComponents<How2MakeFirework>().size(); }

    Ref<How2MakeCharacterSelectMenuSign> m_Sign;
};

TEST_F(MenuSignTest, SixTapsBounceTheSignAndTheSeventhSpinsItsFaceOnceAround) {
    const PointerEvent tap;
    for (int count = 1; count <= 6; ++count) {
        m_Sign->OnPointerClick(tap);
        RunFrames();
        EXPECT_EQ(m_Sign->hitCount, count);
        EXPECT_GT(m_Sign->GetObject()->GetLocalScale().x, 1.05f) << "tap " << count;
        RunFor(1);
        EXPECT_NEAR(m_Sign->GetObject()->GetLocalScale().x, 1, 0.01f) << "the spring settles";
    }
    // The count drops to 0 inside the click, before a frame runs. Later taps fall at 0.9 s, still
    // ignored, and at 0.9 + 0.2 = 1.1 s, counted again.
    m_Sign->OnPointerClick(tap);
    EXPECT_EQ(m_Sign->hitCount, 0);
    RunFor(0.9);
    m_Sign->OnPointerClick(tap);
    EXPECT_EQ(m_Sign->hitCount, 0) << "a tap in the spin's first second is ignored";
    RunFor(0.2);
    m_Sign->OnPointerClick(tap);
    EXPECT_EQ(m_Sign->hitCount, 1) << "after a second it bounces again";
    RunFor(3);
    EXPECT_NEAR(Math::DeltaAngle(0, m_Sign->contentObject->GetLocalEulerAngles().z), 0, 0.5f);
}

TEST_F(MenuSignTest, ItsAnimationFiresFireworksOffItsFaceOnlyWhileTheSignIsInUse) {
    m_Sign->contentObject->SetLocalEulerAngles({0, 0, 30});
    // The event at 0.5 s has passed once and the next comes at 1.5 s, so exactly one firework is
    // in the scene.
    RunFor(0.55);
    ASSERT_EQ(Fireworks(), 1u);
    const Ref<How2MakeFirework> firework = FindComponent<How2MakeFirework>();
    const Ref<SceneObject> object = firework->GetObject();
    EXPECT_EQ(object->GetParent(), m_Sign->GetObject()->GetParent()) << "beside the sign";
    // The firework's angle is the face's 30 degrees plus some quarter turns. Repeat leaves the
    // remainder, and a hair below a multiple reads as almost 90, so both ends are accepted.
    const float quarter = Math::Repeat(object->GetEulerAngles().z - 30, 90);
    EXPECT_TRUE(quarter < 0.5f || quarter > 89.5f) << object->GetEulerAngles().z;
    EXPECT_GE(object->GetLocalScale().x, 100);
    EXPECT_LE(object->GetLocalScale().x, 150);
    EXPECT_GE(firework->moveSpeed, 20);
    EXPECT_LE(firework->moveSpeed, 30);
    EXPECT_LE(std::abs(firework->spinSpeed), 2);
    EXPECT_LE(firework->lifeTime, 2);
    EXPECT_GT(Vector3::Distance(object->GetPosition(), m_Sign->contentObject->GetPosition()), 2)
        << "it started two units off the face and flies on";
    RunFor(2);
    EXPECT_FALSE(firework) << "gone when its time is up";

    m_Sign->isInteractionEnabled = false;
    RunFor(2);
    EXPECT_EQ(Fireworks(), 0u) << "put away, the menu sends none off unseen";
    m_Sign->isInteractionEnabled = true;
    m_Sign->Pause();
    RunFor(2);
    EXPECT_EQ(Fireworks(), 0u) << "nor in a pause";
    m_Sign->Resume();
    // One second of a one-second loop passes the event once, wherever the loop stands.
    RunFor(1);
    EXPECT_EQ(Fireworks(), 1u);
}

TEST_F(MenuSignTest, AFireworkTakesAColourOfItsOwnAndFliesAlongItsRightAsItTurns) {
    const Ref<SceneObject> canvas = Spawn(R"(
components: {Canvas: {}}
children:
  - name: Firework
    rotation: [0, 0, 90]
    components:
      Image: {}
      Vornash.How2Make.How2MakeFirework: {baseColors: ["#FF8A3D"], baseSpriteRenderer: ., moveSpeed: 10, spinSpeed: 0, lifeTime: 1}
)");
    const Ref<SceneObject> object = canvas->FindChild("Firework");
    const auto firework = object->GetComponent<How2MakeFirework>();
    EXPECT_EQ(object->GetComponent<Image>()->GetColor(), Color::FromRgb(0xFF8A3D));
    const Vector3 start = object->GetPosition();
    RunFor(0.5);
    EXPECT_NEAR(object->GetPosition().x - start.x, 0, 1e-3f);
    EXPECT_NEAR(object->GetPosition().y - start.y, 5, 0.2f) << "its right points up";
    firework->Pause();
    RunFor(1);
    EXPECT_TRUE(firework) << "a pause holds its time";
    firework->spinSpeed = Math::Pi;
    firework->Resume();
    // The spin is in radians per second: Pi for 0.25 s is 45 degrees. The firework has now lived
    // 0.5 + 0.25 s, so another 0.3 s takes it past its lifetime of 1.
    RunFor(0.25);
    EXPECT_NEAR(Math::DeltaAngle(90, object->GetLocalEulerAngles().z), 45, 2);
    RunFor(0.3);
    EXPECT_FALSE(firework);
}

}
}
