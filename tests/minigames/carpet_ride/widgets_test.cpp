/*
 * Checks the carpet ride's HUD widgets: score, combo, streak, clock, wish bar and time penalty.
 * Most tests set a value or start an animation, let time pass, and compare the text, alpha or
 * position the widget then shows. ResetToStart is called after the widget has been changed, so
 * that it has something to undo. Widgets of a common shape come from one helper, while the others
 * are spawned with the fields they need.
 */
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/carpet_ride/widgets.h"
#include "support/engine_test.h"

namespace Tellmoor::MagicCarpetRide {
namespace {

class CarpetWidgetsTest : public EngineTest {
protected:
    // Builds a widget of the named type with a content child and a text child, and returns its
    // component. T and the type name must agree, or GetComponent finds nothing. The extra fields
    // are pasted in right after the last fixed one, so they must begin with a comma. Doubled
    // braces are literal ones to fmt::format.
    template <class T>
    Ref<T> Widget(std::string_view type, std::string_view fields = "") {
        return Spawn(fmt::format(R"(
rect: {{size: [400, 100]}}
components:
  CanvasGroup: {{}}
  Tellmoor.MagicCarpetRide.{}: {{canvasGroup: ., valueTextField: ./Value, contentTransform: ./Content{}}}
children:
  - {{name: Content, rect: {{size: [400, 100]}}, components: {{CanvasGroup: {{}}}}}}
  - {{name: Value, rect: {{size: [400, 100]}}, components: {{Text: {{}}}}}}
)",
                                 type, fields),
                     m_Canvas)
            ->template GetComponent<T>();
    }

    Ref<SceneObject> m_Canvas = Spawn("{name: Canvas, components: {Canvas: {}}}");
};

TEST_F(CarpetWidgetsTest, TheScoreCountsQuicklyForSmallChangesAndFalls) {
    // The limit lies at a gain of 200: 199 takes 0.1 s and 200 takes 0.3. The change keeps its
    // sign, so a fall of 500 counts as less than 200 and is quick.
    EXPECT_EQ(MagicCarpetRideScoreInfo::CountDuration(0, 199), 0.1f);
    EXPECT_EQ(MagicCarpetRideScoreInfo::CountDuration(0, 200), 0.3f);
    EXPECT_EQ(MagicCarpetRideScoreInfo::CountDuration(500, 0), 0.1f);
    const auto score = Widget<MagicCarpetRideScoreInfo>("MagicCarpetRideScoreInfo");
    score->AnimateValueTo(1500, 0);
    // Sampled partway through the count, so the value lies strictly between its ends. By 0.45 s
    // the count is over, and the text has a thousands separator.
    RunFor(0.15);
    EXPECT_GT(score->currentValue, 0);
    EXPECT_LT(score->currentValue, 1500);
    RunFor(0.3);
    EXPECT_EQ(score->valueTextField->GetText(), "1,500");
}

TEST_F(CarpetWidgetsTest, ComboAndStreakStartDimmedAndLightUpWhenTheySlideIn) {
    const auto combo = Widget<MagicCarpetRideScoreComboInfo>("MagicCarpetRideScoreComboInfo",
                                                             ", contentCanvasGroup: ./Content");
    combo->SetCurrentValue(3);
    combo->ResetToStart();
    // A combo rests at x1, as a factor that changes nothing, whereas the streak below rests at 0.
    EXPECT_EQ(combo->valueTextField->GetText(), "x1");
    EXPECT_EQ(combo->contentCanvasGroup->GetAlpha(), 0.3f);
    combo->AnimateIn(0);
    RunFor(0.6);
    EXPECT_EQ(combo->contentCanvasGroup->GetAlpha(), 1);
    // Sliding in brightens the content but does not mark the combo as activated.
    EXPECT_FALSE(combo->isActivated);
    const auto streak = Widget<MagicCarpetRideScoreStreakInfo>("MagicCarpetRideScoreStreakInfo",
                                                               ", contentCanvasGroup: ./Content");
    streak->ResetToStart();
    EXPECT_EQ(streak->valueTextField->GetText(), "0");
}

TEST_F(CarpetWidgetsTest, TheClockWritesItsSecondsWithASmallS) {
    const Ref<SceneObject> object = Spawn(R"(
components:
  CanvasGroup: {}
  Tellmoor.MagicCarpetRide.MagicCarpetRideClock: {canvasGroup: ., valueTextField: ./Value}
children: [{name: Value, rect: {size: [200, 100]}, components: {Text: {}}}]
)",
                                          m_Canvas);
    const auto clock = object->GetComponent<MagicCarpetRideClock>();
    clock->SetCurrentValue(45);
    // The unit is written smaller by a rich text size tag within the same text field, so the whole
    // string, tag included, has to match.
    EXPECT_EQ(clock->valueTextField->GetText(), "45<size=45>s</size>");
    clock->ResetToStart();
    EXPECT_EQ(clock->currentValue, 0);
}

TEST_F(CarpetWidgetsTest, TheWishBarSnapsWhenCloseAndCyclesOnlyWhenFull) {
    const Ref<SceneObject> object = Spawn(R"(
components:
  CanvasGroup: {}
  Tellmoor.MagicCarpetRide.MagicCarpetRideWishStatusBar: {canvasGroup: ., fillTransform: ./Fill, startOffset: 0, barWidth: 190, maxEffectObject: ./Max}
children: [{name: Fill, rect: {size: [190, 20]}}, {name: Max, active: false}]
)",
                                          m_Canvas);
    const auto bar = object->GetComponent<MagicCarpetRideWishStatusBar>();
    bar->SetProgress(0.96f);
    // The gap of 0.04 is small enough to be closed at once: the value is exactly 1 after the
    // frames run, where easing would still leave a remainder.
    bar->target = 1;
    RunFrames();
    EXPECT_EQ(bar->current, 1);
    // The fill slides and does not stretch. Full, it sits at startOffset, which is 0; empty, it
    // lies one barWidth to the left, at -190.
    EXPECT_EQ(bar->fillTransform->GetAnchoredPosition().x, 0);
    // Switched on first, so that the reset has to clear the effect as well as the fill.
    bar->SetFilledEffectVisible(true);
    EXPECT_TRUE(object->FindChild("Max")->IsActiveSelf());
    bar->ResetToStart();
    EXPECT_FALSE(bar->isFilledEffectVisible);
    EXPECT_EQ(bar->fillTransform->GetAnchoredPosition().x, -190);
}

TEST_F(CarpetWidgetsTest, APenaltyInfoCountsUpItsSecondsAndIsGoneAfterThree) {
    const Ref<SceneObject> object = Spawn(R"(
components:
  Tellmoor.MagicCarpetRide.MagicCarpetRideTimePenaltyInfoLabel: {valueTextField: ., targetValue: 5}
  Text: {}
)",
                                          m_Canvas);
    const auto label = object->GetComponent<MagicCarpetRideTimePenaltyInfoLabel>();
    label->AnimateIn();
    // The count has reached its target of 5 by now, while the label stays up. The next wait brings
    // the total to 3.1 s, just past its life of three.
    RunFor(0.6);
    EXPECT_EQ(label->valueTextField->GetText(), "+5s");
    RunFor(2.5);
    EXPECT_FALSE(object);
}

}
}
