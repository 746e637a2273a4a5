/*
 * Runs two tutorial markers, a pulsing highlight and a bobbing arrow, frame by frame and compares
 * the ranges they sweep with their settings. Each test spawns its object from YAML, samples it
 * over 120 frames, then pauses it and expects the sampled value to stand still. The ranges come
 * from the lowest and highest samples, so those frames have to cover a whole swing.
 */
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/tutorial/tutorial_highlight_area.h"
#include "support/engine_test.h"

namespace Dudu {
namespace {

class TutorialTest : public EngineTest {};

TEST_F(TutorialTest, HighlightAreaPulsesItsOwnColoursAndHoldsInAPause) {
    const auto area = Spawn(R"(
components:
  Dudu.TutorialHighlightArea: {id: move area, pulseSpeed: 6, borderAlpha: 0.7, borderPulseOffset: 0.3,
                               fillAlpha: 0.3, fillPulseOffset: 0.1, borderRenderer: ./Border,
                               fillRenderer: ./Fill}
children:
  - {name: Border, components: {SpriteRenderer: {color: '#FF8A3D'}}}
  - {name: Fill, components: {SpriteRenderer: {color: '#FFC933'}}})");
    const auto border = area->FindChild("Border")->GetComponent<SpriteRenderer>();
    const auto fill = area->FindChild("Fill")->GetComponent<SpriteRenderer>();
    std::vector<float> borderAlphas;
    std::vector<float> fillAlphas;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        borderAlphas.push_back(border->GetColor().a);
        fillAlphas.push_back(fill->GetColor().a);
        // Only the alpha may move: with it set to 1, the border must still have the colour its
        // renderer was spawned with.
        EXPECT_EQ(border->GetColor().WithAlpha(1), Color::FromRgb(0xFF8A3D));
    }
    // The border swings 0.3 either side of 0.7, so from 0.4 to 1.0, and the fill 0.1 either side
    // of 0.3, so from 0.2 to 0.4.
    EXPECT_NEAR(std::ranges::min(borderAlphas), 0.4f, 0.01f);
    EXPECT_NEAR(std::ranges::max(borderAlphas), 1.0f, 0.01f);
    EXPECT_NEAR(std::ranges::min(fillAlphas), 0.2f, 0.01f);
    EXPECT_NEAR(std::ranges::max(fillAlphas), 0.4f, 0.01f);

    const auto highlight = area->GetComponent<TutorialHighlightArea>();
    EXPECT_EQ(highlight->id, "move area");
    highlight->Pause();
    const float held = border->GetColor().a;
    RunFrames(10);
    EXPECT_EQ(border->GetColor().a, held);
    highlight->Resume();
    RunFrames(3);
    EXPECT_NE(border->GetColor().a, held);

    highlight->SetIsActive(false);
    EXPECT_FALSE(area->IsActive());
}

TEST_F(TutorialTest, APointerArrowBobsAboveItsPlaceLookingTheWayTheCameraLooks) {
    const Ref<SceneObject> camera =
        Spawn("{name: Main Camera, tag: MainCamera, position: [0, 10, -10], "
              "rotation: [45, 30, 0], components: {Camera: {}}}");
    const Ref<TutorialPointerArrow> arrow =
        Spawn("{name: Pointer, position: [2, 0, 3], components: "
              "{Dudu.TutorialPointerArrow: {contentTransform: ./Arrow, "
              "bounceSpeed: 2, bounceHeight: 0.5}}, children: [{name: Arrow, position: [0, 1, "
              "0]}]}")
            ->GetComponent<TutorialPointerArrow>();
    const Ref<SceneObject> content = arrow->contentTransform;
    float lowest = 10, highest = -10;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        lowest = std::min(lowest, content->GetLocalPosition().y);
        highest = std::max(highest, content->GetLocalPosition().y);
    }
    // The child starts at height 1 and bounceHeight 0.5 lifts it to 1.5, so the swing lies above
    // its start instead of around it.
    EXPECT_NEAR(lowest, 1, 0.05f) << "it bobs up from where it stands";
    EXPECT_NEAR(highest, 1.5f, 0.05f);
    EXPECT_LT(Vector3::Angle(arrow->GetObject()->GetForward(), camera->GetForward()), 0.5f);

    arrow->Pause();
    const float held = content->GetLocalPosition().y;
    RunFor(0.5);
    EXPECT_EQ(content->GetLocalPosition().y, held) << "still while the game is paused";
}

}
}
