/*
 * Tests the HUD on a small canvas built from text, with templates for two messages and the iris.
 * The constructor wires the groups by path and hands the HUD its session data; each test then
 * calls the HUD and runs frames, since slides, messages and removals take time to finish. Messages
 * are looked for under messagesTransform, where a newer one takes the older one's place.
 */
#include "engine/ui/canvas/canvas.h"
#include "minigames/carpet_ride/hud.h"
#include "minigames/carpet_ride/messages.h"
#include "minigames/carpet_ride/transitions.h"
#include "support/engine_test.h"

namespace Tellmoor::MagicCarpetRide {
namespace {

class CarpetHudTest : public EngineTest {
protected:
    CarpetHudTest() {
        const Ref<SceneObject> canvas = Spawn(R"(
name: Canvas
components: {Canvas: {}}
children:
  - name: Hud
    rect: fill
    components:
      CanvasGroup: {}
      Tellmoor.MagicCarpetRide.MagicCarpetRideHud: {canvasGroup: ., topContentsTransform: ./Top, bottomContentsTransform: ./Bottom, rightContentsTransform: ./Right, topContentsCanvasGroup: ./Top, bottomContentsCanvasGroup: ./Bottom, rightContentsCanvasGroup: ./Right, messagesTransform: ./Messages, contentsTransform: ./Contents}
    children:
      - {name: Top, rect: {size: [400, 100]}, components: {CanvasGroup: {}}}
      - {name: Bottom, rect: {size: [400, 100]}, components: {CanvasGroup: {}}}
      - {name: Right, rect: {size: [100, 400]}, components: {CanvasGroup: {}}}
      - {name: Messages, rect: fill}
      - {name: Contents, rect: fill}
)");
        m_Hud = canvas->FindChild("Hud")->GetComponent<MagicCarpetRideHud>();
        m_Hud->HurryTimeMessageTemplate = Message("Hurry", "MagicCarpetRideHurryTimeMessage");
        m_Hud->LevelAlmostDoneMessageTemplate =
            Message("Almost", "MagicCarpetRideLevelAlmostDoneMessage");
        m_Hud->MaskTransitionTemplate = Template::Parse(R"(
name: Iris
rect: fill
components: {Tellmoor.MagicCarpetRide.MagicCarpetRideMaskTransition: {maskObject: ./Mask, backgroundObject: ./Cover}}
children: [{name: Mask, rect: {size: [100, 100]}}, {name: Cover, rect: fill}]
)");
        // The HUD gets the address, so gem counts that a test sets later are the ones it can read.
        m_Hud->sessionData = &m_Session;
    }

    // Fills one layout for both message types. The name also picks the text field's key: "Hurry"
    // gives timeTextField, while "Almost" falls to valueTextField. Doubled braces come out of
    // fmt::format as single ones; a single pair is a slot for an argument.
    static Ref<Template> Message(std::string_view name, std::string_view type) {
        return Template::Parse(fmt::format(R"(
name: {}
rect: {{size: [400, 200]}}
components:
  CanvasGroup: {{}}
  Tellmoor.MagicCarpetRide.{}: {{canvasGroup: ., contentCanvasGroup: ./Content, contentTransform: ./Content, {}: ./Content/Value}}
children: [{{name: Content, rect: {{size: [400, 200]}}, components: {{CanvasGroup: {{}}}}, children: [{{name: Value, rect: {{size: [200, 80]}}, components: {{Text: {{}}}}}}]}}]
)",
                                           name, type,
                                           name == "Hurry" ? "timeTextField" : "valueTextField"));
    }

    MagicCarpetRideSessionData m_Session;
    Ref<MagicCarpetRideHud> m_Hud;
};

TEST_F(CarpetHudTest, TheGroupsSlideOutOfSightAndBackToWhereTheyBegan) {
    const Vector2 top = m_Hud->topContentsTransform->GetAnchoredPosition();
    m_Hud->AnimateOut(0);
    RunFor(0.4);
    // The top group leaves upwards by 500, five times its height of 100, and fades to nothing as
    // well.
    EXPECT_EQ(m_Hud->topContentsTransform->GetAnchoredPosition(), top + Vector2(0, 500));
    EXPECT_EQ(m_Hud->topContentsCanvasGroup->GetAlpha(), 0);
    m_Hud->AnimateIn(0);
    RunFor(0.7);
    // An exact match, because the group has to come back to its laid-out place; an error here
    // would add up over repeated trips.
    EXPECT_EQ(m_Hud->topContentsTransform->GetAnchoredPosition(), top);
    EXPECT_EQ(m_Hud->rightContentsCanvasGroup->GetAlpha(), 1);
}

TEST_F(CarpetHudTest, OnlyOneGameMessageShowsAtATime) {
    m_Session.gemsTotal = 20;
    m_Session.gemsCollected = 15;
    m_Hud->ShowLevelAlmostDoneMessage(0);
    RunFrames();
    m_Hud->ShowHurryTimeMessage(0);
    RunFrames();
    // The hurry message was asked for last, so it is the one that must be left. The frames run
    // before this give the replaced message time to go.
    const auto shown = m_Hud->messagesTransform->GetObject()
                           ->GetComponentsInChildren<MagicCarpetRideGameMessage>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].As<MagicCarpetRideHurryTimeMessage>());
    RunFor(4);
    // Counting children shows that the message's object is removed from the container, not just
    // made invisible.
    EXPECT_EQ(m_Hud->messagesTransform->GetObject()->GetChildCount(), 0) << "gone after 3 s";
}

TEST_F(CarpetHudTest, TheIrisIsMadeOnceAndUsedAgain) {
    const auto first = m_Hud->CreateMaskTransition();
    ASSERT_TRUE(first);
    EXPECT_EQ(m_Hud->CreateMaskTransition(), first);
    // The working iris still exists at this point, so the new template matters only once that iris
    // is destroyed and the next call has to build one. This template has no transition component,
    // so the call gives null and logs a single error naming the template.
    m_Hud->MaskTransitionTemplate = Template::Parse("name: Not An Iris");
    Destroy(first->GetObject());
    RunFrames();
    EXPECT_FALSE(m_Hud->CreateMaskTransition());
    const std::vector<std::string> errors = m_Log.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[Not An Iris] BUT NOT FOUND"), std::string::npos);
}

}
}
