/*
 * Tries four helpers of the islands on small spawned scenes: questions put to the player, the
 * screen fade, scenery that fades near the camera and random points in discs. Each test spawns
 * what it needs and then moves time on by frames or seconds, so what is checked between two such
 * steps is the state the calls left at once.
 */
#include "support/engine_test.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "world/fading/fade_manager.h"
#include "world/interaction/confirm_manager.h"
#include "world/interaction/random_points.h"

using namespace World;
using IslandHelpersTest = EngineTest;

TEST_F(IslandHelpersTest, QuestionsAreAskedOneAtATimeInOrder) {
    Spawn("components: {World.ConfirmManager: {confirmTemplate: world/kit/confirm_prompt}}");
    std::string answers;
    // The text is captured by value because the parameter is gone by the time an answer runs the
    // action.
    const auto note = [&](const char* text) {
        return Action<>(Forever, [&, text] { answers += text; });
    };
    ConfirmManager::Instance()->Confirm(note("a"), "A");
    ConfirmManager::Instance()->Confirm(note("b"), note("!b"), "B");
    ConfirmManager::Instance()->Confirm(note("c"), "C");

    // A is refused and has no action for that, so it adds nothing; B's refusal adds "!b" and C's
    // consent "c", which makes "!bc".
    for (const auto& [title, choice] : {std::pair("A", false), {"B", false}, {"C", true}}) {
        const auto showing = FindComponents<ConfirmScreen>();
        ASSERT_EQ(showing.size(), 1u);
        EXPECT_EQ(showing[0]->GetTitle()->GetText(), title);
        showing[0]->Choose(choice);
        RunFrames();
    }
    EXPECT_EQ(answers, "!bc");
}

TEST_F(IslandHelpersTest, AFadeDropsASecondRequestAndCallsItsListenersOnce) {
    const auto cover =
        Spawn("{rect: fill, components: {Image: ~, World.FadeManager: {fadeImage: .}}}")
            ->GetComponent<Image>();
    RunFrames();
    const Ref<FadeManager> fader = FadeManager::Instance();
    std::string moments;
    fader->OnPeakFade.Add(Forever, [&] { moments += "peak "; });
    fader->OnFinishFade.Add(Forever, [&] { moments += "end"; });

    fader->Fade(0, 1);
    // Asked for while the first fade still runs, so it is dropped: the cover stays white and the
    // peak is noted once.
    fader->Fade(Color::Black);
    EXPECT_EQ(moments, "peak ");
    EXPECT_EQ(cover->GetColor(), Color::White);
    RunFor(0.5);
    EXPECT_NEAR(cover->GetColor().a, 0.5f, 0.05f);
    RunFor(0.6);
    EXPECT_FALSE(cover->IsEnabled());

    // This fade runs to its end, yet adds nothing to the moments: the listeners were let go after
    // the first, although they were added with Forever.
    fader->Fade(Color::Black);
    RunFor(1.2);
    EXPECT_EQ(moments, "peak end");
}

TEST_F(IslandHelpersTest, SceneryFadesWhileTheCameraIsClose) {
    const Ref<SceneObject> camera = Spawn("{position: [0, 0, 2], components: {Camera: ~}}");
    const auto tree = Spawn("components: {MeshRenderer: {mesh: {ball: 1}}, "
                            "World.FadeAssetCloseToCam: {m_meshes: [.]}}")
                          ->GetComponent<MeshRenderer>();
    const auto opacityAfter = [&](double seconds) {
        RunFor(seconds);
        return tree->GetSharedMaterial()->GetFloat("_AlphaFade", 1);
    };
    EXPECT_NEAR(opacityAfter(0.5), 0.5f, 0.05f);
    // After 1.1 seconds in all the fade is complete; with the camera moved off, 1.2 seconds are
    // enough to undo it.
    EXPECT_EQ(opacityAfter(0.6), 0);
    camera->SetPosition({0, 0, 10});
    EXPECT_EQ(opacityAfter(1.2), 1);
}

TEST_F(IslandHelpersTest, DiscsAreTakenInTurnFromTheSecond) {
    const auto discs = Spawn(R"(
components:
  World.MultiPointInRadius:
    m_UseRoundRobinSelection: true
    m_Circles: [{Centre: [10, 1, 0], Radius: 1}, {Centre: [20, 2, 0], Radius: 1}, {Centre: [30, 3, 0], Radius: 1}])")
                           ->GetComponent<IRandomPointGenerator>();
    // Each disc has its own height, so y tells which one was used; the fourth point shows the turn
    // wrapping round to the second disc.
    for (const float disc : {2, 3, 1, 2}) {
        const Vector3 point = discs->GetRandomPoint();
        EXPECT_EQ(point.y, disc);
        EXPECT_LE(Vector3::Distance(point, {10 * disc, disc, 0}), 1);
    }
    EXPECT_EQ(Spawn<MultiPointInRadius>()->GetRandomPoint(), Vector3::Zero);
    EXPECT_FALSE(Spawn<PointInRadius>()->CircleContainsPoint(Vector3::Up));
}
