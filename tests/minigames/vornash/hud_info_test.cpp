/*
 * Tests the parts of the race's HUD one by one: readouts, distance map, sliding groups, landing
 * message, power bar, character panels and resume countdown. Some tests spawn a small scene with
 * just the component and the objects it refers to, others the game's own templates or the whole
 * HUD through SpawnHud. The usual pattern is to set a value or start an animation, let frames or
 * seconds run, and read positions, alphas and texts back. Removed objects are counted after a
 * frame has run.
 */
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/vornash/hud_fixture.h"
#include "minigames/vornash/vehicle_chase/burst_messages.h"
#include "minigames/vornash/vehicle_chase/hud.h"
#include "minigames/vornash/vehicle_chase/hud_info.h"
#include "support/engine_test.h"

namespace Vornash::ZoboRacers {
namespace {

class HudInfoTest : public EngineTest {
protected:
    /// The race's HUD on a canvas.
    static Ref<ZoboRacersHud> SpawnHud() {
        const Ref<SceneObject> canvas = Spawn("from: minigames/framework/canvas");
        return Spawn(HudFixture, canvas)->GetComponent<ZoboRacersHud>();
    }
};

TEST_F(HudInfoTest, MoneyAndTimeReadAsTheChildSeesThem) {
    const Ref<SceneObject> hud = Spawn(R"(
from: minigames/framework/canvas
children:
  - name: Money
    components:
      CanvasGroup: {}
      Vornash.ZoboRacers.ZoboRacersMoneyInBankInfo: {canvasGroup: ., valueTextField: ./Value}
    children: [{name: Value, from: ui/label}]
  - name: Time
    components:
      CanvasGroup: {}
      Vornash.ZoboRacers.ZoboRacersTimeToRobberyInfo: {canvasGroup: ., timeTextField: ./Value, timeLabel: "{0}s"}
    children: [{name: Value, from: ui/label}]
)");
    const auto money = hud->GetComponentInChildren<ZoboRacersMoneyInBankInfo>();
    // Thousands are parted by commas after a dollar sign and a space, and zero is still written
    // out as "$ 0".
    for (const auto& [value, text] : {std::pair(0, "$ 0"), std::pair(1234567, "$ 1,234,567"),
                                      std::pair(10000000, "$ 10,000,000")}) {
        money->SetCurrentValue(value);
        EXPECT_EQ(money->valueTextField->GetText(), text);
    }
    const auto time = hud->GetComponentInChildren<ZoboRacersTimeToRobberyInfo>();
    // Part seconds are cut off, not rounded: 59.999 reads 59s, and anything under one second
    // already reads 0s.
    for (const auto& [seconds, text] :
         {std::pair(0.99f, "0s"), std::pair(12.7f, "12s"), std::pair(59.999f, "59s")}) {
        time->SetCurrentValue(seconds);
        EXPECT_EQ(time->timeTextField->GetText(), text);
    }
}

TEST_F(HudInfoTest, TheMapFillsWithRoundedEndsAndTheRiderMovesAlong) {
    const Ref<SceneObject> map = Spawn(R"(
from: minigames/framework/canvas
children:
  - name: Map
    components:
      Vornash.ZoboRacers.ZoboRacersDistanceMapProgressBar: {startTransform: ./Start, endTransform: ./End, fillMaskTransform: ./Fill, playerCharacterTransform: ./Rider, containerTransform: .}
    children:
      - {name: Start, rect: {at: [0, 0]}}
      - {name: End, rect: {at: [500, 0]}}
      - {name: Fill, rect: {anchor: left, pivot: [0, 0.5], size: [426, 30]}}
      - {name: Rider}
)");
    const auto bar = map->GetComponentInChildren<ZoboRacersDistanceMapProgressBar>();
    struct Case {
        float value;
        float width;
        float riderX;
    };
    // An empty bar keeps a width of 13. Half way it is 213, half of the full 426 and not the 219.5
    // midway between 13 and 426. The rider moves evenly from Start to End, so 0.5 puts it at 250
    // of 500.
    for (const Case& test : {Case{0, 13, 0}, Case{0.5f, 13 + 200, 250}, Case{1, 426, 500}}) {
        bar->SetCurrentValue(test.value);
        EXPECT_FLOAT_EQ(bar->fillMaskTransform->GetSizeDelta().x, test.width) << test.value;
        EXPECT_FLOAT_EQ(bar->playerCharacterTransform->GetAnchoredPosition().x, test.riderX);
    }

    // At the result it lifts away after a small wind-up, less than the usual back ease's.
    const Ref<RectTransform> container = bar->containerTransform;
    const float origin = container->GetAnchoredPosition().y;
    // The dip comes between the start and the end of the motion, so the lowest point has to be
    // gathered frame by frame. It must lie 5 to 15 below the start, before the bar ends 350 above
    // it.
    float lowest = origin;
    bar->PlayAnimateOut(0);
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        lowest = std::min(lowest, container->GetAnchoredPosition().y);
    }
    EXPECT_GT(lowest, origin - 15);
    EXPECT_LT(lowest, origin - 5);
    EXPECT_NEAR(container->GetAnchoredPosition().y, origin + 350, 0.01f);
}

}
}

