// The test bot's tasks for the interface. Only content names them.

#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "ui/developer/test_bot/test_bot.h"

namespace Ui {
namespace {

// Equal weights give each match the same chance. Callers test for null, since the scene may hold
// no such component.
template <class T>
Ref<T> DrawAny() {
    return DrawByWeight(FindComponents<T>(Search::SkipDoomed), [](const T&) { return 1; });
}

// Takes its references by value, so that the coroutine still holds them after each wait.
Routine ClickButton(Ref<TestBot> bot, Ref<SceneObject> object) {
    bot->UpdateTask("Moving to " + object->GetName());
    co_await bot->MoveCursorToPosition(
        ScreenPoints::FromWorld(object->GetPosition(), ScreenPoints::GetCameraOf(object)));
    // The object can be destroyed while the cursor travels, so it is tested again and its button
    // is looked up only now. An object without a button is left alone.
    if (const Ref<Button> button = object ? object->GetComponent<Button>() : nullptr)
        button->Click();
}

}

/// Clicks any button.
class AutoTestTask_UI : public AutoTestTask {
    Routine DoTestTask(Ref<TestBot> testBot) override {
        if (const Ref<Button> button = DrawAny<Button>())
            co_await ClickButton(testBot, button->GetObject());
    }

    LUM_TYPE(AutoTestTask_UI)
};

/// Stands beside a button that the bot is to favour.
class AutoTest_WeightedButton : public Behaviour {
public:
    int m_buttonWeight = 1;

    LUM_TYPE(AutoTest_WeightedButton)
};

// Draws only among objects that carry AutoTest_WeightedButton; a button without one is not
// considered.
class AutoTestTask_UIWeightedButtons : public AutoTestTask {
    Routine DoTestTask(Ref<TestBot> testBot) override {
        const auto weightOf = [](const AutoTest_WeightedButton& button) {
            return button.m_buttonWeight;
        };
        if (const auto button = DrawByWeight(FindComponents<AutoTest_WeightedButton>(), weightOf))
            co_await ClickButton(testBot, button->GetObject());
    }

    LUM_TYPE(AutoTestTask_UIWeightedButtons)
};

// Holds up RunTasks, which waits for a task to end. With the default of 1 second plus the bot's
// rest of 1, the next draw comes two seconds later.
class AutoTestWait : public AutoTestTask {
    Routine DoTestTask(Ref<TestBot>) override { co_await Seconds(m_WaitAmount); }

    float m_WaitAmount = 1;

    LUM_TYPE(AutoTestWait)
};

/// Types into any field, and presses the nearest button with "send" in its name.
class AutoTest_ChatUI : public AutoTestTask {
    Routine DoTestTask(Ref<TestBot> testBot) override {
        const Ref<InputField> field = DrawAny<InputField>();
        if (!field)
            co_return;
        // Copied before the wait, because the field may be gone by the time the nearest button is
        // measured from here.
        const Vector3 place = field->GetObject()->GetPosition();
        co_await testBot->MoveCursorToPosition(place.XY());
        // Adds to the text already there. If the field has gone, the search for a button still
        // goes on.
        if (field)
            field->SetText(field->GetText() + m_testText);

        std::vector<Ref<Button>> buttons = FindComponents<Button>();
        // The search is case-sensitive: "chat_send" stays in the list, "SendButton" is erased.
        std::erase_if(buttons, [](const Ref<Button>& button) {
            return button->GetName().find("send") == std::string::npos;
        });
        // std::ranges::min must not be given an empty range, so this exit has to come first.
        if (buttons.empty())
            co_return;
        // Compares the buttons by their distance from the remembered place.
        const Ref<Button> send = std::ranges::min(buttons, {}, [&](const Ref<Button>& button) {
            return Vector3::Distance(button->GetObject()->GetPosition(), place);
        });
        co_await testBot->MoveCursorToPosition(send->GetObject()->GetPosition().XY());
        // Tested again, as the button may have vanished during the move.
        if (send)
            send->Click();
    }

    std::string m_testText = "Hello world!";

    LUM_TYPE(AutoTest_ChatUI)
};

}

LUM_DESCRIBE(Ui::AutoTestTask_UI, Ui::AutoTestTask)
LUM_DESCRIBE(Ui::AutoTest_WeightedButton, Engine::Behaviour, Fields(m_buttonWeight))
LUM_DESCRIBE(Ui::AutoTestTask_UIWeightedButtons, Ui::AutoTestTask)
LUM_DESCRIBE(Ui::AutoTestWait, Ui::AutoTestTask, Fields(m_WaitAmount))
LUM_DESCRIBE(Ui::AutoTest_ChatUI, Ui::AutoTestTask, Fields(m_testText))
