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
        EXPECT_EQ(border->GetColor().WithAlpha(1), Color::FromRgb(0xFF8A3D));
    }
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

}
}