#include "engine/ui/canvas/canvas.h"
#include "minigames/vornash/vehicle_chase/hud.h"

namespace Vornash::ZoboRacers {
namespace {

TEST_F(HudInfoTest, TheHudsGroupsLeaveTheScreenAndComeBackToTheirPlaces) {
    const Ref<ZoboRacersHud> hud = SpawnHud();
    // Puts the groups off the screen at once, with no time run, so this is the state that
    // AnimateIn starts from.
    hud->SetAnimatedOut();
    EXPECT_EQ(hud->topContentsTransform->GetAnchoredPosition(), Vector2(0, 220));
    EXPECT_EQ(hud->rightContentsTransform->GetAnchoredPosition(), Vector2(100, 0));
    EXPECT_EQ(hud->bottomContentsCanvasGroup->GetAlpha(), 0);
    hud->AnimateIn(0);
    RunFor(1);
    // The top group rests at -80 and leaves to 220, a way of 300, and the bottom group rests at
    // 80.
    EXPECT_EQ(hud->topContentsTransform->GetAnchoredPosition(), Vector2(0, -80));
    EXPECT_EQ(hud->bottomContentsTransform->GetAnchoredPosition(), Vector2(0, 80));
    EXPECT_EQ(hud->rightContentsCanvasGroup->GetAlpha(), 1);
    hud->AnimateOut();
    RunFor(1);
    EXPECT_EQ(hud->topContentsTransform->GetAnchoredPosition(), Vector2(0, 220));
    // Leaving takes the right group to 300, further than the 100 where SetAnimatedOut puts it, so
    // the two ways out do not share one offset.
    EXPECT_EQ(hud->rightContentsTransform->GetAnchoredPosition(), Vector2(300, 0))
        << "past the robbery clock's far edge";
    for (const Ref<CanvasGroup>& group :
         {hud->topContentsCanvasGroup, hud->bottomContentsCanvasGroup,
          hud->rightContentsCanvasGroup})
        EXPECT_EQ(group->GetAlpha(), 0) << "gone for the result";
    hud->ClearContents();
    // The count is taken after a frame, by which time the cleared objects have left the container.
    RunFrames();
    EXPECT_EQ(hud->contentsTransform->GetChildCount(), 0);
    hud->SetVisible(false);
    EXPECT_EQ(hud->canvasGroup->GetAlpha(), 0);
}

TEST_F(HudInfoTest, ALandingsPraiseRisesInStaysTwoSecondsAndATapSendsItOffOnce) {
    const Ref<ZoboRacersHud> hud = SpawnHud();
    // Looks the message up afresh on each call. The first message is gone before the second is
    // shown, so the lookup cannot return the old one.
    const auto shown = [&] {
        return hud->messagesTransform->GetComponentInChildren<ZoboRacersLandingResultMessage>();
    };
    hud->ShowLandingResultMessage(true, 4);
    const Ref<ZoboRacersLandingResultMessage> message = shown();
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->comboMessageObject->IsActive());
    EXPECT_EQ(message->comboValueTextField->GetText(), "4");
    const Vector2 origin = Vector2(0, -330);
    // No time has run yet, so this is the starting place: 100 below the resting -330, at -430. It
    // arrives within 0.35 seconds.
    EXPECT_EQ(message->contentTransform->GetAnchoredPosition(), origin - Vector2(0, 100))
        << "it rises in from below";
    RunFor(0.35);
    EXPECT_EQ(message->contentTransform->GetAnchoredPosition(), origin);
    EXPECT_EQ(message->canvasGroup->GetAlpha(), 1);
    // Brings the time to 2.15 seconds since the message was shown. It must still be there, and
    // then go by itself within another 0.6.
    RunFor(1.8);
    EXPECT_TRUE(message) << "it stays two seconds";
    EXPECT_TRUE(RunUntil([&] { return !message; }, 0.6));

