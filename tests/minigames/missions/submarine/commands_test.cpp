/*
 * Exercises the command program of the submarine mission: the list with its numbered slots, the
 * input panel that fills it, and the sonar and speed buttons beside it. The fixture builds a small
 * list from inline templates, and the tests add, tap, run and clear commands through the
 * components' own methods. They then read the slots back from top to bottom. The top slots are the
 * ones an execution runs; those below act as a buffer that moves up.
 */
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/missions/submarine/submarine_commands.h"
#include "support/engine_test.h"

namespace Dudu::Minedive {
namespace {

using Type = MinediveCommandType;

/// A program of five slots, two of them run at each execution, with an item for every command.
class SubmarineCommandsTest : public EngineTest {
protected:
    // The template manager with the command items is spawned first, so that it exists before a
    // test adds a command to the list. The slot counts come last, after ResetToStart.
    SubmarineCommandsTest() {
        std::string items;
        // The type name fills all three {0} places, so an entry's key matches the commandType that
        // its item carries.
        for (const char* type : {"LEFT", "RIGHT", "UP", "DOWN", "WAIT", "ATTACK"})
            items += fmt::format(
                "{{commandType: {0}, Template: {{name: {0}, rect: {{size: [80, 80]}}, "
                "components: {{Dudu.Minedive.MinediveCommandListItem: {{commandType: {0}}}}}}}}}, ",
                type);
        Spawn(fmt::format(
            "components: {{Dudu.Minedive.MinediveTemplateManager: {{commandListItems: [{}]}}}}",
            items));
        m_Canvas = Instantiate(Assets::Load<Template>("minigames/framework/canvas"));
        const Ref<SceneObject> list = Spawn(
            "{name: List, rect: fill, components: {Dudu.Minedive.MinediveCommandList: {containerTransform: ., "
            "itemHeight: 90, CommandSlotTemplate: {name: Slot, rect: {size: [90, 90]}, components: "
            "{Dudu.Minedive.MinediveCommandItemSlot: {contentTransform: ./Content, numTextField: ./Number}}, "
            "children: [{name: Content, rect: fill}, {name: Number, rect: fill, components: {Text: {}}}]}}}}",
            m_Canvas);
        m_List = list->GetComponent<MinediveCommandList>();
        m_List->ResetToStart();
        m_List->SetSlots(5);
        m_List->SetEnagedSlots(2);
    }

    // Reads the slots from the top and skips the empty ones. A gap between commands would not show
    // here, so a test that cares about one also looks at hasCommand.
    std::vector<Type> Held() const {
        std::vector<Type> held;
        for (const auto& slot : m_List->slots) {
            if (slot->hasCommand)
                held.push_back(slot->CommandType());
        }
        return held;
    }

