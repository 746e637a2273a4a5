/*
 * Spawns small objects from YAML text, lets a set number of frames or seconds pass and checks what
 * the hub's scenery components did. Results are read where they end up: in shader globals,
 * materials, mesh data, positions, the time scale and the log. SpawnFigure builds the skinned
 * figures for the joint test, while the other tests build their objects in place.
 */
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer/pointers.h"
#include "hub/scenery/joint_remapper.h"
#include "hub/scenery/offset_follower.h"
#include "hub/scenery/post_processors.h"
#include "hub/scenery/scene_transition.h"
#include "hub/scenery/trail_arc_renderer.h"
#include "support/engine_test.h"

using namespace Hub;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SceneryTest : public EngineTest {
protected:
    /// The skin of a figure with those joints, of which one moves it.
    static Ref<SceneObject> SpawnFigure(std::string_view joints, std::string_view used) {
        // Doubled braces come out of fmt::format as single ones; the two plain pairs take the
        // joints and the used joint. The result is the Skin child, so callers reach Root and the
        // figure through its parent.
        return Spawn(fmt::format(R"(
name: Figure
children:
  - name: Root
  - name: Skin
    components:
      SkinnedMeshRenderer: {{root: ../Root, mesh: {{bones: {}, shapes: [{{box: 1, bone: {}}}]}}}})",
                                 joints, used))
            ->FindChild("Skin");
    }
};

}

TEST_F(SceneryTest, SceneLightingSharesTheLightAndLeavesNoOverrideBehind) {
    const Ref<SceneObject> sun = Spawn(
        "components: {Light: {}, Hub.SceneLighting: {overrideCharacterLight: true, characterLightIntensity: 0.7}}");
    const Ref<SceneObject> fill = Spawn("components: {Light: {}, Hub.CharacterLight: {}}");
    EXPECT_FLOAT_EQ(ShaderGlobals().GetColor("QO_CharacterLightColor").r, 0.7f);
    // The 0.7 goes to the shader's character light and the remaining 0.3 to the light itself, so
    // the two add up to 1.
    EXPECT_FLOAT_EQ(fill->GetComponent<Light>()->GetIntensity(), 0.3f);
    EXPECT_FALSE(
        sun->GetComponent<Light>()->GetLayers().Contains(Layers::FromName("AvatarCustomiser")));

    // Shader globals outlive the object that set them, so the component has to clear its keyword
    // when it is switched off.
    sun->SetActive(false);
    EXPECT_FALSE(ShaderGlobals().IsKeywordOn("QO_OVERRIDE_CHAR_LIGHT_COLOR"));
}

TEST_F(SceneryTest, ARippleDiesInIts103rdUnpausedFrame) {
    const auto ripple = Spawn<RipplePostProcessor>();
    ripple->Pause();
    // These 20 frames must not count: 123 frames pass in all, and the ripple ends after the 103
    // that were not paused.
    RunFrames(20);
    ripple->Resume();
    RunFrames(102);
    EXPECT_TRUE(ripple->IsEnabled());
    RunFrames();
    EXPECT_FALSE(ripple->IsEnabled());
}

TEST_F(SceneryTest, ASparkleTakesTheItemsPlaceOnItsZeroAxesAndGoesWithIt) {
    const Ref<SceneObject> item = Spawn(R"(
position: [3, 9, 5]
components:
  Hub.ShinyItemScript: {fxTemplate: {name: Sparkle}, adjustPosition: [0, 2, 0]})");
    RunFrames(3);
    const Ref<SceneObject> sparkle = FindObject("Sparkle");
    ASSERT_TRUE(sparkle);
    // An axis of adjustPosition that is not zero replaces the item's value and is not added to it:
    // y is 2, not 9 or 11, while x and z keep the item's 3 and 5.
    EXPECT_EQ(sparkle->GetPosition(), Vector3(3, 2, 5));
    item->SetActive(false);
    EXPECT_FALSE(sparkle->IsActive());
}

