/*
 * Drives the framework's visual effects, its pause behaviour and its frame-rate monitors frame by
 * frame, and checks what ends up on screen or in their public fields. Objects are built from short
 * YAML descriptions or spawned by type, stepped with RunFrames, RunFor or RunUntil, and then read
 * back. Expected values follow from the settings and the time run, at sixty frames a second, so
 * changing a duration usually means working out the numbers after it again. Several tests carry
 * state from one stage to the next, so their steps can't be reordered.
 */
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/graphics/image.h"
#include "minigames/framework/developer/frame_rate_monitor.h"
#include "minigames/framework/effects/animator_synch.h"
#include "minigames/framework/effects/eye_blinker.h"
#include "minigames/framework/effects/layer_blend.h"
#include "minigames/framework/effects/lightning_line.h"
#include "minigames/framework/effects/movers.h"
#include "minigames/framework/effects/pulses.h"
#include "minigames/framework/effects/text_effects.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/manual_simulation.h"
#include "support/engine_test.h"

namespace Dudu {
namespace {

/// Eyes that write down each look they are given.
class NotedEyes : public EyeBlinker {
public:
    // Holds one entry per ShowEyes call in call order, true for open, so both the number and the
    // sequence of looks can be checked.
    std::vector<bool> looks;

protected:
    void ShowEyes(bool open) override { looks.push_back(open); }

    LUM_TYPE(NotedEyes)
};

class EffectsTest : public EngineTest {
protected:
    // Steps one frame before each reading, so the value held before the call is not part of the
    // range. The frame count must be above zero, because the minimum of an empty vector is
    // undefined.
    static std::pair<float, float> RangeOver(int frames, const std::function<float()>& read) {
        std::vector<float> values;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            values.push_back(read());
        }
        return {std::ranges::min(values), std::ranges::max(values)};
    }