    // Without a combo the count of 7 is not shown, because the whole combo label stays hidden.
    hud->ShowLandingResultMessage(false, 7);
    const Ref<ZoboRacersLandingResultMessage> plain = shown();
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->comboMessageObject->IsActive());
    RunFor(0.35);
    ClickHandler& tap = *plain;
    // Both clicks come before any more time runs, so the message behind this plain reference still
    // exists for the second one. Interaction is off by then, and the message leaves within 0.4
    // seconds instead of staying its full time.
    tap.OnPointerClick({});
    EXPECT_FALSE(plain->isInteractionEnabled);
    tap.OnPointerClick({});
    EXPECT_TRUE(RunUntil([&] { return !plain; }, 0.4)) << "off at once, only once";
}

}
}

#include "minigames/framework/motion/motions.h"
#include "minigames/vornash/vehicle_chase/power_bar.h"

namespace Vornash::ZoboRacers {
namespace {

/// The rider's panel with its power bar, whose liquid has no wave to measure around.
constexpr char RiderPanel[] = R"(
components:
  SplineShape: {closed: true}
  Vornash.ZoboRacers.ZoboRacersZoboPowBar: {spriteShapeController: ., waveHeight1: 0, waveHeight2: 0}
  Vornash.ZoboRacers.ZoboRacersPlayerPowerCollectedBarInfo: {bar: .}
  Vornash.ZoboRacers.ZoboRacersPlayerCharacterInfo: {powerCollectedBarInfo: .}
)";

TEST_F(HudInfoTest, ThePowerBarRisesToItsFillInAWave) {
    // One object carries the shape, the bar, the bar's info and the rider's panel, and their
    // references point back at it.
    const Ref<SceneObject> object = Spawn(RiderPanel);
    const auto info = object->GetComponent<ZoboRacersPlayerPowerCollectedBarInfo>();
    const auto bar = info->bar;
    // Point 1 of the outline lies on the liquid's surface. With both wave heights at zero its
    // height is the fill level itself, from 10 when empty to 100 when full.
    const auto level = [&] { return bar->spriteShapeController->GetSpline().points[1].position.y; };
    info->ResetToStart();
    EXPECT_FLOAT_EQ(level(), 10) << "an empty bar still shows a strip";
    info->targetValue = 1;
    RunFor(0.5);
    EXPECT_EQ(info->currentValue, 1);
    EXPECT_FLOAT_EQ(level(), 100);
    EXPECT_EQ(bar->spriteShapeController->GetSpline().points.size(), 13u);
    // The bar has to come down as well as rise, and to stop on a small value instead of running on
    // to zero.
    info->targetValue = 1.0f / 60;
    RunFor(0.5);
    EXPECT_FLOAT_EQ(info->currentValue, 1.0f / 60);
}

TEST_F(HudInfoTest, ThePowerBarsLiquidFadesWithTheHudAroundIt) {
    const Ref<SceneObject> hud = Spawn("components: {CanvasGroup: {}}");
    const Ref<SceneObject> object = Spawn(R"(
components:
  SplineShape: {closed: true, fillColor: "#FFC933"}
  Vornash.ZoboRacers.ZoboRacersZoboPowBar: {spriteShapeController: .}
)",
                                          hud);
    // Reads the colour anew each time, since the bar changes it while frames run.
    const auto fill = [&] { return object->GetComponent<SplineShape>()->GetFillColor(); };
    const Color gold = fill();
    RunFrames();
    EXPECT_FLOAT_EQ(fill().a, 1);
    const Ref<CanvasGroup> group = hud->GetComponent<CanvasGroup>();
    group->SetAlpha(0);
    // The bar takes over the group's alpha as frames run, so each change of alpha needs a frame
    // before the fill is read.
    RunFrames();
    EXPECT_FLOAT_EQ(fill().a, 0) << "the liquid stays behind when the HUD hides";
    group->SetAlpha(0.5f);
    RunFrames();
    EXPECT_FLOAT_EQ(fill().a, 0.5f);
    // Only the alpha follows the group; the colour itself must stay, or the liquid would change
    // its tint while fading.
    EXPECT_EQ(fill().r, gold.r);
    group->SetAlpha(1);
    RunFrames();
    EXPECT_FLOAT_EQ(fill().a, 1);
}