TEST_F(SceneryTest, WaterSlidesItsNamedPlanesAndReportsHavingNone) {
    const Ref<SceneObject> sea = Spawn(R"(
components: {Hub.WaterGroup: {nameToFind: Wave, waveSpeed: 2, waveDirection: [1, 0]}}
children: [{name: Wave, components: {MeshRenderer: {mesh: {plane: [1, 1]}}}}])");
    Spawn("components: {Hub.WaterGroup: {nameToFind: Foam}}");
    const auto offset = [&] {
        return sea->GetComponentInChildren<Renderer>()->GetMaterial()->GetTextureOffset();
    };
    RunFrames(1);
    const Vector2 first = offset();
    // The offset is speed times the clock's reading, not a sum that starts at zero with the
    // object, so it is already 2 * Time::Now() after one frame.
    EXPECT_NEAR(first.x, 2 * Time::Now(), 0.01) << "by the game's clock";
    RunFor(1);
    EXPECT_NEAR(offset().x - first.x, 2, 0.1);
    EXPECT_EQ(offset().y, 0);
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("Foam")));
}

TEST_F(SceneryTest, ATransitionStopsTheGameUntilTheNextSceneIsThere) {
    AddContent("next.scene.yaml", "name: Next\nobjects: []");
    const auto transition =
        Instantiate<SceneTransition>(Assets::Load<Template>("hub/scenery/scene_transition"));
    transition->ChangeScenes("Next", true, true);
    EXPECT_EQ(Time::GetScale(), 0);
    EXPECT_FALSE(Pointers::IsEnabled());

    // The time scale is 0 from here until the next scene is there, so the transition has to
    // advance by unscaled time or it would wait for ever.
    RunFor(2);
    EXPECT_EQ(Scenes::GetActive()->GetName(), "Next");
    EXPECT_EQ(Time::GetScale(), 1);
    EXPECT_TRUE(Pointers::IsEnabled());
    EXPECT_FALSE(transition->GetObject()->FindChild("View")->IsActive());
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("Transition out")));
}

TEST_F(SceneryTest, AFigureLooksTheWayItCrossesTheScreenAndKeepsItsSideWhenHeadOn) {
    struct Case {
        float cameraTurn;
        bool drawnFacingRight;
        bool mirroredGoingRight;
    };
    // mirroredGoingRight is about a step along world +x. A camera turned by 180 degrees sees that
    // step go left, so a sprite drawn facing right must be flipped; one drawn facing left is
    // flipped under the unturned camera.
    for (const Case& seen : {Case{0, true, false}, Case{180, true, true}, Case{0, false, true}}) {
        SCOPED_TRACE(
            fmt::format("camera {}, drawn right {}", seen.cameraTurn, seen.drawnFacingRight));
        const Ref<SceneObject> camera = Spawn(
            fmt::format("{{rotation: [0, {}, 0], components: {{Camera: {{}}}}}}", seen.cameraTurn));
        const Ref<SceneObject> flier = Spawn(fmt::format(
            "{{position: [0, 0, 5], components: {{SpriteRenderer: {{sprite: \"emoji:🐉\", facesCamera: "
            "true}}, Hub.FaceHeading: {{drawnFacingRight: {}}}}}}}",
            seen.drawnFacingRight));
        const auto sprite = flier->GetComponent<SpriteRenderer>();
        const auto flyBy = [&](Vector3 step) {
            flier->SetPosition(flier->GetPosition() + step);
            RunFrames();
            return sprite->IsFlippedX();
        };
        // A frame passes before the first step, so that the step is measured from a place the
        // component has already seen.
        RunFrames();
        EXPECT_EQ(flyBy({1, 0, 0}), seen.mirroredGoingRight);
        EXPECT_EQ(flyBy({-0.5f, 0, 0.5f}), !seen.mirroredGoingRight);
        // Flying almost straight at the camera, a little to the right, it keeps its last side.
        EXPECT_EQ(flyBy({0.1f, 0, -1}), !seen.mirroredGoingRight);
        // Both go before the next case, or its flier could be judged by the old camera.
        Destroy(camera);
        Destroy(flier);
        RunFrames();
    }
}

