/*
 * Drives the How2Make score counter and progress bar on spawned scenes and reads back what they
 * show. SetUp gives the counter digit objects that carry their number in their name, so Shown can
 * read the score without a picture. The bar's test builds its own scene on the slot template
 * registered there too. Time passes through RunFor and RunFrames, so a check placed before them
 * sees the state right after a call.
 */
#include "engine/ui/canvas/canvas.h"
#include "minigames/vornash/character_builder/score_screens.h"
#include "support/engine_test.h"

namespace Vornash::How2Make {
namespace {

class ScoreScreensTest : public EngineTest {
protected:
    void SetUp() override {
        AddContent("test/slot.template.yaml", R"(
name: Slot
components:
  RectTransform: {sizeDelta: [100, 100]}
  Vornash.How2Make.How2MakeProgressItem: {contentObject: ./Face, statusGoodObject: ./Good}
children:
  - {name: Face, components: {RectTransform: {sizeDelta: [100, 100]}}}
  - {name: Good, active: false, components: {RectTransform: {sizeDelta: [40, 40]}}}
)");
        std::string digits;
        for (int digit = 0; digit < 10; ++digit) {
            AddContent(fmt::format("test/digit_{}.template.yaml", digit),
                       fmt::format("name: Digit {}\n", digit));
            // Doubled braces come out single, so digit 3 adds {num: 3, Template: test/digit_3}.
            // YAML allows the comma left at the end of the list.
            digits += fmt::format("{{num: {0}, Template: test/digit_{0}}}, ", digit);
        }
        m_Score = Spawn(fmt::format(R"(
name: Score
components:
  Vornash.How2Make.How2MakeScoreResult:
    NumTemplates: [{}]
    numContainerObject: ./Counter
    numTransforms: [./Counter/Tens, ./Counter/Units, ./Counter/Tenths]
    numDotObject: ./Counter/Point
children:
  - name: Counter
    children: [{{name: Tens, position: [-1, 0, 0]}}, {{name: Units}}, {{name: Point}}, {{name: Tenths, position: [1, 0, 0]}}]
)",
                                    digits))
                      ->GetComponent<How2MakeScoreResult>();
    }

    std::string Shown() const {
        std::string shown;
        // SetValue fills these places with objects named like "Digit 7", whose last letter is the
        // figure. Before the first SetValue the names are Tens, Units and Tenths, which would read
        // as "sss".
        for (const Ref<SceneObject>& slot : m_Score->numTransforms)
            shown += slot->GetName().back();
        if (m_Score->numDotObject->IsActiveSelf())
            shown.insert(2, ".");
        return shown;
    }

    Ref<How2MakeScoreResult> m_Score;
};

TEST_F(ScoreScreensTest, TheCounterShowsOneDecimalAndAHundredWithoutItsPoint) {
    // Values round to tenths before they are split, so 9.96 carries over to 10.0. From 99.95 up
    // the three places hold 1, 0 and 0 with the point hidden, and values beyond 0 to 100 stop at
    // the ends.
    const std::pair<float, const char*> cases[] = {
        {0, "00.0"},     {7.25f, "07.3"}, {56.04f, "56.0"}, {9.96f, "10.0"},
        {99.95f, "100"}, {100, "100"},    {140, "100"},     {-3, "00.0"},
    };
    for (const auto& [value, shown] : cases) {
        m_Score->SetValue(value);
        EXPECT_EQ(Shown(), shown) << value;
    }
    m_Score->SetValue(56);
    const Ref<SceneObject> tens = m_Score->numTransforms[0];
    // Going from 56.0 to 57.5 keeps the 5 and swaps the other two digits. The new tenths digit
    // must take over the old one's place at x = 1.
    m_Score->SetValue(57.5f);
    EXPECT_EQ(m_Score->numTransforms[0], tens) << "an unchanged digit is left alone";
    EXPECT_NEAR(m_Score->numTransforms[2]->GetLocalPosition().x, 1, 1e-5);
}

TEST_F(ScoreScreensTest, TheCountUpTakesFourSecondsForAFullScore) {
    std::vector<float> seen;
    bool done = false;
    m_Score->AnimateToValue(100, 0, {Forever, [&](float value) { seen.push_back(value); }},
                            {Forever, [&] { done = true; }});
    RunFor(3.9);
    EXPECT_FALSE(done);
    EXPECT_LT(seen.back(), 100);
    RunFor(0.2);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(seen.back(), 100);
    EXPECT_EQ(Shown(), "100");

    done = false;
    m_Score->AnimateToValue(0, 0, {}, {Forever, [&] { done = true; }});
    RunFor(0.12);
    EXPECT_TRUE(done) << "a score of nothing is counted at once";
}

TEST_F(ScoreScreensTest, TheProgressBarRaisesOneSlotForEachAddedPart) {
    const auto bar = Spawn(R"(
name: Bar
components:
  Canvas: {}
  Vornash.How2Make.How2MakeProgressBar: {ProgressItemTemplate: test/slot, containerTransform: ./Row, maxWidth: 300}
children:
  - {name: Row, components: {RectTransform: {sizeDelta: [700, 100]}}}
)")
                         ->GetComponent<How2MakeProgressBar>();
    bar->SetItems(7);
    RunFrames(2);
    ASSERT_EQ(bar->progressItems.size(), 7u);
    // Seven slots of 100 fill a row of 700, which must scale by 300 / 700, about 0.43, to keep
    // within maxWidth.
    EXPECT_NEAR(bar->containerTransform->GetLocalScale().x, 300.0f / 700, 1e-4) << "shrunk to fit";

    const auto face = [&](int index) {
        return bar->GetItem(index)
            ->contentObject->GetComponent<RectTransform>()
            ->GetAnchoredPosition()
            .y;
    };
    EXPECT_FLOAT_EQ(face(0), -200);
    // Two calls in a row must raise slots 0 and 1, not the same slot twice, and leave slot 2
    // waiting 200 below.
    bar->PlayAnimateInNextSlot(0.2f);
    bar->PlayAnimateInNextSlot(0.2f);
    RunFor(0.7);
    EXPECT_NEAR(face(0), 0, 0.5);
    EXPECT_NEAR(face(1), 0, 0.5);
    EXPECT_FLOAT_EQ(face(2), -200);

    bar->GetItem(0)->AnimateInStatusResult(How2MakePartStatusType::GOOD, 0);
    EXPECT_TRUE(bar->GetItem(0)->statusGoodObject->IsActiveSelf());
    bar->SetItems(3);
    RunFrames();
    EXPECT_EQ(bar->containerTransform->GetChildren().size(), 3u);
}

}
}
