/*
 * Shows a request as buttons, a timed message or a message that waits to be closed. Each request
 * is stored by `OpenWindow`, which hooks the drawing to the GUI pass, and closing unhooks it. A
 * count of requests tells `Press` whether a button's action has shown something new.
 */
#include "ui/dialogs/message_dialog_gui.h"

#include "core/spawning/vyx_scene_spawner.h"
#include "engine/ui/immediate/gui.h"

LUM_DESCRIBE(Ui::MessageDialogGUI, Engine::Behaviour,
             Watched(m_IsOpen, m_displayHeader, m_displayMessage))

namespace Ui {

namespace {

constexpr int WindowId = 924;

}

Ref<MessageDialogGUI> MessageDialogGUI::Get() {
    return vyxSceneSpawner::GetInstance<MessageDialogGUI>(true);
}

void MessageDialogGUI::ShowButtons(std::string header, std::string message,
                                   std::vector<PopupButton> buttons) {
    m_displayHeader = std::move(header);
    m_popupButtons = std::move(buttons);
    // This kind has no timer, so without a button the user could not close it.
    if (m_popupButtons.empty())
        m_popupButtons.push_back({"CLOSE DIALOG", {}});
    OpenWindow(PopupMethod::SHOW_DIALOG_BUTTON, std::move(message));
}

Action<> MessageDialogGUI::ShowWait(std::string message, std::optional<float> seconds) {
    if (seconds) {
        m_durationAmount = *seconds;
        m_startTime = Time::Now();
    }
    OpenWindow(seconds ? PopupMethod::SHOW_DIALOG_MESSAGE_TIMER
                       : PopupMethod::SHOW_DIALOG_MESSAGE_EVENT,
               std::move(message));
    return {this, &Self::CloseWindow};
}

void MessageDialogGUI::OpenWindow(PopupMethod method, std::string message) {
    m_popupMethod = method;
    m_displayMessage = std::move(message);
    ++m_TimesOpened;
    // Hooks up the drawing just once: a request that arrives while the window is open changes its
    // content and the count.
    if (!std::exchange(m_IsOpen, true))
        Gui::OnPass.Add(this, &Self::DrawWindow);
}

void MessageDialogGUI::CloseWindow() {
    m_IsOpen = false;
    Gui::OnPass.RemoveAllOf(this);
}

void MessageDialogGUI::Press(size_t button) {
    // If the count is 3 and the action shows another dialog, it becomes 4 and the window stays
    // open. If it is still 3, the window closes.
    const int shown = m_TimesOpened;
    Guarded(m_popupButtons.at(button).ButtonCallback);
    if (shown == m_TimesOpened)
        CloseWindow();
}

void MessageDialogGUI::DrawWindow() {
    const bool hasButtons = m_popupMethod == PopupMethod::SHOW_DIALOG_BUTTON;
    // The click is acted on after the window is drawn, since its action may replace the button
    // list that the loop is walking.
    std::optional<size_t> pressed;
    Gui::Window(WindowId, {Vector2(), Screen::GetSize()}, m_displayHeader, [&] {
        Gui::Label(m_displayMessage);
        for (size_t i = 0; hasButtons && i < m_popupButtons.size(); ++i) {
            if (Gui::Button(m_popupButtons[i].ButtonText))
                pressed = i;
        }
    });
    if (pressed)
        Press(*pressed);
    else if (m_popupMethod == PopupMethod::SHOW_DIALOG_MESSAGE_TIMER &&
             Time::Now() - m_startTime > m_durationAmount)
        CloseWindow();
}

}
