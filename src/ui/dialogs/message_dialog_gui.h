#pragma once

#include "ui/dialogs/vyx_dialog.h"

namespace Ui {

/// The last-resort dialog: one immediate-mode window over the whole screen, on a hidden object that
/// survives scene loads. It always shows the newest request.
class MessageDialogGUI : public Behaviour {
public:
    static Ref<MessageDialogGUI> Get();

    void ShowButtons(std::string header, std::string message, std::vector<PopupButton> buttons);
    /// Keeps the last header. Returns the action that closes the window.
    Action<> ShowWait(std::string message, std::optional<float> seconds = {});
    void CloseWindow();

    bool IsOpen() const { return m_IsOpen; }
    const std::string& GetMessage() const { return m_displayMessage; }
    /// What a click on that button does.
    void Press(size_t button);

private:
    enum class PopupMethod {
        SHOW_DIALOG_MESSAGE_TIMER,
        SHOW_DIALOG_MESSAGE_EVENT,
        SHOW_DIALOG_BUTTON
    };

    void OpenWindow(PopupMethod method, std::string message);
    void DrawWindow();

    bool m_IsOpen = false;
    PopupMethod m_popupMethod = PopupMethod::SHOW_DIALOG_MESSAGE_TIMER;
    std::string m_displayMessage;
    std::string m_displayHeader = "TEMP POPUP WINDOW";
    float m_durationAmount = -1;
    double m_startTime = -1;
    std::vector<PopupButton> m_popupButtons;
    int m_TimesOpened = 0;

    LUM_TYPE(MessageDialogGUI)
};

}
