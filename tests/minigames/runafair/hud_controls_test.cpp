/*
 * Builds single HUD controls from small inline templates and drives them through their pointer
 * handlers, the space key and passing time. Each test counts callbacks, since the shared rule is
 * that a control reports an event once and stays silent when it is disabled, reset or already
 * leaving. Controls that close destroy their object, so those tests keep a reference to it and
 * check that it turns false.
 */
#include "engine/input/input_feed.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "minigames/runafair/hud_controls.h"
#include "support/engine_test.h"

namespace RunAFair {
namespace {

class FairHudControlsTest : public EngineTest {
protected:
    // A full press for code that polls keys: one frame sees the key down and another sees it up,
    // so two calls in a row count as two presses.
    static void PressSpace() {
        InputFeed::PressKey(Key::Space);
        RunFrames();
        InputFeed::ReleaseKey(Key::Space);
        RunFrames();
    }
};

TEST_F(FairHudControlsTest, AControlButtonLooksPressedAndSpeaksOnlyWhileItTakesPresses) {
    // The image starts half transparent, with alpha 80 in hex, while the pressed colour names no
    // alpha. A press that took over the whole colour would therefore turn the button opaque.
    const auto button = Spawn(R"(
rect: {size: [120, 120]}
components:
  Image: {color: '#FFFFFF80'}
  RunAFair.RunAFairPlayerControlButton: {backgroundImage: ./, pressedColor: '#FF8A3D'})")
                            ->GetComponent<RunAFairPlayerControlButton>();
    PressHandler& presses = *button;
    int downs = 0;
    button->onPressDown.Add(Forever, [&] { ++downs; });
    const float alpha = button->backgroundImage->GetAlpha();
    presses.OnPointerDown({});
    EXPECT_TRUE(button->isPressed);
    EXPECT_EQ(button->backgroundImage->GetColor(), Color::FromRgb(0xFF8A3D).WithAlpha(alpha))
        << "its alpha is kept";
    EXPECT_EQ(button->GetObject()->GetLocalScale().x, 0.95f);
    presses.OnPointerUp({});
    EXPECT_FALSE(button->isPressed);
    EXPECT_EQ(downs, 1);

    button->isInteractionEnabled = false;
    presses.OnPointerDown({});
    EXPECT_FALSE(button->isPressed);
    EXPECT_EQ(downs, 1);
    // The reset switches interaction back on and drops the listeners, so the next press changes
    // the look but the count stays at 1.
    button->ResetToStart();
    presses.OnPointerDown({});
    EXPECT_TRUE(button->isPressed);
    EXPECT_EQ(downs, 1) << "its listeners are gone";
}

TEST_F(FairHudControlsTest, TheTitleOpensBehindTheIrisAndStartsOnceForTwoPresses) {
    // The smallest iris the title can open with: a cover over everything and a hole that the
    // transition scales up from 0.1.
    AddContent("test/iris.template.yaml", R"(
name: Iris
rect: fill
components:
  Dudu.MaskTransition: {maskObject: ./Hole, backgroundObject: ./Cover, closedScale: 0.1}
  Dudu.MotionManager: {}
children:
  - {name: Cover, rect: fill, components: {Dudu.IrisCover: {maskObject: ../Hole}}}
  - {name: Hole, rect: {size: [100, 100]}})");
    const auto title = Spawn(R"(
name: Title
rect: fill
components:
  CanvasGroup: {}
  RunAFair.RunAFairTitleScreen: {MaskTransitionTemplate: test/iris, canvasGroup: ./, startButton: ./Start}
children:
  - name: Start
    rect: {size: [200, 100]}
    components: {CanvasGroup: {}, RunAFair.RunAFairStartButton: {canvasGroup: ./, contentTransform: ./}})")
                           ->GetComponent<RunAFairTitleScreen>();
    int closed = 0;
    int started = 0;
    title->AnimateIn(0, {});
    title->onClosed = {Forever, [&] { ++closed; }};
    title->onAmimateOutStarted = {Forever, [&] { ++started; }};
    // Comes while the iris is still opening and must be lost, not remembered for later.
    PressSpace();
    RunFor(0.5);
    EXPECT_FALSE(title->isInteractionEnabled) << "not before the iris is open";
    EXPECT_TRUE(title->GetObject()->FindChild("Iris"));
    // The iris finishes between the two checks, roughly 0.5 to 0.65 seconds in, and its object is
    // removed as soon as the title takes input.
    RunFor(0.15);
    EXPECT_TRUE(title->isInteractionEnabled);
    EXPECT_FALSE(title->GetObject()->FindChild("Iris"));

    PressSpace();
    PressSpace();
    // Three presses have been made by now: the first came too early and the third after the title
    // had begun to leave, so only the second counts.
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(title->canvasGroup->IsInteractable());
    EXPECT_EQ(closed, 0) << "it waits for its hide clip";
    // Held separately, because the title component goes away together with its object.
    const auto object = title->GetObject();
    // Sends the event that ends the hide clip, as no clip plays here. The closing callback runs at
    // once, and the object is gone a frame later.
    title->OnAnimEventTransitionOutComplete();
    EXPECT_EQ(closed, 1);
    RunFrames();
    EXPECT_FALSE(object);
}

TEST_F(FairHudControlsTest, TheStartButtonBreathesUntilItIsResetAndThenIgnoresClicks) {
    const auto button = Spawn(R"(
rect: {size: [200, 100]}
components: {RunAFair.RunAFairStartButton: {contentTransform: ./}})")
                            ->GetComponent<RunAFairStartButton>();
    int clicks = 0;
    button->onPressed.Add(Forever, [&] { ++clicks; });
    std::vector<float> widths;
    // Samples enough frames to catch both ends of the pulse, which swings a tenth to either side
    // of full size.
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        widths.push_back(button->GetObject()->GetLocalScale().x);
    }
    EXPECT_NEAR(std::ranges::min(widths), 0.9f, 0.01f);
    EXPECT_NEAR(std::ranges::max(widths), 1.1f, 0.01f);
    ClickHandler& handler = *button;
    handler.OnPointerClick({});
    button->ResetToStart();
    handler.OnPointerClick({});
    // Time for a pulse that was still running to change the scale again; it must stay at exactly
    // one.
    RunFor(0.5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->GetObject()->GetLocalScale(), Vector3::One);
}

TEST_F(FairHudControlsTest, TheBookWaitMessageShowsItsBookSlidesInAndGoesOnce) {
    AddContent("test/brinkwell_cover.template.yaml",
               "name: Brinkwell Cover\nrect: {size: [60, 80]}\n");
    const auto message = Spawn(R"(
rect: {size: [300, 120]}
components:
  CanvasGroup: {}
  RunAFair.RunAFairBookWaitMessage:
    canvasGroup: ./
    contentTransform: ./Content
    bookContainerTransform: ./Content
    BookTemplates: [{bookType: BRINKWELL, Template: test/brinkwell_cover}]
children: [{name: Content, rect: {size: [300, 120], at: [20, 0]}}])")
                             ->GetComponent<RunAFairBookWaitMessage>();
    const auto content = message->GetObject()->FindChild("Content")->GetRect();
    message->SetContent(BookType::BRINKWELL);
    EXPECT_TRUE(message->GetObject()->FindDescendant("Brinkwell Cover"));
    int arrived = 0;
    message->AnimateIn(0.2f, {Forever, [&] { ++arrived; }});
    RunFrames();
    // The content rests at 20 and starts its own width of 300 further left, so 20 - 300 = -280.
    EXPECT_EQ(content->GetAnchoredPosition().x, -280);
    EXPECT_EQ(message->canvasGroup->GetAlpha(), 0);
    RunFor(0.8);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(content->GetAnchoredPosition().x, 20);
    EXPECT_EQ(message->canvasGroup->GetAlpha(), 1);

    int gone = 0;
    const auto object = message->GetObject();
    message->AnimateOut(0, {Forever, [&] { ++gone; }});
    // The second call must be ignored with its callback: had it replaced the first, the count
    // would be 10, and with both it would be 11.
    message->AnimateOut(0, {Forever, [&] { gone += 10; }});
    RunFor(0.5);
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(object);
}

}
}
