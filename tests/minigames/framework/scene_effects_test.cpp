/*
 * Runs limb posing, a camera shake and two camera backgrounds in small live scenes and checks
 * where things end up. The limb, shake and plane checks let frames pass before reading positions,
 * because those effects act during frames; the gradient background is checked straight after
 * spawning. One limb is steered through a series of targets, so each step starts from the state
 * the last one left.
 */
#include "minigames/framework/effects/limb_constraint.h"
#include "minigames/framework/effects/scene_effects.h"
#include "minigames/framework/util/camera_util.h"
#include "support/engine_test.h"

namespace Dudu {
namespace {

class SceneEffectsTest : public EngineTest {
protected:
    // Stands three joints at y 0, -1 and -2, as a chain or as siblings under the limb's object.
    // ApplyBind must follow the placing: the pose it binds is the one a weight of 0 returns to.
    static Ref<IK::LimbConstraint> SpawnLimb(bool isParented) {
        const Ref<IK::LimbConstraint> limb = Spawn<IK::LimbConstraint>();
        Ref<SceneObject> parent = limb->GetObject();
        Vector3 position;
        for (Ref<SceneObject>* joint : {&limb->limb1, &limb->limb2, &limb->limb3}) {
            *joint = Spawn("name: Joint", parent);
            (*joint)->SetPosition(std::exchange(position, position + Vector3::Down));
            parent = isParented ? *joint : parent;
        }
        limb->ApplyBind();
        return limb;
    }
};

TEST_F(SceneEffectsTest, LimbsReachStretchAndBlendBackToTheirBindPose) {
    for (const bool isParented : {true, false}) {
        const Ref<IK::LimbConstraint> limb = SpawnLimb(isParented);
        const auto expectAt = [&](Ref<SceneObject> joint, Vector3 position) {
            RunFrames();
            EXPECT_LT(Vector3::Distance(joint->GetPosition(), position), 0.01f) << isParented;
        };
        // Both bones are 1 long, so the middle joint can serve this target from (0, -1) or (1, 0);
        // isFlipped picks the second.
        limb->target = {1, -1, 0};
        expectAt(limb->limb3, limb->target);
        expectAt(limb->limb2, {0, -1, 0});
        limb->isFlipped = true;
        expectAt(limb->limb2, {1, 0, 0});
        // A target on the root gives no direction to bend in, so the last bend has to hold.
        limb->target = {};
        expectAt(limb->limb2, {1, 0, 0});
        // Two bones of 1 reach 2 towards a target 4 away, unless stretching is on.
        limb->target = {4, 0, 0};
        expectAt(limb->limb3, {2, 0, 0});
        limb->isScaleStretched = true;
        expectAt(limb->limb3, limb->target);
        limb->usesWeight = true;
        limb->weight = 0;
        expectAt(limb->limb3, {0, -2, 0});
    }
}

TEST_F(SceneEffectsTest, AShakeEndsWhereItBegan) {
    const Ref<SceneObject> object = Spawn(
        "{position: [5, 0, 0], components: {Dudu.CameraShakeEffect: {offsetMinX: 1, offsetMaxX: 1, duration: 0.25}}}");
    // Equal minimum and maximum fix the shift at 1 and leave its sign open, hence the absolute
    // value.
    RunFrames(2);
    EXPECT_FLOAT_EQ(std::abs(object->GetPosition().x - 5), 1);
    RunFor(0.3);
    EXPECT_EQ(object->GetPosition(), Vector3(5, 0, 0));
    EXPECT_FALSE(object->GetComponent<CameraShakeEffect>());
}

TEST_F(SceneEffectsTest, BackgroundsLieBehindTheMainCameraAndFillItsView) {
    const Ref<Camera> camera =
        Spawn(
            "{tag: MainCamera, position: [3, 2, -10], components: {Camera: {orthographic: true}}}")
            ->GetComponent<Camera>();
    // The requested layer 40 comes out as 31, which the main camera leaves to the background's own
    // camera.
    Spawn("components: {Dudu.CameraGradientBackground: {gradientLayer: 40}}");
    EXPECT_FALSE(camera->GetLayers().Contains(31));
    EXPECT_EQ(Camera::GetAll().front()->GetLayers(), LayerMask::Of(31));

    const Ref<SceneObject> plane =
        Spawn("components: {MeshRenderer: {}, Dudu.CameraSpriteBackgroundPlane: {}}");
    RunFrames();
    const Bounds bounds = plane->GetComponent<MeshRenderer>()->GetBounds();
    EXPECT_EQ(bounds.Max().XY(), camera->ViewportToWorldPoint({1, 1, 10}).XY());
}

}
}