    // The settings are spliced into the component's YAML map, after the shared keys. With ends at
    // x 0 and 11, twelve points lie one unit apart, so a point's index is also its x.
    static Ref<LightningLine> MakeLightning(std::string_view settings) {
        return Spawn(
                   fmt::format("{{components: {{LineRenderer: {{width: 0.2}}, Dudu.LightningLine: "
                               "{{clearPointsOnStart: true, startPoint: [0, 0, 0], "
                               "endPoint: [11, 0, 0], {}}}}}}}",
                               settings))
            ->GetComponent<LightningLine>();
    }
};

// The end points lie on floorY, 1, and their neighbours at floorY plus floorOffset, 1.5. The
// points between add the arch: at index 5 it is 2 * sin(5/11 * pi), about 1.98, so y is about
// 3.48, give or take the tremble of 0.1. The drawn width is the renderer's 0.2 times the
// multiplier 3.
TEST_F(EffectsTest, LightningRestsItsEndsOnTheFloorAndTremblesBetween) {
    const auto line = MakeLightning("floorY: 1, floorOffset: 0.5, yOffsetHeight: 0, "
                                    "xOffsetRange: 0, archHeight: 2, widthMultiplier: 3");
    RunFrames();
    const Ref<LineRenderer> drawn = line->lineRenderer;
    ASSERT_EQ(drawn->GetPointCount(), 12);
    // A copy is kept, since the next frame rewrites the points and the two sets are compared
    // below.
    const std::vector<Vector3> first = drawn->GetPoints();
    RunFrames();
    const std::vector<Vector3> next = drawn->GetPoints();
    for (int index : {0, 11})
        EXPECT_EQ(next[index], Vector3(float(index), 1, 0));
    for (int index : {1, 10})
        EXPECT_EQ(next[index], Vector3(float(index), 1.5f, 0));
    for (int index = 2; index <= 9; ++index) {
        const float arch = 2 * std::sin(float(index) / 11 * Math::Pi);
        EXPECT_EQ(next[index].x, float(index));
        EXPECT_NEAR(next[index].y, 1.5f + arch, 0.1f + 1e-4f) << index;
    }
    EXPECT_NE(first, next) << "the inner points tremble afresh";
    EXPECT_FLOAT_EQ(drawn->GetWidth(), 0.6f);
}

// With updatesItself off, three frames leave position at 0, and the line moves on when
// UpdatePoints and NextFrame are called by hand. Floor offsets are off too, so the ends stay
// exactly on startPoint and the new endPoint.
TEST_F(EffectsTest, LightningDrivenByHandLeavesItsEndsAndSlidesItsColours) {
    const auto line = MakeLightning(
        "useFloorOffset: false, indexStartOffset: 1, indexEndOffset: 1, updatesItself: false, "
        "yOffsetRange: 0, pulsesColor: true, startColor: [1, 0, 0, 1], endColor: [0, 0, 1, 1], "
        "colorPulseSpeed: 0, textureScrollSpeed: [0, 0]");
    RunFrames(3);
    EXPECT_EQ(line->position, 0) << "it waits for its owner";
    line->endPoint = {22, 0, 0};
    line->UpdatePoints();
    // The scroll speed was zero until here, so a positive texture offset can come only from the
    // NextFrame call below.
    line->textureScrollSpeed = {1, 0};
    line->NextFrame();
    const std::vector<Vector3> points = line->lineRenderer->GetPoints();
    EXPECT_EQ(points.front(), Vector3::Zero);
    EXPECT_EQ(points.back(), Vector3(22, 0, 0));
    EXPECT_NEAR(points[1].y, std::cos(line->position + 4.0f / 11), 1e-4f);
    // Halfway along the line the gradient shows endColor, pure blue, while colorPulseSpeed is
    // zero.
    EXPECT_EQ(line->lineRenderer->GetColors().Evaluate(0.5f), Color(0, 0, 1, 1));
    EXPECT_GT(line->lineRenderer->GetTextureOffset().x, 0);
}

TEST_F(EffectsTest, LightningSparksAreClearedOnce) {
    const auto line = MakeLightning("pointsCount: 12");
    line->ImpactTemplate = Template::Parse("name: Spark");
    line->AddImpactPoint({3, 2, 1}, Quaternion::Euler({0, 0, 90}));
    line->AddImpactPoint({5, 0, 0}, {});
    ASSERT_EQ(line->effectObjects.size(), 2U);
    EXPECT_EQ(line->effectObjects[0]->GetParent(), line->GetObject());
    EXPECT_EQ(line->effectObjects[0]->GetPosition(), Vector3(3, 2, 1));
    // Keeps a handle to one spark, because effectObjects is emptied by the clearing and could no
    // longer show whether the object itself is gone.
    const Ref<SceneObject> spark = line->effectObjects[1];
    line->ClearEffects();
    // The second call meets an empty list and must do nothing.
    line->ClearEffects();
    RunFrames();
    EXPECT_FALSE(spark);
    EXPECT_TRUE(line->effectObjects.empty());
}

// From a resting scale of 2 the pulse rises to 2.1 and never dips below 2. The pause must hold the
// scale it had at that moment, so lowest and highest are both equal to it over 200 frames. After
// the resume the lifetime runs out and the scale settles at 2 again.
TEST_F(EffectsTest, PulseSwingsToOneSideHoldsInAPauseAndDiesOut) {
    const auto object = Spawn("{scale: 2, components: {Dudu.ScalePulse: {useLifeTime: true}}}");
    const auto scale = [&] { return object->GetLocalScale().x; };
    const auto [least, most] = RangeOver(120, scale);
    EXPECT_NEAR(least, 2, 0.005);
    EXPECT_NEAR(most, 2.1, 0.005);

    object->GetComponent<IPauseable>()->Pause();
    const float held = scale();
    EXPECT_EQ(RangeOver(200, scale), std::pair(held, held));
    object->GetComponent<IPauseable>()->Resume();
    RunFor(2.5);
    EXPECT_NEAR(RangeOver(30, scale).second, 2, 0.001);
}

// The image starts blue, with no red, so the red channel alone shows the way from black to white.
// The reset must bring back the image's own blue, not the pulse's startColor.
TEST_F(EffectsTest, ColourPulseGoesBetweenItsEndsAndBackToItsRest) {
    const auto object = Spawn("{rect: fill, components: {Image: {color: '#0000FF'}, "
                              "Dudu.ColorGraphicPulse: {startColor: black, endColor: white}}}");
    const auto [least, most] =
        RangeOver(120, [&] { return object->GetComponent<Image>()->GetColor().r; });
    EXPECT_LT(least, 0.05);
    EXPECT_GT(most, 0.95);
    object->GetComponent<ColorGraphicPulse>()->ResetToStart();
    EXPECT_EQ(object->GetComponent<Image>()->GetColor(), Color::Blue);
}

TEST_F(EffectsTest, MoversEndWhereTheirCountSays) {
    struct Case {
        int repeatTotal;
        bool isPingPong;
        float endAngle, endX;
    };
    // The two movers end differently for the same count: with three repeats and ping-pong the
    // angle rests at its target, 40, while the position is back at 0. That is why a case holds two
    // separate ends.
    for (const Case& test : {Case{0, false, 40, 30}, Case{2, false, 40, 30}, Case{1, true, 0, 0},
                             Case{2, true, 0, 0}, Case{3, true, 40, 0}}) {
        // The inner format builds the repeat settings once, and {0} puts them into both movers.
        // Doubled braces come out as the single braces of the YAML.
        const auto object = Spawn(fmt::format(
            "{{rect: {{size: [9, 9]}}, components: {{"
            "Dudu.AnglesToTarget: {{targetAngles: [0, 0, 40], maxDegreesDelta: 200, {0}}}, "
            "Dudu.AnchoredPositionToTarget: {{targetPosition: [30, 0, 0], maxDistanceDelta: 200, "
            "{0}}}}}}}",
            fmt::format("repeatTotal: {}, isPingPong: {}", test.repeatTotal, test.isPingPong)));
        RunFor(2);
        SCOPED_TRACE(test.repeatTotal);
        for (const Ref<TargetMover>& mover : object->GetComponents<TargetMover>())
            EXPECT_TRUE(mover->isComplete);
        // The difference is taken round the circle, so an angle read as 359.95 still counts as
        // close to 0.
        EXPECT_NEAR(Math::DeltaAngle(object->GetEulerAngles().z, test.endAngle), 0, 0.1);
        EXPECT_NEAR(object->GetRect()->GetAnchoredPosition().x, test.endX, 0.1);
    }
}

TEST_F(EffectsTest, ScrollerLoopsAndSpinnerSettles) {
    const auto object =
        Spawn("components: {Dudu.ScrollPosition: {direction: [1, 0, 0], speed: 0.3, "
              "repeatDistance: 10}, Dudu.RotationSpinner: {targetSpeed: [0, 0, 90], velocity: 999, "
              "useLifeTime: true, lifeTime: 1}}");
    // The scroller moves 0.3 a frame: 34 frames make 10.2, and repeatDistance 10 wraps that to
    // 0.2. The spinner turns by time: 34/60 of a second at 90 degrees a second is 51. Once its
    // lifetime of one second is over, the rotation is back at identity.
    RunFrames(34);
    EXPECT_NEAR(object->GetPosition().x, 0.2, 1e-3);
    EXPECT_NEAR(object->GetEulerAngles().z, 51, 0.1);
    RunFor(2);
    EXPECT_EQ(object->GetRotation(), Quaternion::Identity);
}

TEST_F(EffectsTest, TextIsTypedOutAndWavesWithoutDrifting) {
    const auto typed = Spawn("components: {Text: {text: abcdefghij}, Dudu.TextWriteIn: "
                             "{startDelay: 0.5}}")
                           ->GetComponent<Text>();
    const auto waving =
        Spawn("components: {Text: {text: a b}, Dudu.TextLetterWave: {waveHeight: 5, "
              "angleRange: 0, speed: 6}}")
            ->GetComponent<Text>();
    // Read before a frame has run, so this is the height of the letter b without the wave. The
    // wave must swing 5 to both sides of it; a drift would shift one of the two limits.
    const float rest = waving->GetQuads()[2].corners[0].y;
    // Typing starts after 0.5 seconds, and the 0.55 left show five letters, about a tenth of a
    // second for each. The 120 frames below are more than enough for the rest.
    RunFor(1.05);
    EXPECT_EQ(typed->GetText(), "abcde");
    const auto [least, most] = RangeOver(120, [&] { return waving->GetQuads()[2].corners[0].y; });
    EXPECT_NEAR(least, rest - 5, 0.1);
    EXPECT_NEAR(most, rest + 5, 0.1);
    EXPECT_EQ(typed->GetText(), "abcdefghij");

    // A changed text must be laid out anew: six quads for six letters, not the three of the old
    // text.
    waving->SetText("longer");
    RunFrames();
    EXPECT_EQ(waving->GetQuads().size(), 6);
}

// A speed of 2 at half rate covers 1 unit in the first second, and the paused second adds nothing.
// Destroying the stepper gives the stepping back to the engine at full rate, so the last second
// adds 2 and the body ends at 3.
TEST_F(EffectsTest, ScriptSteppedPhysicsSlowsPausesAndIsHandedBack) {
    const auto stepper = Spawn<Physics2DManualSimulation>();
    stepper->speedFactor = 0.5f;
    const auto body = Spawn("components: {Body2D: {gravityScale: 0}}")->GetComponent<Body2D>();
    body->SetVelocity({2, 0});
    RunFor(1);
    stepper->Pause();
    RunFor(1);
    EXPECT_NEAR(body->GetPosition().x, 1, 0.05);
    DestroyNow(stepper);
    RunFor(1);
    EXPECT_NEAR(body->GetPosition().x, 3, 0.1);
}

TEST_F(EffectsTest, MonitorsReportTheFrameRate) {
    const auto object = Spawn("components: {Text: {text: waiting}, Dudu.FrameRateMonitor: {}, "
                              "Dudu.FPSMonitor: {outputTextField: .}}");
    RunFor(9);
    EXPECT_NEAR(object->GetComponent<FrameRateMonitor>()->GetAverageFPS(), 60, 2);
    // Nine seconds are too early for the text monitor's first report, which comes within the next
    // two.
    EXPECT_EQ(object->GetComponent<Text>()->GetText(), "waiting");
    RunFor(2);
    EXPECT_THAT(object->GetComponent<Text>()->GetText(),
                testing::MatchesRegex("FPS : AVG: 6., MIN:6., MAX: 6."));
}

// Walk moves x from 0 to 8 in two seconds, 4 units a second. Its Pause event at one second reaches
// Lead but not Echo, which is listed in suppressEventsAnimators. UpdateFrame then sets both to the
// fixed frameTime, 0.5 seconds, so x is 2 whatever time they had reached.
TEST_F(EffectsTest, SynchedAnimatorsMoveTogetherAndSendOneEvent) {
    const auto root = Spawn(R"(
components: {Dudu.AnimatorSynch: {suppressEventsAnimators: $Echo, clipName: Walk, frameTime: 0.5}}
children:
  - name: Lead
    components: &parts
      Dudu.MotionManager: {}
      Animator: {graph: {states: {Idle: {}, Walk: {on: Go, ease: Linear, tracks: {position.x: {0: 0, 2: 8}}, events: {1: Pause}}}}}
  - {name: Echo, components: *parts})");
    const auto synch = root->GetComponent<AnimatorSynch>();
    synch->SetTrigger("Go");
    RunFor(1.5);
    EXPECT_TRUE(root->GetChild(0)->GetComponent<FlaggedWhilePaused>()->isPaused);
    EXPECT_FALSE(root->GetChild(1)->GetComponent<FlaggedWhilePaused>()->isPaused);

    synch->Pause();
    synch->UpdateFrame();
    for (const Ref<SceneObject>& child : root->GetChildren())
        EXPECT_NEAR(child->GetPosition().x, 2, 1e-3);
}

TEST_F(EffectsTest, APausedComponentReturnsToWhatTheFirstPauseSaw) {
    // Menus that reopen pause twice, and a new track is resumed without ever being paused.
    struct Case {
        bool enabled;
        std::vector<bool> calls; // true: Pause, false: Resume
        bool enabledAfter;
    };
    // In the first row the second Pause finds the component already disabled; if it stored that
    // state, the Resume would leave the component off. A Resume without a Pause before it must
    // leave the enabled flag as it was.
    const std::vector<Case> cases = {
        {true, {true, true, false}, true},
        {false, {true, false}, false},
        {true, {false}, true},
        {false, {false}, false},
        {true, {true, false, false}, true},
        {true, {true}, false},
    };
    for (const Case& each : cases) {
        const auto pausable = Spawn<RestoredAfterPause>();
        pausable->SetEnabled(each.enabled);
        for (const bool pause : each.calls)
            pause ? pausable->Pause() : pausable->Resume();
        EXPECT_EQ(pausable->IsEnabled(), each.enabledAfter) << each.enabled << each.calls.size();
    }
}

TEST_F(EffectsTest, EyesBlinkForAMomentEveryFewSecondsAndHoldInAPauseOrWhenTold) {
    const auto eyes = Spawn<NotedEyes>();
    // The wait is drawn anew for each state, so it is read here, before the blink replaces it with
    // the short closed time.
    const float openFor = eyes->blinkWaitTime;
    EXPECT_GE(openFor, 3);
    EXPECT_LE(openFor, 4);
    RunFor(openFor - 0.1);
    EXPECT_TRUE(eyes->looks.empty());
    ASSERT_TRUE(RunUntil([&] { return !eyes->isEyesOpen; }, 0.2));
    EXPECT_EQ(eyes->looks, std::vector<bool>{false});
    EXPECT_LE(eyes->blinkWaitTime, 0.2f);
    ASSERT_TRUE(RunUntil([&] { return eyes->isEyesOpen; }, 0.25));
    EXPECT_EQ(eyes->looks, (std::vector<bool>{false, true}));

    eyes->Pause();
    // Ten seconds are well over the longest open wait of 4, so eyes that ignored the pause or
    // canBlink would have added looks by the end.
    RunFor(10);
    eyes->Resume();
    eyes->canBlink = false;
    RunFor(10);
    EXPECT_EQ(eyes->looks.size(), 2u);
    eyes->canBlink = true;
    EXPECT_TRUE(RunUntil([&] { return !eyes->isEyesOpen; }, 4.1));
}

TEST_F(EffectsTest, ALayerBlendsToItsWeightHoldsInAPauseAndGivesWayToTheNextBlend) {
    const Ref<SceneObject> body = Spawn("{name: Body}");
    std::map<int, float> weights;
    const auto apply = [&weights](int layer, float weight) { weights[layer] = weight; };
    const Ref<AnimatorBlendLayerWeight> blend =
        AnimatorBlendLayerWeight::Start(body, 1, 0, 1, 0.5f, {Forever, apply});
    RunFor(0.25);
    EXPECT_NEAR(weights[1], 0.5f, 0.1f);
    blend->Pause();
    const float held = weights[1];
    RunFor(0.5);
    EXPECT_EQ(weights[1], held);
    blend->Resume();
    // Together with the 0.25 seconds before the pause this passes the blend's 0.5, so the weight
    // is exactly 1 and the component has removed itself.
    RunFor(0.4);
    EXPECT_EQ(weights[1], 1);
    EXPECT_FALSE(blend) << "done, it goes";

    AnimatorBlendLayerWeight::Start(body, 1, 1, 0, 0.5f, {Forever, apply});
    AnimatorBlendLayerWeight::Start(body, 2, 0, 1, 0.5f, {Forever, apply});
    RunFor(0.1);
    // A zero duration applies the target at once. If the older blend of layer 1 stayed, it would
    // go on pulling the weight towards 0.
    AnimatorBlendLayerWeight::Start(body, 1, weights[1], 1, 0, {Forever, apply});
    RunFrames(2);
    EXPECT_EQ(weights[1], 1) << "the newer blend of the layer alone goes on, here at once";
    EXPECT_EQ(body->GetComponents<AnimatorBlendLayerWeight>().size(), 1u) << "the other layer's";
    RunFor(0.5);
    EXPECT_EQ(weights[2], 1);
}

}
}

// Stands outside the namespaces with a qualified name, but in this same source file, since a type
// in an unnamed namespace can't be named from another one.
LUM_DESCRIBE(Dudu::NotedEyes, Dudu::EyeBlinker)