    Ref<SceneObject> m_Canvas;
    Ref<MinediveCommandList> m_List;
};

TEST_F(SubmarineCommandsTest, SlotsAreNumberedAndTheTopOnesRunAtAnExecution) {
    ASSERT_EQ(m_List->slots.size(), 5U);
    EXPECT_EQ(m_List->slots[2]->numTextField->GetText(), "3");
    // Slots are itemHeight apart and go downwards: index 2 lies at -90 * 2 = -180, and its number
    // is the index plus one.
    EXPECT_NEAR(m_List->slots[2]->GetObject()->GetLocalPosition().y, -180, 1e-4f);
    // Two engaged slots are indices 0 and 1, so index 2 is the first buffered one.
    EXPECT_TRUE(m_List->slots[1]->isEngaged);
    EXPECT_FALSE(m_List->slots[2]->isEngaged);
    EXPECT_TRUE(m_List->IsEmpty());
    int changes = 0;
    m_List->onChanged.Add(m_List, [&changes] { ++changes; });
    m_List->AddCommmand(Type::UP);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(m_List->IsEmpty());
    EXPECT_FALSE(m_List->IsEnagedCommandsFull());
    // The returned run holds just the filled engaged slots: one entry here, although two slots are
    // engaged.
    const auto run = m_List->EnagedCommands();
    ASSERT_EQ(run.size(), 1U);
    EXPECT_EQ(run[0].type, Type::UP);
    EXPECT_EQ(run[0].powerValue, 1);
}

TEST_F(SubmarineCommandsTest, ACommandFlashesAsItJoinsTheProgramAndTheFlashGoes) {
    // The fixture leaves this template unset, so the other tests add their commands without a
    // flash.
    m_List->PowerChangeEffectTemplate =
        Assets::Load<Template>("minigames/missions/submarine/hud/command_flash");
    m_List->AddCommmand(Type::UP);
    // The flash is looked for under the whole canvas, and its parent is checked afterwards to be
    // the new command's item.
    const Ref<MinediveCommandItemPowerChangeEffect> flash =
        m_Canvas->GetComponentInChildren<MinediveCommandItemPowerChangeEffect>();
    ASSERT_TRUE(flash);
    EXPECT_TRUE(flash->GetObject()->GetParent()->GetComponent<MinediveCommandListItem>())
        << "over the new command";
    EXPECT_FLOAT_EQ(flash->backgroundImage->GetColor().a, 0.6f);
    RunFor(0.3);
    EXPECT_FALSE(flash);
    EXPECT_EQ(Held(), std::vector{Type::UP}) << "the command stays";
}

TEST_F(SubmarineCommandsTest, ATappedCommandLeavesAndTheRestCloseUpInOrder) {
    for (Type type : {Type::LEFT, Type::UP, Type::DOWN})
        m_List->AddCommmand(type);
    int changes = 0;
    m_List->onChanged.Add(m_List, [&changes] { ++changes; });
    // Slot 1 holds UP. Calling its item's onPressed stands for the tap, and DOWN then moves from
    // slot 2 into slot 1.
    m_List->slots[1]->CommandItem()->onPressed();
    RunFrames(1);
    EXPECT_EQ(Held(), (std::vector<Type>{Type::LEFT, Type::DOWN}));
    EXPECT_FALSE(m_List->slots[2]->hasCommand);
    // A single child means that DOWN's item has arrived and nothing of the tapped one is left
    // behind.
    EXPECT_EQ(m_List->slots[1]->contentTransform->GetChildCount(), 1);
    EXPECT_EQ(changes, 0) << "a removal is no addition";
}

TEST_F(SubmarineCommandsTest, AfterARunTheBufferedCommandsMoveUpAndASinkingClearsThemAll) {
    // The two UPs fill the engaged slots, while RIGHT and WAIT wait in slots 2 and 3.
    for (Type type : {Type::UP, Type::UP, Type::RIGHT, Type::WAIT})
        m_List->AddCommmand(type);
    EXPECT_TRUE(m_List->IsEnagedCommandsFull());
    // Empties the two engaged slots. The buffered commands move up by two into their place, so the
    // next run is full again without a new command.
    m_List->RemoveEnagedCommands();
    RunFrames(1);
    EXPECT_EQ(Held(), (std::vector<Type>{Type::RIGHT, Type::WAIT}));
    const auto run = m_List->EnagedCommands();
    ASSERT_EQ(run.size(), 2U);
    EXPECT_EQ(run[0].type, Type::RIGHT);
    m_List->ClearAllCommands();
    EXPECT_TRUE(Held().empty());
}

TEST_F(SubmarineCommandsTest, AFullProgramTakesNoMoreAndSaysSo) {
    // The container is never handed to the panel or the list, yet the panel's message must appear
    // as its child.
    const Ref<SceneObject> info = Spawn(
        "{rect: fill, components: {Dudu.Minedive.MinediveInfoMessagesContainer: {MessageTemplate: "
        "{rect: {size: [600, 100]}, components: {CanvasGroup: {}, Dudu.MotionManager: {}, "
        "Dudu.Minedive.MinediveInfoMessage: {canvasGroup: ., labelTextField: .}, Text: {}}}}}}",
        m_Canvas);
    const Ref<SceneObject> panelObject =
        Spawn("components: {Dudu.Minedive.MinediveCommandInputPanel: {}}");
    const auto panel = panelObject->GetComponent<MinediveCommandInputPanel>();
    panel->commandList = m_List;
    // Five presses fill the five slots exactly, which is still no reason for a message. The sixth
    // is refused and adds one.
    for (int index = 0; index < 5; ++index)
        panel->OnEventCommandPress(Type::LEFT);
    EXPECT_EQ(info->GetChildCount(), 0);
    panel->OnEventCommandPress(Type::RIGHT);
    EXPECT_EQ(Held().size(), 5U);
    ASSERT_EQ(info->GetChildCount(), 1);
    EXPECT_NE(
        info->GetChild(0)->GetComponent<Text>()->GetText().find("All command slots are filled."),
        std::string::npos);
    // Taking out the first LEFT moves the other four up and frees the last slot. The refused RIGHT
    // was not kept, so it has to be pressed again to get in.
    m_List->slots[0]->CommandItem()->onPressed();
    RunFrames(1);
    panel->OnEventCommandPress(Type::RIGHT);
    EXPECT_EQ(Held().back(), Type::RIGHT) << "at the bottom of the filled slots";
}

}
}