TEST_F(HudInfoTest, TheRidersPanelEmptiesItsBarAndHoldsItsMotionsWithThePause) {
    const Ref<SceneObject> object = Spawn(RiderPanel);
    const auto panel = object->GetComponent<ZoboRacersPlayerCharacterInfo>();
    const auto bar = panel->powerCollectedBarInfo->bar;
    bar->currentScale = 1;
    // The motion lasts two seconds and no time runs in this part of the test. If nothing is
    // animating after ResetToStart, the reset must have dropped the motion, not waited for its
    // end.
    panel->motionManager->Add(Dudu::MakeMotion<Dudu::ScaleMotion>({1}, 2, object));
    panel->Pause();
    EXPECT_TRUE(panel->motionManager->isPaused);
    panel->Resume();
    EXPECT_FALSE(panel->motionManager->isPaused);
    panel->ResetToStart();
    EXPECT_EQ(bar->currentScale, 0);
    EXPECT_FALSE(panel->motionManager->IsAnimating());

    // At the result the whole panel drops away after a small wind-up.
    const float origin = object->GetLocalPosition().y;
    float highest = origin;
    // The call goes to the bar's info, but that sits on the panel's own object, so the whole panel
    // moves. It first rises by 2 to 8 and then ends 450 below its start.
    panel->powerCollectedBarInfo->PlayAnimateOut(0);
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        highest = std::max(highest, object->GetLocalPosition().y);
    }
    EXPECT_LT(highest, origin + 8);
    EXPECT_GT(highest, origin + 2);
    EXPECT_NEAR(object->GetLocalPosition().y, origin - 450, 0.01f);
}

}
}

#include "minigames/vornash/vehicle_chase/countdowns.h"

namespace Vornash::ZoboRacers {
namespace {

TEST_F(HudInfoTest, TheResumeCountdownKeepsRealTimeInSlowMotion) {
    const Ref<SceneObject> object = Spawn(R"(
from: minigames/framework/canvas
children:
  - name: Countdown
    components: {Vornash.ZoboRacers.ZoboRacersResumePlayCountdown: {numTextField: ./Number}}
    children: [{name: Number, from: ui/label}]
)");
    const auto countdown = object->GetComponentInChildren<ZoboRacersResumePlayCountdown>();
    bool isDone = false;
    countdown->onComplete = {Forever, [&] { isDone = true; }};
    // At this scale a countdown on game time would need 1 / 0.05 = 20 real seconds for its one
    // second, so finishing after about 1.0 on the unscaled clock shows which time it follows.
    Time::SetScale(0.05f);
    EXPECT_EQ(countdown->numTextField->GetText(), "3");
    countdown->PlayNext(ZoboRacersResumePlayCountdown::FirstWait);
    const double start = Time::UnscaledNow();
    EXPECT_TRUE(RunUntil([&] { return isDone; }, 1.5));
    EXPECT_NEAR(Time::UnscaledNow() - start, 1.0, 0.05);
    // The scale belongs to the engine and not to this scene, so it is put back to normal at the
    // end.
    Time::SetScale(1);
}

}
}

#include "minigames/vornash/vehicle_chase/robber_info.h"

