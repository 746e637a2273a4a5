/*
 * Puts three mission HUD elements on a canvas and checks what they show: a clock, the info lines
 * of two missions, and a lives counter. The tests call the components directly, with no mission
 * running behind them. The clock and the lives are judged by the text they leave in their fields,
 * the info lines by whether they still exist after the engine has run on for a given time.
 */
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/missions/laser/laser_hud.h"
#include "minigames/missions/submarine/submarine_messages.h"
#include "support/engine_test.h"

namespace Dudu::Vantrix {
namespace {

class MissionHudTest : public EngineTest {
protected:
    Ref<SceneObject> m_Canvas = Instantiate(Assets::Load<Template>("minigames/framework/canvas"));

    Ref<SceneObject> Label() {
        return Spawn("{rect: {size: [100, 50]}, components: {Text: {}}}", m_Canvas);
    }
};

TEST_F(MissionHudTest, AClockShowsWholeMinutesAndSecondsInTwoDigitsAtLeast) {
    const Ref<SceneObject> object =
        Spawn("{rect: {size: [200, 50]}, components: {Dudu.MotionManager: {}}}", m_Canvas);
    const auto clock = object->AddComponent<Minedive::MinediveClock>();
    clock->minutesTextField = Label()->GetComponent<Text>();
    clock->seccondsTextField = Label()->GetComponent<Text>();
    // Fractions are dropped, not rounded: 59.99 still reads 59. 75.4 gives one whole minute and 15
    // seconds. Minutes never roll over into hours, so 6000 / 60 fills three digits.
    const std::vector<std::tuple<float, std::string, std::string>> cases{{0, "00", "00"},
                                                                         {59.99f, "00", "59"},
                                                                         {75.4f, "01", "15"},
                                                                         {3600, "60", "00"},
                                                                         {6000, "100", "00"}};
    for (const auto& [seconds, minutes, rest] : cases) {
        clock->SetCurrentValue(seconds);
        EXPECT_EQ(clock->minutesTextField->GetText(), minutes) << seconds;
        EXPECT_EQ(clock->seccondsTextField->GetText(), rest) << seconds;
    }
}

TEST_F(MissionHudTest, ALaserHelpLineCannotBeHurriedInItsHoldButASubmarineOneCan) {
    const auto show = [this](std::string_view type) {
        // Doubled braces come out of fmt as single ones. The lone {} takes the component type, so
        // the two lines differ in nothing else.
        const Ref<SceneObject> line = Spawn(
            fmt::format(
                "{{rect: {{size: [400, 80]}}, components: {{CanvasGroup: {{}}, Dudu.MotionManager: {{}}, "
                "{}: {{canvasGroup: .}}}}}}",
                type),
            m_Canvas);
        const auto message = line->GetComponent<MissionInfoMessage>();
        message->AnimateIn(0);
        return message;
    };
    const auto laser = show("Dudu.MissionLaser.MissionLaserInfoMessage");
    const auto submarine = show("Dudu.Minedive.MinediveInfoMessage");
    RunFor(1);
    // Both are told to leave one second in, with no delay. At 1.7 s only the submarine line has
    // gone; the laser line follows before 4.7 s.
    laser->AnimateOut(0);
    submarine->AnimateOut(0);
    RunFor(0.7);
    EXPECT_TRUE(laser) << "its leaving was set for after the hold";
    EXPECT_FALSE(submarine);
    RunFor(3);
    EXPECT_FALSE(laser);
}

TEST_F(MissionHudTest, SubmarineLivesShowInTwoDigits) {
    const Ref<SceneObject> object = Spawn(
        "{rect: {size: [100, 50]}, components: {Text: {}, Dudu.MotionManager: {}}}", m_Canvas);
    const auto lives = object->AddComponent<Minedive::MinediveLivesInfo>();
    lives->numTextField = object->GetComponent<Text>();
    lives->SetCurrentValue(3);
    EXPECT_EQ(lives->numTextField->GetText(), "03");
    lives->SetCurrentValue(0);
    EXPECT_EQ(lives->numTextField->GetText(), "00");
    // Two digits are a minimum width, so 120 is not cut.
    lives->SetCurrentValue(120);
    EXPECT_EQ(lives->numTextField->GetText(), "120");
}

}
}