namespace Dudu::Minedive {
namespace {

// The fixture is visible here because all unnamed namespaces at the same place in one source file
// are the same namespace.
TEST_F(SubmarineCommandsTest, TheSonarRefillsOverItsWaitAndShakesAtAnEarlyPress) {
    const Ref<SceneObject> object = Spawn(
        "{rect: {size: [120, 120]}, components: {CanvasGroup: {}, Dudu.MotionManager: {}, "
        "Dudu.Minedive.MinediveSonarButton: {fillTransform: ./Fill, canvasGroup: ., overlayObject: ./Overlay, "
        "valueTextField: ./Uses}}, children: [{name: Fill, rect: fill}, {name: Overlay, rect: fill}, "
        "{name: Uses, rect: fill, components: {Text: {}}}]}",
        m_Canvas);
    const auto sonar = object->GetComponent<MinediveSonarButton>();
    int presses = 0;
    sonar->onPressed.Add(sonar, [&presses] { ++presses; });
    sonar->SetCurrentValue(3);
    EXPECT_EQ(sonar->valueTextField->GetText(), "x3");
    // Starts the wait afresh. A click during it does not reach onPressed, even with three uses
    // left.
    sonar->ResetTime();
    sonar->OnPointerClick({});
    EXPECT_EQ(presses, 0) << "not yet refilled";
    // The wait ends between the two checks, at 9.8 and 10.1 seconds.
    RunFor(9.8);
    EXPECT_FALSE(sonar->isReady);
    RunFor(0.3);
    EXPECT_TRUE(sonar->isReady);
    sonar->OnPointerClick({});
    EXPECT_EQ(presses, 1);
}

TEST_F(SubmarineCommandsTest, TheSpeedToggleAlternatesAndShowsItsIcon) {
    const Ref<SceneObject> object = Spawn(
        "{rect: {size: [120, 120]}, components: {Dudu.Minedive.MinediveSpeedOptionButton: {icons: [./Slow, ./Fast]}}, "
        "children: [{name: Slow, rect: fill, active: false}, {name: Fast, rect: fill, active: false}]}",
        m_Canvas);
    const auto speed = object->GetComponent<MinediveSpeedOptionButton>();
    // Two icons leave 0 and 1 as the values, and 5 is stored as 1.
    speed->SetCurrentValue(5);
    EXPECT_EQ(speed->currentValue, 1);
    // The click goes from 1 to 0. Both icons were spawned inactive, so Slow can be on only because
    // the button switched it on.
    speed->OnPointerClick({});
    EXPECT_EQ(speed->currentValue, 0);
    EXPECT_TRUE(object->FindChild("Slow")->IsActiveSelf());
    EXPECT_FALSE(object->FindChild("Fast")->IsActiveSelf());
}

}
}