namespace Vornash::ZoboRacers {
namespace {

TEST_F(HudInfoTest, TheRobbersPanelSaysOneLineAtATimeAndWearsThePowersFace) {
    const Ref<SceneObject> canvas = Spawn(R"(
from: minigames/framework/canvas
children: [{name: Robber, from: minigames/vornash/vehicle_chase/hud/robber_info}]
)");
    const auto info = canvas->GetComponentInChildren<ZoboRacersDrGribbleCharacterInfo>();
    info->ResetToStart();
    const auto speech = info->messagesContainer;
    // Gives the first text in the speech container, or an empty string when there is none. It
    // would not notice a second line, which is why the children are counted separately.
    const auto line = [&] {
        const auto texts = speech->containerTransform->GetComponentsInChildren<Text>();
        return texts.empty() ? std::string() : texts.front()->GetText();
    };
    speech->SetContent(DrGribbleCharacterMessageType::GOING_TO_BANK);
    RunFrames();
    EXPECT_EQ(line(), "I'm off to the bank!\nHee hee!");
    // A new line replaces the one on show without an AnimateOut between them, so the container
    // still has a single child.
    speech->SetContent(DrGribbleCharacterMessageType::ROBBING_BANK);
    RunFrames();
    EXPECT_EQ(line(), "All this cash\nis mine!");
    EXPECT_EQ(speech->containerTransform->GetChildCount(), 1);
    speech->AnimateOut(0);
    RunFor(0.6);
    EXPECT_EQ(speech->containerTransform->GetChildCount(), 0);
    // The container is left shrunk to 0.3 after its line has gone. The panel's ResetToStart has to
    // bring it back to 1, as the last check of this test confirms.
    EXPECT_NEAR(speech->containerTransform->GetLocalScale().x, 0.3f, 1e-3f);

    EXPECT_TRUE(info->SetCharacterPortraitToZoboPow(ZoboPowAffectType::FROZEN)
                    .As<ZoboRacersDrGribbleZoboPowCharacterPortrait>());
    RunFrames();
    // The search by the base class finds plain and power portraits alike, so a count of one shows
    // that the old face was removed.
    EXPECT_EQ(
        info->containerTransform->GetComponentsInChildren<ZoboRacersDrGribbleCharacterPortrait>()
            .size(),
        1u);
    info->PlayAnimateOut(0);
    RunFor(0.5);
    EXPECT_GT(info->containerTransform->GetLocalPosition().x, 300);
    // Resetting undoes three things at once: the power's face, the slide to the right and the
    // shrunken speech container.
    info->ResetToStart();
    RunFrames();
    EXPECT_FALSE(info->portrait.As<ZoboRacersDrGribbleZoboPowCharacterPortrait>());
    EXPECT_EQ(info->containerTransform->GetLocalPosition().x, 0);
    EXPECT_EQ(speech->containerTransform->GetLocalScale().x, 1);
}

}
}

#include "minigames/vornash/vehicle_chase/power_effects.h"

namespace Vornash::ZoboRacers {
namespace {

TEST_F(HudInfoTest, ALandedPickupSpringsTheLabelAndFlashesTheBarWhichFadeBack) {
    const Ref<SceneObject> canvas = Spawn(R"(
from: minigames/framework/canvas
children: [{name: Rider, from: minigames/vornash/vehicle_chase/hud/rider_panel}]
)");
    const auto info = canvas->GetComponentInChildren<ZoboRacersPlayerPowerCollectedBarInfo>();
    info->ResetToStart();
    RunFrames();
    info->Bounce();
    const auto flash = info->highlightEffect;
    EXPECT_FLOAT_EQ(flash->canvasGroup->GetAlpha(), 0.8f) << "at once";
    // The kick is checked as a range from 1.1 to 1.3. It is read from the spring itself, because
    // the object's own scale is checked only once a frame has run.
    const float kicked = info->label->springScale.currentScale.x;
    EXPECT_GE(kicked, 1.1f);
    EXPECT_LE(kicked, 1.3f);
    RunFrames();
    EXPECT_GT(info->label->GetObject()->GetLocalScale().x, 1);
    RunFor(1.5);
    EXPECT_NEAR(info->label->GetObject()->GetLocalScale().x, 1, 0.01f) << "sprung back";
    EXPECT_LT(flash->canvasGroup->GetAlpha(), 0.01f) << "faded";

    // A pulse that stops settles the label and puts its glow away.
    const auto label = info->label;
    label->PlayPulse();
    // Half a second into the pulse the label must be clearly enlarged and its glow on, so that the
    // checks after StopPulse have something to see undone.
    RunFor(0.5);
    EXPECT_TRUE(label->highlightImage->GetObject()->IsActive());
    EXPECT_GT(label->containerTransform->GetLocalScale().x, 1.15f);
    label->StopPulse();
    RunFor(0.3);
    EXPECT_FALSE(label->highlightImage->GetObject()->IsActive());
    EXPECT_NEAR(label->containerTransform->GetLocalScale().x, 1, 1e-3f);
    // The tilt is checked along with the size, since a label left slightly turned would still pass
    // the scale check.
    EXPECT_LT(
        Quaternion::Angle(label->containerTransform->GetLocalRotation(), Quaternion::Identity),
        0.1f);
}

}
}
