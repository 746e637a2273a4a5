/*
 * Opens the dialogs' screens, fills their canvases and decides when they close. A button dialog
 * numbers each question, and an answer counts only while its number is current, so late clicks
 * have no effect. Wait dialogs hand out a close action, and the timed ones also give it to their
 * canvas's timer.
 */
#include "ui/dialogs/popup_screens.h"

#include "ui/dialogs/popup_canvases.h"

LUM_DESCRIBE(Ui::vyxEventUI_PopupScreen, Ui::vyxEventUI_Screen)
LUM_DESCRIBE(Ui::vyxEventUI_PopupButtonScreenObject, Ui::vyxEventUI_PopupScreen)
LUM_DESCRIBE(Ui::vyxEventUI_PopupWaitScreenObject, Ui::vyxEventUI_PopupScreen)
LUM_DESCRIBE(Ui::vyxEventUI_PopupWaitMessageScreenObject, Ui::vyxEventUI_PopupScreen)

namespace Ui {

Action<> vyxEventUI_PopupScreen::GetCloseAction() {
    return {this, [this] { CloseScreen(); }};
}

void vyxEventUI_PopupButtonScreenObject::Open(const std::string& a_header,
                                              const std::string& a_message,
                                              const std::vector<PopupButton>& a_buttons,
                                              Ref<Sprite> a_picture) {
    const auto canvas = OpenPopup<vyxEventUI_PopupButtonCanvas>();
    const int question = ++m_Question;
    canvas->Initialise(a_header, a_message, a_picture);
    // Has a name of its own because `buttons` refers to it until the loop ends. Its action is
    // empty, so the answer just closes the screen.
    const std::vector<PopupButton> closeOnly = {{"Close", {}}};
    const std::vector<PopupButton>& buttons = a_buttons.empty() ? closeOnly : a_buttons;
    // Without an answer that says no in so many words, those after the first decline.
    const bool namesADecline = std::ranges::any_of(
        buttons, [&](const PopupButton& button) { return canvas->IsDeclining(button.ButtonText); });
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The action is copied, since the caller's list may be gone when the click comes.
        const auto answer = [this, question, callback = buttons[i].ButtonCallback] {
            Answer(question, callback);
        };
        // If neither "Leave" nor "Stay" is a listed decline, "Leave" at 0 accepts and "Stay" at 1
        // declines. A single button then never declines, but Escape still gives it.
        const bool declines = namesADecline ? canvas->IsDeclining(buttons[i].ButtonText) : i > 0;
        canvas->AddButton(buttons[i].ButtonText, {this, answer}, declines);
    }
}

void vyxEventUI_PopupButtonScreenObject::Answer(int question, const Action<>& callback) {
    if (question != m_Question)
        return;
    // Say question 5 is answered: the number becomes 6, and a second click with 5 is dropped. If
    // the action opens another dialog here the number becomes 7, which differs from 6, so the
    // screen stays open.
    const int answered = ++m_Question;
    Guarded(callback);
    if (answered == m_Question)
        CloseScreen();
}

void vyxEventUI_PopupWaitScreenObject::Open(float a_delay) {
    OpenPopup<vyxEventUI_PopupWaitCanvas>()->Initialise(a_delay, GetCloseAction());
}

Action<> vyxEventUI_PopupWaitScreenObject::Open() {
    // Stops the timer of an earlier timed wait, which would otherwise close this one.
    OpenPopup<vyxEventUI_PopupWaitCanvas>()->CancelCalls();
    return GetCloseAction();
}

Action<> vyxEventUI_PopupWaitMessageScreenObject::Open(const std::string& a_message,
                                                       float a_delay) {
    // The timer and the caller get the same close action, and whichever runs it first closes the
    // dialog.
    OpenPopup<vyxEventUI_PopupWaitMessageCanvas>()->Initialise(a_message, a_delay,
                                                               GetCloseAction());
    return GetCloseAction();
}

Action<> vyxEventUI_PopupWaitMessageScreenObject::Open(const std::string& a_message) {
    OpenPopup<vyxEventUI_PopupWaitMessageCanvas>()->Initialise(a_message);
    return GetCloseAction();
}

}
