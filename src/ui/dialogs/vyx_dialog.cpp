/*
 * Finds the screen for each kind of dialog in the content and opens it, or falls back to the plain
 * window. The overloads with buttons all end in `OpenButtonDialog`, with the answers in the order
 * they are shown. In the fallback the kinds share one window, so a wait message there also
 * replaces a button dialog.
 */
#include "ui/dialogs/vyx_dialog.h"

#include "engine/content/catalogue.h"
#include "ui/dialogs/message_dialog_gui.h"
#include "ui/dialogs/popup_screens.h"
#include "ui/screens/event_ui_manager.h"

namespace Ui {

namespace {

constexpr const char* WaitingText = "Waiting...";

// Takes the first screen of the type in the folder. Null means that there is none, and sends the
// caller to the plain window.
template <class Popup>
Ref<Popup> FindPopup() {
    const auto& found = ReadOncePerListing(
        [] { return Assets::LoadAll<Popup>(vyxEventUIManager::ScreenObjectsFolder); });
    return found.empty() ? nullptr : found.front();
}

}

void vyxDialog::DisplayDialog(const std::string& a_header, const std::string& a_message) {
    // The empty list makes either display add its own button: "Close" on the screen, "CLOSE
    // DIALOG" in the plain window.
    OpenButtonDialog(a_header, a_message, {});
}

void vyxDialog::DisplayDialog(const std::string& a_header, const std::string& a_message,
                              const std::string& a_buttonText, Action<> a_buttonAction,
                              Ref<Sprite> a_picture) {
    OpenButtonDialog(a_header, a_message, {{a_buttonText, a_buttonAction}}, a_picture);
}

void vyxDialog::DisplayDialog(const std::string& a_header, const std::string& a_message,
                              const std::string& a_buttonText, Action<> a_buttonAction,
                              const std::string& a_button2Text, Action<> a_button2Action,
                              Ref<Sprite> a_picture) {
    // The order matters: when neither text is a listed decline, the second button is the one that
    // declines.
    OpenButtonDialog(a_header, a_message,
                     {{a_buttonText, a_buttonAction}, {a_button2Text, a_button2Action}}, a_picture);
}

void vyxDialog::AskBeforeLeaving(bool a_losesSomething, const std::string& a_question,
                                 const std::string& a_lost, const std::string& a_keep,
                                 Action<> a_leave) {
    // With nothing to lose no dialog appears, and the action has run by the time this returns.
    if (!a_losesSomething)
        return a_leave();
    // The answer that stays has an empty action, so it just closes the dialog. It comes second so
    // that it counts as the decline when neither text is listed as one.
    DisplayDialog(a_question, a_lost, "Leave", std::move(a_leave), a_keep, {});
}

void vyxDialog::OpenButtonDialog(const std::string& a_header, const std::string& a_message,
                                 const std::vector<PopupButton>& a_buttons, Ref<Sprite> a_picture) {
    if (const auto popup = FindPopup<vyxEventUI_PopupButtonScreenObject>())
        popup->Open(a_header, a_message, a_buttons, a_picture);
    else // the plain window shows no picture
        MessageDialogGUI::Get()->ShowButtons(a_header, a_message, a_buttons);
}

// The caller gets no close action, so this wait is left to its timer, in the plain window too.
void vyxDialog::DisplayWaitDialog(float a_waitAmount) {
    if (const auto popup = FindPopup<vyxEventUI_PopupWaitScreenObject>())
        popup->Open(a_waitAmount);
    else
        MessageDialogGUI::Get()->ShowWait(WaitingText, a_waitAmount);
}

// Nothing times this wait out: the caller has to keep the returned action and run it when the work
// is done, even if the work fails.
Action<> vyxDialog::DisplayWaitDialog() {
    const auto popup = FindPopup<vyxEventUI_PopupWaitScreenObject>();
    return popup ? popup->Open() : MessageDialogGUI::Get()->ShowWait(WaitingText);
}

Action<> vyxDialog::DisplayWaitDialog(const std::string& a_message, float a_waitAmount) {
    const auto popup = FindPopup<vyxEventUI_PopupWaitMessageScreenObject>();
    // Both displays start a timer and also return an action, for a caller whose work ends before
    // the time is up.
    return popup ? popup->Open(a_message, a_waitAmount)
                 : MessageDialogGUI::Get()->ShowWait(a_message, a_waitAmount);
}

Action<> vyxDialog::DisplayWaitDialog(const std::string& a_message) {
    const auto popup = FindPopup<vyxEventUI_PopupWaitMessageScreenObject>();
    // Leaving out the seconds selects the untimed wait on both displays, so the message stays
    // until the action is run or another dialog takes its place.
    return popup ? popup->Open(a_message) : MessageDialogGUI::Get()->ShowWait(a_message);
}

}