TEST_F(SceneryTest, AFollowerVisitsTheBossAndFollowsItsPlayerAgain) {
    const Ref<SceneObject> player = Spawn("name: Player");
    const Ref<SceneObject> boss = Spawn("position: [40, 0, 30]");
    const auto follower = Spawn("{position: [0, 5, -8], components: {Camera: {}}}")
                              ->AddComponent<scrFollower_TransformOffset>();
    follower->target = player;
    RunFrames(2);

    follower->InitiliaseBossEntrance(boss, 2, 35, false);
    RunFor(1.9);
    // The follower keeps its offset of (0, 5, -8) from whatever it watches: the boss at (40, 0,
    // 30) gives (40, 5, 22), and later the player at (7, 0, 0) gives (7, 5, -8).
    EXPECT_LT(Vector3::Distance(follower->GetObject()->GetPosition(), {40, 5, 22}), 1);
    RunFor(4);
    player->SetPosition({7, 0, 0});
    RunFrames();
    EXPECT_EQ(follower->GetObject()->GetPosition(), Vector3(7, 5, -8));
}

TEST_F(SceneryTest, ALongTrailKeepsItsNewestPointsAndRemovesItselfOnceEnded) {
    const auto trail = Spawn<TrailArcRenderer>();
    trail->colors = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)};
    trail->faceCamera = false;
    for (int step = 0; step < 200; ++step) {
        trail->GetObject()->SetPosition({0, 0, float(step)});
        RunFrames();
    }
    const MeshData data = trail->GetComponentInChildren<MeshRenderer>()->GetMesh()->GetData();
    EXPECT_LE(data.positions.size(), TrailArcRenderer::MaxSavedPoints * 4 * 2);
    // The mesh runs from the oldest kept point to the newest. The trail went from z 0 to 199, so a
    // front beyond 130 shows that the early points were dropped. Colours run the other way: the
    // first in the list belongs to the newest end.
    EXPECT_GT(data.positions.front().z, 130);
    EXPECT_GT(data.positions.back().z, 195);
    EXPECT_EQ(data.colors.front(), Color(0, 0, 1));
    EXPECT_EQ(data.colors.back(), Color(1, 0, 0));

    trail->SetEmissionEnabled(false);
    RunFor(0.8);
    EXPECT_TRUE(trail);
    RunFor(0.5);
    EXPECT_FALSE(trail);
}

TEST_F(SceneryTest, JointsAreRemappedByNameOrNotAtAll) {
    const Ref<SceneObject> main =
        SpawnFigure("{Hips: [0, 0, 0], Arm: [1, 0, 0], Head: [0, 1, 0]}", "Hips");
    // Head is the second joint here but the third in main, so a remap that went by index would
    // bind the hat to Arm.
    const Ref<SceneObject> hat = SpawnFigure("{Hips: [0, 0, 0], Head: [0, 1, 0]}", "Head");
    const Ref<SceneObject> tail = SpawnFigure("{Hips: [0, 0, 0], Tail: [0, 0, -1]}", "Tail");

    EXPECT_TRUE(SkinnedMeshJointRemapper::RemapSkinnedMeshRendererJoints(main, hat));
    const auto renderer = hat->GetComponent<SkinnedMeshRenderer>();
    // Goes from a vertex's weight through the bone list to the object, so the check holds whether
    // the remap rewrites the indices or the list.
    const int joint = renderer->GetMesh()->GetData().boneWeights.front().indices[0];
    EXPECT_EQ(renderer->GetBones().at(joint), main->GetParent()->FindDescendant("Head"));
    EXPECT_FALSE(hat->GetParent()->FindChild("Root"));

    // Main has no Tail, so the remap refuses the whole skin and leaves its own Root in place.
    EXPECT_FALSE(SkinnedMeshJointRemapper::RemapSkinnedMeshRendererJoints(main, tail));
    EXPECT_TRUE(tail->GetParent()->FindChild("Root"));
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("Tail")));
}
